#pragma once
// The design a window holds, as its user entered it (the venue page's boxes,
// ticks and lists, the array page's option boxes, the project information),
// and a fresh main window given the same design by the ordinary road: typed
// and picked in the order a user takes to avoid refusals between fields (and
// saved and opened again where only Open leaves a box the value).
//
//   const test::DesignInputs in = test::readInputs(*roadWindow);
//   QStringList notes;                     // inputs the fresh window would not take
//   auto fresh = test::freshWindow(in, &notes);
//   ... once the fresh window shows its array page:
//   test::giveArrayOptions(*fresh, in, &notes);
#include "inputs/VenueRules.h"
#include "platform/NumberText.h"
#include "state/VenueFields.h"
#include "support/Road.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <cmath>

namespace qlx::test {

struct DesignInputs {
    bool feet = false;
    // Venue entries by control name: a box's text, a tick as "1" or "0", a list's choice.
    QMap<QString, QString> venue;
    // The stack's total as the page shows it: no user types it, but a
    // free-standing model picked while another model shows a count raises
    // it to that count of the new model standing (and the next stage height
    // or stacked count puts the sum back).
    QString stackTotal;
    // The begin's box red: the stack's tilt held at its limit moved the
    // begin there, and the run shows that tilt. Typed as it stands, the
    // begin would be aimed anew.
    bool beginMoved = false;
    // The coverage begin's range in force: the start-up one until the page
    // first rebuilds the coverage ranges (a floor or plane typed, an Open),
    // wider from then on. A begin the stack's tilt moves is kept within it.
    QString beginRange;
    // The array page's option ticks; empty while that page was never built.
    QMap<QString, QString> array;
    InfoProgetto info;

    QString describe() const
    {
        QStringList s;
        for (auto it = venue.cbegin(); it != venue.cend(); ++it)
            s << it.key() + QLatin1Char('=') + it.value();
        for (auto it = array.cbegin(); it != array.cend(); ++it)
            s << it.key() + QLatin1Char('=') + it.value();
        return (feet ? QStringLiteral("feet ") : QStringLiteral("metres ")) + s.join(QLatin1Char(' '));
    }
};

inline const QStringList &arrayOptionNames()
{
    static const QStringList n = {QStringLiteral("ArrayFlgFRONT"), QStringLiteral("ArrayFlgREAR"),
                                  QStringLiteral("ArrayFlg_1P"), QStringLiteral("ArrayFlg_2P")};
    return n;
}

// The venue entries a user sets: the page's table less the boxes the page
// writes itself (the stack's total and the stacked subwoofers' height).
inline bool userEntry(const CampoVenue &c)
{
    if (c.tipo == TipoCampo::Abilitato)
        return false;
    return qstrcmp(c.nome, "TextSP_H") != 0 && qstrcmp(c.nome, "HsubTot") != 0;
}

inline QString entryOf(const QWidget *w)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (const auto *b = qobject_cast<const QCheckBox *>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    return {};
}

inline DesignInputs readInputs(const FormMDIControllo &mw)
{
    DesignInputs in;
    in.feet = mw.state().unita.inPiedi();
    const FormVenue *venue = venueOf(mw);
    for (const CampoVenue &c : campiVenue())
        if (userEntry(c))
            if (const QWidget *w = venue->findChild<QWidget *>(QLatin1String(c.nome)))
                in.venue.insert(QLatin1String(c.nome), entryOf(w));
    in.beginRange = mw.state().ingressiVenue.range(QStringLiteral("TextCOV_begin"));
    if (in.venue.value(QStringLiteral("ArrayFLG_STACK")) == QLatin1String("1"))
        in.stackTotal = entryOf(venue->findChild<QWidget *>(QStringLiteral("TextSP_H")));
    in.beginMoved = venue->inizioSpostato;
    if (const FormArrayConfig *a = arrayOf(mw))
        for (const QString &n : arrayOptionNames())
            in.array.insert(n, entryOf(a->findChild<QWidget *>(n)));
    in.info = mw.state().info;
    return in;
}

// Gives a window the design's inputs the way a user enters them, one pass
// after another while a box still differs (a value refused for a field set
// later is taken on the next pass). What the window would still not take is
// named in `notes`. Ends on the venue page; the array page's options are set
// by `giveArrayOptions` once that page is on screen.
class InputGiver {
public:
    InputGiver(FormMDIControllo &mw, const DesignInputs &in, RoadDriver &driver, QList<Step> *road)
        : m_mw(mw), m_in(in), m_driver(driver), m_road(road)
    {
    }

