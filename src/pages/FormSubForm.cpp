/*
 * Builds the Sub Delay page: a header with the free subwoofer type and count, two tab pictures and
 * two panels stacked in one cell. The delay panel turns a distance into a delay, automatically or
 * manually, and Load copies the shown time into the state's ritardoSub. The arc panel reads count,
 * crossover, opening angle and temperature, and shows calcolaArco's result as red markers over a
 * reference drawing and a ten-column matrix. One event filter guards every numeric field: it
 * filters keys and checks input on Enter, Tab or focus loss. Each field's last accepted text is
 * kept in its "validato" property. m_inValidazione stops message boxes that take the focus from
 * triggering a second check.
 */
#include "pages/FormSubForm.h"
#include "state/SubFields.h"
#include "presets/PresetClasses.h"

#include "shell/ShellWidgets.h"
#include "pages/PageHelpers.h"
#include "presets/SubDelay.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Twips.h"
#include "platform/Fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qlx {

namespace {

constexpr int64_t kGiallo = winRgb(255, 255, 0);
constexpr int64_t kBianco = winRgb(255, 255, 255);
constexpr int64_t kNero = 0;
constexpr int64_t kBlu = winRgb(0, 0, 255);
constexpr int64_t kGrigioScuro = winRgb(64, 64, 64);

// Reference drawing of the arc: the stage edge and two rows of numbered
// subwoofer boxes, odd counts above (one centre box), even counts below
// (a centre pair). The page lays its red markers over these boxes.
class DisegnoArco : public QWidget {
public:
    // Layout constants in pixels: boxes 30 × 20 on a 38-pixel pitch, leaving 8-pixel gaps; the
    // upper row at y 56, the lower at y 112.
    static constexpr int kBox = 30, kAlto = 20, kPasso = 38, kRigaSu = 56, kRigaGiu = 112;
    explicit DisegnoArco(QWidget *parent) : QWidget(parent) { setFixedSize(520, 150); }
    int centro() const { return width() / 2; }
    // Left edge of a box: upper row by signed position from the centre box,
    // lower row by signed position from the centre line (±1 are the centre pair).
    int xSu(int pos) const { return centro() - kBox / 2 + pos * kPasso; }
    // With the fixed width of 520 the centre is 260: xSu(0) = 245 and xSu(2) = 321; xGiu(1) = 260
    // + 19 - 15 = 264 and xGiu(-1) = 226, leaving the centre line in the 8-pixel gap between the
    // centre pair.
    int xGiu(int pos) const
    {
        const int lato = pos > 0 ? 1 : -1;
        return centro() + lato * (kPasso / 2 + (std::abs(pos) - 1) * kPasso) - kBox / 2;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(235, 235, 235));
        // Stage.
        p.setBrush(QColor(150, 120, 90));
        p.setPen(Qt::NoPen);
        // The stage spans the width less 40 pixels on each side.
        p.drawRect(QRect(40, 4, width() - 80, 26));
        p.setPen(Qt::white);
        p.drawText(QRect(40, 4, width() - 80, 26), Qt::AlignCenter, QStringLiteral("STAGE"));
        // Centre line.
        p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashDotLine));
        p.drawLine(centro(), 30, centro(), height() - 2);
        QFont f = font();
        f.setPixelSize(11);
        p.setFont(f);
        auto box = [&p](int x, int y, int n) {
            p.setPen(QPen(QColor(30, 30, 30), 1));
            p.setBrush(QColor(60, 60, 60));
            p.drawRect(QRect(x, y, kBox, kAlto));
            p.setPen(Qt::white);
            p.drawText(QRect(x, y, kBox, kAlto), Qt::AlignCenter, QString::number(n));
        };
        // Nine upper boxes numbered outward from 1 at the centre to 5 at each end (|pos| + 1).
        for (int pos = -4; pos <= 4; ++pos)
            box(xSu(pos), kRigaSu, std::abs(pos) + 1);
        // Ten lower boxes: mirrored pairs numbered 1 at the centre line to 5 at the ends.
        for (int pos = 1; pos <= 5; ++pos) {
            box(xGiu(pos), kRigaGiu, pos);
            box(xGiu(-pos), kRigaGiu, pos);
        }
    }
};

