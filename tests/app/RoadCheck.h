#pragma once
// One road through the real main window, then the two checks every road
// must pass:
//  1. every venue box the user can type, its own text typed again and
//     Enter pressed, raises no message; a height box the mode hides counts
//     once its mode is on (switched on in a copy opened from the road's save,
//     so the design under test stays as it is);
//  2. the pages walked after the road's last change of the design, and on to
//     the report's preview, show what a fresh window shows when given the
//     same design by the ordinary road and walked the same way.
//
// What may differ between the two windows and is not compared: the window
// caption and the project's path (the road saved and opened files), the
// project information (copied to the fresh window, as its dialog is no
// page), the one-step undo slot (the road's own history), the colours of the
// box holding the focus (its highlight), the phase of a blinking arrow (only
// whether it blinks), the number naming a drawing control's picture, and the
// trace of the Auto H search on the venue page: the fresh window is given
// the MAX Susp.Point the search left in its box, so it has nothing to lower
// (the box's blue ink and the banner's "auto setted to" note), and the
// banner's low-cabinet notes of a change refused and put back. Nothing else
// is left out.
#include "aiming/AimingEngine.h"
#include "support/DesignInputs.h"
#include "support/PageWalk.h"
#include "support/Road.h"
#include "venue/VenueInputs.h"

#include <QTemporaryDir>

namespace qlx::test {

struct RoadReport {
    QStringList retyped;    // check 1: "TextMS_P '4': Array's height too low ..."
    QStringList opened;     // messages of opening the road's own save
    QStringList differ;     // check 2, shot by shot
    QStringList notes;      // inputs the fresh window would not take or places it would not reach
    QList<Step> ran;        // the steps that acted
    QList<Step> freshRoad;  // the fresh window's road
    QStringList messages;   // every message of the road
    DesignInputs inputs;

