/*
 * Builds the venue page as three columns: the input frames, the angle tabs with the splay-angle
 * frame laid over them, and the warning banner above the drawing. Every control gets an
 * objectName. Numeric boxes and most captions take their names, defaults and words from the venue
 * input table, so names here must match the table's. The constructor creates all widgets before
 * VenueInputs and the wiring calls receive the page. Warning methods forward to the WarningBanner
 * built over WarningLabel, freccia and TimerVenue, and closing the page closes the program's other
 * windows.
 */
#include "venue/FormVenue.h"
#include "venue/VenueFeed.h"

#include "shell/Artwork.h"
#include "controls/Venue.h"
#include "platform/NumberText.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "state/VenueFields.h"
#include "venue/VenueArtwork.h"
#include "venue/VenueInputs.h"
#include "venue/VenueWidgets.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qlx {

namespace {

// Makes a right-aligned line edit of fixed width, 52 px unless a width is given. The parent owns
// it, as with every widget these helpers make.
QLineEdit *makeBox(QWidget *parent, const QString &name, const QString &text, int width = 52)
{
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setFixedWidth(width);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// A numeric input of the page, named and filled from the input table; its
// range is the state's (IngressiVenue::range).
QLineEdit *makeField(QWidget *parent, const QString &name)
{
    // A name missing from the table still yields a box, named but empty.
    const CampoVenue *c = campoVenue(name.toLatin1().constData());
    if (!c)
        return makeBox(parent, name, QString());
    // The default is parsed and rewritten through numText, so "9.25" shows as that number and an
    // empty default would parse as 0. No unit conversion is applied here.
    const QString def = QString::fromLatin1(c->predefinito);
    return makeBox(parent, name, numText(def.toDouble()));
}

// The page's words for one of its boxes, from the input table: the caption
// beside it and the block it sits in.
QString didascalia(const char *nome)
{
    // Both helpers dereference the lookup without a check, so they accept only names that are in
    // the table.
    return QString::fromLatin1(campoVenue(nome)->didascalia);
}
QString blocco(const char *nome)
{
    return QString::fromLatin1(campoVenue(nome)->blocco);
}

QCheckBox *makeCheck(QWidget *parent, const QString &name, const QString &caption, bool checked)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setChecked(checked);
    return c;
}

// A check box of the input table, captioned from it.
QCheckBox *makeCheck(QWidget *parent, const char *nome, bool checked)
{
    // The caption is the table's didascalia exactly as written, padding included.
    return makeCheck(parent, QString::fromLatin1(nome), didascalia(nome), checked);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption)
{
    auto *g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    return g;
}

// A caption above its box, as the page's field captions stand.
QWidget *captioned(QWidget *parent, QLabel *caption, QWidget *field)
{
    // Reparents the caption and the field into a margin-free wrapper, so the pair fills one layout
    // cell as a unit.
    auto *w = new QWidget(parent);
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    caption->setParent(w);
    field->setParent(w);
    l->addWidget(caption);
    l->addWidget(field);
    return w;
}

QLabel *boldColoured(QWidget *parent, const QString &text, const QColor &colour, bool bold)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    setTextColour(l, QPalette::WindowText, colour);
    return l;
}

// The plane's on/off caption: "On" in bold green underneath, and the marker
// frame over it repeating the caption with "off" in bold red while the plane
// is off.
QWidget *planeOnOff(QWidget *parent, QFrame *&marker, const QString &markerName)
{
    // Both layers sit in grid cell (0,0). The marker's filled background and the raise below let
    // it cover the underlying caption when shown, and the caller gets it back through marker.
    auto *host = new QWidget(parent);
    auto *grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *under = new QWidget(host);
    auto *ul = new QHBoxLayout(under);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->setSpacing(2);
    ul->addWidget(boldColoured(under, QStringLiteral("On"), winColor(winRgb(0, 128, 0)), true));
    ul->addWidget(new QLabel(QStringLiteral("/"), under));
    ul->addWidget(new QLabel(QStringLiteral("off"), under));
    ul->addStretch();
    grid->addWidget(under, 0, 0);

    marker = new QFrame(host);
    marker->setObjectName(markerName);
    marker->setFrameShape(QFrame::NoFrame);
    marker->setAutoFillBackground(true);
    auto *ml = new QHBoxLayout(marker);
    ml->setContentsMargins(0, 0, 0, 0);
    ml->setSpacing(2);
    ml->addWidget(new QLabel(QStringLiteral("On"), marker));
    ml->addWidget(new QLabel(QStringLiteral("/"), marker));
    ml->addWidget(boldColoured(marker, QStringLiteral("off"), winColor(winRgb(255, 0, 0)), true));
    ml->addStretch();
    grid->addWidget(marker, 0, 0);
    marker->raise();
    marker->setVisible(false); // design: hidden; the start-up shows both markers
    return host;
}

