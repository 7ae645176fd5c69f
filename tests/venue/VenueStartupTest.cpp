// Start-up of the venue page: defaults, lists, unit setting and the
// configuration files with their messages.
#include "VenueFixture.h"

#include "platform/NumberText.h"
#include "venue/VenueWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace qlx::testing {
namespace {

// Looks the control up by object name and returns its visible text, trying a line edit, then a
// combo box through comboText, then a label, then any button. A name with no control records a
// non-fatal failure, and the null pointer fails every cast, so the empty string comes back and the
// caller's comparison fails as well instead of crashing.
QString text(FormVenue &p, const char *name)
{
    QWidget *w = p.control(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return comboText(c);
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    return QString();
}

// Both ends are included, so numbers(-15, 15) gives the 31 strings "-15" to "15". If from is
// greater than to, the list is empty.
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

using VenueStartup = VenuePage;

TEST_F(VenueStartup, MetricStartShowsTheDesignDefaultsAndComputesTheDefaultArray)
{
    load();
    // Joining the recorded texts into the failure output shows any unexpected start-up message in
    // full.
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join('|').toStdString();

    // Each pair is the exact text that a named control shows straight after load in metric units.
    // The names are the page's own object names, spelling included.
    const std::pair<const char *, const char *> fields[] = {
        {"TextFL_lenght", "60"}, {"TextFL_height", "0"}, {"TextFL_INCL", "0"},
        {"TextPL1_lenght", "10"}, {"TextPL1_height", "5"}, {"TextPL1_ELEV", "1"}, {"TextPL1_DIST", "30"},
        {"TextPL2_lenght", "15"}, {"TextPL2_height", "10"}, {"TextPL2_ELEV", "6"}, {"TextPL2_DIST", "40"},
        {"TextCOV_begin", "6"}, {"TextCOV_end", "45"}, {"TextMT_H", "1"}, {"TextMS_P", "10"},
        {"TEXT_manualH", "9.25"}, {"TextSP_H1", "1"}, {"HsubTot", "0"}, {"TextSP_H", "1"},
        {"ComboArrayModel", "KAR703-A"}, {"ComboArrayNumber", "6"}, {"ComboTextStageAngle", "0"},
        {"ComboSubModel", "- no sub -"}, {"ComboSubModel2", "- no sub -"}, {"ComboSubNumber", "1"},
        {"ComboSubN", "1"}, {"VenueLabel_30", "- lenght unit: meter -"}, {"minWarning_40", "(h min = 20 cm)"},
        {"x", "45"}, {"y", "0"},
    };
    for (const auto &[name, expected] : fields)
        EXPECT_EQ(text(*page, name), QString::fromLatin1(expected)) << name;

    // Range strings are looked up in the venue inputs by control name, and their fixed-width space
    // padding is part of what must match.
    const std::pair<const char *, const char *> ranges[] = {
        {"TextFL_lenght", " 10-150"}, {"TextFL_height", "  0- 45"}, {"TextPL1_lenght", "  1- 60"},
        {"TextPL2_DIST", "  2- 80"}, {"TextCOV_begin", "  3- 50"}, {"TextCOV_end", "  8- 60"},
        {"TextMT_H", "  1- 40"}, {"TextMS_P", "  2- 40"}, {"TEXT_manualH", "  3- 40"}, {"TextSP_H1", "  0-  4"},
    };
    for (const auto &[name, range] : ranges)
        EXPECT_EQ(state.ingressiVenue.range(QString::fromLatin1(name)), QString::fromLatin1(range)) << name;

    // The array count lists 1 to 16, the stage angle -15 to 15, and the sub counts 1 to 20 and 1
    // to 4.
    EXPECT_EQ(comboItems(page->ComboArrayNumber), numbers(1, 16));
    EXPECT_EQ(comboItems(page->ComboTextStageAngle), numbers(-15, 15));
    EXPECT_EQ(comboItems(page->ComboArrayModel),
              (QStringList{"KAR701-A", "KAR703-A", "MZR502-A", "KAR705-A"}));
    EXPECT_EQ(state.ingressiVenue.modello, catalogo::Kar703);
    EXPECT_EQ(comboItems(page->ComboSubNumber), numbers(1, 20));
    EXPECT_EQ(comboItems(page->ComboSubN), numbers(1, 4));
    EXPECT_FALSE(page->PL1_OFF->isHidden());
    EXPECT_FALSE(page->PL2_off->isHidden());

    // The first aiming run captured the page into metres.
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 60);
    EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 45);
    EXPECT_DOUBLE_EQ(state.venue.puntoSospMax, 10);
    EXPECT_DOUBLE_EQ(state.venue.altezzaSospensione, 9.25);
    EXPECT_TRUE(state.venue.flagSospeso);
    EXPECT_EQ(state.venue.codiceModello, catalogo::Kar703);
    EXPECT_EQ(state.venue.numeroCasse, 6);
    EXPECT_TRUE(state.unita.inMetri());
    // The standard table set is active, and the active configuration's J table equals the standard
    // one.
    EXPECT_EQ(state.tabelle.tabellaAttiva, "STD");
    EXPECT_EQ(state.tabelle.configAttiva.tabellaJ, state.tabelle.configStd.tabellaJ);
    EXPECT_EQ(state.pagine.formAttivo, "FormVenue");
    EXPECT_EQ(state.pagine.separatoreDecimale, ".");
    EXPECT_EQ(state.pagine.percorsoProgetto, path("PROJECT/start.qlx"));
    EXPECT_TRUE(state.meccanica.flagFront);
    EXPECT_TRUE(state.meccanica.flag1PP);
    EXPECT_DOUBLE_EQ(state.spl.splP, 101.33);

