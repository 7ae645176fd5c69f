#include "platform/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST(TextFile, LineReaderStopsAtTheEnd)
{
    LineReader r({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(r.next().value(), QStringLiteral("a"));
    EXPECT_EQ(r.next().value(), QStringLiteral("b"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.next().has_value());
    EXPECT_EQ(r.lineNumber(), 2);
}
