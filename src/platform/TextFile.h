#pragma once
// 8-bit (Latin-1) text files with CR LF line ends, as the program's data and
// project files are written.
#include <QString>
#include <QStringList>
#include <optional>

namespace qlx {

bool fileExists(const QString &path);

// Bytes as lines, read the way readTextLines reads a file.
QStringList splitTextLines(const QByteArray &data);

// Whole file as lines (CR LF or LF accepted, no line-end characters kept).
// nullopt when the file cannot be opened.
std::optional<QStringList> readTextLines(const QString &path);

// Writes every line followed by CR LF through QSaveFile: the old file stays
// untouched unless the whole new content was written.
bool writeTextLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Writes `data` as it is through QSaveFile (same guarantee as above).
bool writeFileBytes(const QString &path, const QByteArray &data, QString *error = nullptr);

// Line-by-line reader mirroring ReadLine: next() fails past the end instead of
// inventing an empty line, so a short file is an error its caller sees.
class LineReader {
public:
    explicit LineReader(QStringList lines) : m_lines(std::move(lines)) {}
    static std::optional<LineReader> open(const QString &path);
    bool atEnd() const { return m_pos >= m_lines.size(); }
    std::optional<QString> next();
    int lineNumber() const { return int(m_pos); } // lines consumed so far
private:
    QStringList m_lines;
    qsizetype m_pos = 0;
};

} // namespace qlx
