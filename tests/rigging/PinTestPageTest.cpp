// The flybar pin test at the end of the venue page's recompute: the three
// rigging fields from the aiming result, the range messages on the banner and
// the Auto H search for a height where the pin fits.
#include "venue/VenueFixture.h"
#include "support/Shots.h"

#include "aiming/AimingEngine.h"
#include "platform/NumberText.h"
#include "mechanics/RiggingEngine.h"
#include "venue/VenueInputs.h"
#include "venue/VenueWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace qlx::testing {
namespace {

const QString kAuto = QStringLiteral("Flybar pin not available with original max system height, auto setted to: ");

ProjectState volato(catalogo::CodiceModello modello, int n, double top, bool front = true)
{
    ProjectState s;
    s.venue.flagSospeso = true;
    s.venue.codiceModello = modello;
    s.venue.numeroCasse = n;
    s.angoli.angoliCalc[1] = top;
    s.meccanica.flagFront = front;
    s.meccanica.flag1PP = true;
    return s;
}

} // namespace

TEST(PinTest, FieldsFromTheAimingResult)
{
    struct Caso {
        catalogo::CodiceModello modello;
        double top;
        bool front;
        int foro;
        double massa;
    } casi[] = {{catalogo::Kar703, 0, true, 4, 317}, {catalogo::Kar703, 0, false, 9, 317}};
    for (const Caso &c : casi) {
        ProjectState s = volato(c.modello, 8, c.top, c.front);
        const rig::EsitoPinTest e = rig::pinTest(s);
        ASSERT_TRUE(e.eseguito);
        EXPECT_EQ(s.meccanica.foroFlybar, c.foro);
        EXPECT_DOUBLE_EQ(s.meccanica.massaTotale, c.massa);
        EXPECT_FALSE(e.foro.fuoriRange);
    }
    // The splays come bottom pair first: a curve at the bottom moves the
    // centre of gravity less than the same curve at the top.
    ProjectState basso = volato(catalogo::Kar703, 8, 0), alto = volato(catalogo::Kar703, 8, 0);
    basso.angoli.angoliOut[2] = 10;
    alto.angoli.angoliOut[8] = 10;
    rig::pinTest(basso);
    rig::pinTest(alto);
    EXPECT_GT(alto.meccanica.foroFlybar, basso.meccanica.foroFlybar);

    // KAR705-A beyond position 44, and below the first pin.
    ProjectState giu = volato(catalogo::Kar705, 8, -20), su = volato(catalogo::Kar705, 8, 30);
    EXPECT_EQ(rig::pinTest(giu).foro.messaggi, QStringList{QString::fromLatin1(rig::kPosizioneFuori)});
    EXPECT_EQ(rig::pinTest(su).foro.messaggi, QStringList{QString::fromLatin1(rig::kPinFuori)});
    EXPECT_DOUBLE_EQ(giu.meccanica.angoloFlybar, 20);

    // A stacked array: no pin, and no flown figure of an earlier design left
    // over; the pick-point choices and the verdict stay.
    ProjectState pila = volato(catalogo::Kar703, 8, 0);
    pila.venue.flagSospeso = false;
    pila.meccanica.massaTotale = 5;
    pila.meccanica.foroFlybar = 9;
    pila.meccanica.rearPickLoad = 120;
    pila.meccanica.flagFront = true;
    pila.meccanica.tag = QStringLiteral("STOP");
    EXPECT_FALSE(rig::pinTest(pila).eseguito);
    EXPECT_EQ(pila.meccanica.massaTotale, 0);
    EXPECT_EQ(pila.meccanica.foroFlybar, 0);
    EXPECT_EQ(pila.meccanica.rearPickLoad, 0);
    EXPECT_TRUE(pila.meccanica.flag1PP);
    EXPECT_TRUE(pila.meccanica.flagFront);
    EXPECT_EQ(pila.meccanica.tag, QStringLiteral("STOP"));

    // Flown again: a stale stacked verdict does not outlive the pin test.
    pila.venue.flagSospeso = true;
    rig::pinTest(pila);
    EXPECT_EQ(pila.meccanica.tag, QStringLiteral("OK"));
}

