/*
 * Builds the venue control's widget tree (two white picture boards, background-choice buttons,
 * model badges, labels and placeholders kept hidden) and holds the section and array properties
 * that drawing reads. Setters store a value and emit propertyChanged with a key name; 16-bit
 * setters and index checks report a bad value by setting m_lastError to a message text and
 * returning instead of storing. readProperties and writeProperties move the properties through a
 * PropertyBag, and resizeEvent redraws the section or the held prediction when the size changes.
 */
#include "controls/Venue.h"

#include "controls/Artwork.h"
#include "controls/LazyPicture.h"
#include "controls/Global.h"
#include "controls/PropertyBag.h"
#include "platform/Catalogo.h"
#include "platform/NumberText.h"

#include <QApplication>
#include <functional>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <cmath>
#include <optional>

namespace qlx {

namespace {
// Error texts assigned to m_lastError; callers read that field rather than getting an exception.
const QString kSubscript = QStringLiteral("Subscript out of range");
const QString kOverflow = QStringLiteral("Overflow");
const QString kInvalidArg = QStringLiteral("Invalid procedure call or argument");
const QString kTypeMismatch = QStringLiteral("Type mismatch");

// Divides by 15 and rounds, saturating to int: px(510) = 34, px(10920) = 728.
int px(double twips) { return toInt32Saturated(std::round(twips / 15.0)); }

// The 11-pixel font is set before adjustSize, so the label is sized to its initial text; it is
// returned hidden and callers show it.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QFont f = l->font();
    f.setPixelSize(11);
    l->setFont(f);
    l->adjustSize();
    l->hide();
    return l;
}

// Drawn now: the background marks are copied onto their strip while hidden.
QLabel *makePicture(QWidget *parent, const QString &name, const QImage &img, QPoint at)
{
    // Builds the pixmap at once and sizes the label to the image at `at`, so pixmap() is usable
    // even while the label is hidden.
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(QPixmap::fromImage(img));
    l->setGeometry(QRect(at, img.size()));
    l->hide();
    return l;
}

// Hidden until the design needs it, so the image is made when first shown.
QLabel *makePicture(QWidget *parent, const QString &name, std::function<QImage()> make, QRect at)
{
    // `make` is moved into the wrapper, so whatever it captured lives as long as the widget.
    auto *l = new LazyPicture([make = std::move(make)] { return QPixmap::fromImage(make()); }, parent);
    l->setObjectName(name);
    l->setGeometry(at);
    l->hide();
    return l;
}
} // namespace

