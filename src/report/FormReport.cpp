/*
 * Builds the Report page: a preset grid with a note above it, a strip of read-only subwoofer boxes
 * placed in twips, and two drawn buttons, one that prints the page and one that fills and shows
 * the print preview. The preview comes from an AnteprimaStampa, either the shared one passed in or
 * one the page owns, and anteprima() loads it on demand. The grid remembers the inputs it was last
 * filled from, so allineaGriglia refills it only when those inputs differ. Command1_Click first
 * lets allineaProgetto veto. It then has the preview show the project, redraw its drawings and
 * grid, and receive names, loads, badge and units.
 */
#include "report/FormReport.h"

#include "controls/Cluster.h"
#include "controls/Venue.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "report/FormStampa.h"
#include "report/ReportArtwork.h"
#include "reportrules/ReportRules.h"
#include "mechanics/RiggingEngine.h"
#include "presets/CabinetGeometry.h"
#include "presets/PresetClasses.h"
#include "widgets/PresetGrid.h"
#include "state/VenueFields.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QFontInfo>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>

namespace qlx {

namespace {

// A button with no text of its own. Its face is the drawing given at construction, darkened while
// pressed, and it emits clicked like any QAbstractButton.
class BottoneFigura : public QAbstractButton {
public:
    BottoneFigura(report::Disegno d, const QString &name, QWidget *parent) : QAbstractButton(parent), m_d(d)
    {
        setObjectName(name);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The drawing fills the whole widget rectangle, so its size follows whatever placeTwips
        // gives the button.
        report::disegna(p, m_d, QRectF(rect()));
        // Alpha 40 of 255 only dims the face, so the drawing stays visible under the pressed
        // shade.
        if (isDown()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 40));
            p.drawRect(rect());
        }
    }

private:
    report::Disegno m_d;
};

using report::arial;

// Point size of every output box, and the size adattaCarattere starts shrinking from.
constexpr double kPtUscita = 8.25;
// Starting point size of the SubRecap label, which adattaCarattere(QLabel*) shrinks from.
constexpr double kPtSubRecap = 9;

// Creates a bold label placed in twips. A background is painted only when fondo is valid, so the
// default invalid QColor leaves the label transparent over the panel painted in paintEvent.
QLabel *etichetta(QWidget *parent, const QString &name, const QString &text, double x, double y, double w, double h,
                  double pt, const QColor &colore, const QColor &fondo = QColor())
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(arial(pt, true));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colore);
    if (fondo.isValid()) {
        pal.setColor(QPalette::Window, fondo);
        l->setAutoFillBackground(true);
    }
    l->setPalette(pal);
    placeTwips(l, x, y, w, h);
    return l;
}

// Creates a read-only, centred output box in bold at kPtUscita with dark blue text, placed in
// twips.
QLineEdit *uscita(QWidget *parent, const QString &name, const QString &text, double x, double y, double w, double h)
{
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    e->setFont(arial(kPtUscita, true));
    QPalette pal = e->palette();
    pal.setColor(QPalette::Text, winColor(winRgb(0, 0, 192)));
    e->setPalette(pal);
    placeTwips(e, x, y, w, h);
    return e;
}

// The boxes keep their places; a text wider than its room, such as a long
// subwoofer model name, is written smaller until it fits.
QFont carattereCheEntra(const QString &testo, int spazio, double pt)
{
    QFont f = arial(pt, true);
    // Steps of 0.25 pt, with 5.5 pt as the floor. From 8.25 pt at most eleven steps reach 5.5, and
    // a text still too wide then overflows at that size.
    while (f.pointSizeF() > 5.5 && QFontMetrics(f).horizontalAdvance(testo) > spazio)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    return f;
}

void adattaCarattere(QLineEdit *e)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    // The frame width is given to the style only when the box draws a frame, so the content
    // rectangle below matches what the box really shows.
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const int spazio =
        e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins()).width() - 4;
    e->setFont(carattereCheEntra(e->text(), spazio, kPtUscita));
}

