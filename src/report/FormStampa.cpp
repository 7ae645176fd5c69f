/*
 * Builds the print preview window: a fixed-size window holding two white sheets laid out in
 * centimetres, a scroll bar that moves them, and a strip of buttons on top. The constructor builds
 * the upper half (titles, venue drawing, flown and stack results) and then the lower half (cluster
 * close-up, preset grid, subwoofer lines, processor drawings). It then adds nine rigging schemes
 * over the upper half, and the strip last so it stays in front. The mostra methods copy project
 * state into these widgets. caricaDatiS redraws the venue, close-up and grid and records each
 * moving widget's top, which VScroll1_Change reads back. AnteprimaStampa holds the preview,
 * building it lazily or adopting one prepared in advance.
 */
#include "report/FormStampa.h"

#include "controls/Cluster.h"
#include "controls/Venue.h"
#include "widgets/SectionFeedWriter.h"
#include "state/VenueFields.h"
#include "inputs/VenueRules.h"
#include "mechanics/RiggingEngine.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Twips.h"
#include "presets/PresetClasses.h"
#include "reportrules/ReportRules.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QFontInfo>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTextOption>
#include <cmath>
#include <optional>

namespace qlx {

namespace {

// 96 pixels per inch over 2.54 cm per inch gives about 37.8 px per cm. Every placement in
// centimetres goes through this value.
constexpr double kPxPerCm = 96.0 / 2.54;
// The page: two halves 20.53 cm wide, under the 0.66 cm strip.
constexpr double kMetaX = 0.32;
constexpr double kMetaY = 0.69;
constexpr double kLargoPagina = 20.53;
// Heights of the upper and lower sheets. The lower one starts at kMetaY + kAltoSuperiore, directly
// under the upper.
constexpr double kAltoSuperiore = 14.76;
constexpr double kAltoInferiore = 14.42;

using report::arial;

// Sets both WindowText and Text, so one call colours labels as well as line edits.
void coloreTesto(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
}

// Sets both Window and Base, covering plain widgets and frames as well as the base of edits and
// tables. Auto fill is turned on so the colour is really painted.
void sfondo(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Unlike the Report page's helper, this places in centimetres, is not bold by default and sets no
// colours.
QLabel *etichetta(QWidget *parent, const QString &name, const QString &text, double x, double y, double w,
                  double h, double pt = 8.25, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(arial(pt, bold));
    placeCm(l, x, y, w, h);
    return l;
}

// The defaults make a framed, read-only, left-aligned box with black text. A pt of 0 keeps the
// font the widget inherits.
struct StileCasella {
    bool soloLettura = true;
    bool bordo = true;
    Qt::Alignment allinea = Qt::AlignLeft | Qt::AlignVCenter;
    double pt = 0;
    bool bold = false;
    QColor colore = Qt::black;
};

// Casella must offer the line-edit setters used below. QLineEdit and CasellaTesto are the two
// kinds used.
template <class Casella = QLineEdit>
Casella *casella(QWidget *parent, const QString &name, double x, double y, double w, double h,
                 const StileCasella &s, const QString &text = QString())
{
    auto *e = new Casella(parent);
    e->setText(text);
    e->setObjectName(name);
    e->setReadOnly(s.soloLettura);
    e->setFrame(s.bordo);
    e->setAlignment(s.allinea);
    // Zero margins let the text use the whole content rectangle, which CasellaTesto::spazio also
    // measures.
    e->setTextMargins(0, 0, 0, 0);
    if (s.pt > 0)
        e->setFont(arial(s.pt, s.bold));
    coloreTesto(e, s.colore);
    placeCm(e, x, y, w, h);
    return e;
}

// A box for a text the user writes, such as a long project name: a text
// longer than the box is written smaller until it fits, down to a size still
// read on paper, and past that on more lines; whatever its length, the box
// shows it from its first letter, never the end scrolled in. While the user
// types in it, it is a plain line edit.
class CasellaTesto : public QLineEdit {
public:
    explicit CasellaTesto(QWidget *parent) : QLineEdit(parent)
    {
        // Every text change, whether from code or from typing, refits the font.
        connect(this, &QLineEdit::textChanged, this, &CasellaTesto::adatta);
        connect(this, &QLineEdit::editingFinished, this, [this] {
            // When editing ends the text counts as unmodified again. This brings back the wrapped
            // drawing and returns the view to the first letter.
            setModified(false);
            home(false);
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        // The line edit paints itself when the text fits on one line, and also while the focused
        // user has typing not yet finished, so the cursor and selection work. Otherwise the style
        // draws the frame and the text is drawn wrapped in m_caratteri.
        if (!m_aCapo || (hasFocus() && isModified())) {
            QLineEdit::paintEvent(e);
            return;
        }
        QPainter p(this);
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
        p.setFont(m_caratteri);
        p.setPen(palette().color(QPalette::Text));
        QTextOption righe(Qt::AlignLeft | Qt::AlignVCenter);
        righe.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Breaks at word boundaries, and inside a word when a single word is wider than the room.
        p.drawText(QRectF(spazio()), text(), righe);
    }

private:
    // Where the line edit writes: two pixels in from each end of its contents.
    QRect spazio() const
    {
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        return style()->subElementRect(QStyle::SE_LineEditContents, &opt, this)
            .marginsRemoved(textMargins())
            .adjusted(2, 0, -2, 0);
    }

    // Always shrinks from the first font the box had (m_disegno), not the current one, so a text
    // that gets shorter grows back. From 8.25 pt at most eleven steps reach 5.5 on one line. If
    // the text is still too wide, it wraps, and at most six more steps reach 4 pt while the lines
    // overflow the height.
    void adatta()
    {
        constexpr double kPtMinimo = 5.5;
        if (!m_disegno)
            m_disegno = font();
        const QRect r = spazio();
        QFont f = *m_disegno;
        while (f.pointSizeF() > kPtMinimo && QFontMetrics(f).horizontalAdvance(text()) > r.width())
            f.setPointSizeF(f.pointSizeF() - 0.25);
        // The line edit keeps the single-line size even when wrapping is used. m_caratteri holds
        // the possibly smaller size for the wrapped paint.
        setFont(f);
        m_aCapo = QFontMetrics(f).horizontalAdvance(text()) > r.width();
        if (m_aCapo) {
            // On more lines, smaller still while they would overflow the
            // box's height.
            constexpr double kPtMinimoACapo = 4;
            while (f.pointSizeF() > kPtMinimoACapo &&
                   QFontMetrics(f).boundingRect(r, Qt::TextWordWrap, text()).height() > r.height())
                f.setPointSizeF(f.pointSizeF() - 0.25);
            m_caratteri = f;
        }
        // Not while the user types in it: the cursor stays where the typing is.
        if (!isModified())
            home(false);
        update();
    }

    std::optional<QFont> m_disegno; // the box's own, taken at its first text
    // Font of the wrapped drawing. It is valid only while m_aCapo is set.
    QFont m_caratteri;
    bool m_aCapo = false;
};

// Draws a line as a coloured child widget. Equal y values give a horizontal bar spessore pixels
// high; any other values give a vertical bar from (x1, y1) downward, and x2 is not used. The
// length is the difference of the rounded ends, so it meets other pieces placed in pixels.
QWidget *linea(QWidget *parent, double x1, double y1, double x2, double y2, const QColor &c = Qt::black,
               int spessore = 1)
{
    auto *l = new QWidget(parent);
    sfondo(l, c);
    if (y1 == y2)
        l->setGeometry(cmPx(x1), cmPx(y1), cmPx(x2) - cmPx(x1), spessore);
    else
        l->setGeometry(cmPx(x1), cmPx(y1), spessore, cmPx(y2) - cmPx(y1));
    return l;
}

QCheckBox *opzione(QWidget *parent, const QString &name, const QString &text, double x, double y, double w,
                   double h)
{
    // Disabled so that it shows a state set by code and never by the user. The white background
    // hides what lies under it.
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setEnabled(false);
    c->setFont(arial(8.25));
    sfondo(c, Qt::white);
    placeCm(c, x, y, w, h);
    return c;
}

QWidget *toppa(QWidget *parent, const QString &name, double x, double y, double w, double h)
{
    // A white rectangle that covers part of a drawing beneath it.
    auto *t = new QWidget(parent);
    t->setObjectName(name);
    sfondo(t, Qt::white);
    placeCm(t, x, y, w, h);
    return t;
}

// The unit after a figure's box, as "kg" after the stack mass.
QLabel *unita(QWidget *parent, const QString &name, double x, double y)
{
    // Fixed at 0.55 by 0.42 cm. The label stays empty until mostraUnita writes a unit.
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(arial(8.25));
    placeCm(l, x, y, 0.55, 0.42);
    return l;
}

} // namespace

int cmPx(double cm)
{
    // Rounds to the nearest pixel, with halves away from zero. For example, 1 cm is 37.795 and
    // gives 38 px, and 0.66 cm gives 25 px.
    return int(std::lround(cm * kPxPerCm));
}

double pxCm(int px)
{
    // The exact inverse with no rounding, so passing the result back through cmPx returns the same
    // pixel count.
    return px / kPxPerCm;
}

void placeCm(QWidget *w, double left, double top, double width, double height)
{
    // Each value is rounded on its own, so a right edge of cmPx(left) + cmPx(width) can differ by
    // a pixel from cmPx(left + width).
    w->setGeometry(cmPx(left), cmPx(top), cmPx(width), cmPx(height));
}

namespace report {

Figura::Figura(Disegno d, const QString &name, QWidget *parent) : QWidget(parent), m_d(d)
{
    setObjectName(name);
}

void Figura::setDisegno(Disegno d)
{
    m_d = d;
    // Schedules a repaint so the new drawing appears.
    update();
}

void Figura::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    // Passes on only the exposed region, so the drawing can limit its work to what needs
    // repainting.
    disegna(p, m_d, QRectF(rect()), VisibleRegion(p, e->region()));
}

Foglio::Foglio(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    // A white sheet whose outlines and strokes are drawn from the lists its owner fills.
    sfondo(this, Qt::white);
}

void Foglio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Boxes get a black 1-pixel outline with no fill. The strokes go on top with their own colour
    // and width, all converted from centimetres at paint time.
    for (const Riquadro &r : riquadri) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(cmPx(r.x), cmPx(r.y), cmPx(r.w), cmPx(r.h)));
    }
    for (const Tratto &t : tratti) {
        p.setPen(QPen(t.colore, t.spessore));
        p.drawLine(QPoint(cmPx(t.x1), cmPx(t.y1)), QPoint(cmPx(t.x2), cmPx(t.y2)));
    }
}

} // namespace report