TEST(PinTest, LoweringKeepsHalfAMetreAboveTheFloor)
{
    struct Caso {
        double h;
        int sub;
        bool stanza;
    } casi[] = {
        {3.35, 0, true},  // equality passes
        {3.3, 0, false},
        {4.0, 0, true},
        {4.0, 2, false},  // two flown subwoofers hang 80.12 cm more
        {4.16, 2, true},
    };
    for (const Caso &c : casi) {
        ProjectState s = volato(catalogo::Kar701, 8, 0);
        s.modello.offsetFlybar = 0.75;
        s.modello.altezzaCassaCm = 20;
        s.venue.puntoSospMax = c.h;
        s.venue.numSubSospesi = c.sub;
        const auto nuovo = rig::puntoSospAbbassato(s);
        EXPECT_EQ(nuovo.has_value(), c.stanza) << c.h << " " << c.sub;
        EXPECT_NEAR(nuovo.value_or(c.h - 0.5), c.h - 0.5, 1e-12) << "half a metre lower when it fits";
        EXPECT_EQ(s.venue.puntoSospMax, c.h) << "only tried, not taken";
    }
}

class PinPage : public VenuePage {
protected:
    void avvia(const char *unita, const char *modello, int n, bool front)
    {
        writeFile("unit.ini", QByteArray(unita) + "\r\n");
        load();
        setComboText(page->ComboArrayModel, QString::fromLatin1(modello));
        page->inputs->ComboArrayModel_Click();
        setComboText(page->ComboArrayNumber, QString::number(n));
        state.meccanica.flagFront = front;
        ASSERT_EQ(page->SuspFLG_Auto->checkState(), Qt::Checked);
    }
    QColor coloreMSP() const { return page->TextMS_P->palette().color(QPalette::Text); }
    // Saves the page when QLX_SHOTS names a folder (for looking at it).
    void shot(const QString &name)
    {
        if (!qgetenv("QLX_SHOTS").isEmpty()) {
            page->resize(1400, 900);
            test::shot(page.get(), name);
        }
    }
};

TEST_F(PinPage, AutoHeightLowersUntilThePinFits)
{
    struct Caso {
        const char *unita, *copertura, *altezza;
        const char *scritta;
        double finale;
    } casi[] = {
        {"1", "40", "10", "9", 9.0},                       // two steps, 1.0 m lower
        {"1", "50", "10", "9.5", 9.5},                     // one step
        // Feet: two decimals in the box, and the state holds what it shows.
        {"2", "164", "32.8083", "31.17", 31.17 / 3.28083},
    };
    for (const Caso &c : casi) {
        avvia(c.unita, "KAR701-A", 8, true);
        page->TextCOV_end->setText(QString::fromLatin1(c.copertura));
        page->TextMS_P->setText(QString::fromLatin1(c.altezza));
        page->ricalcola();
        EXPECT_EQ(page->TextMS_P->text(), QString::fromLatin1(c.scritta)) << c.scritta;
        EXPECT_EQ(coloreMSP(), QColor(0, 0, 255));
        EXPECT_NEAR(state.venue.puntoSospMax, c.finale, 1e-9);
        EXPECT_EQ(page->WarningLabel->text(), kAuto + QString::fromLatin1(c.scritta));
        EXPECT_TRUE(page->WarningLabel->isVisible() || !page->WarningLabel->isHidden());
        EXPECT_TRUE(page->freccia->isHidden());
        EXPECT_FALSE(page->warningBlinking());
        EXPECT_EQ(page->livelloRicorsione, 0);
        EXPECT_FALSE(page->ricalcoloAuto);
        EXPECT_FALSE(rig::foroFuoriRange(state));
        EXPECT_LE(state.meccanica.foroFlybar, 9);
        shot(QStringLiteral("autoh_%1").arg(QString::fromLatin1(c.scritta)));

        // The next recompute fits at once: black again, same height.
        page->ricalcola();
        EXPECT_EQ(page->TextMS_P->text(), QString::fromLatin1(c.scritta));
        EXPECT_EQ(coloreMSP(), QColor(0, 0, 0));
        EXPECT_NEAR(state.venue.puntoSospMax, c.finale, 1e-9);
        page.reset();
    }
}

