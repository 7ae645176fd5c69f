// The Array Configuration page driven through the main window, as a user
// reaches it: the venue page's model and installation, then ARRAY.
#include "app/FormMDIControllo.h"
#include "support/Shots.h"
#include "support/DesignStart.h"
#include "support/MainWindowFixture.h"
#include "shell/ShellWidgets.h"
#include "controls/Cluster.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Printer.h"
#include "rigging/FormArrayConfig.h"
#include "venue/FormVenue.h"
#include "support/PdfPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <map>

using namespace qlx;

namespace {

// Fixture on top of the main-window fixture: it keeps the array page and wraps the venue-page
// picks and the page entry that most tests repeat.
class ArrayPage : public test::MainWindowFixture {
protected:
    // The base setup runs first because it builds the main window that arrayPage() is asked for.
    // The recorder is cleared afterwards, so messages raised while the window started count in no
    // test.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        page = mw.arrayPage();
        recorder.clear();
    }


    // Both helpers select by visible combo text, so the cabinet count is passed as its decimal
    // string: 8 becomes "8".
    void model(const QString &name) { pick(venue->ComboArrayModel, name); }
    void cabinets(int n) { pick(venue->ComboArrayNumber, QString::number(n)); }

    // A flown array of `n` cabinets of `nome`, the array page open.
    void flown(const char *nome, int n)
    {
        // The model and cabinet combos sit on the venue page. A second loop pass finds the array
        // page active, so it goes back to the venue page before picking.
        if (mw.state().pagine.formAttivo == "ARRAY")
            mw.commandSwitch(nav::Pagina::Venue);
        model(QString::fromLatin1(nome));
        cabinets(n);
        openArray();
    }

    void openArray()
    {
        // Cleared first so that, if the page fails to open, the failure message lists only the
        // dialog texts this click raised, joined with " | ".
        recorder.clear();
        mw.toolbarButton("Command2")->click();
        // Success is judged by the active form name. An ASSERT in a void helper ends only this
        // helper, not the test that called it.
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << recorder.texts().join(" | ").toStdString();
    }

    // Manual mode makes the per-row splay combos editable and fills the sum box. Tests that touch
    // ComboBX call this first.
    void manual()
    {
        page->ArrayFlgManual->click();
        ASSERT_TRUE(page->ArrayFlgManual->isChecked());
    }

    QString text(QLineEdit *e) const { return e->text(); }
    // isVisibleTo(page) asks whether the widget would show if the page did, so the checks do not
    // depend on the page being on screen.
    bool shown(QWidget *w) const { return w->isVisibleTo(page); }

    // Saves the page when QLX_SHOTS names a folder (for looking at it).
    void shot(const QString &name)
    {
        test::shot(page, name);
    }

    // Null until SetUp fetches it from the main window.
    FormArrayConfig *page = nullptr;
};

} // namespace

// Each of the four models is flown with its own cabinet count. The page must show the total mass,
// a blank front load and, in manual mode, one visible splay combo per row from 2 to N carrying the
// computed angles.
TEST_F(ArrayPage, EachModelFlownOpensWithTheComputedSplays)
{
    const struct {
        const char *nome;
        int n;
    } modelli[] = {{"KAR703-A", 8}, {"KAR701-A", 6}, {"MZR502-A", 6}, {"KAR705-A", 8}};
    for (const auto &m : modelli) {
        // SCOPED_TRACE adds the model name to every failure raised inside this pass.
        SCOPED_TRACE(m.nome);
        flown(m.nome, m.n);
        ProjectState &s = mw.state();
        // The count is read from the state rather than from m.n, so the next assertion catches a
        // pick that did not take.
        const int N = s.venue.numeroCasse;
        ASSERT_EQ(N, m.n);
        EXPECT_EQ(page->Cluster1->NCluster(), N);
        EXPECT_TRUE(shown(page->TextTotLoad));
        EXPECT_EQ(text(page->mass_1p), numText(roundHalfEven(s.meccanica.massaTotale)));
        EXPECT_EQ(text(page->TextTotLoad), text(page->mass_1p));
        // A flown array shows "--" for the front load. The total load box repeats the mass box.
        EXPECT_EQ(text(page->TextFrontLoad), "--");

        manual();
        // Rows 2..N hold the computed splays, top pair in row 2.
        for (int i = 2; i <= N; ++i) {
            EXPECT_TRUE(shown(page->ComboBX[i])) << i;
            // Row i shows angoliOut[N - i + 2]. With N = 8, row 2 reads angoliOut[8] and row 8
            // reads angoliOut[2], so the column lists the computed splays in reverse index order.
            EXPECT_EQ(page->ComboBX[i]->currentText(), numText(s.angoli.angoliOut[N - i + 2])) << i;
        }
        // Row 1 shows no combo; the first splay sits in row 2.
        EXPECT_FALSE(shown(page->ComboBX[1]));
        // Untouched computed splays add up to the target, so the sum and target boxes read the
        // same text.
        EXPECT_EQ(text(page->TEXTtarget), text(page->TEXTSUM));
        shot(QStringLiteral("flown_%1").arg(m.nome));
    }
}

// The coverage angles are angles: each figure carries its degree sign, as
// the page's stage angle does, and an edited sum still compares by its number.
TEST_F(ArrayPage, CoverageAnglesCarryTheDegreeSign)
{
    flown("KAR703-A", 8);
    // Accepts only text that ends in the degree sign and whose rest parses as an integer: "12°"
    // gives 12, while "12" or "x°" give nothing.
    const auto gradi = [](const QString &t) -> std::optional<int> {
        if (!t.endsWith(QChar(0x00B0)))
            return std::nullopt;
        bool ok = false;
        const int v = t.chopped(1).toInt(&ok);
        return ok ? std::optional<int>(v) : std::nullopt;
    };
    const std::optional<int> target = gradi(text(page->TEXTtarget));
    ASSERT_TRUE(target) << text(page->TEXTtarget).toStdString();
    EXPECT_EQ(text(page->TEXTSUM), text(page->TEXTtarget));
    manual();
    // In manual mode the target still carries the degree sign. It is rebuilt here from the parsed
    // integer, so any extra character in the box fails the check.
    EXPECT_EQ(text(page->TEXTtarget), QString::number(*target) + QChar(0x00B0));
    // A white background marks a sum that equals the target.
    EXPECT_EQ(page->TEXTSUM->palette().color(QPalette::Base), QColor(255, 255, 255));
    // flgMan_saf asks for confirmation, so the Ok answer is queued before the click that asks for
    // it.
    recorder.queueAnswer(MsgResult::Ok);
    page->flgMan_saf->click(); // any splay goes
    QComboBox *c = page->ComboBX[2];
    // The current splay is kept as a number. value_or(0) lets the arithmetic below go on if the
    // text does not parse.
    const double prima = parseNumber(c->currentText()).value_or(0);
    const QString ultimo = c->itemText(c->count() - 1);
    pick(c, ultimo);
    const std::optional<int> somma = gradi(text(page->TEXTSUM));
    ASSERT_TRUE(somma) << text(page->TEXTSUM).toStdString();
    // The new sum is the target moved by the change in row 2. A target of 10 with the splay moved
    // from 2 to 10 must read 18°. The difference is truncated to int.
    EXPECT_EQ(*somma, *target + int(parseNumber(ultimo).value_or(0) - prima));
    // Yellow marks a sum that differs from the target.
    EXPECT_EQ(page->TEXTSUM->palette().color(QPalette::Base), QColor(255, 255, 0));
    // Putting the old splay back restores both the equal text and the white background, so the
    // colour follows the current sum and does not stay set.
    pick(c, numText(prima));
    EXPECT_EQ(text(page->TEXTSUM), text(page->TEXTtarget));
    EXPECT_EQ(page->TEXTSUM->palette().color(QPalette::Base), QColor(255, 255, 255));
}

