/*
 * Checks Venue as a late-binding host sees it, through Qt's meta-object system. Every property and
 * invokable method must be found by name. Refused writes must keep the old value and set
 * lastError, and change notices must carry the persistence keys. writeProperties and
 * readProperties must round-trip through a PropertyBag and leave defaults out, and the palette,
 * layer, array and background-button calls are checked too. Each test builds its own Venue, so no
 * state passes between tests.
 */
#include "controls/PropertyBag.h"
#include "controls/Venue.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace qlx;

// Names are matched exactly as spelled, odd spellings such as Lenght1 included, so renaming a
// member in Venue breaks this test and any host that binds by that string.
TEST(VenueInterface, EveryMemberReachableByName)
{
    Venue v;
    const QMetaObject *mo = v.metaObject();
    const char *props[] = {
        "NType1", "CabsType", "hideCopertura", "hideSPL", "userColor", "fattFTm", "fattLBkg", "deltaScala",
        "covAreaEnd", "Ymax", "Xmax", "textColorMode", "SPLdrawOFF", "SITEdrawOFF", "ScoreBoardActive", "venueMode",
        "Xorigine", "Xfine", "Xstep", "P1on", "P1inx", "P1inz", "P1endx", "P1endz", "P2on", "P2inx", "P2inz",
        "P2endx", "P2endz", "P3on", "P3inx", "P3inz", "P3endx", "P3endz", "Flyon", "Stackedon", "TopBoxSplayAngle",
        "TopClusterHeight", "BottomBoxSplayAngle", "BottomStakedHeight", "Delta", "HFlyBar", "nPointsBox", "Tc", "P",
        "Hr", "extHwnd", "nSub", "CTRhwnd", "ArrayScaleX", "ClusterType", "SPL", "MaxdB", "Idx", "Angle", "UM", "LRX",
        "LRY", "HRX", "HRY", "NCluster", "HCe", "HCs", "TextColor", "ScaleColor", "OutLineColor", "BackColor",
        "ForeColor", "Enabled", "Lenght1", "Lenght2", "Lenght3", "Dist2", "Dist3", "Height1", "Height2", "Height3",
        "CLenght", "CDist", "LongField", "Elev1", "Elev2", "Elev3", "c2", "c3", "S10freeN", "SUBfreeType", "SubStkN",
        "SubStkTYP", "ArrModel", "ArrSusp", "inclinazione"};
    for (const char *p : props)
        EXPECT_GE(mo->indexOfProperty(p), 0) << p;
    const char *methods[] = {"bckcolorSetting", "Refresh", "Draw", "Resize", "Log10", "SPLNEW", "plotta", "iniSPL",
                             "settacolori", "settaLayer", "hideLayer", "activateLayer",
                             "valorizzaRelativeBoxInclination", "valorizzaBoxType", "valorizzaF", "leggicolore",
                             "impostadBcolor", "buttonOn", "buttonOff"};
    for (const char *m : methods) {
        bool found = false;
        // QMetaMethod::name() is the bare name without its signature, so a linear scan over all
        // methods, inherited ones included, finds a method whatever its parameter list is.
        for (int i = 0; i < mo->methodCount(); ++i)
            found = found || mo->method(i).name() == m;
        EXPECT_TRUE(found) << m;
    }
    // Typical late-bound use by the host.
    EXPECT_TRUE(v.setProperty("NCluster", 20));
    EXPECT_EQ(v.property("NCluster").toInt(), 20);
    EXPECT_TRUE(v.setProperty("Flyon", 1));
    EXPECT_EQ(v.property("Flyon").toInt(), 1);
    EXPECT_TRUE(QMetaObject::invokeMethod(&v, "Draw"));
    QVariant ret;
    // Log10 takes and returns QVariant, so both argument and result travel wrapped; log10(100)
    // gives 2.
    EXPECT_TRUE(QMetaObject::invokeMethod(&v, "Log10", Q_RETURN_ARG(QVariant, ret), Q_ARG(QVariant, 100.0)));
    EXPECT_DOUBLE_EQ(ret.toDouble(), 2.0);
}

