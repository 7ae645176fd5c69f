#pragma once
// A small file system of its own, mounted where the machine lets the tests
// mount one (Linux, run as root), to be filled up so that writes fail for
// real with "No space left on device", or mounted read-only. Where mounting
// is impossible isValid() is false and the case that needs it is skipped;
// the platform layer's ScopedFullDisk drives the same failure path there.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/TextFile.h"

#ifdef __linux__
#include <sys/mount.h>
#endif

namespace qlx::testing {

class SmallFilesystem {
public:
    enum class Mode { Writable, ReadOnly };
    explicit SmallFilesystem(Mode mode = Mode::Writable, const QString &at = QString())
        : m_path(at.isEmpty() ? m_dir.path() : at)
    {
#ifdef __linux__
        if (m_path.isEmpty() || !QDir().mkpath(m_path))
            return;
        const unsigned long flags = MS_NOSUID | MS_NODEV | (mode == Mode::ReadOnly ? MS_RDONLY : 0);
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", flags, "size=256k") == 0;
#else
        (void)mode;
#endif
    }
    ~SmallFilesystem()
    {
#ifdef __linux__
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
#endif
    }
    SmallFilesystem(const SmallFilesystem &) = delete;
    SmallFilesystem &operator=(const SmallFilesystem &) = delete;

    bool isValid() const { return m_mounted; }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return QDir(m_path).filePath(name); }

    // Takes up every byte left but `room` (whole blocks of 4096 bytes), so
    // the next write fails at once, or once that room is taken.
    void fill(qint64 room = 0) const
    {
        QFile f(filePath(QStringLiteral("filler")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size() && f.flush()) {
        }
        f.close();
        if (room > 0)
            QFile::resize(f.fileName(), std::max<qint64>(0, QFileInfo(f.fileName()).size() - room));
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_mounted = false;
};

// The full disks a failure-path test runs on: a small file system filled
// up, where one can be mounted, and on every machine an ordinary folder
// behind the platform layer's stand-in full disk, once for each `room` (the
// bytes of a file it lets through). With `partFits`, also a small file
// system left with one block of room, for writes larger than that: the
// system then takes part of the file before it runs out.
class FullDisks {
public:
    enum class PartFits { No, Yes };
    static constexpr qint64 kRealRoom = 4096;
    struct Disk {
        const char *name;
        QString folder;
        std::optional<qint64> room; // none: a real file system
        const SmallFilesystem *real = nullptr;
    };
    FullDisks(const QString &folder, std::initializer_list<qint64> rooms, PartFits partFits = PartFits::No)
    {
        if (m_small.isValid())
            m_disks.push_back({"full file system", m_small.path(), std::nullopt, &m_small});
        if (partFits == PartFits::Yes) {
            m_partly.emplace();
            if (m_partly->isValid())
                m_disks.push_back({"file system, part fits", m_partly->path(), std::nullopt, &*m_partly});
        }
        for (qint64 room : rooms)
            m_disks.push_back({room == 0 ? "stand-in, nothing fits" : "stand-in, part fits", folder, room});
    }
    const std::vector<Disk> &disks() const { return m_disks; }
    // Fills `disk` up; a stand-in stays full until the next call or the end.
    void makeFull(const Disk &disk)
    {
        m_standIn.reset();
        if (disk.room)
            m_standIn.emplace(*disk.room);
        else
            disk.real->fill(disk.real == &m_small ? 0 : kRealRoom);
    }
    // Ends the stand-in full disk.
    void makeRoom() { m_standIn.reset(); }

private:
    SmallFilesystem m_small;
    std::optional<SmallFilesystem> m_partly;
    std::vector<Disk> m_disks;
    std::optional<ScopedFullDisk> m_standIn;
};

} // namespace qlx::testing
