#pragma once
// The pages a window shows, taken one by one as a user walks on through
// them: after each move the figures of what is on screen and the messages
// the move raised. Two windows walked the same way from the same design must
// give the same list.
//
//   QList<test::Shot> shots;
//   test::walkOn(mw, driver, messages, shots);       // on to the report's preview
//   const QStringList d = test::compareShots(roadShots, freshShots);
#include "support/PageFigures.h"
#include "support/Road.h"

#include <QRegularExpression>

namespace qlx::test {

struct Shot {
    QString label;       // what was on screen: a page's name, "preview", "FormVenue over FormProcessor"
    QStringList messages;
    Figures figures;
};

inline QString screenLabel(const FormMDIControllo &mw)
{
    const QWidget *p = pageOnScreen(mw);
    if (!p)
        return QStringLiteral("nothing");
    const QString fa = pageWidgetName(mw.state().pagine.formAttivo);
    if (qobject_cast<const FormStampa *>(p))
        return QStringLiteral("preview");
    return p->objectName() == fa ? fa : p->objectName() + QStringLiteral(" over ") + fa;
}

// The screen as it stands, with the messages shown since `mark`.
inline Shot takeShot(const FormMDIControllo &mw, const RoadMessages &m, int mark)
{
    Shot s;
    s.label = screenLabel(mw);
    s.messages = m.texts().mid(mark);
    if (const QWidget *p = pageOnScreen(mw))
        s.figures = figuresOf(p, qobject_cast<const FormStampa *>(p) ? s.label : p->objectName());
    return s;
}

// The next page on the toolbar's way to the report and its preview, from
// the page the switches act from; nothing past the preview.
inline std::optional<Step> nextOnWalk(const FormMDIControllo &mw)
{
    if (const FormStampa *p = mw.anteprimaCaricata(); p && p->isVisible())
        return std::nullopt;
    const QString fa = mw.state().pagine.formAttivo;
    const auto page = [](const char *n) { return Step{QStringLiteral("page"), QLatin1String(n), {}, {}}; };
    if (fa == QLatin1String("FormVenue"))
        return page("ARRAY");
    if (fa == QLatin1String("ARRAY"))
        return page("MECHANICS");
    if (fa == QLatin1String("FormMeccanica"))
        return page("PROCESSOR");
    if (fa == QLatin1String("FormProcessor"))
        return page("SPL");
    if (fa == QLatin1String("FormSpl"))
        return page(mw.commandSubVisibile() ? "SUB" : "REPORT");
    if (fa == QLatin1String("FormSubForm"))
        return page("REPORT");
    if (fa == QLatin1String("FormReport"))
        return Step{QStringLiteral("preview"), {}, {}, {}};
    return std::nullopt;
}

// Walks on to the preview, a shot after each move. A move the program
// refuses, or a button that is off, ends the walk with a shot of it.
inline void walkOn(FormMDIControllo &mw, RoadDriver &driver, RoadMessages &m, QList<Shot> &shots,
                   QList<Step> *steps = nullptr)
{
    for (int i = 0; i < 10; ++i) {
        const std::optional<Step> s = nextOnWalk(mw);
        if (!s)
            return;
        const QString before = screenLabel(mw);
        const int mark = int(m.texts().size());
        const bool ran = driver.run(*s);
        if (steps && ran)
            *steps << *s;
        Shot shot = takeShot(mw, m, mark);
        const bool moved = ran && shot.label != before;
        if (!moved)
            shot.label = QStringLiteral("%1 stays (%2 %3)").arg(shot.label, s->toText(), ran ? "refused" : "off");
        shots << shot;
        if (!moved)
            return;
    }
}

// Where two walks differ, shot by shot: a different screen (the walks part
// there), other messages, or the figures of the same screen. The last shots
// of both are compared whatever came before: each walk ends with the same
// look at its venue page.
inline QStringList compareShots(const QList<Shot> &road, const QList<Shot> &fresh)
{
    // A venue page that refuses to go on holds the user there whichever page
    // lay under it (the logo leaves the last one) and whichever the walk
    // asked for next.
    static const QRegularExpression venueRefuses(QStringLiteral("^FormVenue( over \\S+)? stays \\((page \\S+|preview) refused\\)$"));
    const auto where = [](const QString &label) {
        return venueRefuses.match(label).hasMatch() ? QStringLiteral("FormVenue stays (refused)") : label;
    };
    QStringList out;
    const auto same = [&out](const Shot &a, const Shot &b, const QString &n) {
        if (a.messages != b.messages)
            out << QStringLiteral("shot %1 %2 messages: %3 | %4")
                       .arg(n, a.label, a.messages.join(QStringLiteral(" / ")), b.messages.join(QStringLiteral(" / ")));
        for (const QString &d : differences(a.figures, b.figures))
            out << QStringLiteral("shot %1 %2").arg(n, d);
    };
    const qsizetype last = std::min(road.size(), fresh.size()) - 1;
    for (qsizetype i = 0; i < last; ++i) {
        const QString n = QString::number(i + 1);
        if (where(road[i].label) != where(fresh[i].label)) {
            out << QStringLiteral("shot %1 on screen: %2 | %3").arg(n, road[i].label, fresh[i].label);
            break;
        }
        same(road[i], fresh[i], n);
    }
    if (road.size() != fresh.size())
        out << QStringLiteral("shots: %1 | %2").arg(road.size()).arg(fresh.size());
    if (last >= 0)
        same(road.last(), fresh.last(), QStringLiteral("last"));
    return out;
}

} // namespace qlx::test
