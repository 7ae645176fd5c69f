#pragma once
// The program's own pictures, compiled in from resources/qlx_art.qrc under
// the prefix ":/qlx/".
#include <QPixmap>
#include <QString>

namespace qlx {

// Registers the compiled-in pictures (the library is static, so this is not
// automatic). Safe to call any number of times.
void initArtwork();

// A picture by file name, e.g. artwork("splash.png").
QPixmap artwork(const QString &name);

} // namespace qlx
