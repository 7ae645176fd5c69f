#pragma once
#include <QString>

namespace qlx {

// The product title every window carries.
inline const QString kProductTitle = QStringLiteral("QLX Line Array VELARIUM v.4.22");

// The program's folder: where unit.ini, the aiming tables and PROJECT/ live.
QString programDir();
// Points programDir() elsewhere (empty: back to the executable's folder), so
// tests run the program over their own copy of the data files.
void setProgramDir(const QString &dir);

} // namespace qlx