void adattaCarattere(QLabel *l)
{
    // A label's room is its contents rectangle, without the extra pixels taken off for line edits.
    l->setFont(carattereCheEntra(l->text(), l->contentsRect().width(), kPtSubRecap));
}

} // namespace

FormReport::FormReport(ProjectState &state, QWidget *mainWindow, QWidget *parent, AnteprimaStampa *anteprime)
    : QWidget(parent), m_state(state), m_main(mainWindow), m_anteprime(anteprime)
{
    // Without a shared preview the page owns one. m_propria keeps it alive, and m_anteprime points
    // at either kind, so the rest of the class never asks which one it has.
    if (!m_anteprime) {
        m_propria = std::make_unique<AnteprimaStampa>(state, mainWindow);
        m_anteprime = m_propria.get();
    }
    setObjectName(QStringLiteral("FormReport"));
    setWindowTitle(QStringLiteral(" Report"));
    resize(pageLayoutSize(*this));

    // Stays empty until riempiGriglia fills it.
    GRID_R = new PresetGridR(this);
    // Beside the page's tab, over the grid it speaks of.
    notaSplay = etichetta(this, QStringLiteral("notaSplay"), QString(), 2250, 780, 10650, 420, 8.25,
                          QColor(255, 210, 0));
    notaSplay->setWordWrap(true);
    notaSplay->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // Hidden until riempiGriglia gives it a non-empty note.
    notaSplay->hide();

    const QColor bianco(Qt::white);
    // Captions with no kept pointer never change. Of the labels, only SubRecap's text is rewritten
    // later, by applicaNotizia.
    etichetta(this, QStringLiteral("Label4"), QStringLiteral("SUB recapitulation:"), 555, 8160, 1635, 225, 8.25,
              bianco, Qt::black);
    SubRecap = etichetta(this, QStringLiteral("SubRecap"), QStringLiteral("Free/floor num:"), 585, 8430, 2115, 285,
                         kPtSubRecap, bianco);
    FreeSubN = uscita(this, QStringLiteral("FreeSubN"), QStringLiteral("0"), 2760, 8430, 585, 285);
    etichetta(this, QStringLiteral("Label11"), QStringLiteral("Clustered:"), 3825, 8415, 945, 285, 9, bianco);
    SubSuspTYP = uscita(this, QStringLiteral("SubSuspTYP"), QStringLiteral("--"), 4950, 8400, 855, 285);
    etichetta(this, QStringLiteral("Label18"), QStringLiteral("num:"), 5880, 8415, 510, 285, 9, bianco);
    SubSuspNum = uscita(this, QStringLiteral("SubSuspNum"), QStringLiteral("0"), 6360, 8400, 585, 285);
    etichetta(this, QStringLiteral("Label2"), QStringLiteral("Delay [ms]:"), 8160, 8445, 990, 270, 9, bianco);
    SSDDelayText = uscita(this, QStringLiteral("SSDDelayText"), QStringLiteral("0"), 9255, 8430, 795, 285);

    Command4 = new BottoneFigura(report::Disegno::PulsanteStampa, QStringLiteral("Command4_4"), this);
    placeTwips(Command4, 13035, 405, 1995, 420);
    Command1 = new BottoneFigura(report::Disegno::PulsanteAnteprima, QStringLiteral("Command1"), this);
    placeTwips(Command1, 13035, 9015, 1995, 420);
    // The lambdas drop Command4_Click's bool result, which matters only to callers that invoke it
    // directly.
    connect(Command4, &QAbstractButton::clicked, this, [this] { Command4_Click(); });
    connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });
}

FormReport::~FormReport() = default;

