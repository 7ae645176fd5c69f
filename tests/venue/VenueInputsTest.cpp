// The venue page's inputs as a user meets them: typed with the keyboard,
// picked with the mouse, checked against the project state, the angles and
// the messages.
#include "VenueFixture.h"

#include "app/FormMDIControllo.h"

#include "aiming/AimingEngine.h"
#include "platform/NumberText.h"
#include "state/VenueFields.h"
#include "venue/VenueInputs.h"
#include "inputs/VenueRules.h"
#include "venue/VenueWidgets.h"
#include "support/BoxTakesFocus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QFocusEvent>
#include <functional>

#include "controls/Venue.h"
#include "support/ModelloStampa.h"

namespace qlx::testing {
namespace {

const QString kRefit = QStringLiteral("Try using less cabinet or increase Array height");
const QString kTooLow = QStringLiteral("Array's height too low: try increasing height or decreasing box number.");

QString range(int a, int b) { return QStringLiteral("Value must be in range: [%1,%2]").arg(a).arg(b); }

class VenueInputsTest : public VenuePage {
protected:
    void start(const char *unit = "1")
    {
        writeFile("unit.ini", QByteArray(unit) + "\r\n");
        load();
        page->resize(1400, 900);
        page->show();
        // Activated at once, not by waiting on the window system: focus
        // events need an active window.
        QApplication::setActiveWindow(page.get());
        ASSERT_EQ(QApplication::activeWindow(), page.get());
        inputs = page->findChild<VenueInputs *>();
        ASSERT_TRUE(inputs);
        QObject::connect(page.get(), &FormVenue::ricalcolato, page.get(), [this] { ++recomputes; });
        recorder.clear();
    }

    // Clears the box with the keyboard, types the text and confirms with Enter.
    void type(QLineEdit *f, const QString &text, Qt::Key confirm = Qt::Key_Return)
    {
        f->setFocus(Qt::MouseFocusReason);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, text);
        QTest::keyClick(f, confirm);
    }

