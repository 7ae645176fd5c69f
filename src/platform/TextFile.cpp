#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace qlx {

namespace {
// Room the tests' stand-in full disk leaves in each file; negative: none.
qint64 g_room = -1;
} // namespace

ScopedFullDisk::ScopedFullDisk(qint64 room) : m_before(g_room)
{
    g_room = std::max<qint64>(room, 0);
}

ScopedFullDisk::~ScopedFullDisk()
{
    g_room = m_before;
}

bool fileExists(const QString &path)
{
    QFileInfo fi(path);
    return fi.exists() && fi.isFile();
}

FileBytes readFileBytes(const QString &path, qint64 maxBytes)
{
    FileBytes out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out.fault = FileBytes::Fault::CannotOpen;
        out.reason = f.errorString();
        return out;
    }
    auto tooLarge = [&](const QString &size) {
        out.bytes.clear();
        out.fault = FileBytes::Fault::TooLarge;
        out.reason = QStringLiteral("it holds %1 bytes, more than the %2 bytes such a file can hold").arg(size).arg(maxBytes);
        return out;
    };
    // A pipe or a device has no size to check beforehand; the read itself
    // then stops one byte past the bound.
    const bool sized = !f.isSequential();
    if (sized && f.size() > maxBytes)
        return tooLarge(QString::number(f.size()));
    out.bytes = f.read((sized ? f.size() : maxBytes) + 1);
    if (f.error() != QFileDevice::NoError) {
        out.bytes.clear();
        out.fault = FileBytes::Fault::ReadFailed;
        out.reason = f.errorString();
        return out;
    }
    if (out.bytes.size() > maxBytes)
        return tooLarge(sized ? QString::number(std::max(f.size(), qint64(out.bytes.size())))
                              : QStringLiteral("more than %1").arg(maxBytes));
    return out;
}

std::optional<QStringList> readTextLines(const QString &path, qint64 maxBytes)
{
    const FileBytes read = readFileBytes(path, maxBytes);
    if (!read.ok())
        return std::nullopt;
    return splitTextLines(read.bytes);
}

QStringList splitTextLines(const QByteArray &data)
{
    QStringList lines = QString::fromLatin1(data).split(QLatin1Char('\n'));
    // A final line end leaves one empty piece that is not a line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

bool writeFileBytes(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile f(path);
    auto fail = [&](const QString &reason) {
        if (error)
            *error = reason.isEmpty() ? QStringLiteral("the file could not be written") : reason;
        f.cancelWriting();
        return false;
    };
    if (!f.open(QIODevice::WriteOnly))
        return fail(f.errorString());
    // commit() alone is no proof: a buffered write that failed (a full disk)
    // still commits, and an empty file takes the old one's place. So every
    // byte is accounted for and flushed before the new file may replace it.
    const qint64 room = g_room < 0 ? data.size() : std::min<qint64>(g_room, data.size());
    const qint64 written = f.write(data.constData(), room);
    if (written != room || !f.flush() || f.error() != QFileDevice::NoError)
        return fail(f.errorString());
    if (room < data.size())
        return fail(QStringLiteral("No space left on device"));
#ifdef Q_OS_UNIX
    // Where the file system allots blocks late, a full disk shows only here;
    // commit() syncs too but does not look at the answer.
    if (::fsync(f.handle()) != 0 && (errno == ENOSPC || errno == EDQUOT || errno == EIO))
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    if (!f.commit())
        return fail(f.errorString());
    return true;
}

bool writeTextLines(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray data;
    for (const QString &l : lines) {
        data += l.toLatin1();
        data += "\r\n";
    }
    return writeFileBytes(path, data, error);
}

std::optional<LineReader> LineReader::open(const QString &path, qint64 maxBytes)
{
    auto lines = readTextLines(path, maxBytes);
    if (!lines)
        return std::nullopt;
    return LineReader(std::move(*lines));
}

std::optional<QString> LineReader::next()
{
    if (atEnd())
        return std::nullopt;
    return m_lines[m_pos++];
}

} // namespace qlx
