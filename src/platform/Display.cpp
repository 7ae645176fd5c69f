#include "platform/Display.h"

#include <QApplication>
#include <QBackingStore>
#include <QGroupBox>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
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

// The default style draws a group box's frame as one fixed picture stretched
// over the box below its caption: it depends on the box's size, its caption's
// height, whether it has a caption or a check box, and how the painter
// stretches pictures; not on the box's state or colours, so the picture kept
// from a paint out of sight serves the first paint on screen too.
class ImmaginiCornici : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameGroupBox || !suPixel(painter) || option->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal dpr = painter->paintEngine()->paintDevice()->devicePixelRatio();
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        const QString chiave = QStringLiteral("qlx-groupbox-%1x%2-%3-%4-%5-%6-%7")
                                   .arg(option->rect.width())
                                   .arg(option->rect.height())
                                   .arg(option->fontMetrics.height())
                                   .arg(box ? int(box->isCheckable()) : -1)
                                   .arg(box ? int(box->title().isEmpty()) : -1)
                                   .arg(int(painter->renderHints()))
                                   .arg(dpr);
        QPixmap cornice;
        if (!QPixmapCache::find(chiave, &cornice)) {
            QImage immagine(option->rect.size() * dpr, QImage::Format_ARGB32_Premultiplied);
            immagine.setDevicePixelRatio(dpr);
            immagine.fill(Qt::transparent);
            {
                QPainter p(&immagine);
                p.setRenderHints(painter->renderHints());
                // The option copied whole, only moved to the picture's corner.
                const auto disegna = [&](auto copia) {
                    copia.rect.moveTopLeft(QPoint());
                    QProxyStyle::drawPrimitive(element, &copia, &p, widget);
                };
                if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option))
                    disegna(QStyleOptionFrame(*frame));
                else
                    disegna(QStyleOption(*option));
            }
            cornice = QPixmap::fromImage(std::move(immagine));
            QPixmapCache::insert(chiave, cornice);
        }
        painter->drawPixmap(option->rect.topLeft(), cornice);
    }

private:
    // On pixels, moved but not scaled or turned: there the kept picture gives
    // the very pixels of a fresh drawing. Told by the engine, not the device:
    // a widget rendered into a print or a recording names itself as the device.
    static bool suPixel(const QPainter *painter)
    {
        const QPaintEngine *engine = painter->paintEngine();
        return engine && engine->type() == QPaintEngine::Raster
               && painter->deviceTransform().type() <= QTransform::TxTranslate
               && painter->compositionMode() == QPainter::CompositionMode_SourceOver && painter->opacity() == 1.0;
    }
};

} // namespace

void installFramePictures()
{
    // Only the default style's frame is known to be one stretched picture.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()) || dynamic_cast<ImmaginiCornici *>(QApplication::style())
        || QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    QApplication::setStyle(new ImmaginiCornici(QApplication::style()->name()));
}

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

void paintOutOfSight(QWidget *window)
{
    QImage picture(window->size() * window->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(window->devicePixelRatio());
    window->render(&picture);
}

} // namespace qlx
