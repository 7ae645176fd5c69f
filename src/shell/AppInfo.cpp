/*
 * Keeps one process-wide override folder; programDir returns it when set, otherwise the
 * executable's folder.
 */
#include "shell/AppInfo.h"

#include <QCoreApplication>

namespace qlx {

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
}
} // namespace

QString programDir()
{
    return overrideDir().isEmpty() ? QCoreApplication::applicationDirPath() : overrideDir();
}

void setProgramDir(const QString &dir)
{
    overrideDir() = dir;
}

} // namespace qlx
