// Tests that start the whole main window run it over a private copy of the
// shipped data files, never over the build folder a developer also runs.
#include "shell/AppInfo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ProgramDirEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_dir->isValid());
        const QDir src(QStringLiteral(QLX_SOURCE_DATA_DIR));
        QDirIterator it(src.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = m_dir->filePath(src.relativeFilePath(from));
            QDir().mkpath(QFileInfo(to).path());
            ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
        }
        qlx::setProgramDir(m_dir->path());
    }
    void TearDown() override
    {
        qlx::setProgramDir(QString());
        m_dir.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

const auto *const registered = ::testing::AddGlobalTestEnvironment(new ProgramDirEnvironment);

} // namespace