    // A user's pick: open the list and click the item.
    void pick(QComboBox *c, const QString &item)
    {
        const int i = c->findText(item);
        ASSERT_GE(i, 0) << item.toStdString() << " not in " << c->objectName().toStdString();
        c->showPopup();
        QAbstractItemView *v = c->view();
        const QRect r = v->visualRect(c->model()->index(i, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        if (c->view()->isVisible())
            c->hidePopup();
    }

    void click(QCheckBox *b)
    {
        ASSERT_TRUE(b->isVisibleTo(page.get()) && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    QStringList angles() const
    {
        QStringList out;
        for (int i = 1; i <= 20; ++i)
            out << page->Text11[i]->text();
        return out;
    }

    VenueInputs *inputs = nullptr;
    int recomputes = 0;
};

// ---------------------------------------------------------------------------
// Model, count and installation

TEST_F(VenueInputsTest, EachModelBringsItsValuesListsAndTables)
{
    start();
    struct Case {
        const char *name;
        catalogo::CodiceModello code;
        double height, offset;
        int lmin, lmax;
        QStringList numbers;
        const char *shown;
        QStringList free, flown;
        const char *tables;
        bool installEnabled;
    };
    const QStringList kab = {"- no sub -", "KAB406-A", "KAB408-A", "KAB409-A"};
    const Case cases[] = {
        {"KAR701-A", catalogo::Kar701, 29.17, 0.75, 0, 15, numeriDa(1, 12), "5",
         {"- no sub -", "KAR709-AS", "KAB406-A", "KAB408-A", "KAB409-A"}, {"- no sub -", "KAR709-AS"}, "STD", true},
        {"KAR705-A", catalogo::Kar705, 37.0, 0.26, -8, 11, numeriDa(4, 20), "6", kab, {"- no sub -"}, "705", false},
        {"MZR502-A", catalogo::Mzr502, 34.63, 0.75, -10, 8, numeriDa(1, 8), "6",
         {"- no sub -", "MZB604-A", "MZB607-A"}, {"- no sub -"}, "STD", true},
        {"KAR703-A", catalogo::Kar703, 29.17, 0.75, -8, 11, numeriDa(1, 16), "6", kab, {"- no sub -"}, "STD", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pick(page->ComboArrayModel, c.name);
        EXPECT_EQ(state.venue.codiceModello, c.code);
        EXPECT_EQ(state.ingressiVenue.modello, c.code);
        EXPECT_DOUBLE_EQ(state.modello.altezzaCassaCm, c.height);
        EXPECT_DOUBLE_EQ(state.modello.offsetFlybar, c.offset);
        EXPECT_EQ(state.modello.limiteAngoloMin, c.lmin);
        EXPECT_EQ(state.modello.limiteAngoloMax, c.lmax);
        EXPECT_EQ(comboItems(page->ComboArrayNumber), c.numbers);
        EXPECT_EQ(comboText(page->ComboArrayNumber), c.shown);
        EXPECT_EQ(state.venue.numeroCasse, QString(c.shown).toInt());
        EXPECT_EQ(comboItems(page->ComboSubModel), c.free);
        EXPECT_EQ(comboItems(page->ComboSubModel2), c.flown);
        EXPECT_EQ(state.tabelle.tabellaAttiva, c.tables);
        EXPECT_EQ(page->ArrayFLG_SUSP->isEnabled(), c.installEnabled);
        EXPECT_EQ(page->ArrayFLG_STACK->isEnabled(), c.installEnabled);
        EXPECT_TRUE(state.venue.flagSospeso);
        EXPECT_TRUE(page->Check2->isChecked());
        EXPECT_NE(page->Text11[1]->text(), QStringLiteral("--")); // the new array was aimed
    }
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
    // Picking the model in force changes nothing.
    const int before = recomputes;
    pick(page->ComboArrayModel, "KAR703-A");
    EXPECT_EQ(recomputes, before);
}

TEST_F(VenueInputsTest, InstallationSwitchAndKar705ForcesFlown)
{
    start();
    click(page->ArrayFLG_STACK);
    EXPECT_FALSE(state.venue.flagSospeso);
    EXPECT_TRUE(state.venue.flagStack);
    EXPECT_FALSE(page->ArrayFLG_SUSP->isChecked());
    EXPECT_EQ(comboItems(page->ComboArrayNumber), numeriDa(1, 8));
    EXPECT_EQ(comboText(page->ComboArrayNumber), "4");
    EXPECT_EQ(state.venue.numeroCasse, 4);
    EXPECT_TRUE(page->gridLabel[3]->isVisibleTo(page.get()));
    EXPECT_FALSE(page->gridLabel[0]->isVisibleTo(page.get()));
    EXPECT_TRUE(page->FrameStageAngle->isVisibleTo(page.get()));
    EXPECT_TRUE(page->Framestack->isVisibleTo(page.get()));
    EXPECT_FALSE(page->suspOptions->isVisibleTo(page.get()));
    EXPECT_EQ(comboText(page->ComboTextStageAngle), "0");
    EXPECT_EQ(comboItems(page->ComboSubModel2), QStringList({"- no sub -", "KAB406-A", "KAB408-A"}));
    EXPECT_TRUE(page->SubFLG_inD->isChecked());
    EXPECT_DOUBLE_EQ(state.venue.altezzaStack, 1.0); // the stack height is what the aiming uses
    EXPECT_EQ(page->Text11[4]->text(), numText(state.angoli.angoliCalc[1])); // base tilt in the bottom row

    pick(page->ComboArrayModel, "KAR705-A");
    EXPECT_TRUE(state.venue.flagSospeso);
    EXPECT_TRUE(page->ArrayFLG_SUSP->isChecked());
    EXPECT_FALSE(page->ArrayFLG_SUSP->isEnabled());
    EXPECT_FALSE(page->ArrayFLG_STACK->isEnabled());
    EXPECT_EQ(comboItems(page->ComboArrayNumber), numeriDa(4, 20));
    EXPECT_EQ(comboText(page->ComboArrayNumber), "6");
    EXPECT_EQ(state.tabelle.tabellaAttiva, "705");
    EXPECT_DOUBLE_EQ(state.modello.offsetFlybar, 0.26);
    EXPECT_FALSE(page->FrameStageAngle->isVisibleTo(page.get()));
    EXPECT_TRUE(page->gridLabel[0]->isVisibleTo(page.get()));

    pick(page->ComboArrayModel, "KAR703-A");
    EXPECT_EQ(state.tabelle.tabellaAttiva, "STD");
    EXPECT_TRUE(page->ArrayFLG_STACK->isEnabled());
    click(page->ArrayFLG_SUSP); // uncheck: stacked again through the pair
    EXPECT_FALSE(state.venue.flagSospeso);
    EXPECT_TRUE(page->ArrayFLG_STACK->isChecked());

    // Back to flown, by either box: the list shows 6, and a pick of 4 (the
    // stacked default) is a change that acts at once.
    for (QCheckBox *box : {page->ArrayFLG_STACK, page->ArrayFLG_SUSP}) {
        SCOPED_TRACE(box->objectName().toStdString());
        click(box);
        ASSERT_TRUE(state.venue.flagSospeso);
        EXPECT_EQ(comboText(page->ComboArrayNumber), "6");
        EXPECT_EQ(state.venue.numeroCasse, 6);
        pick(page->ComboArrayNumber, "4");
        EXPECT_EQ(state.venue.numeroCasse, 4);
        click(page->ArrayFLG_SUSP); // stacked again
        ASSERT_FALSE(state.venue.flagSospeso);
    }
}

TEST_F(VenueInputsTest, CabinetCountMustFitUnderTheArrayTop)
{
    start();
    pick(page->ComboArrayNumber, "16"); // top 9.25 m: 466.72 cm of cabinets fit
    EXPECT_EQ(state.venue.numeroCasse, 16);
    EXPECT_TRUE(recorder.texts().isEmpty());
    pick(page->ComboArrayNumber, "6");

    // Manual height 4 m: the box takes "4" typed with 9 cabinets (262.53 cm
    // and the flybar's 75 leave 62.47 cm), not with 10 (291.7 cm): the count
    // stops where the height typed again would be refused.
    click(page->SuspFLG_Manual);
    type(page->TEXT_manualH, "4");
    ASSERT_DOUBLE_EQ(state.venue.altezzaSospensione, 4.0);
    pick(page->ComboArrayNumber, "9");
    EXPECT_EQ(state.venue.numeroCasse, 9);
    recorder.clear();
    const QStringList before = angles();
    pick(page->ComboArrayNumber, "10");
    EXPECT_EQ(recorder.texts(), QStringList{kRefit});
    EXPECT_EQ(comboText(page->ComboArrayNumber), "9"); // the accepted count is back on show
    EXPECT_EQ(state.ingressiVenue.numeroCasse, "9");
    EXPECT_EQ(state.venue.numeroCasse, 9);
    EXPECT_EQ(angles(), before);
    // The next edit elsewhere captures the accepted count, never the refused one.
    type(page->TextCOV_end, "40");
    EXPECT_EQ(state.venue.numeroCasse, 9);

    // A stacked array stands on its stack: from 4 straight to 8 is fine.
    click(page->ArrayFLG_STACK);
    recorder.clear();
    pick(page->ComboArrayNumber, "8");
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_EQ(state.venue.numeroCasse, 8);
    EXPECT_TRUE(page->gridLabel[7]->isVisibleTo(page.get()));
}

TEST_F(VenueInputsTest, CountTooLowForTheCoverageIsPutBackWithABanner)
{
    start();
    const QStringList before = angles();
    pick(page->ComboArrayNumber, "2");
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_TRUE(page->WarningLabel->isVisible());
    EXPECT_TRUE(page->WarningLabel->text().contains("( low cabs' number warning )"));
    EXPECT_EQ(comboText(page->ComboArrayNumber), "6");
    EXPECT_EQ(state.ingressiVenue.numeroCasse, "6");
    EXPECT_EQ(state.venue.numeroCasse, 6);
    EXPECT_EQ(angles(), before);
    // The next accepted change clears the banner.
    pick(page->ComboArrayNumber, "8");
    EXPECT_FALSE(page->WarningLabel->isVisible());
    EXPECT_EQ(state.venue.numeroCasse, 8);
    EXPECT_NE(page->Text11[8]->text(), QStringLiteral("--"));
}

// ---------------------------------------------------------------------------
// Subwoofers

TEST_F(VenueInputsTest, FlownSubwooferFollowsTheCabinetCount)
{
    start();
    pick(page->ComboArrayModel, "KAR701-A");
    pick(page->ComboArrayNumber, "6");
    pick(page->ComboSubModel2, "KAR709-AS");
    EXPECT_EQ(comboItems(page->ComboSubN), QStringList({"1", "2", "3"}));
    EXPECT_EQ(comboText(page->ComboSubN), "1");
    EXPECT_TRUE(page->SuspSUBYes->isChecked());
    EXPECT_TRUE(page->ComboSubN->isVisibleTo(page.get()));
    EXPECT_EQ(state.venue.numSubSospesi, 1);
    pick(page->ComboSubN, "3");
    EXPECT_EQ(state.venue.numSubSospesi, 3);
    EXPECT_EQ(page->findChild<QObject *>("Grafico")->property("nSub").toFloat(), 3.0f);
    EXPECT_TRUE(recorder.texts().isEmpty());

    // Nine cabinets carry two at most: the limit is checked with the new count.
    pick(page->ComboArrayNumber, "9");
    EXPECT_EQ(recorder.texts(), QStringList{"You can't use more than 2 KAR709-AS with 9 KAR701-A"});
    EXPECT_EQ(comboText(page->ComboSubModel2), "- no sub -");
    EXPECT_FALSE(page->SuspSUBYes->isChecked());
    EXPECT_EQ(state.venue.numSubSospesi, 0);
    EXPECT_EQ(page->findChild<QObject *>("Grafico")->property("nSub").toFloat(), 0.0f);
    EXPECT_EQ(state.venue.numeroCasse, 9);

    // The choice is gone, so picking the subwoofer again acts at once.
    recorder.clear();
    pick(page->ComboSubModel2, "KAR709-AS");
    EXPECT_EQ(comboItems(page->ComboSubN), QStringList({"1", "2"}));
    EXPECT_TRUE(page->SuspSUBYes->isChecked());

    // The counts offered are those the cabinet count now takes, fewer
    // cabinets or more; the count chosen stays.
    pick(page->ComboArrayNumber, "7");
    EXPECT_EQ(comboItems(page->ComboSubN), QStringList({"1", "2", "3"}));
    pick(page->ComboSubN, "2");
    pick(page->ComboArrayNumber, "9");
    EXPECT_EQ(comboItems(page->ComboSubN), QStringList({"1", "2"}));
    EXPECT_EQ(comboText(page->ComboSubN), "2");
    EXPECT_EQ(state.venue.numSubSospesi, 2);
    pick(page->ComboSubN, "1");
    pick(page->ComboArrayNumber, "10");
    EXPECT_EQ(comboItems(page->ComboSubN), QStringList({"1"}));
    EXPECT_TRUE(recorder.texts().isEmpty());

    // Eleven cabinets carry none: back to no subwoofer, silently, and the
    // count list as a page that never had one shows it.
    pick(page->ComboSubModel2, "- no sub -");
    pick(page->ComboArrayNumber, "11");
    recorder.clear();
    pick(page->ComboSubModel2, "KAR709-AS");
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_EQ(comboText(page->ComboSubModel2), "- no sub -");
    EXPECT_EQ(comboItems(page->ComboSubN), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(comboText(page->ComboSubN), "1");
    EXPECT_EQ(state.venue.numSubSospesi, 0);
}

TEST_F(VenueInputsTest, FlownSubwooferRefusedForACountTheCoverageRefusesNamesThatCount)
{
    start();
    pick(page->ComboArrayModel, "KAR701-A");
    pick(page->ComboSubModel2, "KAR709-AS");
    recorder.clear();
    // One cabinet takes no subwoofer, and is too few for the coverage: the
    // subwoofer goes and the five cabinets stay.
    pick(page->ComboArrayNumber, "1");
    ASSERT_FALSE(recorder.texts().isEmpty());
    EXPECT_EQ(recorder.texts().first(), "You can't use more than 0 KAR709-AS with 1 KAR701-A");
    EXPECT_EQ(state.venue.numeroCasse, 5);
    EXPECT_EQ(comboText(page->ComboSubModel2), "- no sub -");
    EXPECT_EQ(state.venue.numSubSospesi, 0);
}

TEST_F(VenueInputsTest, StackedSubwoofersRaiseTheStackAndLeaveWithTheInstallation)
{
    start();
    click(page->ArrayFLG_STACK);
    pick(page->ComboSubModel2, "KAB408-A");
    EXPECT_EQ(comboItems(page->ComboSubN), QStringList({"1", "2", "3"}));
    EXPECT_EQ(page->HsubTot->text(), "0.7");
    EXPECT_EQ(page->TextSP_H->text(), "1.7");
    pick(page->ComboSubN, "3");
    EXPECT_EQ(page->HsubTot->text(), "2.1");
    EXPECT_EQ(page->TextSP_H->text(), "3.1");
    EXPECT_EQ(state.sub.numSubStack, 3);
    EXPECT_EQ(state.sub.tipoSubStack, catalogo::Kab408);
    EXPECT_EQ(state.sub.pesoSubStack, 73);
    EXPECT_DOUBLE_EQ(state.venue.altezzaStack, 3.1);
    // Back to no subwoofer: the array comes down onto the stage again.
    pick(page->ComboSubModel2, "- no sub -");
    EXPECT_EQ(state.sub.numSubStack, 0);
    EXPECT_EQ(page->HsubTot->text(), "0");
    EXPECT_EQ(page->TextSP_H->text(), "1");
    EXPECT_DOUBLE_EQ(state.venue.altezzaStack, 1.0);
    pick(page->ComboSubModel2, "KAB408-A");
    pick(page->ComboSubN, "3");
    ASSERT_DOUBLE_EQ(state.venue.altezzaStack, 3.1);

    // Flown and stacked again: the old subwoofers do not linger.
    click(page->ArrayFLG_SUSP);
    click(page->ArrayFLG_STACK);
    EXPECT_EQ(state.sub.numSubStack, 0);
    EXPECT_EQ(state.sub.tipoSubStack, catalogo::NessunSub);
    EXPECT_EQ(page->HsubTot->text(), "0");
    EXPECT_EQ(page->TextSP_H->text(), "1");
    EXPECT_DOUBLE_EQ(state.venue.altezzaStack, 1.0);
    pick(page->ComboSubModel2, "KAB408-A"); // acts again
    EXPECT_EQ(state.sub.tipoSubStack, catalogo::Kab408);

    // MZR502-A stacked: unlinked subwoofers.
    pick(page->ComboArrayModel, "MZR502-A");
    EXPECT_EQ(state.sub.numSubStack, 0);
    EXPECT_EQ(page->HsubTot->text(), "0");
    pick(page->ComboSubModel2, "MZB607-A unlinked");
    EXPECT_EQ(state.sub.tipoSubStack, catalogo::Mzb607);
    EXPECT_EQ(state.sub.pesoSubStack, 60);
    EXPECT_FALSE(state.venue.subCollegati);
    EXPECT_EQ(comboItems(page->ComboSubN), QStringList({"1", "2"}));

    // KAR701-A stacked shows 5 cabinets: the "+grid" marker moves to row 5.
    pick(page->ComboArrayModel, "KAR701-A");
    EXPECT_EQ(comboText(page->ComboArrayNumber), "5");
    EXPECT_TRUE(page->gridLabel[4]->isVisibleTo(page.get()));
    EXPECT_FALSE(page->gridLabel[5]->isVisibleTo(page.get()));
}

// In feet the subwoofers' height and the stack's total are heights like the
// others: two decimals, not every digit of the conversion.
TEST_F(VenueInputsTest, StackHeightsInFeetShowTwoDecimals)
{
    start("2");
    click(page->ArrayFLG_STACK);
    type(page->TextSP_H1, "4");
    pick(page->ComboSubModel2, "KAB408-A");
    pick(page->ComboSubN, "2");
    EXPECT_EQ(page->HsubTot->text(), "4.59"); // 2 x 0.7 m
    EXPECT_EQ(page->TextSP_H->text(), "8.59");
    EXPECT_NEAR(state.venue.altezzaStack, 8.59 / 3.28083, 1e-9);
    pick(page->ComboSubN, "3");
    EXPECT_EQ(page->HsubTot->text(), "6.89");
    EXPECT_EQ(page->TextSP_H->text(), "10.89");
    // Free subwoofers standing taller than the stage raise it the same way.
    pick(page->ComboSubModel2, "- no sub -");
    pick(page->ComboSubModel, "KAB406-A");
    pick(page->ComboSubNumber, "4");
    pick(page->ComboSubModel, "KAB408-A"); // the four shown, 0.7 m each, stand above the 4 ft stage
    EXPECT_EQ(page->TextSP_H->text(), "9.19");
}

TEST_F(VenueInputsTest, FreeSubwoofersAreClearedWithTheirList)
{
    start();
    pick(page->ComboSubModel, "KAB408-A");
    EXPECT_TRUE(page->ComboSubNumber->isEnabled());
    pick(page->ComboSubNumber, "4");
    EXPECT_EQ(state.sub.numSubFree, 4);
    EXPECT_EQ(state.sub.tipoSubFree, catalogo::Kab408);
    QObject *drawing = page->findChild<QObject *>("Grafico");
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->property("S10freeN").toInt(), 4);
    EXPECT_EQ(drawing->property("SUBfreeType").toString(), "KAB408-A");
    // A new free model: the shown count raises the stack box, then starts at 1.
    pick(page->ComboSubModel, "KAB406-A");
    EXPECT_EQ(page->TextSP_H->text(), "2.08");
    EXPECT_EQ(comboText(page->ComboSubNumber), "1");
    EXPECT_EQ(state.sub.numSubFree, 1);
    // A model switch empties the free list and the count with it.
    pick(page->ComboArrayModel, "MZR502-A");
    EXPECT_EQ(state.sub.numSubFree, 0);
    EXPECT_EQ(drawing->property("S10freeN").toInt(), 0);
    EXPECT_FALSE(page->ComboSubNumber->isEnabled());
    pick(page->ComboSubModel, "MZB604-A");
    pick(page->ComboSubNumber, "2");
    EXPECT_EQ(state.sub.numSubFree, 2);
    click(page->ArrayFLG_STACK);
    EXPECT_EQ(state.sub.numSubFree, 0);
    EXPECT_EQ(comboText(page->ComboSubModel), "- no sub -");
}

TEST_F(VenueInputsTest, SubButtonOfTheMainWindowFollowsTheFreeSubwoofers)
{
    FormMDIControllo mw;
    mw.show();
    mw.loadVenuePage();
    auto *venue = mw.findChild<FormVenue *>();
    ASSERT_TRUE(venue);
    QWidget *sub = mw.findChild<QWidget *>("CommandSub");
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->isHidden());
    pick(venue->ComboSubModel, "KAB406-A");
    EXPECT_FALSE(sub->isHidden());
    EXPECT_EQ(mw.state().sub.numSubFree, 1);
    pick(venue->ComboArrayModel, "KAR701-A");
    EXPECT_TRUE(sub->isHidden());
    pick(venue->ComboSubModel, "KAR709-AS");
    EXPECT_FALSE(sub->isHidden());
    pick(venue->ComboArrayModel, "KAR703-A"); // this switch clears them too
    EXPECT_TRUE(sub->isHidden());
    EXPECT_EQ(mw.state().sub.numSubFree, 0);
    pick(venue->ComboSubModel, "KAB408-A");
    QTest::mouseClick(venue->ArrayFLG_STACK, Qt::LeftButton, {}, QPoint(6, venue->ArrayFLG_STACK->height() / 2));
    EXPECT_TRUE(sub->isHidden());
    EXPECT_EQ(mw.state().sub.numSubFree, 0);
}

// ---------------------------------------------------------------------------
// Numeric fields

TEST_F(VenueInputsTest, OutOfRangeAndNonNumbersAreRefusedWithThePreviousValueBack)
{
    start();
    struct Case {
        QLineEdit *FormVenue::*field;
        const char *typed;
        QString message;
        const char *back;
    };
    const Case cases[] = {
        {&FormVenue::TextFL_lenght, "151", range(10, 150), "60"},
        {&FormVenue::TextCOV_end, "5", range(8, 60), "45"},
        {&FormVenue::TextCOV_begin, "51", range(3, 50), "6"},
        {&FormVenue::TextMT_H, "41", range(1, 40), "1"},
        {&FormVenue::TextSP_H1, "5", range(0, 4), "1"},
        {&FormVenue::TextFL_height, "46", range(0, 45), "0"},
        // Texts the keys allow that are no number.
        {&FormVenue::TextFL_lenght, ".", range(10, 150), "60"},
        {&FormVenue::TextCOV_end, "4.0.5", range(8, 60), "45"},
    };
    for (const Case &c : cases) {
        QLineEdit *f = (*page).*(c.field);
        SCOPED_TRACE(f->objectName().toStdString() + " " + c.typed);
        const ProjectState before = state;
        recorder.clear();
        type(f, c.typed);
        EXPECT_EQ(recorder.texts(), QStringList{c.message});
        EXPECT_EQ(f->text(), c.back);
        EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, before.venue.floorLunghezza);
        EXPECT_DOUBLE_EQ(state.venue.coperturaFine, before.venue.coperturaFine);
        EXPECT_DOUBLE_EQ(state.venue.altezzaMinTrim, before.venue.altezzaMinTrim);
    }
    // Limits are accepted.
    recorder.clear();
    type(page->TextFL_lenght, "150");
    type(page->TextFL_lenght, "10");
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 10.0);
    EXPECT_EQ(page->TextCOV_end->text(), "10"); // the coverage end followed the shorter floor
}

// Every field, in metres and in feet: a valid value is stored (in metres), an
// invalid one is refused with its range message and the previous value back.
TEST_F(VenueInputsTest, EveryFieldTakesAValidValueAndRefusesAnInvalidOne)
{
    struct Case {
        QLineEdit *FormVenue::*field;
        double DatiVenue::*member;
        const char *good, *bad;
        int lo, hi;
    };
    using F = FormVenue;
    using D = DatiVenue;
    const std::vector<Case> metres = {
        {&F::TextFL_lenght, &D::floorLunghezza, "80", "5", 10, 150},
        {&F::TextFL_height, &D::floorAltezza, "1", "50", 0, 45},
        {&F::TextPL1_lenght, &D::pl1Lunghezza, "8", "61", 1, 60},
        {&F::TextPL1_height, &D::pl1Altezza, "4", "31", 0, 30},
        {&F::TextPL1_ELEV, &D::pl1Elevazione, "2", "41", 0, 40},
        {&F::TextPL1_DIST, &D::pl1Distanza, "28", "81", 2, 80},
        {&F::TextPL2_lenght, &D::pl2Lunghezza, "12", "61", 1, 60},
        {&F::TextPL2_height, &D::pl2Altezza, "8", "31", 0, 30},
        {&F::TextPL2_ELEV, &D::pl2Elevazione, "7", "41", 0, 40},
        {&F::TextPL2_DIST, &D::pl2Distanza, "42", "81", 2, 80},
        {&F::TextCOV_begin, &D::coperturaInizio, "8", "91", 3, 90},
        {&F::TextCOV_end, &D::coperturaFine, "50", "5", 8, 80},
        {&F::TextMT_H, &D::altezzaMinTrim, "2", "41", 1, 40},
        {&F::TextMS_P, &D::puntoSospMax, "12", "41", 2, 40},
        {&F::TEXT_manualH, &D::altezzaSospensione, "9", "41", 3, 40},
        {&F::TextSP_H1, &D::altezzaStack, "2", "5", 0, 4},
    };
    const std::vector<Case> feet = {
        {&F::TextFL_lenght, &D::floorLunghezza, "260", "20", 33, 492},
        {&F::TextFL_height, &D::floorAltezza, "3", "160", 0, 148},
        {&F::TextPL1_lenght, &D::pl1Lunghezza, "26", "200", 3, 197},
        {&F::TextPL1_height, &D::pl1Altezza, "13", "100", 0, 98},
        {&F::TextPL1_ELEV, &D::pl1Elevazione, "7", "132", 0, 131},
        {&F::TextPL1_DIST, &D::pl1Distanza, "92", "263", 7, 262},
        {&F::TextPL2_lenght, &D::pl2Lunghezza, "39", "200", 3, 197},
        {&F::TextPL2_height, &D::pl2Altezza, "26", "100", 0, 98},
        {&F::TextPL2_ELEV, &D::pl2Elevazione, "23", "132", 0, 131},
        {&F::TextPL2_DIST, &D::pl2Distanza, "138", "263", 7, 262},
        {&F::TextCOV_begin, &D::coperturaInizio, "26", "296", 10, 295},
        {&F::TextCOV_end, &D::coperturaFine, "164", "20", 26, 259}, // floor 260 ft = 79 m
        {&F::TextMT_H, &D::altezzaMinTrim, "7", "132", 3, 131},
        {&F::TextMS_P, &D::puntoSospMax, "39", "132", 7, 131},
        {&F::TEXT_manualH, &D::altezzaSospensione, "30", "132", 10, 131},
        {&F::TextSP_H1, &D::altezzaStack, "7", "14", 0, 13},
    };
    for (const char *unit : {"1", "2"}) {
        state = ProjectState{};
        start(unit);
        const double f = state.unita.fattoreLunghezza();
        click(page->FlagPlane1);
        click(page->FlagPlane2);
        ASSERT_TRUE(state.venue.pl1Attivo && state.venue.pl2Attivo) << unit;
        for (const Case &c : *unit == '1' ? metres : feet) {
            QLineEdit *box = (*page).*(c.field);
            SCOPED_TRACE(std::string(unit) + " " + box->objectName().toStdString());
            if (c.field == &F::TEXT_manualH)
                click(page->SuspFLG_Manual);
            if (c.field == &F::TextSP_H1)
                click(page->ArrayFLG_STACK);
            recorder.clear();
            type(box, c.good);
            EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
            EXPECT_EQ(box->text(), c.good);
            EXPECT_NEAR(state.venue.*(c.member), QString(c.good).toDouble() / f, 1e-9);
            type(box, c.bad);
            ASSERT_FALSE(recorder.texts().isEmpty());
            EXPECT_EQ(recorder.texts().first(), range(c.lo, c.hi));
            EXPECT_EQ(box->text(), c.good);
            EXPECT_NEAR(state.venue.*(c.member), QString(c.good).toDouble() / f, 1e-9);
        }
    }
}

TEST_F(VenueInputsTest, KeyFilterZeroRefusalAndPaste)
{
    start();
    QLineEdit *f = page->TextFL_lenght;
    f->setFocus();
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClick(f, '0');
    EXPECT_EQ(recorder.texts(), QStringList{"Insert a value different from 0!"});
    EXPECT_EQ(f->text(), "");
    QTest::keyClicks(f, "1a -,0");
    EXPECT_EQ(f->text(), "10");
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 10.0);
    // "0" typed into an empty elevation is a value.
    recorder.clear();
    page->TextPL1_ELEV->setEnabled(true);
    page->TextPL1_ELEV->clear();
    QTest::keyClick(page->TextPL1_ELEV, '0');
    EXPECT_EQ(page->TextPL1_ELEV->text(), "0");
    EXPECT_TRUE(recorder.texts().isEmpty());
    // A paste is taken whole: a number goes in as it is.
    QApplication::clipboard()->setText("42.5");
    f->setFocus();
    f->clear();
    QTest::keySequence(f, QKeySequence::Paste);
    EXPECT_EQ(f->text(), "42.5");
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 42.5);
    // A pasted leading "0" meets the zero refusal as a typed one would.
    recorder.clear();
    QApplication::clipboard()->setText("055");
    f->clear();
    QTest::keySequence(f, QKeySequence::Paste);
    EXPECT_EQ(recorder.texts(), QStringList{"Insert a value different from 0!"});
    EXPECT_EQ(f->text(), "");
    f->setText("55");
    // Delete edits as usual.
    f->setCursorPosition(0);
    QTest::keyClick(f, Qt::Key_Delete);
    EXPECT_EQ(f->text(), "5");
}

TEST_F(VenueInputsTest, ZeroIntoAnEmptyBoxIsRefusedOnlyWhereTheFieldSaysSo)
{
    start();
    click(page->FlagPlane1);
    click(page->FlagPlane2);
    using F = FormVenue;
    struct Caso {
        QLineEdit *F::*campo;
        bool rifiuta;
        QCheckBox *F::*prima = nullptr; // the box that makes the field reachable
    };
    const Caso casi[] = {
        {&F::TextFL_lenght, true},  {&F::TextFL_height, true},  {&F::TextPL1_lenght, false},
        {&F::TextPL1_height, true}, {&F::TextPL1_ELEV, false},  {&F::TextPL1_DIST, true},
        {&F::TextPL2_lenght, true}, {&F::TextPL2_height, true}, {&F::TextPL2_ELEV, false},
        {&F::TextPL2_DIST, true},   {&F::TextCOV_begin, true},  {&F::TextCOV_end, true},
        {&F::TextMT_H, true},       {&F::TextMS_P, true},
        {&F::TEXT_manualH, true, &F::SuspFLG_Manual},
        {&F::TextSP_H1, false, &F::ArrayFLG_STACK},
    };
    for (const Caso &c : casi) {
        if (c.prima)
            click((*page).*(c.prima));
        QLineEdit *f = (*page).*(c.campo);
        SCOPED_TRACE(f->objectName().toStdString());
        ASSERT_TRUE(f->isEnabled());
        const QString prima = f->text();
        f->setFocus(Qt::MouseFocusReason);
        f->clear();
        // The box takes the focus while it is open, as on screen.
        test::BoxTakesFocus box;
        QTest::keyClick(f, '0');
        EXPECT_EQ(box.texts(), c.rifiuta ? QStringList{"Insert a value different from 0!"} : QStringList{});
        EXPECT_EQ(f->text(), c.rifiuta ? "" : "0");
        // A "0" after another character is a digit like any other.
        QTest::keyClicks(f, "10");
        EXPECT_EQ(f->text(), c.rifiuta ? "10" : "010");
        f->setText(prima);
    }
}

TEST_F(VenueInputsTest, CoverageBeginNotBeforeTheEndIsRefused)
{
    start();
    const auto angoli = state.angoli.angoliOut;
    ASSERT_NE(angoli[2], 0.0);
    for (const char *inizio : {"50", "45"}) {
        recorder.clear();
        type(page->TextCOV_begin, inizio);
        EXPECT_EQ(recorder.texts(), QStringList{"Value must be less than the coverage end: [45]"}) << inizio;
        EXPECT_EQ(page->TextCOV_begin->text(), "6") << inizio;
        EXPECT_DOUBLE_EQ(state.venue.coperturaInizio, 6.0) << inizio;
        EXPECT_EQ(state.angoli.angoliOut, angoli) << inizio;
    }
    recorder.clear();
    type(page->TextCOV_begin, "20");
    EXPECT_FALSE(recorder.texts().join(" ").contains("Value must")) << recorder.texts().join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(state.venue.coperturaInizio, 20.0);
}

TEST_F(VenueInputsTest, CoverageEndNotAfterTheBeginIsRefused)
{
    start();
    const struct {
        const char *inizio, *fine;
    } casi[] = {{"20", "15"}, {"20", "20"}, {"12.5", "12"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(::testing::Message() << "begin " << c.inizio << ", end " << c.fine);
        type(page->TextCOV_begin, c.inizio);
        const auto angoli = state.angoli.angoliOut;
        const double fine = state.venue.coperturaFine;
        recorder.clear();
        type(page->TextCOV_end, c.fine);
        EXPECT_EQ(recorder.texts(),
                  QStringList{QStringLiteral("Value must be greater than the coverage begin: [%1]").arg(c.inizio)});
        EXPECT_EQ(page->TextCOV_end->text(), numText(fine));
        EXPECT_DOUBLE_EQ(state.venue.coperturaFine, fine);
        EXPECT_EQ(state.angoli.angoliOut, angoli);
    }
    recorder.clear();
    type(page->TextCOV_end, "30");
    EXPECT_FALSE(recorder.texts().join(" ").contains("Value must")) << recorder.texts().join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 30.0);
}

// The end the box shows is the end: also one the aiming shortened to a
// balcony's end. A begin at or past it is refused, and nothing is pushed.
TEST_F(VenueInputsTest, CoverageBeginPastAShortenedEndIsRefused)
{
    start();
    click(page->FlagPlane1); // plane 1 from 30 m to 40 m: the end of 45 is shortened to 40
    ASSERT_EQ(page->TextCOV_end->text(), "40");
    ASSERT_TRUE(page->cov_warning->isVisibleTo(page.get()));
    const auto angoli = state.angoli.angoliOut;
    for (const char *inizio : {"46", "40"}) {
        recorder.clear();
        type(page->TextCOV_begin, inizio);
        EXPECT_EQ(recorder.texts(), QStringList{"Value must be less than the coverage end: [40]"}) << inizio;
        EXPECT_EQ(page->TextCOV_begin->text(), "6") << inizio;
        EXPECT_DOUBLE_EQ(state.venue.coperturaInizio, 6.0) << inizio;
        EXPECT_EQ(page->TextPL1_DIST->text(), "30") << "no plane pushed for a refused begin";
        EXPECT_DOUBLE_EQ(state.venue.pl1Distanza, 30.0);
        EXPECT_EQ(page->TextCOV_end->text(), "40");
        EXPECT_EQ(state.angoli.angoliOut, angoli) << inizio;
    }
    // Before the shortened end the begin is taken and the plane moves on.
    recorder.clear();
    type(page->TextCOV_begin, "35");
    EXPECT_FALSE(recorder.texts().join(" ").contains("Value must")) << recorder.texts().join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(state.venue.coperturaInizio, 35.0);
    EXPECT_EQ(page->TextPL1_DIST->text(), "36");
}

// A shorter floor takes the coverage end with it: never to or before the
// coverage begin.
TEST_F(VenueInputsTest, FloorEndingAtOrBeforeTheCoverageBeginIsRefused)
{
    start();
    type(page->TextFL_lenght, "107");
    type(page->TextCOV_begin, "35");
    type(page->TextCOV_end, "100");
    ASSERT_DOUBLE_EQ(state.venue.coperturaFine, 100.0);
    ASSERT_DOUBLE_EQ(state.venue.floorLunghezza, 107.0);
    const auto angoli = state.angoli.angoliOut;
    for (const char *pavimento : {"24", "35"}) {
        recorder.clear();
        type(page->TextFL_lenght, pavimento);
        EXPECT_EQ(recorder.texts(), QStringList{"Value must be greater than the coverage begin: [35]"}) << pavimento;
        EXPECT_EQ(page->TextFL_lenght->text(), "107") << pavimento;
        EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 107.0) << pavimento;
        EXPECT_EQ(page->TextCOV_end->text(), "100") << pavimento;
        EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 100.0) << pavimento;
        EXPECT_EQ(state.angoli.angoliOut, angoli) << pavimento;
    }
    // Beyond the begin the floor is taken and the end follows it.
    recorder.clear();
    type(page->TextFL_lenght, "40");
    EXPECT_FALSE(recorder.texts().join(" ").contains("Value must")) << recorder.texts().join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 40.0);
    EXPECT_EQ(page->TextCOV_end->text(), "40");
    EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 40.0);
}

