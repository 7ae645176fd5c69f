#pragma once
// The design a window holds, as its user entered it (the venue page's boxes,
// ticks and lists, the array page's option boxes, the project information),
// and a fresh main window given the same design by the ordinary road: typed
// and picked in the order a user takes to avoid refusals between fields.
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
        for (int pass = 0; pass < 3 && !venueDifferences().isEmpty(); ++pass)
            onePass();
        raiseStack();
        // The user ends with Enter in a box holding its own text: a design
        // entered last by a tick or a pick is worked out as typing works it out.
        if (!m_lastVerb.isEmpty() && m_lastVerb != QLatin1String("type"))
            step({QStringLiteral("type"), QStringLiteral("TextFL_lenght"), entryOf(control("TextFL_lenght")),
                  QStringLiteral("enter")});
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
        }
        choose("ArrayFLG_SUSP", "ArrayFLG_STACK");
        pick("ComboArrayNumber");
        if (flown)
            heights();
        else
            stackBoxes();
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
    // A plane's boxes typed while it is on, then the plane as the design has it.
    void plane(int n)
    {
        if (!planeDiffers(n) && !differs(planeFlag(n)))
            return;
        tickOn(planeFlag(n));
        for (const char *b : {"_DIST", "_ELEV", "_lenght", "_height"})
            type(planeBox(n, b).constData());
        choose(n == 1 ? "PL1FlgSeated" : "PL2FlgSeated", n == 1 ? "PL1FlgStanding" : "PL2FlgStanding");
        tick(planeFlag(n));
    }
    void coverage()
    {
        type("TextCOV_end");
        type("TextCOV_begin");
        type("TextCOV_end");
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
        }
        choose("SuspFLG_Auto", "SuspFLG_Manual");
        type("TextMT_H");
        type("TextMS_P");
        type("TEXT_manualH");
    }

    void stackBoxes()
    {
        type("TextSP_H1");
        pick("ComboTextStageAngle");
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
// steps it took.
inline std::unique_ptr<FormMDIControllo> freshWindow(const DesignInputs &in, QStringList *notes = nullptr,
                                                     QList<Step> *road = nullptr)
{
    auto w = startWindow(in.feet);
    RoadDriver driver(*w, QString());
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