// Row 2 jumps to the largest splay: refused by the continuity rule until the
// safety is switched off, then taken and drawn.
TEST_F(ArrayPage, AJumpToTheLargestSplayIsRefusedUntilTheSafetyIsOff)
{
    for (const char *nome : {"KAR703-A", "KAR701-A", "MZR502-A"}) {
        SCOPED_TRACE(nome);
        // KAR703-A is flown with 8 cabinets, the other two with 6.
        flown(nome, nome == QLatin1String("KAR703-A") ? 8 : 6);
        manual();
        ProjectState &s = mw.state();
        QComboBox *c = page->ComboBX[2];
        const QString prima = c->currentText();
        const QString ultimo = c->itemText(c->count() - 1);
        // The test needs a real jump. If the computed splay were already the last item, the pick
        // would be taken with no rule involved.
        ASSERT_NE(prima, ultimo) << "the computed splay is not the largest";
        // Element 1 is selected before Angle() is read. The angle is kept so the drawing can be
        // compared after the refused pick.
        const float angoloPrima = [&] { page->Cluster1->setIdx(1); return page->Cluster1->Angle(); }();
        recorder.clear();
        pick(c, ultimo);
        // Exactly one message. Its start and its end, which name row #2, are checked; the middle
        // is not.
        ASSERT_EQ(recorder.texts().size(), 1);
        EXPECT_TRUE(recorder.texts()[0].startsWith("You can't enter ")) << recorder.texts()[0].toStdString();
        EXPECT_TRUE(recorder.texts()[0].endsWith("angle value for #2 cab. You have to use a nearest value! "));
        // The refused text does not stay, and nothing downstream sees it.
        EXPECT_EQ(c->currentText(), prima);
        // editor.combo keeps the numeric splay per row. It must still hold the old value, compared
        // with the optional that parseNumber returns.
        EXPECT_EQ(s.editor.combo[2], parseNumber(prima));
        page->Cluster1->setIdx(1);
        EXPECT_EQ(page->Cluster1->Angle(), angoloPrima);

        // Safety off: the same pick goes through and redraws the view.
        recorder.queueAnswer(MsgResult::Ok);
        page->flgMan_saf->click();
        recorder.clear();
        pick(c, ultimo);
        // With the safety off the same pick raises no message at all.
        EXPECT_TRUE(recorder.texts().isEmpty());
        EXPECT_EQ(s.editor.combo[2], parseNumber(ultimo));
        page->Cluster1->setIdx(0);
        const float top = page->Cluster1->Angle();
        page->Cluster1->setIdx(1);
        // Element 1's angle is element 0's plus the accepted splay, so the diagram is redrawn from
        // the new value: a top at -3 and a splay of 10 give 7.
        EXPECT_FLOAT_EQ(page->Cluster1->Angle(), top + parseNumber(ultimo).value());
    }
}

// The KAR705-A has no continuity rule: any splay is taken at once.
TEST_F(ArrayPage, TheKAR705TakesAJumpToTheLargestSplay)
{
    // No confirmation is queued and the safety is left on, yet the largest splay is taken with no
    // message, because this model has no continuity rule.
    flown("KAR705-A", 8);
    manual();
    QComboBox *c = page->ComboBX[2];
    const QString ultimo = c->itemText(c->count() - 1);
    recorder.clear();
    pick(c, ultimo);
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
    EXPECT_EQ(mw.state().editor.combo[2], parseNumber(ultimo));
}

// Flown subwoofers shift the splay rows down by their count. setComboValue and the aggiornaListe
// refresh must both keep that offset.
TEST_F(ArrayPage, CombosFollowTheFlownSubwooferRows)
{
    model("KAR703-A");
    cabinets(8);
    openArray();
    manual();
    ProjectState &s = mw.state();
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(shown(page->ComboBX[k]), k >= 2 && k <= 8) << k;
    EXPECT_TRUE(shown(page->gridLabel[0]));

    // The sub count is written into the state and the combos are rebuilt by setComboValue, without
    // going through the venue page.
    s.venue.numSubSospesi = 2;
    page->setComboValue();
    // Two flown subs move the seven splay rows from 2..8 to 4..10; rows 1 to 3 show no combo.
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(shown(page->ComboBX[k]), k >= 4 && k <= 10) << k;
    // Row 2 + i shows angoliOut[10 - i]. For i = 2, row 4 reads angoliOut[8], the splay that row 2
    // held before the shift.
    for (int i = 2; i <= 8; ++i)
        EXPECT_EQ(page->ComboBX[2 + i]->currentText(), numText(s.angoli.angoliOut[8 - i + 2])) << i;

    // The Current box's refresh works on the same rows: no splay is dropped
    // and no subwoofer row is read as one.
    QStringList prima;
    for (int k = 1; k <= 20; ++k)
        prima << page->ComboBX[k]->currentText();
    // Focus leaves the combos before the refresh runs, so the refresh starts from a page with no
    // combo being edited.
    page->TEXTSUM->setFocus();
    page->aggiornaListe();
    for (int k = 4; k <= 10; ++k)
        EXPECT_EQ(page->ComboBX[k]->currentText(), prima[k - 1]) << k;
    // After the refresh, row 10's list holds eight entries.
    EXPECT_EQ(page->ComboBX[10]->count(), 8);
    // Subwoofer rows 1 and 2 must come out of the refresh with empty lists.
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(page->ComboBX[k]->count(), 0) << "subwoofer row " << k << " got a splay list";
}