// Aimed at plane 2, the array hears plane 2's audience as plane 2's own
// Seated box says; plane 1's box changes nothing there.
TEST_F(VenueInputsTest, AimAtPlaneTwoTakesItsOwnSeatedBox)
{
    start();
    click(page->FlagPlane1);
    click(page->FlagPlane2);
    // Plane 2 (40 to 55 m, 6 to 16 m high) ends highest and holds an end of 45.
    type(page->TextCOV_end, "45");
    ASSERT_EQ(page->TextCOV_end->text(), "45");
    ASSERT_TRUE(page->cov_warning->isHidden());
    ASSERT_TRUE(page->PL1FlgSeated->isChecked());
    ASSERT_TRUE(page->PL2FlgSeated->isChecked());
    const auto extra = [this] { return parseNumber(page->extraBalcony->text()).value_or(-1000); };
    const double entrambiSeduti = extra();

    click(page->PL2FlgSeated); // plane 2 standing, plane 1 seated
    ASSERT_TRUE(page->PL2FlgStanding->isChecked());
    const double soloUnoSeduto = extra();
    click(page->PL1FlgSeated); // both standing
    ASSERT_TRUE(page->PL1FlgStanding->isChecked());
    const double nessunoSeduto = extra();
    click(page->PL2FlgSeated); // plane 2 seated, plane 1 standing
    const double soloDueSeduto = extra();

    EXPECT_EQ(soloUnoSeduto, nessunoSeduto);
    EXPECT_EQ(soloDueSeduto, entrambiSeduti);
    // Standing ears are 0.75 m higher, so the aim rises above the seated one.
    EXPECT_GT(nessunoSeduto, entrambiSeduti + 0.5);
}

