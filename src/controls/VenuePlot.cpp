// The plot frame of the SPL prediction's two views: iniSPL lays a picture
// out and stores the world-to-pixel transform, plotta draws one segment.
#include "controls/Venue.h"

#include "controls/Artwork.h"
#include "controls/Global.h"
#include "platform/NumberText.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace qlx {

namespace {
qint64 labelColour(int textColorMode, qint64 grid)
{
    switch (textColorMode) {
    case 0: return rgbValue(125, 125, 125);
    case 1: return rgbValue(100, 100, 100);
    case 2: return rgbValue(255, 255, 255);
    default: return grid;
    }
}
int half(double v) { return toInt32Saturated(v); }

// How many level lines the grid draws over ymin..Ymax: six on the venue
// page's strip, else the largest divisor of the range up to ten, so that
// every line falls on a whole level.
double divisioniLivelli(double range, bool striscia)
{
    double b;
    if (striscia) {
        b = range / 6;
    } else {
        const int32_t whole = toInt32Saturated(range);
        int o = 1;
        for (int c = 10; c >= 1; --c)
            if (whole % c == 0) {
                o = c;
                break;
            }
        b = range / o;
    }
    return std::floor(b);
}
} // namespace

// The frame one iniSPL call draws into: the world ranges, the picture's
// drawn height and axis ends, and the transform stored for plotta.
struct Venue::RiquadroSPL {
    PictureBox &pic;
    double xmin, Xmax, ymin, Ymax;
    int W = 0, H = 0;
    double x0 = 0, x1 = 0, sx = 0, sy = 0;
    double oX = 0, oY = 0;
    qint64 grid = 0;
    int stile = 0;
};

void Venue::iniSPL(double xmin, double Xmax_, double ymin, double Ymax_, int Red, int Green, int Blue, bool flagX,
                   bool flagY, int stile, int mode, bool ini)
{
    PictureBox *pic = tavolaAttiva();
    if (!pic)
        return;
    if (Xmax_ == xmin || Ymax_ == ymin || !std::isfinite(Xmax_ - xmin) || !std::isfinite(Ymax_ - ymin)) {
        m_lastError = QStringLiteral("Division by zero");
        return;
    }
    m_plot.plotYmax = Ymax_;
    m_drawnSize = size();
    setGFattFTm(fattFTm);
    flagX = preparaTavoleSPL(flagX);
    if (ini)
        pic->cls();

    RiquadroSPL r{*pic, xmin, Xmax_, ymin, Ymax_};
    misuraRiquadroSPL(r);
    tracciaAssiSPL(r);
    const double b = divisioniLivelli(Ymax_ - ymin, ScoreBoardActive == 2);

    r.grid = rgbValue(Red, Green, Blue);
    r.stile = stile;
    pic->setForeColor(r.grid);
    pic->setDrawStyle(stile);
    if (flagX)
        scalaDistanzeSPL(r);
    if (ScoreBoardActive == 2)
        marcheBalconateSPL(r);
    if (mode == 0 && flagY)
        scalaLivelliSPL(r, b);
    if (mode == 1 && flagY)
        scalaDecibelSPL(r, b, flagX);

    pic->setForeColor(r.grid);
    pic->setDrawStyle(0);
    pic->setDrawWidth(2);
    pic->flush();
}

bool Venue::preparaTavoleSPL(bool flagX)
{
    if (!venueMode)
        for (QWidget *w : {m_KAR703Pic, m_KAR701Pic, m_MZR502Pic, m_KAR705Pic})
            w->hide();
    m_LabelPiu->hide();
    m_SUBClustered->hide();
    m_SUBClustered->setText(QString());

    // Only the first picture drawn alone keeps the caller's choice of a
    // distance scale; the strip and the lower picture always carry one.
    const int SW = width(), SH = height();
    if (ScoreBoardActive == 1) {
        m_Scoreboard->setGeometry(0, 0, SW, half(SH / 2.0) - 1);
        m_Scoreboard->setFontTransparent(false);
    } else if (venueMode) {
        flagX = true;
    } else {
        m_Scoreboard2->show();
        if (SITEdrawOFF)
            m_Scoreboard2->setGeometry(0, 0, SW, SH);
        else
            m_Scoreboard2->setGeometry(0, half(SH / 2.0), SW, SH);
        m_Scoreboard2->setFontTransparent(false);
        m_Scoreboard2->cls();
        flagX = true;
    }
    return flagX;
}

