// Opening a project whose numbers the venue page would refuse typed: a file
// of the other unit above all, since a project file holds no unit.
#include "ProjectFixture.h"

#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "platform/NumberText.h"
#include "state/VenueFields.h"

using namespace qlx;
using namespace qlx::testing;
using namespace qlx::progetto;

namespace {

class OpenAsTyped : public ProjectWindow {};

} // namespace

// The reported road: a metric design saved, the unit switched to feet, the
// program started again and the file opened. Every length is read as feet;
// the boxes the page would refuse typed keep their start-up values, the
// message names them as the page labels them and says the file's numbers
// were read in feet, and the array no longer hangs through the floor.
TEST_F(OpenAsTyped, AMetricDesignOpenedInFeetKeepsOnlyWhatThePageAcceptsTyped)
{
    // The design as a metric program saves it.
    startIn("1");
    LetturaProgetto f = leggiProgetto(readAll(mw->startProjectPath()));
    for (const auto &[i, v] : {std::pair<int, const char *>{3, "45"}, {4, "1.5"}, {21, "44"}, {20, "3"}, {26, "11"},
                               {30, "14"}, {57, "0"}, {58, "1"}})
        f.voci[i] = v;
    writeAll(path("metric.qlx"), scriviProgetto(f.voci));
    open(path("metric.qlx"));
    ASSERT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();

    startIn("2");
    const QString mtFresh = venue->TextMT_H->text();
    const QString manualFresh = venue->TEXT_manualH->text();
    const QString beginFresh = venue->TextCOV_begin->text();
    open(path("metric.qlx"));

    ASSERT_EQ(recorder.texts().size(), 1) << recorder.texts().join(" | ").toStdString();
    EXPECT_EQ(recorder.texts()[0],
              "Project file " + QDir::toNativeSeparators(path("metric.qlx")) +
                  ": 4 entries could not be applied; each is named with what its box holds now:\n"
                  "entry 20 (Coverage Area \"Begin\", now 20 ft): 3 ft, Value must be in range: [10,295]\n"
                  "entry 25 (Auto H setting \"minTrim Height\", now 3 ft): 1 ft, Value must be in range: [3,131]\n"
                  "entry 26 (Auto H setting \"MAX Susp.Point\", now 21.52 ft): 11 ft, Array's height too low: try "
                  "increasing height or decreasing box number.\n"
                  // The height the mode hides must hang the count too, once the mode shows it.
                  "entry 28 (Manual H setting \"Height\", now 30 ft): 9.25 ft, Value must be in range: [10,131] "
                  "Array's height too low: try increasing height or decreasing box number.\n"
                  "A project file holds no unit: its lengths were read in feet, the unit set now.");

    // What the file could give, it gave, in feet; the rest is the fresh start's.
    EXPECT_EQ(venue->TextFL_lenght->text(), "45");
    EXPECT_EQ(venue->TextFL_height->text(), "1.5");
    EXPECT_EQ(venue->TextCOV_end->text(), "44");
    EXPECT_EQ(comboText(venue->ComboArrayNumber), "14");
    EXPECT_EQ(venue->TextCOV_begin->text(), beginFresh);
    EXPECT_EQ(venue->TextMT_H->text(), mtFresh);
    EXPECT_EQ(venue->TEXT_manualH->text(), manualFresh);
    const ProjectState &s = mw->state();
    EXPECT_EQ(s.venue.numeroCasse, 14);
    EXPECT_NEAR(s.venue.coperturaInizio, beginFresh.toDouble() / UnitaMisura::kPiediPerMetro, 1e-9);

    // The print: the array's lowest point above the floor.
    FormReport *report = mw->reportPage();
    report->Command1_Click();
    FormStampa *preview = report->anteprimaCaricata();
    ASSERT_NE(preview, nullptr);
    const auto lcp = parseNumber(preview->Text_LCP1->text());
    ASSERT_TRUE(lcp.has_value()) << preview->Text_LCP1->text().toStdString();
    EXPECT_GT(*lcp, 0.0);
}