// A plane's seated box is an input like any other: the capture records its
// change, so a count the new ear height rejects puts the box back, not an
// older, unrelated change.
TEST_F(VenueInputsTest, PlaneSeatThatRejectsTheCountIsPutBack)
{
    start();
    click(page->FlagPlane1); // plane 1 from 30 m to 40 m, seated
    type(page->TextCOV_end, "33"); // on plane 1
    pick(page->ComboArrayNumber, "3");
    ASSERT_EQ(state.venue.numeroCasse, 3);
    ASSERT_TRUE(page->PL1FlgSeated->isChecked());
    ASSERT_FALSE(page->WarningLabel->text().contains("low cabs")) << page->WarningLabel->text().toStdString();
    const auto angoli = state.angoli.angoliOut;

    // Standing ears ask three cabinets for too much: the count check rejects
    // the run and its undo seats plane 1 again.
    click(page->PL1FlgStanding);
    EXPECT_TRUE(page->PL1FlgSeated->isChecked());
    EXPECT_FALSE(page->PL1FlgStanding->isChecked());
    EXPECT_EQ(page->TextCOV_end->text(), "33");
    EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 33.0);
    EXPECT_EQ(state.venue.numeroCasse, 3);
    EXPECT_EQ(state.angoli.angoliOut, angoli);
}