// A tab picture: two tabs side by side, the selected one lit.
QPixmap immagineTab(bool arcoSelezionato)
{
    QPixmap pm(360, 30);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(sansFamily());
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    auto tab = [&p](QRect r, const QString &testo, bool acceso) {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(acceso ? QColor(255, 200, 0) : QColor(150, 150, 150));
        p.drawRoundedRect(r, 5, 5);
        p.setPen(acceso ? Qt::black : QColor(60, 60, 60));
        p.drawText(r, Qt::AlignCenter, testo);
    };
    // The left tab is lit when the arc panel is not selected, the right one when it is.
    tab(QRect(1, 3, 110, 25), QStringLiteral("Single/group"), !arcoSelezionato);
    tab(QRect(114, 3, 110, 25), QStringLiteral("Front Array"), arcoSelezionato);
    p.setPen(QColor(200, 0, 0));
    f.setBold(false);
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(QRect(228, 3, 132, 25), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("<< press to change"));
    return pm;
}

// Delay illustration: array, subwoofer on the floor, the offset between them
// and the front-of-house position as the reference.
QPixmap immagineRitardo(bool automatico)
{
    QPixmap pm(300, 110);
    pm.fill(QColor(245, 245, 245));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(sansFamily());
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(10, 95, 290, 95); // floor
    // Array hanging from its flybar.
    p.drawLine(40, 8, 70, 8);
    p.setBrush(QColor(70, 70, 70));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(48 + i * 1.5, 10 + i * 9, 16, 8));
    // Subwoofer on the floor.
    const int xs = automatico ? 110 : 95;
    // In the automatic picture the sub sits further out (110 against 95) and the arrow starts at
    // the flybar front (70 against 56).
    p.drawRect(QRect(xs, 80, 22, 15));
    // Offset arrow.
    p.setPen(QPen(QColor(200, 0, 0), 1.5));
    const int xa = automatico ? 70 : 56;
    p.drawLine(xa, 70, xs, 70);
    p.drawLine(xs, 70, xs - 5, 66);
    p.drawLine(xs, 70, xs - 5, 74);
    p.setPen(Qt::black);
    if (automatico) {
        p.drawText(QRect(60, 52, 100, 14), Qt::AlignLeft, QStringLiteral("distance"));
        p.drawText(QRect(140, 20, 160, 60), Qt::TextWordWrap,
                   QStringLiteral("distance from the front of the flybar to the sub position (sub at the front line: "
                                  "standard position)"));
    } else {
        p.drawText(QRect(140, 10, 150, 14), Qt::AlignLeft, QStringLiteral("FOH"));
        p.drawEllipse(QPoint(260, 88), 5, 5);
        p.drawText(QRect(140, 26, 160, 60), Qt::TextWordWrap,
                   QStringLiteral("delay = offset / 343 m/s, front-of-house position as the reference"));
    }
    return pm;
}

QLabel *etichetta(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    // An empty name leaves the label unnamed.
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QLineEdit *campo(QWidget *parent, const QString &name, const QString &text, bool uscita)
{
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    // Output fields are read-only; the event filter also swallows their key presses.
    if (uscita)
        e->setReadOnly(true);
    return e;
}

bool tastoInvio(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
bool tastoTab(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

// A typed character the numeric fields let through.
bool carattereAmmesso(const QString &text)
{
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    // Accepts a single digit or the locale's decimal separator; key presses with no text or longer
    // text are refused.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == decimalSeparator();
}

} // namespace

FormSubForm::FormSubForm(ProjectState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("FormSubForm"));
    setWindowTitle(QStringLiteral("Sub Delay"));
    buildUi();
}

QString FormSubForm::nomeSubFree(catalogo::CodiceSub tipo)
{
    return preset::nomeSubLibero(tipo);
}

void FormSubForm::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 6, 8, 6);
    auto *header = new QHBoxLayout;
    header->addWidget(etichetta(this, {}, QStringLiteral("SUB TYPE:")));
    SubTypeTEXT = etichetta(this, QStringLiteral("SubTypeTEXT"), QString());
    SubTypeTEXT->setMinimumWidth(100);
    coloraSfondoTesto(SubTypeTEXT, kBianco, kNero);
    header->addWidget(SubTypeTEXT);
    header->addSpacing(20);
    header->addWidget(etichetta(this, {}, QStringLiteral("total number:")));
    SubNText = etichetta(this, QStringLiteral("SubNText"), QString());
    SubNText->setMinimumWidth(40);
    coloraSfondoTesto(SubNText, kBianco, kNero);
    header->addWidget(SubNText);
    header->addStretch(1);
    Command4 = new QPushButton(this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setIcon(iconaStampa());
    Command4->setIconSize(QSize(112, 28));
    Command4->setFlat(true);
    header->addWidget(Command4);
    outer->addLayout(header);

    // Tab pictures, one over the other.
    auto *tabs = new QWidget(this);
    auto *tabGrid = new QGridLayout(tabs);
    tabGrid->setContentsMargins(0, 0, 0, 0);
    // Both tab pictures share grid cell 0,0; only one is visible at a time, and clicking it
    // switches panels.
    Picture2 = new ClickLabel(QString(), tabs);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setPixmap(immagineTab(false));
    FrontArrayPICT = new ClickLabel(QString(), tabs);
    FrontArrayPICT->setObjectName(QStringLiteral("FrontArrayPICT"));
    FrontArrayPICT->setPixmap(immagineTab(true));
    FrontArrayPICT->hide();
    tabGrid->addWidget(Picture2, 0, 0, Qt::AlignLeft);
    tabGrid->addWidget(FrontArrayPICT, 0, 0, Qt::AlignLeft);
    outer->addWidget(tabs);

    auto *panels = new QWidget(this);
    auto *panelGrid = new QGridLayout(panels);
    panelGrid->setContentsMargins(0, 0, 0, 0);
    // The arc panel lies over the whole delay panel.
    panelGrid->addWidget(buildDelayPanel(), 0, 0);
    panelGrid->addWidget(buildArcPanel(), 0, 0);
    panels->setMaximumWidth(720);
    outer->addWidget(panels, 1, Qt::AlignLeft);

    // The unlit "Front Array" tab (Picture2) opens the arc panel; the lit picture closes it again.
    connect(Picture2, &ClickLabel::clicked, this, &FormSubForm::apriArco);
    connect(FrontArrayPICT, &ClickLabel::clicked, this, &FormSubForm::chiudiArco);
    connect(Command4, &QPushButton::clicked, this, [this] { stampaSchermata(*this); });
}

