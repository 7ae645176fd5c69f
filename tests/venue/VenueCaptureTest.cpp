// Input capture into the project state and the one-step undo slot.
#include "VenueFixture.h"

#include "platform/NumberText.h"
#include "venue/VenueWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

namespace qlx::testing {
namespace {

using VenueCapture = VenuePage;

// Runs once per unit setting, with unit.ini written before each load. In setting "2" the stored 60
// m shows as "197" (60 × 3.28083 ≈ 196.85). Typing 230 then stores 230 / 3.28083 ≈ 70.1 m, so the
// stored value is always in metres.
TEST_F(VenueCapture, LengthChangeIsStoredInMetresAndRecordsThePreviousDisplayValue)
{
    struct Case {
        QByteArray unit;
        QString from, to;
        double stored;
    };
    const Case cases[] = {
        {"1", "60", "70", 70.0},
        {"2", "197", "230", 230 / 3.28083},
    };
    for (const Case &c : cases) {
        writeFile("unit.ini", c.unit + "\r\n");
        // The state is reset before each load so the second case starts from defaults and not from
        // the 70 m the first case stored.
        state = ProjectState{};
        load();
        ASSERT_EQ(page->TextFL_lenght->text(), c.from);
        page->TextFL_lenght->setText(c.to);
        page->ricalcola();
        EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, c.stored) << c.unit.constData();
        EXPECT_EQ(page->ultimaModifica.modOggetto, page->TextFL_lenght);
        EXPECT_EQ(page->ultimaModifica.modProprieta, "Text");
        // The restore value is the text as it was shown before the edit, in the display unit, not
        // the metres behind it.
        EXPECT_EQ(page->ultimaModifica.modValRipristino, c.from) << c.unit.constData();
        EXPECT_EQ(page->ultimaModifica.modOrigine, "LoadVenueDATA");
    }
}

// Several inputs changed before one capture: the slot keeps the last one in
// capture order, whatever order they were edited in.
TEST_F(VenueCapture, SlotKeepsTheLastChangeInCaptureOrder)
{
    struct Case {
        const char *what;
        std::function<void(FormVenue &)> edit;
        const char *control;
        const char *property;
        const char *previous;
    };
    // In every case but two, the later-captured input is edited first, so the expected control
    // shows capture order, not editing order. The seated-box case shows a lone box records "Value"
    // with "False". The plane-off case shows a switched-off plane's field is skipped in favour of
    // a field captured later.
    const Case cases[] = {
        {"coverage end after floor length",
         [](FormVenue &p) { p.TextCOV_end->setText("40"); p.TextFL_lenght->setText("70"); },
         "TextCOV_end", "Text", "45"},
        {"coverage begin after floor height",
         [](FormVenue &p) { p.TextCOV_begin->setText("8"); p.TextFL_height->setText("2"); },
         "TextCOV_begin", "Text", "6"},
        {"hidden inclination after the seated box",
         [](FormVenue &p) { p.TextFL_INCL->setText("1"); p.FLOORFlgSeated->setChecked(true); },
         "TextFL_INCL", "Text", "0"},
        {"seated box alone",
         [](FormVenue &p) { p.FLOORFlgSeated->setChecked(true); },
         "FLOORFlgSeated", "Value", "False"},
        {"maximum suspension point after coverage end",
         [](FormVenue &p) { p.TextMS_P->setText("12"); p.TextCOV_end->setText("40"); },
         "TextMS_P", "Text", "10"},
        {"cabinet count after the heights",
         [](FormVenue &p) { setComboText(p.ComboArrayNumber, "7"); p.TextMT_H->setText("2"); },
         "ComboArrayNumber", "Text", "6"},
        {"model tag after the suspension point",
         [](FormVenue &p) { p.stato().ingressiVenue.modello = catalogo::Kar701; p.TextMS_P->setText("12"); },
         "ComboArrayModel", "Tag", "KAR703-A"},
        {"manual height read instead of the automatic boxes",
         [](FormVenue &p) {
             // Automatic height off makes the capture read the manual height field. It comes after
             // the suspension point in capture order and records its prior "9.25".
             p.SuspFLG_Auto->setChecked(false);
             p.TEXT_manualH->setText("8");
             p.TextMS_P->setText("12");
         },
         "TEXT_manualH", "Text", "9.25"},
        // The switch's handler stores the plane's lengths itself, so its
        // recompute finds only the plane's seated box changed.
        {"plane 1 fields are read once it is on",
         [](FormVenue &p) { p.FlagPlane1->setChecked(true); },
         "PL1FlgSeated", "Value", "False"},
        {"plane 1 fields are not read while it is off",
         [](FormVenue &p) { p.TextPL1_DIST->setText("35"); p.TextCOV_begin->setText("7"); },
         "TextCOV_begin", "Text", "6"},
    };
    // Each case gets a fresh state and load, then exactly one capture after all its edits.
    for (const Case &c : cases) {
        state = ProjectState{};
        load();
        c.edit(*page);
        page->LoadVenueDATA();
        const UltimaModifica &u = page->ultimaModifica;
        // Asserted rather than expected, so objectName() below is never called through a null
        // pointer.
        ASSERT_NE(u.modOggetto, nullptr) << c.what;
        EXPECT_EQ(u.modOggetto->objectName(), c.control) << c.what;
        EXPECT_EQ(u.modProprieta, c.property) << c.what;
        EXPECT_EQ(u.modValRipristino, c.previous) << c.what;
    }
}

TEST_F(VenueCapture, ModelTagRecordRemembersTheShownText)
{
    // The model's inputs and the combo's text are changed together. The capture stores the code,
    // records the shown text in the tag field and keeps the previous tag text as the restore
    // value.
    load();
    state.ingressiVenue.modello = catalogo::Kar701;
    setComboText(page->ComboArrayModel, "KAR701-A");
    page->LoadVenueDATA();
    EXPECT_EQ(state.venue.codiceModello, catalogo::Kar701);
    EXPECT_EQ(page->ultimaModifica.modTestoTag, "KAR701-A");
    EXPECT_EQ(page->ultimaModifica.modValRipristino, "KAR703-A");
}

TEST_F(VenueCapture, SecondCaptureWithoutChangesRecordsNothing)
{
    load();
    page->TextFL_lenght->setText("70");
    page->LoadVenueDATA();
    // The slot is emptied by hand. An empty origin after the second capture means it found nothing
    // changed since the first one.
    page->ultimaModifica = UltimaModifica{};
    page->LoadVenueDATA();
    EXPECT_TRUE(page->ultimaModifica.modOrigine.isEmpty());
}

// A text that is not a number never reads as 0: the stored value stays, the
// slot can put it back, and the user is told once while the text stays.
TEST_F(VenueCapture, TextThatIsNotANumberKeepsTheStoredValueAndIsReportedOnce)
{
    load();
    // The empty text and a lone "-" count as not numbers, like letters or two decimal points.
    for (const char *bad : {"abc", "", "7.5.1", "-"}) {
        // A valid 60 is captured first, so each bad text starts from the same stored value and an
        // empty message list.
        page->TextFL_lenght->setText("60");
        page->LoadVenueDATA();
        recorder.clear();

        page->TextFL_lenght->setText(bad);
        page->LoadVenueDATA();
        EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 60) << bad;
        EXPECT_EQ(page->ultimaModifica.modOggetto, page->TextFL_lenght) << bad;
        EXPECT_EQ(page->ultimaModifica.modValRipristino, "60") << bad;
        ASSERT_EQ(recorder.texts().size(), 1) << bad;
        EXPECT_TRUE(recorder.texts()[0].contains("TextFL_lenght")) << bad;

        // A third capture with the bad text still in the box must not repeat the message.
        page->LoadVenueDATA();
        EXPECT_EQ(recorder.texts().size(), 1) << "the same text is not reported again: " << bad;
    }

