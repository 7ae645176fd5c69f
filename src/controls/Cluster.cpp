#include "controls/Cluster.h"

#include "controls/Artwork.h"
#include "controls/Global.h"
#include "controls/LazyPicture.h"
#include "controls/PropertyBag.h"
#include "platform/Catalogo.h"
#include "platform/NumberText.h"

#include <QPalette>
#include <algorithm>
#include <cmath>
#include <utility>
#include <optional>

namespace qlx {

namespace {
int px(double twips) { return toInt32Saturated(std::round(twips / 15.0)); }
double sin314(double deg) { return std::sin(deg * 3.14 / 180.0); }

// Drawn when first shown or painted: only the design's model shows its badge.
QLabel *picture(QWidget *parent, const QString &name, std::function<QImage()> make, QRect at)
{
    auto *l = new LazyPicture([make = std::move(make)] { return QPixmap::fromImage(make()); }, parent);
    l->setObjectName(name);
    l->setGeometry(at);
    return l;
}
} // namespace

Cluster::Cluster(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Cluster"));
    resize(px(5415), px(3600));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, rgbColor(0xFF8080));
    setPalette(pal);

    m_board = new PictureBox(QStringLiteral("ClusterBoard"), this);
    m_board->setGeometry(px(105), px(210), px(5235), px(2895));
    m_board->setBackgroundImage(artwork::boardGridTile());
    m_board->setBackColor(0xFFFFFF);

    const QPoint at(px(1305), px(90));
    const QSize badge(px(1170), px(420));
    const auto modelBadge = [&](const QString &name, const QString &model) {
        return picture(m_board, name, [=] { return artwork::modelBadge(model, badge); }, QRect(at, badge));
    };
    m_MZR502Pic = modelBadge(QStringLiteral("MZR502Pic"), catalogo::nomeModello(catalogo::Mzr502));
    m_KAR701Pic = modelBadge(QStringLiteral("KAR701Pic"), catalogo::nomeModello(catalogo::Kar701));
    m_KAR703Pic = modelBadge(QStringLiteral("KAR703Pic"), catalogo::nomeModello(catalogo::Kar703));
    m_KAR705Pic = modelBadge(QStringLiteral("KAR705Pic"), catalogo::nomeModello(catalogo::Kar705));

    // The badge is wider than the room left of the model picture; it sits
    // under the picture's row so that neither covers the other.
    const QSize stage(px(1590) + 24, px(495));
    m_StageAngle = picture(m_board, QStringLiteral("StageAngle"), [stage] { return artwork::stageBadge(stage); },
                           QRect(QPoint(0, px(90 + 420)), stage));
    m_StageAngle->hide();
    m_LabelAngle = new QLabel(QStringLiteral("Stage/floor angle"), m_StageAngle);
    m_LabelAngle->setObjectName(QStringLiteral("LabelAngle"));
    m_LabelAngle->setAttribute(Qt::WA_TranslucentBackground);
    QFont f = m_LabelAngle->font();
    f.setPixelSize(11);
    m_LabelAngle->setFont(f);
    m_LabelAngle->move(px(15), px(315) - 3);

    m_LabelPiu = new QLabel(QStringLiteral("+"), m_board);
    m_LabelPiu->setObjectName(QStringLiteral("LabelPiu"));
    m_LabelPiu->move(px(2520), px(90));
    m_LabelPiu->hide();
    m_SUBClustered = new QLabel(m_board);
    m_SUBClustered->setObjectName(QStringLiteral("SUBClustered"));
    m_SUBClustered->setGeometry(px(2700), px(90), px(2145), px(285));
    m_SUBClustered->setAlignment(Qt::AlignCenter);
    // Palette colours rather than a style sheet, which would slow the first paint.
    m_SUBClustered->setFrameShape(QFrame::Box);
    m_SUBClustered->setFrameShadow(QFrame::Plain);
    m_SUBClustered->setLineWidth(1);
    m_SUBClustered->setAutoFillBackground(true);
    {
        QPalette tinta = m_SUBClustered->palette();
        tinta.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
        tinta.setColor(QPalette::Window, Qt::white);
        m_SUBClustered->setPalette(tinta);
    }
    m_SUBClustered->hide();
}

Cluster::~Cluster() = default;

bool Cluster::store16(int v, short &target, const QString &key)
{
    if (v < -32768 || v > 32767) {
        m_lastError = QStringLiteral("Overflow");
        return false;
    }
    target = short(v);
    emit propertyChanged(key);
    return true;
}