// Output columns take no typing; Text10 alone lets Delete through.
class AngleBoxFilter : public QObject {
public:
    // One filter object serves many boxes; m_allowDelete chooses whether the Delete key reaches
    // them.
    AngleBoxFilter(QObject *parent, bool allowDelete) : QObject(parent), m_allowDelete(allowDelete) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            // Returning true swallows the event, so Delete is blocked unless it is allowed.
            if (k->key() == Qt::Key_Delete)
                return !m_allowDelete;
            // Any key that produces text is blocked, so nothing can be typed. Tab and Backtab
            // still move focus, and keys without text, such as arrows and Home, pass through.
            if (!k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab)
                return true;
        } else if (event->type() == QEvent::InputMethod) {
            // Input-method events are swallowed too, so composed text cannot reach the box either.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_allowDelete;
};

} // namespace

FormVenue::FormVenue(ProjectState &state, const QString &programDir, QWidget *parent)
    : QWidget(parent), m_state(state), m_programDir(programDir)
{
    // Every widget must exist before VenueInputs and the two wiring calls are given the finished
    // page. The foroTest hook is set last.
    setObjectName(QStringLiteral("FormVenue"));
    setWindowTitle(QStringLiteral("Venue dimensions"));
    buildUi();
    inputs = new VenueInputs(*this); // child of the page
    collegaVoci();
    collegaFeedVenue(*this);
    collegamenti.foroTest = [this] { foroTest(); };
}

FormVenue::~FormVenue() = default;

QWidget *FormVenue::control(const QString &name) const
{
    // The page answers to its own name. Any other name is searched recursively among its
    // descendants, giving the first match or nullptr when none exists.
    if (objectName() == name)
        return const_cast<FormVenue *>(this);
    return findChild<QWidget *>(name);
}

// A field with its numbered caption (VenueLabel_<n>) above it.
QWidget *FormVenue::captionedField(QWidget *parent, int n, const QString &caption, QWidget *field)
{
    // The number indexes VenueLabel and also names the label, so a repeated n would replace the
    // earlier pointer.
    VenueLabel[n] = makeLabel(parent, QStringLiteral("VenueLabel_%1").arg(n), caption);
    return captioned(parent, VenueLabel[n], field);
}

// The caption keeps its own text; the unit stands beside it and follows the
// unit setting (impostaDefaultPiedi).
QWidget *FormVenue::captionedLength(QWidget *parent, int n, const QString &caption, QWidget *field)
{
    // The caption is moved into a row with its unit label, and the row is inserted at index 0 of
    // the wrapper's QVBoxLayout so it stays above the field.
    QWidget *w = captionedField(parent, n, caption, field);
    auto *riga = new QHBoxLayout;
    riga->setSpacing(3);
    riga->addWidget(VenueLabel[n]);
    // Metres until unit.ini is read.
    unitaLunghezza[n] = makeLabel(w, QStringLiteral("unitaLunghezza_%1").arg(n),
                                  UnitaMisura::metrica().didascaliaLunghezza());
    riga->addWidget(unitaLunghezza[n]);
    riga->addStretch();
    static_cast<QVBoxLayout *>(w->layout())->insertLayout(0, riga);
    return w;
}

void FormVenue::buildUi()
{
    // Columns are added left to right. The angle filters need the boxes that buildAnglesColumn has
    // just made, and only the drawing column stretches to take spare width.
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(8);
    root->addWidget(buildInputsColumn());
    root->addWidget(buildAnglesColumn());
    installAngleFilters();
    root->addWidget(buildDrawingColumn(), 1);

    // The timer and banner come after the drawing column because WarningLabel and freccia are
    // created there.
    TimerVenue = new QTimer(this);
    TimerVenue->setObjectName(QStringLiteral("TimerVenue"));
    bannerVenue = WarningBanner(WarningLabel, freccia, TimerVenue); // 400 ms, ticks blink the arrow
}

// Left column: the input frames, top to bottom, then the page's hidden boxes.
QWidget *FormVenue::buildInputsColumn()
{
    auto *left = new QWidget(this);
    left->setObjectName(QStringLiteral("PanelInputs"));
    auto *leftL = new QVBoxLayout(left);
    leftL->setContentsMargins(0, 0, 0, 0);
    leftL->setSpacing(6);
    // A fixed width keeps the input frames from widening with the window.
    left->setFixedWidth(530);

    leftL->addWidget(buildPlanesFrame(left));
    leftL->addWidget(buildCoverageFrame(left));
    leftL->addWidget(buildArrayFrame(left));
    leftL->addWidget(buildSubFrame(left));
    leftL->addWidget(buildDebugFrame(left));
    leftL->addStretch();

    // These controls are created hidden, and nothing in this file shows them.
    newALG = makeCheck(left, QStringLiteral("newALG"), QStringLiteral("array's h. weight calc."), true);
    num_dist = makeCheck(left, QStringLiteral("num_dist"), QStringLiteral("NUM-DIST control"), false);
    Spl = makeCheck(left, QStringLiteral("Spl"), QStringLiteral("SPL"), false);
    Command5 = new QPushButton(left);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setIcon(QIcon(venueArt::splViewOff()));
    PictureSPLON = makeLabel(left, QStringLiteral("PictureSPLON"), QString());
    PictureSPLON->setPixmap(venueArt::splViewOn());
    PictureSPLOFF = makeLabel(left, QStringLiteral("PictureSPLOFF"), QString());
    PictureSPLOFF->setPixmap(venueArt::splViewOff());
    x = makeBox(left, QStringLiteral("x"), QString());
    y = makeBox(left, QStringLiteral("y"), QString());
    for (QWidget *w : std::initializer_list<QWidget *>{newALG, num_dist, Spl, Command5, PictureSPLON,
                                                       PictureSPLOFF, x, y})
        w->setVisible(false);
    return left;
}

