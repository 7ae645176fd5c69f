// The venue section: floor, planes, coverage zone, level colouring and its
// legend or a height scale, axes, free-standing subwoofer markers, and the
// array with its subwoofers and aiming rays.
#include "controls/Venue.h"

#include "controls/Global.h"
#include "controls/LevelModel.h"
#include "controls/SectionGeometry.h"
#include "platform/Catalogo.h"
#include "platform/NumberText.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace qlx {

namespace {
int rnd(double v) { return toInt32Saturated(v); }
// The marks' row ends 5 pixels above the frame's bottom; a caption row
// starts a pixel below it.
constexpr int kSottoMarche = 4;
// Left and right of the picture, captions keep this far from its edges.
constexpr int kBordo = 2;
// The level legend's bar ends this far past the section's end, m.
constexpr double kLegendaOltreFine = 5.0 / 3;

// The leftmost and rightmost x of a profile's outline between the rows y0
// and y1; infinity and minus infinity when the outline stays above or below
// them.
std::pair<double, double> bordiInFascia(const std::array<QPointF, 4> &c, double y0, double y1)
{
    double m = std::numeric_limits<double>::infinity();
    double M = -m;
    for (size_t i = 0; i < c.size(); ++i) {
        QPointF a = c[i], b = c[(i + 1) % c.size()];
        if (a.y() > b.y())
            std::swap(a, b);
        if (b.y() < y0 || a.y() > y1)
            continue;
        const auto xA = [&](double y, bool sinistro) {
            if (a.y() == b.y())
                return sinistro ? std::min(a.x(), b.x()) : std::max(a.x(), b.x());
            return a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
        };
        const double y0e = std::max(a.y(), y0), y1e = std::min(b.y(), y1);
        m = std::min({m, xA(y0e, true), xA(y1e, true)});
        M = std::max({M, xA(y0e, false), xA(y1e, false)});
    }
    return {m, M};
}
} // namespace

// ------------------------------------------------------ level colouring

void Venue::tracciaColore(PictureBox &pic, float ratio, int xa, int ya, int xb, int yb, int drawColours)
{
    if (drawColours == 0)
        return;
    const QColor c = rampColor(rampStep(ratio));
    pic.setForeColor(rgbValue(c.red(), c.green(), c.blue()));
    pic.lineNoEnd(xa, ya, xb, yb);
}

void Venue::disegnaPiano(PictureBox &pic, int x1, int y1, int x2, int y2, float thickness, float dStart,
                         float dEnd, int legend, int drawColours)
{
    const LevelModel lm{double(m_MaxdB), double(m_LongField), double(m_c2), double(m_c3),
                        double(m_livelloMinScala)};
    if (legend == 0) {
        const int n = std::abs(x2 - x1);
        if (dStart != 0 && dEnd != 0 && drawColours != 0) {
            for (int i = 0; i <= n; ++i) {
                // A slab one column wide takes its start values.
                const double f = n == 0 ? 0.0 : double(i) / n;
                const double d = double(dStart) + (double(dEnd) - double(dStart)) * f;
                const double y = n == 0 ? double(y1) : y1 + double(i) * (y2 - y1) / double(x2 - x1);
                tracciaColore(pic, lm.ratio(lm.level(d)), x1 + i, rnd(y), x1 + i, rnd(y - thickness), drawColours);
            }
        }
        pic.setForeColor(m_OutLineColor);
        pic.setDrawWidth(2);
        pic.line(x1, y1, x2, y2);
        pic.line(x2, y2, x2, y2 - thickness);
        pic.line(x2, y2 - thickness, x1, y1 - thickness);
        pic.line(x1, y1 - thickness, x1, y1);
        return;
    }
    // A bar with no height has no rows to colour or label.
    if (!(thickness > 0))
        return;
    const int rows = rnd(thickness);
    for (int i = 0; i <= rows; ++i)
        tracciaColore(pic, float(i / double(thickness)), x1 - 6, y1 - i, x2 + 3, y1 - i, drawColours);
    pic.setForeColor(m_OutLineColor);
    pic.setDrawWidth(1);
    pic.line(x1 - 6, y1, x2 + 3, y2);
    pic.line(x2 + 3, y2, x2 + 3, y2 - thickness);
    pic.line(x2 + 3, y2 - thickness, x1 - 6, y1 - thickness);
    pic.line(x1 - 6, y1 - thickness, x1 - 6, y1);
    if (dStart != 0 && dEnd != 0) {
        pic.setForeColor(m_ScaleColor);
        pic.setDrawWidth(1);
        pic.setFontTransparent(false);
        for (const LegendTick &t : legendTicks(thickness, dStart, dEnd)) {
            pic.lineNoEnd(x2 + 4, y1 - t.row, x2 + 7, y1 - t.row);
            scriviEtichetta(pic, t.label, x2 + 7, y1 - t.row - 5, 12);
        }
    }
}

