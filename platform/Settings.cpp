#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

namespace orva {

namespace {
// Long enough for another copy's write, short enough to go unnoticed.
constexpr int kLockWaitMs = 200;
} // namespace

QtSettings::QtSettings() = default;
QtSettings::~QtSettings() = default;

QSettings &QtSettings::settings() {
    if (!m_settings)
        m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                 QStringLiteral(ORVA_EXECUTABLE));
    return *m_settings;
}

QString QtSettings::lockFileName() {
    return settings().fileName() + QStringLiteral(".lock");
}

QString QtSettings::read(const QString &section, const QString &key) {
    return settings().value(section + QLatin1Char('/') + key).toString();
}

bool QtSettings::write(const QString &section, const QString &key, const QString &value) {
    // The lock goes beside the file: on a first run their folder may not exist yet.
    QDir().mkpath(QFileInfo(settings().fileName()).absolutePath());
    {
        QLockFile probe(lockFileName());
        if (!probe.tryLock(kLockWaitMs))
            return false;
    }
    // Written at once, so nothing is left for a later sync to wait on.
    settings().setValue(section + QLatin1Char('/') + key, value);
    settings().sync();
    return settings().status() == QSettings::NoError;
}

void QtSettings::flush() {
    // Every write is synced as it is made; only a pending one needs the lock.
    if (m_settings)
        m_settings->sync();
}

} // namespace orva
