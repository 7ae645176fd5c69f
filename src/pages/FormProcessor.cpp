/*
 * Builds the processor-setting page over a shared ProjectState and runs the steps that fill it.
 * Widgets are placed in twips: a PresetGrid, three stacked sets of switch-chart and rear-panel
 * pictures a few twips apart, a caption strip for one family, and a print button; each picture is
 * drawn only when first shown. preparaPagina runs four steps in order: it stores the angle rows
 * into the state's geometry, chains positions from those angles, shows throw-distance messages and
 * fills the grid. The optional Fonti callbacks supply the rows, receive the positions and decide
 * indoor use.
 */
#include "pages/FormProcessor.h"

#include "shell/ShellWidgets.h"
#include "widgets/PresetGrid.h"
#include "pages/ProcessorArtwork.h"
#include "controls/LazyPicture.h"
#include "platform/Catalogo.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace qlx {

namespace {

// The picture is drawn when the label is first shown: the other models'
// pictures stay hidden for most designs.
QLabel *immagine(QWidget *parent, const char *name, std::function<QPixmap()> disegno, double left, double top,
                 double w, double h)
{
    // The label keeps the drawing function and calls it later, so building the page costs no
    // rendering for pictures that stay hidden.
    auto *l = new LazyPicture(std::move(disegno), parent);
    l->setObjectName(QString::fromLatin1(name));
    placeTwips(l, left, top, w, h);
    // Each picture is rendered at pixel(w, h) of the same twips size as its label, so scaling here
    // is close to 1:1 and only absorbs rounding.
    l->setScaledContents(true);
    return l;
}

// Converts a twips size to pixels so a picture can be rendered at exactly the size its label will
// have.
QSize pixel(double w, double h) { return QSize(twipsToPx(w), twipsToPx(h)); }

// Design places in twips: the grid, the switch chart at its right, the rear
// panel under it, the spiral array's caption strip above it.
constexpr double kGridX = 615, kGridY = 1470, kGridW = 8595, kGridH = 4185;
// The chart starts at 9480, right of the grid's end at 615 + 8595 = 9210, leaving a 270-twip gap.
constexpr double kChartX = 9480, kChartW = 5400;
// The panel starts at 5880, below the grid's bottom at 1470 + 4185 = 5655, leaving a 225-twip gap.
constexpr double kPanelY = 5880, kPanelH = 2400;

} // namespace