QGroupBox *FormVenue::buildPlanesFrame(QWidget *left)
{
    // Venue - Planes
    FrameVenue = makeFrame(left, QStringLiteral("FrameVenue"), QStringLiteral("  Venue - Planes"));
    {
        // Grid columns: 0 for the block name, 1 to 4 for the captioned boxes, 5 for the audience
        // checks, and 6 for the stretch.
        auto *g = new QGridLayout(FrameVenue);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(4);

        // Floor
        auto *floorName = boldColoured(FrameVenue, blocco("TextFL_lenght"), Qt::black, true);
        floorName->setObjectName(QStringLiteral("VenueLabel_3"));
        VenueLabel[3] = floorName;
        g->addWidget(floorName, 0, 0);
        TextFL_lenght = makeField(FrameVenue, QStringLiteral("TextFL_lenght"));
        TextFL_height = makeField(FrameVenue, QStringLiteral("TextFL_height"));
        g->addWidget(captionedLength(FrameVenue, 4, didascalia("TextFL_lenght"), TextFL_lenght), 0, 1);
        g->addWidget(captionedLength(FrameVenue, 5, didascalia("TextFL_height"), TextFL_height), 0, 2);
        // The incline box keeps a grid cell but is hidden.
        TextFL_INCL = makeField(FrameVenue, QStringLiteral("TextFL_INCL"));
        TextFL_INCL->setVisible(false);
        g->addWidget(TextFL_INCL, 0, 3);
        // The floor starts as standing, while the plane rows below start as seated.
        FLOORFlgSeated = makeCheck(FrameVenue, "FLOORFlgSeated", false);
        FLOORFlgStanding = makeCheck(FrameVenue, "FLOORFlgStanding", true);
        auto *floorAud = new QVBoxLayout;
        floorAud->setSpacing(0);
        floorAud->addWidget(FLOORFlgSeated);
        floorAud->addWidget(FLOORFlgStanding);
        g->addLayout(floorAud, 0, 5);

        // Builds one plane row. firstLabel numbers its four captions in order, so plane 1 uses 6
        // to 9 and plane 2 uses 10 to 13.
        auto planeRow = [&](int row, int n, QCheckBox *&flag, QFrame *&marker, const QString &markerName,
                            QLineEdit *&len, QLineEdit *&hgt, QLineEdit *&elev, QLineEdit *&dist,
                            QCheckBox *&seated, QCheckBox *&standing,
                            int firstLabel) {
            const QString p = QStringLiteral("PL%1").arg(n);
            auto *nameBox = new QVBoxLayout;
            nameBox->setSpacing(0);
            // For plane 1 and "_lenght" this looks up "TextPL1_lenght", whose caption is "Lenght".
            const auto didascaliaPiano = [&p](const char *resto) {
                return didascalia((QStringLiteral("Text") + p + QLatin1String(resto)).toLatin1().constData());
            };
            // The flag's caption comes from the table: "PLANE 1" or "PLANE 2".
            flag = makeCheck(FrameVenue, QStringLiteral("FlagPlane%1").arg(n).toLatin1().constData(), false);
            QFont f = flag->font();
            f.setBold(true);
            flag->setFont(f);
            nameBox->addWidget(flag);
            nameBox->addWidget(planeOnOff(FrameVenue, marker, markerName));
            g->addLayout(nameBox, row, 0);
            len = makeField(FrameVenue, QStringLiteral("Text%1_lenght").arg(p));
            hgt = makeField(FrameVenue, QStringLiteral("Text%1_height").arg(p));
            elev = makeField(FrameVenue, QStringLiteral("Text%1_ELEV").arg(p));
            dist = makeField(FrameVenue, QStringLiteral("Text%1_DIST").arg(p));
            const QStringList caps{didascaliaPiano("_lenght"), didascaliaPiano("_height"), didascaliaPiano("_ELEV"),
                                   didascaliaPiano("_DIST")};
            QLineEdit *boxes[] = {len, hgt, elev, dist};
            // The boxes start disabled, as do the audience checks below, while the plane flag
            // starts unchecked.
            for (int i = 0; i < 4; ++i) {
                g->addWidget(captionedLength(FrameVenue, firstLabel + i, caps[i], boxes[i]), row, 1 + i);
                boxes[i]->setEnabled(false);
            }
            seated = makeCheck(FrameVenue, QStringLiteral("%1FlgSeated").arg(p).toLatin1().constData(), true);
            standing = makeCheck(FrameVenue, QStringLiteral("%1FlgStanding").arg(p).toLatin1().constData(), false);
            seated->setEnabled(false);
            standing->setEnabled(false);
            auto *aud = new QVBoxLayout;
            aud->setSpacing(0);
            aud->addWidget(seated);
            aud->addWidget(standing);
            g->addLayout(aud, row, 5);
        };
        // Marker names are passed exactly as the controls are named: PL1_OFF here and PL2_off
        // below.
        planeRow(1, 1, FlagPlane1, PL1_OFF, QStringLiteral("PL1_OFF"), TextPL1_lenght, TextPL1_height,
                 TextPL1_ELEV, TextPL1_DIST, PL1FlgSeated, PL1FlgStanding,
6);
        planeRow(2, 2, FlagPlane2, PL2_off, QStringLiteral("PL2_off"), TextPL2_lenght, TextPL2_height,
                 TextPL2_ELEV, TextPL2_DIST, PL2FlgSeated, PL2FlgStanding,
10);
        // Plane 1's length caption and unit label also get members of their own, pointing at the
        // slot-6 widgets made above.
        LabelPL1_lenght = VenueLabel[6];
        UnitaPL1_lenght = unitaLunghezza[6];

        Check_theater = makeCheck(FrameVenue, "Check_theater", false);
        g->addWidget(Check_theater, 3, 0, 1, 3);
        // This note's text is fixed here; the unit labels beside each caption are separate
        // widgets.
        VenueLabel[30] = makeLabel(FrameVenue, QStringLiteral("VenueLabel_30"), QStringLiteral("- lenght unit: meter -"));
        g->addWidget(VenueLabel[30], 3, 3, 1, 3, Qt::AlignRight);
        g->setColumnStretch(6, 1);
    }
    return FrameVenue;
}

