// The array page's widgets and the report preview's window are built in the
// quiet moments after the program is entered. A page built ahead must show,
// at its first entry, exactly what a page built at that entry shows, news
// that came in between included; and building ahead must wait while the user
// types.
#include "app/FormMDIControllo.h"
#include "app/ahead/Ahead.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "shell/AppInfo.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "support/ComboPick.h"
#include "support/DesignStart.h"
#include "venue/FormVenue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace qlx;
using nav::Pagina;

namespace {

// The array page's widgets built ahead: a page of that name that no window holds yet.
bool arrayBuiltAhead()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FormArrayConfig"))
            return true;
    return false;
}

bool previewBuiltAhead(const FormMDIControllo &mw)
{
    return mw.findChild<FormStampa *>() && !mw.anteprimaCaricata();
}

// Lets the event loop run until `done` holds, for at most `ms`.
bool runUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Every named widget of `root` as the user meets it: shown or not, enabled
// or not, where, and its text.
QStringList faccia(const QWidget *root)
{
    QStringList out;
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString testo;
        if (const auto *e = qobject_cast<const QLineEdit *>(w))
            testo = e->text();
        else if (const auto *l = qobject_cast<const QLabel *>(w))
            testo = l->text();
        else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            testo = b->text() + (b->isChecked() ? QStringLiteral(" [x]") : QString());
        else if (const auto *c = qobject_cast<const QComboBox *>(w))
            testo = c->currentText();
        const QRect g = w->geometry();
        out << QStringLiteral("%1 %2 %3 %4,%5 %6x%7 \"%8\"")
                   .arg(w->objectName(), w->isVisibleTo(root) ? "shown" : "hidden",
                        w->isEnabled() ? "on" : "off")
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height())
                   .arg(testo);
    }
    out.sort();
    return out;
}

// The lines of `a` missing from `b`, for a readable failure.
std::string mancanti(const QStringList &a, const QStringList &b)
{
    QStringList out;
    for (const QString &l : a)
        if (!b.contains(l))
            out << l;
    return out.join(QLatin1Char('\n')).toStdString();
}

struct Facce {
    QStringList array, anteprima;
};

// A design started on the venue page, changed once more after the quiet
// moment (news the array page takes at its load), then the array page
// entered and the report's preview opened.
Facce percorri(const char *modello, bool sospeso, bool costruitiPrima)
{
    FormMDIControllo mw;
    FormVenue *venue = test::iniziaProgetto(mw, modello, sospeso);
    EXPECT_NE(venue, nullptr);
    if (!venue)
        return {};
    if (costruitiPrima) {
        ahead::whileUserReads(&mw);
        EXPECT_TRUE(runUntil([&mw] { return arrayBuiltAhead() && previewBuiltAhead(mw); }, 5000));
    }
    test::pick(venue->ComboArrayNumber, QStringLiteral("6"));
    mw.commandSwitch(Pagina::Array);
    EXPECT_EQ(mw.state().pagine.formAttivo, nav::nomeAttivo(Pagina::Array));
    Facce f;
    f.array = faccia(mw.page(QStringLiteral("FormArrayConfig")));
    mw.reportPage()->Command1_Click();
    EXPECT_NE(mw.anteprimaCaricata(), nullptr);
    if (FormStampa *s = mw.anteprimaCaricata())
        f.anteprima = faccia(s);
    EXPECT_EQ(mw.findChildren<FormStampa *>().size(), 1); // the one built ahead, loaded
    EXPECT_FALSE(arrayBuiltAhead());
    return f;
}

} // namespace

TEST(PagesBuiltAhead, FirstEntriesShowWhatPagesBuiltThenShow)
{
    if (!ahead::enabled())
        GTEST_SKIP() << "built with nothing done ahead";
    const QString unitIni = QDir(programDir()).filePath(QStringLiteral("unit.ini"));
    const QStringList unitaPrima = readTextLines(unitIni).value_or(QStringList{QStringLiteral("1")});
    const struct {
        const char *modello;
        bool sospeso;
        bool piedi;
    } casi[] = {{"KAR703-A", true, false}, {"KAR705-A", true, false}, {"MZR502-A", false, false},
                {"KAR701-A", true, true},  {"KAR703-A", false, true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.modello) + (c.sospeso ? " flown" : " stacked") + (c.piedi ? " feet" : " metres"));
        ASSERT_TRUE(writeTextLines(unitIni, {c.piedi ? QStringLiteral("2") : QStringLiteral("1")}));
        ScopedMessageRecorder recorder;
        const Facce allaVoce = percorri(c.modello, c.sospeso, false);
        const Facce prima = percorri(c.modello, c.sospeso, true);
        ASSERT_FALSE(allaVoce.array.isEmpty());
        ASSERT_FALSE(allaVoce.anteprima.isEmpty());
        EXPECT_TRUE(prima.array == allaVoce.array) << "built ahead:\n"
                                                   << mancanti(prima.array, allaVoce.array) << "\nbuilt then:\n"
                                                   << mancanti(allaVoce.array, prima.array);
        EXPECT_TRUE(prima.anteprima == allaVoce.anteprima)
            << "built ahead:\n"
            << mancanti(prima.anteprima, allaVoce.anteprima) << "\nbuilt then:\n"
            << mancanti(allaVoce.anteprima, prima.anteprima);
    }
    writeTextLines(unitIni, unitaPrima);
}

TEST(PagesBuiltAhead, BuildingWaitsWhileTheUserTypes)
{
    if (!ahead::enabled())
        GTEST_SKIP() << "built with nothing done ahead";
    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
    FormVenue *venue = test::iniziaProgetto(mw, "KAR703-A", true);
    ASSERT_NE(venue, nullptr);
    ahead::whileUserReads(&mw);
    // Keys typed one after another, for longer than building ahead needs. A
    // machine too busy to deliver one within the quiet moment makes a pause
    // the user did not make: from then on only the end is checked.
    QElapsedTimer t;
    t.start();
    bool pausa = false;
    venue->TextCOV_end->setFocus();
    while (t.elapsed() < 1500) {
        QElapsedTimer tasto;
        tasto.start();
        QTest::keyClick(venue->TextCOV_end, Qt::Key_End);
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        pausa = pausa || tasto.elapsed() >= 150;
        if (!pausa) {
            ASSERT_FALSE(arrayBuiltAhead());
            ASSERT_FALSE(previewBuiltAhead(mw));
        }
    }
    EXPECT_TRUE(runUntil([&mw] { return arrayBuiltAhead() && previewBuiltAhead(mw); }, 5000));
}
