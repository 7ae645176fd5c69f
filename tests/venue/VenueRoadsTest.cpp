// Every road into the venue page's boxes keeps only what the box takes typed:
// after a count pick, a height-mode switch, a model or installation change,
// a plane switched on or a floor typed, each box's own text typed again is
// accepted; what a road cannot keep is refused there in typing's words.
#include "VenueFixture.h"

#include "platform/NumberText.h"
#include "venue/VenueInputs.h"
#include "venue/VenueWidgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

namespace qlx::testing {
namespace {

const QString kRefit = QStringLiteral("Try using less cabinet or increase Array height");
const QString kTooLow = QStringLiteral("Array's height too low: try increasing height or decreasing box number.");
const QString kFloorCut = QStringLiteral("Value entered not correct: intersection between balcony and floor!");
const QString kBalconies = QStringLiteral("You have insert a wrong value: balcony intersection!");

class VenueRoads : public VenuePage {
protected:
    // A fresh program: a new page over a new project state.
    void start(const char *unit)
    {
        page.reset();
        state = ProjectState{};
        recomputes = 0;
        writeFile("unit.ini", QByteArray(unit) + "\r\n");
        load();
        page->resize(1400, 900);
        page->show();
        QApplication::setActiveWindow(page.get());
        inputs = page->findChild<VenueInputs *>();
        ASSERT_TRUE(inputs);
        QObject::connect(page.get(), &FormVenue::ricalcolato, page.get(), [this] { ++recomputes; });
        recorder.clear();
    }

    void type(QLineEdit *f, const QString &text)
    {
        f->setFocus(Qt::MouseFocusReason);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, text);
        QTest::keyClick(f, Qt::Key_Return);
    }

    // A user's pick: open the list and click the item.
    void pick(QComboBox *c, const QString &item)
    {
        const int i = c->findText(item);
        ASSERT_GE(i, 0) << item.toStdString() << " not in " << c->objectName().toStdString();
        c->showPopup();
        QAbstractItemView *v = c->view();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(c->model()->index(i, 0)).center());
        if (c->view()->isVisible())
            c->hidePopup();
    }