QGroupBox *FormVenue::buildCoverageFrame(QWidget *left)
{
    // Coverage Area
    FrameCoverage = makeFrame(left, QStringLiteral("FrameCoverage"), blocco("TextCOV_begin"));
    {
        auto *h = new QHBoxLayout(FrameCoverage);
        TextCOV_begin = makeField(FrameCoverage, QStringLiteral("TextCOV_begin"));
        TextCOV_end = makeField(FrameCoverage, QStringLiteral("TextCOV_end"));
        h->addWidget(captionedLength(FrameCoverage, 14, didascalia("TextCOV_begin"), TextCOV_begin));
        h->addWidget(captionedLength(FrameCoverage, 15, didascalia("TextCOV_end"), TextCOV_end));
        // A bold red warning beside the coverage boxes, hidden at start.
        cov_warning = boldColoured(FrameCoverage, QStringLiteral("adjusted coverage END"), winColor(winRgb(255, 0, 0)), true);
        cov_warning->setObjectName(QStringLiteral("cov_warning"));
        cov_warning->setVisible(false);
        h->addWidget(cov_warning);
        h->addStretch();
        VenueLabel[32] = makeLabel(FrameCoverage, QStringLiteral("VenueLabel_32"), QStringLiteral("- lenght unit: meter -"));
        h->addWidget(VenueLabel[32], 0, Qt::AlignBottom);
    }
    return FrameCoverage;
}

