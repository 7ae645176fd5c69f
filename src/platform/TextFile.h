#pragma once
// 8-bit (Latin-1) text files with CR LF line ends, as the program's data and
// project files are written.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace qlx {

bool fileExists(const QString &path);

// The longest text a box of the program holds (QLineEdit's limit), so the
// longest line any of the program's files can carry.
inline constexpr qint64 kLongestBoxText = 32767;

// What the readers take in at most when their caller names no bound: many
// times the largest of the program's data files, yet never enough to let a
// stray huge file take the memory and the window with it.
inline constexpr qint64 kTextFileLimit = 8 << 20;

// A whole file read as bytes, or why it was not.
struct FileBytes {
    enum class Fault { None, CannotOpen, TooLarge, ReadFailed };
    QByteArray bytes;
    Fault fault = Fault::None;
    QString reason; // the system's words, or the size and the bound
    bool ok() const { return fault == Fault::None; }
};
// Reads `path` whole when it holds at most `maxBytes`; a larger file is
// refused without reading it (TooLarge), also when it grows while it is read.
FileBytes readFileBytes(const QString &path, qint64 maxBytes = kTextFileLimit);

// Bytes as lines, read the way readTextLines reads a file.
QStringList splitTextLines(const QByteArray &data);

// Whole file as lines (CR LF or LF accepted, no line-end characters kept).
// nullopt when the file cannot be opened or is larger than `maxBytes`.
std::optional<QStringList> readTextLines(const QString &path, qint64 maxBytes = kTextFileLimit);

// Writes `data` as it is through QSaveFile: every write, the flush and the
// device's error are checked, and the new content replaces the old file only
// when all of it reached the disk; otherwise the old file stays as it was, no
// stray file is left and `error` gets the system's reason.
bool writeFileBytes(const QString &path, const QByteArray &data, QString *error = nullptr);

// The same checks and the same guarantee, without waiting for the disk to
// confirm the file (no sync): for large output such as a printed PDF, where
// that wait would cost more than the file is worth.
bool replaceFileBytes(const QString &path, const QByteArray &data, QString *error = nullptr);

// Every line followed by CR LF, written as writeFileBytes writes.
bool writeTextLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Tests: while one lives, every file written through writeFileBytes or
// replaceFileBytes fails once `room` bytes of it have reached the disk, as
// on a full disk, so the failure path runs on any machine.
class ScopedFullDisk {
public:
    explicit ScopedFullDisk(qint64 room = 0);
    ~ScopedFullDisk();
    ScopedFullDisk(const ScopedFullDisk &) = delete;
    ScopedFullDisk &operator=(const ScopedFullDisk &) = delete;

private:
    qint64 m_before;
};

// A piece of a file's text as a message quotes it: the first characters
// only, each one that does not print as "?", and "..." where it was cut, so a
// binary or garbled file gives a message a user can read.
QString textExcerpt(const QString &text);

// Line-by-line reader mirroring ReadLine: next() fails past the end instead of
// inventing an empty line, so a short file is an error its caller sees.
class LineReader {
public:
    explicit LineReader(QStringList lines) : m_lines(std::move(lines)) {}
    static std::optional<LineReader> open(const QString &path, qint64 maxBytes = kTextFileLimit);
    bool atEnd() const { return m_pos >= m_lines.size(); }
    std::optional<QString> next();
    int lineNumber() const { return int(m_pos); } // lines consumed so far
private:
    QStringList m_lines;
    qsizetype m_pos = 0;
};

} // namespace qlx
