#include "rigging/FormArrayConfig.h"

#include "controls/Cluster.h"
#include "controls/LazyPicture.h"
#include "presets/CabinetGeometry.h"
#include "platform/Catalogo.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "rigging/ArrayArtwork.h"
#include "mechanics/RiggingEngine.h"
#include "aiming/SplayEditor.h"
#include "shell/ProjectFile.h"
#include "state/ArrayFields.h"
#include "state/VenueFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>
#include <functional>

namespace qlx {

namespace {

const QColor kGiallo(255, 255, 0);
const QColor kBianco(255, 255, 255);
// The diagram area under the options, in twips: the flybar drawings, the
// KAR705-A line art and its brackets share it.
constexpr double kDiagrammaW = 9405, kDiagrammaH = 4245;

void sfondo(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
}

void testoColore(QWidget *w, const QColor &testo, const QColor &fondo)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, testo);
    pal.setColor(QPalette::Base, fondo);
    w->setPalette(pal);
}

QLabel *etichetta(QWidget *parent, const QString &testo, double l, double t, double w, double h,
                  const QString &nome = QString())
{
    auto *lab = new QLabel(testo, parent);
    if (!nome.isEmpty())
        lab->setObjectName(nome);
    placeTwips(lab, l, t, w, h);
    return lab;
}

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
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(255, 0, 0));
    w->setPalette(pal);
}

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

QLabel *figura(QWidget *parent, const QString &nome, const QPixmap &px, double l, double t, double w, double h)
{
    auto *lab = new QLabel(parent);
    lab->setObjectName(nome);
    lab->setPixmap(px);
    lab->setScaledContents(true);
    placeTwips(lab, l, t, w, h);
    return lab;
}

QCheckBox *casella(QWidget *parent, const QString &nome, const QString &testo, double l, double t, double w,
                   double h, bool valore)
{
    auto *c = new QCheckBox(testo, parent);
    c->setObjectName(nome);
    c->setChecked(valore);
    placeTwips(c, l, t, w, h);
    return c;
}

// The coverage angles read as the page's other angles do: the figure, then "°".
QString testoCopertura(int gradi) { return QString::number(gradi) + QChar(0x00B0); }
int valoreCopertura(const QLineEdit *e) { return splay::valoreIntero(e->text().remove(QChar(0x00B0))); }

QString testoIntero(double v)
{
    return numText(roundHalfEven(v));
}

} // namespace

FormArrayConfig::FormArrayConfig(ProjectState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("FormArrayConfig"));
    setWindowTitle(QStringLiteral("Array Configuration"));
    buildUi();
}

FormArrayConfig::~FormArrayConfig() = default;

int FormArrayConfig::s() const
{
    return m_state.venue.flagSospeso ? std::max(0, m_state.venue.numSubSospesi) : 0;
}

int FormArrayConfig::n() const
{
    return m_state.venue.numeroCasse;
}

QChar FormArrayConfig::sep() const
{
    return decimalSeparator();
}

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
    buildBarraModo();
    buildPannelloSplay();
    buildPannelloOpzioni();
    buildDisegniFlybar();
    buildMarcatoriFori();
    buildStaffe705();
    buildBannerEConsiglio();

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
    for (int k = 1; k <= 20; ++k) {
        const int col = (k - 1) / 10;
        const int riga = (k - 1) % 10;
        const double x = 120 + col * 2200, y = 470 + riga * 300;
        ArrayLabel[size_t(k)] = etichetta(pannello, k == 1 ? QStringLiteral("Box 1 + grid") : QStringLiteral("Box %1").arg(k),
                                          x, y, 1000, 255, QStringLiteral("ArrayLabel_%1").arg(k));
        gridLabel[size_t(k - 1)] =
            etichetta(pannello, QStringLiteral("+grid"), x, y + 185, 600, 120, QStringLiteral("gridLabel_%1").arg(k - 1));
        QFont small = gridLabel[size_t(k - 1)]->font();
        small.setPointSizeF(6.5);
        gridLabel[size_t(k - 1)]->setFont(small);
        gridLabel[size_t(k - 1)]->hide();
        TEXTANG[size_t(k)] = uscita(QStringLiteral("TEXTANG_%1").arg(k), pannello, false);
        TEXTANG[size_t(k)]->setText(QStringLiteral("--"));
        placeTwips(TEXTANG[size_t(k)], x + 1050, y, 900, 270);
        TEXTANG[size_t(k)]->installEventFilter(this);
        auto *c = new QComboBox(pannello);
        c->setObjectName(QStringLiteral("ComboBX_%1").arg(k));
        c->setEditable(true);
        c->lineEdit()->setReadOnly(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setEditText(QStringLiteral("ComboBX"));
        placeTwips(c, x + 1050, y, 900, 270);
        c->hide();
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
        connect(c, &QComboBox::activated, this, [this, k] { ComboBX_Click(k); });
        ComboBX[size_t(k)] = c;
    }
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
    auto *opzioni = new QGroupBox(QStringLiteral("Mechanic installation Options"), this);
    opzioni->setObjectName(QStringLiteral("FrameOptions"));
    placeTwips(opzioni, 10395, 1030, 4530, 3920);
    auto *cab = new QGroupBox(QStringLiteral("Cabinet Configuration"), opzioni);
    placeTwips(cab, 60, 230, 2050, 560);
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
    FlyPos_1p = campo(Frame1pp, QStringLiteral("FlyPos_1p"), QStringLiteral("Flybar position"), std::nullopt, 1,
                      false);
    Text_LCP1 = campo(Frame1pp, QStringLiteral("Text_LCP1"), QStringLiteral("Low Cluster Point"),
                      Grandezza::Lunghezza, 2, false);
    boxRLL_1p = campo(Frame1pp, QStringLiteral("boxRLL_1p"), QStringLiteral("Rear link load"), Grandezza::Massa, 3,
                      false);
    boxFLL_1p = campo(Frame1pp, QStringLiteral("boxFLL_1p"), QStringLiteral("Front link load"), Grandezza::Massa, 4,
                      false);
    Frame1pp->raise();
}