    void giveVenue(QStringList *notes)
    {
        // The project information is typed into its own dialog; it is no figure of the design.
        m_mw.state().info = m_in.info;
        rebuildCoverageRanges();
        // A begin whose Enter would push a plane off the design's distance
        // (a plane starting at or before it) was not typed last: the tilt of
        // a stack moved it, or Open brought it. The user types it first,
        // then saves and opens the project, which leaves the plane boxes
        // their start-up ranges, and goes on. A begin the tilt moved is
        // reached by the tilt (see moveBegin).
        if (!m_driver.file().isEmpty() && !m_in.beginMoved && differs("TextCOV_begin") && beginPushesAPlane()) {
            type("TextCOV_end");
            type("TextCOV_begin");
            step({QStringLiteral("save"), {}, {}, {}});
            step({QStringLiteral("open"), {}, {}, {}});
        }
        // A plane not in use may keep boxes the design's array does not
        // take while it is on (the run fails and puts them back): the user
        // gave them under the start-up design and switched the plane off.
        for (int n : {1, 2})
            if (want(planeFlag(n)) != QLatin1String("1"))
                plane(n);
        for (int pass = 0; pass < 3 && !venueDifferences().isEmpty(); ++pass)
            onePass();
        pushPlanesOff();
        lowerStack();
        raiseStack();
        // The user ends with Enter in a box holding its own text: a design
        // entered last by a tick or a pick is worked out as typing works it out.
        // The floor's Enter cuts an end that lies past the floor on a
        // plane, and rebuilds the coverage ranges that hold a begin the
        // stack's tilt moved: then the floor's rise takes the Enter.
        if (!m_lastVerb.isEmpty() && m_lastVerb != QLatin1String("type")) {
            const char *box = m_in.beginMoved || parseNumber(entryOf(control("TextCOV_end"))).value_or(0) >
                                                     parseNumber(entryOf(control("TextFL_lenght"))).value_or(0)
                                  ? "TextFL_height"
                                  : "TextFL_lenght";
            step({QStringLiteral("type"), QLatin1String(box), entryOf(control(box)), QStringLiteral("enter")});
        }
        moveBegin();
        if (notes) {
            for (const QString &d : venueDifferences())
                *notes << QStringLiteral("the fresh window does not take ") + d;
            const QString range = beginRange();
            if (!m_in.beginRange.isEmpty() && range != m_in.beginRange)
                *notes << QStringLiteral("the fresh window's TextCOV_begin has the range \"%1\", not \"%2\"")
                              .arg(range, m_in.beginRange);
            const QString total = entryOf(control("TextSP_H"));
            if (!m_in.stackTotal.isEmpty() && total != m_in.stackTotal)
                *notes << QStringLiteral("the fresh window does not reach TextSP_H=%1 (shows %2)")
                              .arg(m_in.stackTotal, total);
        }
    }

    // On the array page: its option ticks as the design has them.
    void giveArrayOptions(QStringList *notes)
    {
        FormArrayConfig *a = arrayOf(m_mw);
        if (!a)
            return;
        // Each of the pairs takes turns: the box that should be ticked is clicked.
        for (const QString &n : arrayOptionNames()) {
            const QString want = m_in.array.value(n);
            auto *b = a->findChild<QCheckBox *>(n);
            if (want == QLatin1String("1") && b && !b->isChecked())
                step({QStringLiteral("tick"), n, {}, {}});
        }
        for (const QString &n : arrayOptionNames()) {
            const QString want = m_in.array.value(n);
            const auto *b = a->findChild<QCheckBox *>(n);
            if (notes && !want.isEmpty() && b && entryOf(b) != want)
                *notes << QStringLiteral("the fresh array page does not take %1=%2").arg(n, want);
        }
    }