    bool ok() const { return retyped.isEmpty() && opened.isEmpty() && differ.isEmpty(); }
};

// Where the road's last change of the design left the user: the page the
// switches act from, whether the report's preview stood open (the logo
// leaves it open), whether the logo had put the venue page over it, and
// a venue box's text typed and not yet checked (the next page switch checks
// it): no input of the design, the fresh window types it as it stands.
struct Place {
    QString formAttivo = QStringLiteral("FormVenue");
    bool venueOver = false;
    bool preview = false;
    std::optional<Step> unchecked;
};

inline Place placeOf(const FormMDIControllo &mw)
{
    const QString fa = mw.state().pagine.formAttivo;
    const FormVenue *venue = venueOf(mw);
    const FormStampa *preview = mw.anteprimaCaricata();
    Place p{fa, fa != QLatin1String("FormVenue") && mw.isPageVisible(venue), preview && preview->isVisible(),
            std::nullopt};
    const auto *box = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
    if (box && mw.isPageVisible(venue) && venue->isAncestorOf(box) && !venue->inputs->confermato(box))
        p.unchecked = Step{QStringLiteral("type"), box->objectName(), box->text(), QStringLiteral("none")};
    return p;
}

// Leaves out of the venue page's shots the banner's notes of what the road
// did rather than of the design (see above): the Auto H search's, and a
// refused change's low-cabinet notes, which stay on the banner after the
// change is put back (a fresh window never typed that change), with the
// arrow they show and the autosplay hint the rerun of the restored design
// joins to the banner before its own run joins it again.
inline void forgetTraces(QList<Shot> &road, QList<Shot> &fresh)
{
    const QString search = QStringLiteral("Flybar pin not available with original max system height, auto setted to: ");
    const QString lowCabs = QLatin1String(mira::testi::kLowCabs);
    const auto refused = [](const QString &part) {
        return part.contains(QLatin1String(" is a low cabs' number, value -> "));
    };
    const QString page = QStringLiteral("FormVenue");
    const QString banner = page + QStringLiteral("/WarningLabel.text");
    for (qsizetype i = 0; i < road.size(); ++i) {
        const auto onVenue = [](const Shot &s) {
            return s.label == QLatin1String("venue page at the end") || s.label.startsWith(QLatin1String("FormVenue"));
        };
        if (!onVenue(road[i]))
            continue;
        const QStringList parts = road[i].figures.value(banner).split(QStringLiteral(" - "));
        QStringList rest;
        bool refusal = false;
        for (QString p : parts) {
            if (p.startsWith(search))
                continue;
            if (refused(p)) {
                refusal = true;
                continue;
            }
            if (p.startsWith(lowCabs)) {
                refusal = true;
                p = p.mid(lowCabs.size());
                if (p.isEmpty())
                    continue;
            }
            rest << p;
        }
        if (rest == parts)
            continue;
        QString kept = rest.join(QStringLiteral(" - "));
        if (refusal)
            for (const char *h : {mira::testi::kCod1, mira::testi::kCod2, mira::testi::kCod3})
                kept.replace(QLatin1String(h) + QLatin1String(h), QLatin1String(h));
        QList<QString> drop;
        if (parts.first().startsWith(search))
            drop << page + QStringLiteral("/TextMS_P.ink");
        const auto dropAll = [&](const char *k) {
            for (const QString &key : road[i].figures.keys())
                if (key.startsWith(page + QLatin1String(k)))
                    drop << key;
        };
        if (kept.isEmpty()) {
            for (const char *k : {"/WarningLabel.", "/freccia.", "/TimerVenue."})
                dropAll(k);
        } else {
            road[i].figures.insert(banner, kept);
            // The refusal's note shows the arrow (not blinking); whether it blinks stays compared.
            if (refusal)
                dropAll("/freccia.");
        }
        for (const QString &k : drop) {
            road[i].figures.remove(k);
            if (i < fresh.size() && onVenue(fresh[i]))
                fresh[i].figures.remove(k);
        }
    }
}

inline bool navigation(const Step &s)
{
    return s.verb == QLatin1String("page") || s.verb == QLatin1String("preview") || s.verb == QLatin1String("logo");
}
inline bool fileOnly(const Step &s) { return s.verb == QLatin1String("save") || s.verb == QLatin1String("edit"); }

// A venue box typed into and not left: the next page switch checks it before
// it switches, so that switch is the typing's confirmation, a change of the
// road's own (its refusal is the typing's message, not the page's).
inline bool typingPending(const FormMDIControllo &mw)
{
    const FormVenue *venue = venueOf(mw);
    const auto *box = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
    return venue && box && venue->isAncestorOf(box) && !venue->inputs->confermato(box);
}

// Check 1 on a window: each usable venue box's own text typed again.
inline void retypeEveryBox(FormMDIControllo &mw, RoadDriver &driver, RoadMessages &m, const QString &where,
                           QStringList &out)
{
    FormVenue *venue = venueOf(mw);
    if (!mw.isPageVisible(venue))
        driver.run({QStringLiteral("logo"), {}, {}, {}});
    for (const CampoVenue &c : campiVenue()) {
        if (c.tipo != TipoCampo::Numero || !userEntry(c))
            continue;
        auto *box = venue->findChild<QLineEdit *>(QLatin1String(c.nome));
        // A box whose typing waits for its check is still being edited: it holds no text of its own yet.
        if (!usable(box) || box->isReadOnly() || !venue->inputs->confermato(box))
            continue;
        const QString own = box->text();
        const int mark = int(m.texts().size());
        RoadDriver::typeInto(box, own, QStringLiteral("enter"));
        QApplication::processEvents();
        // A stacked pair short of its target says so on every run of the
        // design, whichever box started it: a notice, not a refusal.
        QStringList said = m.texts().mid(mark);
        said.removeAll(QLatin1String(mira::testi::kN2));
        said.removeAll(QLatin1String(mira::testi::kN2Alg3));
        if (!said.isEmpty())
            out << QStringLiteral("%1%2 \"%3\": %4").arg(where, QLatin1String(c.nome), own, said.join(QStringLiteral(" / ")));
    }
}

class RoadCheck {
public:
    explicit RoadCheck(const QString &folder) : m_folder(folder) {}