void FormArrayConfig::buildRiquadroStack(QWidget *opzioni)
{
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
    for (int i = 1; i <= 4; ++i) {
        const bool primaCoppia = i <= 2;
        stackSTABILE[size_t(i)] = figura(StackFrame, QStringLiteral("stackSTABILE%1").arg(i), arrayArt::verdettoStack(i),
                                        60 + (primaCoppia ? 0 : 980), 1000, 940, 360);
        stackSTABILE[size_t(i)]->hide();
    }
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
    PictVERDE = figura(verdetto, QStringLiteral("PictVERDE"), arrayArt::semaforo(QColor(0, 190, 0)), 1650, 240, 540, 540);
    PictGIALLO = figura(verdetto, QStringLiteral("PictGIALLO"), arrayArt::semaforo(QColor(250, 220, 0)), 1650, 240, 540, 540);
    PictARANCIO = figura(verdetto, QStringLiteral("PictARANCIO"), arrayArt::semaforo(QColor(255, 130, 0)), 1650, 240, 540, 540);
    PictROSSO = figura(verdetto, QStringLiteral("PictROSSO"), arrayArt::semaforo(QColor(230, 0, 0)), 1650, 240, 540, 540);
    for (QLabel *l : {PictVERDE, PictGIALLO, PictARANCIO, PictROSSO})
        l->hide();
    masheraSafety705 = figura(verdetto, QStringLiteral("masheraSafety705"), arrayArt::maschera705(160, 56), 60, 200, 2180, 640);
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
        m_testiDidascalie[nome] = {QString(), Grandezza::Massa};
        didascalie[nome] = etichetta(carico, testoDidascalia(nome, UnitaMisura::metrica()), 1800, 0, 400, 220,
                                     QStringLiteral("Label_TextTotLoad"));
    }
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
    auto *sf = new QGroupBox(QStringLiteral("Safety factor"), carico);
    placeTwips(sf, 60, 1300, 2180, 1200);
    etichetta(sf, QStringLiteral("Front:"), 60, 260, 700, 255);
    etichetta(sf, QStringLiteral("Rear:"), 60, 560, 700, 255);
    etichetta(sf, QStringLiteral("mechanical check result:"), 60, 860, 2000, 255);
}

void FormArrayConfig::buildDisegniFlybar()
{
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
        const int w = pic->width() > 0 ? pic->width() : twipsToPx(9405);
        const int h = twipsToPx(4245);
        const double x0 = w * 0.08 + 14, x1 = w * 0.92 - 14;
        double cx = x0 + (foro - 1) * (x1 - x0) / std::max(1, fori - 1);
        if (rear)
            cx = w - cx;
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
        marcatori[dot][indice] = d;
        marcatori[l1][indice] = a;
        marcatori[l2][indice] = b;
        marcatori[num][indice] = t;
    };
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
    protoFrontLarge = figura(KAR705_lineart, QStringLiteral("protoFrontLarge"), arrayArt::staffa705(true), 300, 300, 420, 900);
    protoRetroLarge = figura(KAR705_lineart, QStringLiteral("protoRetroLarge"), arrayArt::staffa705(false), 300, 300, 420, 900);
    protoFrontLarge->hide();
    protoRetroLarge->hide();
    etichetta(KAR705_lineart, QStringLiteral("position:"), 900, 300, 900, 255);
    foroN705 = etichetta(KAR705_lineart, QStringLiteral("--"), 1800, 300, 600, 255, QStringLiteral("foroN705"));
    rearfront705 = etichetta(KAR705_lineart, QStringLiteral("--"), 2400, 300, 2000, 255, QStringLiteral("rearfront705"));
    etichetta(KAR705_lineart, QStringLiteral(" pin A:"), 900, 600, 700, 255);
    LabelPina = etichetta(KAR705_lineart, QStringLiteral(" --"), 1600, 600, 600, 255, QStringLiteral("LabelPina"));
    etichetta(KAR705_lineart, QStringLiteral(" pin B:"), 2300, 600, 700, 255);
    LabelPinb = etichetta(KAR705_lineart, QStringLiteral("--"), 3000, 600, 600, 255, QStringLiteral("LabelPinb"));
}

void FormArrayConfig::buildBannerEConsiglio()
{
    banner = WarningBanner::create(this, 9, QStringLiteral("TimerARRAY"));
    WarningLabel = banner.label();
    freccia = banner.arrow();
    TimerARRAY = banner.timer();
    placeTwips(WarningLabel, 6585, 5160, 8430, 255);
    placeTwips(freccia, 13995, 5160, 300, 255);
    WarningLabel->raise();
    freccia->raise();

    // --- hidden ground-subwoofer advice ---
    auto *consiglio = new QGroupBox(this);
    consiglio->setObjectName(QStringLiteral("FrameSubAdvice"));
    TEXTSub_number = uscita(QStringLiteral("TEXTSub_number"), consiglio, false);
    TextSUB_Model = uscita(QStringLiteral("TextSUB_Model"), consiglio, false);
    TEXTSub_pos = uscita(QStringLiteral("TEXTSub_pos"), consiglio, false);
    Label10 = etichetta(consiglio, QStringLiteral(" Suggested  number:"), 60, 240, 1500, 255, QStringLiteral("Label10"));
    placeTwips(TextSUB_Model, 1600, 0, 900, 270);
    placeTwips(TEXTSub_number, 1600, 240, 900, 270);
    etichetta(consiglio, QStringLiteral(" Position:"), 60, 540, 1500, 255);
    placeTwips(TEXTSub_pos, 1600, 540, 900, 270);
    consiglio->hide();
}

bool FormArrayConfig::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (watched == TEXTBoxGrd_change) {
            const QString testo = ke->text();
            const int key = ke->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
                confermaGriglia();
                return true;
            }
            if (key == Qt::Key_Backspace)
                return false;
            if (testo.size() == 1 && (testo[0].isDigit() || testo[0] == sep() || testo[0] == QLatin1Char('-')))
                return false;
            if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End)
                return false;
            return true;
        }
        // Combos: a value can only be picked from the list.
        for (int k = 1; k <= 20; ++k)
            if (watched == ComboBX[size_t(k)] || watched == ComboBX[size_t(k)]->lineEdit())
                if (!ke->text().isEmpty() || ke->key() == Qt::Key_Delete)
                    return true;
    } else if (t == QEvent::FocusIn) {
        if (watched == TEXTSUM) {
            aggiornaListe();
        } else if (watched == TEXTBoxGrd_change) {
            sfondo(TEXTBoxGrd_change, kGiallo);
        } else {
            for (int k = 1; k <= 20; ++k) {
                if (watched == ComboBX[size_t(k)])
                    sfondo(ComboBX[size_t(k)]->lineEdit(), kGiallo);
                if (watched == TEXTANG[size_t(k)] && m_state.pagine.formAttivo != QLatin1String("FormVenue")
                    && ArrayFlgAuto->isEnabled() && ArrayFlgAuto->isVisible())
                    QTimer::singleShot(0, ArrayFlgAuto, [this] { ArrayFlgAuto->setFocus(); });
            }
        }
    } else if (t == QEvent::FocusOut) {
        if (watched == TEXTBoxGrd_change)
            sfondo(TEXTBoxGrd_change, kBianco);
        for (int k = 1; k <= 20; ++k)
            if (watched == ComboBX[size_t(k)])
                sfondo(ComboBX[size_t(k)]->lineEdit(), kBianco);
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Load and lists

void FormArrayConfig::Form_Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    caricaAngoli();
    mostraNotaSplay();
}