FormProcessor::FormProcessor(ProjectState &state, QWidget *parent) : QWidget(parent), m_s(state)
{
    setObjectName(QStringLiteral("FormProcessor"));
    setWindowTitle(QStringLiteral("Result-Processor Setting"));
    setMinimumSize(twipsToPx(15100), twipsToPx(8700));
    setAutoFillBackground(true);

    GRID_P = new PresetGrid(this, QStringLiteral("GRID_P"), winRgb(192, 192, 192), winRgb(255, 255, 255));
    placeTwips(GRID_P, kGridX, kGridY, kGridW, kGridH);

    using arte::Famiglia;
    // Each factory takes a family and returns the closure that LazyPicture calls on first show;
    // the pixel size matches the label's twips size.
    const auto schema = [](Famiglia f) { return [f] { return arte::schemaInterruttori(f, pixel(kChartW, kGridH)); }; };
    const auto pannello = [](Famiglia f) { return [f] { return arte::pannelloModulo(f, pixel(kGridW, kPanelH)); }; };
    Picture2 = immagine(this, "Picture2", schema(Famiglia::Kar70x), kChartX, kGridY, kChartW, kGridH);
    Picture1 = immagine(this, "Picture1", pannello(Famiglia::Kar70x), kGridX, kPanelY, kGridW, kPanelH);
    // The model pictures lie over the default ones, a few twips off.
    KAR705Particolare = immagine(this, "KAR705Particolare", schema(Famiglia::Kar705), kChartX + 15, kGridY + 15,
                                 kChartW, kGridH);
    KAR705_Serigrafia = immagine(this, "KAR705_Serigrafia", pannello(Famiglia::Kar705), kGridX + 15, kPanelY + 15,
                                 kGridW, kPanelH);
    // Later siblings stack above earlier ones, so the MZR pictures start above the KAR705
    // pictures, which start above the defaults.
    MZRParticolare = immagine(this, "MZRParticolare", schema(Famiglia::Mzr502), kChartX + 30, kGridY + 30, kChartW,
                              kGridH);
    MZRSerigrafia = immagine(this, "MZRSerigrafia", pannello(Famiglia::Mzr502), kGridX + 30, kPanelY + 30, kGridW,
                             kPanelH);
    // The strip is 9480 + 5400 - 615 = 14265 twips wide, spanning from the grid's left edge to the
    // chart's right edge; at top 780 with height 540 it ends at 1320, above the grid at 1470.
    MZRPanel = immagine(this, "MZRPanel", [] { return arte::strisciaMzr(pixel(kChartX + kChartW - kGridX, 540)); },
                        kGridX, 780, kChartX + kChartW - kGridX, 540);
    // Hides the model pictures so only the defaults show until the main window picks a model.
    mostra705(false);
    mostraMzr(false);

    const QSize bottone = pixel(1500, 495);
    // Three pictures for the button, all rendered at the button's own pixel size.
    Command4 = new PictureButton(arte::pulsanteStampa(bottone, 0), arte::pulsanteStampa(bottone, 1),
                                 arte::pulsanteStampa(bottone, 2), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    // Sits in the chart column at the rear panel's height, to the right of the panel, which ends
    // at 9210 twips.
    placeTwips(Command4, kChartX, kPanelY, 1500, 495);
    connect(Command4, &QAbstractButton::clicked, this, &FormProcessor::command4Click);

    // Fills the grid at build time, so the page shows its columns before any Processor Setting
    // command.
    svuotaGriglia();
}

void FormProcessor::preparaPagina()
{
    // The chain step runs only after the angles were stored; a failure in either step skips the
    // distances and the preset fill.
    if (!caricaAngoliDEF() || !coordinate_cabs_centro()) {
        svuotaGriglia();
        return;
    }
    distanza_cabs();
    caricaFlex();
}

bool FormProcessor::caricaAngoliDEF()
{
    // Rows come from the injected callback when one is set, otherwise straight from the state's
    // editor.
    const geo::RigheAngoli righe = m_fonti.righeAngoli ? m_fonti.righeAngoli() : geo::righeDaEditore(m_s.editor);
    const auto ang = geo::caricaAngoliDEF(righe, m_s.venue);
    if (!ang)
        return false;
    // Stored only on success; on failure the geometry keeps its previous angles.
    m_s.geometria.angoliCasse = *ang;
    return true;
}

bool FormProcessor::coordinate_cabs_centro()
{
    // Reads the angles that caricaAngoliDEF just stored in m_s.geometria, so it must run after it.
    const auto pos = geo::coordinate_cabs_centro(m_s.geometria, m_s.venue, m_s.unita);
    if (!pos)
        return false;
    if (m_fonti.posizioni)
        m_fonti.posizioni(*pos);
    return true;
}

void FormProcessor::distanza_cabs()
{
    // Each returned message gets its own modal OK box, one after another; an empty list shows
    // nothing.
    for (const QString &m : geo::distanza_cabs(m_s.geometria, m_s.venue))
        messageBox(m, MsgButtons::Ok);
}

void FormProcessor::caricaFlex()
{
    // With no indoor callback the use is outdoor.
    const bool indoor = m_fonti.indoor && m_fonti.indoor();
    const auto in = preset::ingressi(m_s, indoor);
    // Column widths are recomputed from the grid's current width on every fill.
    const auto w = preset::larghezzeGridP(GRID_P->larghezzaTwips());
    GRID_P->riempi(preset::tabellaGridP(in, m_s.geometria), QVector<int>(w.begin(), w.end()));
}

void FormProcessor::svuotaGriglia()
{
    // Default-built inputs carrying only the model code, so the table shows no figures from an
    // earlier design.
    preset::IngressiPreset in;
    in.modello = m_s.venue.codiceModello;
    const auto w = preset::larghezzeGridP(GRID_P->larghezzaTwips());
    GRID_P->riempi(preset::tabellaGridP(in, m_s.geometria), QVector<int>(w.begin(), w.end()));
}

void FormProcessor::mostraMzr(bool visibile)
{
    // Each label is raised as it is shown, so the model pictures cover the defaults beneath them.
    for (QLabel *l : {MZRSerigrafia, MZRParticolare, MZRPanel}) {
        l->setVisible(visibile);
        if (visibile)
            l->raise();
    }
}

void FormProcessor::mostra705(bool visibile)
{
    for (QLabel *l : {KAR705_Serigrafia, KAR705Particolare}) {
        l->setVisible(visibile);
        if (visibile)
            l->raise();
    }
}

void FormProcessor::command4Click()
{
    printPage(*this);
}

} // namespace qlx
