#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <sys/resource.h>

namespace testing {

// While it lives, no file of this process can grow beyond `bytes`. The signal
// is left as the process has it: only a process set up as the program is
// (orva::ignoreFileSizeSignal) sees a write past the limit fail with EFBIG, as
// on a full disk; any other ends with SIGXFSZ. Needs no privileges: only the
// soft limit is lowered, and raised again afterwards.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_active = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        if (m_active) {
            struct rlimit lowered = m_old;
            lowered.rlim_cur = bytes;
            m_active = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        }
    }
    ~FileSizeLimit() {
        if (m_active)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool active() const { return m_active; }

private:
    struct rlimit m_old {};
    bool m_active = false;
};

// A tiny tmpfs mounted on a folder (read-only if asked), filled up by fill(),
// unmounted when it goes. Mounting needs the right to (root, usually); mounted() says whether
// it worked.
class FullFileSystem {
public:
    explicit FullFileSystem(const QString &folder, bool readOnly = false)
        : m_folder(QFile::encodeName(folder)) {
        const unsigned long flags = MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", flags, "size=16k,mode=0700") == 0;
    }
    ~FullFileSystem() {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;
    bool mounted() const { return m_mounted; }

    // Takes every free byte with one filler file; true once nothing is left.
    bool fill() {
        QFile filler(QDir(QFile::decodeName(m_folder)).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        for (int i = 0; i < 1024; ++i) {
            if (filler.write(block) != block.size())
                return true;
        }
        return false;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

} // namespace testing