QWidget *FormSubForm::buildDelayPanel()
{
    FrameSUB = new QGroupBox(QStringLiteral("Sub digital delay"), this);
    FrameSUB->setObjectName(QStringLiteral("FrameSUB"));
    auto *v = new QVBoxLayout(FrameSUB);

    auto *illustrazione = new QLabel(FrameSUB);
    illustrazione->setPixmap(immagineRitardo(false));
    v->addWidget(illustrazione);

    auto *scelta = new QGridLayout;
    CheckAuto = new QCheckBox(FrameSUB);
    CheckAuto->setObjectName(QStringLiteral("CheckAuto"));
    // The page starts in automatic mode: auto ticked and distanceM disabled; the labels keep their
    // neutral colours until setupSwitch first runs.
    CheckAuto->setChecked(true);
    LabelAuto = etichetta(FrameSUB, QStringLiteral("LabelAuto"), QStringLiteral("  Automatic delay setup"));
    CheckManual = new QCheckBox(FrameSUB);
    CheckManual->setObjectName(QStringLiteral("CheckManual"));
    LabelManual = etichetta(FrameSUB, QStringLiteral("LabelManual"), QStringLiteral("  Manual delay setup"));
    for (QLabel *l : {LabelAuto, LabelManual}) {
        l->setMinimumWidth(180);
        coloraSfondoTesto(l, kGrigioScuro, kBianco);
    }
    scelta->addWidget(CheckAuto, 0, 0);
    scelta->addWidget(LabelAuto, 0, 1);
    scelta->addWidget(CheckManual, 0, 2);
    scelta->addWidget(LabelManual, 0, 3);
    scelta->setColumnStretch(4, 1);
    v->addLayout(scelta);

    auto *auto_ = new QGroupBox(QStringLiteral(" Auto "), FrameSUB);
    auto *ga = new QGridLayout(auto_);
    auto *figAuto = new QLabel(auto_);
    figAuto->setPixmap(immagineRitardo(true));
    ga->addWidget(figAuto, 0, 0, 1, 4);
    distance = campo(auto_, QStringLiteral("distance"), QStringLiteral("0"), false);
    // "---" marks a time not yet computed; loadClick refuses to load while it is shown.
    delayTime = campo(auto_, QStringLiteral("delayTime"), QStringLiteral("---"), true);
    EqDistance = campo(auto_, QStringLiteral("EqDistance"), QStringLiteral("--"), true);
    ga->addWidget(etichetta(auto_, {}, QStringLiteral("  Distance [m]")), 1, 0);
    ga->addWidget(distance, 1, 1);
    ga->addWidget(etichetta(auto_, {}, QStringLiteral("  Time [ms]")), 1, 2);
    ga->addWidget(delayTime, 1, 3);
    ga->addWidget(etichetta(auto_, {}, QStringLiteral("delay correction equivalent distance:")), 2, 0, 1, 3);
    ga->addWidget(EqDistance, 2, 3);
    // The caption names no unit; the page is metric in every unit setting.
    ga->addWidget(etichetta(auto_, QStringLiteral("unitaEqDistance"), UnitaMisura::metrica().didascaliaLunghezza()),
                  2, 4);
    v->addWidget(auto_);

    auto *manual = new QGroupBox(QStringLiteral(" Manual "), FrameSUB);
    auto *gm = new QGridLayout(manual);
    gm->addWidget(etichetta(manual, {}, QStringLiteral(
                                            "Insert manually the distance to correct with Sub Delay and press ENTER:")),
                  0, 0, 1, 4);
    distanceM = campo(manual, QStringLiteral("distanceM"), QStringLiteral("0"), false);
    distanceM->setEnabled(false);
    delayTimeM = campo(manual, QStringLiteral("delayTimeM"), QStringLiteral("---"), true);
    gm->addWidget(etichetta(manual, {}, QStringLiteral("  Distance [m]")), 1, 0);
    gm->addWidget(distanceM, 1, 1);
    gm->addWidget(etichetta(manual, {}, QStringLiteral("  Time [ms]")), 1, 2);
    gm->addWidget(delayTimeM, 1, 3);
    v->addWidget(manual);

    Load = new QPushButton(QStringLiteral(" > Press Button to Load delay time into Report <"), FrameSUB);
    Load->setObjectName(QStringLiteral("Load"));
    LoadedTime = etichetta(FrameSUB, QStringLiteral("LoadedTime"), kNessunRitardo);
    Command1 = new QPushButton(QStringLiteral("> press to reset <"), FrameSUB);
    Command1->setObjectName(QStringLiteral("Command1"));
    v->addWidget(Load);
    auto *caricato = new QHBoxLayout;
    caricato->addWidget(LoadedTime, 1);
    caricato->addWidget(Command1);
    v->addLayout(caricato);
    v->addStretch(1);

    // Numeric fields take digits and the separator only, pasted text too.
    const QString sep = QRegularExpression::escape(QString(decimalSeparator()));
    // The separator is regex-escaped so, for example, "." matches only a dot; the validator also
    // filters pasted text.
    for (QLineEdit *e : {distance, distanceM}) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9") + sep +
                                                                           QStringLiteral("]*")),
                                                        e));
        // The starting text counts as accepted, so leaving an untouched field runs no check.
        e->setProperty("validato", e->text());
    }
    for (QLineEdit *e : {distance, distanceM, delayTime, delayTimeM, EqDistance})
        e->installEventFilter(this);

    // Ticking auto unticks manual and vice versa: CheckManual's toggle runs setupSwitch, whose
    // setChecked on CheckAuto leaves it unchanged, so the chain stops there.
    connect(CheckAuto, &QCheckBox::toggled, this, [this](bool on) { CheckManual->setChecked(!on); });
    connect(CheckManual, &QCheckBox::toggled, this, &FormSubForm::setupSwitch);
    connect(Load, &QPushButton::clicked, this, &FormSubForm::loadClick);
    connect(Command1, &QPushButton::clicked, this, &FormSubForm::resetClick);
    return FrameSUB;
}