    void click(QCheckBox *b)
    {
        ASSERT_TRUE(b->isVisibleTo(page.get()) && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    // The messages of a box's own text entered again, also into a box its
    // mode hides (as it would be typed once the mode shows it).
    QStringList againTyped(QLineEdit *f)
    {
        recorder.clear();
        f->setText(f->text());
        inputs->invio(f);
        return recorder.texts();
    }

    // Types the first height into the box of its mode, then the second into
    // the other mode's box, which stays in force.
    void heights(bool autoFirst, const QString &first, const QString &second)
    {
        if (!autoFirst)
            click(page->SuspFLG_Manual);
        type(autoFirst ? page->TextMS_P : page->TEXT_manualH, first);
        click(autoFirst ? page->SuspFLG_Manual : page->SuspFLG_Auto);
        type(autoFirst ? page->TEXT_manualH : page->TextMS_P, second);
    }

    VenueInputs *inputs = nullptr;
    int recomputes = 0;
};

// The reported road: a low height left in the box the mode hides, a higher
// one in force, then many cabinets. The hidden height comes into force with
// the mode, so the count it cannot hang is refused at the pick, where the
// count's words say what to do; the design stays one every box takes again.
TEST_F(VenueRoads, ACountNeitherHeightBoxCanHangIsRefusedAtThePick)
{
    struct Caso {
        const char *unit;
        bool autoFirst; // which mode's box holds the low height
        const char *low, *high;
    };
    const Caso casi[] = {
        {"1", true, "4", "20"},   // MAX Susp.Point 4 under Manual H 20
        {"1", false, "4", "20"},  // Manual H 4 under MAX Susp.Point 20
        {"2", true, "13", "66"},  // the same in feet
        {"2", false, "13", "66"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.unit) + (c.autoFirst ? " auto " : " manual ") + c.low);
        start(c.unit);
        heights(c.autoFirst, c.low, c.high);
        ASSERT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
        QLineEdit *hidden = c.autoFirst ? page->TextMS_P : page->TEXT_manualH;
        ASSERT_FALSE(hidden->isVisibleTo(page.get()));

        recorder.clear();
        pick(page->ComboArrayNumber, "16");
        EXPECT_EQ(recorder.texts(), QStringList{kRefit});
        EXPECT_EQ(comboText(page->ComboArrayNumber), "6");
        EXPECT_EQ(state.venue.numeroCasse, 6);

        // The low height still hangs the count in force, in either mode.
        EXPECT_TRUE(againTyped(hidden).isEmpty());
        click(c.autoFirst ? page->SuspFLG_Auto : page->SuspFLG_Manual);
        EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
        EXPECT_TRUE(hidden->isVisibleTo(page.get()));
        EXPECT_TRUE(againTyped(hidden).isEmpty());
        EXPECT_GT(state.mira.altezzaHcb, 0.5);
    }
}

// A height box whose text the program left unable to hang the count (as a
// restore writes a box's text) is refused by the mode that would show it:
// typing's words, the mode and the boxes on show as they were, no recompute.
TEST_F(VenueRoads, TheModeSwitchRefusesAHeightThatCannotHangTheCountOnShow)
{
    for (const bool toAuto : {true, false}) {
        SCOPED_TRACE(toAuto ? "to Auto H" : "to Manual H");
        start("1");
        if (toAuto)
            click(page->SuspFLG_Manual);
        type(toAuto ? page->TEXT_manualH : page->TextMS_P, "20");
        pick(page->ComboArrayNumber, "16");
        ASSERT_EQ(state.venue.numeroCasse, 16);
        (toAuto ? page->TextMS_P : page->TEXT_manualH)->setText("4");
        page->ComboArrayModel->setFocus(); // whatever leaving a box runs has run
        const int before = recomputes;
        const double top = state.mira.altezzaTopCluster;
        const bool flagAutoH = state.venue.flagAutoH;

        recorder.clear();
        click(toAuto ? page->SuspFLG_Auto : page->SuspFLG_Manual);
        EXPECT_EQ(recorder.texts(), QStringList{kTooLow});
        EXPECT_EQ(page->SuspFLG_Auto->isChecked(), !toAuto);
        EXPECT_EQ(page->SuspFLG_Manual->isChecked(), toAuto);
        EXPECT_EQ(state.venue.flagAutoH, flagAutoH);
        EXPECT_EQ(page->autoOptions->isVisibleTo(page.get()), !toAuto);
        EXPECT_EQ(page->manualOptions->isVisibleTo(page.get()), toAuto);
        EXPECT_EQ(recomputes, before);
        EXPECT_DOUBLE_EQ(state.mira.altezzaTopCluster, top);
    }
}

// The suspension height the aiming reads follows the automatic box while
// Auto H is on (its point less the flybar); the manual box comes into force
// with its own height, and a manual height refused puts that one back.
TEST_F(VenueRoads, ARefusedManualHeightPutsBackTheManualBoxsOwnHeight)
{
    for (const char *unit : {"1", "2"}) {
        SCOPED_TRACE(unit);
        start(unit);
        const bool piedi = QLatin1String(unit) == QLatin1String("2");
        type(page->TextMS_P, piedi ? "12" : "3.5");
        const QString manuale = page->TEXT_manualH->text();
        click(page->SuspFLG_Manual);
        recorder.clear();
        type(page->TEXT_manualH, "2");
        EXPECT_EQ(recorder.texts(), QStringList({piedi ? QStringLiteral("Value must be in range: [10,131]")
                                                       : QStringLiteral("Value must be in range: [3,40]"),
                                                 kTooLow}));
        EXPECT_EQ(page->TEXT_manualH->text(), manuale);
        EXPECT_TRUE(againTyped(page->TEXT_manualH).isEmpty());
    }
}

// A model or an installation change brings the list's first count: where the
// heights cannot hang it, the page shows the largest count below it that
// they do, so the height in force is still one its box takes typed; where
// they hang none of the new model's cabinets, the model stays as it was.
TEST_F(VenueRoads, AModelOrInstallationChangeShowsACountTheHeightsHang)
{
    struct Caso {
        const char *unit;
        const char *count, *height; // KAR703-A flown, Auto H
        const char *model;          // picked next; null: stacked, then flown again
        const char *shown;          // the count then on show
    };
    const Caso casi[] = {
        {"1", "2", "3", "MZR502-A", "2"},  // 100 cm below the flybar: 2 x 34.63 cm hang, 3 do not
        {"2", "2", "10", "MZR502-A", "3"}, // 104.8 cm: 3 x 34.63 cm
        {"1", "2", "3", "KAR701-A", "3"},  // 3 x 29.17 cm of the list's 5
        {"1", "2", "3", nullptr, "3"},     // back from stacked: 3 of the list's 6
        {"1", "6", "10", "MZR502-A", "6"}, // room enough: the list's own count
    };
    // A short zone far off, which a column of one or two cabinets covers.
    const auto zonaCorta = [this](const char *unit) {
        const bool piedi = QLatin1String(unit) == QLatin1String("2");
        type(page->TextCOV_end, piedi ? "82" : "25");
        type(page->TextCOV_begin, piedi ? "66" : "20");
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.height + " " + (c.model ? c.model : "stacked and back"));
        start(c.unit);
        zonaCorta(c.unit);
        pick(page->ComboArrayNumber, c.count);
        ASSERT_EQ(state.venue.numeroCasse, QByteArray(c.count).toInt()) << page->WarningLabel->text().toStdString();
        type(page->TextMS_P, c.height);
        ASSERT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
        if (c.model) {
            pick(page->ComboArrayModel, c.model);
        } else {
            click(page->ArrayFLG_STACK);
            click(page->ArrayFLG_SUSP);
        }
        EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
        EXPECT_EQ(comboText(page->ComboArrayNumber), QLatin1String(c.shown));
        EXPECT_EQ(state.venue.numeroCasse, QByteArray(c.shown).toInt());
        EXPECT_TRUE(againTyped(page->TextMS_P).isEmpty());
        EXPECT_TRUE(againTyped(page->TEXT_manualH).isEmpty());
        EXPECT_GT(state.mira.altezzaHcb, 0.5);
    }