// Siblings stack in creation order, so m_Scoreboard, created after m_Scoreboard2 and spanning the
// whole design size, sits above it.
Venue::Venue(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Venue"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The window colour is taken from the application palette's Mid role, not from the widget's
    // own palette.
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Mid));
    setPalette(pal);

    m_Scoreboard2 = new PictureBox(QStringLiteral("Scoreboard2"), this);
    // The second board fills the design area below y = 267.
    m_Scoreboard2->setGeometry(0, 267, designSize().width(), designSize().height() - 267);
    m_Scoreboard2->setBackColor(0xFFFFFF);
    m_Scoreboard2->hide();
    // Its picture is made where it is laid out, at the strip's width.
    m_SPLstackedWarning = new QLabel(m_Scoreboard2);
    m_SPLstackedWarning->setObjectName(QStringLiteral("SPLstackedWarning"));
    m_SPLstackedWarning->setGeometry(60, 20, 300, 52);
    m_SPLstackedWarning->hide();
    m_titoloSPL = makeLabel(m_Scoreboard2, QStringLiteral("titoloSPL"), QString());
    m_titoloSPL->move(60, 2);

    auto *command1 = new QPushButton(QStringLiteral("Command1"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->hide();
    m_neverShown << command1;
    // Four checkable buttons that stay hidden; they join m_neverShown, which buttonOff walks.
    for (const auto &[name, caption] : {std::pair{"siteghost", "SITE ghost"}, std::pair{"SPLGHOST", "SPL ghost"},
                                        std::pair{"siteon", "SITE ON"}, std::pair{"SPLON", "SPL ON"}}) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setCheckable(true);
        b->hide();
        m_neverShown << b;
    }
    m_neverShown << hiddenChild(this, QStringLiteral("frameButton"));

    m_Scoreboard = new PictureBox(QStringLiteral("Scoreboard"), this);
    m_Scoreboard->setGeometry(QRect(QPoint(), designSize()));
    m_Scoreboard->setBackColor(0xFFFFFF);
    m_Scoreboard->setForeColor(0);
    m_VENUEstackedWarning =
        makePicture(m_Scoreboard, QStringLiteral("VENUEstackedWarning"), [] {
            return artwork::warningPanel(
                QStringLiteral("Site drawing can\u2019t be traced in stacked configuration with more then 4 cabs"),
                QSize(300, 52));
        }, QRect(200, 40, 300, 52));

    // Every badge sits at (8, 6), 96 by 28; the model name is captured by value so the lazy image
    // can be made after the constructor ends.
    const auto modelBadge = [this](const QString &name, const QString &model) {
        const QSize badge(96, 28);
        return makePicture(m_Scoreboard, name, [=] { return artwork::modelBadge(model, badge); },
                           QRect(QPoint(8, 6), badge));
    };
    m_KAR705Pic = modelBadge(QStringLiteral("KAR705Pic"), catalogo::nomeModello(catalogo::Kar705));
    m_MZR502Pic = modelBadge(QStringLiteral("MZR502Pic"), catalogo::nomeModello(catalogo::Mzr502));
    m_KAR701Pic = modelBadge(QStringLiteral("KAR701Pic"), catalogo::nomeModello(catalogo::Kar701));
    m_KAR703Pic = modelBadge(QStringLiteral("KAR703Pic"), catalogo::nomeModello(catalogo::Kar703));

    m_StageAngle = makePicture(
        m_Scoreboard, QStringLiteral("StageAngle"), [] { return artwork::stageBadge(QSize(130, 33)); },
        QRect(8, 38, 130, 33));
    // Parented to the badge and shown itself, so it appears whenever the badge does.
    m_LabelAngle = makeLabel(m_StageAngle, QStringLiteral("LabelAngle"), QStringLiteral("Stage/floor angle"));
    m_LabelAngle->move(1, 19);
    m_LabelAngle->show();
    // The badge shows only while the angle is not 0, and a new control's is 0.
    m_StageAngle->hide();

    m_bckcolorShape = new PictureBox(QStringLiteral("bckcolorShape"), m_Scoreboard);
    // In pixels: x 728, y 4, 196 by 34; buttonOn and resizeEvent move it to the top-right corner
    // later.
    m_bckcolorShape->setGeometry(px(10920), px(60), px(2940), px(510));
    m_bckcolorShape->setBackColor(0xE0E0E0);
    m_bckcolorShape->hide();
    // Same table as in selectBackground: index i ties button i, mark i and board colour i
    // together.
    const int faces[3] = {0xFFFFFF, 0xC0C0C0, 0x808080};
    const double btnLeft[3] = {1635, 1950, 2250};
    const double picLeft[3] = {2775, 3135, 3510};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton(m_bckcolorShape);
        b->setObjectName(QStringLiteral("bckcolor_%1").arg(i));
        b->setGeometry(px(btnLeft[i]), px(165), px(240), px(225));
        b->setFlat(true);
        b->setAutoFillBackground(true);
        QPalette bp = b->palette();
        bp.setColor(QPalette::Button, rgbColor(faces[i]));
        bp.setColor(QPalette::Window, rgbColor(faces[i]));
        b->setPalette(bp);
        b->hide();
        // Clicking button i calls selectBackground(i, true), which recolours both boards and
        // redraws the chosen mark.
        connect(b, &QPushButton::clicked, this, [this, i] { selectBackground(i, true); });
        m_bckcolor[size_t(i)] = b;
        // These marks use the eager overload because selectBackground copies their pixmap while
        // they are hidden.
        m_Picture1[size_t(i)] = makePicture(m_bckcolorShape, QStringLiteral("Picture1_%1").arg(i),
                                           artwork::backgroundMark(faces[i], QSize(px(375), px(285))),
                                           QPoint(px(picLeft[i]), px(120)));
    }

    m_WarningSub = makeLabel(m_Scoreboard, QStringLiteral("WarningSub"),
                             QStringLiteral("Free/Floor SUB only reference drawing"));
    m_LabelPiu = makeLabel(m_Scoreboard, QStringLiteral("LabelPiu"), QStringLiteral("+"));
    m_LabelPiu->move(90, 12);
    m_SUBClustered = makeLabel(m_Scoreboard, QStringLiteral("SUBClustered"), QString());
    m_SUBClustered->setGeometry(102, 10, 143, 19);
    m_SUBClustered->setAlignment(Qt::AlignCenter);
    // Colours through the palette, not style sheets: a style sheet costs the
    // first paint of the page tens of milliseconds.
    m_SUBClustered->setFrameShape(QFrame::Box);
    m_SUBClustered->setFrameShadow(QFrame::Plain);
    m_SUBClustered->setLineWidth(1);
    {
        QPalette tinta = m_SUBClustered->palette();
        tinta.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
        m_SUBClustered->setPalette(tinta);
    }

    const QSize subSymbol(31, 27);
    // The outer lambda captures by reference only during construction; the image maker copies
    // subSymbol because it runs later.
    const auto subPicture = [&](const QString &name) {
        return makePicture(m_Scoreboard, name, [subSymbol] { return artwork::subSymbol(subSymbol); },
                           QRect(QPoint(), subSymbol));
    };
    m_ShapeS10 = subPicture(QStringLiteral("ShapeS10"));
    m_ShapeS20 = subPicture(QStringLiteral("ShapeS20"));
    m_LineS10 = hiddenChild(m_Scoreboard, QStringLiteral("LineS10"));
    // Line placeholders are 1 pixel high and px(1310) = 87 wide.
    m_LineS10->setGeometry(0, 0, px(1310), 1);
    m_LineS20 = hiddenChild(m_Scoreboard, QStringLiteral("LineS20"));
    m_LineS20->setGeometry(0, 0, px(1310), 1);
    m_LabelS10 = makeLabel(m_Scoreboard, QStringLiteral("LabelS10"), QString());
    m_LabelS10N = makeLabel(m_Scoreboard, QStringLiteral("LabelS10N"), QString());
    m_LabelS10N2 = makeLabel(m_Scoreboard, QStringLiteral("LabelS10N2"), QString());
    {
        QPalette tinta = m_LabelS10N2->palette();
        tinta.setColor(QPalette::WindowText, Qt::white);
        m_LabelS10N2->setPalette(tinta);
    }
    m_LabelS20 = makeLabel(m_Scoreboard, QStringLiteral("LabelS20"), QString());
    m_LabelS20N = makeLabel(m_Scoreboard, QStringLiteral("LabelS20N"), QString());
    m_LabelS20N2 = makeLabel(m_Scoreboard, QStringLiteral("LabelS20N2"), QString());
    m_LabelFreeSUB = makeLabel(m_Scoreboard, QStringLiteral("LabelFreeSUB"), QStringLiteral("Free SUB"));
    // Six placeholders, ShapeSTACK_0 to ShapeSTACK_5.
    for (int i = 0; i <= 5; ++i)
        m_neverShown << hiddenChild(m_Scoreboard, QStringLiteral("ShapeSTACK_%1").arg(i));
    for (const char *n : {"ShpSTKthree", "HoleN", "StageLine", "StageWarning", "ShpSTKs10A", "ShpSTKs10B",
                          "ShpSTKs20"})
        m_neverShown << hiddenChild(m_Scoreboard, QString::fromLatin1(n));
    for (const char *n : {"Label1", "Label2", "Label3", "SPLlevel"})
        m_neverShown << makeLabel(this, QString::fromLatin1(n), QString());

    // Runs last so every property starts from its default value.
    setNewDefaults();
}

