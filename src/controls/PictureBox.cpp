/*
 * Keeps the drawing in an RGB32 backing image painted through one lazily created QPainter.
 * painter() sizes the image and opens that painter; image, flush, cls, syncSize and paintEvent end
 * it first so that they see finished pixels. The pen is cached and rebuilt only after a setter
 * marks it dirty. line, lineNoEnd and printText draw into the image and report to optional
 * process-wide observers, and paintEvent copies the image to the screen.
 */
#include "controls/PictureBox.h"
#include "platform/Fonts.h"
#include "platform/NumberText.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintEvent>
#include <cmath>

namespace qlx {

QColor rgbColor(qint64 winRgb)
{
    // Windows order: red is the low byte, then green, then blue, and the top byte is dropped;
    // rgbValue(0, 0, 255) = 0xFF0000 gives blue.
    const auto v = quint32(winRgb) & 0xFFFFFFu;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

PictureBox::PictureBox(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBox::~PictureBox()
{
    m_painter.reset();
}

void PictureBox::fillBackground()
{
    if (m_img.isNull())
        return;
    m_img.fill(rgbColor(m_back));
    if (!m_bgImage.isNull()) {
        QPainter p(&m_img);
        // The brush tiles the background image over the colour fill.
        p.fillRect(m_img.rect(), QBrush(m_bgImage));
    }
}

void PictureBox::setBackColor(qint64 rgb)
{
    m_back = rgb;
    cls();
}

void PictureBox::setBackgroundImage(const QImage &img)
{
    // Takes effect at the next clear or size change.
    m_bgImage = img;
}

void PictureBox::syncSize()
{
    const QSize sz(qMax(1, width()), qMax(1, height()));
    if (m_img.size() == sz)
        return;
    // The open painter paints on the old image, so it is ended before the image is replaced.
    m_painter.reset();
    QImage old = m_img;
    m_img = QImage(sz, QImage::Format_RGB32);
    fillBackground();
    if (!old.isNull()) {
        QPainter p(&m_img);
        // Old content is kept at the top-left: growing adds background, shrinking crops.
        p.drawImage(QPoint(0, 0), old);
    }
}

void PictureBox::cls()
{
    m_painter.reset();
    if (m_img.size() != QSize(qMax(1, width()), qMax(1, height())))
        m_img = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
    fillBackground();
    m_curY = 0;
    update();
}

QPainter &PictureBox::painter()
{
    if (!m_painter) {
        syncSize();
        m_painter = std::make_unique<QPainter>(&m_img);
        // A new painter starts with a default pen, so the cached pen must be applied again.
        m_penDirty = true;
        m_painter->setRenderHint(QPainter::Antialiasing, false);
    }
    return *m_painter;
}

void PictureBox::flush()
{
    m_painter.reset();
    update();
}

const QImage &PictureBox::image()
{
    m_painter.reset();
    syncSize();
    return m_img;
}

void PictureBox::applyPen(QPainter &p)
{
    if (!m_penDirty)
        return;
    m_penDirty = false;
    QPen pen(rgbColor(m_fore));
    pen.setWidth(m_drawWidth);
    // Widths above 1 get round caps.
    pen.setCapStyle(m_drawWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setStyle(m_drawStyle == 1 ? Qt::DashLine : m_drawStyle == 2 ? Qt::DotLine : Qt::SolidLine);
    p.setPen(pen);
}

namespace {
PictureBox::LineObserver &lineObserver()
{
    static PictureBox::LineObserver observer;
    return observer;
}
} // namespace

void PictureBox::line(double x1, double y1, double x2, double y2)
{
    // Non-finite ends are skipped altogether: nothing is drawn or reported, and currentY stays.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    QPainter &p = painter();
    applyPen(p);
    // A zero-length line becomes a single point, so the both-ends rule still paints a pixel.
    if (x1 == x2 && y1 == y2)
        p.drawPoint(QPointF(x1, y1));
    else
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    m_curY = y2;
    if (const LineObserver &o = lineObserver())
        o(*this, QLineF(x1, y1, x2, y2), m_drawWidth);
}

void PictureBox::lineNoEnd(int x1, int y1, int x2, int y2)
{
    const int dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0)
        return;
    // n is the run along the longer axis. From (0,0) to (10,4): n = 10, and the end becomes (round
    // 9, round 3.6) = (9, 4). The observer gets that shortened end before anything is drawn.
    const int n = qMax(std::abs(dx), std::abs(dy));
    // Stop one step short along the line, as LineTo leaves its end unpainted.
    const int ex = x1 + toInt32Saturated(std::round(double(dx) * (n - 1) / n));
    const int ey = y1 + toInt32Saturated(std::round(double(dy) * (n - 1) / n));
    if (const LineObserver &o = lineObserver())
        o(*this, QLineF(x1, y1, ex, ey), m_drawWidth);
    QPainter &p = painter();
    if ((dx == 0 || dy == 0) && m_drawStyle == 0) {
        // Straight solid runs (the colouring's columns and rows) as rectangles:
        // the same pixels as a pen of this width, without the stroker.
        const int w = m_drawWidth, lo = (w - 1) / 2;
        const QRect r = dx == 0 ? QRect(QPoint(x1 - lo, qMin(y1, ey)), QPoint(x1 - lo + w - 1, qMax(y1, ey)))
                                : QRect(QPoint(qMin(x1, ex), y1 - lo), QPoint(qMax(x1, ex), y1 - lo + w - 1));
        // fillRect does not use the pen, so the cached pen is left as it is.
        p.fillRect(r, rgbColor(m_fore));
        return;
    }
    applyPen(p);
    // A dashed or dotted run one pixel long shortens to its own start and draws only that point.
    if (ex == x1 && ey == y1)
        p.drawPoint(x1, y1);
    else
        p.drawLine(x1, y1, ex, ey);
}

namespace {
const QFont &labelFont(int cellHeight)
{
    static QHash<int, QFont> fonts;
    auto it = fonts.find(cellHeight);
    if (it == fonts.end()) {
        QFont f(QStringList{monoFamily(), QStringLiteral("DejaVu Sans Mono"),
                            QStringLiteral("Monospace")});
        f.setStyleHint(QFont::TypeWriter);
        // The height is the whole character cell (ascent plus descent), as
        // the label's layout assumes, not the em size.
        int px = qMax(1, cellHeight);
        f.setPixelSize(px);
        // Shrinks the pixel size until the font's metric height fits the cell; the result is
        // cached per cell height.
        while (px > 1 && QFontMetrics(f).height() > cellHeight)
            f.setPixelSize(--px);
        it = fonts.insert(cellHeight, f);
    }
    return *it;
}
} // namespace

namespace {
PictureBox::TextObserver &textObserver()
{
    static PictureBox::TextObserver observer;
    return observer;
}
} // namespace

void PictureBox::setTextObserverForTests(TextObserver observer) { textObserver() = std::move(observer); }

void PictureBox::setLineObserverForTests(LineObserver observer) { lineObserver() = std::move(observer); }

int PictureBox::textWidth(const QString &text, int cellHeight)
{
    // Every Draw lays out the same few short labels again (numbers, units,
    // captions), and shaping one costs more than the rest of its layout:
    // their widths are kept, a bounded handful.
    static QHash<QPair<int, QString>, int> larghezze;
    const QPair<int, QString> chiave(cellHeight, text);
    if (const auto it = larghezze.constFind(chiave); it != larghezze.cend())
        return *it;
    // At 4096 entries the cache is emptied wholesale, not trimmed.
    if (larghezze.size() >= 4096)
        larghezze.clear();
    const int w = QFontMetrics(labelFont(cellHeight)).horizontalAdvance(text);
    larghezze.insert(chiave, w);
    return w;
}

void PictureBox::printText(const QString &text, double x, double y, int cellHeight)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    QPainter &p = painter();
    const QFont &f = labelFont(cellHeight);
    p.setFont(f);
    const QFontMetrics fm(f);
    const QRectF box(x, y, fm.horizontalAdvance(text), cellHeight);
    // With opaque fonts the text's box is filled with the background colour first.
    if (!m_fontTransparent)
        p.fillRect(box, rgbColor(m_back));
    p.setPen(rgbColor(m_fore));
    // This setPen bypasses applyPen, so the cache is marked stale for the next line.
    m_penDirty = true;
    // The baseline sits at y + ascent, so the cell's top is at y.
    p.drawText(QPointF(x, y + fm.ascent()), text);
    m_curY = y + cellHeight;
    if (const TextObserver &o = textObserver())
        o(*this, text, box);
}

void PictureBox::drawImage(const QImage &img)
{
    QPainter &p = painter();
    p.drawImage(QRect(0, 0, m_img.width(), m_img.height()), img);
}

void PictureBox::paintEvent(QPaintEvent *e)
{
    // Pending painting is ended so the copied image is complete.
    m_painter.reset();
    syncSize();
    QPainter p(this);
    // On paper the drawing's thin lines and small labels keep sharp edges.
    p.setRenderHint(QPainter::LosslessImageRendering);
    if (m_img.isNull())
        p.fillRect(e->rect(), rgbColor(m_back));
    else {
        p.drawImage(e->rect().topLeft(), m_img, e->rect());
        // Any part of the exposed area outside the image gets the background colour.
        const QRegion rest = QRegion(e->rect()).subtracted(QRegion(m_img.rect()));
        for (const QRect &r : rest)
            p.fillRect(r, rgbColor(m_back));
    }
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    syncSize();
}

} // namespace qlx
