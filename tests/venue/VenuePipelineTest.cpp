// The page side of the recompute: the driver, the undo of a rejected count
// and the angle columns.
#include "VenueFixture.h"

#include "platform/NumberText.h"
#include "venue/VenueWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace qlx::testing {
namespace {

using VenuePipeline = VenuePage;

// Collects the texts of boxes 1 to 20 in order and skips slot 0 of the 21-slot array, so each
// column compares as a 20-item list.
QStringList column(const std::array<QLineEdit *, 21> &boxes)
{
    QStringList out;
    for (int i = 1; i <= 20; ++i)
        out << boxes[i]->text();
    return out;
}

// Tests check that the banner contains this marker rather than equals it, because the banner also
// carries the message about the refused count.
const QString kLowCabs = QStringLiteral("( low cabs' number warning )");

TEST_F(VenuePipeline, AcceptedChangeClearsTheBannerAndLeavesTheCounterAtZero)
{
    load();
    page->aggiungiWarning("old warning");
    ASSERT_TRUE(page->warningBlinking());
    int redraws = 0;
    page->collegamenti.aggiornaOCX = [&] {
        ++redraws;
        EXPECT_EQ(page->elaborazioneControllo, 1) << "the section is drawn inside the outermost run";
    };
    page->TextFL_lenght->setText("70");
    page->ricalcola();
    EXPECT_EQ(page->WarningLabel->text(), "");
    EXPECT_TRUE(page->WarningLabel->isHidden());
    EXPECT_TRUE(page->freccia->isHidden());
    EXPECT_FALSE(page->warningBlinking());
    EXPECT_EQ(page->elaborazioneControllo, 0);
    EXPECT_EQ(redraws, 1);
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 70);
    // The restore value is the floor length in force before the edit, 60, not the 70 just typed,
    // so an undo would bring back the earlier design.
    EXPECT_EQ(page->ultimaModifica.modValRipristino, "60");
}

TEST_F(VenuePipeline, RejectedCountIsPutBackAndTheNestedRerunRestoresTheAngles)
{
    load();
    page->show();
    QApplication::setActiveWindow(page.get());
    page->TextCOV_end->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), page->TextCOV_end);
    // These snapshots let the test check that the nested rerun puts back every angle column, both
    // the shown one and the computed one.
    const QStringList before = column(page->Text11);
    const QStringList beforeCalc = column(page->Text10);
    int redraws = 0, pinTests = 0;
    page->collegamenti.aggiornaOCX = [&] { ++redraws; };
    page->collegamenti.foroTest = [&] { ++pinTests; };

    // Picking 3 cabinets is refused, so the combo and the state go back to 6, and the banner names
    // the refused 3.
    setComboText(page->ComboArrayNumber, "3");
    page->ricalcola();

    EXPECT_EQ(comboText(page->ComboArrayNumber), "6");
    EXPECT_EQ(state.venue.numeroCasse, 6);
    EXPECT_EQ(column(page->Text11), before);
    EXPECT_EQ(column(page->Text10), beforeCalc);
    EXPECT_EQ(column(page->Text4), before);
    EXPECT_EQ(column(page->Text9), before);
    EXPECT_TRUE(page->WarningLabel->text().contains(kLowCabs)) << page->WarningLabel->text().toStdString();
    EXPECT_TRUE(page->WarningLabel->text().contains("3 is a low cabs' number"));
    EXPECT_FALSE(page->WarningLabel->isHidden());
    EXPECT_FALSE(page->freccia->isHidden()) << "arrow shown";
    EXPECT_FALSE(page->warningBlinking()) << "but not blinking: navigation stays free";
    EXPECT_EQ(page->ultimaModifica.modOggetto, page->ComboArrayNumber);
    EXPECT_EQ(page->ultimaModifica.modValRipristino, "6");
    EXPECT_EQ(redraws, 1) << "only the outermost run redraws";
    // The refused run and the nested rerun each call the pin-test hook once, which gives 2, while
    // the redraw hook is counted only once.
    EXPECT_EQ(pinTests, 2) << "the nested rerun ends with its own checks";
    EXPECT_EQ(page->elaborazioneControllo, 0);
    EXPECT_EQ(QApplication::focusWidget(), page->TextFL_lenght) << "a count undo moves the focus";
}

