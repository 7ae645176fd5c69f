/*
 * Builds the SPL page around a Venue control, with a panel below it: band captions, on/off switch
 * pairs for seven bands, eight colour buttons, a refresh button, line-style buttons and a message
 * board. valorizzaSpl2 writes the feed computed from the state into the control, draws, then
 * copies the control's curve colours back onto the buttons. The handlers for each on/off pair set
 * the opposite button, so the pair behaves as one switch that also activates or hides the band's
 * layer. preparaIngresso chooses between the level curves and, for the Mzr502 model, the venue
 * section with the panel hidden.
 */
#include "pages/FormSpl.h"

#include "controls/Venue.h"
#include "pages/PageHelpers.h"
#include "widgets/SectionFeedWriter.h"
#include "feeds/SplFeed.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "widgets/FeedWrites.h"
#include "inputs/VenueRules.h"
#include "presets/PresetClasses.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace qlx {

using feed::set;

namespace {

// Switch colours: green for a lit "on", red for a lit "off", grey for the unlit button of a pair.
constexpr int64_t kVerde = winRgb(0, 255, 0);
constexpr int64_t kGrigio = winRgb(200, 200, 200);
constexpr int64_t kRosso = winRgb(255, 0, 0);

// Eight columns: seven octave bands with switches, plus the combined curve, which has only a
// colour button.
const char *const kBande[8] = {"125 Hz", "250 Hz", "500 Hz", "1000 Hz", "2000 Hz", "4000 Hz", "8000 Hz", "average"};

// The refresh button's picture: two arrows chasing round a circle.
QIcon iconaRefresh()
{
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 90, 170), 3, Qt::SolidLine, Qt::RoundCap));
    const QRectF r(5, 5, 18, 18);
    // QPainter angles are in 1/16 degree: two 150° arcs from 30° and from 210° leave gaps at 0–30°
    // and 180–210°, where the two arrowheads sit.
    p.drawArc(r, 30 * 16, 150 * 16);
    p.drawArc(r, 210 * 16, 150 * 16);
    p.setBrush(QColor(20, 90, 170));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(2, 12), QPointF(9, 12), QPointF(5, 17)}));
    p.drawPolygon(QPolygonF({QPointF(26, 16), QPointF(19, 16), QPointF(23, 11)}));
    return QIcon(pm);
}