TEST(VenueInterface, RefusedWritesKeepTheOldValue)
{
    Venue v;
    v.setProperty("NCluster", 20);
    // 40000 is beyond what NCluster accepts, so the write is refused with "Overflow" and 20 stays.
    v.setProperty("NCluster", 40000);
    EXPECT_EQ(v.property("NCluster").toInt(), 20);
    EXPECT_EQ(v.lastError(), QStringLiteral("Overflow"));

    v.clearError();
    // Angle is addressed through Idx: index 32 is accepted, while 33 and -1 below raise "Subscript
    // out of range" on both write and read.
    v.setProperty("Idx", 32);
    v.setProperty("Angle", 5.0f);
    EXPECT_FLOAT_EQ(v.property("Angle").toFloat(), 5.0f);
    EXPECT_TRUE(v.lastError().isEmpty());
    for (int bad : {33, -1}) {
        v.clearError();
        v.setProperty("Idx", bad);
        v.setProperty("Angle", 7.0f);
        EXPECT_EQ(v.lastError(), QStringLiteral("Subscript out of range")) << bad;
        v.clearError();
        v.property("Angle");
        EXPECT_EQ(v.lastError(), QStringLiteral("Subscript out of range")) << bad;
    }
    // The refused writes at bad indices must not have touched element 32, which still holds 5.
    v.setProperty("Idx", 32);
    EXPECT_FLOAT_EQ(v.property("Angle").toFloat(), 5.0f);

    v.setProperty("MaxdB", 120);
    // 70000 is refused like the NCluster overflow above, so MaxdB keeps 120.
    v.setProperty("MaxdB", 70000);
    EXPECT_EQ(v.property("MaxdB").toInt(), 120);
}

TEST(VenueInterface, ChangeNoticesUseTheStoredKeys)
{
    Venue v;
    // The first argument of propertyChanged is the key name under which the value is stored.
    QSignalSpy spy(&v, &Venue::propertyChanged);
    const std::pair<const char *, QVariant> writes[] = {
        {"MaxdB", 130}, {"NCluster", 12}, {"HCs", 9.0}, {"HCe", 4.0}, {"CLenght", 20.0f}, {"CDist", 3.0f},
        {"c2", 1.0f}, {"c3", 2.0f}, {"Lenght1", 40.0f}};
    // Keys come in write order, one notice per write; most differ from the property name, e.g.
    // MaxdB notifies as MaxDb and NCluster as NumberOfCluster.
    const char *keys[] = {"MaxDb", "NumberOfCluster", "StartHeightCluster", "EndHeightCluster", "CoverageLenght",
                          "CoverageDist", "Coeff2", "Coeff3", "Lenght1"};
    for (const auto &[name, value] : writes)
        v.setProperty(name, value);
    ASSERT_EQ(spy.count(), int(std::size(keys)));
    for (int i = 0; i < spy.count(); ++i)
        EXPECT_EQ(spy.at(i).at(0).toString(), QString::fromLatin1(keys[i]));
    // Public variables are plain fields: no notice.
    spy.clear();
    // Xmax is a plain public field, so a write through setProperty emits nothing.
    v.setProperty("Xmax", 60.0);
    EXPECT_EQ(spy.count(), 0);
}

TEST(VenuePersistence, DefaultsAreNotStoredAndComeBack)
{
    Venue fresh;
    PropertyBag bag;
    fresh.writeProperties(bag);
    // A fresh Venue holds only defaults, so nothing is written; on failure the stray keys are
    // printed.
    EXPECT_TRUE(bag.isEmpty()) << bag.keys().join(QLatin1Char(',')).toStdString();

    Venue v;
    v.setProperty("MaxdB", 130);
    v.setProperty("NCluster", 3);
    v.setProperty("Lenght1", 44.0f);
    // An empty bag puts every persisted property back to its default rather than leaving it alone:
    // 130 becomes 128, 3 becomes 8 and 44 becomes 0.
    ASSERT_TRUE(v.readProperties(PropertyBag()));
    EXPECT_EQ(v.property("MaxdB").toInt(), 128);
    EXPECT_EQ(v.property("NCluster").toInt(), 8);
    EXPECT_EQ(v.property("HCs").toDouble(), 20);
    EXPECT_EQ(v.property("HCe").toDouble(), 10);
    EXPECT_EQ(v.property("ClusterType").toString(), QStringLiteral("Flown"));
    EXPECT_EQ(v.property("UM").toString(), QStringLiteral("[m]"));
    EXPECT_EQ(v.property("SUBfreeType").toString(), QStringLiteral("0"));
    EXPECT_EQ(v.property("BackColor").toInt(), 0xFFFFFF);
    EXPECT_FLOAT_EQ(v.property("ArrayScaleX").toFloat(), 0.018f);
    EXPECT_FLOAT_EQ(v.property("Lenght1").toFloat(), 0.0f);
}

