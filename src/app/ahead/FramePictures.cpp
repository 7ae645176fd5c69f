#include "app/ahead/FramePictures.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>

namespace qlx {

namespace {

// The default style draws a group box's frame as one fixed picture stretched
// over the box below its caption: it depends on the box's size, its caption's
// height, whether it has a caption or a check box, and how the painter
// stretches pictures; not on the box's state or colours, so the picture kept
// from a paint out of sight serves the first paint on screen too.
class ImmaginiCornici : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Pictures are made only in paints out of sight: on screen, making one
    // costs more than the drawing it replaces, and a user who clicks through
    // at once would wait for it.
    int riempimenti = 0;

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
            if (riempimenti == 0) {
                QProxyStyle::drawPrimitive(element, option, painter, widget);
                return;
            }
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

FramePicturesFilled::FramePicturesFilled() : m_stile(dynamic_cast<ImmaginiCornici *>(QApplication::style()))
{
    if (m_stile)
        ++static_cast<ImmaginiCornici *>(m_stile.data())->riempimenti;
}

FramePicturesFilled::~FramePicturesFilled()
{
    if (m_stile)
        --static_cast<ImmaginiCornici *>(m_stile.data())->riempimenti;
}

void installFramePictures()
{
    // Only the default style's frame is known to be one stretched picture.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()) || dynamic_cast<ImmaginiCornici *>(QApplication::style())
        || QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    QApplication::setStyle(new ImmaginiCornici(QApplication::style()->name()));
}

} // namespace qlx
