/*
 * Gives the folder of the running executable, as Qt reports it.
 */
#include "app/AppInfo.h"

#include <QCoreApplication>

namespace qlx {

QString programDir()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace qlx