// Typed text is filtered as keys arrive and checked on Return. Anything that does not parse, or
// lies outside -45 to 45, is refused with one message and the computed value comes back.
TEST_F(ArrayPage, GridEntryRefusesWhatIsNoNumberOrOutOfRange)
{
    model("KAR703-A");
    cabinets(6);
    openArray();
    manual();
    // flgMan_change brings up the grid entry box.
    page->flgMan_change->click();
    ASSERT_TRUE(shown(page->TEXTBoxGrd_change));
    // TEXTANG[1] holds the computed grid angle that a refused entry falls back to.
    const QString calcolato = text(page->TEXTANG[1]);
    // "a7" shows that the letter is dropped while typing, leaving 7. "46" is one past the range.
    // "-" and "1-2" form no number. "-45" is the lower end and is taken.
    const struct {
        const char *tasti;
        bool rifiuta;
        const char *atteso;
    } casi[] = {{"-", true, nullptr}, {"1-2", true, nullptr}, {"46", true, nullptr}, {"-45", false, "-45"},
                {"12", false, "12"},  {"a7", false, "7"}};
    for (const auto &c : casi) {
        page->TEXTBoxGrd_change->clear();
        page->TEXTBoxGrd_change->setFocus();
        recorder.clear();
        QTest::keyClicks(page->TEXTBoxGrd_change, QString::fromLatin1(c.tasti));
        QTest::keyClick(page->TEXTBoxGrd_change, Qt::Key_Return);
        const QString atteso = c.rifiuta ? calcolato : QString::fromLatin1(c.atteso);
        // A refusal raises exactly one message; an accepted entry raises none.
        EXPECT_EQ(recorder.texts(), c.rifiuta ? QStringList{"Value range [-45°, 45]"} : QStringList{}) << c.tasti;
        EXPECT_EQ(text(page->TEXTBoxGrd_change), atteso) << c.tasti;
        // The state's grid value follows the box: the typed number, or the computed one after a
        // refusal.
        EXPECT_EQ(mw.state().editor.griglia, parseNumber(atteso)) << c.tasti;
        page->Cluster1->setIdx(0);
        // Element 0's angle is the negated grid value: entering 12 tilts it to -12.
        EXPECT_FLOAT_EQ(page->Cluster1->Angle(), -float(parseNumber(atteso).value())) << c.tasti;
    }
}

// Each output box is forced enabled so the keystrokes reach it. Typing, Delete at Home and
// Backspace must all leave its text unchanged, which shows the box refuses edits itself rather
// than by being disabled.
TEST_F(ArrayPage, OutputBoxesIgnoreTypingAndDelete)
{
    model("KAR703-A");
    openArray();
    for (QLineEdit *e : {page->TEXTANG[2], page->TEXTSUM, page->TEXTtarget, page->mass_1p, page->FlyPos_1p,
                         page->Text_LCP1, page->boxRLL_1p, page->boxFLL_1p, page->mass_stack, page->TextTotLoad,
                         page->p_a_ant, page->p_a_post, page->TextFrontLoad}) {
        const QString prima = e->text();
        e->setEnabled(true);
        QTest::keyClicks(e, "12");
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_Backspace);
        EXPECT_EQ(e->text(), prima) << e->objectName().toStdString();
    }
}

TEST_F(ArrayPage, MountingAndPickPointsChangePinLoadsAndTheTwoHoistRule)
{
    model("KAR703-A");
    cabinets(8);
    openArray();
    ProjectState &s = mw.state();
    // The flybar hole under FRONT is kept, to show that REAR picks a different one.
    const QString foroFront = text(page->FlyPos_1p);
    // With one pick point the front pick load has no value: "--" in a disabled box.
    EXPECT_EQ(text(page->p_a_ant), "--");
    EXPECT_FALSE(page->p_a_ant->isEnabled());

    // FRONT and REAR act as a pair. Clicking REAR clears FRONT and the state's flagFront, and
    // brings up the rear picture.
    page->ArrayFlgREAR->click();
    EXPECT_FALSE(page->ArrayFlgFRONT->isChecked());
    EXPECT_FALSE(s.meccanica.flagFront);
    EXPECT_TRUE(shown(page->Picture1[1]));
    EXPECT_NE(text(page->FlyPos_1p), foroFront);
    shot(QStringLiteral("flown_KAR703-A_rear"));

    // 1P and 2P pair the same way. Two pick points hide the one-point frame and fill both
    // pick-load boxes.
    page->ArrayFlg_2P->click();
    EXPECT_FALSE(page->ArrayFlg_1P->isChecked());
    EXPECT_FALSE(s.meccanica.flag1PP);
    EXPECT_FALSE(shown(page->Frame1pp));
    EXPECT_EQ(text(page->p_a_ant), numText(roundHalfEven(s.meccanica.frontPickLoad)));
    EXPECT_EQ(text(page->p_a_post), numText(roundHalfEven(s.meccanica.rearPickLoad)));
    // The two pick loads split the total mass between them, to within 1e-6.
    EXPECT_NEAR(s.meccanica.frontPickLoad + s.meccanica.rearPickLoad, s.meccanica.massaTotale, 1e-6);
    // A hang is impossible when either hoist carries nothing or less. The blinking warning and the
    // STOP tag must follow that same test.
    const bool impossibile = s.meccanica.frontPickLoad <= 0 || s.meccanica.rearPickLoad <= 0;
    EXPECT_EQ(page->warningBlinking(), impossibile);
    EXPECT_EQ(s.meccanica.tag, impossibile ? "STOP" : "OK");
    shot(QStringLiteral("flown_KAR703-A_2pp"));

    // Back to one pick point: the hang is possible again and nothing blocks.
    page->ArrayFlg_1P->click();
    EXPECT_TRUE(shown(page->Frame1pp));
    // One pick point always gives a possible hang, so the tag returns to OK and the blinking
    // stops.
    EXPECT_EQ(s.meccanica.tag, "OK");
    EXPECT_FALSE(page->warningBlinking());
}

