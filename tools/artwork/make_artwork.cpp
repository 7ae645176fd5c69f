// Draws the program's pictures into resources/: splash and about artwork,
// the project dialog's background, the toolbar strip, the toolbar button
// pictures (normal, disabled, pressed) and the warning arrow.
// Run: qlx_artwork <resources dir>   (build target qlx_artwork, not built by default)
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>

namespace {

// The output directory is set once in main before any picture is saved, and save puts it in front
// of every file name.
QString g_outDir;

const QColor kOrange(255, 128, 0);
const QColor kSteel(54, 86, 122);
const QColor kNight(10, 14, 24);

// Writes PNG. On failure it prints the full path to stderr and returns false, which lets main's &&
// chain stop at the first file that cannot be written.
bool save(const QImage &img, const QString &name)
{
    const QString path = g_outDir + QLatin1Char('/') + name;
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Sizes are in pixels, not points, so text keeps the same size in the image whatever the screen's
// DPI.
QFont font(int px, bool bold = false, const QString &family = QStringLiteral("DejaVu Sans"))
{
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// A hanging line array: `n` cabinets from `top`, each splayed a little more
// than the one above, so the column bends into a J.
void drawArray(QPainter &p, QPointF top, int n, double boxW, double boxH, double firstSplay,
               double splayGrowth, const QColor &body, const QColor &grille)
{
    // The outer save/restore keeps the pen, brush and transforms set here from reaching the
    // caller's painter.
    p.save();
    // Flybar.
    p.setPen(QPen(QColor(200, 200, 200), 2));
    // The flybar is a bar 4 px above the top cabinet, widened 10% each side, with a pin rising to
    // 30 px above it at the centre.
    p.drawLine(top + QPointF(-boxW * 0.1, -4), top + QPointF(boxW * 1.1, -4));
    p.drawLine(top + QPointF(boxW * 0.5, -4), top + QPointF(boxW * 0.5, -30));
    // The angle is cumulative: each cabinet is rotated about its own top-left corner by the sum of
    // all the splays above it.
    double angle = 0.0;
    QPointF origin = top;
    double splay = firstSplay;
    for (int i = 0; i < n; ++i) {
        p.save();
        p.translate(origin);
        p.rotate(angle);
        QPainterPath box;
        box.moveTo(0, 0);
        box.lineTo(boxW, 0);
        // The right-hand face slopes in to 92% of the width at the bottom, so each cabinet is a
        // trapezoid.
        box.lineTo(boxW * 0.92, boxH);
        box.lineTo(0, boxH);
        box.closeSubpath();
        QLinearGradient g(0, 0, boxW, 0);
        g.setColorAt(0, body.lighter(130));
        g.setColorAt(1, body.darker(150));
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.setBrush(g);
        p.drawPath(box);
        // Grille on the front (the right-hand face).
        p.setPen(QPen(grille, 1));
        // Grille lines every 3 px, ending a little further in toward the bottom so that they
        // follow the sloped front.
        for (double y = 3; y < boxH - 2; y += 3)
            p.drawLine(QPointF(boxW * 0.70, y), QPointF(boxW * 0.90 - (y / boxH) * boxW * 0.06, y));
        p.restore();
        // Next cabinet hangs from this one's bottom edge.
        const double rad = qDegreesToRadians(angle);
        // Rotating the point (0, boxH) by the current angle gives the bottom-left corner, where
        // the next cabinet hangs.
        origin += QPointF(-std::sin(rad) * boxH, std::cos(rad) * boxH);
        // A negative rotation moves the bottom corner toward the right, so each lower cabinet
        // swings toward the front. With firstSplay 0.3 and splayGrowth 0.9, the cabinet angles run
        // 0, -0.3, -1.5, -3.6 and so on.
        angle -= splay;
        splay += splayGrowth;
    }
    p.restore();
}

// Draws count concentric arcs with radii r0, r0 + step and so on around centre.
void drawWaves(QPainter &p, QPointF centre, int count, double r0, double step, const QColor &c,
               double spanDeg = 70)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        QColor col = c;
        // Each ring is 0.06 more transparent than the one before, from alpha 0.55, floored at
        // 0.06. The tenth ring would reach 0.01, so it is drawn at 0.06.
        col.setAlphaF(std::max(0.06, 0.55 - i * 0.06));
        p.setPen(QPen(col, 2.0));
        const double r = r0 + i * step;
        QRectF rect(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        // drawArc takes angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // The span is centred 12° below the horizontal, so with spanDeg 70 the arc runs from -47°
        // to 23°.
        p.drawArc(rect, int((-spanDeg / 2 - 12) * 16), int(spanDeg * 16));
    }
    p.restore();
}

// The points are text baselines: the title at y, the subtitle 30 px lower and the accent word 64
// px lower.
void drawTitle(QPainter &p, int x, int y, const QColor &accent)
{
    p.save();
    p.setPen(Qt::white);
    p.setFont(font(76, true));
    p.drawText(QPoint(x, y), QStringLiteral("QLX"));
    QFont sub = font(17, true);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(sub);
    p.setPen(QColor(190, 205, 225));
    p.drawText(QPoint(x + 4, y + 30), QStringLiteral("LINE ARRAY"));
    QFont big = font(28, true);
    big.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(big);
    p.setPen(accent);
    p.drawText(QPoint(x + 2, y + 64), QStringLiteral("VELARIUM"));
    p.restore();
}

// A fully transparent picture to draw on.
QImage clearImage(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage splash()
{
    // An opaque RGB32 picture, so the gradient fill must cover every pixel.
    QImage img(392, 537, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, img.height());
    bg.setColorAt(0, QColor(16, 30, 52));
    bg.setColorAt(0.75, kNight);
    bg.setColorAt(1, Qt::black);
    p.fillRect(img.rect(), bg);
    // Faint stage grid.
    p.setPen(QColor(255, 255, 255, 14));
    // The faint grid only spans the band from y 190 to y 460, in 24 px cells.
    for (int x = 0; x < img.width(); x += 24)
        p.drawLine(x, 190, x, 460);
    for (int y = 190; y <= 460; y += 24)
        p.drawLine(0, y, img.width(), y);
    drawTitle(p, 26, 96, kOrange);
    drawWaves(p, QPointF(110, 320), 9, 60, 28, QColor(120, 180, 255));
    drawArray(p, QPointF(70, 215), 10, 34, 20, 0.3, 0.9, QColor(70, 74, 84), QColor(25, 25, 25));
    // Audience floor.
    p.setPen(QPen(QColor(255, 128, 0, 160), 2));
    p.drawLine(QPointF(150, 440), QPointF(380, 405));
    // Bottom band where the countdown labels sit.
    p.fillRect(QRect(0, 472, img.width(), img.height() - 472), QColor(0, 0, 0));
    p.setPen(QPen(kOrange, 2));
    p.drawLine(0, 472, img.width(), 472);
    p.setFont(font(10));
    p.setPen(QColor(150, 160, 175));
    // The caption is right-aligned inside a 20 px strip starting at y 445, with a 12 px margin on
    // the right.
    p.drawText(QRect(0, 445, img.width() - 12, 20), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("line array design and rigging"));
    return img;
}

QImage about()
{
    QImage img(392, 554, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The radial gradient is lightest at (300, 120), near the upper right, and dark from 420 px
    // out.
    QRadialGradient bg(QPointF(300, 120), 420);
    bg.setColorAt(0, QColor(46, 56, 72));
    bg.setColorAt(1, QColor(6, 8, 12));
    p.fillRect(img.rect(), bg);
    drawTitle(p, 26, 96, QColor(120, 190, 255));
    drawWaves(p, QPointF(90, 300), 8, 50, 26, kOrange, 80);
    drawArray(p, QPointF(46, 205), 9, 30, 18, 0.2, 0.9, QColor(90, 92, 100), QColor(30, 30, 30));
    p.setFont(font(12));
    p.setPen(QColor(200, 210, 225));
    const QStringList lines = {
        QStringLiteral("Venue section and array aiming"),
        QStringLiteral("Splay angles and rigging safety"),
        QStringLiteral("Processor presets and SUB delays"),
        QStringLiteral("Maximum SPL prediction"),
    };
    // The feature lines start at baseline 390 and are spaced 22 px apart.
    int y = 390;
    for (const QString &l : lines) {
        p.drawText(QPoint(150, y), l);
        y += 22;
    }
    // On this opaque image the 200-alpha black blends over the gradient instead of replacing it.
    p.fillRect(QRect(0, 488, img.width(), img.height() - 488), QColor(0, 0, 0, 200));
    p.setPen(QPen(QColor(120, 190, 255), 2));
    p.drawLine(0, 488, img.width(), 488);
    return img;
}

QImage dialogBackground()
{
    QImage img(450, 330, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, img.width(), img.height());
    bg.setColorAt(0, QColor(72, 76, 84));
    bg.setColorAt(1, QColor(28, 30, 34));
    p.fillRect(img.rect(), bg);
    p.setPen(QColor(255, 255, 255, 12));
    for (int x = 0; x < img.width(); x += 15)
        p.drawLine(x, 0, x, img.height());
    for (int y = 0; y < img.height(); y += 15)
        p.drawLine(0, y, img.width(), y);
    drawWaves(p, QPointF(470, 360), 7, 40, 30, kOrange, 60);
    return img;
}

QImage toolbarTile()
{
    // The colour varies only from top to bottom, with an orange line on the last row, y 57 of 58.
    QImage img(8, 58, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 58);
    g.setColorAt(0, QColor(44, 50, 60));
    g.setColorAt(0.5, QColor(24, 28, 34));
    g.setColorAt(1, QColor(12, 14, 18));
    p.fillRect(img.rect(), g);
    p.setPen(kOrange);
    p.drawLine(0, 57, 8, 57);
    return img;
}

QImage toolbarLogo()
{
    // Drawn on a transparent picture, so only the drawn shapes and text cover what lies behind it.
    QImage img = clearImage(226, 58);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawArray(p, QPointF(12, 12), 5, 14, 8, 0.5, 1.5, QColor(110, 114, 124), QColor(30, 30, 30));
    drawWaves(p, QPointF(20, 30), 3, 16, 7, QColor(120, 180, 255), 60);
    p.setPen(Qt::white);
    p.setFont(font(30, true));
    p.drawText(QPoint(56, 36), QStringLiteral("QLX"));
    QFont sub = font(11, true);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(sub);
    p.setPen(kOrange);
    p.drawText(QPoint(58, 50), QStringLiteral("VELARIUM"));
    p.setPen(QColor(170, 180, 195));
    p.setFont(font(9));
    p.drawText(QPoint(150, 34), QStringLiteral("line array"));
    p.drawText(QPoint(150, 46), QStringLiteral("designer"));
    return img;
}

enum class Look { Normal, Disabled, Pressed };

// Every button picture is 25 px high, and its width comes from main's table.
QImage button(const QString &text, int width, Look look)
{
    QImage img = clearImage(width, 25);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset puts the 1 px antialiased border on whole pixels instead of spreading
    // it over two.
    const QRectF r(0.5, 0.5, width - 1, 24);
    QLinearGradient g(0, 0, 0, 25);
    QColor textColor;
    QColor border;
    switch (look) {
    case Look::Normal:
        g.setColorAt(0, kSteel.lighter(160));
        g.setColorAt(0.5, kSteel);
        g.setColorAt(1, kSteel.darker(160));
        textColor = Qt::white;
        border = QColor(20, 30, 44);
        break;
    case Look::Disabled:
        g.setColorAt(0, QColor(96, 98, 102));
        g.setColorAt(1, QColor(70, 72, 76));
        textColor = QColor(150, 152, 156);
        border = QColor(50, 52, 56);
        break;
    case Look::Pressed:
        g.setColorAt(0, kSteel.darker(200));
        g.setColorAt(1, kSteel.darker(120));
        textColor = kOrange;
        border = kOrange;
        break;
    }
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    QFont f = font(10, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    p.setFont(f);
    p.setPen(textColor);
    // The pressed look moves the text 1 px right and down.
    const QRect textRect = look == Look::Pressed ? QRect(1, 1, width, 25) : QRect(0, 0, width, 25);
    p.drawText(textRect, Qt::AlignCenter, text);
    return img;
}

QImage arrow()
{
    QImage img = clearImage(24, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The shaft runs from x 1 to 12 between y 6 and 14, and the head widens to y 1 to 19 and ends
    // at the tip (23, 10).
    path.moveTo(1, 6);
    path.lineTo(12, 6);
    path.lineTo(12, 1);
    path.lineTo(23, 10);
    path.lineTo(12, 19);
    path.lineTo(12, 14);
    path.lineTo(1, 14);
    path.closeSubpath();
    p.setPen(QPen(QColor(255, 220, 0), 1.5));
    p.setBrush(QColor(220, 20, 20));
    p.drawPath(path);
    return img;
}

// Small decorative pictures on the toolbar strip: a cabinet, a level meter
// and a rigging shackle.
QImage decoration(int which)
{
    QImage img = clearImage(33, 33);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(170, 180, 195), 1.5));
    p.setBrush(Qt::NoBrush);
    // 0 draws a cabinet, 1 draws a level meter, and any other value draws the shackle.
    if (which == 0) {
        p.drawRect(QRectF(5, 9, 23, 15));
        for (int y = 12; y < 23; y += 3)
            p.drawLine(18, y, 26, y);
    } else if (which == 1) {
        for (int i = 0; i < 5; ++i) {
            // Bar heights are 5, 10, 15, 20 and 25 px, all standing on y 29, with the first three
            // blue and the last two orange.
            const int h = 5 + i * 5;
            p.setBrush(i < 3 ? QColor(120, 180, 255) : kOrange);
            p.drawRect(QRectF(4 + i * 5.5, 29 - h, 4, h));
        }
    } else {
        p.drawArc(QRectF(9, 4, 15, 15), 0, 180 * 16);
        p.drawLine(QPointF(9, 11.5), QPointF(9, 24));
        p.drawLine(QPointF(24, 11.5), QPointF(24, 24));
        p.drawLine(QPointF(6, 24), QPointF(27, 24));
    }
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is set before QGuiApplication is built, so fonts and painting work
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Without a directory argument the program exits with status 2, which is separate from the 1
    // for a failed save.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <resources dir>\n", argv[0]);
        return 2;
    }
    g_outDir = QString::fromLocal8Bit(argv[1]);
    // The result of mkpath is not checked, so a directory that cannot be made shows up as the
    // first save failure.
    QDir().mkpath(g_outDir);
    // && short-circuits, so after the first failed save nothing more is drawn or written.
    bool ok = save(splash(), QStringLiteral("splash.png"))
              && save(about(), QStringLiteral("about.png"))
              && save(dialogBackground(), QStringLiteral("dialog_bg.png"))
              && save(toolbarTile(), QStringLiteral("toolbar_tile.png"))
              && save(toolbarLogo(), QStringLiteral("toolbar_logo.png"))
              && save(arrow(), QStringLiteral("freccia.png"));
    // The decoration loop also checks ok, so it writes nothing if an earlier save failed.
    for (int i = 0; i < 3 && ok; ++i)
        ok = save(decoration(i), QStringLiteral("deco_%1.png").arg(i));
    struct Btn {
        const char *file;
        const char *text;
        int width;
    };
    const Btn buttons[] = {
        {"geometry", "GEOMETRY", 75},   {"array", "ARRAY", 75},   {"mechanics", "MECHANICS", 111},
        {"processor", "PROCESSOR", 111}, {"spl", "SPL", 68},       {"sub", "SUB", 70},
        {"report", "REPORT", 97},        {"projectinfo", "PROJECT INFO", 133},
    };
    for (const Btn &b : buttons) {
        const QString base = QStringLiteral("btn_") + QLatin1String(b.file);
        ok = ok && save(button(QLatin1String(b.text), b.width, Look::Normal), base + QStringLiteral("_normal.png"))
             && save(button(QLatin1String(b.text), b.width, Look::Disabled), base + QStringLiteral("_disabled.png"))
             && save(button(QLatin1String(b.text), b.width, Look::Pressed), base + QStringLiteral("_pressed.png"));
    }
    // The exit status is 0 when every picture was written and 1 after the first failed save.
    return ok ? 0 : 1;
}