    // The start-up record: the last input that differed from the zero state.
    EXPECT_EQ(page->ultimaModifica.modOggetto, page->ComboArrayNumber);
    // The restore value is the text "0" that the array-count combo held before start-up set it.
    EXPECT_EQ(page->ultimaModifica.modValRipristino, "0");

    // "Splay angles": the top angle, five splays, then nothing.
    EXPECT_EQ(page->Text11[1]->text(), numText(state.angoli.angoliCalc[1]));
    // Rows 2 to 6 list the splays bottom-up: row 2 shows angoliOut[6] and row 6 shows
    // angoliOut[2]. Only five rows are filled because the default array has six cabinets.
    for (int row = 2; row <= 6; ++row)
        EXPECT_EQ(page->Text11[row]->text(), numText(state.angoli.angoliOut[6 - row + 2])) << row;
    // Rows after the last splay, up to row 20, show "--".
    for (int row = 7; row <= 20; ++row)
        EXPECT_EQ(page->Text11[row]->text(), "--") << row;
    // The splays at indices 2 to 6 must add up to more than zero, so a straight default array
    // fails.
    double opened = 0;
    for (int i = 2; i <= 6; ++i)
        opened += state.angoli.angoliOut[i];
    EXPECT_GT(opened, 0) << "the default array must be curved";
    EXPECT_EQ(page->elaborazioneControllo, 0);
}

TEST_F(VenueStartup, ImperialStartShowsWholeFeetAndStoresMetres)
{
    // A "2" line in unit.ini selects feet before the page loads.
    writeFile("unit.ini", "2\r\n");
    load();
    // Lengths show as whole feet rounded from the metric defaults, for example 60 m × 3.28083 =
    // 196.85, shown as "197", and 45 m gives 147.6, shown as "148".
    const std::pair<const char *, const char *> fields[] = {
        {"TextFL_lenght", "197"}, {"TextFL_height", "0"}, {"TextPL1_lenght", "33"}, {"TextPL1_height", "16"},
        {"TextPL1_ELEV", "3"}, {"TextPL1_DIST", "98"}, {"TextPL2_lenght", "49"}, {"TextPL2_height", "33"},
        {"TextPL2_ELEV", "20"}, {"TextPL2_DIST", "131"}, {"TextCOV_begin", "20"}, {"TextCOV_end", "148"},
        {"TextSP_H1", "3"}, {"HsubTot", "0"}, {"TextSP_H", "3"}, {"TEXT_manualH", "30"}, {"TextMT_H", "3"},
        {"TextMS_P", "33"}, {"VenueLabel_30", "- lenght unit: [ft] -"}, {"VenueLabel_32", "- lenght unit: [ft] -"},
        {"VenueLabel_33", "- lenght unit: [ft] -"}, {"minWarning_40", "(h min = 0,65 ft)"},
    };
    for (const auto &[name, expected] : fields)
        EXPECT_EQ(text(*page, name), QString::fromLatin1(expected)) << name;
    EXPECT_EQ(state.ingressiVenue.range("TextFL_lenght"), " 10-150") << "range strings are not converted";
    EXPECT_TRUE(state.unita.inPiedi());
    EXPECT_DOUBLE_EQ(state.unita.fattoreLunghezza(), 3.28083);
    EXPECT_DOUBLE_EQ(state.unita.fattoreMassa(), 2.20462);
    // The stored metres come from the rounded feet on screen, so the floor is 197 / 3.28083 ≈
    // 60.046 m and not exactly 60.
    EXPECT_DOUBLE_EQ(state.venue.floorLunghezza, 197 / 3.28083);
    EXPECT_DOUBLE_EQ(state.venue.coperturaFine, 148 / 3.28083);
    EXPECT_NE(page->Text11[2]->text(), "--");
}

