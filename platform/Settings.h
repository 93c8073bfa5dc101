#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace orva {

// The program's settings store.
class Settings {
public:
    virtual ~Settings() = default;
    virtual QString read(const QString &section, const QString &key) = 0;
    // False when the value could not be stored this time.
    virtual bool write(const QString &section, const QString &key, const QString &value) = 0;
    virtual void flush() = 0;
};

// QSettings in an INI file on the user's config path. QSettings waits without
// end for its lock file on every write; a lock left behind would freeze the
// window, so a write first checks the lock briefly and is skipped when it is
// held.
class QtSettings final : public Settings {
public:
    QtSettings();
    ~QtSettings() override;

    QString read(const QString &section, const QString &key) override;
    bool write(const QString &section, const QString &key, const QString &value) override;
    void flush() override;

    // The lock QSettings takes while it writes the file.
    QString lockFileName();

private:
    QSettings &settings();

    std::unique_ptr<QSettings> m_settings;
};

} // namespace orva