// A value the venue page refuses typed is refused from a file too, with the
// message typing shows, and the page is left as typing leaves it: the same
// value typed into the box of the file opened without it gives the same
// project, entry for entry, and the same numbers in the design.
TEST_F(OpenAsTyped, AFileValueIsRefusedOrAcceptedAsTheSameValueTyped)
{
    struct Caso {
        const char *unit;
        int entry;
        const char *field;
        const char *value;
        std::vector<std::pair<int, const char *>> base; // entries of the design around it
        bool refused;
    };
    const std::vector<Caso> casi = {
        {"1", 25, "TextMT_H", "41", {}, true},
        {"2", 25, "TextMT_H", "1", {}, true},
        {"2", 25, "TextMT_H", "3", {}, false},
        // The height check runs after the range check and both speak.
        {"1", 26, "TextMS_P", "1", {{30, "14"}}, true},
        {"1", 26, "TextMS_P", "5", {{30, "14"}}, true},
        {"1", 26, "TextMS_P", "7", {{30, "14"}}, false},
        {"2", 26, "TextMS_P", "19", {{30, "14"}}, true},
        {"2", 26, "TextMS_P", "22", {{30, "14"}}, false},
        {"1", 28, "TEXT_manualH", "5", {{30, "14"}, {24, "0"}, {27, "1"}}, true},
        {"1", 28, "TEXT_manualH", "6", {{30, "14"}, {24, "0"}, {27, "1"}}, false},
        {"2", 28, "TEXT_manualH", "9.25", {{24, "0"}, {27, "1"}}, true},
        {"1", 20, "TextCOV_begin", "44", {{21, "44"}}, true},
        {"1", 20, "TextCOV_begin", "2", {}, true},
        {"2", 20, "TextCOV_begin", "3", {}, true},
        // The coverage end reaches as far as the venue does.
        {"1", 21, "TextCOV_end", "50", {{3, "45"}}, true},
        {"1", 21, "TextCOV_end", "5", {}, true},
        {"1", 3, "TextFL_lenght", "151", {}, true},
        {"2", 3, "TextFL_lenght", "20", {}, true},
        {"2", 4, "TextFL_height", "149", {}, true},
        {"1", 72, "TextSP_H1", "5", {{22, "0"}, {23, "1"}}, true},
        {"2", 72, "TextSP_H1", "13", {{22, "0"}, {23, "1"}}, false},
        // A floor that rises through the first balcony.
        {"1", 4, "TextFL_height", "1.8", {{3, "14"}, {21, "35"}, {6, "1"}, {11, "3.3"}}, true},
        {"2", 4, "TextFL_height", "5.9", {{3, "46"}, {21, "115"}, {6, "1"}, {11, "10.8"}}, true},
        // The height the mode hides hangs the count as well: it is the one
        // in force as soon as the mode is switched.
        {"1", 28, "TEXT_manualH", "4", {{30, "14"}}, true},
        {"1", 26, "TextMS_P", "3", {{30, "10"}, {24, "0"}, {27, "1"}, {28, "12"}}, true},
        {"2", 26, "TextMS_P", "13", {{30, "16"}, {24, "0"}, {27, "1"}, {28, "66"}}, true},
        {"2", 26, "TextMS_P", "22", {{30, "16"}, {24, "0"}, {27, "1"}, {28, "66"}}, false},
        // The stage angle's bounds, as its list offers them.
        {"1", 71, "ComboTextStageAngle", "16", {{22, "0"}, {23, "1"}}, true},
        {"1", 71, "ComboTextStageAngle", "-16", {{22, "0"}, {23, "1"}}, true},
        {"1", 71, "ComboTextStageAngle", "15", {{22, "0"}, {23, "1"}}, false},
        {"2", 71, "ComboTextStageAngle", "-15", {{22, "0"}, {23, "1"}}, false},
    };
    for (const Caso &c : casi) {
        const std::string caso = std::string("unit ") + c.unit + ", " + c.field + " " + c.value;
        SCOPED_TRACE(caso);
        // The design around the value, saved by the page itself in this unit.
        startIn(c.unit);
        LetturaProgetto f = leggiProgetto(readAll(mw->startProjectPath()));
        f.voci = mw->raccogliVoci();
        for (const auto &[i, v] : c.base)
            f.voci[i] = v;
        writeAll(path("base.qlx"), scriviProgetto(f.voci));
        open(path("base.qlx"));
        ASSERT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
        ASSERT_TRUE(mw->saveProjectFile(path("base.qlx")));
        f = leggiProgetto(readAll(path("base.qlx")));
        f.voci[c.entry] = c.value;
        writeAll(path("value.qlx"), scriviProgetto(f.voci));

        // Typed into the box of the design opened.
        startIn(c.unit);
        open(path("base.qlx"));
        recorder.clear();
        if (auto *combo = venue->findChild<QComboBox *>(c.field)) {
            setComboText(combo, c.value);
            venue->inputs->ComboTextStageAngle_Click();
        } else {
            enter(venue->findChild<QLineEdit *>(c.field), c.value);
        }
        const QStringList typed = recorder.texts();
        const QStringList typedProject = mw->raccogliVoci();
        const ProjectState typedState = mw->state();

        // Opened from the file.
        startIn(c.unit);
        open(path("value.qlx"));
        const QStringList opened = recorder.texts();
        EXPECT_EQ(mw->raccogliVoci(), typedProject);
        EXPECT_EQ(mw->state().venue.puntoSospMax, typedState.venue.puntoSospMax);
        EXPECT_EQ(mw->state().venue.altezzaSospensione, typedState.venue.altezzaSospensione);
        EXPECT_EQ(mw->state().venue.coperturaInizio, typedState.venue.coperturaInizio);
        EXPECT_EQ(mw->state().venue.coperturaFine, typedState.venue.coperturaFine);
        EXPECT_EQ(mw->state().venue.floorLunghezza, typedState.venue.floorLunghezza);
        if (!c.refused) {
            EXPECT_TRUE(typed.isEmpty()) << typed.join(" | ").toStdString();
            EXPECT_TRUE(opened.isEmpty()) << opened.join(" | ").toStdString();
            continue;
        }
        ASSERT_FALSE(typed.isEmpty());
        ASSERT_EQ(opened.size(), 1) << opened.join(" | ").toStdString();
        const QStringList lines = linesOf(opened[0], c.entry);
        ASSERT_EQ(lines.size(), 1) << opened[0].toStdString();
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral(", ") + typed.join(QLatin1Char(' '))))
            << lines[0].toStdString() << " / typed: " << typed.join(" | ").toStdString();
        // A length refused may be one of a file of the other unit; an angle is none.
        const QString unitName = QLatin1String(c.unit) == QLatin1String("2") ? "feet" : "metres";
        const bool lunghezza = campoVenue(c.field)->unita != UnitaCampo::Angolo;
        EXPECT_EQ(opened[0].endsWith("A project file holds no unit: its lengths were read in " + unitName +
                                     ", the unit set now."),
                  lunghezza)
            << opened[0].toStdString();
    }
}