void FormArrayConfig::caricaAngoli()
{
    QStringList segnaposto;
    for (int v = 0; v <= 24; v += 2)
        segnaposto << QString::number(v);
    for (int k = 1; k <= 16; ++k) {
        ComboBX[size_t(k)]->addItems(segnaposto);
    }
}

std::optional<double> FormArrayConfig::angolo(const QString &testo) const
{
    return parseNumber(testo, sep());
}

QString FormArrayConfig::testoAngolo(const std::optional<double> &v) const
{
    return v ? numText(*v, sep()) : QString();
}

void FormArrayConfig::setComboValue()
{
    const std::optional<int> somma = splay::righeCalcolate(m_state, s(), sep());
    if (flgMan_change->isChecked())
        TEXTBoxGrd_change->show();
    TEXTBoxGrd_change->setText(testoAngolo(m_state.editor.griglia));
    if (!somma) {
        // Every row starts empty and hidden; an array that does not fit shows none.
        for (int k = 1; k <= 20; ++k) {
            ComboBX[size_t(k)]->clear();
            ComboBX[size_t(k)]->setEditText(QString());
            ComboBX[size_t(k)]->hide();
        }
        return;
    }
    mostraRighe();
    TEXTtarget->setText(testoCopertura(*somma));
    TEXTSUM->setText(testoCopertura(*somma));
    coloraSomma();
}

void FormArrayConfig::mostraRighe()
{
    const int N = n();
    const int S = s();
    const bool sospeso = m_state.venue.flagSospeso;
    const bool manuale = m_state.editor.manuale;
    const catalogo::CodiceModello mod = m_state.venue.codiceModello;
    const bool entra = N >= 1 && S + N <= 20;
    const QStringList splayList = entra ? splay::listaSplay(mod, sep()) : QStringList();
    for (int k = 1; k <= 20; ++k) {
        QComboBox *c = ComboBX[size_t(k)];
        c->clear();
        // The array's rows offer the model's splays, a stacked array's base row its tilts.
        if (entra && k > S && k <= S + N)
            c->addItems(!sospeso && k == S + N ? splay::listaBase(mod, sep()) : splayList);
        c->setEditText(testoAngolo(m_state.editor.combo[size_t(k)]));
        c->setVisible(manuale && splay::rigaDelProgetto(sospeso, N, S, k));
    }
    if (!entra)
        return;
    for (QLabel *l : gridLabel)
        l->hide();
    gridLabel[sospeso ? 0 : size_t(N - 1)]->show();
    flgMan_change->setEnabled(!(manuale && !sospeso));
}

void FormArrayConfig::disponiIngressi()
{
    const EditorSplay &ed = m_state.editor;
    const TestMeccanico &t = m_state.meccanica;
    {
        // The boxes show the state; their handlers would only write it back.
        const QSignalBlocker b1(ArrayFlgAuto), b2(ArrayFlgManual), b3(flgMan_saf), b4(flgMan_change),
            b5(ArrayFlgFRONT), b6(ArrayFlgREAR), b7(ArrayFlg_1P), b8(ArrayFlg_2P);
        ArrayFlgAuto->setChecked(!ed.manuale);
        ArrayFlgManual->setChecked(ed.manuale);
        flgMan_saf->setChecked(ed.sicurezza);
        flgMan_change->setChecked(ed.grigliaAttiva);
        ArrayFlgFRONT->setChecked(t.flagFront);
        ArrayFlgREAR->setChecked(!t.flagFront);
        ArrayFlg_1P->setChecked(t.flag1PP);
        ArrayFlg_2P->setChecked(!t.flag1PP);
    }
    for (QWidget *w : {static_cast<QWidget *>(textMan_opt), static_cast<QWidget *>(flgMan_saf),
                       static_cast<QWidget *>(flgMan_change)})
        w->setVisible(ed.manuale);
    TEXTBoxGrd_change->setVisible(ed.manuale && ed.grigliaAttiva);
    TEXTBoxGrd_change->setText(testoAngolo(ed.griglia));
    mostraRighe();
    // Target and Current alike: the rows as they stand are the design.
    QStringList righe;
    for (int k = 1; k <= kRigheFile; ++k)
        righe << campoArrayVoce(kRigaGriglia + k)->leggi(m_state);
    const QString somma = testoCopertura(progetto::sommaRighe(
        righe, m_state.pagine.separatoreDecimale.isEmpty() ? QString(decimalSeparator())
                                                           : m_state.pagine.separatoreDecimale));
    TEXTtarget->setText(somma);
    TEXTSUM->setText(somma);
    coloraSomma();
    mostraFigurePresa();
}

void FormArrayConfig::mostraFigurePresa()
{
    const bool front = m_state.meccanica.flagFront;
    const bool due = !m_state.meccanica.flag1PP;
    const bool kar703 = m_state.venue.codiceModello == catalogo::Kar703;
    const bool kar701 = m_state.venue.codiceModello == catalogo::Kar701;
    Picture1[1]->setVisible(kar703 && !front);
    PictFRONT_2p->setVisible(kar703 && due && front);
    PictREAR_2p->setVisible(kar703 && due && !front);
    Picture1_701A->setVisible(kar701 && !due);
    Picture2_701A->setVisible(kar701 && due);
    Frame1pp->setVisible(!due);
}

void FormArrayConfig::hideAngleCombos()
{
    for (int k = 1; k <= 20; ++k)
        ComboBX[size_t(k)]->hide();
    TEXTBoxGrd_change->hide();
    TEXTtarget->setText(QString());
    TEXTSUM->setText(QString());
    coloraSomma();
}

