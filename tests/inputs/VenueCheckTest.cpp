// The one check of a venue box's text, on the page's values as a snapshot:
// what typing says, with the checks against the other boxes that every road
// shares.
#include "inputs/VenueCheck.h"

#include <gtest/gtest.h>

namespace qlx {
namespace {

const QString kTooLow = QStringLiteral("Array's height too low: try increasing height or decreasing box number.");
const QString kFloorCut = QStringLiteral("Value entered not correct: intersection between balcony and floor!");
const QString kBalconies = QStringLiteral("You have insert a wrong value: balcony intersection!");

QString range(int a, int b) { return QStringLiteral("Value must be in range: [%1,%2]").arg(a).arg(b); }

// The start-up page in metres with 16 KAR703-A and balcony 1 on, 3.3 m up.
FotoVenue pagina()
{
    FotoVenue f;
    f.pl1Attivo = true;
    f.valori.insert(QStringLiteral("TextPL1_ELEV"), 3.3);
    f.valori.insert(QStringLiteral("TextFL_height"), 1.8);
    f.numeroCasse = 16;
    f.altezzaCassaCm = 29.17;
    f.offsetFlybar = 0.75;
    return f;
}

TEST(VenueCheck, ATextIsJudgedAsTypedWithThePageAroundIt)
{
    struct Caso {
        const char *campo;
        const char *testo;
        std::function<void(FotoVenue &)> intorno;
        QStringList messaggi; // empty: accepted
    };
    const auto nulla = [](FotoVenue &) {};
    const std::vector<Caso> casi = {
        {"TextFL_lenght", "150", nulla, {}},
        {"TextFL_lenght", "151", nulla, {range(10, 150)}},
        // A shorter floor keeps the 1.8 m rise: at 30 m it stands 3.86 m up.
        {"TextFL_lenght", "14", nulla, {kFloorCut}},
        {"TextFL_lenght", "14", [](FotoVenue &f) { f.pl1Attivo = false; }, {}},
        {"TextFL_height", "6.6", nulla, {}},
        {"TextFL_height", "7", nulla, {kFloorCut}},
        {"TextFL_height", "50", nulla, {range(0, 45), kFloorCut}},
        {"TextPL1_ELEV", "0.8", nulla, {kFloorCut}},
        // Balcony 2 from 32 m at 2 m: balcony 1 rises through its front.
        {"TextPL2_DIST", "32",
         [](FotoVenue &f) {
             f.pl2Attivo = true;
             f.valori.insert(QStringLiteral("TextFL_height"), 0.0);
             f.valori.insert(QStringLiteral("TextPL1_ELEV"), 1.0);
             f.valori.insert(QStringLiteral("TextPL2_ELEV"), 2.0);
             f.valori.insert(QStringLiteral("TextPL2_height"), 1.0);
         },
         {kBalconies}},
        {"TextPL2_DIST", "32", [](FotoVenue &f) { f.pl2Attivo = false; }, {}},
        // A balcony's length is set against the others only once it is in range.
        {"TextPL1_lenght", "61", [](FotoVenue &f) { f.valori.insert(QStringLiteral("TextFL_height"), 40.0); },
         {range(1, 60)}},
        {"TextCOV_begin", "45", nulla, {QStringLiteral("Value must be less than the coverage end: [45]")}},
        {"TextCOV_end", "15", [](FotoVenue &f) { f.valori.insert(QStringLiteral("TextCOV_begin"), 20.0); },
         {QStringLiteral("Value must be greater than the coverage begin: [20]")}},
        {"TextCOV_end", "6", nulla, {range(8, 60)}},
        {"TextCOV_end", "70", [](FotoVenue &f) { f.range.insert(QStringLiteral("TextCOV_end"), "  8- 70"); }, {}},
        // 16 cabinets hang 466.72 cm below a 75 cm flybar, 50 cm clear.
        {"TEXT_manualH", "5.92", nulla, {}},
        {"TEXT_manualH", "5.9", nulla, {kTooLow}},
        {"TextMS_P", "6.67", nulla, {}},
        {"TextMS_P", "6.65", nulla, {kTooLow}},
        {"TextMS_P", "1", nulla, {range(2, 40), kTooLow}},
        {"TextMS_P", "", nulla, {}},
        {"ComboTextStageAngle", "-15", nulla, {}},
        {"ComboTextStageAngle", "16", nulla, {range(-15, 15)}},
        {"ComboTextStageAngle", "abc", nulla, {range(-15, 15)}},
        {"ComboTextStageAngle", "", nulla, {range(-15, 15)}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.testo);
        FotoVenue f = pagina();
        c.intorno(f);
        const GiudizioVoce g = giudicaVoce(QLatin1String(c.campo), QLatin1String(c.testo), f);
        EXPECT_EQ(g.ok, c.messaggi.isEmpty() && *c.testo);
        EXPECT_EQ(g.messaggi, c.messaggi);
    }
}

// In feet the bounds are whole feet, and a height is hung in metres.
TEST(VenueCheck, FeetAreJudgedInFeet)
{
    FotoVenue f = pagina();
    f.fattore = 3.2808398950131235;
    f.valori.clear();
    EXPECT_EQ(giudicaVoce(QStringLiteral("TextFL_lenght"), QStringLiteral("32"), f).messaggi,
              QStringList{range(33, 492)});
    EXPECT_TRUE(giudicaVoce(QStringLiteral("TextMS_P"), QStringLiteral("22"), f).ok);
    EXPECT_EQ(giudicaVoce(QStringLiteral("TextMS_P"), QStringLiteral("21.8"), f).messaggi, QStringList{kTooLow});
}

} // namespace
} // namespace qlx
