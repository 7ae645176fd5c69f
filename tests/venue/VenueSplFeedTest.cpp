// The venue page's SPL prediction feed: which listener line carries which
// plane, the plot's size, the floor cut and the per-cabinet inclinations.
#include "VenueFixture.h"

#include "controls/Venue.h"
#include "venue/VenueSplFeed.h"
#include "support/ModelloStampa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

namespace qlx::testing {
namespace {

class VenueSplFeed : public VenuePage {
protected:
    Venue &g() { return *page->Grafico; }
    // The choice as the box's handler accepts it into the state, which is
    // what the feed reads (never the box).
    void setBox(QCheckBox *b, bool on)
    {
        const QSignalBlocker block(b);
        b->setChecked(on);
        DatiVenue &v = state.venue;
        if (b == page->FlagPlane1)
            v.pl1Attivo = on;
        else if (b == page->FlagPlane2)
            v.pl2Attivo = on;
        else if (b == page->ArrayFLG_SUSP)
            v.flagSospeso = on;
        else if (b == page->ArrayFLG_STACK)
            v.flagStack = on;
    }
    // A plain venue: 60 m floor rising 2 m, planes off, flown array.
    void plain()
    {
        load();
        DatiVenue &v = state.venue;
        v.floorLunghezza = 60;
        v.floorAltezza = 2;
        v.coperturaInizio = 5;
        v.coperturaFine = 50;
        v.puntoSospMax = 10;
        v.pl1Distanza = 30, v.pl1Elevazione = 6, v.pl1Lunghezza = 15, v.pl1Altezza = 3;
        v.pl2Distanza = 20, v.pl2Elevazione = 9, v.pl2Lunghezza = 10, v.pl2Altezza = 2;
        setBox(page->FlagPlane1, false);
        setBox(page->FlagPlane2, false);
    }
    void expectLine(int n, double on, double inx, double inz, double endx, double endz)
    {
        const QByteArray p = "P" + QByteArray::number(n);
        EXPECT_EQ(g().property(p + "on").toDouble(), on) << n;
        EXPECT_DOUBLE_EQ(g().property(p + "inx").toDouble(), inx) << n;
        EXPECT_DOUBLE_EQ(g().property(p + "inz").toDouble(), inz) << n;
        EXPECT_DOUBLE_EQ(g().property(p + "endx").toDouble(), endx) << n;
        EXPECT_DOUBLE_EQ(g().property(p + "endz").toDouble(), endz) << n;
    }
};

TEST_F(VenueSplFeed, PlanesArePackedIntoLinesTwoAndThree)
{
    plain();
    setBox(page->FlagPlane1, true);
    setBox(page->FlagPlane2, true);
    valorizzaSpl2(*page, true);
    // Plane 2 starts first: the floor line stops there.
    expectLine(1, 1.0, 5, 0, 20, 20 * 2.0 / 60);
    expectLine(2, 1.0, 30, 6, 45, 9);
    expectLine(3, 1.0, 20, 9, 30, 11);
    EXPECT_DOUBLE_EQ(g().covAreaEnd, 50);

    // Plane 1 off: line 2 carries plane 2 and line 3 is cleared.
    setBox(page->FlagPlane1, false);
    valorizzaSpl2(*page, true);
    expectLine(1, 1.0, 5, 0, 20, 20 * 2.0 / 60);
    expectLine(2, 1.0, 20, 9, 30, 11);
    expectLine(3, 0.0, 0, 0, 0, 0);

    // No plane: the floor line keeps the whole floor.
    setBox(page->FlagPlane2, false);
    valorizzaSpl2(*page, true);
    expectLine(1, 1.0, 5, 0, 60, 2);
    expectLine(2, 0.0, 0, 0, 0, 0);
    EXPECT_TRUE(g().venueMode);
    EXPECT_TRUE(g().SITEdrawOFF);
}

TEST_F(VenueSplFeed, PlotSizeRoundsUpToTens)
{
    plain();
    struct Case {
        double floorLength, floorRise, suspMax;
        bool plane2;
        double p2start, p2length, p2elev, p2rise;
        double Xmax, Ymax;
    };
    const Case cases[] = {
        {60, 0, 10, false, 0, 0, 0, 0, 60, 10},
        {60, 0, 12, false, 0, 0, 0, 0, 60, 20},
        {60, 0, 10, true, 40, 12, 60, 10.5, 60, 80}, // plane ends at 70.5 m high, 52 m out
        {65, 0, 10, false, 0, 0, 0, 0, 70, 10},
        {145, 0, 10, false, 0, 0, 0, 0, 150, 10},
        {150, 0, 10, false, 0, 0, 0, 0, 150, 10},
    };
    for (const Case &c : cases) {
        DatiVenue &v = state.venue;
        v.floorLunghezza = c.floorLength;
        v.floorAltezza = c.floorRise;
        v.puntoSospMax = c.suspMax;
        v.pl2Distanza = c.p2start, v.pl2Lunghezza = c.p2length, v.pl2Elevazione = c.p2elev, v.pl2Altezza = c.p2rise;
        setBox(page->FlagPlane2, c.plane2);
        valorizzaSpl2(*page, true);
        EXPECT_DOUBLE_EQ(g().Xmax, c.Xmax) << c.floorLength;
        EXPECT_DOUBLE_EQ(g().Ymax, c.Ymax) << c.suspMax << " " << c.p2rise;
    }
}

TEST_F(VenueSplFeed, InclinationsFlownAndStacked)
{
    plain();
    DatiVenue &v = state.venue;
    v.numeroCasse = 4;
    auto &calc = state.angoli.angoliCalc;
    auto &out = state.angoli.angoliOut;
    calc[1] = -3.5;
    out[2] = 7, out[3] = 5, out[4] = 2;
    state.mira.altezzaTopCluster = 11.25;
    v.altezzaStack = 1.4;

    v.flagSospeso = true;
    setBox(page->ArrayFLG_SUSP, true);
    setBox(page->ArrayFLG_STACK, false);
    valorizzaSpl2(*page, true);
    EXPECT_EQ(g().relativeBoxInclination(), (QList<double>{0, 0, 2, 5, 7}));
    EXPECT_DOUBLE_EQ(g().TopBoxSplayAngle, -3.5);
    EXPECT_DOUBLE_EQ(g().TopClusterHeight, 11.25);
    EXPECT_DOUBLE_EQ(g().BottomStakedHeight, 0);
    EXPECT_EQ(g().Flyon, 1);

    v.flagSospeso = false;
    setBox(page->ArrayFLG_SUSP, false);
    setBox(page->ArrayFLG_STACK, true);
    valorizzaSpl2(*page, true);
    EXPECT_EQ(g().relativeBoxInclination(), (QList<double>{0, 2, 5, 7, -3.5}));
    EXPECT_DOUBLE_EQ(g().TopBoxSplayAngle, 0);
    EXPECT_DOUBLE_EQ(g().TopClusterHeight, 0);
    EXPECT_DOUBLE_EQ(g().BottomStakedHeight, 1.4);
    EXPECT_EQ(g().Stackedon, 1);

    // One stacked cabinet carries only the base tilt; one flown only 0.
    v.numeroCasse = 1;
    valorizzaSpl2(*page, true);
    EXPECT_EQ(g().relativeBoxInclination(), (QList<double>{0, -3.5}));
    v.flagSospeso = true;
    valorizzaSpl2(*page, true);
    EXPECT_EQ(g().relativeBoxInclination(), (QList<double>{0, 0}));
}

TEST_F(VenueSplFeed, CabinetCodesAndAirData)
{
    plain();
    state.venue.numeroCasse = 3;
    state.venue.codiceModello = catalogo::Kar705;
    valorizzaSpl2(*page, true);
    EXPECT_EQ(g().boxType(), (QStringList{QString(), "705", "705", "705"}));
    EXPECT_DOUBLE_EQ(g().Delta, 3e-6);
    EXPECT_DOUBLE_EQ(g().HFlyBar, 0.2);
    EXPECT_DOUBLE_EQ(g().nPointsBox, 15);
    EXPECT_DOUBLE_EQ(g().Tc, 20);
    EXPECT_DOUBLE_EQ(g().P, 101.33);
    EXPECT_DOUBLE_EQ(g().Hr, 50);
    EXPECT_EQ(state.spl.frequenzeBande, (QVector<int>{0, 125, 250, 500, 1000, 2000, 4000, 8000}));
    // The prediction ran on these values: no message, a main model counted.
    EXPECT_EQ(g().NType1, 3);
    EXPECT_TRUE(recorder.texts().isEmpty());

    // From the model code the design holds, not the model box.
    const std::pair<catalogo::CodiceModello, QString> codes[] = {
        {catalogo::Kar701, "701"}, {catalogo::Kar703, "703"}, {catalogo::Mzr502, "502"}, {catalogo::Kar705, "705"},
        {catalogo::NessunModello, ""},
    };
    state.venue.numeroCasse = 2;
    page->ComboArrayModel->setCurrentText(QStringLiteral("KAR701-A"));
    for (const auto &[model, code] : codes) {
        state.venue.codiceModello = model;
        valorizzaSpl2(*page, true);
        EXPECT_EQ(g().boxType(), (QStringList{QString(), code, code})) << model;
    }
}

// Imperial display units change only the label factors: every length handed
// to the prediction stays in metres.
TEST_F(VenueSplFeed, ImperialUnitsHandOverMetres)
{
    plain();
    setBox(page->FlagPlane1, true);
    state.unita = UnitaMisura::imperiale();
    valorizzaSpl2(*page, true);
    EXPECT_DOUBLE_EQ(g().fattFTm, 3.28083);
    EXPECT_DOUBLE_EQ(g().fattLBkg, 2.20462);
    expectLine(1, 1.0, 5, 0, 30, 30 * 2.0 / 60);
    expectLine(2, 1.0, 30, 6, 45, 9);
    EXPECT_DOUBLE_EQ(g().covAreaEnd, 50);
    EXPECT_DOUBLE_EQ(g().Xmax, 60);
    EXPECT_DOUBLE_EQ(g().Ymax, 10);
}

} // namespace
} // namespace qlx::testing