void FormArrayConfig::aggiornaListe()
{
    // Lists back and each combo's accepted value as its text, on the same rows
    // as the filling (shifted by the flown subwoofers).
    const int N = n();
    const int S = s();
    const bool sospeso = m_state.venue.flagSospeso;
    const catalogo::CodiceModello mod = m_state.venue.codiceModello;
    if (N < 1 || S + N > 20)
        return;
    const QStringList splayList = splay::listaSplay(mod, sep());
    if (splayList.isEmpty())
        return;
    if (!sospeso)
        for (int k = 1; k <= 20; ++k)
            ComboBX[size_t(k)]->clear();
    for (int i = 1; i <= N; ++i) {
        const int riga = S + i;
        QComboBox *c = ComboBX[size_t(riga)];
        const bool base = !sospeso && i == N;
        const QStringList lista = base ? splay::listaBase(mod, sep()) : splayList;
        c->clear();
        c->addItems(lista);
        const std::optional<double> &v = m_state.editor.combo[size_t(riga)];
        QString testo;
        if (lista.isEmpty()) {
            testo = testoAngolo(v); // the KAR705-A base row has no list: it keeps its tilt
        } else if (v) {
            for (const QString &e : lista)
                if (angolo(e) == v)
                    testo = e;
        }
        c->setEditText(testo);
    }
}

// ---------------------------------------------------------------------------
// Modes and options

void FormArrayConfig::ArrayFlgAuto_Click()
{
    const bool auto_ = ArrayFlgAuto->isChecked();
    if (ArrayFlgManual->isChecked() == auto_) {
        // The partner box follows; its own handler finds the pair settled.
        QSignalBlocker b(ArrayFlgManual);
        ArrayFlgManual->setChecked(!auto_);
    }
    m_state.editor.manuale = !auto_;
    if (auto_) {
        if (flagMsgAuto != 100) {
            messageBox(QStringLiteral("Now switching to - Auto MODE - each angles will be recovered to caluated values"));
            flagMsgAuto = 100;
        }
        textMan_opt->hide();
        flgMan_saf->setChecked(true);
        flgMan_change->setChecked(false);
        flgMan_saf->hide();
        flgMan_change->hide();
        // The computed rows come back and the rigging follows them: nothing
        // of the manual run stays on the page.
        setComboValue();
        hideAngleCombos();
        aggiornaGeometria();
        aggiornaCluster();
        baricentro2();
    } else {
        flgMan_change->setChecked(false);
        if (flagMsgManual != 100) {
            messageBox(QStringLiteral("Now switching to - Manual MODE - You can select each cab's angle checking total SUM"));
            flagMsgManual = 100;
        }
        textMan_opt->show();
        flgMan_saf->show();
        flgMan_change->show();
        setComboValue();
    }
}

void FormArrayConfig::ArrayFlgManual_Click()
{
    const bool manuale = ArrayFlgManual->isChecked();
    if (ArrayFlgAuto->isChecked() == manuale) {
        {
            QSignalBlocker b(ArrayFlgAuto);
            ArrayFlgAuto->setChecked(!manuale);
        }
        ArrayFlgAuto_Click();
    }
}

void FormArrayConfig::flgMan_saf_Click()
{
    m_state.editor.sicurezza = flgMan_saf->isChecked();
    const QString tag = flgMan_saf->property("Tag").toString();
    if (flgMan_saf->isChecked()) {
        if (tag != QLatin1String("pressed") && tag != QLatin1String("pressed2")) {
            messageBox(QStringLiteral("Now switching to safety-manual mode. Each cab's angle must be continous!"),
                       MsgButtons::Ok, MsgIcon::Exclamation);
            flgMan_saf->setProperty("Tag", QStringLiteral("pressed"));
        }
        messageBox(QStringLiteral("Original value are going to be charged"), MsgButtons::Ok, MsgIcon::Information);
        setComboValue();
        updateAngleSum();
        aggiornaGeometria();
        aggiornaCluster2();
        baricentro2();
    } else if (tag != QLatin1String("pressed2")) {
        messageBox(QStringLiteral("Now switching to non safety-manual mode. You can enter even non continous values"),
                   MsgButtons::Ok, MsgIcon::Exclamation);
        flgMan_saf->setProperty("Tag", QStringLiteral("pressed2"));
    }
}

void FormArrayConfig::flgMan_change_Click()
{
    m_state.editor.grigliaAttiva = flgMan_change->isChecked();
    if (flgMan_change->isChecked()) {
        TEXTBoxGrd_change->show();
        m_state.editor.griglia = m_state.editor.calcolati[1];
        TEXTBoxGrd_change->setText(testoAngolo(m_state.editor.griglia));
        return;
    }
    TEXTBoxGrd_change->hide();
    updateAngleSum();
    aggiornaGeometria();
    aggiornaCluster2();
    if (m_state.venue.flagSospeso)
        baricentro2();
}

// ---------------------------------------------------------------------------
// Picks

namespace {

splay::Colonna colonna(const std::array<QComboBox *, 21> &combo, const EditorSplay &ed)
{
    splay::Colonna c;
    for (int k = 1; k <= 20; ++k) {
        c.valore[size_t(k)] = splay::valoreIntero(ed.combo[size_t(k)]);
        c.visibile[size_t(k)] = !combo[size_t(k)]->isHidden();
    }
    return c;
}

} // namespace

bool FormArrayConfig::testVal(int k)
{
    splay::Colonna c = colonna(ComboBX, m_state.editor);
    c.valore[size_t(k)] = splay::valoreIntero(ComboBX[size_t(k)]->currentText());
    const splay::EsitoTestVal e = splay::testVal(m_state.venue.codiceModello, flgMan_saf->isChecked(),
                                                 m_state.venue.flagSospeso, k, n(), s(), c);
    if (e.erroreControllo)
        messageBox(QStringLiteral("warning: error testVal control"));
    return e.accetta;
}

void FormArrayConfig::ComboBX_Click(int k)
{
    if (k < 1 || k > 20)
        return;
    QComboBox *c = ComboBX[size_t(k)];
    const std::optional<double> v = angolo(c->currentText());
    if (!v || !testVal(k)) {
        messageBox(QStringLiteral("You can't enter ") + numText(v.value_or(0)) + QStringLiteral("°, angle value for #")
                   + QString::number(k) + QStringLiteral(" cab. You have to use a nearest value! "));
        // The refused text never stays: the box shows the accepted value again.
        c->setEditText(testoAngolo(m_state.editor.combo[size_t(k)]));
        return;
    }
    m_state.editor.combo[size_t(k)] = v;
    updateAngleSum();
    if (!m_state.venue.flagSospeso)
        storeStackAngles();
    aggiornaGeometria();
    aggiornaCluster2();
    baricentro2();
}