TEST_F(PinPage, NoRoomToLowerKeepsTheHeightAndEveryWarning)
{
    // A long front-mounted column hung low over a short zone.
    avvia("1", "KAR701-A", 16, true);
    page->TextCOV_end->setText("15");
    page->TextMS_P->setText("4");
    page->ricalcola();
    EXPECT_EQ(page->TextMS_P->text(), "4");
    EXPECT_EQ(coloreMSP(), QColor(0, 0, 0));
    EXPECT_DOUBLE_EQ(state.venue.puntoSospMax, 4) << "the lower height is never taken without its aiming";
    const QString banner = page->WarningLabel->text();
    EXPECT_TRUE(banner.contains("too low height")) << banner.toStdString();
    EXPECT_TRUE(banner.contains(QString::fromLatin1(rig::kPinFuori))) << banner.toStdString();
    EXPECT_TRUE(page->warningBlinking());
    EXPECT_TRUE(rig::foroFuoriRange(state));
    shot(QStringLiteral("noroom"));
}

TEST_F(PinPage, ManualHeightOnlyWarns)
{
    avvia("1", "KAR701-A", 8, true);
    page->TextCOV_end->setText("40");
    page->TextMS_P->setText("10");
    page->SuspFLG_Auto->setChecked(false);
    page->SuspFLG_Manual->setChecked(true);
    page->TEXT_manualH->setText("12");
    page->ricalcola();
    EXPECT_EQ(page->TextMS_P->text(), "10");
    EXPECT_GT(state.meccanica.foroFlybar, 9);
    EXPECT_TRUE(page->WarningLabel->text().contains(QString::fromLatin1(rig::kPinFuori)));
    EXPECT_TRUE(page->warningBlinking());
    EXPECT_EQ(coloreMSP(), QColor(0, 0, 0));
}

} // namespace qlx::testing

namespace qlx::testing {

TEST_F(PinPage, ATargetOutOfReachIsSaidAlsoAfterTheAutomaticHeight)
{
    // A short zone close to the array: from the top of a KAR701-A column the
    // far end lies as steeply below as the near end from its foot.
    const QString fuori = QString::fromLatin1(mira::testi::kTargetIrraggiungibile);
    struct Caso {
        const char *altezza;
        QString banner;
    } casi[] = {
        {"5", fuori},                                   // the pin fits: the warning alone
        {"8", kAuto + QStringLiteral("5 - ") + fuori},  // lowered to 5 m, still out of reach
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.altezza);
        page.reset();
        state = ProjectState{};
        avvia("1", "KAR701-A", 8, true);
        page->TextCOV_begin->setText("6");
        page->TextCOV_end->setText("14");
        page->TextMS_P->setText(QString::fromLatin1(c.altezza));
        page->ricalcola();
        EXPECT_EQ(page->WarningLabel->text(), c.banner);
        EXPECT_FALSE(page->WarningLabel->isHidden());
        EXPECT_FALSE(page->warningBlinking()) << "a result to read, not a blocked road";
        EXPECT_TRUE(state.mira.flagWarning1);
        for (int i = 2; i <= 8; ++i)
            EXPECT_EQ(state.angoli.angoliOut[i], 0.0) << i;
    }
}

} // namespace qlx::testing

