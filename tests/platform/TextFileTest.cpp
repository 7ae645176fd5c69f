#include "platform/TextFile.h"
#include "support/SmallFilesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace qlx;

TEST(TextFile, WritesLatin1WithCrLfAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    const QStringList lines{QStringLiteral("label"), QStringLiteral("60"), QString::fromUtf8("20 \u00b0C")};
    ASSERT_TRUE(writeTextLines(path, lines));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("label\r\n60\r\n20 \xb0" "C\r\n"));
    EXPECT_EQ(readTextLines(path).value(), lines);
}

TEST(TextFile, ReadsLfOnlyFilesAndMissingFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("one\ntwo\r\n\nlast");
    f.close();
    EXPECT_EQ(readTextLines(path).value(),
              (QStringList{QStringLiteral("one"), QStringLiteral("two"), QString(), QStringLiteral("last")}));
    EXPECT_FALSE(readTextLines(dir.filePath(QStringLiteral("missing"))).has_value());
    EXPECT_FALSE(fileExists(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(fileExists(dir.path())); // a folder is no file
}

TEST(TextFile, FailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.qlx"));
    ASSERT_TRUE(writeTextLines(path, {QStringLiteral("old")}));
    // A path inside a missing folder cannot be written; nothing else changes.
    QString err;
    EXPECT_FALSE(writeTextLines(dir.filePath(QStringLiteral("no/such/x.qlx")), {QStringLiteral("new")}, &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(readTextLines(path).value(), QStringList{QStringLiteral("old")});
}

namespace {
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}
} // namespace

// A write that does not reach the disk whole is a failure with the system's
// reason, the same whether the disk was full before it or filled up during
// it, and the file already there keeps every byte, with no stray file beside
// it: on real small file systems, full or with room for part of the file,
// where they can be mounted, and on any machine with the stand-in full disk
// that lets none or part of it through.
TEST(TextFile, AWriteThatDoesNotFitFailsAndKeepsTheOldFile)
{
    QTemporaryDir plain;
    ASSERT_TRUE(plain.isValid());
    qlx::testing::FullDisks full(plain.path(), {0, 7}, qlx::testing::FullDisks::PartFits::Yes);
    // Larger than a file's buffer, so it takes more than one write.
    const QString big(40000, QLatin1Char('n'));
    using Writer = std::function<bool(const QString &, QString *)>;
    const Writer writers[] = {
        [&](const QString &p, QString *e) { return writeFileBytes(p, big.toLatin1(), e); },
        [&](const QString &p, QString *e) { return replaceFileBytes(p, big.toLatin1(), e); },
        [&](const QString &p, QString *e) { return writeTextLines(p, {QStringLiteral("new"), big}, e); },
        // Within a file's buffer: the disk fills up as the buffer is flushed.
        [&](const QString &p, QString *e) { return writeFileBytes(p, big.left(10000).toLatin1(), e); },
        [&](const QString &p, QString *e) { return replaceFileBytes(p, big.left(10000).toLatin1(), e); },
    };
    for (const auto &c : full.disks()) {
        const QString path = QDir(c.folder).filePath(QStringLiteral("keep.qlx"));
        ASSERT_TRUE(writeTextLines(path, {QStringLiteral("old")})) << c.name;
        const QStringList before = QDir(c.folder).entryList(QDir::Files);
        full.makeFull(c);
        for (const Writer &write : writers) {
            QString err;
            EXPECT_FALSE(write(path, &err)) << c.name;
            EXPECT_EQ(err, QStringLiteral("No space left on device")) << c.name;
            EXPECT_EQ(contents(path), QByteArray("old\r\n")) << c.name;
            QStringList now = QDir(c.folder).entryList(QDir::Files);
            now.removeAll(QStringLiteral("filler"));
            EXPECT_EQ(now, before) << c.name;
        }
        full.makeRoom();
    }
    // Once there is room again the same writes go through.
    EXPECT_TRUE(writeTextLines(plain.filePath(QStringLiteral("keep.qlx")), {QStringLiteral("new")}));
    EXPECT_EQ(contents(plain.filePath(QStringLiteral("keep.qlx"))), QByteArray("new\r\n"));
    EXPECT_TRUE(replaceFileBytes(plain.filePath(QStringLiteral("keep.qlx")), "newer"));
    EXPECT_EQ(contents(plain.filePath(QStringLiteral("keep.qlx"))), QByteArray("newer"));
    EXPECT_EQ(QDir(plain.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.qlx")});
}

// Files larger than the reader's bound are refused unread, with their size.
TEST(TextFile, ReadsStopAtTheirBound)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.qlx"));
    ASSERT_TRUE(writeFileBytes(path, QByteArray(1000, 'a')));
    EXPECT_TRUE(readFileBytes(path, 1000).ok());
    const FileBytes refused = readFileBytes(path, 999);
    EXPECT_EQ(refused.fault, FileBytes::Fault::TooLarge);
    EXPECT_TRUE(refused.bytes.isEmpty());
    EXPECT_EQ(refused.reason, QStringLiteral("it holds 1000 bytes, more than the 999 bytes such a file can hold"));
    EXPECT_FALSE(readTextLines(path, 999).has_value());
    EXPECT_EQ(readFileBytes(dir.filePath(QStringLiteral("missing")), 10).fault, FileBytes::Fault::CannotOpen);
}

TEST(TextFile, LineReaderStopsAtTheEnd)
{
    LineReader r({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(r.next().value(), QStringLiteral("a"));
    EXPECT_EQ(r.next().value(), QStringLiteral("b"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.next().has_value());
    EXPECT_EQ(r.lineNumber(), 2);
}
