// The Array Configuration page's building: its regions, controls, diagrams
// and hole markers, in creation order.
#include "rigging/FormArrayConfig.h"
#include "rigging/ArrayPageLocal.h"

#include "controls/Cluster.h"
#include "controls/LazyPicture.h"
#include "platform/Twips.h"
#include "rigging/ArrayArtwork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace qlx {

namespace {

using arraypage::kBianco;
using arraypage::sfondo;
using arraypage::testoColore;

// The diagram area under the options, in twips: the flybar drawings, the
// KAR705-A line art and its brackets share it.
constexpr double kDiagrammaW = 9405, kDiagrammaH = 4245;

// Makes a QLabel owned by parent and places it in twips. It sets an object name only when one is
// given, so unnamed captions cannot be found by name. Many callers discard the returned pointer
// and leave the label to its parent.
QLabel *etichetta(QWidget *parent, const QString &testo, double l, double t, double w, double h,
                  const QString &nome = QString())
{
    auto *lab = new QLabel(testo, parent);
    if (!nome.isEmpty())
        lab->setObjectName(nome);
    placeTwips(lab, l, t, w, h);
    return lab;
}

// Like figura, but LazyPicture receives the drawing function instead of a finished pixmap. The
// function is moved in, so callers capture what it needs by value. Scaled contents make the
// picture fill the placed rectangle.
QLabel *figuraPigra(QWidget *parent, const QString &nome, std::function<QPixmap()> disegno, double l, double t,
                    double w, double h)
{
    auto *lab = new LazyPicture(std::move(disegno), parent);
    lab->setObjectName(nome);
    lab->setScaledContents(true);
    placeTwips(lab, l, t, w, h);
    return lab;
}

// Marker parts in plain red: palettes rather than style sheets, which cost
// a style polish per widget and there are some two hundred of them.
void rossoPieno(QWidget *w)
{
    // Without auto-fill the Window colour is never painted, and a bare QFrame or empty QLabel
    // would not show at all.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(255, 0, 0));
    w->setPalette(pal);
}

// Red or orange bold text set through the palette, used for hole numbers and the stack's "not
// tested" caption.
void testoColoreGrassetto(QLabel *l, const QColor &colore)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colore);
    l->setPalette(pal);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
}

const QPixmap &bollinoRosso()
{
    // A function-local static, drawn on the first call and then shared by every hole dot. It is a
    // 10 × 10 transparent square with an antialiased red disc, so the dot's corners let the flybar
    // show through. Because QPixmap needs a running GUI application, the first call must come
    // after one exists.
    static const QPixmap px = [] {
        QPixmap p(10, 10);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(255, 0, 0));
        g.drawEllipse(QRectF(0, 0, 10, 10));
        return p;
    }();
    return px;
}

// Shows a ready pixmap stretched to the placed rectangle. For example, maschera705(160, 56) is
// scaled up to fill 2180 × 640 twips.
QLabel *figura(QWidget *parent, const QString &nome, const QPixmap &px, double l, double t, double w, double h)
{
    auto *lab = new QLabel(parent);
    lab->setObjectName(nome);
    lab->setPixmap(px);
    lab->setScaledContents(true);
    placeTwips(lab, l, t, w, h);
    return lab;
}

// The initial state is set here, before callers connect toggled, so no _Click handler runs for the
// starting value.
QCheckBox *casella(QWidget *parent, const QString &nome, const QString &testo, double l, double t, double w,
                   double h, bool valore)
{
    auto *c = new QCheckBox(testo, parent);
    c->setObjectName(nome);
    c->setChecked(valore);
    placeTwips(c, l, t, w, h);
    return c;
}

} // namespace

// The caller still has to place the box. The bloccaDelete flag stays on the widget as a dynamic
// property, and nothing in this file reads it.
QLineEdit *FormArrayConfig::uscita(const QString &name, QWidget *parent, bool bloccaDelete)
{
    // Computed values: the program writes them, the keyboard never does.
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setProperty("bloccaDelete", bloccaDelete);
    return e;
}

