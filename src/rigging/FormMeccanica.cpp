/*
 * Builds and fills the detailed mechanics page: a cluster specifications sheet of read-only figure
 * boxes, a safety factor area, a stacked-system sheet with its verdicts and picture, a colour
 * legend and a Print button. The constructor only builds the controls. riempiCampi fills them from
 * rig::schedaMeccanica, and mostraStabilita shows a stack's stability result. The safety factor
 * area is a QStackedWidget that shows either the component table or the KAR705-A panel, with its
 * bracket bar and pins. Filling the page also writes back into the shared ProjectState: the
 * cluster top height and, in some cases, the mechanics tag.
 */
#include "rigging/FormMeccanica.h"

#include "platform/Catalogo.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "presets/CabinetGeometry.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>

namespace qlx {

namespace {

// The colour of every figure in an output box.
const QColor kBlu(0, 0, 255);

// Sets Base for line edits and Window for labels, so one call colours either kind of widget. The
// early return needs autoFillBackground already on, so the first call on a widget always applies
// its colours.
void colori(QWidget *w, const QColor &sfondo, const QColor &testo)
{
    // A palette change repaints and relays out: none when nothing changes.
    if (w->autoFillBackground() && w->palette().color(QPalette::Base) == sfondo
        && w->palette().color(QPalette::Window) == sfondo && w->palette().color(QPalette::Text) == testo
        && w->palette().color(QPalette::WindowText) == testo)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, sfondo);
    p.setColor(QPalette::Window, sfondo);
    p.setColor(QPalette::Text, testo);
    p.setColor(QPalette::WindowText, testo);
    w->setPalette(p);
    // Without autofill a QLabel paints no Window background, so its colour would never show.
    w->setAutoFillBackground(true);
}

// Sets an object name only when one is given; plain captions keep the default empty name.
QLabel *etichetta(QWidget *parent, const QString &testo, const QString &nome = QString())
{
    auto *l = new QLabel(testo, parent);
    if (!nome.isEmpty())
        l->setObjectName(nome);
    return l;
}

// Titles and the KAR705-A figures in bold.
QLabel *neretto(QLabel *l)
{
    // Returns the same label, so a call can wrap etichetta in a single expression.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLineEdit *casella(QWidget *parent, const QString &nome)
{
    // A figure box: read-only, centred, bold, blue on white and at least 110 px wide. Adding it to
    // a grid later reparents it into that grid's widget.
    auto *e = new QLineEdit(parent);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    colori(e, Qt::white, kBlu);
    e->setMinimumWidth(110);
    return e;
}

// One bracket of the KAR705-A flybar, front or reverse mounted.
QPixmap staffa(bool fronte, int w, int h)
{
    // A right triangle filled red. Front puts the right angle at the bottom-right, with the
    // upright edge on the right; reverse mirrors it to the left.
    QPixmap pm(w, h);
    // Transparent around the triangle, so only the bracket covers the bar drawing beneath it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    if (fronte) {
        path.moveTo(1, h - 1);
        path.lineTo(w - 1, h - 1);
        path.lineTo(w - 1, 1);
    } else {
        path.moveTo(w - 1, h - 1);
        path.lineTo(1, h - 1);
        path.lineTo(1, 1);
    }
    path.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(200, 0, 0));
    p.drawPath(path);
    return pm;
}

// The stack pictures share one drawing so that the white cover lands
// exactly on the single stack's subwoofers.
constexpr int kStackW = 120, kStackH = 130;
constexpr int kPavimento = kStackH - 4; // the floor line
constexpr int kAltezzaSub = 22, kSubImpilati = 2;
// With the numbers above, the floor is at 130 - 4 = 126 and the top of the subwoofers at 126 - 2 *
// 22 = 82. The cabinets stand on that line, and copertaSub is 44 px tall.
constexpr int kCimaSub = kPavimento - kSubImpilati * kAltezzaSub;