QGroupBox *FormVenue::buildArrayFrame(QWidget *left)
{
    // Array installation
    FrameArray = makeFrame(left, QStringLiteral("FrameArray"), QStringLiteral("Array installation"));
    {
        auto *v = new QVBoxLayout(FrameArray);
        v->setSpacing(4);
        auto *row1 = new QHBoxLayout;
        ComboArrayModel = makePickCombo(FrameArray, QStringLiteral("ComboArrayModel"));
        // The starting selections are catalogo::Kar703's model name and six boxes.
        setComboText(ComboArrayModel, catalogo::nomeModello(catalogo::Kar703));
        ComboArrayModel->setFixedWidth(110);
        ComboArrayNumber = makePickCombo(FrameArray, QStringLiteral("ComboArrayNumber"));
        setComboText(ComboArrayNumber, QStringLiteral("6"));
        ComboArrayNumber->setFixedWidth(60);
        row1->addWidget(captionedField(FrameArray, 16, didascalia("ComboArrayModel"), ComboArrayModel));
        row1->addWidget(captionedField(FrameArray, 17, didascalia("ComboArrayNumber"), ComboArrayNumber));
        auto *inst = new QVBoxLayout;
        inst->setSpacing(0);
        ArrayFLG_SUSP = makeCheck(FrameArray, "ArrayFLG_SUSP", true);
        ArrayFLG_STACK = makeCheck(FrameArray, "ArrayFLG_STACK", false);
        // The suspended/stacked checks start as suspended and cannot be toggled directly.
        ArrayFLG_SUSP->setEnabled(false);
        ArrayFLG_STACK->setEnabled(false);
        inst->addWidget(ArrayFLG_SUSP);
        inst->addWidget(ArrayFLG_STACK);
        row1->addLayout(inst);
        suspOptions = makeFrame(FrameArray, QStringLiteral("suspOptions"), QStringLiteral("suspended options"));
        {
            auto *sl = new QHBoxLayout(suspOptions);
            sl->setContentsMargins(6, 2, 6, 2);
            // Automatic height starts selected, matching the auto frame shown and the manual frame
            // hidden below.
            SuspFLG_Auto = makeCheck(suspOptions, "SuspFLG_Auto", true);
            SuspFLG_Manual = makeCheck(suspOptions, "SuspFLG_Manual", false);
            sl->addWidget(SuspFLG_Auto);
            sl->addWidget(SuspFLG_Manual);
        }
        row1->addWidget(suspOptions);
        row1->addStretch();
        v->addLayout(row1);

        auto *row2 = new QHBoxLayout;
        autoOptions = makeFrame(FrameArray, QStringLiteral("autoOptions"), blocco("TextMT_H"));
        {
            auto *al = new QHBoxLayout(autoOptions);
            TextMT_H = makeField(autoOptions, QStringLiteral("TextMT_H"));
            TextMS_P = makeField(autoOptions, QStringLiteral("TextMS_P"));
            al->addWidget(captionedLength(autoOptions, 20, didascalia("TextMT_H"), TextMT_H));
            al->addWidget(captionedLength(autoOptions, 21, didascalia("TextMS_P"), TextMS_P));
        }
        manualOptions = makeFrame(FrameArray, QStringLiteral("manualOptions"), blocco("TEXT_manualH"));
        {
            auto *ml = new QHBoxLayout(manualOptions);
            TEXT_manualH = makeField(manualOptions, QStringLiteral("TEXT_manualH"));
            ml->addWidget(captionedLength(manualOptions, 22, didascalia("TEXT_manualH"), TEXT_manualH));
        }
        manualOptions->setVisible(false);
        Framestack = makeFrame(FrameArray, QStringLiteral("Framestack"), blocco("TextSP_H1"));
        {
            auto *fl = new QGridLayout(Framestack);
            TextSP_H1 = makeField(Framestack, QStringLiteral("TextSP_H1"));
            HsubTot = makeField(Framestack, QStringLiteral("HsubTot"));
            // TextSP_H holds the stack total (table entry -1). It is blue and disabled because the
            // page writes it.
            TextSP_H = makeField(Framestack, QStringLiteral("TextSP_H"));
            setTextColour(TextSP_H, QPalette::Text, Qt::blue);
            TextSP_H->setEnabled(false);
            fl->addWidget(captionedLength(Framestack, 23, didascalia("TextSP_H1"), TextSP_H1), 0, 0);
            fl->addWidget(captionedLength(Framestack, 24, didascalia("HsubTot"), HsubTot), 0, 1);
            fl->addWidget(captionedLength(Framestack, 25, didascalia("TextSP_H"), TextSP_H), 0, 2);
            // Warning slot 40 sits under the stack boxes, hidden at start.
            minWarning[40] = makeLabel(Framestack, QStringLiteral("minWarning_40"), QStringLiteral("(h min = 20 cm)"));
            minWarning[40]->setVisible(false);
            fl->addWidget(minWarning[40], 1, 0, 1, 3);
        }
        // The stack frame starts hidden, like the stage-angle frame below.
        Framestack->setVisible(false);
        FrameStageAngle = makeFrame(FrameArray, QStringLiteral("FrameStageAngle"), QString());
        {
            auto *sl = new QVBoxLayout(FrameStageAngle);
            VenueLabel[26] = makeLabel(FrameStageAngle, QStringLiteral("VenueLabel_26"), didascalia("ComboTextStageAngle"));
            ComboTextStageAngle = makePickCombo(FrameStageAngle, QStringLiteral("ComboTextStageAngle"));
            ComboTextStageAngle->setFixedWidth(60);
            TextStageAngle = makeBox(FrameStageAngle, QStringLiteral("TextStageAngle"), QStringLiteral("0"));
            TextStageAngle->setVisible(false);
            // From here to the block's end, didascalia names this layout and hides the caption
            // helper. Any caption lookup in this block must come before this line, as
            // VenueLabel_26's does.
            auto *didascalia = new QHBoxLayout;
            didascalia->setSpacing(3);
            didascalia->addWidget(VenueLabel[26]);
            didascalia->addWidget(makeLabel(FrameStageAngle, QStringLiteral("unitaStageAngle"), QStringLiteral("[°]")));
            didascalia->addStretch();
            sl->addLayout(didascalia);
            sl->addWidget(ComboTextStageAngle);
            sl->addWidget(TextStageAngle);
        }
        FrameStageAngle->setVisible(false);
        row2->addWidget(autoOptions);
        row2->addWidget(manualOptions);
        row2->addWidget(Framestack);
        row2->addWidget(FrameStageAngle);
        row2->addStretch();
        v->addLayout(row2);

        auto *row3 = new QHBoxLayout;
        // Outdoor starts checked and indoor does not.
        SubFLG_inD = makeCheck(FrameArray, "SubFLG_inD", false);
        SubFLG_outD = makeCheck(FrameArray, "SubFLG_outD", true);
        row3->addWidget(SubFLG_inD);
        row3->addWidget(SubFLG_outD);
        row3->addSpacing(12);
        AlgOptions = new QFrame(FrameArray);
        AlgOptions->setObjectName(QStringLiteral("AlgOptions"));
        AlgOptions->setFrameShape(QFrame::StyledPanel);
        {
            auto *al = new QHBoxLayout(AlgOptions);
            al->setContentsMargins(4, 2, 4, 2);
            Check1 = makeCheck(AlgOptions, QStringLiteral("Check1"), QStringLiteral("J-line"), false);
            // Spiral starts checked, and only its picture is visible; the J-line picture is
            // hidden.
            Check2 = makeCheck(AlgOptions, QStringLiteral("Check2"), QStringLiteral("Spiral"), true);
            JLinePicture = makeLabel(AlgOptions, QStringLiteral("JLinePicture"), QString());
            JLinePicture->setPixmap(venueArt::jLineEngine());
            JLinePicture->setVisible(false);
            SLinePicture = makeLabel(AlgOptions, QStringLiteral("SLinePicture"), QString());
            SLinePicture->setPixmap(venueArt::spiralEngine());
            al->addWidget(Check1);
            al->addWidget(Check2);
            al->addWidget(JLinePicture);
            al->addWidget(SLinePicture);
        }
        row3->addWidget(AlgOptions);
        row3->addStretch();
        VenueLabel[33] = makeLabel(FrameArray, QStringLiteral("VenueLabel_33"), QStringLiteral("- lenght unit: meter -"));
        row3->addWidget(VenueLabel[33], 0, Qt::AlignBottom);
        v->addLayout(row3);
    }
    return FrameArray;
}

