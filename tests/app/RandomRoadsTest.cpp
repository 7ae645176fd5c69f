// Random roads through the real main window: typing valid and refused
// values, model, installation and height-mode switches, planes, the classic
// theatre, subwoofers, page switches, the logo, New, Save and Open of saved
// and hand-edited files, undone refusals; in metres and in feet, every model
// flown and stacked. After each road every venue box takes its own text again
// and every page walked shows what a fresh window given the same design
// shows (see RoadCheck.h).
//
// The roads come from a fixed seed. QLX_ROAD_SEED and QLX_ROADS choose
// others, QLX_ROAD one road of them; a failure prints its seed, its number
// and its steps. QLX_ROAD_REPLAY="<steps>" runs those steps instead, and
// with QLX_ROAD_KEEP="<text>" also shortens them, step by step, while the
// report still holds that text (the shortest road is printed).
#include "RoadCheck.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <random>

using namespace qlx;
using namespace qlx::test;

namespace {

class RoadMaker {
public:
    RoadMaker(unsigned seed, int length) : m_rng(seed), m_left(length) {}

    std::optional<Step> operator()(FormMDIControllo &mw)
    {
        if (m_left <= 0)
            return std::nullopt;
        --m_left;
        if (!m_queue.isEmpty())
            return m_queue.takeFirst();
        for (int tries = 0; tries < 20; ++tries)
            if (std::optional<Step> s = make(mw))
                return s;
        return std::nullopt;
    }

    bool chance(int percent) { return below(100) < percent; }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    template <class T> const T &any(const QList<T> &l) { return l[below(int(l.size()))]; }

private:
    std::optional<Step> make(FormMDIControllo &mw)
    {
        FormVenue *venue = venueOf(mw);
        if (!mw.isPageVisible(venue))
            return elsewhere(mw);
        const int r = below(100);
        if (r < 42)
            return typeSomething(mw);
        if (r < 64)
            return pickSomething(venue);
        if (r < 80)
            return tickSomething(venue);
        if (r < 92)
            return pageButton(mw);
        if (r < 94)
            return Step{QStringLiteral("new"), {}, {}, {}};
        if (r < 97) {
            m_queue << Step{QStringLiteral("open"), {}, {}, {}};
            return Step{QStringLiteral("save"), {}, {}, {}};
        }
        return editedFile();
    }

    std::optional<Step> elsewhere(FormMDIControllo &mw)
    {
        const int r = below(100);
        if (r < 20)
            return Step{QStringLiteral("logo"), {}, {}, {}};
        if (r < 35 && mw.state().pagine.formAttivo == QLatin1String("ARRAY")) {
            FormArrayConfig *a = arrayOf(mw);
            QList<QString> boxes;
            for (const QString &n : arrayOptionNames())
                if (usable(a->findChild<QCheckBox *>(n)))
                    boxes << n;
            if (!boxes.isEmpty())
                return Step{QStringLiteral("tick"), any(boxes), {}, {}};
        }
        if (r < 45 && mw.state().pagine.formAttivo == QLatin1String("FormReport"))
            return Step{QStringLiteral("preview"), {}, {}, {}};
        return pageButton(mw);
    }

    std::optional<Step> pageButton(FormMDIControllo &mw)
    {
        QList<QString> on;
        for (const auto &[name, p] : pageNames())
            if (usable(mw.toolbarButton(nav::pulsante(p))))
                on << name;
        if (on.isEmpty())
            return Step{QStringLiteral("logo"), {}, {}, {}};
        return Step{QStringLiteral("page"), any(on), {}, {}};
    }

    // A number for a box: mostly within its range, often near its low end,
    // sometimes refused (out of range, zero, far too large for any integer).
    QString numberFor(const FormMDIControllo &mw, const QString &box)
    {
        const double f = mw.state().unita.inPiedi() ? 3.28084 : 1.0;
        const QString range = mw.state().ingressiVenue.range(box).trimmed();
        double lo = 0, hi = 10;
        if (const QStringList p = range.split(QLatin1Char('-')); p.size() == 2) {
            lo = p[0].trimmed().toDouble();
            hi = p[1].trimmed().toDouble();
        }
        if (box == QLatin1String("TextFL_INCL"))
            hi = 6;
        const int r = below(100);
        if (r < 12) {
            static const char *const odd[] = {"0", "2147483648", "-3", "99999", "1e3", "0.5"};
            return QLatin1String(odd[below(int(std::size(odd)))]);
        }
        if (r < 20)
            return QString::number(std::round((hi + 1 + below(20)) * f));
        double v = r < 55 ? lo + (hi - lo) * std::uniform_real_distribution<double>(0, 0.15)(m_rng)
                          : std::uniform_real_distribution<double>(lo, hi)(m_rng);
        v *= f;
        const int decimals = below(3);
        const double scale = std::pow(10.0, decimals);
        return QString::number(std::round(v * scale) / scale);
    }