void FormArrayConfig::updateAngleSum()
{
    const splay::Colonna c = colonna(ComboBX, m_state.editor);
    const int somma = splay::sommaCorrente(n(), s(), !m_state.venue.flagSospeso, !ComboBX[1]->isHidden(), c);
    TEXTSUM->setText(testoCopertura(somma));
    coloraSomma();
}

void FormArrayConfig::coloraSomma()
{
    // Without a target there is nothing to compare: the box is plain.
    if (TEXTtarget->text().isEmpty()) {
        testoColore(TEXTSUM, Qt::black, kBianco);
        return;
    }
    QFont f = TEXTSUM->font();
    f.setBold(true);
    TEXTSUM->setFont(f);
    if (valoreCopertura(TEXTtarget) == valoreCopertura(TEXTSUM))
        testoColore(TEXTSUM, Qt::black, kBianco);
    else
        testoColore(TEXTSUM, QColor(255, 0, 0), kGiallo);
}

void FormArrayConfig::storeStackAngles()
{
    const int N = n();
    const int S = s();
    if (N < 1 || S + N > 20)
        return;
    for (int i = 1; i <= N - 1; ++i)
        m_state.angoli.angoliOut[size_t(N - i + 1)] = m_state.editor.combo[size_t(S + i)].value_or(0);
    m_state.angoli.angoliCalc[1] = m_state.editor.combo[size_t(S + N)].value_or(0);
}

void FormArrayConfig::confermaGriglia()
{
    // An empty box, or a refused angle, brings the computed grid angle back.
    std::optional<double> griglia = m_state.editor.calcolati[1];
    const QString testo = TEXTBoxGrd_change->text();
    if (!testo.isEmpty()) {
        aggiornaGeometria();
        if (const auto v = splay::angoloGriglia(testo, sep()))
            griglia = v;
        else // out of range or no number at all
            messageBox(QStringLiteral("Value range [-45°, 45]"), MsgButtons::Ok, MsgIcon::Exclamation);
    }
    m_state.editor.griglia = griglia;
    TEXTBoxGrd_change->setText(testoAngolo(griglia));
    aggiornaGeometria();
    updateAngleSum();
    aggiornaCluster2();
    baricentro2();
    if (!ComboBX[1]->isHidden())
        ComboBX[1]->setFocus();
    else if (s() + 2 <= 20 && !ComboBX[size_t(s() + 2)]->isHidden())
        ComboBX[size_t(s() + 2)]->setFocus();
}

void FormArrayConfig::baricentro2()
{
    calcolaRigging();
}

// ---------------------------------------------------------------------------
// Cluster view and geometry

namespace {

void colori(Cluster *c)
{
    c->setBackColor(int(winRgb(255, 255, 255)));
    c->setForeColor(0);
    c->setScaleColor(0);
    c->setTextColor(0);
    c->setOutLineColor(int(winRgb(0, 0, 255)));
    c->setTextColor(int(winRgb(255, 155, 0)));
}

void scriviAngoli(Cluster *c, const std::vector<float> &angoli)
{
    for (size_t i = 0; i < angoli.size(); ++i) {
        c->setIdx(int(i));
        c->setAngle(angoli[i]);
    }
}

} // namespace

void FormArrayConfig::aggiornaCluster()
{
    const auto &v = m_state.venue;
    Cluster1->setInclinazione(int(roundHalfEven(v.angoloStage)));
    Cluster1->setSubStkN(m_state.sub.numSubStack);
    colori(Cluster1);
    Cluster1->setSubStkTYP(catalogo::numeroSub(m_state.sub.tipoSubStack));
    Cluster1->setArrModel(catalogo::numeroModello(v.codiceModello));
    Cluster1->setClusterType(v.flagSospeso ? QStringLiteral("Flown") : QStringLiteral("Stacked"));
    scriviAngoli(Cluster1, splay::angoliCalcolati(m_state));
    Cluster1->setNCluster(v.numeroCasse);
    Cluster1->Draw();
}

void FormArrayConfig::aggiornaCluster2()
{
    const auto &v = m_state.venue;
    const auto &ed = m_state.editor;
    colori(Cluster1);
    Cluster1->setArrModel(catalogo::numeroModello(v.codiceModello));
    Cluster1->setClusterType(v.flagSospeso ? QStringLiteral("Flown") : QStringLiteral("Stacked"));
    std::array<float, 21> combo{};
    for (int k = 1; k <= 20; ++k)
        combo[size_t(k)] = float(ed.combo[size_t(k)].value_or(0));
    Cluster1->setIdx(0);
    float top = Cluster1->Angle();
    if (ed.grigliaAttiva) {
        if (ed.griglia)
            top = float(-*ed.griglia);
    } else {
        top = float(-ed.calcolati[1].value_or(0));
    }
    scriviAngoli(Cluster1, splay::angoliEditati(v.flagSospeso, v.numeroCasse, s(), top, combo));
    Cluster1->setNCluster(v.numeroCasse);
    Cluster1->setClusterType(v.flagSospeso ? QStringLiteral("Flown") : QStringLiteral("Stacked"));
    Cluster1->Draw();
}

void FormArrayConfig::aggiornaGeometria()
{
    const auto angoli = geo::caricaAngoliDEF(geo::righeDaEditore(m_state.editor), m_state.venue);
    if (!angoli)
        return;
    m_state.geometria.angoliCasse = *angoli;
    const auto pos = geo::coordinate_cabs_centro(m_state.geometria, m_state.venue, m_state.unita);
    if (!pos)
        return;
    // A stack's lowest point is where it stands, not the end of a chain hung
    // from the venue's suspension height: the design's one figure.
    const std::optional<double> lcp = m_state.venue.flagSospeso ? std::nullopt : geo::lcpProgetto(m_state);
    const QString lcpTesto = lcp ? geo::testoLcpMetri(*lcp, m_state.unita) : pos->lcpTesto;
    Text_LCP1->setText(lcpTesto);
    TextLCP2->setText(lcpTesto);
    Cluster1->setArrayScaleX(pos->arrayScaleX);
    Cluster1->setArrayScaleY(pos->arrayScaleY);
    Cluster1->setArrayXn(pos->arrayXn);
}

// ---------------------------------------------------------------------------
// Rigging