// Switching a plane off brings the coverage end back to the floor's end;
// where that lies at or before the begin, the switch is refused with a
// message that says so (not one about a value never typed) and the plane
// stays on.
TEST_F(VenueInputsTest, PlaneSwitchedOffNeverPullsTheEndOntoTheBegin)
{
    struct Case {
        const char *floor, *distance, *length, *elevation, *height, *end, *begin;
        const char *floorAfter, *distanceAfter, *message;
    } cases[] = {
        // the end would come back to the floor's 40, onto the begin
        {"30", "35", "20", "5", "6", "52", "40", "40", "41",
         "PLANE 1 can't be switched off while the coverage begins at 40 m: the coverage end would fall on or before it."},
        // and below it
        {"40", "30", "45", "1", "5", "70", "55", "50", "56",
         "PLANE 1 can't be switched off while the coverage begins at 55 m: the coverage end would fall on or before it."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.end);
        page.reset();
        state = ProjectState{};
        start();
        type(page->TextFL_lenght, c.floor);
        click(page->FlagPlane1);
        type(page->TextPL1_DIST, c.distance);
        type(page->TextPL1_lenght, c.length);
        type(page->TextPL1_ELEV, c.elevation);
        type(page->TextPL1_height, c.height);
        type(page->TextCOV_end, c.end);
        type(page->TextCOV_begin, c.begin);
        ASSERT_EQ(page->TextFL_lenght->text(), c.floorAfter);
        ASSERT_EQ(page->TextPL1_DIST->text(), c.distanceAfter);
        ASSERT_EQ(page->TextCOV_end->text(), c.end);
        const auto angoli = state.angoli.angoliOut;
        recorder.clear();
        recomputes = 0;
        click(page->FlagPlane1);
        EXPECT_EQ(recorder.texts(), QStringList{c.message});
        EXPECT_TRUE(page->FlagPlane1->isChecked());
        EXPECT_TRUE(state.venue.pl1Attivo);
        EXPECT_TRUE(page->TextPL1_lenght->isEnabled());
        EXPECT_EQ(state.ingressiVenue.voce(campoVenue("FlagPlane1")->voceProgetto), "1");
        EXPECT_EQ(page->TextCOV_end->text(), c.end);
        EXPECT_EQ(numText(state.venue.coperturaFine), c.end);
        EXPECT_EQ(state.angoli.angoliOut, angoli);
        EXPECT_EQ(recomputes, 0);
    }
    // With the floor past the begin the plane goes off as before.
    type(page->TextFL_lenght, "80");
    recorder.clear();
    click(page->FlagPlane1);
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
    EXPECT_FALSE(state.venue.pl1Attivo);
    EXPECT_FALSE(page->TextPL1_lenght->isEnabled());
}

// Classic Theater switches PLANE 2 off. Where that is refused, the whole
// click is: the message says why, and every box, text, visibility and value
// of the page is as before the click. Where it is not, all of it applies.
TEST_F(VenueInputsTest, ClassicTheaterTakesPlaneTwoAwayWholeOrNotAtAll)
{
    // Everything the click could touch: the page's named widgets as a user
    // sees them, the state behind them and the entries the project keeps.
    const auto page_ = [this] {
        QStringList out;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (w->objectName().isEmpty())
                continue;
            QString t = w->objectName() + (w->isVisibleTo(page.get()) ? " shown" : " hidden")
                        + (w->isEnabled() ? "" : " disabled");
            if (auto *c = qobject_cast<QCheckBox *>(w))
                t += c->isChecked() ? " [x]" : " [ ]";
            else if (auto *e = qobject_cast<QLineEdit *>(w))
                t += " \"" + e->text() + "\"";
            else if (auto *l = qobject_cast<QLabel *>(w))
                t += " \"" + l->text() + "\"";
            out << t;
        }
        const DatiVenue &v = state.venue;
        for (double d : {v.floorLunghezza, v.coperturaInizio, v.coperturaFine, v.pl1Lunghezza, v.pl1Distanza,
                         v.pl2Lunghezza, v.pl2Distanza})
            out << numText(d);
        out << QString::number(v.pl1Attivo) << QString::number(v.pl2Attivo) << state.ingressiVenue.lunghezzaTeatro;
        for (auto it = state.ingressiVenue.voci.cbegin(); it != state.ingressiVenue.voci.cend(); ++it)
            out << QString::number(it.key()) + "=" + it.value();
        for (double a : state.angoli.angoliOut)
            out << numText(a);
        return out;
    };
    struct Case {
        const char *unit, *floor, *length, *end, *begin;
        const char *message; // empty: the click is taken
    } cases[] = {
        // Plane 2 off brings the end back to the floor's 50, before the begin.
        {"1", "40", "40", "70", "55",
         "PLANE 2 can't be switched off while the coverage begins at 55 m: the coverage end would fall on or before it."},
        {"2", "40", "40", "70", "55",
         "PLANE 2 can't be switched off while the coverage begins at 55 ft: the coverage end would fall on or before it."},
        // A begin before the floor's end: plane 2 goes off, the theatre comes on.
        {"1", "40", "40", "70", "45", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "unit " << c.unit << ", begin " << c.begin);
        page.reset();
        state = ProjectState{};
        start(c.unit);
        type(page->TextFL_lenght, c.floor);
        click(page->FlagPlane2);
        type(page->TextPL2_lenght, c.length);
        type(page->TextCOV_end, c.end);
        type(page->TextCOV_begin, c.begin);
        ASSERT_EQ(page->TextFL_lenght->text(), "50") << "the end near the floor's end lengthened it";
        ASSERT_TRUE(page->FlagPlane2->isChecked());
        const QString length1 = page->TextPL1_lenght->text();
        const QStringList before = page_();
        recorder.clear();
        recomputes = 0;

        click(page->Check_theater);
        if (*c.message) {
            EXPECT_EQ(recorder.texts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_FALSE(page->Check_theater->isChecked());
            EXPECT_EQ(recomputes, 0);
            const QStringList after = page_();
            EXPECT_EQ(after.size(), before.size());
            for (qsizetype i = 0; i < std::min(after.size(), before.size()); ++i)
                EXPECT_EQ(after[i].toStdString(), before[i].toStdString());
            continue;
        }
        EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
        EXPECT_TRUE(page->Check_theater->isChecked());
        EXPECT_FALSE(page->FlagPlane2->isChecked());
        EXPECT_FALSE(state.venue.pl2Attivo);
        EXPECT_FALSE(page->TextPL2_lenght->isEnabled());
        EXPECT_TRUE(page->TextPL1_lenght->isHidden());
        EXPECT_TRUE(page->LabelPL1_lenght->isHidden());
        EXPECT_EQ(page->TextPL1_lenght->text(), "0.1");
        EXPECT_EQ(page->TextCOV_end->text(), "50") << "back to the floor's end";
        EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 50.0);
        EXPECT_EQ(state.ingressiVenue.voce(campoVenue("Check_theater")->voceProgetto), "1");
        EXPECT_EQ(state.ingressiVenue.voce(campoVenue("FlagPlane2")->voceProgetto), "0");
        EXPECT_GE(recomputes, 1);
        // Off again: plane 1's length comes back, plane 2 stays off.
        click(page->Check_theater);
        EXPECT_FALSE(page->TextPL1_lenght->isHidden());
        EXPECT_EQ(page->TextPL1_lenght->text(), length1);
        EXPECT_FALSE(page->FlagPlane2->isChecked());
    }
}