    recorder.clear();
    // Two bad inputs in one capture: the letter o in "4o" makes it no number. Both stored values
    // keep their defaults (6 cabinets, 45) and a single message names both controls.
    setComboText(page->ComboArrayNumber, "x");
    page->TextCOV_end->setText("4o");
    page->LoadVenueDATA();
    EXPECT_EQ(state.venue.numeroCasse, 6);
    EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 45);
    ASSERT_EQ(recorder.texts().size(), 1) << "one message for the whole capture";
    EXPECT_TRUE(recorder.texts()[0].contains("TextCOV_end"));
    EXPECT_TRUE(recorder.texts()[0].contains("ComboArrayNumber"));
}

TEST_F(VenueCapture, UndoPutsEachKindOfValueBack)
{
    load();
    int reruns = 0;
    // Counts each recompute the page signals, to check that every undo reruns it the expected
    // number of times.
    QObject::connect(page.get(), &FormVenue::ricalcolato, [&] { ++reruns; });

    struct Case {
        QObject *control;
        const char *property;
        const char *value;
        const char *tagText; // what the control shows when recorded
        std::function<void()> check;
        int reruns = 1;
    };
    const Case cases[] = {
        {page->TextFL_lenght, "Text", "25", "", [&] { EXPECT_EQ(page->TextFL_lenght->text(), "25"); }},
        {page->TEXT_manualH, "Text", "9.25", "", [&] { EXPECT_EQ(page->TEXT_manualH->text(), "9.25"); }},
        {page->ComboArrayNumber, "Text", "6.0", "",
         [&] { EXPECT_EQ(comboText(page->ComboArrayNumber), "6") << "a count comes back as its plain text"; }},
        // A check box put back runs its pair's handlers, which recompute too.
        {page->FLOORFlgSeated, "Value", "True", "", [&] { EXPECT_TRUE(page->FLOORFlgSeated->isChecked()); }, 3},
        {page->FLOORFlgSeated, "Value", "False", "", [&] { EXPECT_FALSE(page->FLOORFlgSeated->isChecked()); }, 3},
        {page->cov_warning, "Caption", "restored caption", "",
         [&] { EXPECT_EQ(page->cov_warning->text(), "restored caption"); }},
        {page->ComboArrayModel, "Tag", "KAR701-A", "KAR703-A", [&] {
             EXPECT_EQ(state.ingressiVenue.modello, catalogo::Kar701);
             EXPECT_EQ(comboText(page->ComboArrayModel), "KAR703-A");
         }},
    };
    for (const Case &c : cases) {
        page->tracciaModifica(c.control, c.property, c.value);
        // Only a "Tag" record keeps the control's shown text, so only that case checks it.
        if (QLatin1String(c.property) == QLatin1String("Tag")) {
            ASSERT_EQ(page->ultimaModifica.modTestoTag, c.tagText);
        }
        const int before = reruns;
        page->ripristinaModifica();
        c.check();
        EXPECT_EQ(reruns, before + c.reruns) << c.property << " " << c.value << ": the undo recomputes";
    }

    // Before anything was recorded an undo does nothing at all.
    page->ultimaModifica = UltimaModifica{};
    const int before = reruns;
    page->ripristinaModifica();
    EXPECT_EQ(reruns, before);
}