void Venue::misuraRiquadroSPL(RiquadroSPL &r)
{
    PictureBox &pic = r.pic;
    r.W = pic.width();
    r.H = pic.height();
    if (ScoreBoardActive == 2 && !SITEdrawOFF)
        r.H = half(r.H / 2.0);
    m_StageAngle->hide();

    r.x0 = 40;
    r.x1 = r.W - 60;
    // The x scale fits world xmin..Xmax onto the drawn axis: xmin 2 pixels
    // right of the y axis, Xmax 40 pixels before the axis end, so that its
    // label stays clear of the unit text.
    r.sx = (r.x1 - 40 - 42) / (r.Xmax - r.xmin);
    r.sy = (r.H - 20) / (r.Ymax - r.ymin);
    if (venueMode) {
        // On the venue page the distances line up with the section above.
        r.x0 = Xorigine.toDouble();
        r.x1 = Xfine.toDouble();
        r.sx = Xstep;
        buttonOff();
    }
}

void Venue::tracciaAssiSPL(RiquadroSPL &r)
{
    PictureBox &pic = r.pic;
    pic.setDrawWidth(1);
    pic.setForeColor(0);
    pic.setDrawWidth(2);
    pic.setDrawStyle(0);
    pic.line(r.x0, r.H - 14, r.x1, r.H - 14);
    pic.line(r.x0, r.H - 14, r.x0, 0);
    pic.setDrawWidth(1);

    m_plot.scaleX = r.sx;
    m_plot.scaleY = r.sy;
    m_plot.originX = venueMode ? r.x0 : std::abs(r.sx * r.xmin) + 42;
    m_plot.originY = (r.Ymax - r.ymin) * r.sy + 4;
    r.oX = m_plot.originX;
    r.oY = m_plot.originY;
}

void Venue::scalaDistanzeSPL(const RiquadroSPL &r)
{
    PictureBox &pic = r.pic;
    // Labels run to the end of the axis: ten steps of Xmax / 10, or in
    // venue mode the section's own tick step up to the floor's end.
    double step = r.Xmax / 10;
    int n = 10;
    if (venueMode) {
        step = deltaScala;
        n = (deltaScala > 0 && r.sx > 0) ? toInt32Saturated(std::floor((r.x1 - r.x0) / (r.sx * deltaScala) + 1e-9))
                                         : 0;
    }
    const double unitX = pic.width() - (venueMode ? 50 : 75);
    double fineUltima = -1e9; // right end of the last label written
    const int spazio = PictureBox::textWidth(QStringLiteral(" "), 14);
    for (int i = 0; i <= n; ++i) {
        pic.setForeColor(r.grid);
        const double X = r.oX + i * r.sx * step;
        if (i > 0)
            verticaleSPL(pic, X, r.oY - 2, r.oY - r.sy * r.Ymax);
        pic.setForeColor(labelColour(textColorMode, r.grid));
        // A label that would run into the unit text, or closer than a space
        // to the label before it, is left out; its grid line stays.
        const QString label = numText(i * step);
        const auto shown = etichettaText(label);
        const double largo = shown ? PictureBox::textWidth(*shown, 14) : 0;
        if (i > 0 && shown &&
            (X - 5 + largo > unitX - 3 || X - 5 < fineUltima + spazio))
            continue;
        scriviEtichetta(pic, label, X - 5, r.oY + 4, 14);
        if (shown)
            fineUltima = X - 5 + largo;
    }
    // The unit's brackets reach below the numbers' feet: it stands 2 pixels
    // higher, where they end inside the picture.
    scriviEtichetta(pic, m_UM, unitX, r.oY + 2, 14);
}

void Venue::marcheBalconateSPL(const RiquadroSPL &r)
{
    PictureBox &pic = r.pic;
    pic.setDrawStyle(0);
    pic.setForeColor(rgbValue(100, 100, 100));
    for (const double at : marcheBalconate()) {
        const double X = r.oX + r.sx * at;
        verticaleSPL(pic, X, r.oY - 2, r.oY - r.sy * r.Ymax);
    }
    pic.setForeColor(r.grid);
    pic.setDrawStyle(r.stile);
}