Venue::~Venue() = default;

QWidget *Venue::hiddenChild(QWidget *parent, const QString &name, const QString &text)
{
    // Empty text gives a plain QWidget, other text a hidden label; either way it carries the name
    // and starts hidden.
    QWidget *w = text.isEmpty() ? new QWidget(parent) : makeLabel(parent, name, text);
    w->setObjectName(name);
    w->hide();
    return w;
}

// Assigns fields directly, so no propertyChanged is emitted and m_BackColor is not passed on to
// m_Scoreboard as setBackColor would.
void Venue::setNewDefaults()
{
    m_Lenght1 = m_Lenght2 = m_Lenght3 = 0;
    m_Dist2 = m_Dist3 = 0;
    m_Height1 = m_Height2 = m_Height3 = 0;
    m_Elev1 = m_Elev2 = m_Elev3 = 0;
    m_nSub = 0;
    m_TextColor = m_ScaleColor = m_OutLineColor = 0;
    m_CTRhwnd = 0;
    m_LRX = m_LRY = m_HRX = m_HRY = 0;
    m_c2 = m_c3 = 0;
    m_S10freeN = 0;
    m_inclinazione = 0;
    m_ArrSusp = false;
    m_ArrModel = m_SubStkN = m_SubStkTYP = 0;
    m_ArrayScaleX = 0.018f;
    m_BackColor = m_ForeColor = 0xFFFFFF;
    m_ClusterType = QStringLiteral("Flown");
    m_HCs = 20;
    m_HCe = 10;
    m_NCluster = 8;
    m_SPL = false;
    m_UM = QStringLiteral("[m]");
    m_MaxdB = 128;
    m_SUBfreeType = QStringLiteral("0");
}

// ---------------------------------------------------------------- properties

void Venue::notice(const QString &key)
{
    emit propertyChanged(key);
}