// The rigging run and the hole check are one step: the boxes then show the
// run's figures with the hole that run found.
void FormArrayConfig::calcolaRigging()
{
    eseguiRigging();
    caricaDati();
}

void FormArrayConfig::eseguiRigging()
{
    if (!m_state.venue.flagSospeso) {
        rig::azzeraRiggingVolato(m_state.meccanica);
        for (QLineEdit *e : {mass_1p, mass_2p, FlyPos_1p})
            e->clear();
        scriviCarichi();
        verificaStabilitaStack();
        return;
    }
    m_avvisoRigging.clear();
    const std::optional<rig::IngressoRigging> in = rig::ingressoDaEditore(m_state);
    if (!in)
        return;
    TestMeccanico &t = m_state.meccanica;
    const rig::EsitoRigging e = rig::calcolaRigging(t, *in);
    if (!e.eseguito) {
        m_avvisoRigging = e.avviso;
        return;
    }
    const bool kar705 = m_state.venue.codiceModello == catalogo::Kar705;
    const double fm = m_state.unita.fattoreMassa();
    mostraDidascalie();
    if (!kar705) {
        for (QLabel *l : {PictVERDE, PictGIALLO, PictARANCIO, PictROSSO})
            l->hide();
        // A hole the mechanics refuse has no verdict.
        if (e.verdetto && !e.foro.fuoriRange) {
            switch (*e.verdetto) {
            case rig::ClasseSF::Verde: PictVERDE->show(); break;
            case rig::ClasseSF::Giallo: PictGIALLO->show(); break;
            case rig::ClasseSF::Arancio: PictARANCIO->show(); break;
            case rig::ClasseSF::Rosso: PictROSSO->show(); break;
            }
        }
    }
    if (m_flyPosLarghezza == 0) {
        m_flyPosLarghezza = FlyPos_1p->width();
        m_flyPosX = FlyPos_1p->x();
    }
    // The KAR705-A's pin pair needs three boxes' width, more than the frame
    // has beside the caption: the box then takes the caption's row, ending
    // where it always ends, and says itself what it shows.
    QWidget *didascalia = Frame1pp->findChild<QWidget *>(QStringLiteral("Label_FlyPos_1p"));
    const int larga = std::min(m_flyPosLarghezza * 3, m_flyPosX + m_flyPosLarghezza - 2);
    FlyPos_1p->move(kar705 ? m_flyPosX + m_flyPosLarghezza - larga : m_flyPosX, FlyPos_1p->y());
    if (didascalia)
        didascalia->setVisible(!kar705);
    if (kar705) {
        FlyPos_1p->setFixedWidth(larga);
        FlyPos_1p->setText(QStringLiteral("Pin A: ") + LabelPina->text() + QStringLiteral("Pin B: ") + LabelPinb->text());
    }
    const QString massa = testoIntero(t.massaTotale * fm);
    mass_1p->setText(massa);
    mass_2p->setText(massa);
    if (collegamenti.riggingCambiato)
        collegamenti.riggingCambiato();
    if (!kar705) {
        FlyPos_1p->setFixedWidth(m_flyPosLarghezza);
        FlyPos_1p->setText(QString::number(t.foroFlybar));
    }
    scriviCarichi();
    if (e.messaggioNegativo)
        messageBox(QLatin1String(rig::kNegativo));
}

// The only writer of the link- and pick-load boxes, in the texts the report
// prints; a stacked array hangs from nothing and leaves them empty.
void FormArrayConfig::scriviCarichi()
{
    if (!m_state.venue.flagSospeso) {
        for (QLineEdit *e : {boxFLL_1p, boxFLL_2p, boxRLL_1p, boxRLL_2p, p_a_ant, p_a_post})
            e->clear();
        return;
    }
    const rig::TestiCarichi c = rig::testiCarichi(m_state);
    boxFLL_1p->setText(c.linkFront);
    boxFLL_2p->setText(c.linkFront);
    boxRLL_1p->setText(c.linkRear);
    boxRLL_2p->setText(c.linkRear);
    p_a_ant->setText(c.presaFront);
    p_a_post->setText(c.presaRear);
    p_a_ant->setEnabled(c.presaConCarico);
    p_a_post->setEnabled(c.presaConCarico);
}

void FormArrayConfig::mostraMarcatore(const QString &gruppo, int indice, bool visibile)
{
    const auto g = marcatori.find(gruppo);
    if (g == marcatori.end())
        return;
    const auto m = g->second.find(indice);
    if (m != g->second.end())
        m->second->setVisible(visibile);
}

