#pragma once
// A venue page started on a private copy of the program folder, so each test
// can remove or rewrite the configuration files it is about.
#include "state/ProjectState.h"
#include "platform/Dialogs.h"
#include "venue/FormVenue.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace qlx::testing {

inline void copyTree(const QString &from, const QString &to)
{
    QDir src(from);
    QDir().mkpath(to);
    for (const QFileInfo &fi : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(fi.fileName());
        if (fi.isDir())
            copyTree(fi.filePath(), target);
        else
            QFile::copy(fi.filePath(), target);
    }
}

class VenuePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copyTree(QStringLiteral(QLX_SOURCE_DATA_DIR), dir.path());
    }
    void TearDown() override
    {
        page.reset();
        QLocale::setDefault(QLocale::c());
    }

    QString path(const QString &rel) const { return QDir(dir.path()).filePath(rel); }
    void removeFile(const QString &rel) { QFile::remove(path(rel)); }
    void writeFile(const QString &rel, const QByteArray &content)
    {
        QFile f(path(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    // Builds the page and runs its load; messages go to `recorder`.
    void load()
    {
        page = std::make_unique<FormVenue>(state, dir.path());
        page->Form_Load();
    }

    QTemporaryDir dir;
    ProjectState state;
    ScopedMessageRecorder recorder;
    std::unique_ptr<FormVenue> page;
};

} // namespace qlx::testing