QPushButton *pulsante(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

FormSpl::FormSpl(ProjectState &state, VenuePerSezione venue, QWidget *parent)
    : QWidget(parent), m_state(state), m_venue(std::move(venue))
{
    setObjectName(QStringLiteral("FormSpl"));
    setWindowTitle(QStringLiteral(" Spl & Report"));
    buildUi();
}

void FormSpl::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto *top = new QHBoxLayout;
    top->addStretch(1);
    Command4 = pulsante(this, QStringLiteral("Command4_4"), QString());
    Command4->setIcon(iconaStampa());
    // The print icon is 112 × 28, four times as wide as it is tall.
    Command4->setIconSize(QSize(112, 28));
    Command4->setFlat(true);
    top->addWidget(Command4);
    outer->addLayout(top);

    Grafico = new Venue(this);
    Grafico->setObjectName(QStringLiteral("Grafico"));
    // Stretch 1 lets the graph take all height not used by the button row and the panel.
    outer->addWidget(Grafico, 1);

    ControlloSPL = new QFrame(this);
    ControlloSPL->setObjectName(QStringLiteral("ControlloSPL"));
    ControlloSPL->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(ControlloSPL);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    auto *titolo = new QLabel(QStringLiteral("dB layers"), ControlloSPL);
    // Grid rows: 0 band names, 1 on/off pairs, 3 colour buttons and line controls, 4 message
    // board; column 0 holds captions, columns 1..8 the bands, column 9 refresh and line controls.
    grid->addWidget(titolo, 1, 0);
    auto *titoloColore = new QLabel(QStringLiteral("colour"), ControlloSPL);
    grid->addWidget(titoloColore, 3, 0);
    for (int k = 0; k < 8; ++k) {
        frequenza[size_t(k)] = new QLabel(QLatin1String(kBande[k]), ControlloSPL);
        frequenza[size_t(k)]->setObjectName(QStringLiteral("frequenza_%1").arg(k));
        frequenza[size_t(k)]->setAlignment(Qt::AlignCenter);
        grid->addWidget(frequenza[size_t(k)], 0, k + 1);
        // The combined column (k == 7) gets no switches, so layerOn and layerOff hold seven
        // entries against eight colour buttons.
        if (k < 7) {
            QPushButton *on = pulsante(ControlloSPL, QStringLiteral("layerOn_%1").arg(k), QStringLiteral("on"));
            QPushButton *off = pulsante(ControlloSPL, QStringLiteral("layerOff_%1").arg(k), QStringLiteral("off"));
            on->setCheckable(true);
            off->setCheckable(true);
            // The toggled handlers are connected below, so this initial check fires no handler;
            // the green is set by hand to match.
            on->setChecked(true);
            coloraSfondo(on, kVerde);
            auto *pair = new QHBoxLayout;
            pair->setSpacing(0);
            pair->addWidget(on);
            pair->addWidget(off);
            grid->addLayout(pair, 1, k + 1);
            layerOn[size_t(k)] = on;
            layerOff[size_t(k)] = off;
            // k is captured by value, so each handler knows its band; the control's layers are
            // numbered k + 1.
            connect(on, &QPushButton::toggled, this, [this, k](bool v) { onLayerOnToggled(k, v); });
            connect(off, &QPushButton::toggled, this, [this, k](bool v) { onLayerOffToggled(k, v); });
        }
        QPushButton *c = pulsante(ControlloSPL, QStringLiteral("coloLayer_%1").arg(k), QString());
        c->setMinimumHeight(18);
        grid->addWidget(c, 3, k + 1);
        coloLayer[size_t(k)] = c;
        connect(c, &QPushButton::clicked, this, [this, k] { coloLayerClick(k); });
    }

    RefreshGraph = pulsante(ControlloSPL, QStringLiteral("RefreshGraph"), QString());
    RefreshGraph->setIcon(iconaRefresh());
    RefreshGraph->setIconSize(QSize(28, 28));
    RefreshGraph->setToolTip(QStringLiteral("refresh graph"));
    // Spans rows 0 and 1 of column 9, beside the band names and switches.
    grid->addWidget(RefreshGraph, 0, 9, 2, 1);
    connect(RefreshGraph, &QPushButton::clicked, this, &FormSpl::refreshGraphClick);

    // Site line width and style (not active yet).
    auto *linee = new QHBoxLayout;
    Command11 = pulsante(ControlloSPL, QStringLiteral("Command11"), QStringLiteral("-"));
    Site_line_width = new QLineEdit(QStringLiteral("1"), ControlloSPL);
    Site_line_width->setObjectName(QStringLiteral("Site_line_width"));
    Site_line_width->setReadOnly(true);
    Site_line_width->setMaximumWidth(30);
    Site_line_width->setAlignment(Qt::AlignCenter);
    Command10 = pulsante(ControlloSPL, QStringLiteral("Command10"), QStringLiteral("+"));
    Command9 = pulsante(ControlloSPL, QStringLiteral("Command9"), QStringLiteral("<"));
    SiteCont = new QLabel(QStringLiteral("\u2014\u2014\u2014"), ControlloSPL);
    SiteCont->setObjectName(QStringLiteral("SiteCont"));
    SiteDotted = new QLabel(QStringLiteral("\u00b7 \u00b7 \u00b7 \u00b7"), ControlloSPL);
    SiteDotted->setObjectName(QStringLiteral("SiteDotted"));
    Command8 = pulsante(ControlloSPL, QStringLiteral("Command8"), QStringLiteral(">"));
    for (QPushButton *b : {Command8, Command9, Command10, Command11}) {
        b->setMaximumWidth(26);
        // All four share one handler, which only shows a message box.
        connect(b, &QPushButton::clicked, this, [] { messageBox(QStringLiteral("da attivare!"), MsgButtons::Ok); });
    }
    linee->addWidget(Command11);
    linee->addWidget(Site_line_width);
    linee->addWidget(Command10);
    linee->addSpacing(12);
    linee->addWidget(Command9);
    linee->addWidget(SiteCont);
    linee->addWidget(SiteDotted);
    linee->addWidget(Command8);
    grid->addLayout(linee, 3, 9);

    messageBoard = new QLabel(ControlloSPL);
    messageBoard->setObjectName(QStringLiteral("messageBoard"));
    messageBoard->setMinimumHeight(20);
    coloraSfondoTesto(messageBoard, winRgb(0, 0, 0), winRgb(255, 255, 0));
    // Row 4 spanning all ten columns, under everything else.
    grid->addWidget(messageBoard, 4, 0, 1, 10);
    outer->addWidget(ControlloSPL);

    connect(Command4, &QPushButton::clicked, this, [this] { stampaSchermata(*this); });
}

void FormSpl::MsgBoxBoard(const QString &msg)
{
    messageBoard->setText(msg);
}

void FormSpl::valorizzaSpl()
{
    valorizzaSpl2(true);
}

void FormSpl::valorizzaSpl2(bool ini)
{
    Venue &g = *Grafico;
    // Writes the feed computed from the state with AngoliSpl::Casse and the state's SPL settings
    // into the control before any drawing step.
    scriviSpl(g, calcolaFeedSpl(m_state, AngoliSpl::Casse), m_state.spl);
    // Layers are set up only on entry; a refresh (ini false) keeps the switches the user set.
    if (ini)
        g.settaLayer();
    g.bckcolorSetting();
    g.clearError();
    g.SPLNEW(ini);
    // Copies the control's eight curve colours onto the buttons, including the combined curve's,
    // so the buttons show the colours in use.
    for (int k = 0; k < 8; ++k)
        coloraSfondo(coloLayer[size_t(k)], g.leggicolore(k));
    g.buttonOn();
    // A prediction that could not run says why where the hints go; the
    // control has already told the user once.
    MsgBoxBoard(g.lastError());
}