void disegnaSub(QPainter &p, int x, int y, int w)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(x, y, w - 1, kAltezzaSub - 1);
    p.setBrush(QColor(150, 150, 150));
    // The grille circle has radius 22 / 2 - 3 = 8 and sits at the box's centre.
    const int r = kAltezzaSub / 2 - 3;
    p.drawEllipse(QPoint(x + w / 2, y + kAltezzaSub / 2), r, r);
}

// A ground stack seen from the front: five line-array cabinets on top of the
// subwoofers, one column of them or two side by side.
QPixmap disegnoStack(bool dueColonne)
{
    QPixmap pm(kStackW, kStackH);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // The floor stroke is 2 px wide and centred on y = 127, just under the subwoofers' bottom edge
    // at 126.
    p.drawLine(0, kPavimento + 1, kStackW, kPavimento + 1);
    const int larghezzaSub = dueColonne ? 54 : 56;
    // Two columns are 54 wide at x = 4 and x = 120 - 4 - 54 = 62. A single column is 56 wide at x
    // = (120 - 56) / 2 = 32.
    const QVector<int> colonne = dueColonne ? QVector<int>{4, kStackW - 4 - larghezzaSub}
                                            : QVector<int>{(kStackW - larghezzaSub) / 2};
    for (const int x : colonne)
        for (int k = 0; k < kSubImpilati; ++k)
            disegnaSub(p, x, kPavimento - (k + 1) * kAltezzaSub, larghezzaSub);
    const int casse = 5, altezzaCassa = 14, larghezzaCassa = 52;
    // The cabinets are 52 wide at x0 = 34. The lowest has its top at 82 - 14 = 68 and the fifth at
    // 82 - 70 = 12.
    const int x0 = (kStackW - larghezzaCassa) / 2;
    for (int k = 0; k < casse; ++k) {
        const int y = kCimaSub - (k + 1) * altezzaCassa;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(x0, y, larghezzaCassa - 1, altezzaCassa - 1);
        p.setPen(QPen(QColor(170, 170, 170), 1));
        p.drawLine(x0 + 6, y + altezzaCassa / 2, x0 + larghezzaCassa - 7, y + altezzaCassa / 2);
    }
    return pm;
}

// What stands where the subwoofers would: the array's stacking frame on
// its two legs, on white.
QPixmap copertaSub()
{
    // The cover is 126 - 82 = 44 px tall. buildStack places it at y = kCimaSub, so it hides
    // exactly the two subwoofer rows.
    QPixmap pm(kStackW, kPavimento - kCimaSub);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(110, 110, 110));
    // x0 = 32 matches the single column's subwoofer x, so the 56 px top rail spans it. The legs
    // are 5 px wide at x0 + 4 and x0 + 46 and run from y = 4 to the bottom.
    const int x0 = (kStackW - 56) / 2;
    p.drawRect(x0, 0, 55, 4);
    p.drawRect(x0 + 4, 4, 5, pm.height() - 5);
    p.drawRect(x0 + 56 - 10, 4, 5, pm.height() - 5);
    return pm;
}

} // namespace

FormMeccanica::FormMeccanica(ProjectState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("FormMeccanica"));
    setWindowTitle(QStringLiteral("Detailed mechanics"));
    // Only builds the controls; the boxes stay empty until riempiCampi runs.
    buildUi();
}

void FormMeccanica::buildUi()
{
    auto *root = new QVBoxLayout(this);
    root->addLayout(buildComandi());
    auto *corpo = new QHBoxLayout;
    root->addLayout(corpo, 1);
    // The stacked system's sheet sits under the cluster specifications.
    auto *sinistra = new QVBoxLayout;
    // buildSpecifiche must run before buildFattori, because it creates all 31 ClusterSpecOut boxes
    // and the component table lays out boxes 14 to 30.
    sinistra->addWidget(buildSpecifiche(), 1);
    sinistra->addWidget(buildStack());
    corpo->addLayout(sinistra, 1);
    corpo->addWidget(buildFattori(), 1);
    root->addLayout(buildLegenda());
}

