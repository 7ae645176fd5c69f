#include "platform/OnPaper.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QStyle>

namespace qlx {

namespace {
bool shownChild(const QObject *o)
{
    const auto *child = qobject_cast<const QWidget *>(o);
    return child && !child->isHidden() && !child->isWindow();
}

// A picture stretched over the label's whole box with no see-through pixel.
bool fullPicture(const QWidget &w)
{
    const auto *label = qobject_cast<const QLabel *>(&w);
    if (!label || !label->hasScaledContents() || label->contentsRect() != label->rect())
        return false;
    const QPixmap picture = label->pixmap();
    return !picture.isNull() && !picture.hasAlphaChannel();
}

// Whether what shows of `w` (`source`, in its own coordinates) holds none of
// its words: a caption whose words lie under a cover but whose box reaches
// past it would otherwise put them in the print's text with no ink.
bool wordsHidden(const QWidget &w, const QRegion &source)
{
    const auto *label = qobject_cast<const QLabel *>(&w);
    if (!label || label->text().isEmpty() || label->autoFillBackground() || label->hasScaledContents() ||
        label->wordWrap())
        return false;
    const QString text = label->text();
    const QRect box = label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
                                                   int(label->alignment()), label->isEnabled(), text);
    // Spaces that set a caption's words apart leave no ink.
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first).isSpace())
        ++first;
    while (last > first && text.at(last - 1).isSpace())
        --last;
    const QFontMetrics &fm = label->fontMetrics();
    const QRect words = box.adjusted(fm.horizontalAdvance(text.left(first)), 0,
                                     -fm.horizontalAdvance(text.mid(last)), 0);
    return !source.intersects(words);
}

// What the layers from `first` on that cover leave of `room`.
template <typename Cover>
QRegion uncovered(QRegion room, qsizetype first, qsizetype count, Cover cover)
{
    for (qsizetype j = first; j < count; ++j)
        room -= cover(j);
    return room;
}

void recordClipped(QWidget &w, QPainter &recorder, const QPoint &at, const QRegion &room, QWidget::RenderFlags flags)
{
    const QRegion own = room & QRect(at, w.size());
    if (own.isEmpty())
        return;
    // Cut through the region rendered, not through the recorder: a cut set
    // on the recorder is played back against the widget's own cuts (a text
    // kept to its box, a table's cells) wrongly, and whole texts and grid
    // lines went missing on paper.
    QVector<QWidget *> shown;
    for (QObject *o : w.children())
        if (shownChild(o))
            shown.append(static_cast<QWidget *>(o));
    auto cover = [&](qsizetype j) {
        return coversWhatLiesUnder(*shown[j]) ? QRegion(shown[j]->geometry().translated(at)) : QRegion();
    };
    // The widget's own painting lies under all its children.
    const QRegion source = uncovered(own, 0, shown.size(), cover).translated(-at);
    // render() puts the corner of the region's bounds, not the widget's, at
    // the offset it is given.
    if (!source.isEmpty() && !wordsHidden(w, source))
        w.render(&recorder, at + source.boundingRect().topLeft(), source, flags);
    for (qsizetype i = 0; i < shown.size(); ++i)
        recordClipped(*shown[i], recorder, at + shown[i]->pos(), uncovered(own, i + 1, shown.size(), cover), {});
}
} // namespace

bool coversWhatLiesUnder(const QWidget &w)
{
    return w.autoFillBackground() || w.testAttribute(Qt::WA_OpaquePaintEvent) || fullPicture(w);
}

void recordWidget(QWidget &w, QPainter &recorder, const QPoint &at, bool windowBackground)
{
    recordClipped(w, recorder, at, QRegion(QRect(at, w.size())),
                  windowBackground ? QWidget::DrawWindowBackground : QWidget::RenderFlags{});
}

void recordLayers(const QVector<Layer> &layers, QPainter &recorder)
{
    auto cover = [&](qsizetype j) {
        return coversWhatLiesUnder(*layers[j].widget) ? QRegion(QRect(layers[j].at, layers[j].widget->size()))
                                                      : QRegion();
    };
    for (qsizetype i = 0; i < layers.size(); ++i) {
        // A layer that lets what lies under it show draws no background.
        const Layer &l = layers[i];
        recordClipped(*l.widget, recorder, l.at,
                      uncovered(QRegion(QRect(l.at, l.widget->size())), i + 1, layers.size(), cover),
                      coversWhatLiesUnder(*l.widget) ? QWidget::DrawWindowBackground : QWidget::RenderFlags{});
    }
}

VisibleRegion::VisibleRegion(const QPainter &painter, const QRegion &region)
    : m_region(region), m_base(painter.transform())
{
}

void VisibleRegion::drawText(QPainter &painter, const QRectF &box, int flags, const QString &text) const
{
    if (!m_region.isEmpty()) {
        const QRectF takes = painter.boundingRect(box, flags, text);
        const QRect onSurface = (painter.transform() * m_base.inverted()).mapRect(takes).toAlignedRect();
        if (!m_region.intersects(onSurface))
            return;
    }
    painter.drawText(box, flags, text);
}

} // namespace qlx