    std::optional<Step> typeSomething(FormMDIControllo &mw)
    {
        FormVenue *venue = venueOf(mw);
        QList<QString> boxes;
        for (const CampoVenue &c : campiVenue())
            if (c.tipo == TipoCampo::Numero && userEntry(c))
                if (auto *b = venue->findChild<QLineEdit *>(QLatin1String(c.nome)); usable(b) && !b->isReadOnly()) {
                    boxes << b->objectName();
                    // Heights weigh more: they meet the count and the mode.
                    if (c.unita == UnitaCampo::Altezza)
                        boxes << b->objectName();
                }
        if (boxes.isEmpty())
            return std::nullopt;
        const QString box = any(boxes);
        // A road does not end in the middle of an edit: its last box is confirmed or left.
        const int k = below(m_left > 0 ? 100 : 94);
        const char *key = k < 62 ? "enter" : k < 84 ? "tab" : k < 94 ? "esc" : "none";
        return Step{QStringLiteral("type"), box, numberFor(mw, box), QLatin1String(key)};
    }

    std::optional<Step> pickSomething(FormVenue *venue)
    {
        QList<QComboBox *> combos;
        for (const char *n : {"ComboArrayModel", "ComboArrayModel", "ComboArrayNumber", "ComboArrayNumber",
                              "ComboArrayNumber", "ComboSubModel", "ComboSubNumber", "ComboSubModel2", "ComboSubN",
                              "ComboTextStageAngle"})
            if (auto *c = venue->findChild<QComboBox *>(QLatin1String(n)); usable(c) && c->count() > 0)
                combos << c;
        if (combos.isEmpty())
            return std::nullopt;
        QComboBox *c = any(combos);
        int i = below(c->count());
        // Counts lean to the high end, where the heights and the coverage refuse.
        if (c == venue->ComboArrayNumber && chance(50))
            i = c->count() - 1 - below(std::min(4, int(c->count())));
        return Step{QStringLiteral("pick"), c->objectName(), c->itemText(i), {}};
    }

    std::optional<Step> tickSomething(FormVenue *venue)
    {
        QList<QString> boxes;
        for (const CampoVenue &c : campiVenue())
            if (c.tipo == TipoCampo::Spunta)
                if (auto *b = venue->findChild<QCheckBox *>(QLatin1String(c.nome)); usable(b)) {
                    boxes << b->objectName();
                    if (c.nome == QLatin1String("SuspFLG_Auto") || c.nome == QLatin1String("SuspFLG_Manual") ||
                        c.nome == QLatin1String("ArrayFLG_STACK") || c.nome == QLatin1String("ArrayFLG_SUSP"))
                        boxes << b->objectName();
                }
        if (boxes.isEmpty())
            return std::nullopt;
        return Step{QStringLiteral("tick"), any(boxes), {}, {}};
    }