// ------------------------------------------------------ header block

void Venue::showModelPicture()
{
    using enum catalogo::CodiceModello;
    const std::pair<catalogo::CodiceModello, QWidget *> pics[] = {
        {Kar703, m_KAR703Pic}, {Kar701, m_KAR701Pic}, {Mzr502, m_MZR502Pic}, {Kar705, m_KAR705Pic}};
    const catalogo::CodiceModello scelto = catalogo::codiceModelloDaNumero(m_ArrModel);
    if (scelto == NessunModello)
        return;
    for (const auto &[codice, pic] : pics)
        pic->setVisible(codice == scelto);
}

void Venue::headerBlock()
{
    // The badges sit at the top, clear of the array hanging at the left edge.
    const int bx = qMax(110, width() * 35 / 100);
    for (QWidget *w : {m_KAR703Pic, m_KAR701Pic, m_MZR502Pic, m_KAR705Pic})
        w->move(bx, 6);
    m_LabelPiu->move(bx + m_KAR703Pic->width() + 4, 12);
    m_SUBClustered->move(bx + m_KAR703Pic->width() + 16, 10);
    // The stage/floor angle badge follows on the same row.
    m_StageAngle->move(m_SUBClustered->x() + m_SUBClustered->width() + 8, 4);
    showModelPicture();
    m_LabelPiu->hide();
    m_SUBClustered->hide();
    m_SUBClustered->setText(QString());
    if (const QString caption = didascaliaSubCluster(m_SubStkTYP); !caption.isEmpty()) {
        m_SUBClustered->setText(caption);
        m_SUBClustered->show();
        m_LabelPiu->show();
    }
    mostraAngoloStage(m_StageAngle, m_LabelAngle, m_inclinazione);
}

void Venue::impaginaIntestazione(const SectionFrame &fr)
{
    // The badges, the clustered subwoofers' caption and the stage angle run
    // in one row left of the height scale; where the picture is too narrow
    // the row starts farther left (over a stack, not over a flown array's
    // top), and what still does not fit goes to a row below. A badge the
    // picture cannot hold whole is left out rather than cut.
    const int right = std::min(fr.W - kBordo, rnd(fr.x(fr.L + 5.0 / 4)) - 4);
    const int left = m_ArrSusp ? 110 : 8;
    QWidget *modello = nullptr;
    for (QWidget *w : {m_KAR703Pic, m_KAR701Pic, m_MZR502Pic, m_KAR705Pic})
        if (!w->isHidden())
            modello = w;
    struct Voce {
        QWidget *w;
        int gap, dy; // space before it, its top against the row's
    };
    std::vector<std::vector<Voce>> gruppi;
    if (modello)
        gruppi.push_back({{modello, 0, 2}});
    if (!m_SUBClustered->isHidden())
        gruppi.push_back({{m_LabelPiu, 4, 8}, {m_SUBClustered, 4, 6}});
    if (!m_StageAngle->isHidden())
        gruppi.push_back({{m_StageAngle, 8, 0}});
    const auto larghezza = [](const std::vector<Voce> &g) {
        int w = 0;
        for (size_t i = 0; i < g.size(); ++i)
            w += (i == 0 ? 0 : g[i].gap) + g[i].w->width();
        return w;
    };
    int riga = 0;
    for (size_t i = 0; i < gruppi.size(); ++i)
        riga += (i == 0 ? 0 : gruppi[i].front().gap) + larghezza(gruppi[i]);
    const int bx0 = std::max(110, width() * 35 / 100);
    // headerBlock leaves the stage angle's place after the clustered
    // subwoofers' caption also when that caption is hidden.
    int fine = 0;
    for (const std::vector<Voce> &g : gruppi)
        for (const Voce &v : g)
            fine = std::max(fine, v.w->x() + v.w->width());
    if (bx0 + riga <= right && fine <= right)
        return; // the row as headerBlock laid it out
    const int bx = std::max(left, std::min(bx0, right - riga));
    int x = bx, top = 4, altezza = 0;
    for (const std::vector<Voce> &g : gruppi) {
        const int w = larghezza(g);
        int gx = x == bx ? x : x + g.front().gap;
        if (gx + w > right && x != bx) {
            top += altezza + 4;
            altezza = 0;
            gx = bx;
        }
        const bool entra = gx + w <= fr.W - kBordo;
        for (size_t i = 0; i < g.size(); ++i) {
            if (i > 0)
                gx += g[i].gap;
            g[i].w->move(gx, top + g[i].dy);
            g[i].w->setVisible(entra && !g[i].w->isHidden());
            gx += g[i].w->width();
            altezza = std::max(altezza, g[i].dy + g[i].w->height());
        }
        x = gx;
    }
}