void Cluster::setNSub(float v) { m_nSub = v; emit propertyChanged(QStringLiteral("nSub")); }
void Cluster::setArrayScaleX(float v) { m_ArrayScaleX = v; emit propertyChanged(QStringLiteral("ArrayScaleX")); }
void Cluster::setArrayXn(float v) { m_ArrayXn = v; emit propertyChanged(QStringLiteral("ArrayXn")); }
void Cluster::setArrayScaleY(float v) { m_ArrayScaleY = v; emit propertyChanged(QStringLiteral("ArrayScaleY")); }
void Cluster::setIdx(int v) { store16(v, m_Idx, QStringLiteral("Idx")); }
float Cluster::Angle() const
{
    if (m_Idx < 0 || m_Idx > 32) {
        const_cast<Cluster *>(this)->m_lastError = QStringLiteral("Subscript out of range");
        return 0;
    }
    return m_Angle[size_t(m_Idx)];
}
void Cluster::setAngle(float v)
{
    if (m_Idx < 0 || m_Idx > 32) {
        m_lastError = QStringLiteral("Subscript out of range");
        return;
    }
    m_Angle[size_t(m_Idx)] = v;
    emit propertyChanged(QStringLiteral("Angle"));
}
void Cluster::setClusterType(const QString &v) { m_ClusterType = v; emit propertyChanged(QStringLiteral("ClusterType")); }
void Cluster::setNCluster(int v) { store16(v, m_NCluster, QStringLiteral("NumberOfCluster")); }
void Cluster::setTextColor(int v) { m_TextColor = v; emit propertyChanged(QStringLiteral("TextColor")); }
void Cluster::setScaleColor(int v) { m_ScaleColor = v; emit propertyChanged(QStringLiteral("ScaleColor")); }
void Cluster::setOutLineColor(int v) { m_OutLineColor = v; emit propertyChanged(QStringLiteral("OutLineColor")); }
void Cluster::setBackColor(int v)
{
    m_BackColor = v;
    m_board->setBackColor(v);
    emit propertyChanged(QStringLiteral("BackColor"));
}
void Cluster::setForeColor(int v)
{
    m_ForeColor = v;
    m_board->setForeColor(v);
    emit propertyChanged(QStringLiteral("ForeColor"));
}
void Cluster::setArrModel(int v) { store16(v, m_ArrModel, QStringLiteral("ArrModel")); }
void Cluster::setSubStkTYP(int v) { store16(v, m_SubStkTYP, QStringLiteral("SubStkTYP")); }
void Cluster::setInclinazione(int v) { store16(v, m_inclinazione, QStringLiteral("inclinazione")); }
void Cluster::setSubStkN(int v) { store16(v, m_SubStkN, QStringLiteral("SubStkN")); }

void Cluster::Draw()
{
    mostraAngoloStage(m_StageAngle, m_LabelAngle, m_inclinazione);
    m_board->setGeometry(0, 0, width(), height());
    m_board->setFontTransparent(false);
    const double W = roundEven(m_board->width()), H = roundEven(m_board->height());
    mostraModelloESub();

    // No cabinets or no board: nothing to scale, nothing drawn.
    const double spanX = double(m_ArrayScaleX) + 15;
    if (m_NCluster >= 1 && W > 0 && H > 0 && spanX != 0) {
        impaginaCatena(W, H, spanX);
        disegnaCatena(H);
    }
    m_board->flush();
    extHwnd = handleForWidget(m_board);
}

void Cluster::mostraModelloESub()
{
    using enum catalogo::CodiceModello;
    const std::pair<catalogo::CodiceModello, QLabel *> pics[] = {
        {Kar703, m_KAR703Pic}, {Kar701, m_KAR701Pic}, {Mzr502, m_MZR502Pic}, {Kar705, m_KAR705Pic}};
    if (const catalogo::CodiceModello scelto = catalogo::codiceModelloDaNumero(m_ArrModel); scelto != NessunModello)
        for (const auto &[codice, pic] : pics)
            pic->setVisible(codice == scelto);

    m_LabelPiu->hide();
    m_SUBClustered->hide();
    m_SUBClustered->setText(QString());
    // With no stacked type the flown subwoofers are the KAR709-AS.
    const QString caption = didascaliaSubCluster(m_SubStkTYP == 0 && m_nSub != 0 ? catalogo::numeroSub(catalogo::Kar709)
                                                                                  : int(m_SubStkTYP));
    if (!caption.isEmpty()) {
        m_LabelPiu->show();
        m_SUBClustered->setText(caption);
        m_SUBClustered->show();
    }
}