bool Venue::store16(int v, short &target, const QString &key)
{
    // On overflow the target keeps its value and no notice is sent; e.g. 40000 fails, -32768
    // passes.
    if (v < -32768 || v > 32767) {
        m_lastError = kOverflow;
        return false;
    }
    target = short(v);
    notice(key);
    return true;
}

void Venue::setNSub(float v) { m_nSub = v; notice(QStringLiteral("nSub")); }
void Venue::setCTRhwnd(float v)
{
    // A value toInt16 does not accept leaves m_CTRhwnd unchanged and records Overflow.
    const auto s = toInt16(double(v));
    if (!s) {
        m_lastError = kOverflow;
        return;
    }
    m_CTRhwnd = *s;
    notice(QStringLiteral("CTRhwnd"));
}
void Venue::setArrayScaleX(float v) { m_ArrayScaleX = v; notice(QStringLiteral("ArrayScaleX")); }
void Venue::setClusterType(const QString &v) { m_ClusterType = v; notice(QStringLiteral("ClusterType")); }
void Venue::setSPL(bool v) { m_SPL = v; notice(QStringLiteral("SPL")); }
void Venue::setMaxdB(int v) { store16(v, m_MaxdB, QStringLiteral("MaxDb")); }
void Venue::setIdx(int v) { store16(v, m_Idx, QStringLiteral("Idx")); }

float Venue::Angle() const
{
    // Reads the slot chosen by setIdx; out of 0..32 it records Subscript and returns 0, const_cast
    // letting a const getter record the error.
    if (m_Idx < 0 || m_Idx > 32) {
        const_cast<Venue *>(this)->m_lastError = kSubscript;
        return 0;
    }
    return m_Angle[size_t(m_Idx)];
}

void Venue::setAngle(float v)
{
    // Callers set Idx first, then Angle, to write one slot of the table.
    if (m_Idx < 0 || m_Idx > 32) {
        m_lastError = kSubscript;
        return;
    }
    m_Angle[size_t(m_Idx)] = v;
    notice(QStringLiteral("Angle"));
}

void Venue::setUM(const QString &v) { m_UM = v; notice(QStringLiteral("UM")); }
void Venue::setLRX(float v) { m_LRX = v; notice(QStringLiteral("LRX")); }
void Venue::setLRY(float v) { m_LRY = v; notice(QStringLiteral("LRY")); }
void Venue::setHRX(float v) { m_HRX = v; notice(QStringLiteral("HRX")); }
void Venue::setHRY(float v) { m_HRY = v; notice(QStringLiteral("HRY")); }
void Venue::setNCluster(int v) { store16(v, m_NCluster, QStringLiteral("NumberOfCluster")); }
void Venue::setHCe(double v) { m_HCe = v; notice(QStringLiteral("EndHeightCluster")); }
void Venue::setHCs(double v) { m_HCs = v; notice(QStringLiteral("StartHeightCluster")); }
void Venue::setTextColor(int v) { m_TextColor = v; notice(QStringLiteral("TextColor")); }
void Venue::setScaleColor(int v) { m_ScaleColor = v; notice(QStringLiteral("ScaleColor")); }
void Venue::setOutLineColor(int v) { m_OutLineColor = v; notice(QStringLiteral("OutLineColor")); }
void Venue::setBackColor(int v)
{
    m_BackColor = v;
    // Forwarded to m_Scoreboard at once; m_Scoreboard2 keeps its own colour.
    m_Scoreboard->setBackColor(v);
    notice(QStringLiteral("BackColor"));
}
void Venue::setForeColor(int v)
{
    m_ForeColor = v;
    m_Scoreboard->setForeColor(v);
    notice(QStringLiteral("ForeColor"));
}
void Venue::setLenght1(float v) { m_Lenght1 = v; notice(QStringLiteral("Lenght1")); }
void Venue::setLenght2(float v) { m_Lenght2 = v; notice(QStringLiteral("Lenght2")); }
void Venue::setLenght3(float v) { m_Lenght3 = v; notice(QStringLiteral("Lenght3")); }
void Venue::setDist2(float v) { m_Dist2 = v; notice(QStringLiteral("Dist2")); }
void Venue::setDist3(float v) { m_Dist3 = v; notice(QStringLiteral("Dist3")); }
void Venue::setHeight1(float v) { m_Height1 = v; notice(QStringLiteral("Height1")); }
void Venue::setHeight2(float v) { m_Height2 = v; notice(QStringLiteral("Height2")); }
void Venue::setHeight3(float v) { m_Height3 = v; notice(QStringLiteral("Height3")); }
void Venue::setCLenght(float v) { m_CLenght = v; notice(QStringLiteral("CoverageLenght")); }
void Venue::setCDist(float v) { m_CDist = v; notice(QStringLiteral("CoverageDist")); }
void Venue::setLongField(float v) { m_LongField = v; notice(QStringLiteral("LongField")); }
void Venue::setElev1(float v) { m_Elev1 = v; notice(QStringLiteral("Elev1")); }
void Venue::setElev2(float v) { m_Elev2 = v; notice(QStringLiteral("Elev2")); }
void Venue::setElev3(float v) { m_Elev3 = v; notice(QStringLiteral("Elev3")); }
void Venue::setC2(float v) { m_c2 = v; notice(QStringLiteral("Coeff2")); }
void Venue::setC3(float v) { m_c3 = v; notice(QStringLiteral("Coeff3")); }
void Venue::setS10freeN(int v) { store16(v, m_S10freeN, QStringLiteral("S10freeN")); }
void Venue::setSUBfreeType(const QString &v) { m_SUBfreeType = v; notice(QStringLiteral("SUBfreeType")); }
void Venue::setSubStkN(int v) { store16(v, m_SubStkN, QStringLiteral("SubStkN")); }
void Venue::setSubStkTYP(int v) { store16(v, m_SubStkTYP, QStringLiteral("SubStkTYP")); }
void Venue::setArrModel(int v) { store16(v, m_ArrModel, QStringLiteral("ArrModel")); }
void Venue::setArrSusp(bool v) { m_ArrSusp = v; notice(QStringLiteral("ArrSusp")); }
void Venue::setInclinazione(int v) { store16(v, m_inclinazione, QStringLiteral("inclinazione")); }