QGroupBox *FormVenue::buildSubFrame(QWidget *left)
{
    // Subwoofers
    FrameSub = makeFrame(left, QStringLiteral("FrameSub"), QStringLiteral("Subwoofers"));
    {
        auto *g = new QGridLayout(FrameSub);
        // Row 0 holds free or floor subwoofers and row 1 suspended ones; column 4 stretches.
        VenueLabel[18] = makeLabel(FrameSub, QStringLiteral("VenueLabel_18"), QStringLiteral("FREE/FLOOR>>"));
        ComboSubModel = makePickCombo(FrameSub, QStringLiteral("ComboSubModel"));
        ComboSubModel->setFixedWidth(140);
        ComboSubNumber = makePickCombo(FrameSub, QStringLiteral("ComboSubNumber"));
        setComboText(ComboSubNumber, QStringLiteral("1"));
        // The count is fixed at 1 and disabled.
        ComboSubNumber->setEnabled(false);
        ComboSubNumber->setFixedWidth(60);
        g->addWidget(VenueLabel[18], 0, 0);
        g->addWidget(ComboSubModel, 0, 1);
        g->addWidget(ComboSubNumber, 0, 3);
        LabelStackSusp = makeLabel(FrameSub, QStringLiteral("LabelStackSusp"), QStringLiteral("SUSPENDED >>"));
        ComboSubModel2 = makePickCombo(FrameSub, QStringLiteral("ComboSubModel2"));
        ComboSubModel2->setFixedWidth(140);
        VenueLabel[19] = makeLabel(FrameSub, QStringLiteral("VenueLabel_19"), QStringLiteral("Number"));
        VenueLabel[19]->setVisible(false);
        ComboSubN = makePickCombo(FrameSub, QStringLiteral("ComboSubN"));
        setComboText(ComboSubN, QStringLiteral("1"));
        ComboSubN->setVisible(false);
        ComboSubN->setFixedWidth(60);
        g->addWidget(LabelStackSusp, 1, 0);
        g->addWidget(ComboSubModel2, 1, 1);
        g->addWidget(VenueLabel[19], 1, 2, Qt::AlignRight);
        g->addWidget(ComboSubN, 1, 3);
        // Yes and No start hidden with No checked. Each name has both an Enabled entry and a Value
        // entry in the input table.
        SuspSUBYes = makeCheck(FrameSub, QStringLiteral("SuspSUBYes"), QStringLiteral("Yes"), false);
        SuspSUBNo = makeCheck(FrameSub, QStringLiteral("SuspSUBNo"), QStringLiteral("No"), true);
        SuspSUBYes->setVisible(false);
        SuspSUBNo->setVisible(false);
        Text1Combo = makeBox(FrameSub, QStringLiteral("Text1Combo"), QString());
        Text1Combo->setVisible(false);
        g->setColumnStretch(4, 1);
    }
    return FrameSub;
}

QGroupBox *FormVenue::buildDebugFrame(QWidget *left)
{
    // Developer frame (shown or hidden by arraycfg.ini) and the page's hidden boxes.
    Debug = makeFrame(left, QStringLiteral("Debug"), QStringLiteral("Debug"));
    {
        auto *g = new QGridLayout(Debug);
        Command2 = new QPushButton(QStringLiteral("aggiorna matrice correzione"), Debug);
        Command2->setObjectName(QStringLiteral("Command2"));
        Label31 = makeLabel(Debug, QStringLiteral("Label31"), QStringLiteral("angP"));
        angP_text = makeBox(Debug, QStringLiteral("angP_text"), QString());
        ingoraCheck_cop = makeCheck(Debug, QStringLiteral("ingoraCheck_cop"),
                                    QStringLiteral("ingora nuovo controllo angolo copertura (alg J)"), true);
        connect(Command2, &QPushButton::clicked, this, &FormVenue::leggiArrayCfg);
        g->addWidget(Command2, 0, 0);
        g->addWidget(Label31, 0, 1);
        g->addWidget(angP_text, 0, 2);
        g->addWidget(ingoraCheck_cop, 1, 0, 1, 4);
        g->setColumnStretch(3, 1);
    }
    return Debug;
}