    bool arrayOptionsDiffer() const
    {
        const FormArrayConfig *a = arrayOf(m_mw);
        for (const QString &n : arrayOptionNames()) {
            const QString want = m_in.array.value(n);
            if (want.isEmpty())
                continue;
            // A page not built yet shows the start-up options: FRONT and one pick point.
            const QString now = a ? entryOf(a->findChild<QWidget *>(n))
                                  : (n == QLatin1String("ArrayFlgFRONT") || n == QLatin1String("ArrayFlg_1P")
                                         ? QStringLiteral("1")
                                         : QStringLiteral("0"));
            if (now != want)
                return true;
        }
        return false;
    }

    QStringList venueDifferences() const
    {
        QStringList out;
        const FormVenue *venue = venueOf(m_mw);
        for (auto it = m_in.venue.cbegin(); it != m_in.venue.cend(); ++it) {
            const QWidget *w = venue->findChild<QWidget *>(it.key());
            const QString now = entryOf(w);
            if (now != it.value())
                out << QStringLiteral("%1=%2 (shows %3)").arg(it.key(), it.value(), now);
        }
        return out;
    }

private:
    QString want(const char *name) const { return m_in.venue.value(QLatin1String(name)); }
    QWidget *control(const char *name) const { return venueOf(m_mw)->findChild<QWidget *>(QLatin1String(name)); }
    bool differs(const char *name) const
    {
        return m_in.venue.contains(QLatin1String(name)) && entryOf(control(name)) != want(name);
    }
    void step(const Step &s)
    {
        if (!m_driver.run(s))
            return;
        m_lastVerb = s.verb;
        if (m_road)
            *m_road << s;
    }
    void type(const char *name)
    {
        if (differs(name))
            step({QStringLiteral("type"), QLatin1String(name), want(name), QStringLiteral("enter")});
    }
    void pick(const char *name)
    {
        if (differs(name))
            step({QStringLiteral("pick"), QLatin1String(name), want(name), {}});
    }
    // One of two boxes that take turns: click the one that should be ticked.
    void choose(const char *a, const char *b)
    {
        if (want(a) == QLatin1String("1") && differs(a))
            step({QStringLiteral("tick"), QLatin1String(a), {}, {}});
        else if (want(b) == QLatin1String("1") && differs(b))
            step({QStringLiteral("tick"), QLatin1String(b), {}, {}});
    }
    void tick(const char *name)
    {
        if (differs(name))
            step({QStringLiteral("tick"), QLatin1String(name), {}, {}});
    }

    void onePass()
    {
        pick("ComboArrayModel");
        // The boxes of the installation not in use first, under that installation.
        const bool flown = want("ArrayFLG_SUSP") == QLatin1String("1");
        if (flown && (differs("TextSP_H1") || differs("ComboTextStageAngle"))) {
            // The KAR705-A is always flown: its stack boxes are set under another model.
            if (entryOf(control("ComboArrayModel")) == QLatin1String("KAR705-A"))
                step({QStringLiteral("pick"), QStringLiteral("ComboArrayModel"), QStringLiteral("KAR703-A"), {}});
            tickOn("ArrayFLG_STACK");
            stackBoxes();
            pick("ComboArrayModel");
        }
        if (!flown && (differs("TextMT_H") || differs("TextMS_P") || differs("TEXT_manualH") ||
                       differs("SuspFLG_Auto"))) {
            tickOn("ArrayFLG_SUSP");
            heights();
            fewerBoxesFlown();
        }
        choose("ArrayFLG_SUSP", "ArrayFLG_STACK");
        pick("ComboArrayNumber");
        if (flown) {
            heights();
            countWithHeight();
        } else {
            stackBoxes();
        }
        // A plane not in use before the floor: its boxes are typed while it
        // is on, which the floor of the design might not allow.
        for (int n : {1, 2})
            if (want(planeFlag(n)) != QLatin1String("1"))
                plane(n);
        type("TextFL_lenght");
        type("TextFL_height");
        type("TextFL_INCL");
        choose("FLOORFlgSeated", "FLOORFlgStanding");
        // The planes in use, then the coverage, which may move a plane's
        // boxes; a plane not in use again where its boxes still differ.
        for (int n : {1, 2})
            if (want(planeFlag(n)) == QLatin1String("1"))
                plane(n);
        tick("Check_theater");
        coverage();
        for (int n : {1, 2})
            if (want(planeFlag(n)) != QLatin1String("1") && planeDiffers(n)) {
                plane(n);
                coverage();
            }
        pick("ComboSubModel");
        pick("ComboSubNumber");
        choose("SubFLG_inD", "SubFLG_outD");
        pick("ComboSubModel2");
        pick("ComboSubN");
        choose("SuspSUBYes", "SuspSUBNo");
        pick("ComboArrayNumber");
    }