QHBoxLayout *FormMeccanica::buildComandi()
{
    auto *cima = new QHBoxLayout;
    cima->addStretch(1);
    Command4 = new QPushButton(QStringLiteral("Print"), this);
    // The button's object name is Command4_4, not its member name; a lookup by object name must
    // use that string.
    Command4->setObjectName(QStringLiteral("Command4_4"));
    Command4->setToolTip(QStringLiteral("Print"));
    connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
    cima->addWidget(Command4);
    return cima;
}

// Cluster specifications.
QFrame *FormMeccanica::buildSpecifiche()
{
    auto *specifiche = new QFrame(this);
    specifiche->setFrameShape(QFrame::Box);
    auto *gs = new QGridLayout(specifiche);
    gs->addWidget(neretto(etichetta(specifiche, QStringLiteral(" CLUSTER SPECIFICATIONS"))), 0, 0, 1, 3);
    // Creates boxes 0 to 30. Boxes 0 to 13 go on this sheet; the rest go into the component table.
    for (int i = 0; i <= 30; ++i)
        ClusterSpecOut[i] = casella(this, QStringLiteral("ClusterSpecOut_%1").arg(i));
    static const char *const didascalie[] = {
        "Cluster Type", "Number of Cabinets", "Flybar Type", "Flybar Mounting Position", "Flybar Rigging Hole",
        "Flybar Splay Angle (alfa)", "Pick-up point ", "Cluster Length (L)", "Lowest cluster point (LCP)",
        "Center of Gravity (Xg;Yg)", "Cluster Weigth [kg]", "Weight on Single Hoist [kg]\t"};
    // The sheet is metric in every unit system: a figure whose caption names
    // no unit has it beside the box, so a feet design reads it for what it is.
    static const char *const unita[] = {"", "", "", "", "", "°", "m", "m", "m", "m", "", ""};
    // The title takes row 0, so captions 0 to 11 fill rows 1 to 12 and the hoist rows follow at 13
    // and 14.
    int riga = 1;
    for (int i = 0; i <= 11; ++i, ++riga) {
        gs->addWidget(etichetta(specifiche, QString::fromLatin1(didascalie[i])), riga, 0);
        gs->addWidget(ClusterSpecOut[i], riga, 1);
        // A unit caption is added only where the unit table has a non-empty entry, and it is named
        // UnitaSpecOut_i. For example, entry 5 puts a degree sign beside the splay angle.
        if (*unita[i])
            gs->addWidget(etichetta(specifiche, QString::fromUtf8(unita[i]), QStringLiteral("UnitaSpecOut_%1").arg(i)),
                          riga, 2);
    }
    TextFrontHost = new QLineEdit(QStringLiteral("Weight on Front Hoist [kg]\t\t"), specifiche);
    TextFrontHost->setObjectName(QStringLiteral("TextFrontHost"));
    TextREARHost = new QLineEdit(QStringLiteral("Weight on Rear Hoist [kg]"), specifiche);
    TextREARHost->setObjectName(QStringLiteral("TextREARHost"));
    for (QLineEdit *h : {TextFrontHost, TextREARHost}) {
        h->setReadOnly(true);
        h->setFrame(false);
        colori(h, Qt::white, Qt::black);
        // A caption reads from its start, whole: the box shows its beginning
        // (not the trailing tabs a line edit scrolls to) and is never
        // narrower than the words.
        h->setCursorPosition(0);
        QStyleOptionFrame opt;
        opt.initFrom(h);
        // Measured on the trimmed text, so the trailing tabs add no width. sizeFromContents then
        // adds the style's frame and padding, and the extra 4 px leaves slack.
        const int testo = h->fontMetrics().horizontalAdvance(h->text().trimmed());
        const QSize serve = h->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(testo, h->height()), h);
        h->setMinimumWidth(serve.width() + 4);
    }
    // riga is 13 here, so the front hoist (box 12) takes row 13 and the rear hoist (box 13) row
    // 14. Row 15 takes the stretch.
    gs->addWidget(TextFrontHost, riga, 0);
    gs->addWidget(ClusterSpecOut[12], riga++, 1);
    gs->addWidget(TextREARHost, riga, 0);
    gs->addWidget(ClusterSpecOut[13], riga++, 1);
    gs->setRowStretch(riga, 1);
    return specifiche;
}