void Cluster::impaginaCatena(double W, double H, double spanX)
{
    float scale;
    if (m_ArrayScaleY / spanX <= H / W)
        scale = float((W - 120) / spanX);
    else
        scale = float((H - 120) / m_ArrayScaleY);
    // The first cabinet's tilt decides the side the chain starts from.
    const float a0 = m_Angle[0];
    double x0;
    int font = 14;
    if (sin314(a0) >= 0) {
        x0 = m_ArrayXn < 0 ? -m_ArrayXn * double(scale) + 100 : W - 170;
        if (a0 >= 40 && m_NCluster >= 14)
            x0 -= 45;
        font = a0 >= 40 ? 12 : 14;
    } else {
        x0 = m_ArrayXn < 0 ? -m_ArrayXn * double(scale) + 120 : 38;
    }
    const double bound = W / (m_NCluster * 30.0 / 2);
    if (bound < scale)
        scale = float(bound);
    int px0 = toInt32Saturated(x0);
    int py0 = toInt32Saturated((H - double(m_ArrayScaleY) * scale) / 2);
    const int nSubs = m_nSub > 0 ? toInt32Saturated(std::floor(double(m_nSub))) : 0;
    m_layout = Layout{scale, x0, px0, py0, toInt32Saturated(7.5 * scale), toInt32Saturated(6.6 * scale), font, 0};
    if (m_ClusterType == QLatin1String("Flown")) {
        // A chain drawn at the scale fills the height the scale gave it:
        // hosts give the height of the last cabinet over the floor, which
        // for an array hung high is several times the chain's own.
        const double propria = altezzaCentri();
        if (m_NCluster > 7 && propria > 0 && double(m_ArrayScaleY) > propria) {
            scale = float(std::min(double(scale) * double(m_ArrayScaleY) / propria, bound));
            if (m_ArrayXn < 0)
                px0 = toInt32Saturated(x0 - m_ArrayXn * double(scale - m_layout.scale));
            py0 = toInt32Saturated((H - propria * scale) / 2);
        }
        fitFlownChain(W, H, nSubs, scale, px0, py0);
    } else if (m_ClusterType == QLatin1String("Stacked")) {
        // The subwoofers under a stack reach further back than its
        // cabinets: the whole stack moves in to stand on the board.
        constexpr double margin = 4;
        // One too wide to leave its labels room stays where it starts.
        const QRectF box = stackBounds(px0, py0, grandezzaStack(H, py0, scale));
        const double etichette = PictureBox::textWidth(QStringLiteral("Box 88 (SUB)"), font);
        if (box.width() + etichette > W - 2 * margin)
            ;
        else if (box.left() < margin)
            px0 += toInt32Saturated(std::ceil(margin - box.left()));
        else if (box.right() > W - margin)
            px0 -= toInt32Saturated(std::min(std::ceil(box.right() - (W - margin)), std::floor(box.left() - margin)));
    }
    m_layout.drawnScale = scale;
    m_layout.drawnPx = px0;
    m_layout.drawnPy = py0;
}

float Cluster::grandezzaStack(double H, int py, float scale) const
{
    float stackSize = 1.5f * scale;
    if (m_NCluster > 6) {
        // A tall stack is drawn too, scaled to fit under its start point.
        const double room = H - py - 10 - 41.1 * m_SubStkN;
        stackSize = float(std::clamp(room / (30.0 * m_NCluster), 0.05, double(stackSize)));
    }
    return stackSize;
}

double Cluster::altezzaCentri() const
{
    double y = 0, primo = 0, ultimo = 0;
    for (int i = 0; i < m_NCluster && i <= 32; ++i) {
        const double fronte = 30 * std::cos(double(angleAt(i)) * 3.14 / 180);
        if (i == 0)
            primo = fronte / 2;
        ultimo = y + fronte / 2;
        y += fronte;
    }
    return ultimo - primo;
}