QWidget *FormSubForm::buildArcPanel()
{
    FrameSUBARRAY = new QGroupBox(QStringLiteral("Sub ARRAY Delay"), this);
    FrameSUBARRAY->setObjectName(QStringLiteral("FrameSUBARRAY"));
    FrameSUBARRAY->setAutoFillBackground(true);
    auto *v = new QVBoxLayout(FrameSUBARRAY);

    // Input band.
    auto *band = new QGroupBox(QStringLiteral("input data"), FrameSUBARRAY);
    auto *gb = new QGridLayout(band);
    // The count list offers 1..20, and the crossover list 80 or 110 Hz.
    SUBNUM = new QComboBox(band);
    SUBNUM->setObjectName(QStringLiteral("SUBNUM"));
    CROSSFreq = new QComboBox(band);
    CROSSFreq->setObjectName(QStringLiteral("CROSSFreq"));
    for (int i = 1; i <= 20; ++i)
        SUBNUM->addItem(QString::number(i));
    CROSSFreq->addItems({QStringLiteral("80"), QStringLiteral("110")});
    // These starting texts are only shown; calcoloArco reads the state's accepted temperature and
    // angle texts, not the fields.
    OpenAngle = campo(band, QStringLiteral("OpenAngle"), QStringLiteral("50"), false);
    Temp = campo(band, QStringLiteral("Temp"), QStringLiteral("25"), false);
    gb->addWidget(etichetta(band, {}, QStringLiteral("NUM inline SUB")), 0, 0);
    gb->addWidget(SUBNUM, 1, 0);
    gb->addWidget(etichetta(band, {}, QStringLiteral("Crossover freq. [Hz]")), 0, 1);
    gb->addWidget(CROSSFreq, 1, 1);
    gb->addWidget(etichetta(band, {}, QStringLiteral("Opening angle [°]")), 0, 2);
    gb->addWidget(OpenAngle, 1, 2);
    gb->addWidget(etichetta(band, {}, QStringLiteral("Air temperature [°C]")), 0, 3);
    gb->addWidget(Temp, 1, 3);
    calcolo = new QPushButton(QStringLiteral("calculate"), band);
    calcolo->setObjectName(QStringLiteral("calcolo"));
    gb->addWidget(calcolo, 1, 4);
    v->addWidget(band);

    // Reference drawing with its markers and overflow labels.
    auto *disegno = new DisegnoArco(FrameSUBARRAY);
    // Each marker is a red-bordered frame 3 pixels larger on every side than the box it rings,
    // hidden until calcoloArco shows it.
    auto marker = [disegno](const QString &name, int x, int y) {
        auto *m = new QFrame(disegno);
        m->setObjectName(name);
        m->setStyleSheet(QStringLiteral("border: 3px solid rgb(255,0,0); background: transparent;"));
        m->setGeometry(x - 3, y - 3, DisegnoArco::kBox + 6, DisegnoArco::kAlto + 6);
        m->hide();
        return m;
    };
    ShapeDZERO = marker(QStringLiteral("ShapeDZERO"), disegno->xSu(0), DisegnoArco::kRigaSu);
    for (int i = 0; i < 4; ++i) {
        // ShapeDSx[i] rings the upper box i + 1 places left of centre, ShapeDxs[i] the box i + 1
        // places right.
        ShapeDSx[size_t(i)] = marker(QStringLiteral("ShapeDSx_%1").arg(i), disegno->xSu(-(i + 1)), DisegnoArco::kRigaSu);
        ShapeDxs[size_t(i)] = marker(QStringLiteral("ShapeDxs_%1").arg(i), disegno->xSu(i + 1), DisegnoArco::kRigaSu);
    }
    for (int i = 0; i < 5; ++i) {
        // ShapePsx[i] and ShapePdx[i] ring the lower boxes i + 1 places left and right of the
        // centre line.
        ShapePsx[size_t(i)] = marker(QStringLiteral("ShapePsx_%1").arg(i), disegno->xGiu(-(i + 1)), DisegnoArco::kRigaGiu);
        ShapePdx[size_t(i)] = marker(QStringLiteral("ShapePdx_%1").arg(i), disegno->xGiu(i + 1), DisegnoArco::kRigaGiu);
    }
    // Right and left ends of the upper (1, 2) and lower (0, 3) rows.
    const int destra = disegno->xGiu(5) + DisegnoArco::kBox + 4;
    // destra = xGiu(5) + 30 + 4 = 416 + 34 = 450, so a 50-pixel label ends at 500, inside the
    // 520-pixel drawing; the left labels start at x 2.
    const QPoint posti[4] = {{destra, DisegnoArco::kRigaGiu}, {destra, DisegnoArco::kRigaSu},
                             {2, DisegnoArco::kRigaSu}, {2, DisegnoArco::kRigaGiu}};
    for (int i = 0; i < 4; ++i) {
        auto *l = etichetta(disegno, QStringLiteral("Label15_%1").arg(i), QString());
        l->setStyleSheet(QStringLiteral("color: rgb(255,0,0); font-weight: bold;"));
        l->setGeometry(posti[i].x(), posti[i].y(), 50, DisegnoArco::kAlto);
        // Left-end labels are right-aligned so their text sits against the drawing.
        l->setAlignment(i == 2 || i == 3 ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
        l->hide();
        Label15[size_t(i)] = l;
    }
    v->addWidget(disegno);

    // Setting matrix.
    auto *matrice = new QGridLayout;
    matrice->setHorizontalSpacing(2);
    matrice->addWidget(etichetta(FrameSUBARRAY, {}, QStringLiteral("  SUB/S Position:")), 0, 0);
    matrice->addWidget(etichetta(FrameSUBARRAY, {}, QStringLiteral(" Distance betwen SUB [m]:")), 1, 0);
    matrice->addWidget(etichetta(FrameSUBARRAY, {}, QStringLiteral(" Delay Time [ms]")), 2, 0);
    matrice->addWidget(etichetta(FrameSUBARRAY, {}, QStringLiteral(" Equivalent Delay [m]:")), 3, 0);
    // Ten columns; the headers are named Label2_10..Label2_19, and the first header is dark red
    // while the rest are dark grey.
    for (int k = 0; k < 10; ++k) {
        QLabel *h = etichetta(FrameSUBARRAY, QStringLiteral("Label2_%1").arg(10 + k), QString::number(k + 1));
        h->setAlignment(Qt::AlignCenter);
        h->setMinimumWidth(44);
        coloraSfondoTesto(h, k == 0 ? winRgb(128, 0, 0) : kGrigioScuro, kBianco);
        Label2[size_t(k)] = h;
        matrice->addWidget(h, 0, k + 1);
        // Pointers to the three row arrays let one loop fill matrix rows 1..3.
        std::array<QLabel *, 10> *righe[3] = {&DIST, &DelayT, &DelayM};
        const char *nomi[3] = {"DIST_%1", "DelayT_%1", "DelayM_%1"};
        for (int r = 0; r < 3; ++r) {
            QLabel *c = etichetta(FrameSUBARRAY, QString::fromLatin1(nomi[r]).arg(k), QStringLiteral("--"));
            c->setAlignment(Qt::AlignCenter);
            coloraSfondoTesto(c, kBianco, kNero);
            (*righe[r])[size_t(k)] = c;
            matrice->addWidget(c, r + 1, k + 1);
        }
    }
    v->addLayout(matrice);
    v->addWidget(etichetta(FrameSUBARRAY, {},
                           QStringLiteral("To have a report of this page use 'print screen' button (top of the page)")));
    v->addStretch(1);
    FrameSUBARRAY->hide();

    const QString sep = QRegularExpression::escape(QString(decimalSeparator()));
    for (QLineEdit *e : {OpenAngle, Temp}) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9") + sep +
                                                                           QStringLiteral("]*")),
                                                        e));
        e->installEventFilter(this);
    }
    for (QComboBox *c : {SUBNUM, CROSSFreq}) {
        c->installEventFilter(this);
        // activated fires only on a user choice, not on setCurrentText or setCurrentIndex, so
        // apriArco calls calcoloArco itself.
        connect(c, &QComboBox::activated, this, &FormSubForm::calcoloArco);
    }
    connect(calcolo, &QPushButton::clicked, this, &FormSubForm::calcoloArco);
    return FrameSUBARRAY;
}