// One design, one set of figures: the mounting and pick-point boxes give the
// same loads whichever is clicked first. A hole out of range shows no loads.
TEST_F(ArrayPage, TheLoadsFollowTheDesignNotTheClickOrder)
{
    // Clicks are keyed by name, so each order below can be written as a list of strings.
    const std::map<QString, std::function<void()>> clic = {
        {"FRONT", [&] { page->ArrayFlgFRONT->click(); }},
        {"REAR", [&] { page->ArrayFlgREAR->click(); }},
        {"1P", [&] { page->ArrayFlg_1P->click(); }},
        {"2P", [&] { page->ArrayFlg_2P->click(); }},
    };
    // Each order ends with REAR and 2P checked, reached by different paths. Two of them go back to
    // FRONT or 1P on the way.
    const QList<QStringList> ordini = {
        {"2P", "REAR"}, {"REAR", "2P"}, {"REAR", "2P", "FRONT", "REAR"}, {"2P", "REAR", "1P", "2P"}};
    // Under REAR, 11 cabinets put the hole out of range and 8 do not.
    const struct {
        int casse;
        bool fuori; // REAR puts the hole out of range
    } casi[] = {{11, true}, {8, false}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.casse);
        flown("KAR703-A", c.casse);
        QStringList primo;
        for (const QStringList &ordine : ordini) {
            SCOPED_TRACE(ordine.join(" ").toStdString());
            // From the page's start: FRONT, one pick point.
            if (!page->ArrayFlgFRONT->isChecked())
                page->ArrayFlgFRONT->click();
            if (!page->ArrayFlg_1P->isChecked())
                page->ArrayFlg_1P->click();
            for (const QString &b : ordine)
                clic.at(b)();
            ASSERT_TRUE(page->ArrayFlgREAR->isChecked());
            ASSERT_TRUE(page->ArrayFlg_2P->isChecked());
            // rig::foroFuoriRange judges the state the clicks left, and it must match the case.
            EXPECT_EQ(rig::foroFuoriRange(mw.state()), c.fuori);
            QStringList figure;
            for (QLineEdit *e : {page->p_a_ant, page->p_a_post, page->boxFLL_2p, page->boxRLL_2p, page->mass_2p})
                figure << e->text();
            if (c.fuori) {
                // Out of range, the two pick loads and the two link loads read "--" and the banner
                // names the pin. mass_2p is left out of the blank set.
                EXPECT_EQ(figure.mid(0, 4), QStringList({"--", "--", "--", "--"}));
                EXPECT_TRUE(page->WarningLabel->text().contains("Pin out of max range !"));
            } else {
                EXPECT_EQ(text(page->p_a_ant), numText(roundHalfEven(mw.state().meccanica.frontPickLoad)));
                EXPECT_EQ(text(page->p_a_post), numText(roundHalfEven(mw.state().meccanica.rearPickLoad)));
            }
            // The first order's figures become the reference. Every later order must match them
            // exactly, mass_2p included.
            if (primo.isEmpty())
                primo = figure;
            EXPECT_EQ(figure, primo);
        }
    }
}

// The rigging run and the page refresh both reach the pick- and link-load
// boxes; with the hole out of range they show "--" whichever of the two runs
// last, and the loads again once the hole is back in range.
TEST_F(ArrayPage, LoadsOfAHoleOutOfRangeStayBlankWhicheverRefreshRunsLast)
{
    // 11 cabinets under REAR with two pick points put the hole out of range.
    flown("KAR703-A", 11);
    page->ArrayFlgREAR->click();
    page->ArrayFlg_2P->click();
    ASSERT_TRUE(rig::foroFuoriRange(mw.state()));
    // calcolaRigging and caricaDati both write the load boxes. In either order, or with the
    // rigging run alone, all six boxes must stay blank.
    const std::map<QString, std::function<void()>> passi = {
        {"rigging", [&] { page->calcolaRigging(); }},
        {"refresh", [&] { page->caricaDati(); }},
    };
    for (const QStringList &ordine : QList<QStringList>{{"rigging", "refresh"}, {"refresh", "rigging"}, {"rigging"}}) {
        SCOPED_TRACE(ordine.join(" ").toStdString());
        for (const QString &p : ordine)
            passi.at(p)();
        for (QLineEdit *e : {page->p_a_ant, page->p_a_post, page->boxFLL_1p, page->boxFLL_2p, page->boxRLL_1p,
                             page->boxRLL_2p})
            EXPECT_EQ(text(e), "--") << e->objectName().toStdString();
    }
    // FRONT brings the hole back in range. A new rigging run must refill the pick loads, and the
    // four link boxes must no longer be blank.
    page->ArrayFlgFRONT->click();
    ASSERT_FALSE(rig::foroFuoriRange(mw.state()));
    page->calcolaRigging();
    EXPECT_EQ(text(page->p_a_ant), numText(roundHalfEven(mw.state().meccanica.frontPickLoad)));
    EXPECT_EQ(text(page->p_a_post), numText(roundHalfEven(mw.state().meccanica.rearPickLoad)));
    for (QLineEdit *e : {page->boxFLL_1p, page->boxFLL_2p, page->boxRLL_1p, page->boxRLL_2p})
        EXPECT_NE(text(e), "--") << e->objectName().toStdString();
}

// The load boxes show a run's figures with the hole that same run found: a
// hole written apart from the run (the venue page's pin test writes one) does
// not let a refused run's loads through.
TEST_F(ArrayPage, TheLoadBoxesFollowTheHoleTheirOwnRunFound)
{
    flown("KAR703-A", 11);
    page->ArrayFlgREAR->click();
    page->ArrayFlg_2P->click();
    ProjectState &s = mw.state();
    ASSERT_TRUE(s.meccanica.foroFuoriRange);
    // Hole 5 is written straight into the state with no rigging run, and the out-of-range flag of
    // the last run stays set. caricaDati must keep the boxes blank by that flag, not by the hole
    // number.
    s.meccanica.foroFlybar = 5;
    page->caricaDati();
    for (QLineEdit *e : {page->p_a_ant, page->p_a_post, page->boxFLL_1p, page->boxFLL_2p, page->boxRLL_1p,
                         page->boxRLL_2p})
        EXPECT_EQ(text(e), "--") << e->objectName().toStdString();
    // The next run judges its own hole again.
    page->ArrayFlgFRONT->click();
    ASSERT_FALSE(s.meccanica.foroFuoriRange);
    EXPECT_EQ(text(page->p_a_ant), numText(roundHalfEven(s.meccanica.frontPickLoad)));
    EXPECT_EQ(text(page->boxFLL_2p), numText(roundHalfEven(s.meccanica.caricoLinkFront)));
}

TEST_F(ArrayPage, AnImpossibleTwoHoistHangIsJudgedOnEveryRunAndBlocksTheRoad)
{
    model("KAR703-A");
    cabinets(8);
    openArray();
    ProjectState &s = mw.state();
    manual();
    recorder.queueAnswer(MsgResult::Ok);
    page->flgMan_saf->click(); // safety off: a straight array is one pick away
    // Each splay row of the 8-cabinet array is set to 0, making a straight column.
    for (int k = 2; k <= 8; ++k)
        pick(page->ComboBX[k], "0");
    page->ArrayFlg_2P->click();
    // The straight array on two pick points starts as a possible hang.
    ASSERT_EQ(s.meccanica.tag, "OK");
    ASSERT_FALSE(page->warningBlinking());

    // The grid entry tilts the straight array until one hoist goes slack:
    // no pick-point handler runs, the rule is judged all the same.
    page->flgMan_change->click();
    // Types a value into the grid box and confirms it with Return. The box is cleared first so
    // values do not run together.
    auto grid = [&](const char *valore) {
        page->TEXTBoxGrd_change->clear();
        QTest::keyClicks(page->TEXTBoxGrd_change, valore);
        QTest::keyClick(page->TEXTBoxGrd_change, Qt::Key_Return);
    };
    // -45 is the lower end of the grid range. It tilts the straight array until one pick load
    // drops to zero or below.
    grid("-45");
    EXPECT_TRUE(s.meccanica.frontPickLoad <= 0 || s.meccanica.rearPickLoad <= 0);
    EXPECT_TRUE(page->warningBlinking());
    EXPECT_TRUE(page->WarningLabel->text().contains("TWO HOIST HANGING NOT POSSIBLE!"));
    EXPECT_EQ(s.meccanica.tag, "STOP");
    shot(QStringLiteral("flown_KAR703-A_two_hoist"));

    recorder.clear();
    // While the warning is active this navigation call is refused: one message, and ARRAY stays
    // the active form.
    mw.secondoD_Click(110);
    EXPECT_EQ(recorder.texts(), QStringList{"Warning status active, please check the configuration before proceeding"});
    EXPECT_EQ(s.pagine.formAttivo, "ARRAY");

    // The run with a -2 grid judges the hang again and clears both the STOP tag and the blinking.
    grid("-2");
    EXPECT_EQ(s.meccanica.tag, "OK");
    EXPECT_FALSE(page->warningBlinking());
}

