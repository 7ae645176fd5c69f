#pragma once
// What a print leaves out. The paper shows what the screen shows, and its
// text layer holds only the words the paper shows: a word under a patch or
// a picture would still be found by searching or copying the print. One rule
// for everything a print records:
//
// - A widget covers what lies under it, within its parent, when it fills its
//   whole rectangle (coversWhatLiesUnder): its background filled, its paint
//   opaque, or a picture scaled to its box with no see-through pixel.
// - Widgets stack in order: a parent under its children, a child under the
//   shown children after it. What a covering widget covers is not recorded,
//   neither a sibling nor its parent's own painting (recordWidget), nor a
//   caption whose words all lie under covers though its box reaches past
//   them. Widgets
//   laid on one sheet apart from where their parents put them (the report's
//   halves and schemas) stack in the order given, by the same rule
//   (recordLayers).
// - A picture drawn by hand is told the region of its surface that shows
//   (VisibleRegion, from its paint event) and leaves out every text wholly
//   outside it: a recorded cut keeps such a text off the paper but not out
//   of the print's text.
// - A part of a page that needs more room on paper than a small window
//   leaves it says so where the page is built (setPrintMinimumSize); the
//   page is recorded at that size and the screen keeps what the window gives.
#include <QPoint>
#include <QRegion>
#include <QTransform>
#include <QVector>
#include <QWidget>

class QPainter;
class QRectF;
class QSize;
class QString;

namespace qlx {

// Whether `w` fills its whole rectangle, hiding what its parent and the
// siblings before it draw there.
bool coversWhatLiesUnder(const QWidget &w);

// Records `w` and its shown children as drawing commands into `recorder`
// (a painter on a QPicture) at `at`, each cut to what its parents leave of
// it, as on screen: a picture does not keep the cut a widget's own painting
// gets, so a child reaching past its parent would cross frames on paper.
// `windowBackground` fills `w`'s own background first. Nothing a covering
// child covers is recorded.
void recordWidget(QWidget &w, QPainter &recorder, const QPoint &at, bool windowBackground);

// A widget laid on a sheet at `at` (in the recording's coordinates).
struct Layer {
    QWidget *widget;
    QPoint at;
};

// Records `layers` bottom to top, each with its shown children (and its
// background, when it covers), without what a covering layer above it
// covers.
void recordLayers(const QVector<Layer> &layers, QPainter &recorder);

// The part of a painter's surface that shows while a picture is drawn: the
// region a paint event gives, in the painter's coordinates as handed in. An
// empty region shows everything.
class VisibleRegion {
public:
    VisibleRegion() = default;
    VisibleRegion(const QPainter &painter, const QRegion &region);

    // Draws `text` as QPainter::drawText does, unless all of it lies outside
    // the region (under the painter's transform at the time of drawing).
    void drawText(QPainter &painter, const QRectF &box, int flags, const QString &text) const;

private:
    QRegion m_region;
    QTransform m_base;
};

// A part of a page whose texts keep their size however small it is drawn (a
// drawing with its scales and captions) is laid out on paper at least at
// `size`, and the page with it (printWidget); the screen still gives it what
// the window leaves.
void setPrintMinimumSize(QWidget &part, QSize size);

} // namespace qlx