void FormSubForm::preparaIngresso()
{
    // Each entry to the page shows the delay panel and the unlit tab.
    FrameSUBARRAY->hide();
    FrontArrayPICT->hide();
    SubTypeTEXT->setText(nomeSubFree(m_state.sub.tipoSubFree));
    SubNText->setText(QString::number(m_state.sub.numSubFree));
}

void FormSubForm::showEvent(QShowEvent *e)
{
    // A project started or opened since the last Load carries no delay.
    if (m_state.ritardoSub != m_state.ingressiSub.caricato) {
        // Resyncing caricato makes the label reset only once per change of ritardoSub.
        LoadedTime->setText(kNessunRitardo);
        m_state.ingressiSub.caricato = m_state.ritardoSub;
    }
    QWidget::showEvent(e);
}

// ---- Delay panel ----------------------------------------------------------

void FormSubForm::calcolaSSD()
{
    const IngressiSub &in = m_state.ingressiSub;
    if (!in.manuale) {
        // The automatic delay comes from the accepted distance and the central cabinet's x from
        // the geometry; both fields are updated.
        const RitardoSub r = ritardoAutomatico(in.distanza, m_state.geometria.xCassaCentrale);
        delayTime->setText(numText(r.tempoMs));
        EqDistance->setText(numText(r.eqDistanza));
    } else {
        // In manual mode only the manual time field changes; the automatic fields keep their last
        // values.
        delayTimeM->setText(numText(ritardoManuale(in.distanza)));
    }
}

