#pragma once
#include <QString>
#include <QtGlobal>

#if defined(QLX_CONTROLS_BUILD)
#define QLX_CONTROLS_EXPORT Q_DECL_EXPORT
#else
#define QLX_CONTROLS_EXPORT Q_DECL_IMPORT
#endif

class QWidget;

namespace qlx {

// The folder the control library was loaded from: where SPL.ini lives.
QLX_CONTROLS_EXPORT QString controlLibraryDir();

// The controls publish their drawing picture as a number (extHwnd) that fits a
// 32-bit float exactly; the print preview turns it back into the widget to
// render. 0 is never a handle; a handle of a destroyed widget gives null.
QLX_CONTROLS_EXPORT float handleForWidget(QWidget *w);
QLX_CONTROLS_EXPORT QWidget *widgetForHandle(float handle);

} // namespace qlx