    // Runs `road` on a new window; `next`, when given, makes the steps as the
    // road goes (it sees the window) until it returns nothing.
    RoadReport run(const Road &road, const std::function<std::optional<Step>(FormMDIControllo &)> &next = {})
    {
        RoadReport r;
        const QString file = QDir(m_folder).filePath(QStringLiteral("road.qlx"));
        QFile::remove(file);
        RoadMessages m;
        RoadFiles files(file);
        auto mw = startWindow(road.feet);
        RoadDriver driver(*mw, file);
        m.take();

        QList<Shot> shots;
        QList<Step> tail;
        Place start;
        const auto one = [&](const Step &s) {
            const int mark = int(m.texts().size());
            const bool confirms = typingPending(*mw);
            if (!driver.run(s))
                return;
            r.ran << s;
            if (navigation(s) && !confirms) {
                tail << s;
                shots << takeShot(*mw, m, mark);
            } else if (!fileOnly(s)) {
                tail.clear();
                shots.clear();
                start = placeOf(*mw);
            }
        };
        for (const Step &s : road.steps)
            one(s);
        if (next)
            while (const std::optional<Step> s = next(*mw))
                one(*s);
        if (typingPending(*mw))
            if (const std::optional<Step> s = nextOnWalk(*mw))
                one(*s);
        r.messages = m.texts();
        walkOn(*mw, driver, m, shots);
        openPreview(*mw, shots);
        shots << venueShot(*mw, driver, m);
        r.inputs = readInputs(*mw);

        // Check 1, the hidden height box first: a copy of the design in a
        // window of its own, the other height mode switched on there.
        if (r.inputs.venue.value(QStringLiteral("ArrayFLG_SUSP")) == QLatin1String("1")) {
            const QString copy = QDir(m_folder).filePath(QStringLiteral("copy.qlx"));
            QFile::remove(copy);
            {
                RoadFiles copyFiles(copy);
                mw->menuItem(QStringLiteral("secondoF_45"))->trigger();
            }
            checkOtherMode(road.feet, copy, r);
        }
        retypeEveryBox(*mw, driver, m, QString(), r.retyped);
        mw.reset();

        // Check 2. A fresh window is given the design first and then taken
        // where the road left the user. Where that differs, the user may
        // have taken the other order: walked on first (the array page's
        // options ticked on the way) and given the design from the venue
        // page over the page the road left them on.
        FreshRun fresh = freshRun(road.feet, file, r.inputs, start, tail, false);
        r.differ = compareWithFresh(shots, fresh.shots);
        if (!r.differ.isEmpty() && (start.venueOver || start.formAttivo == QLatin1String("FormVenue"))) {
            FreshRun first = freshRun(road.feet, file, r.inputs, start, tail, true);
            if (first.reached) {
                const QStringList d = compareWithFresh(shots, first.shots);
                if (d.isEmpty() || !fresh.reached) {
                    r.differ = d;
                    fresh = first;
                }
            }
        }
        r.notes << fresh.notes;
        r.freshRoad = fresh.road;
        return r;
    }

private:
    struct FreshRun {
        QStringList notes;
        QList<Step> road;
        QList<Shot> shots;
        bool reached = false; // the page the road's last change was made from
    };

    static QStringList compareWithFresh(QList<Shot> road, QList<Shot> fresh)
    {
        forgetTraces(road, fresh);
        return compareShots(road, fresh);
    }

    // A fresh window given the design, taken where the road left the user,
    // and walked as the road went on; `walkFirst`: taken there first, the
    // design given after.
    static FreshRun freshRun(bool feet, const QString &file, const DesignInputs &in, const Place &start,
                             const QList<Step> &tail, bool walkFirst)
    {
        FreshRun f;
        RoadMessages m;
        std::unique_ptr<FormMDIControllo> w;
        if (walkFirst) {
            w = startWindow(feet);
            // A walk of no step is the ordinary road again.
            f.reached = reach(*w, in, start, file, f) && !f.road.isEmpty();
            if (!f.reached)
                return f;
            RoadDriver driver(*w, file);
            InputGiver(*w, in, driver, &f.road).giveVenue(&f.notes);
            f.reached = w->state().pagine.formAttivo == start.formAttivo;
            if (!f.reached)
                return f;
        } else {
            w = freshWindow(in, &f.notes, &f.road, file);
            f.reached = reach(*w, in, start, file, f);
        }
        RoadDriver driver(*w, file);
        if (start.unchecked && driver.run(*start.unchecked))
            f.road << *start.unchecked;
        for (const Step &s : tail) {
            const int mark = int(m.texts().size());
            if (driver.run(s))
                f.road << s;
            f.shots << takeShot(*w, m, mark);
        }
        walkOn(*w, driver, m, f.shots, &f.road);
        openPreview(*w, f.shots);
        f.shots << venueShot(*w, driver, m);
        return f;
    }

    // A preview the walk did not reach, left open under the venue page by
    // the logo: what it shows, as it shows it.
    static void openPreview(const FormMDIControllo &mw, QList<Shot> &shots)
    {
        const FormStampa *p = mw.anteprimaCaricata();
        if (!p || !p->isVisible() || (!shots.isEmpty() && shots.last().label == QLatin1String("preview")))
            return;
        Shot s;
        s.label = QStringLiteral("preview left open");
        s.figures = figuresOf(p, QStringLiteral("preview"));
        shots << s;
    }

    // The venue page once more at the end, brought to the front by the logo.
    static Shot venueShot(FormMDIControllo &mw, RoadDriver &driver, const RoadMessages &m)
    {
        const int mark = int(m.texts().size());
        driver.run({QStringLiteral("logo"), {}, {}, {}});
        Shot s;
        s.label = QStringLiteral("venue page at the end");
        s.messages = m.texts().mid(mark);
        s.figures = figuresOf(venueOf(mw), QStringLiteral("FormVenue"));
        return s;
    }