    // The road's file changed by hand where the pages keep their rules:
    // counts a model does not offer, heights, a balcony, the other pick
    // points, the stage angle, the coverage, the model.
    std::optional<Step> editedFile()
    {
        struct Edit {
            int entry;
            QList<QString> texts;
        };
        static const QList<Edit> edits = {
            {30, {"17", "20", "13", "9", "0", "99", "33", "21", "3", "1"}},
            {26, {"2", "3", "4", "6", "40"}},
            {28, {"3", "4", "12", "20"}},
            {25, {"1", "5", "12"}},
            {24, {"1", "0"}},
            {27, {"1", "0"}},
            {3, {"14", "40", "150"}},
            {4, {"1.8", "8", "0"}},
            {6, {"1"}},
            {11, {"3.3", "0", "12"}},
            {12, {"30", "5", "2"}},
            {20, {"3", "12"}},
            {21, {"8", "30", "60"}},
            {22, {"1", "0"}},
            {23, {"1", "0"}},
            {29, {"KAR703-A", "KAR701-A", "MZR502-A", "KAR705-A"}},
            {55, {"0"}},
            {56, {"1"}},
            {57, {"0"}},
            {58, {"1"}},
            {71, {"20", "-20", "15", "7"}},
            {72, {"2", "4", "9"}},
        };
        m_queue << Step{QStringLiteral("open"), {}, {}, {}};
        const int more = below(3);
        for (int i = 0; i < more; ++i) {
            const Edit &e = any(edits);
            m_queue.prepend(Step{QStringLiteral("edit"), QString::number(e.entry), any(e.texts), {}});
        }
        const Edit &e = any(edits);
        m_queue.prepend(Step{QStringLiteral("edit"), QString::number(e.entry), any(e.texts), {}});
        return Step{QStringLiteral("save"), {}, {}, {}};
    }

    std::mt19937 m_rng;
    int m_left;
    QList<Step> m_queue;
};

unsigned seedFromEnvironment(unsigned fallback)
{
    bool ok = false;
    const unsigned s = qEnvironmentVariable("QLX_ROAD_SEED").toUInt(&ok);
    return ok ? s : fallback;
}

int roadsFromEnvironment(int fallback)
{
    bool ok = false;
    const int n = qEnvironmentVariable("QLX_ROADS").toInt(&ok);
    return ok && n > 0 ? n : fallback;
}

} // namespace

// A road given as text, shortened while its report keeps `keep`.
void replay(const QString &text, const QString &keep)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RoadCheck check(dir.path());
    Road road = parseRoad(text);
    RoadReport r = check.run(road);
    if (!keep.isEmpty()) {
        ASSERT_TRUE(describe(r, road).contains(keep)) << describe(r, road).toStdString();
        for (qsizetype i = road.steps.size() - 1; i >= 0; --i) {
            Road shorter = road;
            shorter.steps.removeAt(i);
            const RoadReport s = check.run(shorter);
            if (describe(s, shorter).contains(keep)) {
                road = shorter;
                r = s;
            }
        }
    }
    EXPECT_TRUE(r.ok()) << describe(r, road).toStdString();
}

TEST(RandomRoads, EveryBoxTakesItsOwnTextAndEveryPageShowsWhatAFreshWindowShows)
{
    if (qEnvironmentVariableIsSet("QLX_ROAD_REPLAY")) {
        replay(qEnvironmentVariable("QLX_ROAD_REPLAY"), qEnvironmentVariable("QLX_ROAD_KEEP"));
        return;
    }
    const unsigned seed = seedFromEnvironment(48048);
    const int roads = roadsFromEnvironment(10);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RoadCheck check(dir.path());
    const bool only = qEnvironmentVariableIsSet("QLX_ROAD");
    for (int i = 0; i < roads; ++i) {
        if (only && qEnvironmentVariableIntValue("QLX_ROAD") != i)
            continue;
        std::seed_seq roadSeed{seed, unsigned(i)};
        std::mt19937 roadRng(roadSeed);
        RoadMaker maker(unsigned(roadRng()), 6 + int(roadRng() % 16));
        Road road;
        road.feet = (roadRng() % 3) == 0;
        // Every model, flown and stacked: the road starts from one of them.
        static const char *const models[] = {"KAR703-A", "KAR701-A", "MZR502-A", "KAR705-A"};
        road.steps << Step{QStringLiteral("pick"), QStringLiteral("ComboArrayModel"),
                           QLatin1String(models[roadRng() % 4]), {}};
        if (roadRng() % 3 == 0)
            road.steps << Step{QStringLiteral("tick"), QStringLiteral("ArrayFLG_STACK"), {}, {}};
        const RoadReport r = check.run(road, std::ref(maker));
        Road asRun{road.feet, r.ran};
        EXPECT_TRUE(r.ok()) << "seed " << seed << ", road " << i << " (QLX_ROAD_SEED=" << seed << " QLX_ROAD=" << i
                            << " runs it again)\n"
                            << describe(r, asRun).toStdString();
    }
}