void Venue::scalaLivelliSPL(const RiquadroSPL &r, double b)
{
    PictureBox &pic = r.pic;
    for (int i = 1; i <= b; ++i) {
        pic.setForeColor(r.grid);
        const double Y = r.oY - i * (r.H - 20) / b;
        pic.line(r.oX - std::abs(r.sx * r.xmin), Y, r.oX + r.sx * r.Xmax, Y);
        pic.setForeColor(labelColour(textColorMode, r.grid));
        // The top line lies 4 pixels down: its label stands on the top edge.
        scriviEtichetta(pic, numText(r.ymin + i * (r.Ymax - r.ymin) / b), std::max(0.0, r.oX - 60),
                        std::max(0.0, Y - 6), 14);
    }
}

void Venue::scalaDecibelSPL(const RiquadroSPL &r, double b, bool flagX)
{
    PictureBox &pic = r.pic;
    const int h = venueMode ? 13 : 14;
    auto levelLabel = [&](int i) { return numText(r.ymin + (i - 1) * b) + QLatin1Char(' '); };
    const QString topLabel = numText(r.Ymax) + QStringLiteral("[db] ");
    const double levelX = colonnaLivelliSPL(r.W, r.ymin, r.Ymax, ScoreBoardActive == 2);
    for (int i = 1; i <= 6; ++i) {
        pic.setForeColor(r.grid);
        const double Y = r.oY - (i - 1) * (r.H - 20) / 6.0;
        if (i > 1)
            orizzontaleSPL(pic, r.x0 + 3, Y, r.x1);
        // The lowest level sits on the distance axis: its label goes
        // above the line, clear of the distance labels below it.
        const double yLabel = i == 1 && flagX ? Y - h - 2 : Y - 6;
        if (!venueMode || i % 2 == 1)
            scriviEtichetta(pic, levelLabel(i), levelX, yLabel, h);
    }
    const double Yt = r.oY - (r.H - 20);
    orizzontaleSPL(pic, r.x0 + 3, Yt, r.x1);
    // The top line lies 4 pixels down: its label stands on the picture's
    // top edge rather than 6 pixels above the line, past it.
    scriviEtichetta(pic, topLabel, levelX, std::max(0.0, Yt - 6), h);
}

double Venue::colonnaLivelliSPL(int W, double basso, double alto, bool striscia) const
{
    // The labels stand at the right end of the plot, clear of the curves
    // they name, with the widest shown whole.
    const int h = venueMode ? 13 : 14;
    const double b = divisioniLivelli(alto - basso, striscia);
    int widest = PictureBox::textWidth(numText(alto) + QStringLiteral("[db]"), h);
    for (int i = 1; i <= 6; ++i)
        widest = std::max(widest, PictureBox::textWidth(numText(basso + (i - 1) * b), h));
    return std::max(0.0, double(W) - 2 - widest);
}

void Venue::disponiTitoloSPL()
{
    m_titoloSPL->setText(SPLdrawOFF ? QStringLiteral("- Site Configuration -")
                                    : QStringLiteral("- Site Configuration and MaxSPL vs Distance -"));
    if (m_titoloSPL->wordWrap())
        m_titoloSPL->setWordWrap(false);
    m_titoloSPL->adjustSize();
    // Clear of the strip's level axis, which on the venue page stands under
    // distance 0 of the section, right of its usual place when the section
    // widens its margin for a curved array.
    const double asse = venueMode ? Xorigine.toDouble() : 40;
    const int minimo = toInt32Saturated(std::ceil(asse)) + 4;
    int x = std::max(60, minimo);
    int y = 2;
    // The top level's label shares the title's row at the right end: the
    // title moves left up to the axis, and below that label's row where
    // the picture is too narrow for both.
    const int w = m_titoloSPL->width();
    // The layout gives the SPL page's picture the control's width; the venue
    // page's strip keeps the place the section drawing gave it.
    const int W = venueMode ? m_Scoreboard2->width() : width();
    const int fine = toInt32Saturated(std::floor(colonnaLivelliSPL(W, kSplMinimo, kSplMassimo, true))) - 4;
    if (x + w > fine)
        x = std::max(minimo, fine - w);
    if (x + w > fine) {
        // The top level's label stands on the picture's top edge.
        y = venueMode ? 13 : 14;
    }
    m_titoloSPL->move(x, y);
    if (x + w > W - 2) {
        // Narrower than the title: its words wrap inside the strip.
        const int largo = std::max(1, W - 2 - x);
        m_titoloSPL->setWordWrap(true);
        m_titoloSPL->resize(largo, m_titoloSPL->heightForWidth(largo));
    }
    m_titoloSPL->show();
}

