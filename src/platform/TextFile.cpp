#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qlx {

bool fileExists(const QString &path)
{
    QFileInfo fi(path);
    return fi.exists() && fi.isFile();
}

std::optional<QStringList> readTextLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return splitTextLines(f.readAll());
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

bool writeTextLines(const QString &path, const QStringList &lines, QString *error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    for (const QString &l : lines) {
        f.write(l.toLatin1());
        f.write("\r\n", 2);
    }
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

bool writeFileBytes(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

std::optional<LineReader> LineReader::open(const QString &path)
{
    auto lines = readTextLines(path);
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