void Cluster::disegnaCatena(double H)
{
    const int nSubs = m_nSub > 0 ? toInt32Saturated(std::floor(double(m_nSub))) : 0;
    const bool flown = m_ClusterType == QLatin1String("Flown");
    const bool stacked = m_ClusterType == QLatin1String("Stacked");
    const float stackSize = grandezzaStack(H, m_layout.drawnPy, m_layout.drawnScale);
    QPoint p(m_layout.drawnPx, m_layout.drawnPy);
    m_etichette.clear();
    for (int i = 0; i < m_NCluster; ++i) {
        m_Idx = short(qMin(i, 32767));
        if (flown)
            p = cassaAppesa(p, i, nSubs);
        else if (stacked)
            p = cassaAppoggiata(p, i, stackSize);
    }
    scriviEtichette(H);
}

void Cluster::etichettaCassa(const QString &text, double x, double y, qint64 colour,
                             const std::array<QPointF, 4> &cassa)
{
    double alto = cassa[0].y(), basso = cassa[0].y(), sinistra = cassa[0].x(), destra = cassa[0].x();
    for (const QPointF &c : cassa) {
        alto = std::min(alto, c.y());
        basso = std::max(basso, c.y());
        sinistra = std::min(sinistra, c.x());
        destra = std::max(destra, c.x());
    }
    const double mezzo = (alto + basso) / 2;
    m_etichette.append({text, x, y, colour, alto, basso, sinistra, destra, mezzo < 0 || mezzo > m_board->height()});
}

namespace {
// Room kept between two labels, between a label and the cabinet it stands
// left of or a picture it steps round, and between a cabinet and a label
// moved in left to stay on the board.
constexpr double kTraEtichette = 1;
constexpr double kDallaFigura = 3;
constexpr double kDallaCassa = 2;

// Two labels side by side (their columns touch), and one over another.
bool affianco(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() + kTraEtichette && b.left() < a.right() + kTraEtichette;
}
bool sovrapposta(const QRectF &a, const QRectF &b)
{
    return affianco(a, b) && a.top() < b.bottom() + kTraEtichette && b.top() < a.bottom() + kTraEtichette;
}
bool copre(const QRectF &r, const QVector<QRect> &figure)
{
    return std::any_of(figure.begin(), figure.end(), [&](const QRect &f) { return r.intersects(QRectF(f)); });
}
} // namespace

double Cluster::passoColonne(int h) const
{
    // Columns stand a cabinet label's width apart, and further by how far a
    // lower cabinet's label starts left of the one above it on a curve.
    double rientro = 0;
    for (qsizetype i = 1; i < m_etichette.size(); ++i)
        rientro = std::max(rientro, m_etichette[i - 1].x - m_etichette[i].x);
    return PictureBox::textWidth(QStringLiteral("Box 88"), h) + kDallaFigura * kTraEtichette + rientro;
}

QVector<double> Cluster::colonneEtichetta(const Etichetta &e, double w, int colonne, double passo) const
{
    // A label too long for the room right of its cabinet starts further
    // left, as far as the board's edge asks but clear of the cabinet; with
    // no room there at all, the columns stand left of the cabinet.
    const double largo = m_board->width();
    const double x0 = std::max(0.0, std::max(std::min(e.x, largo - w), std::min(e.x, e.destra + kDallaCassa)));
    QVector<double> colonneX;
    for (int k = 0; k < colonne; ++k)
        if (x0 + k * passo + w <= largo)
            colonneX.append(x0 + k * passo);
    const double aSinistra = e.sinistra - kDallaFigura * kTraEtichette - w;
    for (int k = 0; k < colonne; ++k)
        if (aSinistra - k * passo >= 0)
            colonneX.append(aSinistra - k * passo);
    if (colonneX.isEmpty())
        colonneX.append(x0);
    return colonneX;
}

QRectF Cluster::primoPostoLibero(const Etichetta &e, double w, int h, const QVector<double> &colonneX,
                                 const QVector<QRectF> &posti, const QVector<QRect> &sopra) const
{
    for (const double x : colonneX) {
        const QRectF prova(x, e.cima(h), w, h);
        if (std::none_of(posti.begin(), posti.end(), [&](const QRectF &r) { return sovrapposta(prova, r); }) &&
            !copre(prova, sopra))
            return prova;
    }
    return QRectF(colonneX.first(), e.cima(h), w, h);
}