TEST(VenuePersistence, RoundTrip)
{
    Venue a;
    a.setProperty("MaxdB", 130);
    a.setProperty("HRY", 3.25f);
    a.setProperty("LRY", 0.75f);
    a.setProperty("Lenght1", 60.0f);
    a.setProperty("UM", QStringLiteral("[ft]"));
    a.setProperty("SPL", true);
    a.setProperty("NCluster", 12);
    a.setProperty("HCs", 14.5);
    a.setProperty("ClusterType", QStringLiteral("Stacked"));
    a.setProperty("inclinazione", -3);
    // LongField is left out of the bag, so b below keeps its own default of 0.
    a.setProperty("LongField", 30.0f); // not persisted
    PropertyBag bag;
    a.writeProperties(bag);
    // Bag lookup ignores case, so "maxdb" finds the stored MaxDb key.
    EXPECT_TRUE(bag.contains(QStringLiteral("maxdb"))); // keys compare without case
    EXPECT_FALSE(bag.contains(QStringLiteral("LongField")));

    Venue b;
    ASSERT_TRUE(b.readProperties(bag));
    for (const char *p : {"MaxdB", "HRY", "LRY", "Lenght1", "UM", "SPL", "NCluster", "HCs", "ClusterType",
                          "inclinazione"})
        EXPECT_EQ(b.property(p), a.property(p)) << p;
    EXPECT_FLOAT_EQ(b.property("LongField").toFloat(), 0.0f);

    // 128 is the default: not stored at all.
    a.setProperty("MaxdB", 128);
    // The bag already holds MaxDb from the first write; writing again with the default value must
    // leave that key absent.
    a.writeProperties(bag);
    EXPECT_FALSE(bag.contains(QStringLiteral("MaxdB")));
}

TEST(VenuePersistence, BadValueFailsTheWholeRestore)
{
    Venue v;
    v.setProperty("Lenght1", 33.0f);
    PropertyBag bag;
    bag.set(QStringLiteral("Lenght1"), 50.0f);
    // MaxDb gets a string where a number is expected, so the restore fails with "Type mismatch",
    // and Lenght1 keeps 33 although its bag value 50 was valid.
    bag.set(QStringLiteral("MaxDb"), QStringLiteral("loud"));
    EXPECT_FALSE(v.readProperties(bag));
    EXPECT_EQ(v.lastError(), QStringLiteral("Type mismatch"));
    EXPECT_FLOAT_EQ(v.property("Lenght1").toFloat(), 33.0f);
}