// The restored input does not cure the failure: without a bound the undo
// would put the rejected value back, fail, undo again, for ever.
TEST_F(VenuePipeline, UndoWhoseRerunFailsAgainStopsAfterOneRestore)
{
    load();
    // With an end of 20, a count of 3 is accepted without the low-count marker, so the later
    // failure comes only from the end moved to 45.
    page->TextCOV_end->setText("20");
    setComboText(page->ComboArrayNumber, "3");
    page->ricalcola();
    ASSERT_EQ(state.venue.numeroCasse, 3);
    ASSERT_FALSE(page->WarningLabel->text().contains(kLowCabs));

    // Each run calls the pin-test hook, so this counter counts the runs.
    int runs = 0;
    page->collegamenti.foroTest = [&] { ++runs; };
    // Too few cabinets for the new end, and the last change in capture order
    // is the minimum trim height, which is what the undo puts back.
    page->TextCOV_end->setText("45");
    page->TextMT_H->setText("2");
    page->ricalcola();

    EXPECT_EQ(runs, 2) << "one failing run and one undo rerun";
    EXPECT_EQ(page->TextMT_H->text(), "1") << "the undo ran once";
    EXPECT_TRUE(page->WarningLabel->text().contains(kLowCabs));
    EXPECT_EQ(state.venue.numeroCasse, 3);
    EXPECT_EQ(page->elaborazioneControllo, 0);

    // The bound holds for one outermost run only: the next change is undone again.
    page->TextMT_H->setText("2");
    page->ricalcola();
    EXPECT_EQ(page->TextMT_H->text(), "1");
}

// Each row describes one installation: flown or stacked, the cabinet count, the subwoofers, the
// top angle, the per-cabinet angles, and the expected column texts.
struct Rows {
    const char *what;
    bool flown;
    int n, flownSubs, stackedSubs;
    double top;
    std::array<double, 6> out, calc; // indexes 1..5 used (2..6 of the arrays)
    QStringList shown, computed;
};

class VenueColumns : public VenuePage, public ::testing::WithParamInterface<Rows> {};

TEST_P(VenueColumns, RowsListTheAnglesTopDownWithTheSubwooferRows)
{
    const Rows &r = GetParam();
    load();
    QStringList arrayPage;
    page->collegamenti.arrayAngleRows = [&](const QStringList &rows) { arrayPage = rows; };
    state.venue.flagSospeso = r.flown;
    state.venue.numeroCasse = r.n;
    state.venue.numSubSospesi = r.flownSubs;
    state.sub.numSubStack = r.stackedSubs;
    // Clears the angles left by load, so only the row's own values reach the columns.
    state.angoli = AngoliPuntamento{};
    state.angoli.angoliCalc[1] = r.top;
    // Slot 1 is set apart as the top angle; cabinets 2 to n read r.out[i-1], so n=6 uses r.out[1]
    // to r.out[5].
    for (int i = 2; i <= r.n; ++i) {
        state.angoli.angoliOut[i] = r.out[i - 1];
        state.angoli.angoliCalc[i] = r.calc[i - 1];
    }
    page->caricaOutAng();

    // Rows past the listed ones must show "--". For the flown row, the expected list holds the top
    // angle, -5.5, then a 0 for its one subwoofer, then the angles 5 down to 1.
    QStringList shown = r.shown, computed = r.computed;
    while (shown.size() < 20)
        shown << "--";
    while (computed.size() < 20)
        computed << "--";
    EXPECT_EQ(column(page->Text11), shown) << r.what;
    EXPECT_EQ(column(page->Text4), shown) << r.what;
    EXPECT_EQ(column(page->Text9), shown) << r.what;
    EXPECT_EQ(column(page->Text10), computed) << r.what;
    EXPECT_EQ(arrayPage, shown) << r.what;
}

INSTANTIATE_TEST_SUITE_P(
    Installations, VenueColumns,
    ::testing::Values(
        Rows{"flown, one flown subwoofer", true, 6, 1, 0, -5.5,
             {0, 1, 2, 3, 4, 5}, {0, 1.5, 2.5, 3.5, 4.5, 5.5},
             {"-5.5", "0", "5", "4", "3", "2", "1"}, {"-5.5", "0", "5.5", "4.5", "3.5", "2.5", "1.5"}},
        Rows{"stacked, two stacked subwoofers", false, 4, 0, 2, 2,
             {0, 3, 6, 9, 0, 0}, {0, 3.25, 6.25, 9.25, 0, 0},
             {"9", "6", "3", "2", "0", "0"}, {"9.25", "6.25", "3.25", "2", "0", "0"}},
        Rows{"flown, one cabinet", true, 1, 0, 0, -3, {}, {}, {"-3"}, {"-3"}}),
    [](const ::testing::TestParamInfo<Rows> &caso) {
        // Test names may hold only letters, digits and underscores, so "flown, one cabinet"
        // becomes "flown__one_cabinet".
        std::string n = caso.param.what;
        for (char &c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

// Each timer tick flips the arrow's visibility, shown to hidden and back; the timer fires every
// 400 ms.
TEST_F(VenuePipeline, BlinkTickTurnsTheArrowOver)
{
    load();
    page->aggiungiWarning("a");
    ASSERT_FALSE(page->freccia->isHidden());
    page->TimerVenue_Timer();
    EXPECT_TRUE(page->freccia->isHidden());
    page->TimerVenue_Timer();
    EXPECT_FALSE(page->freccia->isHidden());
    EXPECT_EQ(page->TimerVenue->interval(), 400);
}

} // namespace
} // namespace qlx::testing