// The base tilt of a stacked array, clamped to the model's limit, moves the
// begin where the clamped beam lands (57.81 m here, shown as 58). An end at
// or before it is refused in typing's words and the next whole end past the
// begin taken (the start-up end lies before it too), so that both boxes take
// their texts again; a refused begin brings back the 58 the box showed, not
// every digit.
TEST_F(VenueInputsTest, StackedClampMovingTheBegin)
{
    const QString noZone = QString::fromLatin1(mira::testi::kInizioFine);
    struct Case {
        const char *end;
        const char *endAfter;
        QStringList said;
    } cases[] = {{"12.7", "59", {"Value must be greater than the coverage begin: [58]"}}, {"65", "65", {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.end);
        page.reset();
        state = ProjectState{};
        start();
        type(page->TextFL_lenght, c.said.isEmpty() ? "69" : "31");
        type(page->TextCOV_end, c.end);
        type(page->TextCOV_begin, "5.5");
        pick(page->ComboArrayModel, "KAR701-A");
        click(page->ArrayFLG_STACK);
        pick(page->ComboArrayNumber, "8");
        type(page->TextSP_H1, "0.2");
        pick(page->ComboTextStageAngle, "4");
        type(page->TextFL_lenght, "69");
        recorder.clear();
        type(page->TextFL_height, "1.85");
        EXPECT_EQ(recorder.texts(), c.said);
        ASSERT_EQ(page->TextCOV_begin->text(), "58");
        ASSERT_EQ(page->TextCOV_end->text(), c.endAfter);
        EXPECT_FALSE(page->WarningLabel->text().contains(noZone)) << page->WarningLabel->text().toStdString();
        EXPECT_NEAR(state.venue.coperturaInizio, 57.8108108108108, 1e-9);
        // The end put past the begin, and the begin, take their own texts again.
        for (QLineEdit *box : {page->TextCOV_begin, page->TextCOV_end}) {
            if (c.said.isEmpty())
                break;
            recorder.clear();
            type(box, box->text());
            EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
            EXPECT_EQ(page->TextCOV_end->text(), c.endAfter);
        }
        recorder.clear();
        type(page->TextCOV_begin, "70");
        EXPECT_EQ(recorder.texts(),
                  QStringList{QStringLiteral("Value must be less than the coverage end: [%1]").arg(c.endAfter)});
        EXPECT_EQ(page->TextCOV_begin->text(), "58");
        recorder.clear();
        type(page->TextCOV_end, "43.1");
        EXPECT_EQ(recorder.texts(), QStringList{"Value must be greater than the coverage begin: [58]"});
        EXPECT_EQ(page->TextCOV_end->text(), c.endAfter);
    }
}

// A refused run puts back the last recorded change, which may be a begin
// typed long before, while the aiming has since clipped the end to a plane:
// a begin at or past that end (or an end at or before the begin) is not put
// back, and nothing is recomputed for it.
TEST_F(VenueInputsTest, UndoNeverPutsBackABeginPastTheClippedEnd)
{
    start();
    type(page->TextFL_lenght, "100");
    type(page->TextCOV_end, "80");
    type(page->TextCOV_begin, "30");
    click(page->FlagPlane1);
    type(page->TextPL1_DIST, "35");
    type(page->TextPL1_lenght, "5");
    ASSERT_EQ(page->TextCOV_end->text(), "40") << "clipped to the plane's end";
    struct Case {
        QLineEdit *box;
        const char *recorded;
        bool putBack;
    } cases[] = {
        {page->TextCOV_begin, "60", false}, {page->TextCOV_begin, "40", false}, {page->TextCOV_begin, "20", true},
        {page->TextCOV_end, "30", false},   {page->TextCOV_end, "25", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.recorded);
        const QString before = c.box->text();
        page->tracciaModifica(c.box, QStringLiteral("Text"), QString::fromLatin1(c.recorded));
        recomputes = 0;
        page->ripristinaModifica();
        EXPECT_EQ(c.box->text(), c.putBack ? QString::fromLatin1(c.recorded) : before);
        EXPECT_EQ(recomputes, c.putBack ? 1 : 0);
        EXPECT_GT(state.venue.coperturaFine, state.venue.coperturaInizio);
        if (c.putBack)
            type(c.box, before);
    }
}

TEST_F(VenueInputsTest, ValidationRunsOnceOnEnterTabOrLeaving)
{
    start();
    type(page->TextCOV_end, "40");
    const int afterEnter = recomputes;
    EXPECT_GE(afterEnter, 1);
    page->TextFL_height->setFocus(); // leaving after Enter: nothing more
    EXPECT_EQ(recomputes, afterEnter);
    type(page->TextCOV_end, "41", Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 41.0);
    EXPECT_EQ(recomputes, afterEnter + 1);
    // A change left without Enter is validated when the field is left.
    page->TextCOV_end->setFocus();
    page->TextCOV_end->selectAll();
    QTest::keyClicks(page->TextCOV_end, "38");
    page->TextMT_H->setFocus();
    EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 38.0);
    EXPECT_EQ(recomputes, afterEnter + 2);
    // Left untouched: nothing.
    page->TextCOV_end->setFocus();
    page->TextMT_H->setFocus();
    EXPECT_EQ(recomputes, afterEnter + 2);
    EXPECT_EQ(page->TextMT_H->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(page->TextCOV_end->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST_F(VenueInputsTest, CoverageEndLengthensTheFloorUpToItsMaximum)
{
    start();
    type(page->TextCOV_end, "54");
    EXPECT_EQ(page->TextFL_lenght->text(), "60");
    type(page->TextCOV_end, "56");
    EXPECT_EQ(page->TextFL_lenght->text(), "70");
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 70.0);
    EXPECT_EQ(state.ingressiVenue.range("TextCOV_end"), "  8- 70");
    type(page->TextCOV_end, "70");
    EXPECT_EQ(page->TextFL_lenght->text(), "80");
    for (const char *e : {"80", "90", "100", "110", "120", "130", "140", "150"})
        type(page->TextCOV_end, e);
    EXPECT_EQ(page->TextFL_lenght->text(), "150"); // never past the floor's own range
    recorder.clear();
    type(page->TextFL_lenght, "150");
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_FALSE(page->WarningLabel->isVisible() && page->WarningLabel->text().contains("Value"));
}

TEST_F(VenueInputsTest, CoverageBeginMovesThePlanesAndKeepsTheirRangesUsable)
{
    start();
    click(page->FlagPlane1);
    ASSERT_TRUE(state.venue.pl1Attivo);
    ASSERT_TRUE(page->TextPL1_DIST->isEnabled());
    type(page->TextCOV_begin, "35");
    EXPECT_EQ(page->TextPL1_DIST->text(), "36");
    EXPECT_EQ(state.ingressiVenue.range("TextPL1_DIST"), " 36- 80");
    EXPECT_EQ(state.ingressiVenue.range("TextPL2_DIST"), " 36- 80"); // also while plane 2 is off
    EXPECT_DOUBLE_EQ(state.venue.pl1Distanza, 36.0);

    // The floor entry widens the begin's range to 90; a begin of 85 then
    // still leaves a distance the planes can take. (The end lies on plane 1,
    // which reaches past it, so the aiming keeps it where it was typed.)
    type(page->TextFL_lenght, "120");
    EXPECT_EQ(state.ingressiVenue.range("TextCOV_begin"), "  3- 90");
    type(page->TextPL1_lenght, "60");
    type(page->TextCOV_end, "95");
    ASSERT_EQ(page->TextCOV_end->text(), "95");
    type(page->TextCOV_begin, "85");
    EXPECT_EQ(page->TextPL1_DIST->text(), "86");
    EXPECT_EQ(state.ingressiVenue.range("TextPL1_DIST"), " 86- 86");
    recorder.clear();
    type(page->TextPL1_DIST, "86");
    EXPECT_FALSE(recorder.texts().contains(range(86, 80)));
    EXPECT_DOUBLE_EQ(state.venue.pl1Distanza, 86.0);
}

TEST_F(VenueInputsTest, PlaneFieldsSwitchAndSeatedPairs)
{
    start();
    EXPECT_FALSE(page->TextPL1_lenght->isEnabled());
    click(page->FlagPlane1);
    EXPECT_TRUE(page->TextPL1_lenght->isEnabled());
    EXPECT_FALSE(page->PL1_OFF->isVisibleTo(page.get()));
    recorder.clear();
    type(page->TextPL1_lenght, "0");
    EXPECT_EQ(recorder.texts(), QStringList{range(1, 60)});
    EXPECT_EQ(page->TextPL1_lenght->text(), "10");
    recorder.clear();
    type(page->TextPL1_ELEV, "0");
    EXPECT_DOUBLE_EQ(state.venue.pl1Elevazione, 0.0);
    // A plane that would end past the floor extends the coverage range.
    type(page->TextPL1_lenght, "40");
    EXPECT_EQ(state.ingressiVenue.range("TextCOV_end"), "  8- 70");

    const int before = recomputes;
    click(page->FLOORFlgStanding); // checked -> unchecked: seated
    EXPECT_TRUE(page->FLOORFlgSeated->isChecked());
    EXPECT_TRUE(state.venue.floorSeduto);
    EXPECT_EQ(recomputes, before + 2); // both boxes of the pair recompute
    // A floor rising over the plane's start: range message, then the crossing, value back.
    recorder.clear();
    type(page->TextFL_height, "46");
    ASSERT_EQ(recorder.texts().size(), 2);
    EXPECT_EQ(recorder.texts().at(0), range(0, 45));
    EXPECT_EQ(page->TextFL_height->text(), "0");
    EXPECT_DOUBLE_EQ(state.venue.floorAltezza, 0.0);

    click(page->FlagPlane1);
    EXPECT_FALSE(state.venue.pl1Attivo);
    EXPECT_TRUE(page->PL1_OFF->isVisibleTo(page.get()));
    // Switched on over a floor that already covers its start: refused, off again.
    type(page->TextFL_height, "20");
    recorder.clear();
    click(page->FlagPlane1);
    EXPECT_EQ(recorder.texts().size(), 1);
    EXPECT_FALSE(page->FlagPlane1->isChecked());
    EXPECT_FALSE(state.venue.pl1Attivo);
    EXPECT_FALSE(page->TextPL1_DIST->isEnabled());
    EXPECT_TRUE(page->PL1_OFF->isVisibleTo(page.get()));
}

// ---------------------------------------------------------------------------
// Height and stage fields

TEST_F(VenueInputsTest, HeightFieldsAndTheirChecks)
{
    start();
    int before = recomputes;
    type(page->TextMT_H, "41");
    EXPECT_EQ(recorder.texts(), QStringList{range(1, 40)});
    EXPECT_EQ(page->TextMT_H->text(), "1");
    EXPECT_EQ(recomputes, before + 1); // refilled and recomputed all the same

    recorder.clear();
    type(page->TextMS_P, "1");
    EXPECT_EQ(recorder.texts(), QStringList({range(2, 40), kTooLow}));
    EXPECT_EQ(page->TextMS_P->text(), "10");
    recorder.clear();
    type(page->TextMS_P, "12");
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_DOUBLE_EQ(state.venue.puntoSospMax, 12.0);
    EXPECT_DOUBLE_EQ(state.venue.altezzaSospensione, 11.25);

    // Manual height: the new height decides, so a raise passes with many cabinets.
    click(page->SuspFLG_Manual);
    type(page->TEXT_manualH, "6");
    pick(page->ComboArrayNumber, "14");
    ASSERT_EQ(state.venue.numeroCasse, 14);
    recorder.clear();
    type(page->TEXT_manualH, "4");
    EXPECT_EQ(recorder.texts(), QStringList{kTooLow});
    EXPECT_EQ(page->TEXT_manualH->text(), "6");
    recorder.clear();
    type(page->TEXT_manualH, "10");
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_DOUBLE_EQ(state.venue.altezzaSospensione, 10.0);
    before = recomputes;
    type(page->TEXT_manualH, "");
    EXPECT_EQ(page->TEXT_manualH->text(), "10");
    EXPECT_EQ(recomputes, before);
}

TEST_F(VenueInputsTest, StageHeightMemoryAndMinimum)
{
    start();
    click(page->ArrayFLG_STACK);
    // Refused before anything was accepted: the default comes back, not a blank.
    type(page->TextSP_H1, "5");
    EXPECT_EQ(recorder.texts(), QStringList{range(0, 4)});
    EXPECT_EQ(page->TextSP_H1->text(), "1");
    recorder.clear();
    type(page->TextSP_H1, "");
    EXPECT_EQ(recorder.texts(), QStringList{"Insert a correct value!"});
    EXPECT_EQ(page->TextSP_H1->text(), "");
    recorder.clear();
    QTest::keyClick(page->TextSP_H1, Qt::Key_Tab); // Tab puts the last value back instead
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_EQ(page->TextSP_H1->text(), "1");
    type(page->TextSP_H1, "0");
    EXPECT_EQ(page->TextSP_H->text(), "0.2");
    EXPECT_TRUE(page->minWarning[40]->isVisibleTo(page.get()));
    EXPECT_DOUBLE_EQ(state.venue.altezzaStack, 0.2);
    type(page->TextSP_H1, "1.5");
    EXPECT_FALSE(page->minWarning[40]->isVisibleTo(page.get()));
    EXPECT_EQ(page->TextSP_H->text(), "1.5");
    type(page->TextSP_H1, "7");
    EXPECT_EQ(page->TextSP_H1->text(), "1.5");
    // The read-only total takes the focus without turning yellow.
    page->TextSP_H->setFocus();
    EXPECT_NE(page->TextSP_H->palette().color(QPalette::Base), QColor(255, 255, 0));
}

// A field whose text is no number (a damaged project file puts texts into the
// boxes as they stand) counts as its stored value wherever another field's
// handling reads it, never as 0.
TEST_F(VenueInputsTest, UnreadableTextOfAnotherFieldStandsForItsStoredValue)
{
    start();
    click(page->FlagPlane1);
    const QString kBroken = QStringLiteral("6..0");

    // Coverage end near a floor of "0" would lengthen the floor to 10.
    page->TextFL_lenght->setText(kBroken);
    type(page->TextCOV_end, "40");
    EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 40.0);
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 60.0);
    EXPECT_NE(page->TextFL_lenght->text(), "10");

    // The coverage range rebuilt over a floor of "0" would end with the plane.
    page->TextFL_lenght->setText(kBroken);
    type(page->TextPL1_DIST, "5"); // the plane now ends at 15
    EXPECT_EQ(state.ingressiVenue.range("TextCOV_end"), "  8- 60");
    page->TextFL_lenght->setText("60");
    type(page->TextPL1_DIST, "30");

    // Switching a plane on takes its stored start, not 0.
    click(page->FlagPlane1);
    page->TextPL1_DIST->setText(kBroken);
    click(page->FlagPlane1);
    EXPECT_DOUBLE_EQ(state.venue.pl1Distanza, 30.0);
    page->TextPL1_DIST->setText("30");

    // The stack total adds the stored stage height, not 0.
    click(page->ArrayFLG_STACK);
    page->TextSP_H1->setText(kBroken);
    pick(page->ComboSubModel2, "KAB408-A");
    EXPECT_EQ(page->TextSP_H->text(), "1.7");
}