void FormArrayConfig::buildUi()
{
    // The page has a fixed layout: the size and every child's place are given in twips and
    // converted to pixels.
    resize(twipsToPx(16500), twipsToPx(10425));
    setAutoFillBackground(true);
    sfondo(this, QColor(212, 216, 222));

    // --- cluster view ---
    Cluster1 = new Cluster(this);
    Cluster1->setObjectName(QStringLiteral("Cluster1"));
    placeTwips(Cluster1, 315, 810, 4860, 8820);

    // --- print button ---
    Command4 = new QPushButton(QStringLiteral("Print"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    placeTwips(Command4, 13035, 105, 1995, 420);
    connect(Command4, &QPushButton::clicked, this, &FormArrayConfig::Command4_Click);
    // The order matters. buildDisegniFlybar must run before buildMarcatoriFori and buildStaffe705,
    // because their markers and brackets are children of those pictures. Siblings created later
    // also lie on top of earlier ones.
    buildBarraModo();
    buildPannelloSplay();
    buildPannelloOpzioni();
    buildDisegniFlybar();
    buildMarcatoriFori();
    buildStaffe705();
    buildBannerEConsiglio();

    // findChildren searches recursively, so this also reaches read-only fields inside group boxes
    // and the read-only line edits of the splay combos. TEXTBoxGrd_change is editable and is not
    // caught here; it gets its own filter.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e->isReadOnly())
            e->installEventFilter(this);
}

void FormArrayConfig::buildBarraModo()
{
    auto *head = etichetta(this, QStringLiteral(" Auto - Manual setting"), 5670, 705, 2200, 255,
                           QStringLiteral("VenueLabel"));
    {
        QFont f = head->font();
        f.setBold(true);
        head->setFont(f);
    }
    // Auto starts checked and Manual unchecked. The manual options below start hidden.
    ArrayFlgAuto = casella(this, QStringLiteral("ArrayFlgAuto"), QStringLiteral("Auto"), 7950, 705, 900, 255, true);
    ArrayFlgManual =
        casella(this, QStringLiteral("ArrayFlgManual"), QStringLiteral("Manual"), 8850, 705, 1000, 255, false);
    textMan_opt = etichetta(this, QStringLiteral("options:"), 9900, 705, 800, 255, QStringLiteral("textMan_opt"));
    flgMan_saf = casella(this, QStringLiteral("flgMan_saf"), QStringLiteral("safety changing"), 10700, 705, 1800,
                         255, true);
    flgMan_change = casella(this, QStringLiteral("flgMan_change"), QStringLiteral("box1 + grid changeble"), 12500,
                            705, 2400, 255, false);
    textMan_opt->hide();
    flgMan_saf->hide();
    flgMan_change->hide();
    // toggled fires on both checking and unchecking, including setChecked calls made in code. Each
    // lambda drops the bool and calls the handler.
    connect(ArrayFlgAuto, &QCheckBox::toggled, this, [this] { ArrayFlgAuto_Click(); });
    connect(ArrayFlgManual, &QCheckBox::toggled, this, [this] { ArrayFlgManual_Click(); });
    connect(flgMan_saf, &QCheckBox::toggled, this, [this] { flgMan_saf_Click(); });
    connect(flgMan_change, &QCheckBox::toggled, this, [this] { flgMan_change_Click(); });
}

void FormArrayConfig::buildPannelloSplay()
{
    auto *pannello = new QGroupBox(QStringLiteral("Splay angles"), this);
    pannello->setObjectName(QStringLiteral("FrameSplay"));
    placeTwips(pannello, 5715, 1030, 4590, 3920);
    etichetta(pannello, QStringLiteral("BOX n / Angle n"), 120, 240, 1500, 210);
    // Twenty boxes are laid out in two columns of ten. For example, k = 13 gives col 1 and riga 2,
    // so x = 120 + 2200 = 2320 and y = 470 + 600 = 1070. ArrayLabel, TEXTANG and ComboBX use
    // indices 1 to 20, while gridLabel uses 0 to 19.
    for (int k = 1; k <= 20; ++k) {
        const int col = (k - 1) / 10;
        const int riga = (k - 1) % 10;
        const double x = 120 + col * 2200, y = 470 + riga * 300;
        ArrayLabel[size_t(k)] = etichetta(pannello, k == 1 ? QStringLiteral("Box 1 + grid") : QStringLiteral("Box %1").arg(k),
                                          x, y, 1000, 255, QStringLiteral("ArrayLabel_%1").arg(k));
        // A small hidden "+grid" note sits 185 twips below each box caption.
        gridLabel[size_t(k - 1)] =
            etichetta(pannello, QStringLiteral("+grid"), x, y + 185, 600, 120, QStringLiteral("gridLabel_%1").arg(k - 1));
        QFont small = gridLabel[size_t(k - 1)]->font();
        small.setPointSizeF(6.5);
        gridLabel[size_t(k - 1)]->setFont(small);
        gridLabel[size_t(k - 1)]->hide();
        // The computed angle field and the combo occupy the same rectangle. Combos start hidden,
        // so the read-only angle showing "--" is what appears first.
        TEXTANG[size_t(k)] = uscita(QStringLiteral("TEXTANG_%1").arg(k), pannello, false);
        TEXTANG[size_t(k)]->setText(QStringLiteral("--"));
        placeTwips(TEXTANG[size_t(k)], x + 1050, y, 900, 270);
        TEXTANG[size_t(k)]->installEventFilter(this);
        auto *c = new QComboBox(pannello);
        c->setObjectName(QStringLiteral("ComboBX_%1").arg(k));
        // An editable combo whose line edit is read-only can show any text through setEditText,
        // while the user can only choose from the list. NoInsert keeps typed text out of the list.
        c->setEditable(true);
        c->lineEdit()->setReadOnly(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setEditText(QStringLiteral("ComboBX"));
        placeTwips(c, x + 1050, y, 900, 270);
        c->hide();
        c->installEventFilter(this);
        // Keyboard and mouse input can reach the inner line edit rather than the combo, so both
        // get the filter.
        c->lineEdit()->installEventFilter(this);
        // activated fires only on a user's choice, not on setCurrentIndex from code. k is captured
        // by value so each combo reports its own box.
        connect(c, &QComboBox::activated, this, [this, k] { ComboBX_Click(k); });
        ComboBX[size_t(k)] = c;
    }
    // Placed at 1170, 470, exactly over box 1's angle field (k = 1 gives x 120 + 1050 and y 470),
    // so it can stand in for that field.
    TEXTBoxGrd_change = new QLineEdit(pannello);
    TEXTBoxGrd_change->setObjectName(QStringLiteral("TEXTBoxGrd_change"));
    placeTwips(TEXTBoxGrd_change, 120 + 1050, 470, 900, 270);
    TEXTBoxGrd_change->hide();
    TEXTBoxGrd_change->installEventFilter(this);
    // Pasted text goes through the same key filter: drop what it refuses.
    connect(TEXTBoxGrd_change, &QLineEdit::textEdited, this, [this](const QString &t) {
        QString pulito;
        for (QChar ch : t)
            if (ch.isDigit() || ch == sep() || ch == QLatin1Char('-'))
                pulito += ch;
        if (pulito != t)
            TEXTBoxGrd_change->setText(pulito);
    });
    // The title is cleared right after creation, so only the frame around the three captions and
    // two figures remains.
    auto *copertura = new QGroupBox(QStringLiteral("Coverage angle"), pannello);
    placeTwips(copertura, 120, 3470, 4300, 440);
    copertura->setTitle(QString());
    for (QLabel *l : {etichetta(copertura, QStringLiteral("Coverage angle"), 60, 120, 1350, 255),
                      etichetta(copertura, QStringLiteral("Target"), 1420, 120, 580, 255),
                      etichetta(copertura, QStringLiteral("Current"), 2700, 120, 750, 255)}) {
        QFont f = l->font();
        f.setPointSizeF(7.5);
        l->setFont(f);
    }
    // Target and current coverage are computed fields. Both are created with bloccaDelete set.
    TEXTtarget = uscita(QStringLiteral("TEXTtarget"), copertura, true);
    placeTwips(TEXTtarget, 2000, 90, 700, 285);
    TEXTSUM = uscita(QStringLiteral("TEXTSUM"), copertura, true);
    placeTwips(TEXTSUM, 3450, 90, 700, 285);
    TEXTSUM->setFocusPolicy(Qt::StrongFocus);
    TEXTSUM->installEventFilter(this);

    // Under the splays, across both panels, above the page's banner.
    notaSplay = etichetta(this, QString(), 5715, 4965, 9210, 195, QStringLiteral("notaSplay"));
    QFont f = notaSplay->font();
    f.setPointSizeF(7.5);
    notaSplay->setFont(f);
    QPalette pal = notaSplay->palette();
    pal.setColor(QPalette::WindowText, QColor(192, 0, 0));
    notaSplay->setPalette(pal);
    notaSplay->hide();
}

// The installation options: mounting, pick points, and the frames of
// figures the rigging and the stack test fill.
void FormArrayConfig::buildPannelloOpzioni()
{
    // Placed right of the splay panel, which ends at 5715 + 4590 = 10305, leaving a 90-twip gap.
    auto *opzioni = new QGroupBox(QStringLiteral("Mechanic installation Options"), this);
    opzioni->setObjectName(QStringLiteral("FrameOptions"));
    placeTwips(opzioni, 10395, 1030, 4530, 3920);
    auto *cab = new QGroupBox(QStringLiteral("Cabinet Configuration"), opzioni);
    placeTwips(cab, 60, 230, 2050, 560);
    // These are plain check boxes, not exclusive buttons. Nothing here keeps exactly one of each
    // pair checked.
    ArrayFlgFRONT = casella(cab, QStringLiteral("ArrayFlgFRONT"), QStringLiteral("FRONT"), 60, 240, 950, 255, true);
    ArrayFlgREAR = casella(cab, QStringLiteral("ArrayFlgREAR"), QStringLiteral("REAR"), 1050, 240, 950, 255, false);
    auto *pp = new QGroupBox(QStringLiteral("Pickup Point option 1/2"), opzioni);
    placeTwips(pp, 60, 820, 2050, 560);
    ArrayFlg_1P = casella(pp, QStringLiteral("ArrayFlg_1P"), QStringLiteral("1 p.p."), 60, 240, 950, 255, true);
    ArrayFlg_2P = casella(pp, QStringLiteral("ArrayFlg_2P"), QStringLiteral("2 p.p."), 1050, 240, 950, 255, false);
    connect(ArrayFlgFRONT, &QCheckBox::toggled, this, [this] { ArrayFlgFRONT_Click(); });
    connect(ArrayFlgREAR, &QCheckBox::toggled, this, [this] { ArrayFlgREAR_Click(); });
    connect(ArrayFlg_1P, &QCheckBox::toggled, this, [this] { ArrayFlg_1P_Click(); });
    connect(ArrayFlg_2P, &QCheckBox::toggled, this, [this] { ArrayFlg_2P_Click(); });

    // Frame2pp, Frame1pp and StackFrame all share the rectangle 60, 1420, 2050 × 1900, and the
    // stacking order is set inside these builders.
    buildRiquadriCarico(opzioni);
    buildRiquadroStack(opzioni);
    buildVerdetto(opzioni);
    buildCarico(opzioni);
}

// The flown figures: one frame for one pick point, one for two, in the
// same place.
void FormArrayConfig::buildRiquadriCarico(QWidget *opzioni)
{
    // A figure's caption; with a quantity, it names the figure's unit after its text.
    auto campo = [this](QWidget *frame, const QString &nome, const QString &cap,
                        std::optional<Grandezza> grandezza, int riga, bool del) {
        // Each row is 300 twips lower than the previous one, with the field 20 twips above its
        // caption. Only figures with a quantity are registered in didascalie and
        // m_testiDidascalie, which mostraDidascalie and testoDidascalia read later. They start in
        // metric units until the captions are refreshed. The key is also the field's object name,
        // and mostraDidascalie gives names starting with boxRLL or boxFLL the link-load unit.
        auto *lab = etichetta(frame, cap, 30, 120 + riga * 300, 1330, 255, QStringLiteral("Label_") + nome);
        QFont f = lab->font();
        f.setPointSizeF(7);
        lab->setFont(f);
        if (grandezza) {
            didascalie[nome] = lab;
            m_testiDidascalie[nome] = {cap, *grandezza};
            lab->setText(testoDidascalia(nome, UnitaMisura::metrica()));
        }
        QLineEdit *e = uscita(nome, frame, del);
        placeTwips(e, 1380, 100 + riga * 300, 640, 270);
        return e;
    };
    // Frame2pp does not auto-fill, but Frame1pp does. When Frame1pp lies on top it therefore hides
    // Frame2pp completely.
    Frame2pp = new QFrame(opzioni);
    Frame2pp->setObjectName(QStringLiteral("Frame2pp"));
    placeTwips(Frame2pp, 60, 1420, 2050, 1900);
    mass_2p = campo(Frame2pp, QStringLiteral("mass_2p"), QStringLiteral("Total Mass"), Grandezza::Massa, 0, true);
    TextLCP2 = campo(Frame2pp, QStringLiteral("TextLCP2"), QStringLiteral("Low Cluster Point"), Grandezza::Lunghezza,
                     1, true);
    p_a_post = campo(Frame2pp, QStringLiteral("p_a_post"), QStringLiteral("Rear pick load"), Grandezza::Massa, 2,
                     true);
    p_a_ant = campo(Frame2pp, QStringLiteral("p_a_ant"), QStringLiteral("Front pick load"), Grandezza::Massa, 3,
                    true);
    // The pick loads are drawn bold and blue on white so they stand out from the other figures.
    for (QLineEdit *e : {p_a_post, p_a_ant}) {
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
        testoColore(e, QColor(0, 0, 255), kBianco);
    }
    boxRLL_2p = campo(Frame2pp, QStringLiteral("boxRLL_2p"), QStringLiteral("Rear link load"), Grandezza::Massa, 4,
                      true);
    boxFLL_2p = campo(Frame2pp, QStringLiteral("boxFLL_2p"), QStringLiteral("Front link load"), Grandezza::Massa, 5,
                      true);
    Frame1pp = new QFrame(opzioni);
    Frame1pp->setObjectName(QStringLiteral("Frame1pp"));
    Frame1pp->setAutoFillBackground(true);
    placeTwips(Frame1pp, 60, 1420, 2050, 1900);
    mass_1p = campo(Frame1pp, QStringLiteral("mass_1p"), QStringLiteral("Total Mass"), Grandezza::Massa, 0, false);
    // With no quantity, this caption is never registered, so it keeps its fixed text when the unit
    // system changes.
    FlyPos_1p = campo(Frame1pp, QStringLiteral("FlyPos_1p"), QStringLiteral("Flybar position"), std::nullopt, 1,
                      false);
    Text_LCP1 = campo(Frame1pp, QStringLiteral("Text_LCP1"), QStringLiteral("Low Cluster Point"),
                      Grandezza::Lunghezza, 2, false);
    boxRLL_1p = campo(Frame1pp, QStringLiteral("boxRLL_1p"), QStringLiteral("Rear link load"), Grandezza::Massa, 3,
                      false);
    boxFLL_1p = campo(Frame1pp, QStringLiteral("boxFLL_1p"), QStringLiteral("Front link load"), Grandezza::Massa, 4,
                      false);
    // Created second and raised: the one-pick-point frame is the one visible at start, matching
    // ArrayFlg_1P starting checked.
    Frame1pp->raise();
}

void FormArrayConfig::buildRiquadroStack(QWidget *opzioni)
{
    // Created after both load frames in the same rectangle, and it auto-fills. When shown, it
    // covers them; it starts hidden.
    StackFrame = new QGroupBox(QStringLiteral(" Stack option "), opzioni);
    StackFrame->setObjectName(QStringLiteral("StackFrame"));
    placeTwips(StackFrame, 60, 1420, 2050, 1900);
    StackFrame->setAutoFillBackground(true);
    {
        QLabel *l = etichetta(StackFrame, QStringLiteral("Total Mass"), 30, 300, 860, 255);
        QFont f = l->font();
        f.setPointSizeF(7);
        l->setFont(f);
    }
    mass_stack = uscita(QStringLiteral("mass_stack"), StackFrame, false);
    placeTwips(mass_stack, 900, 280, 700, 270);
    {
        QFont f = mass_stack->font();
        f.setBold(true);
        mass_stack->setFont(f);
        testoColore(mass_stack, QColor(0, 0, 255), kBianco);
    }
    // The stack's total mass is kilograms in either unit system.
    etichetta(StackFrame, UnitaMisura::metrica().nomeMassa(), 1650, 300, 300, 255);
    LabelStkTEST = etichetta(StackFrame, QStringLiteral(" Stack Mechanics TEST:"), 60, 700, 1900, 255,
                             QStringLiteral("LabelStkTEST"));
    // Four verdict pictures are placed in two pairs: i = 1 and 2 at x = 60, and i = 3 and 4 at x =
    // 60 + 980 = 1040. Within a pair, the later one lies on top if both are shown. All start
    // hidden.
    for (int i = 1; i <= 4; ++i) {
        const bool primaCoppia = i <= 2;
        stackSTABILE[size_t(i)] = figura(StackFrame, QStringLiteral("stackSTABILE%1").arg(i), arrayArt::verdettoStack(i),
                                        60 + (primaCoppia ? 0 : 980), 1000, 940, 360);
        stackSTABILE[size_t(i)]->hide();
    }
    // An orange bold note, hidden at start like the rest of the stack frame.
    stackNonTestato = etichetta(StackFrame, QStringLiteral("not tested"), 60, 1450, 1900, 255,
                                QStringLiteral("stackNonTestato"));
    testoColoreGrassetto(stackNonTestato, QColor(255, 102, 0));
    stackNonTestato->hide();
    StackFrame->hide();
}

void FormArrayConfig::buildVerdetto(QWidget *opzioni)
{
    auto *verdetto = new QGroupBox(QStringLiteral("Mechanical Check Result"), opzioni);
    placeTwips(verdetto, 2170, 2900, 2300, 900);
    {
        // The caption runs up to the verdict pictures, in the small face of
        // the panel's other captions.
        QLabel *l = etichetta(verdetto, QStringLiteral("    Mechanics         TEST:"), 30, 360, 1610, 255);
        QFont f = l->font();
        f.setPointSizeF(7);
        l->setFont(f);
    }
    // All four lights share one rectangle and start hidden, so no verdict colour shows until code
    // shows one of them.
    PictVERDE = figura(verdetto, QStringLiteral("PictVERDE"), arrayArt::semaforo(QColor(0, 190, 0)), 1650, 240, 540, 540);
    PictGIALLO = figura(verdetto, QStringLiteral("PictGIALLO"), arrayArt::semaforo(QColor(250, 220, 0)), 1650, 240, 540, 540);
    PictARANCIO = figura(verdetto, QStringLiteral("PictARANCIO"), arrayArt::semaforo(QColor(255, 130, 0)), 1650, 240, 540, 540);
    PictROSSO = figura(verdetto, QStringLiteral("PictROSSO"), arrayArt::semaforo(QColor(230, 0, 0)), 1650, 240, 540, 540);
    for (QLabel *l : {PictVERDE, PictGIALLO, PictARANCIO, PictROSSO})
        l->hide();
    // Covers 60 to 2240 of the 2300-twip box. Because it is created after the lights and caption,
    // it lies over them when shown.
    masheraSafety705 = figura(verdetto, QStringLiteral("masheraSafety705"), arrayArt::maschera705(160, 56), 60, 200, 2180, 640);
    // It hides the caption and lights under it, on paper too.
    masheraSafety705->setAutoFillBackground(true);
    masheraSafety705->hide();
}

void FormArrayConfig::buildCarico(QWidget *opzioni)
{
    // Rigging load panel.
    auto *carico = new QGroupBox(QStringLiteral("Rigging Load"), opzioni);
    carico->setObjectName(QStringLiteral("FrameRiggingLoad"));
    placeTwips(carico, 2170, 230, 2300, 2620);
    {
        // The panel's figures are masses in the display unit: so is its caption.
        const QString nome = QStringLiteral("TextTotLoad");
        // The empty text makes testoDidascalia return the unit name alone. For a stack
        // (flagSospeso false), mostraDidascalie gives it kilograms.
        m_testiDidascalie[nome] = {QString(), Grandezza::Massa};
        didascalie[nome] = etichetta(carico, testoDidascalia(nome, UnitaMisura::metrica()), 1800, 0, 400, 220,
                                     QStringLiteral("Label_TextTotLoad"));
    }
    // A small table of member pointers, object names and captions. The loop writes each new field
    // through its pointer, and rows step by 330 twips (captions at 300, 630 and 960).
    const struct {
        QLineEdit **box;
        const char *nome;
        const char *cap;
    } carichi[] = {{&TextTotLoad, "TextTotLoad", "Total load"},
                   {&TextFrontLoad, "TextFrontLoad", "Front load"},
                   {&TextRearLoad, "TextRearLoad", "Rear load"}};
    int riga = 0;
    for (const auto &c : carichi) {
        etichetta(carico, QLatin1String(c.cap), 60, 300 + riga * 330, 1100, 255);
        *c.box = uscita(QLatin1String(c.nome), carico, false);
        placeTwips(*c.box, 1250, 280 + riga * 330, 900, 285);
        ++riga;
    }
    // Front and rear loads of this panel are not computed: they say so.
    TextFrontLoad->setText(QStringLiteral("--"));
    TextRearLoad->setText(QStringLiteral("--"));
    // This box holds captions only. No figure fields are created in it here.
    auto *sf = new QGroupBox(QStringLiteral("Safety factor"), carico);
    placeTwips(sf, 60, 1300, 2180, 1200);
    etichetta(sf, QStringLiteral("Front:"), 60, 260, 700, 255);
    etichetta(sf, QStringLiteral("Rear:"), 60, 560, 700, 255);
    etichetta(sf, QStringLiteral("mechanical check result:"), 60, 860, 2000, 255);
}

void FormArrayConfig::buildDisegniFlybar()
{
    // The diagram rectangle's pixel size is computed once. Each drawing function captures it by
    // value, so every drawing is made at its placed size.
    const double dl = 5580, dt = 5505, dw = kDiagrammaW, dh = kDiagrammaH;
    const int pw = twipsToPx(dw), ph = twipsToPx(dh);
    // The flybar drawings share the diagram's place and size.
    const auto flybar = [&](const QString &nome, const QString &titolo, int fori, bool duePunti, bool rear) {
        return figuraPigra(
            this, nome, [=] { return arrayArt::flybar(titolo, fori, duePunti, rear, pw, ph); }, dl, dt, dw, dh);
    };
    // Created bottom to top: where two of them are shown at once, the one
    // the choice asks for lies over the one that is merely left shown (the
    // REAR flybar over the FRONT one, each KAR701-A pick-point picture over
    // the plain KAR701-A flybar).
    const QString k703 = catalogo::nomeModello(catalogo::Kar703) + QStringLiteral(" flybar");
    // FRONT is created first and REAR above it. Picture1[2] is the one diagram left out of the
    // hide list at the end, so it is the diagram visible at start.
    Picture1[2] = flybar(QStringLiteral("Picture1_2"), k703 + QStringLiteral(" - FRONT"), 17, false, false);
    Picture1[1] = flybar(QStringLiteral("Picture1_1"), k703 + QStringLiteral(" - REAR"), 17, false, true);
    PictFRONT_2p =
        flybar(QStringLiteral("PictFRONT_2p_0"), k703 + QStringLiteral(" - FRONT - 2 p.p."), 17, true, false);
    PictREAR_2p = flybar(QStringLiteral("PictREAR_2p_1"), k703 + QStringLiteral(" - REAR - 2 p.p."), 17, true, true);
    PictureN = flybar(QStringLiteral("PictureN"), catalogo::nomeModello(catalogo::Kar701) + QStringLiteral(" flybar"),
                      9, false, false);
    Picture1_701A = flybar(QStringLiteral("Picture1_701A"), QStringLiteral("flybar - 1 p.p."), 9, false, false);
    Picture2_701A = flybar(QStringLiteral("Picture2_701A"), QStringLiteral("flybar - 2 p.p."), 9, true, false);
    PictFRONTmzr_2p = flybar(QStringLiteral("PictFRONTmzr_2p"),
                             catalogo::nomeModello(catalogo::Mzr502) + QStringLiteral(" flybar"), 17, false, false);
    KAR705_lineart = figuraPigra(
        this, QStringLiteral("KAR705_lineart"), [=] { return arrayArt::lineart705(pw, ph); }, dl, dt, dw, dh);
    StackedImage =
        figuraPigra(this, QStringLiteral("StackedImage"), [=] { return arrayArt::stackImage(pw, ph); }, dl, dt, dw, dh);
    // A white patch that is a child of StackedImage, with its geometry in that picture's own
    // pixels. For example, with pw = 600 and ph = 280 it spans x 156 to 444 and y 172 to 261.
    HideSub = new QLabel(StackedImage);
    HideSub->setObjectName(QStringLiteral("HideSub"));
    HideSub->setAutoFillBackground(true);
    sfondo(HideSub, kBianco);
    HideSub->setGeometry(int(pw * 0.26), int(ph * 0.615), int(pw * 0.48), int(ph * 0.32));
    for (QLabel *l : {Picture1[1], PictFRONT_2p, PictREAR_2p, Picture1_701A, Picture2_701A, PictureN, PictFRONTmzr_2p,
                      KAR705_lineart, StackedImage})
        l->hide();
}

void FormArrayConfig::buildMarcatoriFori()
{
    // Hole markers over the flybar pictures: a dot, two guide lines and the number.
    auto gruppo = [this](QLabel *pic, int fori, bool rear, const QString &dot, const QString &l1, const QString &l2,
                         const QString &num, int indice, int foro) {
        // A picture placed at zero width falls back to the diagram's width from twips, while the
        // height always comes from twips. Holes are spread evenly between 8 % and 92 % of the
        // width, inset by 14 px, and rear pictures are mirrored. For example, w = 600 and fori =
        // 17 give x0 = 62 and x1 = 538, so each step is 29.75. Hole 5 then lands at 181, or at 419
        // when rear. std::max avoids dividing by zero when there is a single hole.
        const int w = pic->width() > 0 ? pic->width() : twipsToPx(9405);
        const int h = twipsToPx(4245);
        const double x0 = w * 0.08 + 14, x1 = w * 0.92 - 14;
        double cx = x0 + (foro - 1) * (x1 - x0) / std::max(1, fori - 1);
        if (rear)
            cx = w - cx;
        // The dot is centred at 45 % of the height. The vertical line runs from y − 40 to y − 10,
        // the 16 px crossbar sits at y − 40, and the number sits above it at y − 60.
        const int y = int(h * 0.45);
        auto *d = new QLabel(pic);
        d->setObjectName(QStringLiteral("%1_%2").arg(dot).arg(indice));
        d->setPixmap(bollinoRosso());
        d->setGeometry(int(cx) - 5, y - 5, 10, 10);
        auto *a = new QFrame(pic);
        a->setObjectName(QStringLiteral("%1_%2").arg(l1).arg(indice));
        rossoPieno(a);
        a->setGeometry(int(cx), y - 40, 1, 30);
        auto *b = new QFrame(pic);
        b->setObjectName(QStringLiteral("%1_%2").arg(l2).arg(indice));
        rossoPieno(b);
        b->setGeometry(int(cx) - 8, y - 40, 16, 1);
        auto *t = new QLabel(QString::number(foro), pic);
        t->setObjectName(QStringLiteral("%1_%2").arg(num).arg(indice));
        testoColoreGrassetto(t, QColor(255, 0, 0));
        t->setGeometry(int(cx) - 10, y - 60, 20, 16);
        t->setAlignment(Qt::AlignCenter);
        for (QWidget *x : {static_cast<QWidget *>(d), static_cast<QWidget *>(a), static_cast<QWidget *>(b),
                           static_cast<QWidget *>(t)}) {
            x->hide();
        }
        // marcatori is keyed by role name, then index. The same role names serve both 17-hole
        // pictures, so the indices must not collide: a repeated index would replace the earlier
        // widget in the map.
        marcatori[dot][indice] = d;
        marcatori[l1][indice] = a;
        marcatori[l2][indice] = b;
        marcatori[num][indice] = t;
    };
    // Index scheme: rear holes 1 to 16 get indices 21 to 36, and front holes 1 to 16 get 52 down
    // to 37. For example, a = 1 gives 21 on the rear and 52 on the front.
    for (int a = 1; a <= 16; ++a) {
        gruppo(Picture1[1], 17, true, QStringLiteral("Shape1"), QStringLiteral("Line17"), QStringLiteral("Line16"),
               QStringLiteral("Label5"), 20 + a, a);
        gruppo(Picture1[2], 17, false, QStringLiteral("Shape1"), QStringLiteral("Line17"), QStringLiteral("Line16"),
               QStringLiteral("Label5"), 53 - a, a);
    }
    // Hole 17: the group 0 on the rear picture, with its second line and label.
    gruppo(Picture1[1], 17, true, QStringLiteral("Shape1"), QStringLiteral("Line17"), QStringLiteral("Line16"),
           QStringLiteral("Label5"), 0, 17);
    {
        // On the front picture, hole 17 gets only a crossbar and a number, placed as gruppo would
        // place foro 17 (at x1). They are stored under Line16 index 2 and Label5 index 1, apart
        // from the rear hole 17 at index 0 and the 21 to 52 range.
        auto *l2 = new QFrame(Picture1[2]);
        l2->setObjectName(QStringLiteral("Line16_2"));
        rossoPieno(l2);
        const int w = twipsToPx(9405);
        l2->setGeometry(int(w * 0.92 - 14) - 8, int(twipsToPx(4245) * 0.45) - 40, 16, 1);
        l2->hide();
        marcatori[QStringLiteral("Line16")][2] = l2;
        auto *lab = new QLabel(QStringLiteral("17"), Picture1[2]);
        lab->setObjectName(QStringLiteral("Label5_1"));
        testoColoreGrassetto(lab, QColor(255, 0, 0));
        lab->setGeometry(int(w * 0.92 - 14) - 10, int(twipsToPx(4245) * 0.45) - 60, 20, 16);
        lab->hide();
        marcatori[QStringLiteral("Label5")][1] = lab;
    }
    // The KAR701-A picture's nine holes use indices 0 to 8, and the MZR picture's seventeen use 0
    // to 16. They have their own role names, so these indices cannot clash with the KAR703 ones.
    for (int a = 1; a <= 9; ++a)
        gruppo(Picture1_701A, 9, false, QStringLiteral("Shape5"), QStringLiteral("Line4"), QStringLiteral("Line6"),
               QStringLiteral("Label20"), a - 1, a);
    for (int a = 1; a <= 17; ++a)
        gruppo(PictFRONTmzr_2p, 17, false, QStringLiteral("bollinoForoMZR"), QStringLiteral("LineMZRv"),
               QStringLiteral("LineMZRo"), QStringLiteral("numMZR"), a - 1, a);
    Hide17 = new QLabel(Picture1[1]);
    Hide17->setObjectName(QStringLiteral("Hide17"));
    Hide17_2 = new QLabel(Picture1[2]);
    Hide17_2->setObjectName(QStringLiteral("Hide17_2"));
    // Filled with the bar's steel, not white: the hole vanishes instead of
    // turning into a square one.
    for (QLabel *h : {Hide17, Hide17_2}) {
        h->setAutoFillBackground(true);
        sfondo(h, arrayArt::acciaioFlybar());
        const int w = twipsToPx(9405);
        const double cx = h == Hide17 ? w - (w * 0.92 - 14) : w * 0.92 - 14;
        h->setGeometry(int(cx) - 6, int(twipsToPx(4245) * 0.45) - 6, 12, 12);
    }
}

void FormArrayConfig::buildStaffe705()
{
    const double dw = kDiagrammaW, dh = kDiagrammaH;
    // KAR705-A brackets and pin captions.
    for (int i = 0; i <= 21; ++i) {
        auto *st = new QLabel(KAR705_lineart);
        st->setObjectName(QStringLiteral("Staffa705_%1").arg(i));
        const int w = twipsToPx(dw);
        st->setGeometry(int(w * 0.93 - 12 - i * (w * 0.86 / 21)), int(twipsToPx(dh) * 0.42) - 30, 14, 30);
        st->hide();
        Staffa705[size_t(i)] = st;
    }
    // The front and reverse bracket pictures share one place and start hidden.
    protoFrontLarge = figura(KAR705_lineart, QStringLiteral("protoFrontLarge"), arrayArt::staffa705(true), 300, 300, 420, 900);
    protoRetroLarge = figura(KAR705_lineart, QStringLiteral("protoRetroLarge"), arrayArt::staffa705(false), 300, 300, 420, 900);
    protoFrontLarge->hide();
    protoRetroLarge->hide();
    etichetta(KAR705_lineart, QStringLiteral("position:"), 900, 300, 900, 255);
    // Position, front or rear, and pin texts show "--" until code sets them.
    foroN705 = etichetta(KAR705_lineart, QStringLiteral("--"), 1800, 300, 600, 255, QStringLiteral("foroN705"));
    rearfront705 = etichetta(KAR705_lineart, QStringLiteral("--"), 2400, 300, 2000, 255, QStringLiteral("rearfront705"));
    etichetta(KAR705_lineart, QStringLiteral(" pin A:"), 900, 600, 700, 255);
    LabelPina = etichetta(KAR705_lineart, QStringLiteral(" --"), 1600, 600, 600, 255, QStringLiteral("LabelPina"));
    etichetta(KAR705_lineart, QStringLiteral(" pin B:"), 2300, 600, 700, 255);
    LabelPinb = etichetta(KAR705_lineart, QStringLiteral("--"), 3000, 600, 600, 255, QStringLiteral("LabelPinb"));
}

void FormArrayConfig::buildBannerEConsiglio()
{
    // The banner's label, arrow and timer are kept in their own members. The label's placing
    // starts at 5160, where the splay note ends.
    banner = WarningBanner::create(this, 9, QStringLiteral("TimerARRAY"));
    WarningLabel = banner.label();
    freccia = banner.arrow();
    TimerARRAY = banner.timer();
    placeTwips(WarningLabel, 6585, 5160, 8430, 255);
    // The arrow lies inside the label's span (6585 to 15015) and is raised after it, so it stays
    // above the label.
    placeTwips(freccia, 13995, 5160, 300, 255);
    WarningLabel->raise();
    freccia->raise();

    // --- hidden ground-subwoofer advice ---
    auto *consiglio = new QGroupBox(this);
    // This box is never placed and is hidden. Its fields still exist so that code can write into
    // them.
    consiglio->setObjectName(QStringLiteral("FrameSubAdvice"));
    TEXTSub_number = uscita(QStringLiteral("TEXTSub_number"), consiglio, false);
    TextSUB_Model = uscita(QStringLiteral("TextSUB_Model"), consiglio, false);
    TEXTSub_pos = uscita(QStringLiteral("TEXTSub_pos"), consiglio, false);
    Label10 = etichetta(consiglio, QStringLiteral(" Suggested  number:"), 60, 240, 1500, 255, QStringLiteral("Label10"));
    // The model field sits at the top row, with no caption of its own.
    placeTwips(TextSUB_Model, 1600, 0, 900, 270);
    placeTwips(TEXTSub_number, 1600, 240, 900, 270);
    etichetta(consiglio, QStringLiteral(" Position:"), 60, 540, 1500, 255);
    placeTwips(TEXTSub_pos, 1600, 540, 900, 270);
    consiglio->hide();
}

} // namespace qlx