    static const char *planeFlag(int n) { return n == 1 ? "FlagPlane1" : "FlagPlane2"; }
    static QByteArray planeBox(int n, const char *what) { return "TextPL" + QByteArray::number(n) + what; }
    bool planeDiffers(int n) const
    {
        bool d = differs(n == 1 ? "PL1FlgSeated" : "PL2FlgSeated");
        for (const char *b : {"_DIST", "_ELEV", "_lenght", "_height"})
            d = d || differs(planeBox(n, b).constData());
        return d;
    }
    // A plane not in use that a begin the stack's tilt moved pushed along:
    // the tilt pushes it again (typed, its distance would widen the
    // coverage ranges, and the tilt would move the begin elsewhere).
    bool pushedByTheTilt(int n) const
    {
        if (!m_in.beginMoved || want(planeFlag(n)) != QLatin1String("0"))
            return false;
        if (differs(n == 1 ? "PL1FlgSeated" : "PL2FlgSeated"))
            return false;
        for (const char *b : {"_ELEV", "_lenght", "_height"})
            if (differs(planeBox(n, b).constData()))
                return false;
        const QByteArray box = planeBox(n, "_DIST");
        const auto b = parseNumber(want("TextCOV_begin"));
        const auto now = parseNumber(entryOf(control(box.constData())));
        if (!b || !now)
            return false;
        const EsitoSpintaPiano p = spingiPiano(*b, *now, m_mw.state().ingressiVenue.range(QLatin1String(box)),
                                               m_mw.state().unita.fattoreLunghezza());
        return p.distanza && numText(*p.distanza) == want(box.constData());
    }

    // Whether the design's plane n, were it off, would be pushed past its
    // distance by a begin the stack's tilt moves (the begin shown or the
    // design's one).
    bool tiltPushesPlaneOff(int n) const
    {
        const QByteArray box = planeBox(n, "_DIST");
        const auto d = parseNumber(want(box.constData()));
        if (!d)
            return false;
        const QString range = m_mw.state().ingressiVenue.range(QLatin1String(box));
        const double f = m_mw.state().unita.fattoreLunghezza();
        for (const QString &t : {want("TextCOV_begin"), entryOf(control("TextCOV_begin"))})
            if (const auto b = parseNumber(t); b && spingiPiano(*b, *d, range, f).distanza)
                return true;
        return false;
    }

    // A plane's boxes typed while it is on, then the plane as the design has it.
    void plane(int n)
    {
        if ((!planeDiffers(n) && !differs(planeFlag(n))) || pushedByTheTilt(n))
            return;
        tickOn(planeFlag(n));
        // A floor whose rise meets the plane's boxes as they stand refuses
        // the plane: the user switched it on over a flat floor, gave it its
        // boxes, then raised the floor again.
        const bool flattened = entryOf(control(planeFlag(n))) != QLatin1String("1") &&
                               parseNumber(entryOf(control("TextFL_height"))).value_or(0) != 0;
        if (flattened) {
            step({QStringLiteral("type"), QStringLiteral("TextFL_height"), QStringLiteral("0"),
                  QStringLiteral("enter")});
            tickOn(planeFlag(n));
        }
        for (const char *b : {"_DIST", "_ELEV", "_lenght", "_height"})
            type(planeBox(n, b).constData());
        choose(n == 1 ? "PL1FlgSeated" : "PL2FlgSeated", n == 1 ? "PL1FlgStanding" : "PL2FlgStanding");
        tick(planeFlag(n));
        if (flattened)
            type("TextFL_height");
    }
    void coverage()
    {
        type("TextCOV_end");
        type("TextCOV_begin");
        type("TextCOV_end");
        // A typed end within 5 of the floor's end, or past it, lengthens the
        // floor by 10 (display units). An end on the floor was typed while
        // the floor was longer, and the floor shortened after it; a floor an
        // end past it lengthened was typed 10 shorter before that end.
        const auto floor = parseNumber(want("TextFL_lenght"));
        const auto end = parseNumber(want("TextCOV_end"));
        if (differs("TextFL_lenght") && floor && end && *end >= *floor - 5) {
            const bool onTheFloor = *end <= *floor;
            step({QStringLiteral("type"), QStringLiteral("TextFL_lenght"), numText(*floor + (onTheFloor ? 10 : -10)),
                  QStringLiteral("enter")});
            type("TextCOV_begin");
            type("TextCOV_end");
            if (onTheFloor)
                type("TextFL_lenght");
        }
    }

