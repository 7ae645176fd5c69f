#pragma once
// The faces the pages are laid out for. Captions and boxes are sized in twips
// for Arial and the forms' default sans-serif face at 8.25 pt; a wider face
// cuts their texts, so the program asks for a metric-compatible face that is
// installed (Liberation Sans) under every name the layouts use.
#include <QFont>
#include <QString>

namespace qlx {

// The installed face that stands in for Arial and the forms' default face.
QString sansFamily();
// The installed face that stands in for Courier New.
QString monoFamily();

// Maps the layout names ("Arial", "MS Sans Serif", "Courier New", ...) to the
// installed faces and makes the forms' face the application's default.
// Call once, after the QApplication exists.
void installFaces();

// The forms' default face: sans, 8.25 pt.
QFont formFont();
// The sans face at a point or pixel size.
QFont sansFont(double pointSize, bool bold = false);
QFont sansFontPixels(int pixelSize, bool bold = false);

} // namespace qlx
