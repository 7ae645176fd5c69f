#pragma once
#include <QString>

namespace qlx {

// The product title every window carries.
inline const QString kProductTitle = QStringLiteral("QLX Line Array VELARIUM v.4.22");

// The program's folder: where unit.ini, the aiming tables and PROJECT/ live.
QString programDir();

} // namespace qlx
