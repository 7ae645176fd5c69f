#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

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

namespace {
// Why a write, a flush or a commit of `f` failed, in the system's words.
// `systemError` is errno as the failed call left it. A disk full before a
// write is named by Qt itself ("No space left on device"); a write that
// fits in part stops without a word ("Unknown error"), and the error number
// the write left then gives the same words.
QString whyNotWritten(const QFileDevice &f, int systemError)
{
    const QString named = f.errorString();
    if (f.error() != QFileDevice::NoError && !named.isEmpty() && named != QIODevice::tr("Unknown error"))
        return named;
    if (systemError != 0)
        return qt_error_string(systemError);
    return QStringLiteral("the file could not be written");
}

// Writes `data` to the open `f` whole and flushes it; what went wrong, or an
// empty string. commit() alone is no proof: a buffered write that failed (a
// full disk) still commits, and an empty file takes the old one's place, so
// every byte is accounted for before the new file may replace the old.
QString writeWhole(QFileDevice &f, const QByteArray &data)
{
    const qint64 room = g_room < 0 ? data.size() : std::min<qint64>(g_room, data.size());
    errno = 0;
    const bool whole = f.write(data.constData(), room) == room && f.flush() && f.error() == QFileDevice::NoError;
    const int systemError = errno;
    if (!whole)
        return whyNotWritten(f, systemError);
    // The stand-in full disk stops the write as a full disk would.
    return room < data.size() ? whyNotWritten(f, ENOSPC) : QString();
}
} // namespace

bool writeFileBytes(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile f(path);
    QString reason;
    if (!f.open(QIODevice::WriteOnly)) {
        reason = f.errorString();
    } else if (reason = writeWhole(f, data); reason.isEmpty()) {
        errno = 0;
        const bool committed = f.commit();
        const int systemError = errno;
        if (!committed)
            reason = whyNotWritten(f, systemError);
    }
    if (reason.isEmpty())
        return true;
    f.cancelWriting();
    if (error)
        *error = reason;
    return false;
}

bool replaceFileBytes(const QString &path, const QByteArray &data, QString *error)
{
    QTemporaryFile f(path + QStringLiteral(".XXXXXX"));
    QString reason = f.open() ? writeWhole(f, data) : f.errorString();
    if (reason.isEmpty()) {
        errno = 0;
        f.close();
        const int systemError = errno;
        // Some file systems tell of a full disk only when the file is closed.
        if (f.error() != QFileDevice::NoError)
            reason = whyNotWritten(f, systemError);
    }
    if (reason.isEmpty()) {
        // Readable as any new file of the user's would be.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);
        // rename() puts the new file in the old one's place in one step.
        if (std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(path).constData()) == 0) {
            f.setAutoRemove(false);
            return true;
        }
        reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (error)
        *error = reason;
    return false;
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

QString textExcerpt(const QString &text)
{
    constexpr qsizetype kLongest = 60;
    QString r;
    for (const QChar c : text.left(kLongest))
        r += c.isPrint() ? c : QLatin1Char('?');
    if (text.size() > kLongest)
        r += QStringLiteral("...");
    return r;
}

} // namespace qlx