void FormSubForm::distanzaInvio(QLineEdit *campo)
{
    // A valid distance is stored, marked accepted and recomputed; otherwise the last accepted
    // distance is written back and any message is shown after the text is restored.
    const EsitoDistanza e = validaDistanzaSub(campo->text());
    if (e.valore) {
        m_state.ingressiSub.distanza = *e.valore;
        campo->setProperty("validato", campo->text());
        calcolaSSD();
        return;
    }
    campo->setText(numText(m_state.ingressiSub.distanza));
    campo->setProperty("validato", campo->text());
    if (!e.messaggio.isEmpty())
        messageBox(e.messaggio, MsgButtons::Ok);
}

void FormSubForm::setupSwitch(bool manuale)
{
    m_state.ingressiSub.manuale = manuale;
    distanceM->setEnabled(manuale);
    distance->setEnabled(!manuale);
    (manuale ? distanceM : distance)->setFocus();
    // Keeps the auto tick opposite to the mode even when this runs from the manual box.
    CheckAuto->setChecked(!manuale);
    coloraSfondoTesto(manuale ? LabelAuto : LabelManual, kBianco, kNero);
    // The active mode's label turns blue with yellow text; the other returns to white with black
    // text.
    coloraSfondoTesto(manuale ? LabelManual : LabelAuto, kBlu, kGiallo);
}