// Safety factors: the component table, covered by the KAR705-A panel.
QFrame *FormMeccanica::buildFattori()
{
    auto *fattori = new QFrame(this);
    fattori->setFrameShape(QFrame::Box);
    auto *vf = new QVBoxLayout(fattori);
    vf->addWidget(neretto(etichetta(fattori, QStringLiteral(" SAFETY FACTOR"))));
    // Page 0 is the component table and page 1 the KAR705-A panel; riempiCampi chooses between
    // them.
    m_copertura = new QStackedWidget(fattori);
    vf->addWidget(m_copertura, 1);
    m_copertura->addWidget(buildTabellaComponenti());
    m_copertura->addWidget(buildPannello705());
    return fattori;
}

QWidget *FormMeccanica::buildTabellaComponenti()
{
    tabellaComponenti = new QWidget(m_copertura);
    auto *gt = new QGridLayout(tabellaComponenti);
    struct Gruppo {
        QStringList nome;
        int da, a;
    };
    // The ranges 14–16, 17–22 and 23–29 give 3 + 6 + 7 = 16 rows, one per entry of didascalieSF,
    // which is indexed as i - 14 from 0 to 15.
    const Gruppo gruppi[] = {{{"REAR", "BRACKET"}, 14, 16},
                             {{"FRONT", "FLYBAR", "BRACKET"}, 17, 22},
                             {{"FRONT", "CABINET", "LINK"}, 23, 29}};
    static const char *const didascalieSF[] = {
        "Applied Tensile Load [N]",  "Allowed Tensile Load [N]",  "Safety Factor - Tensile Load",
        "Applied Shear Load  [N]",   "Allowed Shear Load [N]",    "Safety Factor - Shear Load",
        "Applied Tensile Load  [N]", "Allowed Tensile Load  [N]", "Safety Factor - Tensile Load",
        "Applied Shear Load  [N]",   "Allowed Shear Load [N]",    "Safety Factor - Shear Load ",
        "Applied Tensile Load  [N]", "Allowed Tensile Load  [N]", "Safety Factor - Tensile Load",
        "Safety Factor-Combined Load[kg]"};
    int riga = 0;
    for (const Gruppo &g : gruppi) {
        auto *nomi = new QWidget(tabellaComponenti);
        auto *vn = new QVBoxLayout(nomi);
        vn->setContentsMargins(0, 0, 0, 0);
        for (const QString &n : g.nome)
            vn->addWidget(neretto(etichetta(nomi, n)));
        // The group name spans a.- da + 1 rows. For example, the front flybar bracket covers 22 -
        // 17 + 1 = 6 rows.
        gt->addWidget(nomi, riga, 0, g.a - g.da + 1, 1);
        for (int i = g.da; i <= g.a; ++i, ++riga) {
            gt->addWidget(etichetta(tabellaComponenti, QString::fromLatin1(didascalieSF[i - 14])), riga, 1);
            gt->addWidget(ClusterSpecOut[i], riga, 2);
        }
    }
    // The minimum safety factor row comes after the 16 component rows, at row 16 with box 30; row
    // 17 stretches.
    gt->addWidget(neretto(etichetta(tabellaComponenti, QStringLiteral("CLUSTER MINIMUM SAFETY FACTOR"))), riga, 0, 1, 2);
    gt->addWidget(ClusterSpecOut[30], riga++, 2);
    gt->setRowStretch(riga, 1);
    return tabellaComponenti;
}