// ---------------------------------------------------------------------------
// Options

TEST_F(VenueInputsTest, HeightModeEngineUseAndStageAngle)
{
    start();
    int before = recomputes;
    click(page->SuspFLG_Auto);
    EXPECT_TRUE(page->SuspFLG_Manual->isChecked());
    EXPECT_TRUE(page->manualOptions->isVisibleTo(page.get()));
    EXPECT_FALSE(page->autoOptions->isVisibleTo(page.get()));
    EXPECT_FALSE(state.venue.flagAutoH);
    EXPECT_EQ(recomputes, before + 1); // the new mode's height comes into force at once, once
    click(page->SuspFLG_Auto);
    EXPECT_TRUE(page->autoOptions->isVisibleTo(page.get()));
    EXPECT_TRUE(state.venue.flagAutoH);
    EXPECT_EQ(page->ultimaModifica.modOggetto, page->SuspFLG_Auto);
    EXPECT_EQ(page->ultimaModifica.modProprieta, "Value");
    EXPECT_EQ(page->ultimaModifica.modValRipristino, "False");
    EXPECT_EQ(recomputes, before + 2);

    click(page->SubFLG_inD);
    EXPECT_FALSE(page->SubFLG_outD->isChecked());

    pick(page->ComboArrayModel, "KAR701-A");
    before = recomputes;
    click(page->Check1);
    EXPECT_TRUE(state.mira.algJAttivo);
    EXPECT_FALSE(page->Check2->isChecked());
    EXPECT_EQ(recomputes, before + 1);
    pick(page->ComboArrayModel, "MZR502-A"); // back to the spiral engine
    EXPECT_FALSE(state.mira.algJAttivo);
    EXPECT_TRUE(page->Check2->isChecked());
    recorder.clear();
    click(page->Check1);
    EXPECT_EQ(recorder.texts(),
              QStringList{"You can use only spiral line array engine with MZR502-A in this sw version"});
    EXPECT_TRUE(page->Check2->isChecked());
    EXPECT_FALSE(state.mira.algJAttivo);

    pick(page->ComboArrayModel, "KAR703-A");
    click(page->ArrayFLG_STACK);
    before = recomputes;
    pick(page->ComboTextStageAngle, "-5");
    EXPECT_DOUBLE_EQ(state.venue.angoloStage, -5.0);
    EXPECT_EQ(recomputes, before + 1);
    page->TextSP_H1->setFocus(); // leaving the combo runs nothing more
    EXPECT_EQ(recomputes, before + 1);
    // Flown and stacked again: the stage is flat and shows "0"; picking the
    // old angle again is a change.
    click(page->ArrayFLG_SUSP);
    click(page->ArrayFLG_SUSP);
    ASSERT_FALSE(state.venue.flagSospeso);
    EXPECT_EQ(comboText(page->ComboTextStageAngle), "0");
    EXPECT_DOUBLE_EQ(state.venue.angoloStage, 0.0);
    pick(page->ComboTextStageAngle, "-5");
    EXPECT_DOUBLE_EQ(state.venue.angoloStage, -5.0);
}

TEST_F(VenueInputsTest, ClassicTheatreFollowsTheFirstBalcony)
{
    start();
    click(page->FlagPlane1);
    type(page->TextCOV_end, "30"); // plane 1 starts at 30
    click(page->Check_theater);
    EXPECT_FALSE(page->TextPL1_lenght->isVisibleTo(page.get()));
    EXPECT_EQ(page->TextPL1_lenght->text(), "0.1");
    // Recomputed with the end just past the balcony's front, then shown on it.
    EXPECT_EQ(page->TextCOV_end->text(), "30");
    EXPECT_GT(state.venue.coperturaFine, 30.0);
    EXPECT_FALSE(page->cov_warning->isVisibleTo(page.get()));
    click(page->Check_theater);
    EXPECT_EQ(page->TextPL1_lenght->text(), "10");
}

// The first plane's length box goes with the classic theatre, and what names
// it goes with it: no unit is left to stand alone at the start of its row.
TEST_F(VenueInputsTest, ClassicTheatreTakesTheLengthsCaptionAndUnitWithItsBox)
{
    for (const auto &[unit, unita] : {std::pair{"1", "[m]"}, std::pair{"2", "[ft]"}}) {
        SCOPED_TRACE(unita);
        state = ProjectState{};
        start(unit);
        click(page->FlagPlane1);
        // The units shown with no box of theirs under them.
        auto unitaSole = [&] {
            QStringList sole;
            for (const QLabel *u : page->FrameVenue->findChildren<QLabel *>(QRegularExpression("^unitaLunghezza_"))) {
                const QList<QLineEdit *> caselle = u->parentWidget()->findChildren<QLineEdit *>();
                const bool casella = std::any_of(caselle.begin(), caselle.end(),
                                                 [&](const QLineEdit *e) { return e->isVisibleTo(page.get()); });
                if (u->isVisibleTo(page.get()) && !casella)
                    sole << u->objectName();
            }
            return sole.join(' ').toStdString();
        };
        const QLabel *unitaPL1 = page->findChild<QLabel *>("unitaLunghezza_6");
        ASSERT_NE(unitaPL1, nullptr);
        ASSERT_EQ(unitaPL1->text().toStdString(), unita);
        ASSERT_EQ(unitaSole(), "");
        click(page->Check_theater);
        ASSERT_TRUE(page->Check_theater->isChecked());
        EXPECT_FALSE(page->TextPL1_lenght->isVisibleTo(page.get()));
        EXPECT_FALSE(page->LabelPL1_lenght->isVisibleTo(page.get()));
        EXPECT_EQ(unitaSole(), "");
        // Back, all three together, the unit still the page's.
        click(page->Check_theater);
        for (const QWidget *w : std::initializer_list<const QWidget *>{page->TextPL1_lenght, page->LabelPL1_lenght, unitaPL1})
            EXPECT_TRUE(w->isVisibleTo(page.get())) << w->objectName().toStdString();
        EXPECT_EQ(unitaPL1->text().toStdString(), unita);
    }
}

// ---------------------------------------------------------------------------
// What the handlers accepted is kept in the project state

