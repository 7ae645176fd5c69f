#include "platform/Display.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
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

// Copies the root window's pixels under `area` onto themselves. Windows on
// top clip the copy, so only screen memory the root shows is touched, and
// nothing changes on screen.
void touchScreenUnder(xcb_connection_t *c, xcb_window_t root, const QRect &area)
{
    if (area.isEmpty())
        return;
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t noExposures = 0;
    xcb_create_gc(c, gc, root, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    xcb_copy_area(c, root, root, gc, int16_t(area.x()), int16_t(area.y()), int16_t(area.x()), int16_t(area.y()),
                  uint16_t(area.width()), uint16_t(area.height()));
    xcb_free_gc(c, gc);
    xcb_flush(c);
}

// The root window of the screen the program opened, found without asking
// the server (which may still be busy with what it was asked before).
xcb_window_t defaultRoot(xcb_connection_t *c)
{
    char *host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        screen = 0;
    std::free(host);
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem > 0; xcb_screen_next(&it), --screen)
        if (screen == 0)
            return it.data->root;
    return XCB_NONE;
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

// Screen coordinates as the display counts them, in its own pixels.
QRect inDevicePixels(const QRect &r, qreal ratio)
{
    return QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toAlignedRect();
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
    // A backing store that scrolls on the server first hands the server its
    // picture to scroll: scrolled by nothing, the picture stays as painted
    // and the server has read it once.
    if (handOver)
        store->scroll(all, 0, 0);
    if (const xcb_window_t root = defaultRoot(c))
        touchScreenUnder(c, root, inDevicePixels(window->frameGeometry(), window->devicePixelRatio()));
}

void prepareScreenArea(const QRect &area)
{
    xcb_connection_t *c = xConnection();
    if (!c)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (const xcb_window_t root = defaultRoot(c))
        touchScreenUnder(c, root, inDevicePixels(area, screen ? screen->devicePixelRatio() : 1.0));
}

} // namespace qlx
