#pragma once
// A picture box with a persistent drawing: everything is painted into a
// backing image that paintEvent shows, so QWidget::render (printing) and
// grab() see exactly what the screen shows. Colours are Windows RGB values.
#include "controls/ControlLibrary.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <memory>

namespace qlx {

QLX_CONTROLS_EXPORT QColor rgbColor(qint64 winRgb);
constexpr qint64 rgbValue(int r, int g, int b) { return r + 256 * qint64(g) + 65536 * qint64(b); }

class QLX_CONTROLS_EXPORT PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QString &name, QWidget *parent = nullptr);
    ~PictureBox() override;

    // Setting the background colour erases the drawing: the next Draw starts clean.
    void setBackColor(qint64 rgb);
    qint64 backColor() const { return m_back; }
    void setForeColor(qint64 rgb) { if (m_fore != rgb) { m_fore = rgb; m_penDirty = true; } }
    qint64 foreColor() const { return m_fore; }
    void setDrawWidth(int w) { m_drawWidth = w < 1 ? 1 : w; m_penDirty = true; }
    int drawWidth() const { return m_drawWidth; }
    // 0 solid, 1 dash, 2 dot (anything else draws solid).
    void setDrawStyle(int s) { m_drawStyle = s; m_penDirty = true; }
    int drawStyle() const { return m_drawStyle; }
    void setFontTransparent(bool t) { m_fontTransparent = t; }
    // An image tiled under every clear (the picture's own background art).
    void setBackgroundImage(const QImage &img);

    // Clears to the background colour (and background image).
    void cls();
    // The picture's line operation: both ends painted, current pen.
    void line(double x1, double y1, double x2, double y2);
    // The window system's move-to/line-to: the end point is not painted.
    void lineNoEnd(int x1, int y1, int x2, int y2);
    // Prints text with its top-left corner at (x, y) in a fixed-pitch face of
    // the given cell height, in the foreground colour; the print position then
    // moves to the start of the next line.
    void printText(const QString &text, double x, double y, int cellHeight);
    // Width in pixels of `text` printed with printText in that cell height.
    static int textWidth(const QString &text, int cellHeight);
    // Tests look at where texts land: with an observer set, every printText
    // reports its picture, text and box. One observer for the process; an
    // empty function removes it.
    using TextObserver = std::function<void(const PictureBox &, const QString &, const QRectF &)>;
    static void setTextObserverForTests(TextObserver observer);
    // The same for lines: every line and lineNoEnd reports its picture, its
    // two ends as drawn and the pen's width.
    using LineObserver = std::function<void(const PictureBox &, const QLineF &, int)>;
    static void setLineObserverForTests(LineObserver observer);
    double currentY() const { return m_curY; }
    // Replaces the drawing with an image (scaled to the picture).
    void drawImage(const QImage &img);

    // The drawing as it stands (pending painting flushed).
    const QImage &image();
    QPainter &painter();
    // Ends pending painting and schedules a repaint.
    void flush();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void applyPen(QPainter &p);
    void fillBackground();
    void syncSize();

    QImage m_img;
    QImage m_bgImage;
    std::unique_ptr<QPainter> m_painter;
    qint64 m_back = 0xFFFFFF;
    qint64 m_fore = 0;
    int m_drawWidth = 1;
    int m_drawStyle = 0;
    bool m_fontTransparent = true;
    double m_curY = 0;
    bool m_penDirty = true;
};

} // namespace qlx
