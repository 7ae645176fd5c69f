#pragma once
// Getting a window on screen the first time costs more than painting it:
// under X its picture is memory shared with the display server, made when
// the window first paints. Where the kernel's first touch of a page is slow
// (a virtual machine can take some ten microseconds a page), the client's
// first write of that picture and the server's first read of it together
// cost tens of milliseconds for a full-screen window. Both can be done while
// nothing waits for them.

class QWidget;

namespace qlx {

// Makes `window`'s native window and picture now, unseen, writes the picture
// once (the window's background) and, where it is shared, has the display
// server read it once. Nothing on screen changes. Does nothing outside X,
// where the picture is made again when the window is first shown.
void prepareSurface(QWidget *window);

// Paints `window` once into a picture of its own, unseen: that loads its
// artwork and fills the font and glyph caches its first paint on screen
// would otherwise wait for.
void paintOutOfSight(QWidget *window);

// From now on the default style draws a group box's frame on screen
// from a picture kept for its size, the same pixels its own drawing gives.
// That drawing stretches small pieces over the whole box, and each stretch
// taller than a few dozen lines is handed to helper threads and waited for:
// every page paints several boxes, and the wait grows with a busy processor.
// Printing and any scaled painting still draw the frame afresh. Call once,
// after the QApplication exists and before any window is built.
void installFramePictures();

} // namespace qlx
