/*
 * Finds the folder of the loaded library with dladdr on one of its own functions, and maps widgets
 * to small float handles held in a process-wide table of weak pointers. handleForWidget prunes
 * entries of destroyed widgets while it searches, and widgetForHandle gives null for unknown
 * handles and for widgets already gone.
 */
#include "controls/ControlLibrary.h"

#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <dlfcn.h>

namespace qlx {

QString controlLibraryDir()
{
    Dl_info info{};
    // dladdr on this function's own address reports the shared object that contains it; when that
    // fails the result is an empty string.
    if (dladdr(reinterpret_cast<void *>(&controlLibraryDir), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QString();
}

namespace {
// Small whole numbers: exact in a float up to 2^24.
QHash<int, QPointer<QWidget>> &handles()
{
    static QHash<int, QPointer<QWidget>> h;
    return h;
}
int &nextHandle()
{
    static int n = 1;
    return n;
}
} // namespace

float handleForWidget(QWidget *w)
{
    if (!w)
        return 0;
    auto &h = handles();
    // Linear scan that erases dead entries as it goes and hands back the existing handle when the
    // widget is already listed.
    for (auto it = h.begin(); it != h.end();) {
        if (it.value().isNull())
            it = h.erase(it);
        else if (it.value() == w)
            return float(it.key());
        else
            ++it;
    }
    // Counting starts at 1 and only goes up, so a freed handle is not issued again.
    const int id = nextHandle()++;
    h.insert(id, w);
    return float(id);
}

QWidget *widgetForHandle(float handle)
{
    // int() truncates the float, so 3.0f looks up key 3.
    const auto it = handles().constFind(int(handle));
    return it == handles().constEnd() ? nullptr : it.value().data();
}

} // namespace qlx