using report::Disegno;
using report::Figura;

FormStampa::FormStampa(ProjectState &state, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_main(mainWindow)
{
    setObjectName(QStringLiteral("FormStampa"));
    setWindowTitle(QStringLiteral("Print Report"));
    // Closing the window deletes it, and carica then builds or adopts another one on its next use.
    setAttribute(Qt::WA_DeleteOnClose);
    sfondo(this, winColor(winRgb(224, 224, 224)));
    // The fixed size in centimetres, which the strip and scroll bar take as the window's extent.
    setFixedSize(cmPx(21.59), cmPx(19.37));

    Picture1 = new report::Foglio(QStringLiteral("Picture1"), this);
    placeCm(Picture1, kMetaX, kMetaY, kLargoPagina, kAltoSuperiore);
    Picture3 = new report::Foglio(QStringLiteral("Picture3"), this);
    // The lower sheet starts exactly where the upper one ends.
    placeCm(Picture3, kMetaX, kMetaY + kAltoSuperiore, kLargoPagina, kAltoInferiore);
    // Order matters: the halves come first, then the schemes over them, then the strip, which
    // raises itself and the scroll bar so they stay in front of the moving sheets.
    costruisciMetaSuperiore();
    costruisciMetaInferiore();
    costruisciSchemi();
    costruisciStriscia();
    // Built minimized. FormReport::Command1_Click shows it in normal state when the user asks for
    // the preview.
    setWindowState(Qt::WindowMinimized);
}

FormStampa::~FormStampa() = default;

void FormStampa::costruisciStriscia()
{
    Picture8 = new QWidget(this);
    Picture8->setObjectName(QStringLiteral("Picture8"));
    sfondo(Picture8, winColor(winRgb(64, 64, 64)));
    // Full window width, which never changes because the size is fixed.
    Picture8->setGeometry(0, 0, width(), cmPx(0.66));
    auto bottone = [this](const QString &name, const QString &text, double x) {
        auto *b = new QPushButton(text, Picture8);
        b->setObjectName(name);
        b->setFont(arial(8.25));
        placeCm(b, x, 0.11, 4.02, 0.45);
        return b;
    };
    Command3 = bottone(QStringLiteral("Command3"), QStringLiteral("Print Setup"), 0.40);
    // This caption is a placeholder that carica replaces with the print label.
    Command1 = bottone(QStringLiteral("Command1"), QStringLiteral("Command1"), 4.58);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Picture8->raise();

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    placeCm(VScroll1, 20.85, 0.69, 0.66, 18.63);
    // A wide range for now. caricaDatiS narrows it to the centimetres the sheets may move.
    VScroll1->setRange(0, 32767);
    VScroll1->setTracking(false); // the page moves when the thumb is released
    connect(VScroll1, &QScrollBar::valueChanged, this, &FormStampa::VScroll1_Change);
    VScroll1->raise();
}

void FormStampa::costruisciMetaSuperiore()
{
    QWidget *h = Picture1;
    // Strokes as x1, y1, x2, y2, colour and width, in centimetres from the sheet's corner.
    Picture1->tratti = {{0.11, 0.08, 20.32, 0.08, Qt::black, 1},
                        {0.11, 0.11, 0.11, 14.76, Qt::black, 1},
                        {20.29, 0.08, 20.29, 14.76, Qt::black, 1},
                        {1.80, 1.35, 19.98, 1.35, winColor(winRgb(128, 128, 128)), 2},
                        {0.21, 2.43, 0.21, 9.55, Qt::black, 1},
                        {19.95, 2.43, 19.95, 9.55, Qt::black, 1},
                        {0.19, 9.55, 19.95, 9.55, Qt::black, 1},
                        {10.90, 9.74, 10.90, 14.68, Qt::black, 1},
                        {11.17, 10.24, 19.00, 10.24, winColor(winRgb(192, 192, 192)), 1}};
    // Outlined boxes as x, y, width and height: the project-name band and the options panel.
    Picture1->riquadri = {{0.21, 1.64, 19.76, 0.79}, {0.21, 9.71, 19.76, 4.97}};

    Picture9 = new Figura(Disegno::Logo, QStringLiteral("Picture9"), h);
    placeCm(Picture9, 0.34, 0.21, 1.38, 1.38);
    etichetta(h, QStringLiteral("Label7"), QStringLiteral("Line Array VELARIUM"), 1.77, 0.82, 6.06, 0.50, 9.75, true);
    etichetta(h, QStringLiteral("Label1"), QStringLiteral("Project Name:"), 0.29, 1.69, 2.67, 0.50, 9.75, true);
    StileCasella modificabile;
    modificabile.soloLettura = false;
    // Editable boxes. FormReport writes the project name and author into them, and the user can
    // change them before printing.
    nome = casella<CasellaTesto>(h, QStringLiteral("nome"), 2.91, 1.75, 7.25, 0.56, modificabile);
    etichetta(h, QStringLiteral("Label3"), QStringLiteral("Author:"), 10.50, 1.80, 1.72, 0.48, 9.75, true);
    fonico = casella<CasellaTesto>(h, QStringLiteral("fonico"), 12.33, 1.72, 7.12, 0.64, modificabile);

    GraficoS = new Venue(h);
    GraficoS->setObjectName(QStringLiteral("GraficoS"));
    placeCm(GraficoS, 0.32, 2.51, 19.55, 6.96);

    QLabel *opzioni = etichetta(h, QStringLiteral("VenueLabel_4"), QStringLiteral("Mechanic installation Options"),
                                11.30, 9.79, 5.32, 0.45, 9.75, true);
    coloreTesto(opzioni, winColor(winRgb(128, 128, 128)));
    QLabel *configurazione =
        etichetta(h, QStringLiteral("Label26"), QStringLiteral("Cabinet Configuration"), 11.17, 10.32, 2.94, 0.53);
    ArrayFlgFRONT = opzione(h, QStringLiteral("ArrayFlgFRONT"), QStringLiteral("FRONT"), 15.19, 10.32, 1.72, 0.45);
    ArrayFlgREAR = opzione(h, QStringLiteral("ArrayFlgREAR"), QStringLiteral("REAR"), 16.91, 10.32, 1.83, 0.45);
    QLabel *pickup =
        etichetta(h, QStringLiteral("Label30"), QStringLiteral("Pickup Point option 1/2"), 11.17, 10.82, 3.36, 0.53);
    ArrayFlg_1P = opzione(h, QStringLiteral("ArrayFlg_1P"), QStringLiteral("1 p.p."), 15.19, 10.82, 1.24, 0.45);
    ArrayFlg_2P = opzione(h, QStringLiteral("ArrayFlg_2P"), QStringLiteral("2 p.p."), 16.91, 10.82, 1.38, 0.45);
    // The widgets of the flown options. mostraInstallazione shows them only for a flown design,
    // and the check-result caption joins them below.
    m_opzioniVolo = {configurazione, ArrayFlgFRONT, ArrayFlgREAR, pickup, ArrayFlg_1P, ArrayFlg_2P};

    // The one-pick-point results; positions below are those of the half.
    constexpr double fx = 11.09, fy = 11.22;
    Frame1pp = new QFrame(h);
    Frame1pp->setObjectName(QStringLiteral("Frame1pp"));
    sfondo(Frame1pp, Qt::white);
    // Wide enough for a unit after each figure, up to the half's inner line.
    placeCm(Frame1pp, fx, fy, 8.75, 1.96);
    StileCasella s1;
    s1.pt = 9;
    etichetta(Frame1pp, QStringLiteral("Label31"), QStringLiteral("Total Mass"), 11.19 - fx, 11.43 - fy, 2.4, 0.42);
    mass_1p = casella(Frame1pp, QStringLiteral("mass_1p"), 13.63 - fx, 11.43 - fy, 1.01, 0.42, s1);
    // Each figure box with a unit label goes into m_unita, together with the kind of unit that
    // mostraUnita writes after it.
    m_unita.append({mass_1p, unita(Frame1pp, QStringLiteral("LabelMass1pUnit"), 14.66 - fx, 11.43 - fy), UnitaDi::Massa});
    etichetta(Frame1pp, QStringLiteral("Label32"), QStringLiteral("Flybar position"), 11.22 - fx, 11.93 - fy, 2.4,
              0.42);
    FlyPos_1p = casella(Frame1pp, QStringLiteral("FlyPos_1p"), 13.63 - fx, 11.96 - fy, 1.01, 0.42, s1);
    linea(Frame1pp, 11.22 - fx, 12.51 - fy, 19.57 - fx, 12.51 - fy);
    etichetta(Frame1pp, QStringLiteral("Label46"), QStringLiteral("Box Front link load"), 11.19 - fx, 12.65 - fy,
              2.4, 0.42);
    boxFLL_1p = casella(Frame1pp, QStringLiteral("boxFLL_1p"), 13.63 - fx, 12.65 - fy, 1.19, 0.42, s1);
    m_unita.append({boxFLL_1p, unita(Frame1pp, QStringLiteral("LabelFLL1pUnit"), 14.84 - fx, 12.65 - fy), UnitaDi::Link});
    etichetta(Frame1pp, QStringLiteral("Label47"), QStringLiteral("Box Rear link load"), 15.45 - fx, 12.65 - fy,
              2.4, 0.42);
    boxRLL_1p = casella(Frame1pp, QStringLiteral("boxRLL_1p"), 17.88 - fx, 12.65 - fy, 1.19, 0.42, s1);
    m_unita.append({boxRLL_1p, unita(Frame1pp, QStringLiteral("LabelRLL1pUnit"), 19.09 - fx, 12.65 - fy), UnitaDi::Link});

    // Shares Frame1pp's place. Command1_Click shows one of the two according to the pick-point
    // flag.
    Frame2pp = new QFrame(h);
    Frame2pp->setObjectName(QStringLiteral("Frame2pp"));
    sfondo(Frame2pp, Qt::white);
    placeCm(Frame2pp, fx, fy, 8.75, 1.96);
    StileCasella blu;
    blu.bordo = false;
    blu.pt = 9;
    blu.bold = true;
    blu.colore = QColor(0, 0, 255);
    StileCasella nero = blu;
    nero.colore = Qt::black;
    etichetta(Frame2pp, QStringLiteral("Label38"), QStringLiteral("Total Mass"), 11.19 - fx, 11.43 - fy, 2.4, 0.42);
    mass_2p = casella(Frame2pp, QStringLiteral("mass_2p"), 13.63 - fx, 11.38 - fy, 1.19, 0.50, blu);
    m_unita.append({mass_2p, unita(Frame2pp, QStringLiteral("LabelMass2pUnit"), 14.84 - fx, 11.43 - fy), UnitaDi::Massa});
    etichetta(Frame2pp, QStringLiteral("LabelFrontPick"), QStringLiteral("Front pick load"), 11.22 - fx, 11.93 - fy,
              2.4, 0.42);
    p_a_ant = casella(Frame2pp, QStringLiteral("p_a_ant"), 13.63 - fx, 11.96 - fy, 1.19, 0.50, blu);
    m_unita.append({p_a_ant, unita(Frame2pp, QStringLiteral("LabelFrontPickUnit"), 14.84 - fx, 11.99 - fy), UnitaDi::Massa});
    etichetta(Frame2pp, QStringLiteral("LabelRearPick"), QStringLiteral("Rear pick load"), 15.45 - fx, 11.93 - fy,
              2.4, 0.42);
    p_a_post = casella(Frame2pp, QStringLiteral("p_a_post"), 17.88 - fx, 11.96 - fy, 1.19, 0.50, blu);
    m_unita.append({p_a_post, unita(Frame2pp, QStringLiteral("LabelRearPickUnit"), 19.09 - fx, 11.99 - fy), UnitaDi::Massa});
    linea(Frame2pp, 11.19 - fx, 12.51 - fy, 19.57 - fx, 12.51 - fy);
    etichetta(Frame2pp, QStringLiteral("Label39"), QStringLiteral("Box Front link load"), 11.19 - fx, 12.65 - fy,
              2.4, 0.42);
    boxFLL_2p = casella(Frame2pp, QStringLiteral("boxFLL_2p"), 13.63 - fx, 12.70 - fy, 1.19, 0.45, nero);
    m_unita.append({boxFLL_2p, unita(Frame2pp, QStringLiteral("LabelFLL2pUnit"), 14.84 - fx, 12.70 - fy), UnitaDi::Link});
    etichetta(Frame2pp, QStringLiteral("Label40"), QStringLiteral("Box Rear link load"), 15.45 - fx, 12.65 - fy,
              2.4, 0.42);
    boxRLL_2p = casella(Frame2pp, QStringLiteral("boxRLL_2p"), 17.88 - fx, 12.62 - fy, 1.19, 0.48, nero);
    m_unita.append({boxRLL_2p, unita(Frame2pp, QStringLiteral("LabelRLL2pUnit"), 19.09 - fx, 12.65 - fy), UnitaDi::Link});
    Frame2pp->hide();

    QLabel *verifica = etichetta(h, QStringLiteral("Label19"), QStringLiteral("Mechanical Check Result"), 11.17,
                                 13.23, 3.55, 0.45);
    m_opzioniVolo << verifica;
    // All four badges lie at nearly the same place and start hidden. Only the one matching the
    // chosen badge is shown.
    auto badge = [h](Disegno d, const QString &name, double x) {
        auto *b = new Figura(d, name, h);
        placeCm(b, x, 13.33, 1.67, 1.16);
        b->hide();
        return b;
    };
    PictVERDE = badge(Disegno::BadgeVerde, QStringLiteral("PictVERDE"), 15.03);
    PictGIALLO = badge(Disegno::BadgeGiallo, QStringLiteral("PictGIALLO"), 15.03);
    PictARANCIO = badge(Disegno::BadgeArancio, QStringLiteral("PictARANCIO"), 15.00);
    PictROSSO = badge(Disegno::BadgeRosso, QStringLiteral("PictROSSO"), 15.00);

    // The stack options cover the flown ones for a stacked array.
    constexpr double sx = 11.03, sy = 10.37;
    // Covers the flown options' place. It starts hidden and is shown by mostraInstallazione for a
    // stacked design.
    auto *stack = new QGroupBox(QStringLiteral(" Stack option "), h);
    StackFrame = stack;
    stack->setObjectName(QStringLiteral("StackFrame"));
    sfondo(stack, Qt::white);
    placeCm(stack, sx, sy, 8.57, 4.13);
    StileCasella sb = blu;
    sb.allinea = Qt::AlignCenter;
    etichetta(stack, QStringLiteral("Label21"), QStringLiteral("Total Mass"), 11.27 - sx, 11.11 - sy, 1.56, 0.40);
    mass_stack = casella(stack, QStringLiteral("mass_stack"), 13.60 - sx, 11.09 - sy, 1.19, 0.50, sb,
                         QStringLiteral("--"));
    // The stack's total mass is kilograms in either unit system.
    m_unita.append({mass_stack,
                    etichetta(stack, QStringLiteral("Label22"), UnitaMisura::metrica().nomeMassa(), 14.84 - sx,
                              11.14 - sy, 0.64, 0.40),
                    UnitaDi::Chilogrammi});
    etichetta(stack, QStringLiteral("Label23"), QStringLiteral("Low Cluster Point"), 15.56 - sx, 11.14 - sy, 2.43,
              0.40);
    Text_LCP1 = casella(stack, QStringLiteral("Text_LCP1"), 18.02 - sx, 11.06 - sy, 1.19, 0.50, sb);
    // The unit of the lowest point, as "kg" names the mass's (mostraUnita).
    LabelLcpUnit = etichetta(stack, QStringLiteral("LabelLcpUnit"), UnitaMisura::metrica().nomeLunghezza(),
                             19.23 - sx, 11.14 - sy, 0.36, 0.40);
    m_unita.append({Text_LCP1, LabelLcpUnit, UnitaDi::Lunghezza});
    linea(stack, 11.32 - sx, 11.69 - sy, 19.42 - sx, 11.69 - sy);
    // Indexes 0 and 1 show whether the stack is balanced, 2 and 3 the prova10 result. mostraStack
    // shows one of each pair.
    const Disegno stackDisegni[] = {Disegno::StackOk, Disegno::StackNo, Disegno::TiltOk, Disegno::TiltNo};
    const double stackX[] = {13.76, 13.76, 16.46, 16.43};
    for (int i = 0; i < 4; ++i) {
        stackSTABILE[size_t(i)] = new Figura(stackDisegni[i], QStringLiteral("stackSTABILE%1").arg(i + 1), stack);
        placeCm(stackSTABILE[size_t(i)], stackX[i] - sx, 13.02 - sy, 2.01, 1.27);
        stackSTABILE[size_t(i)]->hide();
    }
    LabelStkTEST = etichetta(stack, QStringLiteral("LabelStkTEST"), QString(), 0.2, 1.6, 3.0, 0.4);
    LabelStkTEST->hide();
    stack->hide();
}

void FormStampa::costruisciMetaInferiore()
{
    QWidget *h = Picture3;
    Picture3->tratti = {{0.11, 0.0, 0.11, 14.05, Qt::black, 1},
                        {20.29, 0.0, 20.29, 14.05, Qt::black, 1},
                        {0.11, 14.05, 20.32, 14.05, Qt::black, 1},
                        {0.37, 0.87, 8.60, 0.87, Qt::black, 1},
                        {9.82, 9.21, 19.71, 9.21, Qt::black, 1}};
    Picture3->riquadri = {{0.21, 0.24, 8.47, 13.65}, {9.05, 0.24, 11.14, 9.97}, {9.05, 10.27, 11.11, 3.76}};

    // As wide as its bold heading needs; the frame has room to its right.
    etichetta(h, QStringLiteral("Label18"), QStringLiteral("Real designed VELARIUM"), 0.34, 0.42, 4.40, 0.42, 9.75,
              true);
    ClusterS = new Cluster(h);
    ClusterS->setObjectName(QStringLiteral("ClusterS"));
    placeCm(ClusterS, 0.32, 0.90, 8.25, 11.30);
    // A grey caption with white text, beside the box that receives the lowest point.
    QLabel *lcp = etichetta(h, QStringLiteral("Label4"), QStringLiteral(" Lowest Cluster Point (LCP):"), 0.32, 12.49,
                            5.56, 0.42, 9);
    sfondo(lcp, winColor(winRgb(128, 128, 128)));
    coloreTesto(lcp, Qt::white);
    StileCasella centrata;
    centrata.allinea = Qt::AlignCenter;
    centrata.pt = 8.25;
    LcpText = casella(h, QStringLiteral("LcpText"), 5.93, 12.46, 1.88, 0.50, centrata, QStringLiteral("---"));
    // The close-up's lowest point is metres in either unit system.
    m_unita.append({LcpText,
                    etichetta(h, QStringLiteral("Label6"), UnitaMisura::metrica().didascaliaLunghezza(), 7.86, 12.46,
                              0.64, 0.50, 9),
                    UnitaDi::Metri});

    // A read-only table with no headers, scroll bars, selection or focus. Everything must fit
    // inside its box, and caricaFlexGRID makes sure of that by shrinking rows.
    GrigliaOut = new QTableWidget(h);
    GrigliaOut->setObjectName(QStringLiteral("GrigliaOut"));
    GrigliaOut->setFont(arial(6.75));
    GrigliaOut->horizontalHeader()->hide();
    GrigliaOut->verticalHeader()->hide();
    GrigliaOut->verticalHeader()->setDefaultSectionSize(cmPx(0.42));
    GrigliaOut->verticalHeader()->setMinimumSectionSize(1); // rows shrink to keep a long design in the box
    GrigliaOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrigliaOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrigliaOut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrigliaOut->setSelectionMode(QAbstractItemView::NoSelection);
    GrigliaOut->setFocusPolicy(Qt::NoFocus);
    GrigliaOut->setTextElideMode(Qt::ElideNone);
    GrigliaOut->setWordWrap(false);
    GrigliaOut->setShowGrid(true);
    sfondo(GrigliaOut, Qt::white);
    placeCm(GrigliaOut, 9.26, 0.34, 10.27, 8.55);
    // At the foot of the grid's box; the rows keep above it while it shows.
    notaSplay = etichetta(h, QStringLiteral("notaSplay"), QString(), 9.34, 8.02, 10.10, 0.85, 8.25, true);
    notaSplay->setWordWrap(true);
    notaSplay->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    coloreTesto(notaSplay, QColor(192, 0, 0));
    notaSplay->hide();

    // Heading of the printed subwoofer block ("spec" as in the subwoofers' specifics).
    etichetta(h, QStringLiteral("Label16"), QStringLiteral("SUB spec"), 9.82, 8.86, 2.33, 0.42, 9, true);
    etichetta(h, QStringLiteral("Label8"), QStringLiteral("Free/Floor:"), 10.03, 9.26, 2.33, 0.40, 9, true);
    SUBFreeFloor = etichetta(h, QStringLiteral("SUBFreeFloor"), QStringLiteral("---"), 13.07, 9.23, 4.52, 0.40, 9, true);
    delay = etichetta(h, QStringLiteral("delay"), QString(), 17.14, 9.26, 2.59, 0.40, 8.25);
    delay->setAlignment(Qt::AlignCenter);
    // A framed box that Command1_Click fills with the subwoofer delay text.
    delay->setFrameShape(QFrame::Box);
    etichetta(h, QStringLiteral("Label9"), QStringLiteral("SUSP/STACKED:"), 9.97, 9.71, 2.62, 0.40, 9, true);
    SubSuspSTACKED =
        etichetta(h, QStringLiteral("SubSuspSTACKED"), QStringLiteral("---"), 13.07, 9.71, 6.19, 0.40, 9, true);

    // Three processor drawings at nearly the same place. mostraProgetto shows the one matching the
    // model.
    Picture12 = new Figura(Disegno::Processor703, QStringLiteral("Picture12"), h);
    placeCm(Picture12, 9.34, 10.35, 10.05, 3.62);
    MZR502Processor = new Figura(Disegno::ProcessorMZR, QStringLiteral("MZR502Processor"), h);
    placeCm(MZR502Processor, 9.31, 10.35, 9.05, 3.60);
    KAR705processor = new Figura(Disegno::Processor705, QStringLiteral("KAR705processor"), h);
    placeCm(KAR705processor, 9.23, 10.35, 10.58, 3.65);
    for (Figura *f : {Picture12, MZR502Processor, KAR705processor})
        f->hide();
}

void FormStampa::costruisciSchemi()
{
    struct Posto {
        double x, y, w, h;
    };
    // Places relative to the upper half as x, y, width and height, one for each scheme.
    const Posto posti[9] = {{0.53, 9.76, 10.35, 4.87}, {0.50, 9.76, 10.37, 4.87}, {1.19, 9.74, 8.55, 4.76},
                            {0.40, 9.74, 10.35, 4.82}, {0.34, 9.87, 10.42, 4.60}, {0.61, 9.76, 9.50, 4.87},
                            {0.42, 9.76, 9.50, 4.87},  {0.45, 9.79, 10.08, 4.84}, {0.32, 9.82, 10.42, 4.76}};
    for (int i = 0; i < 9; ++i) {
        // Children of the window rather than of the sheet, so the window offsets are added here.
        // They are part of immaginiMobili, so scrolling moves them with the sheets.
        auto *f = new Figura(report::schema(i), QStringLiteral("Picture10_%1").arg(i), this);
        placeCm(f, kMetaX + posti[i].x, kMetaY + posti[i].y, posti[i].w, posti[i].h);
        sfondo(f, Qt::white);
        f->setVisible(i <= 3);
        Picture10[size_t(i)] = f;
    }
    // Filled with the bar's steel: the first hole vanishes from the bar.
    const auto patch = [](QWidget *figura, const QString &name, const report::Toppa &t) {
        QWidget *w = toppa(figura, name, t.x, t.y, t.w, t.h);
        // The flybar's steel colour, so the patch blends into the bar it covers.
        sfondo(w, report::acciaioFlybar());
        return w;
    };
    Hide17 = patch(Picture10[1], QStringLiteral("Hide17"), report::kToppaSchema1);
    Hide17_2 = patch(Picture10[0], QStringLiteral("Hide17_2"), report::kToppaSchema0);

    // Lies inside scheme 8 and shows only when it is unhidden there.
    Picture705 = new Figura(Disegno::Flybar705, QStringLiteral("Picture705"), Picture10[8]);
    sfondo(Picture705, Qt::white);
    placeCm(Picture705, 0.16, 0.0, 10.24, 4.68);
    Picture705->hide();
    // Blue-on-white labels that all start with the same text. They lie inside Picture705 and
    // appear with it.
    auto pin = [this](const QString &name, double x) {
        auto *l = etichetta(Picture705, name, QStringLiteral("22"), x, 3.92, 0.34, 0.42, 8.25, true);
        coloreTesto(l, QColor(0, 0, 255));
        sfondo(l, Qt::white);
        return l;
    };
    pinA = pin(QStringLiteral("pinA"), 1.01);
    pinb = pin(QStringLiteral("pinb"), 2.41);
    pinc = pin(QStringLiteral("pinc"), 8.26);
    pind = pin(QStringLiteral("pind"), 9.50);
    // The white patches lie over the bracket details and their pin numbers.
    hideAB = toppa(Picture705, QStringLiteral("hideAB"), 0.03, 2.06, 2.75, 2.28);
    hideCD = toppa(Picture705, QStringLiteral("hideCD"), 7.33, 2.06, 2.67, 2.28);
}

void FormStampa::mostraInstallazione(bool sospeso)
{
    // A stacked design shows the stack panel and hides the flown options; a flown design does the
    // reverse.
    StackFrame->setVisible(!sospeso);
    // The flown options start a little above the stack panel: under it they
    // would show their top edges.
    for (QWidget *w : m_opzioniVolo)
        w->setVisible(sospeso);
    // The stack panel covers the flown results on screen; hidden as well,
    // they stay out of the print and of its text.
    if (!sospeso) {
        // The reverse is not done here: for a flown design the result frames and the badge keep
        // whatever the caller set.
        for (QWidget *w : {static_cast<QWidget *>(Frame1pp), static_cast<QWidget *>(Frame2pp),
                           static_cast<QWidget *>(PictVERDE), static_cast<QWidget *>(PictGIALLO),
                           static_cast<QWidget *>(PictARANCIO), static_cast<QWidget *>(PictROSSO)})
            w->hide();
    }
}

void FormStampa::mostraUnita()
{
    for (const UnitaCifra &u : m_unita) {
        // A figure that is not there ("--", or no text) carries no unit.
        const QString cifra = u.cifra->text().trimmed();
        if (cifra.isEmpty() || cifra.startsWith(QLatin1String("--"))) {
            u.unita->setText(QString());
            continue;
        }
        // Massa and Lunghezza follow the project's unit system. Link uses the unit the rigging
        // code picks for the model and system. Chilogrammi and Metri always use the metric names.
        switch (u.di) {
        case UnitaDi::Massa:
            u.unita->setText(m_state.unita.nomeMassa());
            break;
        case UnitaDi::Link:
            u.unita->setText(rig::unitaCarichiLink(m_state.venue.codiceModello, m_state.unita).nomeMassa());
            break;
        case UnitaDi::Lunghezza:
            u.unita->setText(m_state.unita.nomeLunghezza());
            break;
        case UnitaDi::Chilogrammi:
            u.unita->setText(UnitaMisura::metrica().nomeMassa());
            break;
        case UnitaDi::Metri:
            u.unita->setText(UnitaMisura::metrica().didascaliaLunghezza());
            break;
        }
    }
}

void FormStampa::mostraMassa()
{
    const QString massa =
        report::testoMassa(m_state.meccanica.massaTotale, m_state.unita);
    mass_1p->setText(massa);
    mass_2p->setText(massa);
    mostraUnita();
}

namespace {
// The venue the preview draws: the last accepted count is the undo's, no figure.
DatiVenue venueDisegnato(DatiVenue v)
{
    // Cleared in both compared copies, so a change of this count alone never marks the preview as
    // out of date.
    v.numeroCassePrec = 0;
    return v;
}
} // namespace

void FormStampa::segnaProgetto()
{
    // The design and venue the preview now draws, for mostraIlProgetto.
    m_progetto = rig::progettoMeccanico(m_state);
    m_venue = venueDisegnato(m_state.venue);
}

bool FormStampa::mostraIlProgetto() const
{
    // The coverage and the venue are drawn too: a change of them alone is another design.
    return m_progetto == rig::progettoMeccanico(m_state) && m_venue == venueDisegnato(m_state.venue);
}

void FormStampa::mostraSubwoofer()
{
    // Both lines are rebuilt from the project state each time the project is shown.
    SUBFreeFloor->setText(report::testoSubLiberi(m_state));
    SubSuspSTACKED->setText(report::testoSubSospesi(m_state));
}

void FormStampa::mostraNotaSplay()
{
    const QString nota = m_state.mira.notaSplay();
    notaSplay->setText(nota);
    notaSplay->setVisible(!nota.isEmpty());
    // Raised so the note sits over any grid rows it overlaps.
    notaSplay->raise();
}

void FormStampa::mostraProgetto()
{
    const DatiVenue &v = m_state.venue;
    // The stack panel and the note are refreshed first, so the flown case below can hide the
    // stability figures mostraStack may have shown.
    mostraStack();
    mostraNotaSplay();
    if (v.flagSospeso) {
        for (QWidget *b : stackSTABILE)
            b->hide();
        LabelStkTEST->hide();
    }
    const catalogo::CodiceModello m = v.codiceModello;
    // Two model codes share one processor drawing. A code matching none of them hides all three.
    Picture12->setVisible(m == catalogo::Kar703 || m == catalogo::Kar701);
    MZR502Processor->setVisible(m == catalogo::Mzr502);
    KAR705processor->setVisible(m == catalogo::Kar705);
    mostraSubwoofer();
    mostraUnita();
    // Set as dynamic properties on the venue widget, with the free subwoofers' count and type
    // name.
    GraficoS->setProperty("S10freeN", m_state.sub.numSubFree);
    GraficoS->setProperty("SUBfreeType", preset::nomeSubLibero(m_state.sub.tipoSubFree));
    // The close-up hangs every flown subwoofer of the design above the
    // cabinets, as the array page does (the section's feed sets its own).
    ClusterS->setNSub(float(std::max(0, v.numSubSospesi)));
}

void FormStampa::mostraStack()
{
    const EsitoStackArray &st = m_state.stack;
    // An empty mass text shows "--", and mostraUnita then leaves its unit label empty.
    mass_stack->setText(st.massa.isEmpty() ? QStringLiteral("--") : st.massa);
    for (Figura *f : stackSTABILE)
        f->hide();
    // Without a verdict all four figures stay hidden.
    if (st.verdetto) {
        stackSTABILE[st.verdetto->bilanciato ? 0 : 1]->show();
        stackSTABILE[st.verdetto->prova10 ? 2 : 3]->show();
    }
    LabelStkTEST->hide();
    mostraUnita();
}

AnteprimaStampa::AnteprimaStampa(ProjectState &state, QWidget *mainWindow) : m_state(state), m_main(mainWindow) {}

AnteprimaStampa::~AnteprimaStampa()
{
    // Either pointer may be empty, and deleting a null pointer does nothing.
    delete m_anteprima.data();
    delete m_pronta.data();
}

FormStampa *AnteprimaStampa::carica()
{
    if (!m_anteprima) {
        // Uses the prepared preview when there is one, and otherwise builds one. Later calls
        // return the same preview while it exists.
        m_anteprima = m_pronta ? m_pronta.data() : new FormStampa(m_state, m_main);
        // The prepared one now belongs to m_anteprima, so it is neither handed out nor deleted
        // twice.
        m_pronta.clear();
        m_anteprima->fonti = m_fonti;
        m_anteprima->Command1->setText(QStringLiteral("Print Form"));
        // The stack panel is filled at once, so a freshly loaded preview never shows the bare "--"
        // only because nothing was written yet.
        m_anteprima->mostraStack();
    }
    return m_anteprima;
}

FormStampa *AnteprimaStampa::prepara()
{
    // Builds a preview in advance only when none is loaded or prepared. Otherwise it returns null,
    // so a caller receives only a newly made preview.
    if (m_anteprima || m_pronta)
        return nullptr;
    m_pronta = new FormStampa(m_state, m_main);
    return m_pronta;
}

FormStampa *AnteprimaStampa::caricata() const
{
    return m_anteprima.data();
}

void AnteprimaStampa::impostaFonti(const FormStampa::Fonti &f)
{
    // Kept for previews loaded later, and given to the loaded one now, so both see the same
    // sources.
    m_fonti = f;
    if (m_anteprima)
        m_anteprima->fonti = f;
}

QList<QWidget *> FormStampa::immaginiMobili() const
{
    // The widgets the scroll bar moves: both sheets and the nine schemes. Their tops are recorded
    // by caricaDatiS.
    QList<QWidget *> l{Picture1, Picture3};
    for (Figura *f : Picture10)
        l.append(f);
    return l;
}

void FormStampa::caricaDatiS()
{
    // A missing section source gives empty section inputs. The far-field value the venue drawing
    // returns is passed on only when a receiver is set.
    const double campo = aggiornaocx3(*GraficoS, m_state, fonti.sezione ? fonti.sezione() : IngressiSezione{});
    if (fonti.campoLontano)
        fonti.campoLontano(campo);
    aggiornaCluster2();
    caricaFlexGRID();
    // Back to the unscrolled page before the tops are recorded, so a second
    // preparation does not take a scrolled position as the page's place.
    VScroll1->setValue(0);
    // Whole centimetres: at value v, each moving widget sits v cm above its recorded top.
    VScroll1->setRange(0, 11);
    for (QWidget *w : immaginiMobili())
        w->setProperty("Tag", numText(float(pxCm(w->y()))));
}

void FormStampa::aggiornaCluster2()
{
    const DatiVenue &v = m_state.venue;
    Cluster &c = *ClusterS;
    c.setBackColor(int(winRgb(255, 255, 255)));
    c.setForeColor(0);
    c.setScaleColor(0);
    c.setOutLineColor(int(winRgb(0, 0, 255)));
    c.setTextColor(int(winRgb(255, 155, 0)));
    c.setArrModel(catalogo::numeroModello(v.codiceModello));
    // The type follows the flown flag alone, so any design that is not flown is drawn as stacked.
    const QString tipo = v.flagSospeso ? QStringLiteral("Flown") : QStringLiteral("Stacked");
    c.setClusterType(tipo);
    const std::vector<float> angoli =
        report::angoliCluster(v.flagSospeso, v.numeroCasse, m_state.geometria, m_state.angoli);
    for (size_t i = 0; i < angoli.size(); ++i) {
        // The index is set before each angle, so each angle reaches the cabinet with that index.
        c.setIdx(int(i));
        c.setAngle(angoli[i]);
    }
    c.setNCluster(v.numeroCasse);
    c.setClusterType(tipo);
    c.setArrayScaleX(m_state.geometria.larghezzaArray);
    c.setArrayScaleY(m_state.geometria.altezzaUltimaCassa);
    // The last cabinet's x from the latest position run places the close-up.
    if (v.numeroCasse >= 1 && v.numeroCasse <= 20)
        c.setArrayXn(float(m_state.geometria.coordCasse[size_t(v.numeroCasse)][1]));
    c.Draw();
}

void FormStampa::caricaFlexGRID()
{
    QTableWidget &g = *GrigliaOut;
    g.clearContents();
    const DatiVenue &v = m_state.venue;
    // Cabinets clamped to the range 0 to 20, plus flown and stacked subwoofers with negative
    // counts taken as none, plus one heading row. For example, 12 cabinets, 2 flown and 4 stacked
    // subwoofers give 19 rows.
    const int righe = std::clamp(v.numeroCasse, 0, 20) + std::max(0, v.numSubSospesi) +
                      std::max(0, m_state.sub.numSubStack) + 1;
    g.setRowCount(righe);
    g.setColumnCount(7);
    // Every row inside the grid's box: a long design gets lower rows rather
    // than a last row under the subwoofer heading below the grid.
    const int nota = notaSplay->isHidden() ? 0 : notaSplay->height();
    // The default 0.42 cm row, or lower when the rows would not fit above the note. With 300 px
    // inside the frame, no note and 19 rows, min(16, 300 / 19 = 15) gives 15 px.
    const int alta = std::min(cmPx(0.42), (g.height() - 2 * g.frameWidth() - nota) / std::max(1, righe));
    for (int r = 0; r < righe; ++r)
        g.setRowHeight(r, alta);
    // The words about the splays follow the last row.
    if (nota > 0)
        notaSplay->move(notaSplay->x(), std::min(g.y() + g.frameWidth() + righe * alta + cmPx(0.08),
                                                 g.y() + g.height() - g.frameWidth() - nota));
    // Widths come in twips for the grid's own width, and a width of 0 hides that column.
    const std::array<int, 7> larghe = report::larghezzeGriglia(pxToTwips(g.width()));
    for (int c = 0; c < 7; ++c) {
        g.setColumnWidth(c, twipsToPx(larghe[size_t(c)]));
        g.setColumnHidden(c, larghe[size_t(c)] == 0);
    }
    // Indoor only when the source is set and returns true.
    const preset::IngressiPreset in = preset::ingressi(m_state, fonti.indoor && fonti.indoor());
    const QVector<QStringList> tabella = report::tabellaGrigliaStampa(in, m_state.geometria);
    // Only as many rows as both the grid and the table have. Cells missing from a short row get an
    // empty string from QStringList::value.
    for (int r = 0; r < std::min(righe, int(tabella.size())); ++r) {
        for (int c = 0; c < 7; ++c) {
            auto *cella = new QTableWidgetItem(tabella[r].value(c));
            // The heading row and the first column get a white background.
            if (r == 0 || c == 0)
                cella->setBackground(Qt::white);
            g.setItem(r, c, cella);
        }
    }
}

void FormStampa::VScroll1_Change(int value)
{
    // Does nothing until caricaDatiS has recorded the tops.
    if (Picture1->property("Tag").toString().isEmpty())
        return;
    for (QWidget *w : immaginiMobili()) {
        const std::optional<double> top = parseNumber(w->property("Tag").toString());
        if (top)
            w->move(w->x(), cmPx(*top - value));
    }
}

void FormStampa::Command3_Click()
{
    // Opens the print setup dialog over the preview window.
    printSetupDialog(this);
}

} // namespace qlx