    // 2.3 m hang one KAR703-A (50.83 cm left below it), no MZR502-A.
    start("1");
    zonaCorta("1");
    pick(page->ComboArrayNumber, "1");
    ASSERT_EQ(state.venue.numeroCasse, 1) << page->WarningLabel->text().toStdString();
    type(page->TextMS_P, "2.3");
    ASSERT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
    pick(page->ComboArrayModel, "MZR502-A");
    EXPECT_EQ(recorder.texts(), QStringList{kTooLow});
    EXPECT_EQ(comboText(page->ComboArrayModel), "KAR703-A");
    EXPECT_EQ(state.ingressiVenue.modello, catalogo::Kar703);
    EXPECT_EQ(state.venue.codiceModello, catalogo::Kar703);
    EXPECT_EQ(comboText(page->ComboArrayNumber), "1");
    EXPECT_TRUE(againTyped(page->TextMS_P).isEmpty());
}

// The Auto H search lowers the maximum suspension point while the flybar pin
// does not fit; the box then shows the height found, which must be one it
// takes typed with the count hung from it. 18 KAR705-A from 8 m leave 82 cm
// below them; from 7.5 m they would leave 32.
TEST_F(VenueRoads, TheHeightSearchStopsAtAHeightItsBoxTakesTyped)
{
    for (const char *unit : {"1", "2"}) {
        SCOPED_TRACE(unit);
        start(unit);
        pick(page->ComboArrayModel, "KAR705-A");
        type(page->TextMS_P, QLatin1String(unit) == QLatin1String("2") ? "26" : "8");
        pick(page->ComboArrayNumber, "18");
        ASSERT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
        ASSERT_EQ(state.venue.numeroCasse, 18);
        EXPECT_TRUE(againTyped(page->TextMS_P).isEmpty()) << page->TextMS_P->text().toStdString();
        EXPECT_GE(state.venue.puntoSospMax, 7.9);
    }
}

// The balconies against the floor and each other, on every road that moves
// either: the floor's length changes its slope, and a balcony switched on
// comes in with its boxes as they stand.
TEST_F(VenueRoads, EveryRoadThatMovesAFloorOrABalconyChecksThemAgainstEachOther)
{
    start("1");
    // Balcony 1 from 30 m at 3.3 m over a floor rising 1.8 m over 60 m.
    click(page->FlagPlane1);
    type(page->TextPL1_ELEV, "3.3");
    type(page->TextFL_height, "1.8");
    ASSERT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
    // Over 14 m the same rise reaches 3.86 m at 30 m: through the balcony.
    recorder.clear();
    type(page->TextFL_lenght, "14");
    EXPECT_EQ(recorder.texts(), QStringList{kFloorCut});
    EXPECT_EQ(page->TextFL_lenght->text(), "60");
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 60.0);
    EXPECT_TRUE(againTyped(page->TextFL_height).isEmpty());

    // Balcony 2 from 32 m at 2 m, rising 1 m over 15 m, made while balcony 1
    // is off; balcony 1 (30 m at 1 m up to 40 m at 6 m) would pass through
    // its front edge.
    start("1");
    click(page->FlagPlane2);
    type(page->TextPL2_height, "1");
    type(page->TextPL2_ELEV, "2");
    type(page->TextPL2_DIST, "32");
    ASSERT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
    const int before = recomputes;
    recorder.clear();
    click(page->FlagPlane1);
    EXPECT_EQ(recorder.texts(), QStringList{kBalconies});
    EXPECT_FALSE(page->FlagPlane1->isChecked());
    EXPECT_FALSE(state.venue.pl1Attivo);
    EXPECT_FALSE(page->TextPL1_DIST->isEnabled());
    EXPECT_TRUE(page->PL1_OFF->isVisibleTo(page.get()));
    EXPECT_EQ(recomputes, before);
    EXPECT_TRUE(againTyped(page->TextPL2_DIST).isEmpty());
}

} // namespace
} // namespace qlx::testing