TEST(VenueToggles, Palettes)
{
    Venue v;
    v.settacolori(QStringLiteral("normal"));
    // The "normal" palette gives 9 SPL colours and 22 site colours.
    ASSERT_EQ(v.colSPL().size(), 9);
    ASSERT_EQ(v.colSite().size(), 22);
    v.impostadBcolor(2, 0xFF);
    EXPECT_EQ(v.leggicolore(2), 0xFF);
    // Applying the palette again overwrites the custom colour with the palette's red 200 unless
    // userColor is set, as the next block shows.
    v.settacolori(QStringLiteral("normal"));
    EXPECT_EQ(v.leggicolore(2), 200); // (200, 0, 0)

    v.userColor = true;
    v.impostadBcolor(2, 0xFF);
    v.settacolori(QStringLiteral("normal"));
    EXPECT_EQ(v.leggicolore(2), 0xFF);
    v.userColor = false;

    const auto before = v.colSPL();
    // An unknown palette name leaves the SPL colours unchanged.
    v.settacolori(QStringLiteral("ghost"));
    EXPECT_EQ(v.colSPL(), before);

    v.hideSPL = true;
    v.settacolori(QStringLiteral("normal"));
    // With hideSPL the list shrinks to 8 greys packed as R + 256G + 65536B, here 245 + 62720 +
    // 16056320 = 16119285, so index 8 is out of range.
    EXPECT_EQ(v.colSPL(), QList<qint64>(8, 245 + 256 * 245 + 65536 * 245));
    v.clearError();
    EXPECT_EQ(v.leggicolore(8), 0);
    EXPECT_EQ(v.lastError(), QStringLiteral("Subscript out of range"));

    v.hideSPL = false;
    v.settacolori(QStringLiteral("normal"));
    // While the stacked warning is shown, all 8 SPL colours read as 0.
    v.splStackedWarning()->show();
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(v.leggicolore(k), 0);
}

TEST(VenueToggles, LayersAndArrays)
{
    Venue v;
    v.clearError();
    // The layer array exists only after settaLayer, so hiding a layer first is refused.
    v.hideLayer(1); // before settaLayer: no array yet
    EXPECT_EQ(v.lastError(), QStringLiteral("Subscript out of range"));
    v.settaLayer();
    // settaLayer creates 9 layers, all switched on.
    EXPECT_EQ(v.layerOn(), QList<bool>(9, true));
    v.hideLayer(3);
    EXPECT_FALSE(v.layerOn()[3]);
    v.activateLayer(3);
    EXPECT_TRUE(v.layerOn()[3]);

    // Slot 0 is cleared in both arrays: "junk" becomes an empty string and the inclination 9.0
    // becomes 0.0, while slots 1 to 3 keep their values.
    v.valorizzaBoxType({QStringLiteral("junk"), QStringLiteral("705"), QStringLiteral("705"), QStringLiteral("703")});
    EXPECT_EQ(v.boxType(), (QStringList{QString(), "705", "705", "703"}));
    v.valorizzaRelativeBoxInclination({9.0, 0.0, 2.0, 4.5});
    EXPECT_EQ(v.relativeBoxInclination(), (QList<double>{0.0, 0.0, 2.0, 4.5}));
    v.clearError();
    // An empty list is refused and the 4 stored entries stay.
    v.valorizzaBoxType({});
    EXPECT_EQ(v.lastError(), QStringLiteral("Subscript out of range"));
    EXPECT_EQ(v.boxType().size(), 4);
}

TEST(VenueToggles, BackgroundButtons)
{
    Venue v;
    // The widget is sized so the background buttons exist and have room; venueMode hides the grey
    // one and clearing it shows it again.
    v.resize(1000, 600);
    auto *grey = v.findChild<QPushButton *>(QStringLiteral("bckcolor_1"));
    ASSERT_TRUE(grey);
    v.venueMode = true;
    v.buttonOn();
    EXPECT_TRUE(grey->isHidden());
    v.venueMode = false;
    v.buttonOn();
    EXPECT_FALSE(grey->isHidden());
    v.settaLayer();
    v.settacolori(QStringLiteral("normale"));
    // Clicking grey sets textColorMode to 1 and paints both scoreboards 0xC0C0C0, which a pixel
    // inside the first picture confirms.
    grey->click();
    EXPECT_EQ(v.textColorMode, 1);
    EXPECT_EQ(v.scoreboard()->backColor(), 0xC0C0C0);
    EXPECT_EQ(v.scoreboard2()->backColor(), 0xC0C0C0);
    EXPECT_EQ(v.scoreboard()->image().pixel(500, 100) & 0xFFFFFF, 0xC0C0C0u);
    v.venueMode = true;
    v.buttonOff();
    EXPECT_TRUE(grey->isHidden());
    // With the buttons hidden, bckcolorSetting still moves textColorMode on, from 1 to 2.
    v.bckcolorSetting();
    EXPECT_EQ(v.textColorMode, 2);
}