TEST_F(VenueStartup, ImperialLabelsOfTheArrayPageAreRequestedOnlyInFeet)
{
    // Each round builds a fresh state and page so that nothing from the metric round carries into
    // the feet round.
    for (const QByteArray &unit : {QByteArray("1\r\n"), QByteArray("2\r\n")}) {
        writeFile("unit.ini", unit);
        ProjectState s;
        FormVenue p(s, dir.path());
        int calls = 0;
        // The hook only counts calls, so the test sees whether start-up asks for imperial labels
        // and not what they say.
        p.collegamenti.impostaEtichetteImperiali = [&] { ++calls; };
        p.Form_Load();
        EXPECT_EQ(calls, unit.startsWith('2') ? 1 : 0) << unit.constData();
    }
}

// One case: a file path relative to the fixture directory, and the exact ordered list of messages
// the recorder must hold after load.
struct MissingFile {
    const char *file;
    QStringList messages;
};

class VenueMissingFiles : public VenuePage, public ::testing::WithParamInterface<MissingFile> {};

// With any single file removed, start-up still finishes with the venue page as the active form.
TEST_P(VenueMissingFiles, StartUpGoesOnWithTheFileMessage)
{
    removeFile(QString::fromLatin1(GetParam().file));
    load();
    EXPECT_EQ(recorder.texts(), GetParam().messages);
    EXPECT_EQ(state.pagine.formAttivo, "FormVenue");
}