// ------------------------------------------------------ free-standing subs

bool Venue::marcatoreAccantoStack() const
{
    return m_ClusterType == QLatin1String("Stacked") && m_S10freeN != 0;
}

namespace {

const char *const kAvvisoSubStack = "Free/Floor - Stack SUB only reference drawing";

} // namespace

void Venue::testiDidascalieSub()
{
    m_WarningSub->setText(marcatoreAccantoStack() ? QString::fromLatin1(kAvvisoSubStack)
                                                  : QStringLiteral("Free/Floor SUB only reference drawing"));
    m_LabelS10->setText(QStringLiteral("Free/floor ") + m_SUBfreeType + QLatin1Char(':'));
    m_LabelS10N->setText(m_S10freeN != 0 ? QString::number(m_S10freeN) : QStringLiteral("--"));
    m_LabelS10N2->setText(m_LabelS10N->text());
    for (QLabel *l : {m_WarningSub, m_LabelS10, m_LabelS10N, m_LabelS10N2, m_LabelFreeSUB})
        l->adjustSize();
}

QSize Venue::minimumSizeHint() const
{
    // The warning beside a stack is the longest; the type and its count take
    // a row of their own where the warning leaves them no room.
    const QMargins m = m_WarningSub->contentsMargins();
    const int testo = m_WarningSub->fontMetrics().horizontalAdvance(QString::fromLatin1(kAvvisoSubStack));
    return {testo + m.left() + m.right() + 2 * m_WarningSub->margin() + 2 * kBordo, 0};
}

bool Venue::didascalieSubSuDueRighe(int W) const
{
    // The warning, then the type and its count: one row where the picture is
    // wide enough, else the type and count on a row of their own.
    const int riga = m_WarningSub->width() + 4 + m_LabelS10->width() + m_LabelS10N->width();
    return riga > W - 2 * kBordo;
}

double Venue::scostamentoMarcatore(const SectionFrame &fr) const
{
    // Beside a stack the marker, its count and its caption above it stand
    // 45 pixels left of distance 0; with a flown array the marker stands at
    // distance 0. Either moves farther left where the array (its cabinets
    // tilted back or hanging low, its subwoofers) or its aiming rays, which
    // leave the array's top and bottom for the right, come within a pixel
    // of them at their height, and then keeps 3 pixels clear.
    constexpr double kAria = 3, kTocco = 1;
    const QSize icona = m_ShapeS10->size();
    const QSize didascalia = m_LabelFreeSUB->size();
    const double top = rnd(fr.y(m_Elev1) - icona.height() - 5);
    struct Fascia {
        double top, bottom, width;
    };
    const bool accantoStack = marcatoreAccantoStack();
    const Fascia fasce[] = {{top, top + icona.height(), double(icona.width())},
                            {top - didascalia.height() - 2, top - 2, double(didascalia.width())}};
    const size_t nFasce = accantoStack ? 2 : 1;
    const double left = accantoStack ? -45 : 0;
    // Under a flown array the marker keeps its place where nothing reaches it.
    bool libero = !accantoStack;
    double sinistra = left;
    const auto evita = [&](const std::array<QPointF, 4> &c, bool raggio) {
        for (size_t i = 0; i < nFasce; ++i) {
            const Fascia &f = fasce[i];
            const auto tocca = [&](double x) {
                const auto [bordo, fine] = bordiInFascia(c, f.top - kTocco, f.bottom + kTocco);
                return std::isfinite(bordo) && fine > x - kTocco && bordo < x + f.width + kTocco;
            };
            if (tocca(left))
                libero = false;
            // A ray runs on to the right: only one that comes near moves the marker.
            const double bordo = bordiInFascia(c, f.top - kAria, f.bottom + kAria).first;
            if (std::isfinite(bordo) && (!raggio || tocca(sinistra)))
                sinistra = std::min(sinistra, bordo - kAria - f.width);
        }
    };
    QPoint p(0, (fr.H - 40) - int(toInt16Saturated(m_HCs * fr.sy)));
    for (const ElementoArray &el : elementiArray(fr.sy)) {
        const auto c = cassaCorners(p.x(), p.y(), el.angle, el.size, el.type);
        evita(c, false);
        p = cassaAggancio(c, p.x(), p.y());
    }
    // The rays as arrayBlock draws them, from the array's top and bottom.
    if (m_HRX != 0 && m_HRY != 0) {
        const QPointF a(0, fr.y(m_HCs)), b(fr.x(m_HRX) - fr.x(0), fr.y(m_HRY) - 10);
        evita({a, b, b, a}, true);
    }
    if (m_LRX != 0 && m_LRY != 0) {
        const QPointF a(p), b(fr.x(m_LRX) - fr.x(0), fr.y(m_LRY) - 10);
        evita({a, b, b, a}, true);
    }
    return libero ? -left : -sinistra;
}