void Cluster::scansaIngombri(QRectF &qui, const QVector<QRectF> &posti, const QVector<QRect> &sopra) const
{
    // Below a label it would cover; right of a picture over the board's top
    // while there is room, else below it.
    const double largo = m_board->width();
    for (bool mosso = true; mosso;) {
        mosso = false;
        for (const QRectF &r : posti) {
            if (sovrapposta(qui, r)) {
                qui.moveTop(r.bottom() + kTraEtichette);
                mosso = true;
            }
        }
        for (const QRect &r : sopra) {
            if (!qui.intersects(QRectF(r)))
                continue;
            const double destra = r.right() + 1 + kDallaFigura * kTraEtichette;
            if (destra + qui.width() <= largo)
                qui.moveLeft(destra);
            else
                qui.moveTop(r.bottom() + 1 + kTraEtichette);
            mosso = true;
        }
    }
}

void Cluster::risaliCatena(QVector<QRectF> &posti, int h, double H) const
{
    // Back up the chain, a label pushed past its cabinet or the board's
    // bottom rises as far as the labels under it let it.
    for (qsizetype i = posti.size(); i-- > 0;) {
        const Etichetta &e = m_etichette[i];
        QRectF &qui = posti[i];
        double tetto = e.fuori ? H - 1 - h : std::min(H - 1 - h, e.basso - h / 2.0);
        for (qsizetype j = i + 1; j < posti.size(); ++j)
            if (affianco(qui, posti[j]))
                tetto = std::min(tetto, posti[j].top() - kTraEtichette - h);
        if (qui.top() > tetto)
            qui.moveTop(tetto);
    }
}

bool Cluster::ognunaAlSuoPosto(const QVector<QRectF> &posti, const QVector<QRect> &sopra, double H) const
{
    // Level with its cabinet, on the board (a label wider than the board
    // included), clear of the pictures and of the other labels.
    const double largo = m_board->width();
    for (qsizetype i = 0; i < posti.size(); ++i) {
        const QRectF &r = posti[i];
        const Etichetta &e = m_etichette[i];
        const double mezzo = r.center().y();
        if ((!e.fuori && (mezzo < e.alto || mezzo > e.basso)) || r.top() < 0 || r.bottom() > H - 1 ||
            r.right() > largo || copre(r, sopra))
            return false;
        for (qsizetype j = i + 1; j < posti.size(); ++j)
            if (r.intersects(posti[j]))
                return false;
    }
    return true;
}

std::optional<QVector<QRectF>> Cluster::posaEtichette(int h, int colonne, bool stretta,
                                                      const QVector<QRect> &sopra, double H) const
{
    // Down the chain, each label where its cabinet asks for it, in the first
    // of the columns where it covers no other label or picture; where every
    // column is taken, below what it would cover. Then back up the chain.
    const double passo = passoColonne(h);
    QVector<QRectF> posti;
    for (const Etichetta &e : m_etichette) {
        const double w = PictureBox::textWidth(e.text, h);
        QRectF qui = primoPostoLibero(e, w, h, colonneEtichetta(e, w, colonne, passo), posti, sopra);
        scansaIngombri(qui, posti, sopra);
        posti.append(qui);
    }
    risaliCatena(posti, h, H);
    if (stretta && !ognunaAlSuoPosto(posti, sopra, H))
        return std::nullopt;
    return posti;
}

void Cluster::scriviEtichette(double H)
{
    // Labels whose text prints nothing take no room.
    m_etichette.erase(std::remove_if(m_etichette.begin(), m_etichette.end(),
                                     [](const Etichetta &e) { return !etichettaText(e.text); }),
                      m_etichette.end());
    std::stable_sort(m_etichette.begin(), m_etichette.end(),
                     [](const Etichetta &a, const Etichetta &b) { return a.y < b.y; });
    const QVector<QRect> sopra = figureSopra();
    // Each label level with its own cabinet: cabinets drawn small or at
    // tight splays stand closer than a label is high, so the labels get a
    // smaller face, then stand in two or three columns side by side, before
    // the smallest face is given up for labels that drift down the chain.
    constexpr int kLeggibile = 10, kMinimo = 7;
    const int h0 = m_layout.font;
    QVector<std::pair<int, int>> prove; // face height, columns
    for (int colonne = 1; colonne <= 3; ++colonne)
        for (int h = h0; h >= kLeggibile; --h)
            prove.append({h, colonne});
    for (int h = kLeggibile - 1; h >= kMinimo; --h)
        for (int colonne = 1; colonne <= 3; ++colonne)
            prove.append({h, colonne});
    std::optional<QVector<QRectF>> posti;
    int h = kMinimo;
    for (const auto &[altezza, colonne] : prove) {
        posti = posaEtichette(altezza, colonne, true, sopra, H);
        if (posti) {
            h = altezza;
            break;
        }
    }
    if (!posti)
        posti = posaEtichette(kMinimo, 3, false, sopra, H);
    m_layout.labels = *posti;
    m_layout.labelAnchors.clear();
    m_layout.labelCabinets.clear();
    for (qsizetype i = 0; i < m_etichette.size(); ++i) {
        const Etichetta &e = m_etichette[i];
        const QRectF &r = m_layout.labels[i];
        m_layout.labelAnchors.append(QPointF(e.x, e.cima(h)));
        m_layout.labelCabinets.append(QRectF(QPointF(e.sinistra, e.alto), QPointF(e.destra, e.basso)));
        m_board->setForeColor(e.colour);
        m_board->printText(*etichettaText(e.text), r.x(), r.y(), h);
    }
}

