#include "platform/Display.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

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

xcb_window_t rootOf(xcb_connection_t *c, xcb_window_t window)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (!tree)
        return XCB_NONE;
    const xcb_window_t root = tree->root;
    std::free(tree);
    return root;
}

} // namespace

void prepareSurface(QWidget *window)
{
    xcb_connection_t *c = xConnection();
    if (!c)
        return;
    const xcb_window_t native = xcb_window_t(window->winId());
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
    store->scroll(all, 0, 0);
    if (const xcb_window_t root = rootOf(c, native))
        touchScreenUnder(c, root, window->frameGeometry());
}

void prepareScreenArea(const QRect &area)
{
    xcb_connection_t *c = xConnection();
    if (!c)
        return;
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    if (screens.rem > 0)
        touchScreenUnder(c, screens.data->root, area);
}

} // namespace qlx
