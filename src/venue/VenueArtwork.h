#pragma once
// The venue page's small pictures, drawn by code.
#include <QPixmap>

namespace qlx::venueArt {

QPixmap jLineEngine();    // `JLinePicture`: a straight top bending into a J
QPixmap spiralEngine();   // `SLinePicture`: an evenly curving array
QPixmap splViewOn();      // `PictureSPLON`
QPixmap splViewOff();     // `PictureSPLOFF`
QPixmap printer();        // `Command4`

} // namespace qlx::venueArt