QPoint Cluster::cassaAppesa(QPoint p, int i, int nSubs)
{
    PictureBox &b = *m_board;
    const float scale = m_layout.drawnScale;
    const int d1 = toInt32Saturated(7.5 * scale), d2 = toInt32Saturated(6.6 * scale);
    const float a0 = m_Angle[0];
    const float ai = angleAt(i);
    int cx = p.x() > 1000000 ? p.x() - 1000000 : p.x();
    int cy = p.y() > 1000000 ? p.y() - 1000000 : p.y();
    // The flown subwoofers hang above the first cabinet, at its angle.
    if (i == 0) {
        for (int j = 1; j <= nSubs; ++j) {
            sbType = 1;
            cy = p.y();
            const auto sub = cassaCorners(p.x(), p.y(), -a0, 1, sbType);
            p = disegnaCassa(b, p.x(), p.y(), -a0, 1, sbType);
            cx = p.x();
            etichettaCassa(QStringLiteral("Box ") + QString::number(j) + QStringLiteral(" (SUB)"),
                           cx + 2 * d1 - d2 * sin314(a0), cy, m_TextColor, sub);
        }
    }
    const QString text = QStringLiteral("Box ") + QString::number(i + 1 + nSubs);
    cy = p.y();
    const float size = m_NCluster > 7 ? scale : 1.0f;
    m_layout.cabinetSize = m_NCluster > 7 ? m_layout.scale : 1.0f;
    const auto cassa = cassaCorners(p.x(), p.y(), -ai, size, CassaElement);
    p = disegnaCassa(b, p.x(), p.y(), -ai, size, CassaElement);
    etichettaCassa(text, cx + 2 * d1 - d2 * sin314(ai), cy + d2, b.foreColor(), cassa);
    return p;
}

QPoint Cluster::cassaAppoggiata(QPoint p, int i, float stackSize)
{
    PictureBox &b = *m_board;
    const float scale = m_layout.drawnScale;
    const int d1 = toInt32Saturated(7.5 * scale), d2 = toInt32Saturated(6.6 * scale);
    const float ai = angleAt(i);
    b.setForeColor(m_OutLineColor);
    b.setDrawWidth(1);
    b.line(p.x() + 4, p.y() + d2 + 8, p.x() + 2 * d1 - 4, p.y() + d2 + 8);
    const auto cassa = cassaCorners(p.x(), p.y(), -ai, stackSize, CassaElement);
    etichettaCassa(QStringLiteral("Box ") + QString::number(i + 1), p.x() + 2 * d1, p.y() + d2, m_TextColor, cassa);
    m_layout.cabinetSize = stackSize;
    p = disegnaCassa(b, p.x(), p.y(), -ai, stackSize, CassaElement);
    // The stacked subwoofers stand under the last cabinet.
    if (i == m_NCluster - 1) {
        for (int j = 1; j <= m_SubStkN; ++j) {
            sbType = 1;
            const int cy = p.y();
            const auto sub = cassaCorners(p.x(), p.y(), 0, 1, sbType);
            p = disegnaCassa(b, p.x(), p.y(), 0, 1, sbType);
            const int cx = p.x();
            etichettaCassa(QStringLiteral("Box") + QString::number(m_NCluster + j) + QStringLiteral(" (SUB)"),
                           cx + 2 * d1 - d2 * sin314(angleAt(m_NCluster - 1)), cy + d2, m_TextColor, sub);
        }
    }
    return p;
}