void FormArrayConfig::caricaDati()
{
    const auto &v = m_state.venue;
    TestMeccanico &t = m_state.meccanica;
    const double fm = m_state.unita.fattoreMassa();
    // The total of the load panel is the mass the engine (or the stack panel) found.
    if (v.flagSospeso) {
        TextTotLoad->setText(testoIntero(t.massaTotale * fm));
    } else {
        const auto massa = parseNumber(rig::testoMassaStack(v.codiceModello, v.numeroCasse, m_state.sub.numSubStack,
                                                            m_state.sub.pesoSubStack));
        TextTotLoad->setText(testoIntero(massa.value_or(0) * fm));
        return;
    }
    m_state.mira.pinFuoriRange = false;
    banner.clear();
    timerOff();
    freccia->hide();
    const int L = t.foroFlybar;
    const rig::EsitoForo f = rig::verificaForo(v.codiceModello, L);
    for (const QString &m : f.messaggi)
        aggiungiWarningArray(banner, m);
    m_state.mira.pinFuoriRange = f.fuoriRange;
    if (!m_avvisoRigging.isEmpty())
        aggiungiWarningArray(banner, m_avvisoRigging);

    for (QLabel *st : Staffa705)
        st->hide();
    protoFrontLarge->hide();
    protoRetroLarge->hide();
    for (QLabel *l : {LabelPina, LabelPinb, foroN705, rearfront705})
        l->setText(QStringLiteral("--"));

    scriviCarichi();
    const bool kar705 = v.codiceModello == catalogo::Kar705;
    const bool fuori = m_state.mira.pinFuoriRange;
    auto estremi = [this] {
        Staffa705[0]->setPixmap(arrayArt::staffa705(true));
        Staffa705[21]->setPixmap(arrayArt::staffa705(false));
        Staffa705[0]->show();
        Staffa705[21]->show();
    };
    if (fuori || !kar705) {
        if (ArrayFlg_2P->isChecked())
            estremi();
        for (auto &g : marcatori)
            for (auto &m : g.second)
                m.second->hide();
        if (t.flag1PP && !fuori) {
            const bool mzr = v.codiceModello == catalogo::Mzr502;
            Hide17->setVisible(!mzr);
            Hide17_2->setVisible(!mzr);
            const QStringList foro = {QStringLiteral("Shape1"), QStringLiteral("Line17"), QStringLiteral("Line16"),
                                      QStringLiteral("Label5")};
            if (L == 17) {
                for (const QString &g : foro)
                    mostraMarcatore(g, 0, true);
                mostraMarcatore(QStringLiteral("Line16"), 2, true);
                mostraMarcatore(QStringLiteral("Label5"), 1, true);
            } else {
                for (const QString &g : foro) {
                    mostraMarcatore(g, 20 + L, true);
                    mostraMarcatore(g, 53 - L, true);
                }
                if (L <= 9)
                    for (const char *g : {"Shape5", "Line4", "Line6", "Label20"})
                        mostraMarcatore(QLatin1String(g), L - 1, true);
            }
            for (const char *g : {"bollinoForoMZR", "LineMZRv", "LineMZRo", "numMZR"})
                mostraMarcatore(QLatin1String(g), L - 1, true);
        }
    } else if (ArrayFlg_2P->isChecked()) {
        estremi();
    } else {
        const rig::Pin705 p = rig::pin705(L);
        foroN705->setText(QString::number(L));
        rearfront705->setText(p.direzione);
        protoFrontLarge->setVisible(p.fronte);
        protoRetroLarge->setVisible(!p.fronte);
        if (p.staffa >= 0 && p.staffa <= 21) {
            Staffa705[size_t(p.staffa)]->setPixmap(arrayArt::staffa705(p.fronte));
            Staffa705[size_t(p.staffa)]->show();
        }
        LabelPina->setText(QString::number(p.pinA));
        LabelPinb->setText(QString::number(p.pinB));
        FlyPos_1p->setText(QStringLiteral("Pin A: %1  Pin B: %2").arg(p.pinA).arg(p.pinB));
    }
    // Two pick points: a hoist without load is judged on every run.
    dueTiri();
}

void FormArrayConfig::dueTiri()
{
    TestMeccanico &t = m_state.meccanica;
    if (!m_state.venue.flagSospeso)
        return;
    if (rig::dueTiriImpossibile(t))
        aggiungiWarningArray(banner, QLatin1String(rig::kDueTiri));
    t.tag = rig::tagVolato(t);
}

void FormArrayConfig::ArrayFlgFRONT_Click()
{
    // The two boxes and flagFront always move together; only an enabled box
    // reruns the rigging.
    TestMeccanico &t = m_state.meccanica;
    const bool front = ArrayFlgFRONT->isChecked();
    {
        QSignalBlocker b(ArrayFlgREAR);
        ArrayFlgREAR->setChecked(!front);
    }
    t.flagFront = front;
    if (!ArrayFlgFRONT->isEnabled())
        return;
    Picture1[1]->setVisible(!front);
    calcolaRigging();
    const bool due = ArrayFlg_2P->isChecked();
    PictFRONT_2p->setVisible(due && front);
    PictREAR_2p->setVisible(due && !front);
}

void FormArrayConfig::ArrayFlgREAR_Click()
{
    ArrayFlgFRONT->setChecked(!ArrayFlgREAR->isChecked());
}

void FormArrayConfig::ArrayFlg_1P_Click()
{
    ArrayFlg_2P->setChecked(!ArrayFlg_1P->isChecked());
}

void FormArrayConfig::ArrayFlg_2P_Click()
{
    TestMeccanico &t = m_state.meccanica;
    const bool kar703 = m_state.venue.codiceModello == catalogo::Kar703;
    const bool due = ArrayFlg_2P->isChecked();
    {
        QSignalBlocker b(ArrayFlg_1P);
        ArrayFlg_1P->setChecked(!due);
    }
    t.flag1PP = !due;
    t.tag = QLatin1String(rig::kTagOK);
    calcolaRigging();
    if (kar703) {
        PictFRONT_2p->setVisible(due && ArrayFlgFRONT->isChecked());
        PictREAR_2p->setVisible(due && !ArrayFlgFRONT->isChecked());
    } else {
        Picture1_701A->setVisible(!due);
        Picture2_701A->setVisible(due);
    }
    Frame1pp->setVisible(!due);
    // Either way the loads change: the rigging runs for the option now on.
    calcolaRigging();
}

// ---------------------------------------------------------------------------
// Stacked array

void FormArrayConfig::stackOPTIONS()
{
    const auto &v = m_state.venue;
    if (v.flagSospeso) {
        StackFrame->hide();
        if (v.codiceModello != catalogo::Mzr502) {
            ArrayFlgAuto->setEnabled(true);
            ArrayFlgManual->setEnabled(true);
        }
        m_state.stack = {};
    } else {
        mass_stack->setText(
            rig::testoMassaStack(v.codiceModello, v.numeroCasse, m_state.sub.numSubStack, m_state.sub.pesoSubStack));
        m_state.stack.massa = mass_stack->text();
        if (collegamenti.mostraStackAnteprima)
            collegamenti.mostraStackAnteprima();
        StackFrame->show();
        StackedImage->show();
        HideSub->setVisible(m_state.sub.numSubStack == 0);
        Cluster1->setSubStkN(m_state.sub.numSubStack);
        aggiornaCluster2();
    }
    if (collegamenti.nascondiAnteprima)
        collegamenti.nascondiAnteprima();
}