QFrame *FormMeccanica::buildPannello705()
{
    warningMecKAR705 = new QFrame(m_copertura);
    warningMecKAR705->setObjectName(QStringLiteral("warningMecKAR705"));
    auto *gk = new QGridLayout(warningMecKAR705);
    gk->addWidget(neretto(etichetta(warningMecKAR705, QStringLiteral("  SAFETY FACTOR"))), 0, 0);
    gk->addWidget(etichetta(warningMecKAR705, catalogo::nomeModello(catalogo::Kar705)), 0, 1);
    static const char *const didascalie705[] = {" Shoulder screws",       " Quick lock pin",
                                                " Rear support bracket",  " Rear side bracket",
                                                " Front support bracket", " Front side bracket",
                                                " SF min",                " Flybar support bracket"};
    // SpecOut705 keeps the same indices as the scheda's specOut705, and only the display order
    // moves entry 6 below entry 7.
    static const int ordine705[] = {0, 1, 2, 3, 4, 5, 7, 6}; // SF min last
    int riga = 1;
    for (int i = 0; i < 8; ++i)
        SpecOut705[i] = etichetta(warningMecKAR705, QStringLiteral("--"), QStringLiteral("SpecOut705_%1").arg(i));
    for (int k : ordine705) {
        gk->addWidget(etichetta(warningMecKAR705, QString::fromLatin1(didascalie705[k])), riga, 0);
        neretto(SpecOut705[k]);
        // The page's own Window colour, with autofill on, lets these figures look unboxed while
        // still showing blue bold text.
        colori(SpecOut705[k], palette().color(QPalette::Window), kBlu);
        gk->addWidget(SpecOut705[k], riga++, 1);
    }
    gk->addWidget(buildBarra705(), riga++, 0, 1, 2);
    gk->addLayout(buildPin705(), riga++, 0, 1, 2);
    gk->setRowStretch(riga, 1);
    return warningMecKAR705;
}

// The flybar line drawing: a bar with its 22 bracket places (index 0 the
// rightmost); the bracket in use stands on its place.
QLabel *FormMeccanica::buildBarra705()
{
    // The bar is 2 * 10 + 22 * 18 = 416 px wide. Hole i is centred at x = 10 + i * 18 + 9.
    constexpr int passo = 18, margine = 10;
    auto *disegno = new QLabel(warningMecKAR705);
    disegno->setObjectName(QStringLiteral("KAR705_lineart"));
    QPixmap barra(2 * margine + 22 * passo, 40);
    barra.fill(Qt::white);
    {
        QPainter p(&barra);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(margine - 4, 24, 22 * passo + 8, 8);
        for (int i = 0; i < 22; ++i)
            p.drawEllipse(QPoint(margine + i * passo + passo / 2, 28), 2, 2);
    }
    disegno->setPixmap(barra);
    disegno->setFixedSize(barra.size());
    for (int i = 0; i < 22; ++i) {
        Staffa705[i] = etichetta(disegno, QString(), QStringLiteral("Staffa705_%1").arg(i));
        // The index runs right to left. Staffa705[i] starts at 10 + (21 - i) * 18 + 2, so index 0
        // covers x 390 to 404 over the rightmost hole, and index 21 sits at x 12.
        Staffa705[i]->setGeometry(margine + (21 - i) * passo + 2, 4, 14, 18);
        // Every bracket stays hidden until riempiCampi shows the ones the design uses.
        Staffa705[i]->hide();
    }
    return disegno;
}

QHBoxLayout *FormMeccanica::buildPin705()
{
    // Enlarged front and reverse brackets; riempiCampi shows at most one of them, matching the
    // single bracket in use.
    protoFrontLarge = etichetta(warningMecKAR705, QString(), QStringLiteral("protoFrontLarge"));
    protoFrontLarge->setPixmap(staffa(true, 48, 60));
    protoRetroLarge = etichetta(warningMecKAR705, QString(), QStringLiteral("protoRetroLarge"));
    protoRetroLarge->setPixmap(staffa(false, 48, 60));
    protoFrontLarge->hide();
    protoRetroLarge->hide();
    auto *pins = new QHBoxLayout;
    pins->addWidget(protoFrontLarge);
    pins->addWidget(protoRetroLarge);
    pins->addWidget(etichetta(warningMecKAR705, QStringLiteral(" pin A:")));
    LabelPina = etichetta(warningMecKAR705, QStringLiteral("--"), QStringLiteral("LabelPina"));
    pins->addWidget(LabelPina);
    pins->addWidget(etichetta(warningMecKAR705, QStringLiteral(" pin B:")));
    LabelPinb = etichetta(warningMecKAR705, QStringLiteral("--"), QStringLiteral("LabelPinb"));
    pins->addWidget(LabelPinb);
    pins->addWidget(etichetta(warningMecKAR705, QStringLiteral(" position:")));
    foroN705 = etichetta(warningMecKAR705, QStringLiteral("--"), QStringLiteral("foroN705"));
    pins->addWidget(foroN705);
    rearfront705 = etichetta(warningMecKAR705, QStringLiteral("--"), QStringLiteral("rearfront705"));
    pins->addWidget(rearfront705);
    pins->addStretch(1);
    return pins;
}