void FormSubForm::loadClick()
{
    // What the page shows is what gets loaded: a distance typed without
    // Enter is checked first.
    QLineEdit *attivo = CheckAuto->isChecked() ? distance : distanceM;
    // Text already checked with Enter matches "validato" and is not checked again.
    if (attivo->text() != attivo->property("validato").toString())
        distanzaInvio(attivo);
    QLineEdit *tempo = CheckAuto->isChecked() ? delayTime : delayTimeM;
    if (tempo->text() == QLatin1String("---")) {
        messageBox(kSpecificaDistanza, MsgButtons::Ok);
        return;
    }
    // The loaded value is parsed back from the text shown, not taken from the computation.
    m_state.ritardoSub = valoreTesto(tempo->text());
    // Matching caricato to the loaded delay stops showEvent from clearing the label.
    m_state.ingressiSub.caricato = m_state.ritardoSub;
    LoadedTime->setText(testoRitardoCaricato(m_state.ritardoSub));
}

void FormSubForm::resetClick()
{
    LoadedTime->setText(kNessunRitardo);
    azzeraRitardoSub(m_state);
    m_state.ingressiSub.caricato = 0.0;
}

// ---- Arc panel ------------------------------------------------------------

void FormSubForm::apriArco()
{
    FrontArrayPICT->show();
    FrameSUBARRAY->show();
    // Both are raised so the arc panel covers the delay panel and the lit tab covers the unlit
    // one.
    FrameSUBARRAY->raise();
    FrontArrayPICT->raise();
    // Preselects the design's free subwoofer count; a count missing from the 1..20 list leaves the
    // earlier choice.
    SUBNUM->setCurrentText(QString::number(m_state.sub.numSubFree));
    // Crossover returns to its first entry, 80 Hz.
    CROSSFreq->setCurrentIndex(0);
    for (QLabel *l : Label15)
        l->hide();
    calcoloArco();
}

void FormSubForm::chiudiArco()
{
    FrontArrayPICT->hide();
    FrameSUBARRAY->hide();
}

void FormSubForm::calcoloArco()
{
    // The two lists offer only accepted choices: what they show is taken.
    IngressiSub &in = m_state.ingressiSub;
    // The count is parsed from the list text and truncated to int.
    in.numeroArco = int(valoreTesto(SUBNUM->currentText()));
    in.crossover = valoreTesto(CROSSFreq->currentText());
    const RisultatoArco r =
        calcolaArco(in.numeroArco, in.crossover, valoreTesto(in.temperatura), valoreTesto(in.apertura));
    // Overflow label texts change only when the result carries them; their visibility is set on
    // every run.
    if (r.testiLabel15)
        for (int i = 0; i < 4; ++i)
            Label15[size_t(i)]->setText((*r.testiLabel15)[size_t(i)]);
    for (int i = 0; i < 4; ++i)
        Label15[size_t(i)]->setVisible(r.Label15[size_t(i)]);
    ShapeDZERO->setVisible(r.ShapeDZERO);
    for (size_t i = 0; i < 4; ++i) {
        ShapeDSx[i]->setVisible(r.ShapeDSx[i]);
        ShapeDxs[i]->setVisible(r.ShapeDxs[i]);
    }
    for (size_t i = 0; i < 5; ++i) {
        ShapePsx[i]->setVisible(r.ShapePsx[i]);
        ShapePdx[i]->setVisible(r.ShapePdx[i]);
    }
    for (size_t k = 0; k < 10; ++k) {
        DIST[k]->setText(r.DIST[k]);
        DelayT[k]->setText(r.DelayT[k]);
        DelayM[k]->setText(r.DelayM[k]);
    }
}

