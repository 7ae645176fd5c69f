// Every figure box of the Geometry Specification and SUB pages, in metres and
// in feet, in each state that shows other boxes: the caption a user reads
// with it (beside it, over it, or heading its column) names its unit.
#include "app/FormMDIControllo.h"
#include "support/Shots.h"
#include "pages/FormSubForm.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "shell/AppInfo.h"
#include "support/ComboPick.h"
#include "support/DesignStart.h"
#include "venue/FormVenue.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <gtest/gtest.h>

using namespace qlx;
using nav::Pagina;

namespace {

// The unit a figure is given in; only Lunghezza follows the metres/feet setting, the rest keep one
// unit in both passes.
enum class Unita { Lunghezza, Metri, Gradi, Millisecondi, Hertz, Celsius };

// Gives the bracketed unit text a caption must contain, e.g. Lunghezza with piedi true gives
// "[ft]", while Metri gives "[m]" even when piedi is true.
QString unitaAttesa(Unita u, bool piedi)
{
    switch (u) {
    case Unita::Lunghezza: return piedi ? QStringLiteral("[ft]") : QStringLiteral("[m]");
    case Unita::Metri: return QStringLiteral("[m]");
    case Unita::Gradi: return QStringLiteral("[°]");
    case Unita::Millisecondi: return QStringLiteral("[ms]");
    case Unita::Hertz: return QStringLiteral("[Hz]");
    case Unita::Celsius: return QStringLiteral("[°C]");
    }
    return {};
}

// The figures of the pages: boxes, and the SUB arc's result cells.
QList<QPair<QString, Unita>> figure()
{
    QList<QPair<QString, Unita>> f;
    // Eighteen boxes whose unit switches between metres and feet with the setting.
    for (const char *n : {"TextFL_lenght", "TextFL_height", "TextPL1_lenght", "TextPL1_height", "TextPL1_ELEV",
                          "TextPL1_DIST", "TextPL2_lenght", "TextPL2_height", "TextPL2_ELEV", "TextPL2_DIST",
                          "TextCOV_begin", "TextCOV_end", "TextMT_H", "TextMS_P", "TEXT_manualH", "TextSP_H1",
                          "HsubTot", "TextSP_H"})
        f.append({QLatin1String(n), Unita::Lunghezza});
    f.append({QStringLiteral("ComboTextStageAngle"), Unita::Gradi});
    // Twenty angle boxes, Text11_1 through Text11_20.
    for (int i = 1; i <= 20; ++i)
        f.append({QStringLiteral("Text11_%1").arg(i), Unita::Gradi});
    for (const char *n : {"distance", "distanceM", "EqDistance"})
        f.append({QLatin1String(n), Unita::Metri});
    for (const char *n : {"delayTime", "delayTimeM"})
        f.append({QLatin1String(n), Unita::Millisecondi});
    f.append({QStringLiteral("CROSSFreq"), Unita::Hertz});
    f.append({QStringLiteral("OpenAngle"), Unita::Gradi});
    f.append({QStringLiteral("Temp"), Unita::Celsius});
    // Ten rows of result cells, three cells each, so thirty names checked against fixed units.
    for (int k = 0; k < 10; ++k) {
        f.append({QStringLiteral("DIST_%1").arg(k), Unita::Metri});
        f.append({QStringLiteral("DelayT_%1").arg(k), Unita::Millisecondi});
        f.append({QStringLiteral("DelayM_%1").arg(k), Unita::Metri});
    }
    // 77 names in all: 18 lengths, 1 + 20 + 1 angles, 3 metre, 2 millisecond, 1 hertz, 1 Celsius
    // and 30 row cells.
    return f;
}

// Maps the widget's rectangle into the page's coordinates, so a box and a label under different
// parents can be compared for row and distance.
QRect inPagina(const QWidget *page, const QWidget *w)
{
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

// Symmetric test: either rectangle's vertical centre lies within the other's span, so a tall label
// beside a short box still shares its row (box 100..120, label 95..135 with centre 115: true).
bool stessaRiga(const QRect &a, const QRect &b)
{
    return (b.center().y() >= a.top() && b.center().y() <= a.bottom()) ||
           (a.center().y() >= b.top() && a.center().y() <= b.bottom());
}

// What a user reads as a figure's caption, within the figure's frame: the
// nearest text to its left and to its right in its row, the nearest text over
// it (past boxes of its own column), each with the texts set right beside it
// in the same caption.
QStringList didascalie(const QWidget *page, const QWidget *box, const QSet<QString> &nomiFigure)
{
    // Climbs to the nearest group box, or stops at the page, so only labels within the same frame
    // can be read as the caption.
    const QWidget *frame = box->parentWidget();
    while (frame != page && !qobject_cast<const QGroupBox *>(frame))
        frame = frame->parentWidget();
    QList<const QLabel *> testi;
    // Skips hidden labels, blank ones and labels that are themselves figures, so a neighbouring
    // result cell's text is never taken for a caption.
    for (const QLabel *l : frame->findChildren<QLabel *>())
        if (l->isVisible() && !l->text().trimmed().isEmpty() && !nomiFigure.contains(l->objectName()))
            testi << l;
    const QRect r = inPagina(page, box);
    const QLabel *sinistra = nullptr, *destra = nullptr, *sopra = nullptr;
    // Distances start at INT_MAX so the first candidate wins; the strict less-than keeps the
    // earlier label on a tie.
    int dS = INT_MAX, dD = INT_MAX, dA = INT_MAX;
    for (const QLabel *l : testi) {
        const QRect q = inPagina(page, l);
        if (stessaRiga(r, q) && q.right() < r.left() && r.left() - q.right() < dS)
            sinistra = l, dS = r.left() - q.right();
        if (stessaRiga(r, q) && q.left() > r.right() && q.left() - r.right() < dD)
            destra = l, dD = q.left() - r.right();
        // A label counts as over the box when it ends at or above the box's top and overlaps it
        // horizontally; boxes in between are not labels, so they never block a column heading.
        if (q.bottom() <= r.top() && q.left() < r.right() && q.right() > r.left() && r.top() - q.bottom() < dA)
            sopra = l, dA = r.top() - q.bottom();
    }
    QStringList out;
    // Candidates are read left, right, then over; a missing one is skipped.
    for (const QLabel *l : {sinistra, destra, sopra}) {
        if (!l)
            continue;
        out << l->text();
        const QRect q = inPagina(page, l);
        for (const QLabel *v : testi) {
            const QRect qv = inPagina(page, v);
            // Adds sibling labels in the same row within 12 pixels of the chosen one, so a caption
            // split into two labels is read whole (chosen right edge 80, sibling left 90: gap 10,
            // added).
            if (v != l && v->parentWidget() == l->parentWidget() && stessaRiga(q, qv) &&
                std::min(std::abs(qv.left() - q.right()), std::abs(q.left() - qv.right())) <= 12)
                out << v->text();
        }
    }
    return out;
}

// Each visible figure of the page against the unit it is in.
void controllaPagina(const QWidget *page, bool piedi, const std::string &dove, int *viste)
{
    // Lets pending events run so visibility and layout changes from the preceding clicks are in
    // place before positions are read.
    QApplication::processEvents();
    const QList<QPair<QString, Unita>> tutte = figure();
    QSet<QString> nomi;
    for (const auto &f : tutte)
        nomi.insert(f.first);
    for (const auto &[nome, unita] : tutte) {
        const QWidget *w = page->findChild<QWidget *>(nome);
        // An absent or hidden figure is not a failure; the total count checked at the end of the
        // test guards against too few being seen.
        if (!w || !w->isVisible())
            continue;
        ++*viste;
        const QStringList testi = didascalie(page, w, nomi);
        const QString attesa = unitaAttesa(unita, piedi);
        // Passes when any caption read contains the expected unit; the message lists every text
        // read.
        EXPECT_TRUE(std::any_of(testi.begin(), testi.end(), [&](const QString &t) { return t.contains(attesa); }))
            << dove << ": " << nome.toStdString() << " wants " << attesa.toStdString() << " beside it, reads \""
            << testi.join("\" \"").toStdString() << "\"";
    }
}

} // namespace

TEST(UnitCaptions, EveryFigureOfTheVenueAndSubPagesHasItsUnitBesideIt)
{
    const QString unitIni = QDir(programDir()).filePath(QStringLiteral("unit.ini"));
    // Keeps the unit file's lines as found, or "1" when it cannot be read, for restoring after
    // both passes.
    const QStringList unitaPrima = readTextLines(unitIni).value_or(QStringList{QStringLiteral("1")});
    for (const bool piedi : {false, true}) {
        SCOPED_TRACE(piedi ? "feet" : "metres");
        // "2" selects feet and "1" metres; the file is written before each main window of this
        // pass is built.
        ASSERT_TRUE(writeTextLines(unitIni, {piedi ? QStringLiteral("2") : QStringLiteral("1")}));
        const QString u = piedi ? QStringLiteral("ft") : QStringLiteral("m");
        int viste = 0;
        {
            // Flown, in automatic and in manual height, with free subwoofers
            // and planes on, then on to the SUB page's two panels.
            ScopedMessageRecorder recorder;
            FormMDIControllo mw;
            FormVenue *venue = test::iniziaProgetto(mw, "KAR701-A", true);
            ASSERT_NE(venue, nullptr);
            test::pick(venue->ComboArrayNumber, QStringLiteral("6"));
            test::pick(venue->ComboSubModel, QStringLiteral("KAR709-AS"));
            test::pick(venue->ComboSubNumber, QStringLiteral("2"));
            venue->FlagPlane1->click();
            controllaPagina(venue, piedi, "venue, flown, automatic height", &viste);
            test::shot(&mw, QStringLiteral("venue_flown_") + u);
            venue->SuspFLG_Manual->click();
            // Manual height must show TEXT_manualH, or that box would silently go unchecked.
            ASSERT_TRUE(venue->TEXT_manualH->isVisible());
            controllaPagina(venue, piedi, "venue, flown, manual height", &viste);
            venue->SuspFLG_Auto->click();
            // Steps through the intermediate pages until the SUB page is the one shown.
            for (Pagina p : {Pagina::Array, Pagina::Meccanica, Pagina::Processor, Pagina::Spl, Pagina::Sub})
                mw.commandSwitch(p);
            auto *sub = qobject_cast<FormSubForm *>(mw.page(QStringLiteral("FormSubForm")));
            ASSERT_NE(sub, nullptr);
            ASSERT_TRUE(mw.isPageVisible(sub)) << recorder.texts().join(" | ").toStdString();
            controllaPagina(sub, piedi, "SUB, delay panel", &viste);
            test::shot(&mw, QStringLiteral("sub_") + u);
            // Opens the arc panel, whose result cells then become visible to the check.
            sub->apriArco();
            controllaPagina(sub, piedi, "SUB, arc panel", &viste);
        }
        {
            ScopedMessageRecorder recorder;
            FormMDIControllo mw;
            FormVenue *venue = test::iniziaProgetto(mw, "KAR703-A", false);
            ASSERT_NE(venue, nullptr);
            test::pick(venue->ComboSubModel2, QStringLiteral("KAB406-A"));
            controllaPagina(venue, piedi, "venue, stacked", &viste);
            test::shot(&mw, QStringLiteral("venue_stacked_") + u);
        }
        // Every box of both venue states, both SUB panels and the arc's cells.
        EXPECT_GE(viste, 3 * 20 + 18 + 5 + 3 + 30);
    }
    // Writes back the unit setting read at the start.
    writeTextLines(unitIni, unitaPrima);
}