void Venue::freeSubMarkers(const SectionFrame &fr)
{
    for (QWidget *w : {static_cast<QWidget *>(m_ShapeS10), m_LineS10, static_cast<QWidget *>(m_LabelS10),
                       static_cast<QWidget *>(m_LabelS10N), m_ShapeS20, m_LineS20, static_cast<QWidget *>(m_LabelS20),
                       static_cast<QWidget *>(m_LabelS20N), static_cast<QWidget *>(m_LabelS10N2),
                       static_cast<QWidget *>(m_LabelS20N2), static_cast<QWidget *>(m_WarningSub),
                       static_cast<QWidget *>(m_LabelFreeSUB)})
        w->hide();
    const bool besideStack = marcatoreAccantoStack();
    const double offset = m_S10freeN != 0 ? -scostamentoMarcatore(fr) : 0;
    m_LabelFreeSUB->setVisible(besideStack);
    const double yF = fr.y(m_Elev1);
    const double x0 = fr.x(0);
    // The captions' row lies under the marks' row, in the band the frame
    // leaves below it: no plane mark can run into a caption.
    const int yDidascalie = fr.H - kSottoMarche;
    if (m_S10freeN != 0) {
        m_ShapeS10->show();
        m_ShapeS10->move(rnd(x0 + offset), rnd(yF - m_ShapeS10->height() - 5));
        const int g = m_LineS10->width();
        const int W = m_Scoreboard->width();
        const int larghezzaTipo = m_LabelS10->width() + m_LabelS10N->width();
        // Kept inside the picture: pulled left from under the floor's start
        // as far as the row needs, and the type and count on a row of their
        // own where the picture is too narrow for one.
        if (didascalieSubSuDueRighe(W)) {
            m_WarningSub->move(std::max(kBordo, std::min(rnd(x0 - g + 35), W - kBordo - m_WarningSub->width())),
                               yDidascalie);
            m_LabelS10->move(std::max(kBordo, std::min(m_WarningSub->x(), W - kBordo - larghezzaTipo)),
                             yDidascalie + m_WarningSub->height());
        } else {
            const int riga = m_WarningSub->width() + 4 + larghezzaTipo;
            m_WarningSub->move(std::max(kBordo, std::min(rnd(x0 - g + 35), W - kBordo - riga)), yDidascalie);
            // A few pixels clear of the warning text, whatever the font's width.
            m_LabelS10->move(std::max(rnd(x0 - g + 25 + m_WarningSub->width()),
                                      m_WarningSub->x() + m_WarningSub->width() + 4),
                             yDidascalie);
            m_LabelS10->move(std::min(m_LabelS10->x(), W - kBordo - larghezzaTipo), m_LabelS10->y());
        }
        m_WarningSub->show();
        m_LabelS10N->move(m_LabelS10->x() + m_LabelS10->width(), m_LabelS10->y());
        m_LabelS10N2->move(m_ShapeS10->x() + (m_ShapeS10->width() - m_LabelS10N2->width()) / 2,
                           m_ShapeS10->y() + (m_ShapeS10->height() - m_LabelS10N2->height()) / 2);
        m_LabelS10->show();
        m_LabelS10N->show();
        m_LabelS10N2->show();
        m_LabelS10N2->raise();
        // Above the icon: below it the caption would run into the floor line.
        if (!m_LabelFreeSUB->isHidden()) {
            const int right = W - m_LabelFreeSUB->width() - kBordo;
            m_LabelFreeSUB->move(std::max(kBordo, std::min(m_ShapeS10->x(), right)),
                                 m_ShapeS10->y() - m_LabelFreeSUB->height() - 2);
        }
    }
    m_LabelS20N->setText(QStringLiteral("--"));
}

int Venue::bandaDidascalieSub() const
{
    if (m_S10freeN == 0)
        return 0;
    const int tipo = std::max(m_LabelS10->height(), m_LabelS10N->height());
    const int h = didascalieSubSuDueRighe(m_Scoreboard->width()) ? m_WarningSub->height() + tipo
                                                                 : std::max(m_WarningSub->height(), tipo);
    return std::max(0, h - kSottoMarche);
}

// ------------------------------------------------------ array block