QHBoxLayout *FormMeccanica::buildLegenda()
{
    auto *legenda = new QHBoxLayout;
    // Adds four captions, each filled with its legend colour, to the layout captured by reference.
    const auto voci = [&](const std::array<rig::VoceLegenda, 4> &testi) {
        for (const rig::VoceLegenda &v : testi) {
            auto *l = etichetta(this, v.testo);
            colori(l, v.colore, Qt::black);
            legenda->addWidget(l);
        }
    };
    // The full legend and the short one, separated by 20 px.
    voci(rig::legendaSF());
    legenda->addSpacing(20);
    voci(rig::legendaSFBreve());
    legenda->addStretch(1);
    return legenda;
}

// The stacked system's own sheet: what the stability test found, each figure
// beside its caption. Shown for a ground stack only.
QFrame *FormMeccanica::buildStack()
{
    StackFrame = new QFrame(this);
    StackFrame->setObjectName(QStringLiteral("StackFrame"));
    StackFrame->setFrameShape(QFrame::Box);
    auto *gs = new QGridLayout(StackFrame);
    gs->addWidget(neretto(etichetta(StackFrame, QStringLiteral(" STACKED SYSTEM"))), 0, 0, 1, 4);
    // Only entries 0, 1, 2 and 9 of Label13 are created here, and these are the only ones
    // mostraStabilita writes.
    const struct {
        int indice;
        const char *didascalia;
    } righe[] = {{0, "Array + Subwoofer Model"},
                 {1, "Number of Cabinets + Subwoofers"},
                 // The mass the stability test weighs, not the venue page's
                 // table of stack masses that the array page and the report show.
                 {2, "Stack Weight (stability test) [kg]"},
                 {9, "Center of Gravity [cm]"}};
    int riga = 1;
    for (const auto &r : righe) {
        gs->addWidget(etichetta(StackFrame, QString::fromLatin1(r.didascalia)), riga, 0);
        Label13[r.indice] = neretto(etichetta(StackFrame, QString(), QStringLiteral("Label13_%1").arg(r.indice)));
        colori(Label13[r.indice], Qt::white, kBlu);
        Label13[r.indice]->setMargin(2);
        gs->addWidget(Label13[r.indice], riga++, 1, 1, 2);
    }
    // Entry 0 is empty so that indices 1 to 4 line up with stackSTABILE.
    static const char *const verdetti[] = {"", "balanced", "unbalanced", "+/- 10° test passed", "+/- 10° test failed"};
    const QColor passa(0, 255, 0), fallisce(255, 0, 0);
    for (int i = 1; i <= 4; ++i) {
        stackSTABILE[i] = neretto(etichetta(StackFrame, QString::fromUtf8(verdetti[i]),
                                            QStringLiteral("stackSTABILE%1").arg(i)));
        // Odd indices (balanced, test passed) are green and even ones (unbalanced, test failed)
        // are red.
        colori(stackSTABILE[i], i % 2 == 1 ? passa : fallisce, Qt::black);
        stackSTABILE[i]->setMargin(2);
        stackSTABILE[i]->hide();
    }
    // Each pair shares its place: one of the two is shown after a test.
    gs->addWidget(etichetta(StackFrame, QStringLiteral("Balance")), riga, 0);
    // Entries 1 and 2 share one cell and entries 3 and 4 another, so the grid keeps both of each
    // pair in the same place.
    gs->addWidget(stackSTABILE[1], riga, 1);
    gs->addWidget(stackSTABILE[2], riga++, 1);
    gs->addWidget(etichetta(StackFrame, QString::fromUtf8("+/- 10° Test")), riga, 0);
    gs->addWidget(stackSTABILE[3], riga, 1);
    gs->addWidget(stackSTABILE[4], riga++, 1);
    // The stack's picture beside its figures: the two-column one and the
    // white cover lie on top of the single stack when the test shows them.
    auto *disegno = new QWidget(StackFrame);
    // The three pictures are placed by hand at fixed coordinates. Later-created labels lie on top,
    // so bianco covers SUBstkdoppio, which covers SubSTKsingola.
    disegno->setFixedSize(kStackW, kStackH);
    SubSTKsingola = etichetta(disegno, QString(), QStringLiteral("SubSTKsingola"));
    SubSTKsingola->setPixmap(disegnoStack(false));
    SubSTKsingola->setGeometry(0, 0, kStackW, kStackH);
    SUBstkdoppio = etichetta(disegno, QString(), QStringLiteral("SUBstkdoppio"));
    SUBstkdoppio->setPixmap(disegnoStack(true));
    SUBstkdoppio->setGeometry(0, 0, kStackW, kStackH);
    bianco = etichetta(disegno, QString(), QStringLiteral("bianco"));
    bianco->setPixmap(copertaSub());
    // Placed at y = 82 and 44 px tall, the cover sits exactly over the subwoofer rows of the
    // shared drawing.
    bianco->setGeometry(0, kCimaSub, kStackW, kPavimento - kCimaSub);
    for (QLabel *l : {SubSTKsingola, SUBstkdoppio, bianco})
        colori(l, Qt::white, Qt::black);
    // riga is 7 here (four figure rows and two verdict rows), so the picture spans rows 1 to 6 in
    // column 3.
    gs->addWidget(disegno, 1, 3, riga - 1, 1, Qt::AlignTop | Qt::AlignRight);
    // "---" is the text for no warning, and mostraStabilita restores it on every call.
    stackWarning = etichetta(StackFrame, QStringLiteral("---"), QStringLiteral("stackWarning"));
    gs->addWidget(stackWarning, riga++, 0, 1, 4);
    gs->setColumnStretch(2, 1);
    SUBstkdoppio->hide();
    bianco->hide();
    // The sheet stays hidden until riempiCampi finds a stacked system.
    StackFrame->hide();
    return StackFrame;
}