void FormReport::paintEvent(QPaintEvent *)
{
    // A dark grey frame around a white panel, with the page's tab at its top left.
    QPainter p(this);
    p.fillRect(rect(), QColor(70, 70, 70));
    const QRect pannello = twipsRect(300, 1200, 14550, 8280);
    p.fillRect(pannello, QColor(90, 90, 90));
    p.fillRect(twipsRect(450, 1350, 14250, 6450), Qt::white);
    const QRect tab = twipsRect(300, 780, 1800, 420);
    p.fillRect(tab, QColor(90, 90, 90));
    p.setPen(Qt::white);
    p.setFont(arial(9, true));
    p.drawText(tab, Qt::AlignCenter, QStringLiteral("Report"));
    p.setPen(winColor(winRgb(128, 128, 128)));
    // A one-pixel grey rule, taken from the top edge of a zero-height twips rectangle.
    p.drawLine(twipsRect(405, 7935, 14145, 0).topLeft(), twipsRect(405, 7935, 14145, 0).topRight());
}

void FormReport::applicaNotizia(const NotiziaReport &n)
{
    // Only the fields the notice carries are written. The font refit below runs on all four boxes
    // every time, whatever changed.
    if (n.subRecap)
        SubRecap->setText(*n.subRecap);
    if (n.freeSubN)
        FreeSubN->setText(*n.freeSubN);
    if (n.subSuspTyp)
        SubSuspTYP->setText(*n.subSuspTyp);
    if (n.subSuspNum)
        SubSuspNum->setText(*n.subSuspNum);
    adattaCarattere(SubRecap);
    for (QLineEdit *e : {FreeSubN, SubSuspTYP, SubSuspNum})
        adattaCarattere(e);
}

bool FormReport::Command4_Click()
{
    QPrinter &printer = appPrinter();
    // Returns false when no printer is valid or printing fails, each time after telling the user,
    // and true once the printed file has been reported.
    if (!printer.isValid()) {
        messageBox(QStringLiteral("There are no printers installed on PC"));
        return false;
    }
    // The page through the one print step every page print takes: laid out
    // at its own size, scaled to fit, on a landscape sheet for this wide page.
    const PrintOutcome out = printWidget(*this);
    if (!out.printed) {
        tellPrintFailure(out);
        return false;
    }
    tellPrintedFile(out);
    return true;
}

FormStampa *FormReport::anteprimaCaricata() const
{
    // Returns the loaded preview without loading one.
    return m_anteprime->caricata();
}

FormStampa *FormReport::anteprima()
{
    // Loads the preview if needed, through the holder's carica.
    return m_anteprime->carica();
}

FormReport::FontiGriglia FormReport::fontiGriglia() const
{
    // The three inputs the grid and its note are drawn from: the preset inputs for the design with
    // the venue's indoor flag, the cabinet geometry, and the aiming's splay note. allineaGriglia
    // compares two such snapshots for equality.
    return {preset::ingressi(m_state, m_state.venue.subIndoor), m_state.geometria, m_state.mira.notaSplay()};
}

void FormReport::riempiGriglia()
{
    FontiGriglia f = fontiGriglia();
    GRID_R->caricaFlex2(f.ingressi, f.geometria);
    // The grid's angles are those of this moment: so are the words about them.
    notaSplay->setText(f.nota);
    notaSplay->setVisible(!f.nota.isEmpty());
    // Stored only after the grid is filled, so allineaGriglia compares against what the grid
    // really shows.
    m_griglia = std::move(f);
}

void FormReport::allineaGriglia()
{
    // Refills when the grid was never filled or any of the three inputs changed. Otherwise the
    // grid is left as it is.
    if (!m_griglia || *m_griglia != fontiGriglia())
        riempiGriglia();
}

void FormReport::SettaggiFrmStampa()
{
    anteprima()->mostraProgetto();
}