double Venue::altezzaCassaDisegno() const
{
    double delta = 0;
    if (m_NCluster >= 1) {
        const double span = m_HCs - m_HCe;
        delta = span / m_NCluster;
        if (m_nSub != 0 && m_ArrSusp) {
            // A suspended array's span also holds its flown subwoofers,
            // 0.411 m each; a stacked array's holds its cabinets only.
            const double rest = (span - double(m_nSub) * 0.411) / m_NCluster;
            if (rest > 0)
                delta = rest;
        }
    }
    using catalogo::numeroModello;
    if (m_ArrModel == numeroModello(catalogo::Kar703) || m_ArrModel == numeroModello(catalogo::Kar701))
        delta = 0.291;
    else if (m_ArrModel == numeroModello(catalogo::Mzr502))
        delta = 0.3463;
    return delta;
}

std::vector<Venue::ElementoArray> Venue::elementiArray(double sy) const
{
    // Every code names its size (no default: a code added later must be
    // given one here).
    double k = 0.0;
    switch (catalogo::codiceSubDaNumero(m_SubStkTYP)) {
        using enum catalogo::CodiceSub;
    case Kab406: k = 0.52; break;
    case Kab408: k = 0.7; break;
    case Kar709: k = 0.4; break;
    case Mzb604:
    case Mzb607: k = 0.75; break;
    case NessunSub:
    case Kab409: k = m_ArrSusp ? 0.64 : 0.0; break;
    }
    const float subSize = float(k / 64.0 * sy);
    const float cabSize = float(altezzaCassaDisegno() / 30.0 * sy);
    // Every tilt read stays inside the table; an array that needs more slots
    // than the table has is drawn as far as the table goes.
    std::vector<ElementoArray> e;
    auto hang = [&](int i, float size, int type) {
        if (i < 0 || i > 32)
            return false;
        e.push_back({i, -m_Angle[size_t(i)], size, type});
        return true;
    };
    if (m_ArrSusp) {
        for (int i = 1; i <= m_nSub; ++i)
            if (!hang(i, subSize, CassaSub))
                break;
        if (m_ClusterType == QLatin1String("Flown") || m_ClusterType == QLatin1String("Stacked")) {
            const int ns = m_nSub > 0 ? toInt32Saturated(std::floor(double(m_nSub))) : 0;
            for (int j = 0; j < m_NCluster; ++j)
                if (!hang(j == 0 ? 0 : ns + j, cabSize, CassaElement))
                    break;
        }
    } else {
        for (int i = 0; i < m_NCluster; ++i)
            if (!hang(i, cabSize, CassaElement))
                break;
        // The stacked subwoofers stand level under the cabinets.
        for (int i = 1; i <= m_SubStkN; ++i)
            e.push_back({-1, 0.0f, subSize, CassaSub});
    }
    return e;
}

double Venue::ingombroSinistro(const SectionFrame &fr) const
{
    const double sy = fr.sy;
    // The chain hung from a pivot at 0: how far its profiles reach back.
    QPoint p(0, 0);
    double minX = 0;
    for (const ElementoArray &el : elementiArray(sy)) {
        const auto c = cassaCorners(p.x(), p.y(), el.angle, el.size, el.type);
        for (const QPointF &q : c)
            if (std::isfinite(q.x()))
                minX = std::min(minX, q.x());
        p = cassaAggancio(c, p.x(), p.y());
    }
    // A pixel of outline and one of air.
    double need = -minX + 2;
    // The free-standing marker beside a stack and its caption stand left of
    // 0, and so does the marker a low flown array would hide.
    if (m_S10freeN != 0)
        need = std::max(need, scostamentoMarcatore(fr) + kBordo);
    return need;
}

void Venue::arrayBlock(const SectionFrame &fr)
{
    PictureBox &sb = *m_Scoreboard;
    // Cabinet height of the drawing; stored in Delta (the prediction's host
    // writes its own value again before a prediction).
    Delta = altezzaCassaDisegno();
    if (!m_ArrSusp)
        setNSub(float(m_SubStkN));
    const auto to16 = [](double v) { return int(toInt16Saturated(v)); };
    QPoint p(to16(fr.x(0)), (fr.H - 40) - to16(m_HCs * fr.sy));
    for (const ElementoArray &e : elementiArray(fr.sy)) {
        if (e.idx >= 0)
            setIdx(e.idx);
        p = disegnaCassa(sb, p.x(), p.y(), e.angle, e.size, e.type);
    }
    if (m_ArrSusp) {
        if (m_nSub != 0) {
            m_LabelPiu->show();
            m_SUBClustered->setText(catalogo::nomeSub(catalogo::Kar709) + QStringLiteral(" clustered"));
            m_SUBClustered->show();
        } else {
            m_LabelPiu->hide();
            m_SUBClustered->setText(QString());
            m_SUBClustered->hide();
        }
    }

    sb.setForeColor(m_ScaleColor);
    sb.setDrawWidth(1);
    if (m_LRX != 0 && m_LRY != 0)
        sb.line(p.x(), p.y(), fr.x(m_LRX), fr.y(m_LRY) - 10);
    if (m_HRX != 0 && m_HRY != 0)
        sb.line(fr.x(0), fr.y(m_HCs), fr.x(m_HRX), fr.y(m_HRY) - 10);
}