void FormMeccanica::riempiCampi()
{
    // Takes the auto-height flag from the autoH hook when one is set, and otherwise from the venue
    // state. The design's LCP comes from the geometry.
    const bool ah = autoH ? autoH() : m_state.venue.flagAutoH;
    const rig::Scheda k = rig::schedaMeccanica(m_state, ah, geo::lcpProgetto(m_state));

    // The KAR705-A figures are written only for that flybar. Otherwise the panel keeps its old
    // text, but the stack shows the table instead.
    if (k.kar705)
        for (int i = 0; i < 8; ++i)
            SpecOut705[i]->setText(k.specOut705[i]);
    m_copertura->setCurrentWidget(k.kar705 ? static_cast<QWidget *>(warningMecKAR705) : tabellaComponenti);

    // The bracket panel, rebuilt from the same position the array page shows.
    for (QLabel *s : Staffa705)
        s->hide();
    protoFrontLarge->setVisible(false);
    protoRetroLarge->setVisible(false);
    LabelPina->setText(k.pinA);
    LabelPinb->setText(k.pinB);
    foroN705->setText(k.foroN705);
    rearfront705->setText(k.rearfront705);
    // With two brackets, index 0 (rightmost) is drawn front-facing and index 21 (leftmost)
    // reversed, and neither large picture shows.
    if (k.dueStaffe) {
        Staffa705[0]->setPixmap(staffa(true, 14, 18));
        Staffa705[21]->setPixmap(staffa(false, 14, 18));
        Staffa705[0]->show();
        Staffa705[21]->show();
    } else if (k.staffa >= 0 && k.staffa < 22) {
        Staffa705[k.staffa]->setPixmap(staffa(k.staffaFronte, 14, 18));
        Staffa705[k.staffa]->show();
        protoFrontLarge->setVisible(k.staffaFronte);
        protoRetroLarge->setVisible(!k.staffaFronte);
    }

    for (int i = 0; i <= 30; ++i) {
        ClusterSpecOut[i]->setText(k.box[i]);
        // Plain until a colour below says otherwise: a box keeps no colour
        // of an earlier design.
        colori(ClusterSpecOut[i], Qt::white, kBlu);
    }
    // Filling the page also stores the cluster top height in the shared state.
    m_state.mira.altezzaTopCluster = k.altezzaTopCluster;
    StackFrame->setVisible(k.stack);

    // The hoist captions and boxes 12 and 13 show only for a design with two pick points.
    for (QWidget *w : {static_cast<QWidget *>(TextFrontHost), static_cast<QWidget *>(TextREARHost),
                       static_cast<QWidget *>(ClusterSpecOut[12]), static_cast<QWidget *>(ClusterSpecOut[13])})
        w->setVisible(k.dueTiri);
    if (k.dueTiri) {
        if (k.frontePositivo) {
            colori(TextFrontHost, Qt::white, Qt::black);
            colori(ClusterSpecOut[12], Qt::white, kBlu);
        } else {
            // A negative hoist load turns the caption red and the figure red on yellow.
            colori(TextFrontHost, QColor(255, 0, 0), Qt::black);
            colori(ClusterSpecOut[12], QColor(255, 255, 0), QColor(255, 0, 0));
        }
        if (k.retroPositivo) {
            colori(TextREARHost, Qt::white, Qt::black);
            colori(ClusterSpecOut[13], Qt::white, Qt::black);
        } else {
            colori(TextREARHost, QColor(255, 0, 0), Qt::black);
            colori(ClusterSpecOut[13], QColor(255, 255, 0), QColor(255, 0, 0));
        }
        // The STOP tag is set only with two pick points and when the scheda reports stop.
        if (k.stop)
            m_state.meccanica.tag = QString::fromLatin1(rig::kTagSTOP);
    }

    // Applied last, so a safety factor colour overrides the reset above; the text stays blue.
    for (int i = 0; i <= 30; ++i)
        if (k.coloreSF[i])
            colori(ClusterSpecOut[i], k.coloreSF[i]->sfondo, kBlu);
}