void FormArrayConfig::applicaModello()
{
    const bool sospeso = m_state.venue.flagSospeso;
    if (sospeso) {
        ArrayFlg_1P->setEnabled(true);
        ArrayFlg_2P->setEnabled(true);
    }
    const catalogo::CodiceModello modello = m_state.venue.codiceModello;
    const bool k703 = modello == catalogo::Kar703, k701 = modello == catalogo::Kar701,
               mzr = modello == catalogo::Mzr502, k705 = modello == catalogo::Kar705;
    if (!(k703 || k701 || mzr || k705))
        return;
    // A two-pick-point choice stays when the page is shown again; only a model
    // that cannot hang from two points goes back to one.
    const bool duePuntiVietati = mzr;
    if (duePuntiVietati && !ArrayFlg_1P->isChecked())
        ArrayFlg_1P->setChecked(true);
    KAR705_lineart->setVisible(k705);
    masheraSafety705->setVisible(k705);
    if (!k705)
        PictFRONTmzr_2p->setVisible(mzr);
    if (!k705)
        Picture1_701A->setVisible(k701);
    if (mzr) {
        ArrayFlg_1P->setEnabled(false);
        ArrayFlg_2P->setEnabled(false);
        if (!ArrayFlgFRONT->isChecked())
            ArrayFlgFRONT->setChecked(true);
    }
    if (k703) {
        ArrayFlgREAR->setEnabled(sospeso);
        ArrayFlgFRONT->setEnabled(sospeso);
    } else if (k705) {
        if (sospeso) {
            ArrayFlgREAR->setEnabled(false);
            ArrayFlgFRONT->setEnabled(false);
        }
    } else {
        ArrayFlgREAR->setEnabled(false);
        ArrayFlgFRONT->setEnabled(false);
    }
    PictureN->setVisible(k701);
    // A stack hangs from no flybar: the diagram area shows the stacked system
    // alone, whatever flybar and hole an earlier flown design left shown; a
    // flown design gets its flybar pictures back from its own choices.
    StackedImage->setVisible(!sospeso);
    Picture1[2]->setVisible(sospeso);
    if (sospeso) {
        mostraFigurePresa();
        return;
    }
    HideSub->setVisible(m_state.sub.numSubStack == 0);
    for (QLabel *l : {Picture1[1], PictFRONT_2p, PictREAR_2p, Picture1_701A, Picture2_701A, PictureN, PictFRONTmzr_2p,
                      KAR705_lineart})
        l->hide();
}

void FormArrayConfig::passaAdAuto()
{
    ArrayFlgAuto->setChecked(true);
}

void FormArrayConfig::verificaStabilitaStack()
{
    for (int i = 1; i <= 4; ++i)
        stackSTABILE[size_t(i)]->hide();
    for (QLabel *l : {PictARANCIO, PictROSSO, PictGIALLO, PictVERDE})
        l->hide();
    LabelStkTEST->hide();
    stackNonTestato->hide();
    const rig::EsitoStack st = rig::verificaStabilitaStack(rig::ingressoStack(m_state));
    m_state.stack.verdetto = st.verdetto;
    if (!m_state.venue.flagSospeso && collegamenti.mostraStackAnteprima)
        collegamenti.mostraStackAnteprima();
    if (st.verdetto) {
        stackSTABILE[st.verdetto->bilanciato ? 1 : 2]->show();
        stackSTABILE[st.verdetto->prova10 ? 3 : 4]->show();
    }
    stackNonTestato->setVisible(st.nonTestato);
    // The preview's caption names the subwoofer actually stacked.
    if (!st.didascaliaSub.isEmpty() && collegamenti.riggingCambiato)
        collegamenti.riggingCambiato();
    if (!st.tag.isEmpty())
        m_state.meccanica.tag = st.tag;
    if (collegamenti.mostraStabilitaMeccanica)
        collegamenti.mostraStabilitaMeccanica(st);
    LabelStkTEST->show();
}

// ---------------------------------------------------------------------------
// Banner, hooks, print

void FormArrayConfig::timerOn()
{
    TimerARRAY->start();
}

void FormArrayConfig::timerOff()
{
    TimerARRAY->stop();
}

bool FormArrayConfig::warningBlinking() const
{
    return banner.isBlinking();
}

void FormArrayConfig::registraAngoliCalcolati(ProjectState &s, const QStringList &righe)
{
    for (int k = 1; k <= 20; ++k)
        s.editor.calcolati[size_t(k)] = k - 1 < righe.size() ? parseNumber(righe[k - 1]) : std::nullopt;
}

void FormArrayConfig::scriviAngoliCalcolati(const QStringList &righe)
{
    registraAngoliCalcolati(m_state, righe);
    mostraAngoliCalcolati();
}

void FormArrayConfig::mostraAngoliCalcolati()
{
    for (int k = 1; k <= 20; ++k)
    {
        const std::optional<double> &v = m_state.editor.calcolati[size_t(k)];
        TEXTANG[size_t(k)]->setText(v ? numText(*v, sep()) : QStringLiteral("--"));
    }
    mostraNotaSplay();
}

void FormArrayConfig::mostraNotaSplay()
{
    const QString nota = m_state.mira.notaSplay();
    notaSplay->setText(nota);
    notaSplay->setVisible(!nota.isEmpty());
}

void FormArrayConfig::impostaEtichetteImperiali()
{
    mostraDidascalie();
}

QString FormArrayConfig::testoDidascalia(const QString &nome, const UnitaMisura &u) const
{
    const TestoDidascalia &d = m_testiDidascalie.at(nome);
    const QString unita = d.grandezza == Grandezza::Massa ? u.didascaliaMassa() : u.didascaliaLunghezza();
    return d.testo.isEmpty() ? unita : d.testo + QLatin1Char(' ') + unita;
}

void FormArrayConfig::mostraDidascalie()
{
    const UnitaMisura link = rig::unitaCarichiLink(m_state.venue.codiceModello, m_state.unita);
    for (auto &[nome, lab] : didascalie) {
        const bool carichiLink = nome.startsWith(QLatin1String("boxRLL")) || nome.startsWith(QLatin1String("boxFLL"));
        lab->setText(testoDidascalia(nome, carichiLink ? link : m_state.unita));
    }
}

void FormArrayConfig::applicaNotizia(const NotiziaPaginaArray &n)
{
    if (n.hideSubVisible)
        HideSub->setVisible(*n.hideSubVisible);
    if (n.flgManSafEnabled)
        flgMan_saf->setEnabled(*n.flgManSafEnabled);
    if (n.flgManChangeEnabled)
        flgMan_change->setEnabled(*n.flgManChangeEnabled);
    if (n.label10)
        Label10->setText(*n.label10);
}

void FormArrayConfig::applicaDisegni(const NotiziaDisegni &n)
{
    if (n.nSub)
        Cluster1->setNSub(float(*n.nSub));
}

void FormArrayConfig::scriviConsiglioSub(const std::optional<QString> &modello, const std::optional<QString> &numero,
                                         const std::optional<QString> &posizione)
{
    if (modello)
        TextSUB_Model->setText(*modello);
    if (numero)
        TEXTSub_number->setText(*numero);
    if (posizione)
        TEXTSub_pos->setText(*posizione);
}

void FormArrayConfig::Command4_Click()
{
    printPage(*this);
}

} // namespace qlx