// ------------------------------------------------------ Draw

void Venue::Draw()
{
    m_Scoreboard2->setVisible(!SPLdrawOFF);
    setGFattFTm(fattFTm);
    nascondiSceltaSfondo();
    m_drawnSize = size();
    // The control shows a section now: no plot to draw again, and none of a
    // plot's captions (the venue page's next prediction places its strip's
    // own again).
    m_predizioneTenuta.reset();
    for (QWidget *w : {static_cast<QWidget *>(m_titoloSPL), static_cast<QWidget *>(m_SPLstackedWarning),
                       m_VENUEstackedWarning})
        w->hide();
    if (m_Lenght1 == 0)
        return;

    headerBlock();
    disponiTavoleSezione();
    testiDidascalieSub();
    PictureBox &sb = *m_Scoreboard;
    const SectionInput in = ingressoSezione();
    if (!sezioneDisegnabile(in))
        return;
    SectionFrame fr = sectionFrame(in, sb.width(), sb.height() - bandaDidascalieSub());
    if (!fr.valid)
        return; // nothing to scale
    m_livelloMinScala = float(fr.minScale);
    // The whole array stands inside the picture, and so does every number of
    // the scale at the right: a long section gets wider margins where they
    // would reach past it.
    const auto [oltre, destra] = ingombroScalaDestra(fr);
    widenMargins(fr, ingombroSinistro(fr), oltre, destra);
    // The free-standing marker keeps clear of the aiming rays, whose slope
    // follows the horizontal scale the margins have just narrowed.
    if (const double sinistro = ingombroSinistro(fr); sinistro > fr.x(0) + 1e-6)
        widenMargins(fr, sinistro, oltre, destra);

    disegnaPavimento(fr);
    const std::vector<double> marche = disegnaPiani(in, fr);
    if (m_SPL)
        disegnaPiano(sb, rnd(fr.x(fr.L + kScaleBeyondEnd)), fr.H - 40, rnd(fr.x(fr.L + kLegendaOltreFine)), fr.H - 40,
                     float(fr.H - 100), m_livelloMinScala, float(m_MaxdB), -1, -1);
    else
        scalaAltezze(fr);
    asseDistanze(fr, marche);
    arrayBlock(fr);
    // After the array block, which captions the flown subwoofers.
    impaginaIntestazione(fr);

    sb.flush();
    m_Scoreboard2->flush();
    extHwnd = handleForWidget(m_Scoreboard);
}

void Venue::disponiTavoleSezione()
{
    // The section takes the whole control, or its upper two thirds when the
    // SPL strip is drawn below it.
    const int Hc = height(), Wc = width();
    if (SPLdrawOFF) {
        m_Scoreboard->setGeometry(0, 0, Wc, Hc);
    } else {
        m_Scoreboard->setGeometry(0, 0, Wc, 2 * Hc / 3);
        m_Scoreboard2->setGeometry(0, 2 * Hc / 3, Wc, Hc - 2 * Hc / 3);
        m_Scoreboard2->setFontTransparent(false);
        m_Scoreboard2->setBackColor(0xFFFFFF);
    }
    m_Scoreboard->setFontTransparent(false);
    // The SPL page's site view leaves its pen dotted: the section's lines
    // are solid.
    m_Scoreboard->setDrawStyle(0);
}

SectionInput Venue::ingressoSezione() const
{
    SectionInput in;
    in.lenght1 = m_Lenght1; in.height1 = m_Height1; in.elev1 = m_Elev1;
    in.dist2 = m_Dist2; in.lenght2 = m_Lenght2; in.height2 = m_Height2; in.elev2 = m_Elev2;
    in.dist3 = m_Dist3; in.lenght3 = m_Lenght3; in.height3 = m_Height3; in.elev3 = m_Elev3;
    in.cdist = m_CDist; in.clenght = m_CLenght; in.hcs = m_HCs; in.hce = m_HCe;
    in.maxdB = m_MaxdB; in.longField = m_LongField; in.c3 = m_c3;
    return in;
}

bool Venue::sezioneDisegnabile(const SectionInput &in)
{
    // A section or an array beyond what the drawing can bound is refused
    // whole: its scales and tick loops would run without end.
    if (const QString why = sectionInputProblem(in); !why.isEmpty()) {
        m_lastError = why;
        return false;
    }
    if (m_NCluster < 0 || m_NCluster > kMaxArrayCount || !(m_nSub >= 0 && m_nSub <= kMaxArrayCount)) {
        m_lastError = QStringLiteral("The array holds %1 cabinets and %2 subwoofers; 0 to %3 of each can be drawn")
                          .arg(m_NCluster)
                          .arg(numText(double(m_nSub), QLatin1Char('.')))
                          .arg(kMaxArrayCount);
        return false;
    }
    return true;
}