QRectF Cluster::flownChainBounds(int x, int y, int nSubs, float scale) const
{
    QVector<Pezzo> pezzi;
    for (int j = 0; j < nSubs; ++j)
        pezzi.append({-m_Angle[0], 1, 1});
    const float size = m_NCluster > 7 ? scale : 1.0f;
    for (int i = 0; i < m_NCluster; ++i)
        pezzi.append({-angleAt(i), size, CassaElement});
    return chainBounds(x, y, pezzi);
}

QRectF Cluster::stackBounds(int x, int y, float stackSize) const
{
    QVector<Pezzo> pezzi;
    for (int i = 0; i < m_NCluster; ++i)
        pezzi.append({-angleAt(i), stackSize, CassaElement});
    for (int j = 0; j < m_SubStkN; ++j)
        pezzi.append({0, 1, 1});
    return chainBounds(x, y, pezzi);
}

QRectF Cluster::chainBounds(int x, int y, const QVector<Pezzo> &pezzi)
{
    double l = x, r = x, t = y, btm = y;
    QPoint q(x, y);
    auto add = [&](float angle, float size, int type) {
        const auto c = cassaCorners(q.x(), q.y(), angle, size, type);
        for (const QPointF &pt : c) {
            if (!std::isfinite(pt.x()) || !std::isfinite(pt.y()))
                return;
            l = std::min(l, pt.x());
            r = std::max(r, pt.x());
            t = std::min(t, pt.y());
            btm = std::max(btm, pt.y());
        }
        q = QPoint(toInt32Saturated(c[1].x()), toInt32Saturated(c[1].y()));
    };
    for (const Pezzo &p : pezzi)
        add(p.angle, p.size, p.type);
    return QRectF(QPointF(l, t), QPointF(r, btm));
}

void Cluster::fitFlownChain(double W, double H, int nSubs, float &scale, int &px0, int &py0) const
{
    // A long curved array can reach past the board from the start point the
    // scale rule gives; then it is drawn smaller and moved in, so that every
    // cabinet of the design shows. An array that fits is drawn as laid out.
    // Each cabinet hangs from a whole pixel, so a scaled chain can come out a
    // little larger than asked: one still larger than the board is scaled
    // again.
    constexpr double margin = 4;
    QRectF box = flownChainBounds(px0, py0, nSubs, scale);
    if (box.left() < 0 || box.right() > W || box.top() < 0 || box.bottom() > H) {
        // Scaled to the room inside the margins, it is measured against that
        // room: a chain between the two would be moved in past the board.
        for (int i = 0;
             i < 5 && m_NCluster > 7 && (i == 0 || box.width() > W - 2 * margin || box.height() > H - 2 * margin);
             ++i) {
            const double f = std::min((W - 2 * margin) / std::max(1.0, box.width()),
                                      (H - 2 * margin) / std::max(1.0, box.height()));
            if (f >= 1)
                break;
            scale = float(scale * f);
            box = flownChainBounds(px0, py0, nSubs, scale);
        }
        if (box.left() < margin)
            px0 += toInt32Saturated(std::ceil(margin - box.left()));
        else if (box.right() > W - margin)
            px0 -= toInt32Saturated(std::ceil(box.right() - (W - margin)));
        if (box.bottom() > H - margin)
            py0 -= toInt32Saturated(std::ceil(box.bottom() - (H - margin)));
        box = flownChainBounds(px0, py0, nSubs, scale);
        if (box.top() < margin)
            py0 += toInt32Saturated(std::ceil(margin - box.top()));
    }
    // Nor does a cabinet, or the labels right of the chain, stand under the
    // model badge or the captions over the board's top: the chain moves down
    // below those it reaches, drawn smaller where the room left under them
    // asks for it.
    const double etichette = 2 * m_layout.d1 + PictureBox::textWidth(QStringLiteral("Box 88"), m_layout.font);
    const QVector<QRect> sopra = figureSopra();
    for (int volta = 0; volta < int(sopra.size()); ++volta) {
        box = flownChainBounds(px0, py0, nSubs, scale);
        const QRectF conEtichette = box.adjusted(0, 0, etichette, 0);
        double cima = -1;
        for (const QRect &r : sopra)
            if (conEtichette.intersects(QRectF(r)))
                cima = std::max(cima, r.bottom() + 1 + margin);
        if (cima < 0)
            return;
        for (int i = 0; i < 4 && box.height() > H - margin - cima && m_NCluster > 7; ++i) {
            scale = float(scale * (H - margin - cima) / box.height());
            box = flownChainBounds(px0, py0, nSubs, scale);
        }
        // A short array keeps its cabinets' size and goes no lower than the
        // board's bottom.
        const double giu = std::min(cima - box.top(), std::max(0.0, H - margin - box.bottom()));
        if (giu <= 0)
            return;
        py0 += toInt32Saturated(std::ceil(giu));
    }
}