TEST_F(ArrayPage, TwoPickPointsStayWhenThePageIsShownAgain)
{
    model("KAR701-A");
    openArray();
    // 2P is chosen on a page opened with the default cabinet count.
    page->ArrayFlg_2P->click();
    ASSERT_FALSE(mw.state().meccanica.flag1PP);
    mw.commandSwitch(nav::Pagina::Venue);
    openArray();
    // The choice survives leaving for the venue page and coming back. FRONT is disabled while two
    // pick points are set on this model.
    EXPECT_TRUE(page->ArrayFlg_2P->isChecked());
    EXPECT_FALSE(mw.state().meccanica.flag1PP);
    EXPECT_FALSE(page->ArrayFlgFRONT->isEnabled());
    // A disabled FRONT box and flagFront still move together.
    page->ArrayFlgFRONT->setChecked(false);
    EXPECT_TRUE(page->ArrayFlgREAR->isChecked());
    EXPECT_FALSE(mw.state().meccanica.flagFront);
}

TEST_F(ArrayPage, ImperialUnitsScaleMassesAndLoads)
{
    model("KAR703-A");
    cabinets(8);
    ProjectState &s = mw.state();
    // Units are switched in the state before the page opens, so the page reads them on entry.
    s.unita = UnitaMisura::imperiale();
    openArray();
    // Masses are multiplied by 2.20462 before rounding, so a metric total of 500 shows as the
    // rounding of 1102.31.
    EXPECT_EQ(text(page->mass_1p), numText(roundHalfEven(s.meccanica.massaTotale * 2.20462)));
    EXPECT_EQ(text(page->TextTotLoad), text(page->mass_1p));
    page->ArrayFlg_2P->click();
    EXPECT_EQ(text(page->p_a_ant), numText(roundHalfEven(s.meccanica.frontPickLoad * 2.20462)));
    // Captions change only through this call, so it is made before the labels are read.
    page->impostaEtichetteImperiali();
    EXPECT_EQ(page->didascalie.at("mass_1p")->text(), "Total Mass [lb]");
    EXPECT_EQ(page->didascalie.at("Text_LCP1")->text(), "Low Cluster Point [ft]");
}

TEST_F(ArrayPage, StackedArraysShowTheirMassAndStabilityVerdict)
{
    for (const char *nome : {"KAR703-A", "KAR701-A", "MZR502-A"}) {
        SCOPED_TRACE(nome);
        if (mw.state().pagine.formAttivo == "ARRAY")
            mw.commandSwitch(nav::Pagina::Venue);
        model(QString::fromLatin1(nome));
        // Stacking needs a model that allows it. The box is set directly rather than clicked.
        ASSERT_TRUE(venue->ArrayFLG_STACK->isEnabled());
        venue->ArrayFLG_STACK->setChecked(true);
        openArray();
        EXPECT_TRUE(shown(page->StackFrame));
        EXPECT_FALSE(text(page->mass_stack).isEmpty());
        EXPECT_TRUE(shown(page->LabelStkTEST));
        // stackSTABILE 1 and 2 hold the balance verdict and 3 and 4 the tilt verdict. Exactly one
        // of each pair must show, and the "not tested" label must not.
        int balance = 0, tilt = 0;
        for (int i = 1; i <= 4; ++i) {
            balance += (i <= 2 && shown(page->stackSTABILE[i]));
            tilt += (i > 2 && shown(page->stackSTABILE[i]));
        }
        EXPECT_EQ(balance, 1);
        EXPECT_EQ(tilt, 1);
        EXPECT_FALSE(shown(page->stackNonTestato));
        shot(QStringLiteral("stacked_%1").arg(QLatin1String(nome)));
    }
    // The KAR705-A is flown only.
    mw.commandSwitch(nav::Pagina::Venue);
    model(QStringLiteral("KAR705-A"));
    EXPECT_FALSE(venue->ArrayFLG_STACK->isEnabled());
    EXPECT_FALSE(venue->ArrayFLG_STACK->isChecked());
}

TEST_F(ArrayPage, PrintWritesThePageOrSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    model("KAR703-A");
    openArray();
    // The PdfPrinter object is kept for the whole test, and the output path is set once it exists.
    test::PdfPrinter printer;
    setPrinterPdfPath(dir.filePath("array.pdf"));
    recorder.clear();
    page->Command4->click();
    // The one message says where the PDF went.
    ASSERT_EQ(recorder.texts().size(), 1);
    EXPECT_TRUE(recorder.texts().first().contains(QStringLiteral("array.pdf")));
    EXPECT_GT(QFile(dir.filePath("array.pdf")).size(), 0);

    // A file that cannot be written is named with the reason, not taken for
    // a missing printer.
    setPrinterPdfPath(dir.filePath("missing/folder/array.pdf"));
    page->Command4->click();
    ASSERT_EQ(recorder.texts().size(), 2);
    EXPECT_TRUE(recorder.texts().last().startsWith(QStringLiteral("The page could not be printed to the file %1: ")
                                                       .arg(QDir::toNativeSeparators(dir.filePath("missing/folder/array.pdf")))))
        << recorder.texts().last().toStdString();
}

TEST_F(ArrayPage, AStackedModelWithoutStabilityDataIsShownNotTested)
{
    model("KAR705-A");
    openArray();
    ProjectState &s = mw.state();
    // The state is set to stacked with a clean tag. The stack options and the stability check then
    // run directly.
    s.venue.flagSospeso = false;
    s.meccanica.tag = "OK";
    page->stackOPTIONS();
    page->verificaStabilitaStack();
    EXPECT_TRUE(shown(page->stackNonTestato));
    EXPECT_EQ(page->stackNonTestato->text(), "not tested");
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(shown(page->stackSTABILE[i])) << i;
    // The not-tested verdict hides all four verdict pictures and leaves the tag something other
    // than OK.
    EXPECT_NE(s.meccanica.tag, "OK");
}