void Venue::disegnaPavimento(const SectionFrame &fr)
{
    PictureBox &sb = *m_Scoreboard;
    sb.setForeColor(m_OutLineColor);
    sb.setDrawWidth(2);
    disegnaPiano(sb, rnd(fr.x(0)), rnd(fr.y(m_Elev1)), rnd(fr.x(m_Lenght1)), rnd(fr.y(double(m_Elev1) + m_Height1)),
                 5, 0, 0, 0, 0);
    // The SPL strip below lines its distances up with the floor.
    Xorigine = fr.x(0);
    Xfine = fr.x(m_Lenght1);
    Xstep = fr.sx;

    freeSubMarkers(fr);
    for (QWidget *w : m_neverShown)
        if (w->parentWidget() == m_Scoreboard)
            w->hide();
}

void Venue::segnoFine(const SectionFrame &fr, double dist)
{
    PictureBox &sb = *m_Scoreboard;
    const int xe = rnd(fr.x(dist));
    sb.lineNoEnd(xe, fr.H - 22, xe, fr.H - 17);
}

std::vector<double> Venue::disegnaPiani(const SectionInput &in, const SectionFrame &fr)
{
    std::vector<double> marche;
    PictureBox &sb = *m_Scoreboard;
    const auto x = [&fr](double d) { return fr.x(d); };
    const auto y = [&fr](double h) { return fr.y(h); };
    const CoverageZone zone = coverageZone(in);
    disegnaPiano(sb, rnd(x(zone.start.x())), rnd(y(zone.start.y())), rnd(x(zone.end.x())), rnd(y(zone.end.y())), 5, 2,
                 float(zone.endDistance), 0, m_SPL ? -1 : 0);
    segnoFine(fr, m_Lenght1);
    marche.push_back(m_Lenght1);

    auto plane = [&](float dist, float len, float elev, float rise) {
        if (len == 0)
            return;
        const double ds = std::sqrt(double(dist) * dist + std::pow(m_HCs - elev, 2));
        const double de = std::sqrt(std::pow(double(dist) + len, 2) + std::pow(m_HCs - elev - rise, 2));
        disegnaPiano(sb, rnd(x(dist)), rnd(y(elev)), rnd(x(double(dist) + len)), rnd(y(double(elev) + rise)), 5,
                     float(ds), float(de), 0, m_SPL ? -1 : 0);
        segnoFine(fr, dist);
        segnoFine(fr, double(dist) + len);
        marche.push_back(dist);
        marche.push_back(double(dist) + len);
    };
    plane(m_Dist2, m_Lenght2, m_Elev2, m_Height2);
    plane(m_Dist3, m_Lenght3, m_Elev3, m_Height3);
    return marche;
}

int Venue::passoScalaAltezze(const SectionFrame &fr)
{
    int step = rnd(fr.T / 10);
    if (step == 0)
        step = 1;
    // Labels 12 pixels high need as much between them; a short section
    // drawn small labels every second or fifth metre instead.
    for (int nice : {2, 5, 10, 20, 50, 100})
        if (step * fr.sy < 13 && step < nice)
            step = nice;
    return step;
}

std::pair<double, double> Venue::ingombroScalaDestra(const SectionFrame &fr) const
{
    // The widest number as printed (in feet a height takes more digits),
    // without the blank the level legend's numbers end with: in the labels'
    // fixed-pitch face, the one of most characters.
    QString piuLunga;
    const auto candidata = [&piuLunga](const QString &testo) {
        if (const std::optional<QString> t = etichettaText(testo); t && t->trimmed().size() > piuLunga.size())
            piuLunga = t->trimmed();
    };
    if (!m_SPL) {
        // The numbers stand 5 pixels right of the scale's line.
        const int step = passoScalaAltezze(fr);
        for (int v = 0; v <= fr.T; v += step)
            candidata(QString::number(v));
        return {kScaleBeyondEnd, 5.0 + PictureBox::textWidth(piuLunga, 12)};
    }
    // The legend's numbers stand 7 pixels right of its bar's right edge,
    // which lies on a whole pixel: half a pixel more where they must move.
    for (const LegendTick &t : legendTicks(float(fr.H - 100), m_livelloMinScala, float(m_MaxdB)))
        candidata(t.label);
    const int largo = PictureBox::textWidth(piuLunga, 12);
    if (largo == 0 || rnd(fr.x(fr.L + kLegendaOltreFine)) + 7 + largo <= fr.W)
        return {kLegendaOltreFine, 0.0};
    return {kLegendaOltreFine, 7.5 + largo};
}