void FormMeccanica::mostraStabilita(const rig::EsitoStack &e, const QString &label13_0, const QString &label13_1)
{
    // Clears any earlier verdict, warning and overlay before the new result is shown.
    for (int i = 1; i <= 4; ++i)
        stackSTABILE[i]->hide();
    stackWarning->setText(QStringLiteral("---"));
    SUBstkdoppio->hide();
    bianco->hide();
    Label13[0]->setText(label13_0);
    Label13[1]->setText(label13_1);
    // Mass and centre of gravity are rewritten only when the result names a procedure; otherwise
    // the boxes keep their earlier text.
    if (!e.procedura.isEmpty()) {
        Label13[9]->setText(e.label13_9);
        Label13[2]->setText(e.label13_2);
    }
    // doppio lays the two-column drawing over the single one; bianco covers the subwoofers with
    // the stacking frame.
    SUBstkdoppio->setVisible(e.doppio);
    bianco->setVisible(e.bianco);
    if (e.verdetto) {
        // One label of each pair is shown, so each pair's shared cell holds exactly one verdict.
        stackSTABILE[e.verdetto->bilanciato ? 1 : 2]->show();
        stackSTABILE[e.verdetto->prova10 ? 3 : 4]->show();
    }
    if (!e.avviso.isEmpty())
        stackWarning->setText(e.avviso);
    // The warning is coloured only when there is a verdict: the result's RGB background with white
    // text.
    if (e.verdetto)
        colori(stackWarning, QColor::fromRgb(e.coloreAvviso), Qt::white);
    // The mechanics tag is overwritten only by a non-empty tag.
    if (!e.tag.isEmpty())
        m_state.meccanica.tag = e.tag;
}

void FormMeccanica::stampa()
{
    // Prints the whole page widget.
    printPage(*this);
}

} // namespace qlx
