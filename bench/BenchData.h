#pragma once
// What the widget benchmarks start from: a private copy of the shipped data
// files as the program's folder (a run may write settings, projects and
// prints there without touching the source tree), and the venue page loaded
// from it.
#include "state/ProjectState.h"
#include "venue/FormVenue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace qlx::bench {

inline void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(fi.fileName());
        if (fi.isDir())
            copyTree(fi.filePath(), target);
        else
            QFile::copy(fi.filePath(), target);
    }
}

class ProgramData {
public:
    ProgramData() { copyTree(QStringLiteral(QLX_SOURCE_DATA_DIR), m_dir.path()); }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

private:
    QTemporaryDir m_dir;
};

// The venue page started from its own copy of the data, shown at a working size.
struct VenuePage {
    ProgramData data;
    ProjectState project;
    FormVenue page{project, data.path()};

    VenuePage()
    {
        page.Form_Load();
        page.resize(1400, 900);
        page.show();
    }
};

} // namespace qlx::bench