TEST_F(ArrayPage, TheRoadInAndOutKeepsOrRefillsTheEditor)
{
    model("KAR703-A");
    cabinets(8);
    openArray();
    manual();
    ProjectState &s = mw.state();
    recorder.queueAnswer(MsgResult::Ok);
    page->flgMan_saf->click();
    // Row 8's splay is set to 0, so any refill from the computed splays would show.
    pick(page->ComboBX[8], "0");
    const double massa = s.meccanica.massaTotale;

    // Back from the mechanics page: no refill and no rigging run.
    s.pagine.formAttivo = "FormMeccanica";
    s.meccanica.massaTotale = -1;
    mw.commandSwitch(nav::Pagina::Array);
    EXPECT_EQ(s.editor.combo[8], 0.0);
    EXPECT_EQ(page->ComboBX[8]->currentText(), "0");
    EXPECT_EQ(s.meccanica.massaTotale, -1);
    // The real mass is put back before the next step.
    s.meccanica.massaTotale = massa;

    // Right after a project was read the read angles stay too, once.
    s.pagine.flagApertura = "apertura";
    s.pagine.formAttivo = "FormVenue";
    mw.commandSwitch(nav::Pagina::Array);
    EXPECT_EQ(page->ComboBX[8]->currentText(), "0");
    EXPECT_TRUE(s.pagine.flagApertura.isEmpty());

    // Leaving for the venue page in manual mode goes back to auto.
    recorder.clear();
    // Command1 leads back to the venue page. Leaving in manual mode announces the switch to auto
    // and hides the splay combos.
    mw.toolbarButton("Command1")->click();
    EXPECT_EQ(recorder.texts().value(0), "Now switching to Auto mode!");
    EXPECT_TRUE(page->ArrayFlgAuto->isChecked());
    EXPECT_FALSE(page->ArrayFlgManual->isChecked());
    EXPECT_FALSE(shown(page->ComboBX[8]));
    EXPECT_EQ(s.pagine.formAttivo, "FormVenue");
    EXPECT_FALSE(mw.isPageVisible(page));

    // And the next entry brings the computed splays back.
    openArray();
    // This entry refills: row 8 of 8 takes angoliOut[8 - 8 + 2], that is angoliOut[2].
    EXPECT_EQ(s.editor.combo[8], s.angoli.angoliOut[2]);
}

TEST_F(ArrayPage, TheAngleColumnIsTheVenuePagesComputedColumn)
{
    model("KAR701-A");
    cabinets(6);
    openArray();
    // All 20 rows are compared, the rows past the six cabinets included.
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(page->TEXTANG[k]->text(), venue->Text11[k]->text()) << k;
}

TEST_F(ArrayPage, PinAndPositionDisplayFollowsTheHoleOrBracket)
{
    model("KAR703-A");
    openArray();
    ProjectState &s = mw.state();
    // at() is used on both levels, so a group name or index missing from the page does not pass as
    // a hidden marker.
    auto marker = [&](const char *gruppo, int i) {
        // A marker's own state: the model decides which picture shows it.
        return !page->marcatori.at(QString::fromLatin1(gruppo)).at(i)->isHidden();
    };
    const QString pin = "Pin out of max range ! Try different cabinet configuration.";
    const QString pos = "Position out of max range ! Try different cabinet configuration";
    // Each case gives a model and a hole, the expected banner (empty when the hole is in range),
    // the markers that must show, the KAR705-A pin labels and direction text, and the bracket that
    // shows (-1 for none).
    const struct {
        catalogo::CodiceModello modello;
        int foro;
        QString banner;
        std::vector<std::pair<const char *, int>> marcatori;
        const char *pinA, *pinB, *direzione;
        int staffa;
    } casi[] = {
        {catalogo::Kar703,
         5,
         "",
         {{"Shape1", 25}, {"Shape1", 48}, {"Label5", 25}, {"Shape5", 4}, {"bollinoForoMZR", 4}},
         "--",
         "--",
         "--",
         -1},
        {catalogo::Kar703,
         16,
         "",
         {{"Shape1", 36}, {"Line17", 37}, {"Label5", 37}, {"bollinoForoMZR", 15}},
         "--",
         "--",
         "--",
         -1},
        {catalogo::Kar703, 17, pin, {}, "--", "--", "--", -1},
        {catalogo::Kar701, 9, "", {{"Shape5", 8}}, "--", "--", "--", -1},
        {catalogo::Kar701, 10, pin, {}, "--", "--", "--", -1},
        {catalogo::Mzr502,
         17,
         "",
         {{"bollinoForoMZR", 16}, {"Shape1", 0}, {"Line16", 2}, {"Label5", 1}},
         "--",
         "--",
         "--",
         -1},
        {catalogo::Kar703, 0, pin, {}, "--", "--", "--", -1},
        {catalogo::Kar705, 1, "", {}, "2", "1", "(front position)", 0},
        {catalogo::Kar705, 2, "", {}, "2", "1", "(reverse position)", 0},
        {catalogo::Kar705, 44, "", {}, "23", "22", "(reverse position)", 21},
        {catalogo::Kar705, 45, pos, {}, "--", "--", "--", -1},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(catalogo::nomeModello(c.modello).toStdString() + " hole " + std::to_string(c.foro));
        s.venue.codiceModello = c.modello;
        s.meccanica.foroFlybar = c.foro;
        s.meccanica.foroFuoriRange = !c.banner.isEmpty(); // as the run that found the hole judged it
        s.meccanica.flag1PP = true;
        // caricaDati redraws from the state alone. No rigging run takes place, so the hole and its
        // flag are exactly the ones just set.
        page->caricaDati();
        EXPECT_EQ(page->WarningLabel->text(), c.banner);
        EXPECT_EQ(rig::foroFuoriRange(s), !c.banner.isEmpty());
        int visibili = 0;
        for (const auto &g : page->marcatori)
            for (const auto &m : g.second)
                visibili += !m.second->isHidden();
        // The total count is checked only for being zero, and only when the case lists no markers.
        // A case with markers needs each listed one visible.
        EXPECT_EQ(visibili == 0, c.marcatori.empty()) << visibili;
        for (const auto &[g, i] : c.marcatori)
            EXPECT_TRUE(marker(g, i)) << g << "_" << i;
        EXPECT_EQ(page->LabelPina->text(), c.pinA);
        EXPECT_EQ(page->LabelPinb->text(), c.pinB);
        EXPECT_EQ(page->rearfront705->text(), c.direzione);
        // Brackets 0 to 21 are checked, and only the case's bracket shows: holes 1 and 2 show
        // bracket 0, hole 44 shows bracket 21, and -1 shows none.
        for (int i = 0; i <= 21; ++i)
            EXPECT_EQ(!page->Staffa705[i]->isHidden(), i == c.staffa) << "bracket " << i;
        // The position names the hole, or the pins the labels name; a refused
        // hole has neither, as the report prints it.
        const QString posizione = c.modello == catalogo::Kar705
                                      ? QStringLiteral("Pin A: %1  Pin B: %2").arg(c.pinA, c.pinB)
                                  : c.banner.isEmpty() ? QString::number(c.foro)
                                                       : QStringLiteral("--");
        // KAR705-A hole 44 expects "Pin A: 23  Pin B: 22". Other models give the hole number, such
        // as "16", or "--" when refused. The page and rig::testoPosizioneFlybar must agree.
        EXPECT_EQ(text(page->FlyPos_1p), posizione);
        EXPECT_EQ(text(page->FlyPos_1p), rig::testoPosizioneFlybar(s));
        if (!c.banner.isEmpty()) { // out of range: no load is shown
            EXPECT_EQ(text(page->boxFLL_1p), "--");
        }
        if (c.banner.isEmpty() && c.modello != catalogo::Kar705) { // hole 17 shows on the MZR502-A only
            // Hide17 is hidden on the MZR502-A and left showing on the other in-range KAR cases.
            EXPECT_EQ(page->Hide17->isHidden(), c.modello == catalogo::Mzr502);
        }
    }
}

