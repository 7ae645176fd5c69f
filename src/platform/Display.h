#pragma once
// What the program asks of the display server itself.
//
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

} // namespace qlx