TEST_F(VenueInputsTest, MovedRangeIsTheStatesAndOutlivesThePage)
{
    start();
    type(page->TextCOV_end, "56"); // the floor grows to 70, and the end's range with it
    ASSERT_EQ(state.ingressiVenue.range("TextCOV_end"), "  8- 70");

    // A page built again shows its start-up texts; over the same state it
    // checks against the moved range, over a new state against the table's.
    struct Case {
        const char *what;
        bool newState;
        QStringList messages;
        double end;
    };
    const Case cases[] = {
        {"same state", false, {}, 65.0},
        {"new state", true, {range(8, 60)}, 45.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        page.reset();
        if (c.newState)
            state = ProjectState{};
        start();
        ASSERT_EQ(page->TextCOV_end->text(), "45");
        type(page->TextCOV_end, "65");
        EXPECT_EQ(recorder.texts(), c.messages);
        EXPECT_DOUBLE_EQ(state.venue.coperturaFine, c.end);
    }
}

TEST_F(VenueInputsTest, RefusedPickGoesBackToTheStatesAcceptedChoice)
{
    start();
    // Manual height 4 m: 12 cabinets do not fit.
    click(page->SuspFLG_Manual);
    type(page->TEXT_manualH, "4");
    state.ingressiVenue.numeroCasse = QStringLiteral("10");
    recorder.clear();
    pick(page->ComboArrayNumber, "12");
    EXPECT_EQ(recorder.texts(), QStringList{kRefit});
    EXPECT_EQ(comboText(page->ComboArrayNumber), "10");
    EXPECT_EQ(state.ingressiVenue.numeroCasse, "10");
    // A pick of the accepted choice is no change: nothing is checked or run.
    recorder.clear();
    const int before = recomputes;
    pick(page->ComboArrayNumber, "10");
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_EQ(recomputes, before);

    click(page->ArrayFLG_STACK);
    state.ingressiVenue.angoloStage = QStringLiteral("7");
    recorder.clear();
    setComboText(page->ComboTextStageAngle, QStringLiteral("20"));
    inputs->ComboTextStageAngle_Click();
    EXPECT_EQ(recorder.texts(), QStringList{range(-15, 15)});
    EXPECT_EQ(comboText(page->ComboTextStageAngle), "7");
}

// ---------------------------------------------------------------------------
// Units and separators

TEST_F(VenueInputsTest, FeetModeTakesItsOwnDefaultsAndShowsBoundsInFeet)
{
    start("2");
    ASSERT_EQ(page->TextFL_lenght->text(), "197");
    for (QLineEdit *f : {page->TextFL_lenght, page->TextCOV_begin, page->TextCOV_end, page->TextMT_H,
                         page->TextMS_P}) {
        const QString shown = f->text();
        type(f, shown);
        EXPECT_EQ(f->text(), shown) << f->objectName().toStdString();
    }
    click(page->FlagPlane1);
    click(page->FlagPlane2);
    for (QLineEdit *f : {page->TextPL1_DIST, page->TextPL2_DIST, page->TextPL1_lenght, page->TextPL2_lenght})
        type(f, f->text());
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
    EXPECT_NEAR(state.venue.floorLunghezza, 197 / 3.28083, 1e-9);

    type(page->TextFL_lenght, "500");
    EXPECT_EQ(recorder.texts(), QStringList{range(33, 492)});
    EXPECT_EQ(page->TextFL_lenght->text(), "197");
    type(page->TextCOV_end, "193");
    EXPECT_EQ(page->TextFL_lenght->text(), "207");

    click(page->ArrayFLG_STACK);
    recorder.clear();
    type(page->TextSP_H1, "20");
    EXPECT_EQ(recorder.texts(), QStringList{range(0, 13)});
    EXPECT_EQ(page->TextSP_H1->text(), "3");
    type(page->TextSP_H1, "0.1");
    EXPECT_EQ(page->TextSP_H->text(), "0.66"); // 0.2 m, as a height in feet shows
    EXPECT_EQ(page->minWarning[40]->text(), "(h min = 0,65 ft)");
    pick(page->ComboSubModel2, "KAB408-A");
    EXPECT_EQ(page->HsubTot->text(), "2.3"); // 0.7 m
}

TEST_F(VenueInputsTest, CommaSeparatorMachine)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    start();
    QLineEdit *f = page->TextCOV_end;
    f->setFocus();
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClicks(f, "40.5");
    EXPECT_EQ(f->text(), "405");
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClicks(f, "40,5");
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 40.5);
    click(page->ArrayFLG_STACK);
    type(page->TextSP_H1, "0");
    EXPECT_EQ(page->TextSP_H->text(), "0,2");
}

// ---------------------------------------------------------------------------
// Only checked values reach the state, the drawing and the prediction

TEST_F(VenueInputsTest, UnconfirmedTextNeverReachesTheStateOrTheDrawing)
{
    start();
    const QString shownBefore = page->TextFL_lenght->text();
    struct Caso { const char *nome; std::function<void(QLineEdit *)> edit; };
    const Caso casi[] = {
        {"typed", [](QLineEdit *f) { QTest::keyClicks(f, "9999999999"); }},
        {"pasted", [](QLineEdit *f) {
             QApplication::clipboard()->setText("88888888");
             QTest::keySequence(f, QKeySequence::Paste);
         }},
    };
    for (const Caso &c : casi) {
        QLineEdit *f = page->TextFL_lenght;
        f->setFocus();
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        c.edit(f);
        // A pick from a list that keeps the focus in the box (as its popup
        // does) recomputes while the edit is still unconfirmed.
        const int i = page->ComboArrayNumber->findText("8");
        page->ComboArrayNumber->setCurrentIndex(i);
        emit page->ComboArrayNumber->activated(i);
        ASSERT_EQ(state.venue.numeroCasse, 8) << c.nome;
        EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 60.0) << c.nome;
        EXPECT_FLOAT_EQ(page->Grafico->property("Lenght1").toFloat(), 60.0f) << c.nome;
        EXPECT_FALSE(inputs->confermato(f)) << c.nome;
        // Confirmed, it is checked like any entry: out of range, the stored value comes back.
        recorder.clear();
        QTest::keyClick(f, Qt::Key_Return);
        EXPECT_EQ(recorder.texts(), QStringList{range(10, 150)}) << c.nome;
        EXPECT_EQ(f->text(), shownBefore) << c.nome;
        EXPECT_TRUE(inputs->confermato(f)) << c.nome;
        pick(page->ComboArrayNumber, "6");
    }
    // A confirmed entry goes through.
    type(page->TextFL_lenght, "80");
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 80.0);
    EXPECT_FLOAT_EQ(page->Grafico->property("Lenght1").toFloat(), 80.0f);
}

TEST_F(VenueInputsTest, PasteThatIsNotWhollyANumberIsRefused)
{
    start();
    QLineEdit *f = page->TextFL_lenght;
    for (const char *paste : {"1e2", "-5", "4,5", "12.5.1", " x "}) {
        recorder.clear();
        f->setFocus();
        f->selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(paste));
        QTest::keySequence(f, QKeySequence::Paste);
        EXPECT_EQ(f->text(), "60") << paste;
        EXPECT_EQ(recorder.texts(), QStringList{range(10, 150)}) << paste;
        QTest::keyClick(f, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 60.0) << paste;
    }
}

TEST_F(VenueInputsTest, ClassicTheatreWithTheBalconyOffKeepsAConfirmedEnd)
{
    start();
    click(page->Check_theater);
    ASSERT_FALSE(state.venue.pl1Attivo);
    recorder.clear();
    type(page->TextCOV_end, "40");
    EXPECT_EQ(page->TextCOV_end->text(), "40");
    EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 40.0);
    type(page->TextFL_height, "2");
    EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 40.0);
    EXPECT_FALSE(page->WarningLabel->text().contains("coverage begin at 0"));
    EXPECT_TRUE(recorder.texts().isEmpty());
}

TEST_F(VenueInputsTest, ModelPickUndoneKeepsNameCodeAndTablesTogether)
{
    start();
    pick(page->ComboArrayModel, "KAR705-A");
    ASSERT_EQ(state.ingressiVenue.modello, catalogo::Kar705);
    // The model never went through the capture, so an undo cannot split it.
    EXPECT_NE(page->ultimaModifica.modOggetto.data(), page->ComboArrayModel);
    page->ripristinaModifica();
    EXPECT_EQ(comboText(page->ComboArrayModel), "KAR705-A");
    EXPECT_EQ(state.ingressiVenue.modello, catalogo::Kar705);
    EXPECT_EQ(state.venue.codiceModello, catalogo::Kar705);
    EXPECT_EQ(state.tabelle.tabellaAttiva, "705");
}

TEST_F(VenueInputsTest, StageAngleTextIsCheckedLikeAField)
{
    start();
    click(page->ArrayFLG_STACK);
    pick(page->ComboTextStageAngle, "-5");
    ASSERT_DOUBLE_EQ(state.venue.angoloStage, -5.0);
    for (const char *bad : {"abc", "20", "-16", ""}) {
        recorder.clear();
        setComboText(page->ComboTextStageAngle, QString::fromLatin1(bad));
        inputs->ComboTextStageAngle_Click();
        EXPECT_EQ(recorder.texts(), QStringList{range(-15, 15)}) << bad;
        EXPECT_EQ(comboText(page->ComboTextStageAngle), "-5") << bad;
        EXPECT_DOUBLE_EQ(state.venue.angoloStage, -5.0) << bad;
    }
}

TEST_F(VenueInputsTest, MessageDuringStartUpLeavesTheDefaultCount)
{
    // The message box hands the focus back to the first field while the
    // state holds no count yet.
    writeFile("unit.ini", "");
    page = std::make_unique<FormVenue>(state, dir.path());
    QStringList shown;
    const MessageResponder before = setMessageResponder([this, &shown](const MessageRequest &r) {
        shown << r.text;
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(page->TextFL_lenght, &in);
        return MsgResult::Ok;
    });
    page->Form_Load();
    setMessageResponder(before);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(comboText(page->ComboArrayNumber), "6");
    EXPECT_EQ(state.venue.numeroCasse, 6);
    EXPECT_FALSE(page->WarningLabel->text().contains("low cabs' number"));
    EXPECT_NE(page->Text11[1]->text(), "");
}

} // namespace
} // namespace qlx::testing