void FormSubForm::campoArcoInvio(QLineEdit *campo, bool *consumato)
{
    const CampoArco tipo = campo == Temp ? CampoArco::Temperatura : CampoArco::Apertura;
    // Member pointer into the state's text holding the field's last accepted value; assigning
    // accettato updates the state.
    QString &accettato = m_state.ingressiSub.*(campoSub(campo == Temp ? "Temp" : "OpenAngle")->testo);
    const EsitoCampoArco e = validaCampoArco(tipo, campo->text());
    // Only a rejection leaves the key unconsumed, which lets a Tab move on after the restored
    // text.
    if (consumato)
        *consumato = e.tipo != EsitoCampoArco::Rifiutato;
    switch (e.tipo) {
    // An emptied field gets its accepted text back and the arc is recomputed with it.
    case EsitoCampoArco::Vuoto:
        campo->setText(accettato);
        calcoloArco();
        break;
    case EsitoCampoArco::Accettato:
        accettato = campo->text();
        calcoloArco();
        break;
    case EsitoCampoArco::Rifiutato:
        // The text comes back before the message, so leaving the field for
        // the message box finds nothing new to check.
        campo->setText(accettato);
        if (!e.messaggio.isEmpty())
            messageBox(e.messaggio, MsgButtons::Ok);
        break;
    }
}

bool FormSubForm::eventFilter(QObject *obj, QEvent *e)
{
    auto *edit = qobject_cast<QLineEdit *>(obj);
    auto *combo = qobject_cast<QComboBox *>(obj);
    const bool distanza = edit == distance || edit == distanceM;
    const bool arco = edit == OpenAngle || edit == Temp;
    const bool uscita = edit == delayTime || edit == delayTimeM || edit == EqDistance;

    switch (e->type()) {
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(e);
        // Combos and output fields swallow every key, so a combo changes only by mouse.
        if (combo || uscita)
            return true;
        if (!distanza && !arco)
            break;
        if (tastoInvio(k->key()) || tastoTab(k->key())) {
            // Already inside a check (a message box took focus), so this key is ignored.
            if (m_inValidazione)
                return true;
            m_inValidazione = true;
            bool consumato = true;
            if (distanza)
                distanzaInvio(edit);
            else
                campoArcoInvio(edit, &consumato);
            m_inValidazione = false;
            // Enter is always swallowed; Tab is swallowed unless the arc check rejected the text,
            // so a rejected Tab moves focus on, and the focus-out check then finds the restored
            // accepted text.
            return consumato ? true : !tastoTab(k->key());
        }
        // Backspace passes so text can be deleted.
        if (k->key() == Qt::Key_Backspace)
            break;
        if (!carattereAmmesso(k->text()))
            return true;
        // An angle or temperature cannot begin with 0; the flag stops the box's focus grab from
        // checking the still-empty field.
        if (arco && k->text() == QLatin1String("0") && edit->text().isEmpty()) {
            // The box takes the focus; the field, left empty, is not being left.
            m_inValidazione = true;
            messageBox(kZeroNonAmmesso, MsgButtons::Ok);
            m_inValidazione = false;
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // The field or combo with focus turns yellow.
        if (distanza || arco)
            coloraSfondo(edit, kGiallo);
        else if (combo)
            coloraSfondo(combo, kGiallo);
        break;
    case QEvent::FocusOut:
        if (distanza || arco) {
            coloraSfondo(edit, kBianco);
            if (m_inValidazione)
                break;
            m_inValidazione = true;
            // The flag covers any message box the check opens, whose focus grab would otherwise
            // check again.
            if (distanza) {
                // Leaving the field checks what was typed, once.
                if (edit->text() != edit->property("validato").toString())
                    distanzaInvio(edit);
            } else {
                // Arc fields are checked on every exit, even when unchanged, so leaving one also
                // recomputes the arc.
                campoArcoInvio(edit);
            }
            m_inValidazione = false;
        } else if (combo) {
            coloraSfondo(combo, kBianco);
            // Losing focus on a combo recomputes the arc from its current choice.
            calcoloArco();
        }
        break;
    default:
        break;
    }
    // Unfiltered events continue to the base class.
    return QWidget::eventFilter(obj, e);
}

} // namespace qlx