// Right after start-up the slot holds the first capture's record, made against
// the zero state: a cabinet count of "0" must never be put back.
TEST_F(VenueCapture, StartUpRecordIsNeverPutBack)
{
    // After start-up the slot's restore value is "0". Undo must leave the count at 6 and emit
    // nothing rather than restore it.
    load();
    ASSERT_EQ(page->ultimaModifica.modValRipristino, "0");
    int reruns = 0;
    QObject::connect(page.get(), &FormVenue::ricalcolato, [&] { ++reruns; });
    page->ripristinaModifica();
    EXPECT_EQ(comboText(page->ComboArrayNumber), "6");
    EXPECT_EQ(state.venue.numeroCasse, 6);
    EXPECT_EQ(reruns, 0);

    // Once a real change is recorded, undo works again.
    page->TextFL_lenght->setText("70");
    // Changing 60 to 70 and recomputing records a real change, which undo then reverses in both
    // the box and the stored value.
    page->ricalcola();
    page->ripristinaModifica();
    EXPECT_EQ(page->TextFL_lenght->text(), "60");
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 60);
}

TEST_F(VenueCapture, CommaMachineReadsAndWritesWithItsSeparator)
{
    // A comma-decimal locale, set before load so the page reads and shows numbers with ",".
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    load();
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join('|').toStdString();
    EXPECT_EQ(state.pagine.separatoreDecimale, ",");
    EXPECT_EQ(page->TEXT_manualH->text(), "9,25");
    // The table field must show a value, not "--", proving the table files written with "." still
    // load here.
    EXPECT_NE(page->Text11[2]->text(), "--") << "the \".\" table files are read on a \",\" machine";

    // Automatic height off so the manual height box is captured: "9,25" must store 9.25.
    page->SuspFLG_Auto->setChecked(false);
    page->TextFL_lenght->setText("70,5");
    page->LoadVenueDATA();
    EXPECT_DOUBLE_EQ(state.venue.altezzaSospensione, 9.25);
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 70.5);

    // A "." number is rejected on this machine. The stored 70.5 stays, the slot keeps "70,5" and
    // one message is raised.
    page->TextFL_lenght->setText("72.5");
    page->LoadVenueDATA();
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 70.5) << "\".\" is not this machine's separator";
    EXPECT_EQ(page->ultimaModifica.modValRipristino, "70,5");
    EXPECT_EQ(recorder.texts().size(), 1);
}

} // namespace
} // namespace qlx::testing