TEST_F(ArrayPage, KAR705LinkLoadsStayUnscaledInPounds)
{
    const struct {
        const char *nome;
        int n;
        bool scalato;
    } casi[] = {{"KAR703-A", 6, true}, {"KAR705-A", 4, false}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        if (mw.state().pagine.formAttivo == "ARRAY")
            mw.commandSwitch(nav::Pagina::Venue);
        model(c.nome);
        cabinets(c.n);
        ProjectState &s = mw.state();
        s.unita = UnitaMisura::metrica();
        openArray();
        // The metric front link load is read first as the baseline.
        const auto fronte = parseNumber(text(page->boxFLL_1p));
        ASSERT_TRUE(fronte.has_value()) << text(page->boxFLL_1p).toStdString();
        s.unita = UnitaMisura::imperiale();
        // baricentro2 redraws the loads in the new units without reopening the page.
        page->baricentro2();
        // KAR703-A's load is scaled and rounded, with 2 of slack for the rounding of the displayed
        // metric figure. KAR705-A's load must equal the metric figure exactly.
        const double atteso = c.scalato ? roundHalfEven(*fronte * 2.20462) : *fronte;
        EXPECT_NEAR(parseNumber(text(page->boxFLL_1p)).value_or(-1), atteso, c.scalato ? 2.0 : 0.0);
        EXPECT_EQ(text(page->mass_1p), numText(roundHalfEven(s.meccanica.massaTotale * 2.20462)));
        // Metric is restored for the next case.
        s.unita = UnitaMisura::metrica();
    }
}

TEST_F(ArrayPage, ModeMessagesShowOncePerRun)
{
    model("KAR703-A");
    openArray();
    manual();
    page->ArrayFlgAuto->click();
    // Each switch in the first round announces itself once, with the text compared as the page
    // writes it.
    EXPECT_EQ(recorder.texts(),
              (QStringList{"Now switching to - Manual MODE - You can select each cab's angle checking total SUM",
                           "Now switching to - Auto MODE - each angles will be recovered to caluated values"}));
    // Auto mode empties the sum and target boxes.
    EXPECT_TRUE(text(page->TEXTSUM).isEmpty());
    EXPECT_TRUE(text(page->TEXTtarget).isEmpty());
    recorder.clear();
    manual();
    EXPECT_FALSE(text(page->TEXTSUM).isEmpty());
    page->ArrayFlgAuto->click();
    // In the second round neither switch raises a message.
    EXPECT_TRUE(recorder.texts().isEmpty());
    // Back in auto, the safety box is hidden and checked.
    EXPECT_FALSE(shown(page->flgMan_saf));
    EXPECT_TRUE(page->flgMan_saf->isChecked());
}

TEST_F(ArrayPage, TheKar701ComesBackFromProcessorSettingWithoutARefill)
{
    model("KAR701-A");
    cabinets(6);
    openArray();
    manual();
    ProjectState &s = mw.state();
    recorder.queueAnswer(MsgResult::Ok);
    page->flgMan_saf->click();
    pick(page->ComboBX[6], "0");

    // Coming back from FormProcessor with the KAR701-A enters the page and keeps row 6 at 0, with
    // no refill.
    s.pagine.formAttivo = "FormProcessor";
    mw.commandSwitch(nav::Pagina::Array);
    EXPECT_EQ(s.pagine.formAttivo, "ARRAY");
    EXPECT_EQ(page->ComboBX[6]->currentText(), "0");
    EXPECT_EQ(s.editor.combo[6], 0.0);

    // Any other model does not come back that way.
    s.venue.codiceModello = catalogo::Kar703;
    s.pagine.formAttivo = "FormProcessor";
    mw.commandSwitch(nav::Pagina::Array);
    EXPECT_EQ(s.pagine.formAttivo, "FormProcessor");
}

// The picture a user sees in the diagram area is the one on top there.
TEST_F(ArrayPage, TheFlybarPictureOfTheChosenMountingAndPickPointsIsOnTop)
{
    // Walks the page's children from last to first, since later siblings paint above earlier ones,
    // and returns the name of the first visible candidate picture.
    auto onTop = [this]() -> QString {
        const QList<QWidget *> pictures = {page->Picture1[1],  page->Picture1[2],    page->PictFRONT_2p,
                                           page->PictREAR_2p,  page->Picture1_701A,  page->Picture2_701A,
                                           page->PictureN,     page->PictFRONTmzr_2p, page->KAR705_lineart,
                                           page->StackedImage};
        const QObjectList kids = page->children(); // in stacking order, the last on top
        for (auto it = kids.crbegin(); it != kids.crend(); ++it)
            if (auto *w = qobject_cast<QWidget *>(*it); w && pictures.contains(w) && w->isVisibleTo(page))
                return w->objectName();
        return QString();
    };
    struct Caso {
        const char *modello;
        bool rear, duePunti;
        const char *atteso;
    };
    // The expected names carry the suffixes set on the page's widgets. The KAR705-A keeps one
    // line-art picture for both pick-point choices.
    const Caso casi[] = {
        {"KAR703-A", false, false, "Picture1_2"},   {"KAR703-A", true, false, "Picture1_1"},
        {"KAR703-A", false, true, "PictFRONT_2p_0"}, {"KAR703-A", true, true, "PictREAR_2p_1"},
        {"KAR701-A", false, false, "Picture1_701A"}, {"KAR701-A", false, true, "Picture2_701A"},
        {"MZR502-A", false, false, "PictFRONTmzr_2p"}, {"KAR705-A", false, false, "KAR705_lineart"},
        {"KAR705-A", false, true, "KAR705_lineart"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.modello) + (c.rear ? " REAR" : " FRONT") + (c.duePunti ? " 2 p.p." : " 1 p.p."));
        model(QLatin1String(c.modello));
        cabinets(8);
        openArray();
        // Boxes are clicked only when they differ from the case, so each case reaches its mounting
        // from whatever the page opened with.
        if (c.rear != page->ArrayFlgREAR->isChecked())
            page->ArrayFlgREAR->click();
        if (c.duePunti != page->ArrayFlg_2P->isChecked())
            page->ArrayFlg_2P->click();
        EXPECT_EQ(onTop(), QLatin1String(c.atteso));
        if (QLatin1String(c.modello) == QLatin1String("KAR701-A") && !c.duePunti) {
            // The chosen hole's marker shows on the picture on top.
            const int foro = mw.state().meccanica.foroFlybar;
            // Hole markers are named Shape5_ with a zero-based index, so hole 9 looks for
            // Shape5_8.
            const auto *dot = page->findChild<QWidget *>(QStringLiteral("Shape5_%1").arg(foro - 1));
            ASSERT_NE(dot, nullptr);
            EXPECT_TRUE(dot->isVisibleTo(page)) << foro;
        }
        // Back to the design's choice for the next model.
        if (page->ArrayFlg_2P->isChecked())
            page->ArrayFlg_1P->click();
        if (page->ArrayFlgREAR->isChecked())
            page->ArrayFlgREAR->click();
        mw.commandSwitch(nav::Pagina::Venue);
    }
}

