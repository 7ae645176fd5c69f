#pragma once
#include <QString>
#include <QtGlobal>

#if defined(QLX_CONTROLS_BUILD)
#define QLX_CONTROLS_EXPORT Q_DECL_EXPORT
#else
#define QLX_CONTROLS_EXPORT Q_DECL_IMPORT
#endif

namespace qlx {

// The folder the control library was loaded from: where SPL.ini lives.
QLX_CONTROLS_EXPORT QString controlLibraryDir();

} // namespace qlx