    // Whether the design's begin, typed, would push a plane off the design's distance.
    bool beginPushesAPlane() const
    {
        const auto b = parseNumber(want("TextCOV_begin"));
        if (!b)
            return false;
        for (int n : {1, 2}) {
            const QByteArray box = planeBox(n, "_DIST");
            const auto d = parseNumber(want(box.constData()));
            const QString range = m_mw.state().ingressiVenue.range(QLatin1String(box));
            if (d && spingiPiano(*b, *d, range, m_mw.state().unita.fattoreLunghezza()).distanza)
                return true;
        }
        return false;
    }

    // The height boxes of a flown array, the box of the mode not in use
    // first under its own mode, then the mode in use.
    void heights()
    {
        const bool autoH = want("SuspFLG_Auto") == QLatin1String("1");
        if (autoH && differs("TEXT_manualH")) {
            tickOn("SuspFLG_Manual");
            type("TEXT_manualH");
        }
        if (!autoH && (differs("TextMT_H") || differs("TextMS_P"))) {
            tickOn("SuspFLG_Auto");
            type("TextMT_H");
            type("TextMS_P");
            // The Auto H search lowers a MAX Susp.Point whose flybar pin does
            // not fit the venue as it stands; a user reaches a higher one
            // under a higher floor, lowered afterwards under Manual H (the
            // floor of the design is typed later in the pass).
            heightOverFloors(5);
        }
        choose("SuspFLG_Auto", "SuspFLG_Manual");
        type("TextMT_H");
        type("TextMS_P");
        type("TEXT_manualH");
    }

    // A stack's MAX Susp.Point below what the box takes for the flown count
    // shown: a user reached it flown with fewer boxes over the design's
    // floor, where the Auto H search lowers it, and then stacked the array.
    void fewerBoxesFlown()
    {
        if (want("SuspFLG_Auto") != QLatin1String("1") || !differs("TextMS_P"))
            return;
        type("TextFL_height");
        const auto *list = qobject_cast<QComboBox *>(control("ComboArrayNumber"));
        QStringList counts;
        for (int i = 0; list && i < list->count(); ++i)
            counts << list->itemText(i);
        for (const QString &n : counts) {
            if (!differs("TextMS_P"))
                return;
            step({QStringLiteral("pick"), QStringLiteral("ComboArrayNumber"), n, {}});
            type("TextMS_P");
        }
        // Or the height was taken flown over another floor, where its pin
        // fits, and the design's floor typed once the array stood on the
        // stage (the search runs only for a flown array).
        heightOverFloors(0);
    }

    // The MAX Susp.Point typed under floors from `first` metres up, 5 at a
    // time, until one takes it.
    void heightOverFloors(int first)
    {
        const double f = m_mw.state().unita.fattoreLunghezza();
        for (int floor = first; floor <= 45 && differs("TextMS_P"); floor += 5) {
            step({QStringLiteral("type"), QStringLiteral("TextFL_height"), QString::number(std::floor(floor * f)),
                  QStringLiteral("enter")});
            type("TextMS_P");
        }
    }