// A missing unit.ini gives no message, as the first case shows.
INSTANTIATE_TEST_SUITE_P(
    Files, VenueMissingFiles,
    ::testing::Values(MissingFile{"unit.ini", {}},
                      MissingFile{"arraycfg.ini", {"error: arraycfg.ini not present contact qlx!"}},
                      MissingFile{"array705.ini", {"error: arra705.ini not present contact qlx!"}},
                      MissingFile{"PROJECT/QLX_opt.inf", {"Error reading QLX_opt.inf file"}}),
    [](const ::testing::TestParamInfo<MissingFile> &caso) {
        // gtest parameter names may hold only letters, digits and underscores, so every other
        // character becomes '_', for example "PROJECT/QLX_opt.inf" becomes "PROJECT_QLX_opt_inf".
        // The cast to unsigned char keeps isalnum defined for bytes above 127.
        std::string n = caso.param.file;
        for (char &c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST_F(VenueStartup, MissingUnitSettingIsCreatedMetric)
{
    removeFile("unit.ini");
    load();
    // Start-up writes the file back, and trimming removes the line ending so that only the value
    // "1" is compared.
    QFile f(path("unit.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().trimmed(), "1");
    EXPECT_TRUE(state.unita.inMetri());
}

TEST_F(VenueStartup, EveryFileMissingGivesTheMessagesInStepOrder)
{
    removeFile("arraycfg.ini");
    removeFile("array705.ini");
    removeFile("PROJECT/QLX_opt.inf");
    load();
    // The messages come one per file, in the order start-up reads the files, even when all three
    // are missing.
    EXPECT_EQ(recorder.texts(), (QStringList{"error: arraycfg.ini not present contact qlx!",
                                             "error: arra705.ini not present contact qlx!",
                                             "Error reading QLX_opt.inf file"}));
    // Design state of the controls the files would have set.
    EXPECT_FALSE(page->Debug->isHidden());
    EXPECT_FALSE(page->AlgOptions->isHidden());
    EXPECT_FALSE(page->ArrayFLG_SUSP->isEnabled());
}

TEST_F(VenueStartup, OptionsFileEnablesTheInstallationBoxes)
{
    // A second line of "1" in the options file enables both installation boxes, and "0" disables
    // both. Each round reloads into a fresh state.
    for (const auto &[value, enabled] : {std::pair{"1", true}, std::pair{"0", false}}) {
        writeFile("PROJECT/QLX_opt.inf", QByteArray("installation choice\r\n") + value + "\r\n");
        ProjectState s;
        FormVenue p(s, dir.path());
        p.Form_Load();
        EXPECT_EQ(p.ArrayFLG_SUSP->isEnabled(), enabled) << value;
        EXPECT_EQ(p.ArrayFLG_STACK->isEnabled(), enabled) << value;
    }
}

TEST_F(VenueStartup, DeveloperAndEngineFlagsOfTheTableFiles)
{
    // arraycfg.ini: developer 0, strip 1; array705.ini: strip 0 -> the last read wins.
    QFile cfg(path("arraycfg.ini"));
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    // Splitting on '\n' keeps each line's trailing '\r', so index 1 is the second line and index
    // 37 the thirty-eighth. The replacements keep the "\r" so that the CRLF line endings survive
    // the rewrite.
    QList<QByteArray> lines = cfg.readAll().split('\n');
    cfg.close();
    lines[1] = "0\r";
    lines[37] = "1\r";
    writeFile("arraycfg.ini", lines.join('\n'));
    QFile t705(path("array705.ini"));
    ASSERT_TRUE(t705.open(QIODevice::ReadOnly));
    QList<QByteArray> l705 = t705.readAll().split('\n');
    t705.close();
    l705[35] = "0\r";
    writeFile("array705.ini", l705.join('\n'));

    // After the edits, the developer and option controls Debug, Command2 and AlgOptions all end up
    // hidden.
    load();
    EXPECT_TRUE(page->Debug->isHidden());
    EXPECT_TRUE(page->Command2->isHidden());
    EXPECT_TRUE(page->AlgOptions->isHidden());
}

TEST_F(VenueStartup, EveryNamedControlExists)
{
    load();
    const char *names[] = {
        "FormVenue", "TextFL_lenght", "TextFL_height", "TextFL_INCL", "FLOORFlgSeated", "FLOORFlgStanding",
        "FlagPlane1", "FlagPlane2", "PL1_OFF", "PL2_off", "PL1FlgSeated", "PL1FlgStanding", "PL2FlgSeated",
        "PL2FlgStanding", "TextPL1_lenght", "TextPL1_height", "TextPL1_ELEV", "TextPL1_DIST", "TextPL2_lenght",
        "TextPL2_height", "TextPL2_ELEV", "TextPL2_DIST", "Check_theater", "TextCOV_begin", "TextCOV_end",
        "cov_warning", "ComboArrayModel", "ComboArrayNumber", "ArrayFLG_SUSP", "ArrayFLG_STACK", "LabelStackSusp",
        "suspOptions", "SuspFLG_Auto", "SuspFLG_Manual", "autoOptions", "manualOptions", "Framestack",
        "TextMT_H", "TextMS_P", "TEXT_manualH", "TextSP_H1", "HsubTot", "TextSP_H", "FrameStageAngle",
        "ComboTextStageAngle", "TextStageAngle", "AlgOptions", "Check1", "Check2", "JLinePicture",
        "SLinePicture", "SubFLG_inD", "SubFLG_outD", "ComboSubModel", "ComboSubNumber", "ComboSubModel2",
        "ComboSubN", "SuspSUBYes", "SuspSUBNo", "Text1Combo", "VenueLabel_19", "VenueLabel_30", "VenueLabel_32",
        "VenueLabel_33", "minWarning_40", "gridLabel_0", "gridLabel_19", "angles", "coverageAngle", "Text11_1",
        "Text11_20", "SSTab1", "Text4_1", "Text4_20", "Text9_20", "Text10_20", "Text5", "Text6", "Text7", "Text8",
        "betaPrimo", "betaTotale", "extraBalcony", "balconyTest", "campoLontano", "x", "y", "WarningLabel",
        "freccia", "Command4", "Grafico", "Debug", "Command2", "Label31", "angP_text", "ingoraCheck_cop", "newALG",
        "num_dist", "Spl", "Command5", "PictureSPLON", "PictureSPLOFF",
    };
    // Every name must resolve through the page's control lookup after load.
    for (const char *n : names)
        EXPECT_NE(page->control(QString::fromLatin1(n)), nullptr) << n;
    // The timer is not a widget, so it is found as a child object by name instead of through the
    // control lookup.
    EXPECT_NE(page->findChild<QObject *>("TimerVenue"), nullptr);
    EXPECT_EQ(page->windowTitle(), "Venue dimensions");
    // Only the first box label mentions the grid.
    EXPECT_EQ(page->LabelBox[1]->text(), "Box 1 + grid");
    EXPECT_EQ(page->LabelBox[20]->text(), "Box 20");
    // Design states the handlers rely on.
    EXPECT_TRUE(page->newALG->isChecked());
    EXPECT_TRUE(page->newALG->isHidden());
    EXPECT_TRUE(page->Check2->isChecked());
    EXPECT_TRUE(page->SuspSUBNo->isChecked());
    EXPECT_FALSE(page->ComboSubNumber->isEnabled());
    EXPECT_TRUE(page->ComboSubN->isHidden());
    EXPECT_FALSE(page->gridLabel[0]->isHidden());
    EXPECT_TRUE(page->gridLabel[1]->isHidden());
    EXPECT_TRUE(page->WarningLabel->isHidden());
    EXPECT_TRUE(page->manualOptions->isHidden());
    EXPECT_TRUE(page->Framestack->isHidden());
    EXPECT_FALSE(page->TextPL1_DIST->isEnabled());
}

} // namespace
} // namespace qlx::testing

namespace qlx::testing {
namespace {

// Closing the venue page also hides a separate top-level widget that the page never owned.
TEST_F(VenueStartup, UnloadingThePageClosesEveryOtherWindow)
{
    load();
    QWidget other;
    other.show();
    page->show();
    page->close();
    EXPECT_FALSE(other.isVisible());
    EXPECT_FALSE(page->isVisible());
}

} // namespace
} // namespace qlx::testing