void Venue::scalaAltezze(const SectionFrame &fr)
{
    PictureBox &sb = *m_Scoreboard;
    const double T = fr.T;
    const auto y = [&fr](double h) { return fr.y(h); };
    sb.setForeColor(m_ScaleColor);
    sb.setDrawWidth(1);
    const double xs = fr.x(fr.L + kScaleBeyondEnd);
    sb.line(xs, fr.H - 40, xs, y(T));
    const int step = passoScalaAltezze(fr);
    for (int v = 0; v <= T; v += step) {
        sb.lineNoEnd(rnd(xs + 1), rnd(y(v)), rnd(xs + 5), rnd(y(v)));
        scriviEtichetta(sb, QString::number(v), xs + 5, y(v) - 5, 12);
    }
}

void Venue::asseDistanze(const SectionFrame &fr, const std::vector<double> &marche)
{
    PictureBox &sb = *m_Scoreboard;
    const double L = fr.L;
    const int H = fr.H;
    const auto x = [&fr](double d) { return fr.x(d); };
    sb.setForeColor(m_OutLineColor);
    sb.setDrawWidth(1);
    sb.line(x(0), H - 40, x(L), H - 40);

    sb.setForeColor(m_ScaleColor);
    sb.setDrawWidth(1);
    const int step = toInt32Saturated(std::trunc(L / 10));
    deltaScala = step;
    if (step != 0) {
        for (int v = 0; v <= L; v += step)
            sb.lineNoEnd(rnd(x(v)), H - 40, rnd(x(v)), H - 35);
        // The floor's end mark below already names the floor's length. The
        // last number stops short of the scale's lowest one beside the end.
        // Where a short floor in a narrow picture has more numbers than the
        // row holds, every second (third, ...) tick is named instead, rather
        // than the first numbers pushed past the picture's left edge.
        std::vector<RowLabel> numeri;
        for (int ogni = 1; ogni <= 10; ++ogni) {
            numeri = tickLabels(L, step * ogni, m_Lenght1, x, 12);
            spreadRow(numeri, 4, x(L + kScaleBeyondEnd) + 5 - 1);
            if (numeri.empty() || numeri.front().x >= 0)
                break;
        }
        for (const RowLabel &t : numeri)
            sb.printText(t.text, t.x, H - 35, 12);
    }
    rigaMarche(fr, marche, step != 0);
}

void Venue::rigaMarche(const SectionFrame &fr, const std::vector<double> &marche, bool conUnita)
{
    // The marks' numbers share one row under the axis, the unit closing it:
    // close marks push their numbers apart rather than print them over each
    // other, and nothing runs past the picture's right edge.
    constexpr int kAltezza = 12;
    constexpr double kSpazio = 4;
    std::vector<RowLabel> riga;
    for (const double d : marche) {
        const auto testo = etichettaText(lengthLabel(d));
        if (!testo)
            continue;
        const double x = fr.x(d);
        const double w = PictureBox::textWidth(*testo, kAltezza);
        // Marks that print the same number where the labels would touch share one.
        const bool doppia = std::any_of(riga.begin(), riga.end(), [&](const RowLabel &r) {
            return r.text == *testo && std::abs(r.x - x) < w + kSpazio;
        });
        if (!doppia)
            riga.push_back({*testo, x, w});
    }
    std::stable_sort(riga.begin(), riga.end(), [](const RowLabel &a, const RowLabel &b) { return a.x < b.x; });
    const auto unita = conUnita ? etichettaText(m_UM) : std::nullopt;
    if (unita)
        riga.push_back({*unita, fr.x(fr.L + 2), double(PictureBox::textWidth(*unita, kAltezza))});
    spreadRow(riga, kSpazio, fr.W - 2.0);
    // The unit stands a little above the numbers; where a narrow margin has
    // pushed it under or against a mark's tick (2 pixels wide, down to the
    // numbers' row) it drops onto their row, clear of the tick.
    const bool sottoSegno = unita && std::any_of(marche.begin(), marche.end(), [&](double d) {
        const int xe = rnd(fr.x(d));
        return xe + 3 > riga.back().x && xe - 1 < riga.back().x + riga.back().width;
    });
    PictureBox &sb = *m_Scoreboard;
    for (size_t i = 0; i < riga.size(); ++i) {
        const bool eUnita = unita && i + 1 == riga.size();
        sb.setForeColor(eUnita ? m_ScaleColor : m_OutLineColor);
        sb.printText(riga[i].text, riga[i].x, fr.H - (eUnita && !sottoSegno ? 20 : 17), kAltezza);
    }
}

} // namespace qlx