void FormReport::Command1_Click()
{
    // An unset hook lets the preview open. A hook that returns false stops before anything in the
    // preview is touched.
    if (allineaProgetto && !allineaProgetto())
        return;
    // Loads the preview and shows the project's stack, note, processor drawing and subwoofer
    // lines, before the drawings are refreshed below.
    SettaggiFrmStampa();
    FormStampa &s = *anteprima();
    const DatiVenue &v = m_state.venue;
    const TestMeccanico &mec = m_state.meccanica;
    const catalogo::CodiceModello modello = v.codiceModello;
    const bool kar705 = modello == catalogo::Kar705;

    s.ClusterS->setSubStkN(m_state.sub.numSubStack);
    // The preview is built minimized, so clearing the state after show brings it up at normal
    // size, and raise puts it above the main window.
    s.show();
    s.setWindowState(Qt::WindowNoState);
    s.raise();
    // Redraws the venue and close-up, fills the grid and records the scroll tops, before the texts
    // below are written.
    s.caricaDatiS();
    s.nome->setText(m_state.info.nomeProgetto);
    s.fonico->setText(m_state.info.fonicoProgetto);
    const std::optional<double> lcp = geo::lcpProgetto(m_state);
    // An absent lowest point leaves the box empty. Otherwise it is rounded to two decimals with
    // ties to even, so 3.125 gives 3.12.
    s.LcpText->setText(lcp ? numText(roundHalfEven(*lcp, 2)) : QString());
    s.delay->setText(report::testoRitardo(m_state.ritardoSub));
    s.ristabilisciSchema();
    s.mostraMassa();

    // The box's first width is stored in its Tag only once, so the widening for the one model
    // below always starts from the original width and does not grow on each opening. For example,
    // a 40-pixel box becomes 120 for that model and stays 40 for the others.
    if (s.FlyPos_1p->property("Tag").toString().isEmpty())
        s.FlyPos_1p->setProperty("Tag", QString::number(s.FlyPos_1p->width()));
    const int larghezza = s.FlyPos_1p->property("Tag").toString().toInt();
    s.FlyPos_1p->resize(kar705 ? 3 * larghezza : larghezza, s.FlyPos_1p->height());
    s.FlyPos_1p->setText(rig::testoPosizioneFlybar(m_state));

    // The same front and rear link loads go to both the one- and the two-pick-point frames,
    // whichever of them ends up shown.
    const rig::TestiCarichi carichi = rig::testiCarichi(m_state);
    s.boxFLL_1p->setText(carichi.linkFront);
    s.boxFLL_2p->setText(carichi.linkFront);
    s.boxRLL_1p->setText(carichi.linkRear);
    s.boxRLL_2p->setText(carichi.linkRear);
    s.p_a_ant->setText(carichi.presaFront);
    s.p_a_post->setText(carichi.presaRear);
    // A hang the two hoists cannot share is printed in red.
    const bool impossibile = v.flagSospeso && mec.riggingEseguito && rig::dueTiriImpossibile(mec);
    for (QLineEdit *box : {s.p_a_ant, s.p_a_post}) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::Text, impossibile ? QColor(Qt::red) : QColor(Qt::blue));
        box->setPalette(pal);
    }

    // Each badge is shown only when it matches the chosen value, so at most one of the four
    // appears.
    const report::Badge b = report::badgeStampa(m_state);
    s.PictVERDE->setVisible(b == report::Badge::Verde);
    s.PictGIALLO->setVisible(b == report::Badge::Giallo);
    s.PictARANCIO->setVisible(b == report::Badge::Arancio);
    s.PictROSSO->setVisible(b == report::Badge::Rosso);

    // The disabled check boxes only mirror flags: each pair is set as opposites from one flag, and
    // the pick-point flag also decides which result frame shows.
    s.ArrayFlgFRONT->setChecked(mec.flagFront);
    s.ArrayFlgREAR->setChecked(!mec.flagFront);
    s.ArrayFlg_1P->setChecked(mec.flag1PP);
    s.ArrayFlg_2P->setChecked(!mec.flag1PP);
    s.Frame1pp->setVisible(mec.flag1PP);
    s.Frame2pp->setVisible(!mec.flag1PP);
    // Runs after the frames are chosen, because for a stacked design it hides them again under the
    // stack panel.
    s.mostraInstallazione(v.flagSospeso);

    // The same lowest cluster point in the display unit.
    s.Text_LCP1->setText(lcp ? geo::testoLcpMetri(*lcp, m_state.unita) : QString());
    // Units are written after every figure, because a box left empty or holding "--" gets no unit.
    s.mostraUnita();
    // Records the design now shown, for mostraIlProgetto to compare against later.
    s.segnaProgetto();
}

} // namespace qlx