namespace qlx::testing {

// Many steps down in feet: the box shows two decimals like the page's other
// heights in feet, and the next recompute captures no change from it.
TEST_F(PinPage, AutoHeightInFeetShowsTwoDecimals)
{
    avvia("2", "KAR705-A", 16, true);
    page->TextMS_P->setText("39");
    page->ricalcola();
    const QString h = page->TextMS_P->text();
    EXPECT_EQ(h, "24.24");
    EXPECT_EQ(page->WarningLabel->text().left(kAuto.size() + 5), kAuto + "24.24");
    EXPECT_DOUBLE_EQ(state.venue.puntoSospMax, 24.24 / 3.28083);
    const auto angoli = state.angoli.angoliOut;
    page->ricalcola();
    EXPECT_EQ(page->TextMS_P->text(), h);
    EXPECT_DOUBLE_EQ(state.venue.puntoSospMax, 24.24 / 3.28083);
    EXPECT_EQ(state.angoli.angoliOut, angoli) << "the aiming already had the height the box shows";
}

// The search steps down half a metre at a time from the height typed, and
// the box shows where it stopped rounded once: a search that went on from
// each step's two-decimal figure would drift (61 ft ending at 24.92).
TEST_F(PinPage, AutoHeightInFeetIsTheSearchRoundedOnce)
{
    const double f = 3.28083;
    struct Caso {
        const char *modello;
        int casse;
        const char *digitata, *attesa; // attesa empty: worked out from the steps
    } casi[] = {
        {"KAR705-A", 16, "61", "24.91"}, {"KAR705-A", 6, "80", "37.35"}, {"KAR701-A", 8, "80", ""},
        {"MZR502-A", 12, "61", ""},      {"KAR703-A", 16, "70.7", ""},  {"KAR705-A", 10, "95", ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(::testing::Message() << c.modello << " x" << c.casse << " from " << c.digitata << " ft");
        page.reset();
        state = ProjectState{};
        avvia("2", c.modello, c.casse, true);
        page->TextMS_P->setText(QString::fromLatin1(c.digitata));
        page->ricalcola();
        const QString h = page->TextMS_P->text();
        const double da = *parseNumber(QString::fromLatin1(c.digitata)) / f;
        const int passi = int(std::lround((da - *parseNumber(h) / f) / 0.5));
        ASSERT_GE(passi, 2) << h.toStdString();
        const QString attesa = *c.attesa ? QString::fromLatin1(c.attesa) : numText(roundHalfEven((da - 0.5 * passi) * f, 2));
        EXPECT_EQ(h.toStdString(), attesa.toStdString());
        EXPECT_EQ(page->WarningLabel->text().left(kAuto.size() + h.size()), kAuto + h);
        EXPECT_DOUBLE_EQ(state.venue.puntoSospMax, *parseNumber(h) / f) << "the state holds what the box shows";
    }
}

} // namespace qlx::testing

namespace qlx::testing {

// The banner after the Auto H search is the search's note, then what a run
// typed at the height found shows: its warnings, its arrow, its blink.
TEST_F(PinPage, AfterTheSearchTheBannerIsTheFoundHeightsOwn)
{
    struct Caso {
        const char *nome, *modello;
        int casse;
        const char *lunghezza, *rialzo, *inizio, *fine, *altezza;
        bool lampeggia;
    } casi[] = {
        // Found where the pin fits: the note alone.
        {"fits", "KAR701-A", 8, "60", "0", "5", "40", "10", false},
        // Found where the splays cannot be worked out: said, not blinking.
        {"unreachable", "KAR701-A", 8, "60", "0", "6", "14", "8", false},
        // No height the box takes lets the pin fit: the pin's warning blinks
        // and keeps the next page shut, as typed.
        {"no room", "KAR703-A", 14, "40", "10", "5", "38", "8", true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const auto imposta = [&](const char *altezza) {
            page.reset();
            state = ProjectState{};
            avvia("1", c.modello, c.casse, true);
            page->TextFL_lenght->setText(QString::fromLatin1(c.lunghezza));
            page->TextFL_height->setText(QString::fromLatin1(c.rialzo));
            page->TextCOV_begin->setText(QString::fromLatin1(c.inizio));
            page->TextCOV_end->setText(QString::fromLatin1(c.fine));
            page->TextMS_P->setText(QString::fromLatin1(altezza));
            page->ricalcola();
        };
        imposta(c.altezza);
        const QString h = page->TextMS_P->text();
        ASSERT_NE(h, QString::fromLatin1(c.altezza)) << "the search lowered the height";
        const QString banner = page->WarningLabel->text();
        ASSERT_TRUE(banner.startsWith(kAuto + h)) << banner.toStdString();
        const QString resto = banner.mid(kAuto.size() + h.size()).section(QStringLiteral(" - "), 1, -1);
        const bool lampeggia = page->warningBlinking(), freccia = page->freccia->isHidden();
        EXPECT_EQ(lampeggia, c.lampeggia);

        imposta(h.toLatin1().constData());
        ASSERT_EQ(page->TextMS_P->text(), h) << "typed, the height found is kept";
        EXPECT_EQ(resto.toStdString(), page->WarningLabel->text().toStdString());
        EXPECT_EQ(lampeggia, page->warningBlinking());
        EXPECT_EQ(freccia, page->freccia->isHidden());
    }
}

} // namespace qlx::testing