// Middle column: the angle tabs with the splay-angle frame over them.
QWidget *FormVenue::buildAnglesColumn()
{
    auto *middle = new QWidget(this);
    middle->setObjectName(QStringLiteral("PanelAngles"));
    // The tabs and the splay frame share cell (0,0). The frame's filled background and the raise
    // below keep it over the tabs.
    auto *overlap = new QGridLayout(middle);
    overlap->setContentsMargins(0, 0, 0, 0);

    SSTab1 = new QTabWidget(middle);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Each array has 21 slots with index 0 unused. Boxes 1 to 20 are named prefix_1 to prefix_20
    // and sit in rows 0 to 19 beside their number.
    auto makeColumnTab = [&](const QString &title, std::array<QLineEdit *, 21> &column, const QString &prefix) {
        auto *page = new QWidget;
        auto *gl = new QGridLayout(page);
        gl->setVerticalSpacing(1);
        for (int i = 1; i <= 20; ++i) {
            column[i] = makeBox(page, QStringLiteral("%1_%2").arg(prefix).arg(i), QString(), 60);
            gl->addWidget(new QLabel(QString::number(i), page), i - 1, 0);
            gl->addWidget(column[i], i - 1, 1);
        }
        SSTab1->addTab(page, title);
    };
    makeColumnTab(QStringLiteral("out"), Text4, QStringLiteral("Text4"));
    makeColumnTab(QStringLiteral("out 2"), Text9, QStringLiteral("Text9"));
    makeColumnTab(QStringLiteral("calc"), Text10, QStringLiteral("Text10"));
    {
        auto *page = new QWidget;
        auto *gl = new QGridLayout(page);
        auto add = [&](int row, QLineEdit *&box, const QString &name, const QString &caption) {
            box = makeBox(page, name, QString(), 90);
            gl->addWidget(new QLabel(caption, page), row, 0);
            gl->addWidget(box, row, 1);
        };
        // One readout per row; campoLontano is the one mostraCampoLontano writes.
        add(0, Text5, QStringLiteral("Text5"), QStringLiteral("Alfa°"));
        add(1, Text6, QStringLiteral("Text6"), QStringLiteral("Beta°"));
        add(2, Text7, QStringLiteral("Text7"), QStringLiteral("hcb"));
        add(3, Text8, QStringLiteral("Text8"), QStringLiteral("Venue°"));
        add(4, betaPrimo, QStringLiteral("betaPrimo"), QStringLiteral("BetaPrimo"));
        add(5, betaTotale, QStringLiteral("betaTotale"), QStringLiteral("BetaTOTALE"));
        add(6, extraBalcony, QStringLiteral("extraBalcony"), QStringLiteral("extraBalcony"));
        add(7, balconyTest, QStringLiteral("balconyTest"), QStringLiteral("intersezione balcony"));
        add(8, campoLontano, QStringLiteral("campoLontano"), QStringLiteral("campo lontano"));
        gl->setRowStretch(9, 1);
        SSTab1->addTab(page, QStringLiteral("diagnostics"));
    }
    overlap->addWidget(SSTab1, 0, 0);

    angles = makeFrame(middle, QStringLiteral("angles"), QStringLiteral("Splay angles"));
    angles->setAutoFillBackground(true);
    {
        auto *gl = new QGridLayout(angles);
        gl->setVerticalSpacing(2);
        gl->setHorizontalSpacing(4);
        coverageAngle = makeLabel(angles, QStringLiteral("coverageAngle"), QStringLiteral("cov.Angle"));
        gl->addWidget(coverageAngle, 0, 0, 1, 3);
        // The splay boxes' unit heads their column.
        auto *unitaAngoli = makeLabel(angles, QStringLiteral("unitaAngoli"), QStringLiteral("[°]"));
        unitaAngoli->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        gl->addWidget(unitaAngoli, 1, 1);
        // Rows 0 and 1 hold the heading and the unit, so box i sits on row i+1 and the stretch
        // goes on row 22.
        for (int i = 1; i <= 20; ++i) {
            const QString caption = i == 1 ? QStringLiteral("Box 1 + grid") : QStringLiteral("Box %1").arg(i);
            LabelBox[i] = makeLabel(angles, QStringLiteral("LabelBox_%1").arg(i), caption);
            Text11[i] = makeBox(angles, QStringLiteral("Text11_%1").arg(i), QString(), 56);
            // gridLabel is indexed from 0, so gridLabel[0], beside box 1, is the only one visible
            // at start.
            gridLabel[i - 1] = makeLabel(angles, QStringLiteral("gridLabel_%1").arg(i - 1), QStringLiteral("+grid"));
            gridLabel[i - 1]->setVisible(i == 1);
            gl->addWidget(LabelBox[i], i + 1, 0);
            gl->addWidget(Text11[i], i + 1, 1);
            gl->addWidget(gridLabel[i - 1], i + 1, 2);
        }
        gl->setRowStretch(22, 1);
        gl->setColumnMinimumWidth(2, 36);
    }
    overlap->addWidget(angles, 0, 0);
    angles->raise();
    // A fixed width keeps the tab column from growing with the window.
    middle->setFixedWidth(215);
    return middle;
}

