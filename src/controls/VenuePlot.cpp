// The plot frame of the SPL prediction's two views: iniSPL lays a picture
// out and stores the world-to-pixel transform, plotta draws one segment.
#include "controls/Venue.h"

#include "controls/Global.h"
#include "platform/NumberText.h"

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
} // namespace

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
    if (!venueMode)
        for (QWidget *w : {m_KAR703Pic, m_KAR701Pic, m_MZR502Pic, m_KAR705Pic})
            w->hide();
    m_LabelPiu->hide();
    m_SUBClustered->hide();
    m_SUBClustered->setText(QString());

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
    if (ini)
        pic->cls();

    const int W = pic->width();
    int H = pic->height();
    if (ScoreBoardActive == 2 && !SITEdrawOFF)
        H = half(H / 2.0);
    m_StageAngle->hide();

    double x0 = 40, x1 = W - 60;
    // The x scale fits world xmin..Xmax onto the drawn axis: xmin 2 pixels
    // right of the y axis, Xmax 40 pixels before the axis end, so that its
    // label stays clear of the unit text.
    double sx = (x1 - 40 - 42) / (Xmax_ - xmin);
    const double sy = (H - 20) / (Ymax_ - ymin);
    if (venueMode) {
        x0 = Xorigine.toDouble();
        x1 = Xfine.toDouble();
        sx = Xstep;
        buttonOff();
    }

    pic->setDrawWidth(1);
    pic->setForeColor(0);
    pic->setDrawWidth(2);
    pic->setDrawStyle(0);
    pic->line(x0, H - 14, x1, H - 14);
    pic->line(x0, H - 14, x0, 0);
    pic->setDrawWidth(1);

    m_plot.scaleX = sx;
    m_plot.scaleY = sy;
    m_plot.originX = venueMode ? x0 : std::abs(sx * xmin) + 42;
    m_plot.originY = (Ymax_ - ymin) * sy + 4;
    const double oX = m_plot.originX, oY = m_plot.originY;

    double b;
    if (ScoreBoardActive == 2) {
        b = (Ymax_ - ymin) / 6;
    } else {
        const int32_t range = toInt32Saturated(Ymax_ - ymin);
        int o = 1;
        for (int c = 10; c >= 1; --c)
            if (range % c == 0) {
                o = c;
                break;
            }
        b = (Ymax_ - ymin) / o;
    }
    b = std::floor(b);

    const qint64 grid = rgbValue(Red, Green, Blue);
    pic->setForeColor(grid);
    pic->setDrawStyle(stile);

    if (flagX) {
        // Labels run to the end of the axis: ten steps of Xmax / 10, or in
        // venue mode the section's own tick step up to the floor's end.
        double step = Xmax_ / 10;
        int n = 10;
        if (venueMode) {
            step = deltaScala;
            n = (deltaScala > 0 && sx > 0) ? toInt32Saturated(std::floor((x1 - x0) / (sx * deltaScala) + 1e-9)) : 0;
        }
        const double unitX = pic->width() - (venueMode ? 50 : 75);
        for (int i = 0; i <= n; ++i) {
            pic->setForeColor(grid);
            const double X = oX + i * sx * step;
            if (i > 0)
                pic->line(X, oY - 2, X, oY - sy * Ymax_);
            pic->setForeColor(labelColour(textColorMode, grid));
            // A label that would run into the unit text is left out; its
            // grid line stays.
            const QString label = numText(i * step);
            const auto shown = etichettaText(label);
            if (i > 0 && shown && X - 5 + PictureBox::textWidth(*shown, 14) > unitX - 3)
                continue;
            scriviEtichetta(*pic, label, X - 5, oY + 4, 14);
        }
        scriviEtichetta(*pic, m_UM, unitX, oY + 4, 14);
    }

    if (ScoreBoardActive == 2) {
        pic->setDrawStyle(0);
        pic->setForeColor(rgbValue(100, 100, 100));
        auto marker = [&](double at) {
            const double X = oX + sx * at;
            pic->line(X, oY - 2, X, oY - sy * Ymax_);
        };
        for (const double at : marcheBalconate())
            marker(at);
        pic->setForeColor(grid);
        pic->setDrawStyle(stile);
    }

    if (mode == 0 && flagY) {
        for (int i = 1; i <= b; ++i) {
            pic->setForeColor(grid);
            const double Y = oY - i * (H - 20) / b;
            pic->line(oX - std::abs(sx * xmin), Y, oX + sx * Xmax_, Y);
            pic->setForeColor(labelColour(textColorMode, grid));
            scriviEtichetta(*pic, numText(ymin + i * (Ymax_ - ymin) / b), std::max(0.0, oX - 60), Y - 6, 14);
        }
    }
    if (mode == 1 && flagY) {
        const int h = venueMode ? 13 : 14;
        auto levelLabel = [&](int i) { return numText(ymin + (i - 1) * b) + QLatin1Char(' '); };
        const QString topLabel = numText(Ymax_) + QStringLiteral("[db] ");
        // The labels stand at the right end of the plot, clear of the curves
        // they name, with the widest shown whole.
        int widest = PictureBox::textWidth(topLabel.trimmed(), h);
        for (int i = 1; i <= 6; ++i)
            widest = std::max(widest, PictureBox::textWidth(levelLabel(i).trimmed(), h));
        const double levelX = std::max(0.0, double(W) - 2 - widest);
        for (int i = 1; i <= 6; ++i) {
            pic->setForeColor(grid);
            const double Y = oY - (i - 1) * (H - 20) / 6.0;
            if (i > 1)
                pic->line(x0 + 3, Y, x1, Y);
            // The lowest level sits on the distance axis: its label goes
            // above the line, clear of the distance labels below it.
            const double yLabel = i == 1 && flagX ? Y - h - 2 : Y - 6;
            if (!venueMode || i % 2 == 1)
                scriviEtichetta(*pic, levelLabel(i), levelX, yLabel, h);
        }
        const double Yt = oY - (H - 20);
        pic->line(x0 + 3, Yt, x1, Yt);
        scriviEtichetta(*pic, topLabel, levelX, Yt - 6, h);
    }

    pic->setForeColor(grid);
    pic->setDrawStyle(0);
    pic->setDrawWidth(2);
    pic->flush();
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