// The patches over hole 17 of the KAR703-A flybar pictures take the bar's
// own colour, so the bar shows the sixteen holes the model has.
TEST_F(ArrayPage, TheHole17PatchesHideTheHoleOnBothMountings)
{
    model("KAR703-A");
    openArray();
    // Every marker is hidden so none of them covers the pixels sampled below.
    for (auto &gruppo : page->marcatori)
        for (auto &m : gruppo.second)
            m.second->hide();
    const auto centro = [](QWidget *w) { return w->geometry().center(); };
    // Hole 17 on Picture1[1] is where Shape1_0 sits. On Picture1[2] it takes Line16_2's x and
    // Shape1_37's y.
    const struct {
        QLabel *figura;
        QWidget *patch;
        QPoint foro17, foro16;
    } casi[] = {
        {page->Picture1[1], page->Hide17, centro(page->findChild<QWidget *>("Shape1_0")),
         centro(page->findChild<QWidget *>("Shape1_36"))},
        {page->Picture1[2], page->Hide17_2,
         QPoint(centro(page->findChild<QWidget *>("Line16_2")).x(), centro(page->findChild<QWidget *>("Shape1_37")).y()),
         centro(page->findChild<QWidget *>("Shape1_37"))},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.figura->objectName().toStdString());
        ASSERT_FALSE(c.patch->isHidden());
        // grab() renders the picture together with its child widgets, the patch included.
        const QImage img = c.figura->grab().toImage();
        EXPECT_EQ(img.pixelColor(c.foro16), QColor(Qt::white)) << "hole 16 is drawn";
        // The bar's colour is sampled 7 pixels below hole 16's centre.
        const QColor barra = img.pixelColor(c.foro16 + QPoint(0, 7));
        // A 9 by 9 square around hole 17's centre must be bar colour throughout, so no edge of the
        // hole shows past the patch.
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                ASSERT_EQ(img.pixelColor(c.foro17 + QPoint(dx, dy)), barra) << dx << "," << dy;
    }
}

// The ground-subwoofer advice the array page keeps (its hidden boxes) is the
// rule applied to what the venue page holds: the free-standing model picked,
// its count, indoor or outdoor, and the design's cabinets. Flown, the count
// follows the cabinets and the use; stacked, it is the count picked.
TEST(ArrayPageAdvice, TheGroundSubwooferAdviceFollowsTheVenuePagesChoices)
{
    // Flown with 8 cabinets, KAB406-A advises 8 outdoor and 4 indoor, and KAB408-A advises 4 and
    // 2. Stacked, the picked count passes through with "--" as the position. With no sub, flown
    // gives "--" everywhere and stacked keeps the model text.
    const struct {
        bool sospeso;
        const char *sub, *quanti;
        bool indoor;
        const char *modello, *numero, *posizione;
    } casi[] = {
        {true, "KAB406-A", "2", false, "KAB406-A", "8", "outdoor"},
        {true, "KAB406-A", "2", true, "KAB406-A", "4", "indoor"},
        {true, "KAB408-A", "3", false, "KAB408-A", "4", "outdoor"},
        {true, "KAB408-A", "3", true, "KAB408-A", "2", "indoor"},
        {true, "- no sub -", "", false, "--", "--", "--"},
        {false, "KAB408-A", "3", false, "KAB408-A", "3", "--"},
        {false, "KAB406-A", "5", true, "KAB406-A", "5", "--"},
        {false, "- no sub -", "", false, "- no sub -", "--", "--"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.sospeso ? "flown 8, " : "stacked 8, ") + c.sub + " x" + c.quanti +
                     (c.indoor ? " indoor" : " outdoor"));
        // A new recorder and main window for each case, outside the fixture, so each case starts
        // from a new project.
        ScopedMessageRecorder recorder;
        FormMDIControllo mw;
        FormVenue *v = test::iniziaProgetto(mw, "KAR703-A", c.sospeso);
        ASSERT_NE(v, nullptr);
        test::pick(v->ComboArrayNumber, QStringLiteral("8"));
        test::pick(v->ComboSubModel, QLatin1String(c.sub));
        // The count is picked only when the case gives one; an empty string skips it.
        if (*c.quanti)
            test::pick(v->ComboSubNumber, QLatin1String(c.quanti));
        // The opposite radio box is clicked only when the current choice differs from the case.
        if (c.indoor != v->SubFLG_inD->isChecked())
            (c.indoor ? v->SubFLG_inD : v->SubFLG_outD)->click();
        mw.toolbarButton("Command2")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << recorder.texts().join(" | ").toStdString();
        const FormArrayConfig *a = mw.arrayPage();
        EXPECT_EQ(a->TextSUB_Model->text(), QLatin1String(c.modello));
        EXPECT_EQ(a->TEXTSub_number->text(), QLatin1String(c.numero));
        EXPECT_EQ(a->TEXTSub_pos->text(), QLatin1String(c.posizione));
    }
}

// The verdict pictures are the design's own: the KAR705-A, judged by its
// component panel, shows none of the model before it.
TEST_F(ArrayPage, NoVerdictPictureOfTheModelBeforeStaysOnTheKar705)
{
    // Counts the verdict pictures of the four colours that would show with the page.
    auto verdetti = [this] {
        int n = 0;
        for (QLabel *l : {page->PictVERDE, page->PictGIALLO, page->PictARANCIO, page->PictROSSO})
            n += l->isVisibleTo(page);
        return n;
    };
    flown("KAR703-A", 8);
    // The KAR703-A shows exactly one verdict.
    ASSERT_EQ(verdetti(), 1);
    mw.commandSwitch(nav::Pagina::Venue);
    // Switching to the KAR705-A must leave no verdict picture of the model before and must show
    // the KAR705 safety panel instead.
    flown("KAR705-A", 8);
    EXPECT_EQ(verdetti(), 0);
    EXPECT_TRUE(page->masheraSafety705->isVisibleTo(page));
}