void FormVenue::installAngleFilters()
{
    // Two filter objects, parented to the page, are shared across 80 boxes. The three output
    // columns block Delete, while the calc column lets it through.
    auto *outputFilter = new AngleBoxFilter(this, false);
    auto *calcFilter = new AngleBoxFilter(this, true);
    for (int i = 1; i <= 20; ++i) {
        Text11[i]->installEventFilter(outputFilter);
        Text4[i]->installEventFilter(outputFilter);
        Text9[i]->installEventFilter(outputFilter);
        Text10[i]->installEventFilter(calcFilter);
    }
}

// Right column: the warning banner, the print button and the drawing.
QWidget *FormVenue::buildDrawingColumn()
{
    auto *right = new QWidget(this);
    right->setObjectName(QStringLiteral("PanelDrawing"));
    auto *rightL = new QVBoxLayout(right);
    rightL->setContentsMargins(0, 0, 0, 0);
    auto *banner = new QHBoxLayout;
    freccia = makeLabel(right, QStringLiteral("freccia"), QString());
    // initArtwork runs before the first artwork() lookup just below.
    initArtwork();
    freccia->setPixmap(artwork(QStringLiteral("freccia.png")));
    freccia->setVisible(false);
    WarningLabel = makeLabel(right, QStringLiteral("WarningLabel"), QString());
    {
        // A small sans font, white on black, boxed and word-wrapping; the label starts hidden.
        QFont f(sansFamily());
        f.setPointSizeF(6.75);
        WarningLabel->setFont(f);
        WarningLabel->setAutoFillBackground(true);
        QPalette pal = WarningLabel->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Qt::white);
        WarningLabel->setPalette(pal);
        WarningLabel->setFrameShape(QFrame::Box);
        WarningLabel->setWordWrap(true);
        WarningLabel->setMinimumHeight(18);
        WarningLabel->setVisible(false);
    }
    banner->addWidget(freccia);
    // A stretch factor of 100 lets the label take the banner's free width ahead of the spacer
    // before the print button.
    banner->addWidget(WarningLabel, 100);
    Command4 = new QPushButton(right);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setIcon(QIcon(venueArt::printer()));
    Command4->setIconSize(QSize(32, 28));
    Command4->setToolTip(QStringLiteral("Print"));
    Command4->setFixedSize(44, 38);
    banner->addStretch();
    banner->addWidget(Command4);
    rightL->addLayout(banner);
    GraficoArea = new QFrame(right);
    GraficoArea->setObjectName(QStringLiteral("GraficoArea"));
    GraficoArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *ga = new QVBoxLayout(GraficoArea);
    ga->setContentsMargins(0, 0, 0, 0);
    // The drawing fills GraficoArea with no margin, and GraficoArea takes all spare height in the
    // column.
    Grafico = new Venue(GraficoArea);
    Grafico->setObjectName(QStringLiteral("Grafico"));
    // A window narrower than the page's columns leaves the drawing too little
    // room for its scales and captions; the paper gives it what it is made for.
    setPrintMinimumSize(*Grafico, Venue::designSize());
    ga->addWidget(Grafico);
    rightL->addWidget(GraficoArea, 1);
    return right;
}

// ---------------- warning banner ----------------

void FormVenue::mostraCampoLontano(double metri)
{
    // Does nothing while the diagnostics box does not exist.
    if (campoLontano)
        campoLontano->setText(numText(metri));
}

bool FormVenue::indoor() const
{
    // Reads the state's flag, not the SubFLG_inD check box.
    return m_state.venue.subIndoor;
}

void FormVenue::aggiungiWarning(const QString &text)
{
    // Only non-empty text asks for the arrow; empty text is still passed on to the banner.
    if (!text.isEmpty())
        frecciaChiesta = true;
    aggiungiWarningVenue(bannerVenue, text);
}

void FormVenue::accodaAvviso(const QString &text)
{
    bannerVenue.appendHint(text);
}

void FormVenue::clearWarning()
{
    bannerVenue.clear();
}

void FormVenue::timerOff()
{
    TimerVenue->stop();
}

void FormVenue::TimerVenue_Timer()
{
    bannerVenue.blinkTick();
}

bool FormVenue::warningBlinking() const
{
    return bannerVenue.isBlinking();
}

// ---------------- unload ----------------

void FormVenue::closeEvent(QCloseEvent *event)
{
    // The close is always accepted once the other windows have been closed.
    Form_Unload();
    event->accept();
}

void FormVenue::Form_Unload()
{
    // Closing windows in the loop below can lead back here, and the flag makes such a nested call
    // return at once.
    if (m_unloading)
        return;
    m_unloading = true;
    // Unloading the first page ends the program: every other window goes too.
    const QWidget *own = window();
    // Skips the page's own window and the page itself, and leaves hidden windows alone.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != own && w != this && w->isVisible())
            w->close();
    }
    // When the page sits inside another window, that window is closed last.
    if (own != this)
        const_cast<QWidget *>(own)->close();
    // The flag is cleared so that a later close runs the sweep again.
    m_unloading = false;
}

} // namespace qlx