    void checkOtherMode(bool feet, const QString &copy, RoadReport &r)
    {
        RoadMessages m;
        RoadFiles files(copy);
        auto w = startWindow(feet);
        RoadDriver driver(*w, copy);
        m.take();
        driver.run({QStringLiteral("open"), {}, {}, {}});
        for (const QString &t : m.take())
            r.opened << t;
        FormVenue *venue = venueOf(*w);
        const char *other = venue->SuspFLG_Auto->isChecked() ? "SuspFLG_Manual" : "SuspFLG_Auto";
        driver.run({QStringLiteral("tick"), QLatin1String(other), {}, {}});
        // A refusal of the switch itself is the road refusing: the boxes must take their texts after it.
        m.take();
        retypeEveryBox(*w, driver, m, QStringLiteral("after %1 in a copy: ").arg(QLatin1String(other)), r.retyped);
    }

    // Takes the fresh window where the road's last change left the user:
    // through the array page when its options differ, on to the page the
    // switches act from, and the logo over it when the road had used it.
    static bool reach(FormMDIControllo &w, const DesignInputs &in, const Place &p, const QString &file, FreshRun &r)
    {
        RoadDriver driver(w, file);
        RoadMessages m;
        const auto go = [&](const Step &s) {
            if (driver.run(s))
                r.road << s;
        };
        if (arrayOptionsDiffer(w, in) || p.formAttivo != QLatin1String("FormVenue")) {
            go({QStringLiteral("page"), QStringLiteral("ARRAY"), {}, {}});
            if (w.state().pagine.formAttivo == QLatin1String("ARRAY"))
                giveArrayOptions(w, in, &r.notes, &r.road);
        }
        for (int i = 0; i < 8 && w.state().pagine.formAttivo != p.formAttivo; ++i) {
            if (p.formAttivo == QLatin1String("FormVenue")) {
                go({QStringLiteral("page"), QStringLiteral("GEOMETRY"), {}, {}});
                break;
            }
            const std::optional<Step> s = nextOnWalk(w);
            if (!s || s->verb != QLatin1String("page"))
                break;
            const QString before = w.state().pagine.formAttivo;
            go(*s);
            if (w.state().pagine.formAttivo == before)
                break;
        }
        const bool reached = w.state().pagine.formAttivo == p.formAttivo;
        if (!reached)
            r.notes << QStringLiteral("the fresh window does not reach %1 (stays on %2: %3)")
                           .arg(p.formAttivo, w.state().pagine.formAttivo, m.texts().join(QStringLiteral(" / ")));
        else if (p.preview)
            if (const std::optional<Step> s = nextOnWalk(w); s && s->verb == QLatin1String("preview"))
                go(*s);
        if (p.venueOver)
            go({QStringLiteral("logo"), {}, {}, {}});
        return reached;
    }

    QString m_folder;
};

inline QString describe(const RoadReport &r, const Road &asRun)
{
    QString s;
    s += QStringLiteral("road: ") + asRun.toText() + QLatin1Char('\n');
    if (!r.retyped.isEmpty())
        s += QStringLiteral("typed again and refused:\n  ") + r.retyped.join(QStringLiteral("\n  ")) + QLatin1Char('\n');
    if (!r.opened.isEmpty())
        s += QStringLiteral("opening the road's own save says:\n  ") + r.opened.join(QStringLiteral("\n  ")) +
             QLatin1Char('\n');
    if (!r.differ.isEmpty()) {
        s += QStringLiteral("differs from a fresh window (road | fresh):\n  ") +
             r.differ.mid(0, 40).join(QStringLiteral("\n  ")) + QLatin1Char('\n');
        if (r.differ.size() > 40)
            s += QStringLiteral("  ... %1 more\n").arg(r.differ.size() - 40);
        QStringList f;
        for (const Step &p : r.freshRoad)
            f << p.toText();
        s += QStringLiteral("fresh road: ") + f.join(QStringLiteral("; ")) + QLatin1Char('\n');
    }
    if (!r.notes.isEmpty())
        s += QStringLiteral("notes:\n  ") + r.notes.join(QStringLiteral("\n  ")) + QLatin1Char('\n');
    if (!r.messages.isEmpty())
        s += QStringLiteral("the road's messages: ") + r.messages.join(QStringLiteral(" / ")) + QLatin1Char('\n');
    return s;
}

} // namespace qlx::test