QVector<QRect> Cluster::figureSopra() const
{
    QVector<QRect> sopra;
    for (const QWidget *w : {static_cast<QWidget *>(m_KAR703Pic), static_cast<QWidget *>(m_KAR701Pic),
                             static_cast<QWidget *>(m_MZR502Pic), static_cast<QWidget *>(m_KAR705Pic),
                             static_cast<QWidget *>(m_LabelPiu), static_cast<QWidget *>(m_SUBClustered),
                             static_cast<QWidget *>(m_StageAngle)})
        if (!w->isHidden())
            sopra.append(w->geometry());
    return sopra;
}

// --------------------------------------------------------------- persistence

namespace {
std::optional<double> num(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString)
        return parseNumberAnySep(v.toString());
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}
} // namespace

bool Cluster::readProperties(const PropertyBag &bag)
{
    bool ok = true;
    auto f32 = [&](const char *k, float def) {
        const auto d = num(bag.read(QString::fromLatin1(k), def));
        ok = ok && d.has_value();
        return d ? float(*d) : def;
    };
    auto i16 = [&](const char *k, short def) {
        const auto d = num(bag.read(QString::fromLatin1(k), def));
        const auto s = d ? toInt16(*d) : std::nullopt;
        ok = ok && s.has_value();
        return s ? *s : def;
    };
    auto i32 = [&](const char *k, int def) {
        const auto d = num(bag.read(QString::fromLatin1(k), def));
        const auto s = d ? toInt32(*d) : std::nullopt;
        ok = ok && s.has_value();
        return s ? *s : def;
    };
    const QVariant ct = bag.read(QStringLiteral("ClusterType"), QStringLiteral("Flown"));
    ok = ok && ct.canConvert<QString>();
    const short n = i16("NumberOfCluster", 8);
    const int scale = i32("ScaleColor", 0), outline = i32("OutLineColor", 0);
    const int back = i32("BackColor", 0xFFFFFF), fore = i32("ForeColor", 0xFFFFFF), text = i32("TextColor", 0);
    const float sx = f32("ArrayScaleX", 0.018f), xn = f32("ArrayXn", 0), sy = f32("ArrayScaleY", 0.018f);
    const float nsub = f32("nSub", 0);
    const short model = i16("ArrModel", 0), typ = i16("SubStkTYP", 0), incl = i16("inclinazione", 0),
                stk = i16("SubStkN", 0);
    if (!ok) {
        m_lastError = QStringLiteral("Type mismatch");
        return false;
    }
    m_ClusterType = ct.toString();
    m_NCluster = n;
    m_ScaleColor = scale; m_OutLineColor = outline; m_BackColor = back; m_ForeColor = fore; m_TextColor = text;
    m_ArrayScaleX = sx; m_ArrayXn = xn; m_ArrayScaleY = sy; m_nSub = nsub;
    m_ArrModel = model; m_SubStkTYP = typ; m_inclinazione = incl; m_SubStkN = stk;
    return true;
}

void Cluster::writeProperties(PropertyBag &bag) const
{
    auto w = [&](const char *k, const QVariant &v, const QVariant &def) { bag.write(QString::fromLatin1(k), v, def); };
    w("BackColor", m_BackColor, 0xFFFFFF);
    w("ForeColor", m_ForeColor, 0xFFFFFF);
    w("ScaleColor", m_ScaleColor, 0);
    w("OutLineColor", m_OutLineColor, 0);
    w("TextColor", m_TextColor, 0);
    w("ClusterType", m_ClusterType, QStringLiteral("Flown"));
    w("NumberOfCluster", m_NCluster, short(8));
    w("ArrayScaleX", m_ArrayScaleX, 0.018f);
    w("ArrayXn", m_ArrayXn, 0.0f);
    w("ArrayScaleY", m_ArrayScaleY, 0.018f);
    w("nSub", m_nSub, 0.0f);
    w("ArrModel", m_ArrModel, short(0));
    w("SubStkTYP", m_SubStkTYP, short(0));
    w("inclinazione", m_inclinazione, short(0));
    w("SubStkN", m_SubStkN, short(0));
}

} // namespace qlx
