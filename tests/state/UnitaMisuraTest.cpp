// The unit system: what each system calls its units and how it converts,
// and that nothing scales or divides by zero before a system is chosen.
#include "state/UnitaMisura.h"

#include <gtest/gtest.h>

namespace qlx::testing {
namespace {

struct Caso {
    UnitaMisura u;
    bool metri, piedi;
    double fLunghezza, fMassa;       // display units per metre, per kilogram
    double fControlliL, fControlliM; // what the drawing controls are handed
    const char *lunghezza, *massa, *didLunghezza, *didMassa;
};

const Caso kCasi[] = {
    {UnitaMisura::metrica(), true, false, 1.0, 1.0, 1.0, 1.0, "m", "kg", "[m]", "[kg]"},
    {UnitaMisura::imperiale(), false, true, 3.28083, 2.20462, 3.28083, 2.20462, "ft", "lb", "[ft]", "[lb]"},
    {UnitaMisura{}, false, false, 1.0, 1.0, 0.0, 0.0, "m", "kg", "[m]", "[kg]"},
};

TEST(UnitSystem, NamesCaptionsAndFactors)
{
    for (const Caso &c : kCasi) {
        SCOPED_TRACE(c.didLunghezza + std::string(c.u.scelta() ? "" : " (not chosen)"));
        EXPECT_EQ(c.u.inMetri(), c.metri);
        EXPECT_EQ(c.u.inPiedi(), c.piedi);
        EXPECT_EQ(c.u.fattoreLunghezza(), c.fLunghezza);
        EXPECT_EQ(c.u.fattoreMassa(), c.fMassa);
        EXPECT_EQ(c.u.fattoreLunghezzaControlli(), c.fControlliL);
        EXPECT_EQ(c.u.fattoreMassaControlli(), c.fControlliM);
        EXPECT_EQ(c.u.nomeLunghezza(), QLatin1String(c.lunghezza));
        EXPECT_EQ(c.u.nomeMassa(), QLatin1String(c.massa));
        EXPECT_EQ(c.u.didascaliaLunghezza(), QLatin1String(c.didLunghezza));
        EXPECT_EQ(c.u.didascaliaMassa(), QLatin1String(c.didMassa));
    }
    EXPECT_EQ(UnitaMisura(SistemaUnita::Imperiale), UnitaMisura::imperiale());
    EXPECT_NE(UnitaMisura{}, UnitaMisura::metrica());
}

TEST(UnitSystem, ConversionsBothWaysAndBack)
{
    for (const Caso &c : kCasi) {
        SCOPED_TRACE(c.didLunghezza + std::string(c.u.scelta() ? "" : " (not chosen)"));
        for (double v : {0.0, 1.0, 9.25, -12.5, 150.0}) {
            EXPECT_DOUBLE_EQ(c.u.metriMostrati(v), v * c.fLunghezza);
            EXPECT_DOUBLE_EQ(c.u.metriDaMostrati(v), v / c.fLunghezza);
            EXPECT_DOUBLE_EQ(c.u.kgMostrati(v), v * c.fMassa);
            EXPECT_DOUBLE_EQ(c.u.metriDaMostrati(c.u.metriMostrati(v)), v);
            EXPECT_DOUBLE_EQ(c.u.metriMostrati(c.u.metriDaMostrati(v)), v);
        }
    }
    // The figures users know: a 60 m floor, a 100 kg load.
    EXPECT_DOUBLE_EQ(UnitaMisura::imperiale().metriMostrati(60), 196.8498);
    EXPECT_DOUBLE_EQ(UnitaMisura::imperiale().kgMostrati(100), 220.462);
}

} // namespace
} // namespace qlx::testing