namespace {
QString testoAvvisoStackSPL()
{
    return QStringLiteral("SPL drawing can\u2019t be traced in stacked configuration with more then 4 cabs");
}
} // namespace

void Venue::disponiAvvisoStackSPL()
{
    if (m_SPLstackedWarning->isHidden())
        return;
    const QSize pieno(300, 52);
    const int W = venueMode ? m_Scoreboard2->width() : width();
    // Left of the level labels, as the title keeps.
    const int livelli = toInt32Saturated(std::floor(colonnaLivelliSPL(W, kSplMinimo, kSplMassimo, true)));
    const int destra = std::min(W - 2, livelli - 4);
    // Narrower and taller where the strip leaves it less than its width.
    const QSize misura = destra - 2 < pieno.width()
                             ? artwork::warningPanelFit(testoAvvisoStackSPL(), destra - 2, pieno)
                             : pieno;
    const int x = std::max(2, std::min(60, destra - misura.width()));
    // Under the title wherever the title leaves its own row.
    const bool titoloInAlto = m_titoloSPL->y() <= 2 && !m_titoloSPL->wordWrap();
    const int y = titoloInAlto ? 20 : std::max(20, m_titoloSPL->geometry().bottom() + 5);
    if (m_SPLstackedWarning->pixmap().size() != misura)
        m_SPLstackedWarning->setPixmap(QPixmap::fromImage(artwork::warningPanel(testoAvvisoStackSPL(), misura)));
    m_SPLstackedWarning->setGeometry(QRect(QPoint(x, y), misura));
}

QRectF Venue::riquadroTitoloSPL(const PictureBox &pic) const
{
    if (&pic != m_Scoreboard2 || m_titoloSPL->isHidden())
        return {};
    return QRectF(m_titoloSPL->geometry()).adjusted(-2, -2, 2, 2);
}

void Venue::verticaleSPL(PictureBox &pic, double X, double yBasso, double yAlto) const
{
    const QRectF t = riquadroTitoloSPL(pic);
    if (!t.isEmpty() && X >= t.left() && X <= t.right() && yAlto < t.bottom())
        yAlto = std::min(yBasso, t.bottom());
    pic.line(X, yBasso, X, yAlto);
}

void Venue::orizzontaleSPL(PictureBox &pic, double x1, double Y, double x2) const
{
    const QRectF t = riquadroTitoloSPL(pic);
    if (t.isEmpty() || Y < t.top() || Y > t.bottom() || t.right() < x1 || t.left() > x2) {
        pic.line(x1, Y, x2, Y);
        return;
    }
    if (t.left() > x1)
        pic.line(x1, Y, t.left(), Y);
    if (t.right() < x2)
        pic.line(t.right(), Y, x2, Y);
}

void Venue::plotta(double X1, double Y1, double X2, double Y2, int flag)
{
    PictureBox *pic = tavolaAttiva();
    if (!pic)
        return;
    const int shift = 80 * flag;
    if (shift < -32768 || shift > 32767) {
        m_lastError = QStringLiteral("Overflow");
        return;
    }
    const auto px = [this](double x) { return x * m_plot.scaleX + m_plot.originX; };
    const auto py = [this, shift](double y) { return m_plot.originY - (y - shift) * m_plot.scaleY; };
    pic->line(px(X1), py(Y1), px(X2), py(Y2));
}

std::vector<double> Venue::marcheBalconate() const
{
    std::vector<double> x;
    if (P2on != 0) {
        if (covAreaEnd >= P2inx)
            x.push_back(P2inx);
        if (covAreaEnd >= P2endx)
            x.push_back(P2endx);
    }
    if (P3on != 0 && covAreaEnd >= P3inx)
        x.push_back(P3inx);
    return x;
}

} // namespace qlx