void FormSpl::aggiornaocx2()
{
    // Qualified with qlx:: because the member of the same name would otherwise hide the namespace
    // function; its result goes to the venue page's far-field display.
    m_venue.mostraCampoLontano(qlx::aggiornaocx2(*Grafico, m_state, m_venue.ingressi()));
}

void FormSpl::onLayerOnToggled(int k, bool on)
{
    // Setting the opposite button emits its toggled signal and runs onLayerOffToggled, whose own
    // setChecked on this button changes nothing, so the pair settles after one round.
    QPushButton *onB = layerOn[size_t(k)];
    QPushButton *offB = layerOff[size_t(k)];
    const QString n = QString::number(k + 1);
    if (on) {
        coloraSfondo(onB, kVerde);
        offB->setChecked(false);
        coloraSfondo(offB, kGrigio);
        Grafico->activateLayer(k + 1);
        // The layer number shown is k + 1, as the control counts it.
        MsgBoxBoard(QStringLiteral("dblevel layer ") + n + QStringLiteral(" setted ON press refresh button"));
    } else {
        coloraSfondo(onB, kGrigio);
        offB->setChecked(true);
        coloraSfondo(offB, kRosso);
        Grafico->hideLayer(k + 1);
        MsgBoxBoard(QStringLiteral("dblevel layer ") + n + QStringLiteral(" setted OFF press refresh button"));
    }
}

void FormSpl::onLayerOffToggled(int k, bool on)
{
    QPushButton *onB = layerOn[size_t(k)];
    QPushButton *offB = layerOff[size_t(k)];
    if (on) {
        coloraSfondo(offB, kRosso);
        onB->setChecked(false);
        coloraSfondo(onB, kGrigio);
        Grafico->hideLayer(k + 1);
    } else {
        coloraSfondo(offB, kGrigio);
        onB->setChecked(true);
        coloraSfondo(onB, kVerde);
        Grafico->activateLayer(k + 1);
    }
}

// click() on a checkable button flips it: clicking a lit "on" turns it off and so hides the band.
void FormSpl::layerOnClick(int k)
{
    layerOn[size_t(k)]->click();
}

void FormSpl::layerOffClick(int k)
{
    layerOff[size_t(k)]->click();
}

void FormSpl::coloLayerClick(int k)
{
    QPushButton *b = coloLayer[size_t(k)];
    // With no background colour recorded (negative value), the picker opens on black.
    const int64_t attuale = coloreSfondo(b);
    const auto scelto = colorDialog(this, attuale >= 0 ? winColor(attuale) : QColor(Qt::black));
    // A cancelled picker leaves the curve as it was.
    if (!scelto)
        return;
    // The chosen colour becomes a Windows-style RGB value, used both for the button and, narrowed
    // to int, for the control.
    const int64_t rgb = winRgb(*scelto);
    coloraSfondo(b, rgb);
    Grafico->impostadBcolor(k, int(rgb));
    // The index in this message is k as passed, 0..7.
    MsgBoxBoard(QStringLiteral("Color of layer ") + QString::number(k) +
                QStringLiteral(" has been changed, press 'refresh graph' button to modify graph, 'save setting' to "
                               "save changes"));
}

void FormSpl::refreshGraphClick()
{
    // Redraws without settaLayer, keeping the page's switches and colours.
    valorizzaSpl2(false);
}

void FormSpl::preparaIngresso()
{
    // The subwoofers the venue page has chosen, as its drawing shows them.
    Grafico->setS10freeN(m_state.sub.numSubFree);
    // The control is told the model's subwoofers before the curves or the section are drawn.
    Grafico->setSUBfreeType(preset::nomeSubLibero(m_state.sub.tipoSubFree));
    Grafico->setNSub(float(m_state.venue.numSubSospesi));
    // Every model but Mzr502 shows the SPL panel and curves; Mzr502 hides the panel and draws the
    // venue section instead.
    if (m_state.venue.codiceModello != catalogo::Mzr502) {
        ControlloSPL->show();
        valorizzaSpl();
    } else {
        ControlloSPL->hide();
        aggiornaocx2();
    }
}

void FormSpl::applicaDisegni(const NotiziaDisegni &n)
{
    // Only the fields the notice carries are applied; absent ones leave the control as it was.
    if (n.nSub)
        Grafico->setNSub(float(*n.nSub));
    if (n.s10freeN)
        Grafico->setS10freeN(*n.s10freeN);
}

} // namespace qlx
