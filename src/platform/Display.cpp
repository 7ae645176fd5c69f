#include "platform/Display.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace qlx {

namespace {

xcb_connection_t *xConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Qt hands pictures to the server in shared memory only where the server
// offers it and shares the machine: elsewhere a picture handed over ahead is
// sent whole through the connection, which costs more than it saves.
bool askPicturesShared(xcb_connection_t *c)
{
    if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        return false;
    char *host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        return false;
    const bool local = !host || !*host || std::strcmp(host, "unix") == 0;
    std::free(host);
    if (!local)
        return false;
    static const char name[] = "MIT-SHM";
    xcb_query_extension_reply_t *shm =
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr);
    const bool present = shm && shm->present;
    std::free(shm);
    return present;
}

bool picturesShared(xcb_connection_t *c)
{
    static const bool shared = askPicturesShared(c);
    return shared;
}

} // namespace

void prepareSurface(QWidget *window)
{
    xcb_connection_t *c = xConnection();
    if (!c)
        return;
    // Asked before the requests below keep the server busy.
    const bool handOver = picturesShared(c);
    window->winId();
    QBackingStore *store = window->backingStore();
    if (!store)
        return;
    const QRect all(QPoint(), window->size());
    store->resize(all.size());
    store->beginPaint(all);
    if (QPaintDevice *device = store->paintDevice()) {
        QPainter painter(device);
        painter.fillRect(all, window->palette().window());
    }
    store->endPaint();
    // The server's first read of a fresh shared picture faults in every page
    // of its side of it, tens of milliseconds for a full-screen window: the
    // window's first showing waited on that even on a display long up (24 ms
    // against 72 ms, countdown end to main window on screen). A backing store
    // that scrolls on the server first hands it its picture to scroll:
    // scrolled by nothing, the picture stays as painted and the server has
    // read it once.
    if (handOver)
        store->scroll(all, 0, 0);
}

} // namespace qlx
