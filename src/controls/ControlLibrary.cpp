#include "controls/ControlLibrary.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace qlx {

QString controlLibraryDir()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&controlLibraryDir), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QString();
}

} // namespace qlx