    // A flown count and a height that each fit only with the other (few
    // boxes hung low): the user walks the count toward the design's one
    // step at a time, typing the height after each step.
    void countWithHeight()
    {
        const char *height = want("SuspFLG_Auto") == QLatin1String("1") ? "TextMS_P" : "TEXT_manualH";
        const auto *list = qobject_cast<QComboBox *>(control("ComboArrayNumber"));
        if (!list || !differs("ComboArrayNumber"))
            return;
        const int to = list->findText(want("ComboArrayNumber"));
        const int from = list->currentIndex();
        if (to < 0 || from < 0)
            return;
        for (int i = from; i != to && differs("ComboArrayNumber");) {
            i += to > i ? 1 : -1;
            step({QStringLiteral("pick"), QStringLiteral("ComboArrayNumber"), list->itemText(i), {}});
            type(height);
        }
        // Or the Auto H search found the height when the count was picked
        // under a higher MAX Susp.Point: the user typed that one first, with
        // fewer boxes hung from it.
        const auto h = parseNumber(want("TextMS_P"));
        if (want("SuspFLG_Auto") != QLatin1String("1") || !h || !differs("TextMS_P"))
            return;
        for (double top = *h + 0.5; top <= *h + 5 && (differs("ComboArrayNumber") || differs("TextMS_P"));
             top += 0.5) {
            step({QStringLiteral("pick"), QStringLiteral("ComboArrayNumber"), list->itemText(0), {}});
            step({QStringLiteral("type"), QStringLiteral("TextMS_P"), numText(top), QStringLiteral("enter")});
            step({QStringLiteral("pick"), QStringLiteral("ComboArrayNumber"), want("ComboArrayNumber"), {}});
        }
        type("TextMS_P");
    }

    void stackBoxes()
    {
        type("TextSP_H1");
        // A plane in use that starts at or before the begin was switched on
        // and given its boxes before the tilt: a tilt that moves the begin
        // pushes along a plane that is off, whose box then no longer takes
        // a distance before the begin.
        if (differs("ComboTextStageAngle"))
            for (int n : {1, 2})
                if (want(planeFlag(n)) == QLatin1String("1") && differs(planeFlag(n)) && tiltPushesPlaneOff(n))
                    plane(n);
        pick("ComboTextStageAngle");
    }

    // A plane switched off keeps boxes it could not be switched on with
    // (against the floor, say), and a Begin typed pushes its distance
    // along: typed just before that distance, then the design's own Begin.
    void pushPlanesOff()
    {
        bool pushed = false;
        for (int n : {1, 2}) {
            const QByteArray box = planeBox(n, "_DIST");
            const auto d = parseNumber(want(box.constData()));
            if (want(planeFlag(n)) != QLatin1String("0") || !differs(box.constData()) || !d || pushedByTheTilt(n))
                continue;
            step({QStringLiteral("type"), QStringLiteral("TextCOV_begin"), numText(*d - 1), QStringLiteral("enter")});
            pushed = true;
        }
        if (pushed)
            type("TextCOV_begin");
    }

    // The stack's total below the free-standing subwoofers a free model's
    // pick raised it to: the user typed the stage height after that pick,
    // which puts the sum back.
    void lowerStack()
    {
        const QString total = m_in.stackTotal;
        if (total.isEmpty() || entryOf(control("TextSP_H")) == total)
            return;
        step({QStringLiteral("type"), QStringLiteral("TextSP_H1"), entryOf(control("TextSP_H1")),
              QStringLiteral("enter")});
    }

    // The stack's total raised by a free-standing model, as a user raises
    // it: a count shown under another model, then the model whose standing
    // subwoofers reach that total, then the design's own free model and count.
    void raiseStack()
    {
        const QString total = m_in.stackTotal;
        if (total.isEmpty() || entryOf(control("TextSP_H")) == total)
            return;
        auto *list = qobject_cast<QComboBox *>(control("ComboSubModel"));
        QStringList models;
        for (int i = 0; list && i < list->count(); ++i)
            if (subPerNome(list->itemText(i)))
                models << list->itemText(i);
        const double f = m_mw.state().unita.fattoreLunghezza();
        for (const QString &m : models)
            for (int c = 1; c <= 16; ++c) {
                if (numText(roundHalfEven(c * subPerNome(m)->altezzaLibero * f, 2)) != total)
                    continue;
                for (const QString &other : models) {
                    if (other == m)
                        continue;
                    step({QStringLiteral("pick"), QStringLiteral("ComboSubModel"), other, {}});
                    step({QStringLiteral("pick"), QStringLiteral("ComboSubNumber"), QString::number(c), {}});
                    if (entryOf(control("ComboSubNumber")) != QString::number(c))
                        continue;
                    step({QStringLiteral("pick"), QStringLiteral("ComboSubModel"), m, {}});
                    pick("ComboSubModel");
                    pick("ComboSubNumber");
                    if (entryOf(control("TextSP_H")) == total)
                        return;
                }
            }
    }