// --------------------------------------------------------------- persistence

namespace {
// Conversions of a stored value to a property's type; nullopt is a type mismatch.
std::optional<double> toNumber(const QVariant &v)
{
    // Bools and strings get their own rules; other types go through QVariant's double conversion.
    switch (v.typeId()) {
    case QMetaType::Bool:
        // true maps to -1, not 1.
        return v.toBool() ? -1.0 : 0.0;
    case QMetaType::QString:
        return parseNumberAnySep(v.toString());
    default:
        break;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    // A failed or non-finite conversion is a type mismatch.
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}
std::optional<short> to16(const QVariant &v)
{
    const auto d = toNumber(v);
    if (!d)
        return std::nullopt;
    // A value toInt16 rejects also counts as a mismatch.
    return toInt16(*d);
}
std::optional<int> to32(const QVariant &v)
{
    const auto d = toNumber(v);
    if (!d)
        return std::nullopt;
    return toInt32(*d);
}
std::optional<bool> toBool(const QVariant &v)
{
    // Trimmed "true" or "false" in any case is read directly; other strings go through numeric
    // parsing, and any nonzero number is true.
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    const auto d = toNumber(v);
    if (!d)
        return std::nullopt;
    return *d != 0;
}
std::optional<QString> toText(const QVariant &v)
{
    // Anything QVariant cannot turn into text is a mismatch.
    if (!v.canConvert<QString>())
        return std::nullopt;
    return v.toString();
}
} // namespace

bool Venue::readProperties(const PropertyBag &bag)
{
    // Everything is read and checked before anything is stored, so a bad
    // value leaves the control as it was.
    bool ok = true;
    // Each reader passes its default to the bag, clears ok on a bad value but keeps going, and
    // returns the default, so every key is tried before the single check below.
    auto f32 = [&](const char *key, float def) {
        const auto d = toNumber(bag.read(QString::fromLatin1(key), def));
        if (!d)
            ok = false;
        return d ? float(*d) : def;
    };
    auto f64 = [&](const char *key, double def) {
        const auto d = toNumber(bag.read(QString::fromLatin1(key), def));
        if (!d)
            ok = false;
        return d ? *d : def;
    };
    auto i16 = [&](const char *key, short def) {
        const auto d = to16(bag.read(QString::fromLatin1(key), def));
        if (!d)
            ok = false;
        return d ? *d : def;
    };
    auto i32 = [&](const char *key, int def) {
        const auto d = to32(bag.read(QString::fromLatin1(key), def));
        if (!d)
            ok = false;
        return d ? *d : def;
    };
    auto b = [&](const char *key, bool def) {
        const auto d = toBool(bag.read(QString::fromLatin1(key), def));
        if (!d)
            ok = false;
        return d ? *d : def;
    };
    auto s = [&](const char *key, const QString &def) {
        const auto d = toText(bag.read(QString::fromLatin1(key), def));
        if (!d)
            ok = false;
        return d ? *d : def;
    };
    const float lenght1 = f32("Lenght1", 0), lenght2 = f32("Lenght2", 0), lenght3 = f32("Lenght3", 0);
    const float dist2 = f32("Dist2", 0), dist3 = f32("Dist3", 0);
    const float height1 = f32("Height1", 0), height2 = f32("Height2", 0), height3 = f32("Height3", 0);
    const float elev1 = f32("Elev1", 0), elev2 = f32("Elev2", 0), elev3 = f32("Elev3", 0);
    const float cdist = f32("CoverageDist", 0), clenght = f32("CoverageLenght", 0);
    const float nsub = f32("nSub", 0);
    const QString clusterType = s("ClusterType", QStringLiteral("Flown"));
    const short ctr = i16("CTRhwnd", 0);
    const double hcs = f64("StartHeightCluster", 20), hce = f64("EndHeightCluster", 10);
    const short ncluster = i16("NumberOfCluster", 8);
    const int scaleColor = i32("ScaleColor", 0), outLineColor = i32("OutLineColor", 0);
    const int backColor = i32("BackColor", 0xFFFFFF), foreColor = i32("ForeColor", 0xFFFFFF);
    const int textColor = i32("TextColor", 0);
    const bool spl = b("SPL", false);
    const QString um = s("UM", QStringLiteral("[m]"));
    const float hrx = f32("HRX", 0), hry = f32("HRY", 0), lrx = f32("LRX", 0), lry = f32("LRY", 0);
    const short maxdB = i16("MaxDb", 128);
    const float c2 = f32("Coeff2", 0), c3 = f32("Coeff3", 0);
    const float arrayScaleX = f32("ArrayScaleX", 0.018f);
    const short s10 = i16("S10freeN", 0);
    const QString subFree = s("SUBfreeType", QStringLiteral("0"));
    const short subStkN = i16("SubStkN", 0), subStkTyp = i16("SubStkTYP", 0), arrModel = i16("ArrModel", 0);
    const bool arrSusp = b("ArrSusp", false);
    const short incl = i16("inclinazione", 0);
    // On failure no member changes; on success the fields are assigned directly, so neither
    // propertyChanged nor the boards' colours are updated here.
    if (!ok) {
        m_lastError = kTypeMismatch;
        return false;
    }
    m_Lenght1 = lenght1; m_Lenght2 = lenght2; m_Lenght3 = lenght3;
    m_Dist2 = dist2; m_Dist3 = dist3;
    m_Height1 = height1; m_Height2 = height2; m_Height3 = height3;
    m_Elev1 = elev1; m_Elev2 = elev2; m_Elev3 = elev3;
    m_CDist = cdist; m_CLenght = clenght; m_nSub = nsub;
    m_ClusterType = clusterType; m_CTRhwnd = ctr; m_HCs = hcs; m_HCe = hce; m_NCluster = ncluster;
    m_ScaleColor = scaleColor; m_OutLineColor = outLineColor; m_BackColor = backColor; m_ForeColor = foreColor;
    m_TextColor = textColor; m_SPL = spl; m_UM = um;
    m_HRX = hrx; m_HRY = hry; m_LRX = lrx; m_LRY = lry;
    m_MaxdB = maxdB; m_c2 = c2; m_c3 = c3; m_ArrayScaleX = arrayScaleX;
    m_S10freeN = s10; m_SUBfreeType = subFree; m_SubStkN = subStkN; m_SubStkTYP = subStkTyp;
    m_ArrModel = arrModel; m_ArrSusp = arrSusp; m_inclinazione = incl;
    return true;
}

void Venue::writeProperties(PropertyBag &bag) const
{
    // Each write passes the default beside the value, matching the defaults readProperties uses
    // for the same key.
    auto w = [&](const char *key, const QVariant &v, const QVariant &def) { bag.write(QString::fromLatin1(key), v, def); };
    w("BackColor", m_BackColor, 0xFFFFFF);
    w("ForeColor", m_ForeColor, 0xFFFFFF);
    w("ScaleColor", m_ScaleColor, 0);
    w("OutLineColor", m_OutLineColor, 0);
    w("TextColor", m_TextColor, 0);
    w("Lenght1", m_Lenght1, 0.0f);
    w("Lenght2", m_Lenght2, 0.0f);
    w("Lenght3", m_Lenght3, 0.0f);
    w("Dist2", m_Dist2, 0.0f);
    w("Dist3", m_Dist3, 0.0f);
    w("Height1", m_Height1, 0.0f);
    w("Height2", m_Height2, 0.0f);
    w("Height3", m_Height3, 0.0f);
    w("Elev1", m_Elev1, 0.0f);
    w("Elev2", m_Elev2, 0.0f);
    w("Elev3", m_Elev3, 0.0f);
    w("CoverageDist", m_CDist, 0.0f);
    w("CoverageLenght", m_CLenght, 0.0f);
    w("nSub", m_nSub, 0.0f);
    w("CTRhwnd", m_CTRhwnd, short(0));
    w("SPL", m_SPL, false);
    w("UM", m_UM, QStringLiteral("[m]"));
    w("HRX", m_HRX, 0.0f);
    w("HRY", m_HRY, 0.0f);
    w("LRX", m_LRX, 0.0f);
    w("LRY", m_LRY, 0.0f);
    w("MaxdB", m_MaxdB, short(128));
    w("Coeff2", m_c2, 0.0f);
    w("Coeff3", m_c3, 0.0f);
    w("ArrayScaleX", m_ArrayScaleX, 0.018f);
    w("S10freeN", m_S10freeN, short(0));
    w("SUBfreeType", m_SUBfreeType, QStringLiteral("0"));
    w("SubStkN", m_SubStkN, short(0));
    w("SubStkTYP", m_SubStkTYP, short(0));
    w("ArrModel", m_ArrModel, short(0));
    w("ArrSusp", m_ArrSusp, false);
    w("inclinazione", m_inclinazione, short(0));
    // Written too, so that a saved layout restores what it saved.
    w("ClusterType", m_ClusterType, QStringLiteral("Flown"));
    w("StartHeightCluster", m_HCs, 20.0);
    w("EndHeightCluster", m_HCe, 10.0);
    w("NumberOfCluster", m_NCluster, short(8));
}

// --------------------------------------------------------------- sizing

void Venue::resizeEvent(QResizeEvent *e)
{
    // A resize to zero width or height only reaches the base handler.
    QWidget::resizeEvent(e);
    // A resize the last drawing already used (a hidden widget's resize is
    // delivered late, when it is shown) must not wipe that drawing.
    if (size() == m_drawnSize)
        return;
    if (width() != 0 && height() != 0 && m_predizioneTenuta) {
        // The section would leave the plot's upper picture blank and the
        // lower one at its old size: the plot is laid out again instead.
        disegnaPredizione(*m_predizioneTenuta);
        // Keeps the visible background chooser 4 pixels from the board's right edge.
        if (!m_bckcolorShape->isHidden())
            m_bckcolorShape->move(qMax(0, m_Scoreboard->width() - m_bckcolorShape->width() - 4), px(60));
    } else if (width() != 0 && height() != 0) {
        // The board is cleared before Draw so nothing from the old size remains.
        m_Scoreboard->cls();
        Draw();
        // On the venue page the strip under the section is part of the same
        // picture: lay it out again rather than leave it blank, with the
        // inputs of the prediction it shows (Draw has just put its cabinet
        // height where the prediction reads its sagitta).
        if (venueMode && !SPLdrawOFF && !m_colSPL.isEmpty() && m_Lenght1 != 0)
            predici(false);
    }
}

void Venue::Resize()
{
    // Reapplies m_BackColor, so a face picked through selectBackground is replaced by the stored
    // back colour.
    m_Scoreboard->setGeometry(0, 0, width(), height());
    m_Scoreboard->setBackColor(m_BackColor);
    m_Scoreboard->update();
}

void Venue::Refresh() {}

QVariant Venue::Log10(const QVariant &X)
{
    // A missing or null argument is an invalid argument, while a non-numeric one is a type
    // mismatch.
    if (!X.isValid() || X.isNull()) {
        m_lastError = kInvalidArg;
        return QVariant();
    }
    const auto d = toNumber(X);
    if (!d) {
        m_lastError = kTypeMismatch;
        return QVariant();
    }
    // Zero, negative or NaN input is rejected; otherwise ln x / ln 10, e.g. 1000 gives about 3.
    if (!(*d > 0)) {
        m_lastError = kInvalidArg;
        return QVariant();
    }
    return QVariant(std::log(*d) / std::log(10.0));
}

// ------------------------------------------------- palettes, layers, buttons

void Venue::settacolori(const QString &tipo)
{
    // The lists are rebuilt from the tables only when tipo is not "ghost" and userColor is false;
    // otherwise they keep their current colours.
    if (tipo != QLatin1String("ghost") && !userColor) {
        static const int site[22][3] = {
            {255, 0, 0},   {0, 255, 0},   {0, 0, 255},    {255, 255, 0}, {0, 255, 255}, {125, 125, 0},
            {0, 125, 125}, {125, 0, 125}, {125, 125, 125}, {255, 125, 0}, {255, 0, 125}, {0, 255, 125},
            {0, 125, 80},  {80, 125, 0},  {0, 125, 125},  {0, 80, 80},   {80, 80, 80},  {0, 255, 80},
            {0, 80, 255},  {0, 40, 200},  {0, 200, 40},   {0, 200, 40}};
        static const int spl[9][3] = {{0, 0, 200},     {0, 200, 0},    {200, 0, 0},  {200, 200, 200}, {0, 255, 255},
                                      {240, 255, 125}, {255, 255, 50}, {0, 0, 0},    {120, 120, 120}};
        m_colSite.clear();
        for (const auto &c : site)
            m_colSite << rgbValue(c[0], c[1], c[2]);
        m_colSPL.clear();
        for (const auto &c : spl)
            m_colSPL << rgbValue(c[0], c[1], c[2]);
    }
    // The hide flags then overwrite the lists with one light grey, applied even on the ghost path.
    if (hideCopertura)
        m_colSite = QList<qint64>(21, rgbValue(245, 245, 245));
    if (hideSPL)
        m_colSPL = QList<qint64>(8, rgbValue(245, 245, 245));
}

void Venue::settaLayer()
{
    // Nine layers, all on; hideLayer and activateLayer check indices against this size.
    m_layerOn = QList<bool>(9, true);
}

void Venue::hideLayer(int I)
{
    if (I < 0 || I >= m_layerOn.size()) {
        m_lastError = kSubscript;
        return;
    }
    m_layerOn[I] = false;
}

void Venue::activateLayer(int I)
{
    if (I < 0 || I >= m_layerOn.size()) {
        m_lastError = kSubscript;
        return;
    }
    m_layerOn[I] = true;
}

int Venue::leggicolore(int I)
{
    // Out of range records Subscript and returns 0.
    if (I < 0 || I >= m_colSPL.size()) {
        m_lastError = kSubscript;
        return 0;
    }
    // While the stacked SPL warning is visible every colour reads as 0.
    if (!m_SPLstackedWarning->isHidden())
        return 0;
    return int(m_colSPL[I]);
}

QVariant Venue::impostadBcolor(int Index, int C)
{
    // An empty QVariant comes back both on success and on error; only m_lastError tells them
    // apart.
    if (Index < 0 || Index >= m_colSPL.size()) {
        m_lastError = kSubscript;
        return QVariant();
    }
    m_colSPL[Index] = C;
    return QVariant();
}

void Venue::buttonOn()
{
    // On the venue page the background chooser is never shown.
    if (venueMode)
        return;
    m_bckcolor[1]->show();
    m_bckcolor[2]->show();
    m_bckcolor[0]->show();
    // Kept in the top-right corner of the picture whatever its width.
    m_bckcolorShape->move(qMax(0, m_Scoreboard->width() - m_bckcolorShape->width() - 4), px(60));
    m_bckcolorShape->show();
}

void Venue::buttonOff()
{
    // Only push buttons and frameButton among the never-shown widgets are hidden here; labels and
    // placeholders are left alone.
    for (QWidget *w : m_neverShown)
        if (qobject_cast<QPushButton *>(w) || w->objectName() == QLatin1String("frameButton"))
            w->hide();
    nascondiSceltaSfondo();
}

void Venue::bckcolorSetting()
{
    // Picks face 2 without the click path, so SPLNEW is not called.
    selectBackground(2, false);
}

void Venue::selectBackground(int i, bool click)
{
    // i must be 0, 1 or 2; it indexes this table, m_Picture1 and becomes textColorMode.
    static const int faces[3] = {0xFFFFFF, 0xC0C0C0, 0x808080};
    m_Scoreboard->setBackColor(faces[i]);
    m_Scoreboard2->setBackColor(faces[i]);
    textColorMode = short(i);
    // Only a click reruns SPLNEW, after both boards have their new colour.
    if (click)
        SPLNEW(false);
    m_bckcolorShape->cls();
    QPainter &p = m_bckcolorShape->painter();
    const QPixmap pm = m_Picture1[size_t(i)]->pixmap();
    // The chosen mark is drawn 4 pixels from the left, centred vertically, then flushed to the
    // screen.
    p.drawPixmap(QPoint(4, (m_bckcolorShape->height() - pm.height()) / 2), pm);
    m_bckcolorShape->flush();
}

void Venue::nascondiSceltaSfondo()
{
    m_bckcolor[1]->hide();
    m_bckcolor[2]->hide();
    m_bckcolor[0]->hide();
    m_bckcolorShape->hide();
}

PictureBox *Venue::tavolaAttiva()
{
    // Null when ScoreBoardActive is neither 1 nor 2; the error text is recorded but the null
    // pointer is still returned.
    PictureBox *pic = activeBoard();
    if (!pic)
        m_lastError = QStringLiteral("Object variable or With block variable not set");
    return pic;
}

PictureBox *Venue::activeBoard() const
{
    // ScoreBoardActive 1 selects the main board, 2 the lower strip.
    if (ScoreBoardActive == 1)
        return m_Scoreboard;
    if (ScoreBoardActive == 2)
        return m_Scoreboard2;
    return nullptr;
}

} // namespace qlx