    // A begin the stack's tilt moved is reached as a user reaches it: the
    // last step types a begin whose tilt passes the same limit (one near
    // the array, the start-up one, one just before the end), and the run
    // moves it where the design has it. None doing so, the begin is typed
    // as it stands.
    void moveBegin()
    {
        const FormVenue *venue = venueOf(m_mw);
        const auto reached = [&] { return venue->inizioSpostato && !differs("TextCOV_begin"); };
        if (!m_in.beginMoved || reached())
            return;
        const double f = m_mw.state().unita.fattoreLunghezza();
        QStringList tries;
        if (const auto lim = leggiRange(m_mw.state().ingressiVenue.range(QStringLiteral("TextCOV_begin"))))
            tries << QString::number(limiteVisualizzato(lim->min, f));
        tries << numText(roundHalfEven(QString::fromLatin1(campoVenue("TextCOV_begin")->predefinito).toDouble() * f));
        if (const auto end = parseNumber(entryOf(control("TextCOV_end"))))
            tries << QString::number(std::ceil(*end) - 1);
        tries.removeDuplicates();
        for (const QString &t : tries) {
            step({QStringLiteral("type"), QStringLiteral("TextCOV_begin"), t, QStringLiteral("enter")});
            if (reached())
                return;
        }
        type("TextCOV_begin");
    }

    QString beginRange() const { return m_mw.state().ingressiVenue.range(QStringLiteral("TextCOV_begin")); }

    // The page rebuilds the coverage ranges when the floor's length is
    // entered: the user enters it as it stands.
    void rebuildCoverageRanges()
    {
        if (m_in.beginRange.isEmpty() || beginRange() == m_in.beginRange)
            return;
        step({QStringLiteral("type"), QStringLiteral("TextFL_lenght"), entryOf(control("TextFL_lenght")),
              QStringLiteral("enter")});
    }

    void tickOn(const char *name)
    {
        if (entryOf(control(name)) != QLatin1String("1"))
            step({QStringLiteral("tick"), QLatin1String(name), {}, {}});
    }

    FormMDIControllo &m_mw;
    const DesignInputs &m_in;
    RoadDriver &m_driver;
    QList<Step> *m_road;
    QString m_lastVerb; // of the last step that acted
};

// A fresh main window in the design's unit, given the design's venue entries
// as a user enters them, on its venue page. `road`, when given, receives the
// steps it took; `file`, when given, is the file its Save As and Open name,
// for a design that a road through Open reaches.
inline std::unique_ptr<FormMDIControllo> freshWindow(const DesignInputs &in, QStringList *notes = nullptr,
                                                     QList<Step> *road = nullptr, const QString &file = {})
{
    auto w = startWindow(in.feet);
    RoadDriver driver(*w, file);
    InputGiver(*w, in, driver, road).giveVenue(notes);
    return w;
}

// On the array page: its options ticked as the design has them.
inline void giveArrayOptions(FormMDIControllo &w, const DesignInputs &in, QStringList *notes = nullptr,
                             QList<Step> *road = nullptr)
{
    RoadDriver driver(w, QString());
    InputGiver(w, in, driver, road).giveArrayOptions(notes);
}

inline bool arrayOptionsDiffer(FormMDIControllo &w, const DesignInputs &in)
{
    RoadDriver driver(w, QString());
    return InputGiver(w, in, driver, nullptr).arrayOptionsDiffer();
}

} // namespace qlx::test
