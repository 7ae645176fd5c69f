// The venue page's feed of its drawing control: the values handed over, the
// cabinet tilts, the level conditions after the drawing, the SPL strip feed
// and the print button.
#include "VenueFixture.h"

#include "controls/Venue.h"
#include "platform/NumberText.h"
#include "platform/Printer.h"
#include "venue/VenueFeed.h"
#include "support/PdfPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <cmath>

namespace qlx::testing {
namespace {

class VenueFeed : public VenuePage {
protected:
    Venue &g() { return *page->Grafico; }
    std::vector<float> tilts(int n)
    {
        std::vector<float> t;
        for (int k = 0; k < n; ++k) {
            g().setProperty("Idx", k);
            t.push_back(g().property("Angle").toFloat());
        }
        return t;
    }
};

TEST_F(VenueFeed, LoadFeedsAndDrawsTheSection)
{
    load();
    page->resize(1200, 800);
    Venue &v = g();
    EXPECT_EQ(v.property("ArrModel").toInt(), 1);
    EXPECT_FALSE(v.SPLdrawOFF);
    EXPECT_EQ(v.property("UM").toString(), QStringLiteral("[m]"));
    EXPECT_EQ(v.property("ClusterType").toString(), QStringLiteral("Flown"));
    EXPECT_EQ(v.property("NCluster").toInt(), state.venue.numeroCasse);
    EXPECT_FLOAT_EQ(v.property("Lenght1").toFloat(), 60.0f);
    EXPECT_FLOAT_EQ(v.property("Elev1").toFloat(), 0.1f);
    EXPECT_FALSE(v.property("SPL").toBool());
    EXPECT_DOUBLE_EQ(state.mira.altezzaTopCluster, v.property("HCs").toDouble());
    // The level conditions travel with the section (nothing colours by level here).
    EXPECT_EQ(v.property("MaxdB").toInt(), state.condizioni.splMaxdB);
    EXPECT_FLOAT_EQ(v.property("c3").toFloat(), state.condizioni.splC3);
    // The SPL strip feed ran in venue mode.
    EXPECT_TRUE(v.venueMode);
    EXPECT_TRUE(v.SITEdrawOFF);
    EXPECT_DOUBLE_EQ(v.Xmax, 60);
    EXPECT_EQ(v.boxType().size(), state.venue.numeroCasse + 1);
    EXPECT_EQ(v.boxType().value(1), QStringLiteral("703"));

    // A recompute's display step draws the section again: visible on a grab.
    page->TextFL_lenght->setText(QStringLiteral("80"));
    page->ricalcola();
    EXPECT_FLOAT_EQ(v.property("Lenght1").toFloat(), 80.0f);
    const QImage img = v.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            dark += qGray(img.pixel(x, y)) < 80;
    EXPECT_GT(dark, 200);
}

TEST_F(VenueFeed, FarFieldDistance)
{
    load();
    state.venue.numeroCasse = 6;
    state.modello.altezzaCassaCm = 29.17;
    AggiornaOCX(*page);
    const double L = 6 * 29.17 / 100;
    const double F = 1000 * (L * (L * 0.006));
    EXPECT_NEAR(F, 18.3792002, 5e-8);
    EXPECT_EQ(g().property("LongField").toFloat(), float(F));
    EXPECT_EQ(page->campoLontano->text(), numText(F));
}

TEST_F(VenueFeed, CabinetTilts)
{
    load();
    // Flown, three cabinets under one flown subwoofer.
    state.venue.flagSospeso = true;
    state.venue.numeroCasse = 3;
    state.venue.numSubSospesi = 1;
    state.angoli.angoliCalc[1] = -5;
    state.angoli.angoliOut[3] = 2;
    state.angoli.angoliOut[2] = 4;
    AggiornaOCX(*page);
    EXPECT_EQ(tilts(4), (std::vector<float>{5, 5, 7, 11}));

    // Stacked, six cabinets: each tilts up from the one below by its splay.
    state.venue.flagSospeso = false;
    state.venue.numeroCasse = 6;
    state.venue.numSubSospesi = 0;
    state.angoli.angoliCalc[1] = 2;
    const double splays[] = {2, 4, 6, 8, 10};
    for (int i = 0; i < 5; ++i)
        state.angoli.angoliOut[size_t(i + 2)] = splays[i];
    AggiornaOCX(*page);
    EXPECT_EQ(tilts(6), (std::vector<float>{-32, -22, -14, -8, -4, -2}));
    EXPECT_EQ(g().property("ClusterType").toString(), QStringLiteral("Stacked"));
    // The stack's top: its own cabinets' height, not 0.3 m a cabinet.
    EXPECT_DOUBLE_EQ(g().property("HCs").toDouble(), 6 * state.modello.altezzaCassaCm / 100 + state.mira.altezzaHcb);
}

TEST_F(VenueFeed, TopHeightAndStageAngle)
{
    load();
    state.modello.altezzaCassaCm = 29.17;
    struct Row { bool flown, autoHeight; double stageAngle; double hcs; int inclinazione; };
    const Row rows[] = {
        {true, true, 0, 10 - 0.4, 0},  // automatic: highest point less the flybar offset
        {true, false, 2.5, 7.25, 2},   // by hand: the suspension height; 2.5 rounds to the even 2
        {false, true, 3.5, 4 * 29.17 / 100 + 1.5, 4},
        {false, false, -2.5, 4 * 29.17 / 100 + 1.5, -2},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(::testing::Message() << "flown " << r.flown << " auto " << r.autoHeight << " angle " << r.stageAngle);
        // The height mode as accepted (the box's handler keeps it), never the box.
        state.venue.flagAutoH = r.autoHeight;
        {
            const QSignalBlocker quiet(page->SuspFLG_Auto);
            page->SuspFLG_Auto->setChecked(!r.autoHeight);
        }
        state.venue.flagSospeso = r.flown;
        state.venue.numeroCasse = 4;
        state.venue.numSubSospesi = 0;
        state.venue.puntoSospMax = 10;
        state.modello.offsetFlybar = 0.4;
        state.venue.altezzaSospensione = 7.25;
        state.mira.altezzaHcb = 1.5;
        state.venue.angoloStage = r.stageAngle;
        AggiornaOCX(*page);
        EXPECT_DOUBLE_EQ(g().property("HCs").toDouble(), r.hcs);
        EXPECT_DOUBLE_EQ(state.mira.altezzaTopCluster, r.hcs);
        EXPECT_EQ(g().property("inclinazione").toInt(), r.inclinazione);
    }
}

TEST_F(VenueFeed, SpiralModelHidesTheStripAndSkipsThePrediction)
{
    load();
    state.venue.codiceModello = catalogo::Mzr502;
    state.venue.flagSospeso = false;
    state.venue.numeroCasse = 8;
    state.mira.altezzaHcb = 1;
    state.modello.altezzaCassaCm = 34.63;
    g().venueMode = false;
    AggiornaOCX(*page);
    EXPECT_TRUE(g().SPLdrawOFF);
    EXPECT_EQ(g().property("ArrModel").toInt(), 3);
    EXPECT_FALSE(g().venueMode);
    EXPECT_DOUBLE_EQ(g().property("HCs").toDouble(), 8 * 0.3463 + 1); // the model's cabinets, not 0.3 m each
}

TEST_F(VenueFeed, RaysToTheFloorHeightAndCoverageZoneAsWritten)
{
    load();
    struct Case {
        bool pl1, pl2;
        double d1, d2, covBegin, covEnd;
        float clenght;
        bool hryFromY;
    };
    const Case cases[] = {
        {false, false, 30, 40, 6, 45, 39, false},
        {true, true, 30, 20, 6, 45, 14, true},
        {true, false, 30, 40, 6, 25, 24, false},
    };
    page->paginaMira.y = 7.5; // the aiming engine's point on the plane
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pl1 << c.pl2 << " " << c.covEnd);
        state.venue.pl1Attivo = c.pl1;
        state.venue.pl2Attivo = c.pl2;
        state.venue.pl1Distanza = c.d1;
        state.venue.pl2Distanza = c.d2;
        page->TextPL1_DIST->setText(numText(c.d1));
        page->TextPL2_DIST->setText(numText(c.d2));
        state.venue.coperturaInizio = c.covBegin;
        state.venue.coperturaFine = c.covEnd;
        state.venue.floorLunghezza = 60;
        state.venue.floorAltezza = 5;
        AggiornaOCX(*page);
        EXPECT_FLOAT_EQ(g().property("CLenght").toFloat(), c.clenght);
        // The floor's height at the coverage end: 5 m over 60 m.
        const double floorAtEnd = 5.0 / 60 * c.covEnd + 0.001;
        EXPECT_FLOAT_EQ(g().property("HRY").toFloat(), float(c.hryFromY ? 7.501 : floorAtEnd));
        EXPECT_FLOAT_EQ(g().property("HRX").toFloat(), float(c.covEnd));
    }
    state.venue.coperturaInizio = 20;
    AggiornaOCX(*page);
    EXPECT_NEAR(g().property("LRY").toFloat(), 1.66767, 1e-5); // 20 x 5 / 60 + 0.001
}

// Another page holds the venue page only through this handle: it reads the
// aiming point when it draws, not when it was handed out, and a page closed
// since gives no inputs and takes no far-field distance.
TEST_F(VenueFeed, HandleForOtherPagesReadsThePageWhileItIsOpen)
{
    load();
    const VenuePerSezione v = venuePerSezione(page.get());
    page->paginaMira.y = 7.5;
    EXPECT_EQ(v.ingressi().yBox, std::optional<double>(7.5));
    v.mostraCampoLontano(42.25);
    EXPECT_EQ(page->campoLontano->text(), QStringLiteral("42.25"));

    page.reset();
    EXPECT_FALSE(v.ingressi().yBox.has_value());
    v.mostraCampoLontano(1); // nowhere to show it, and no fault
    EXPECT_FALSE(VenuePerSezione{}.ingressi().yBox.has_value());
}

TEST_F(VenueFeed, ImperialBoxesGoOverInMetres)
{
    load();
    state.unita = UnitaMisura::imperiale();
    page->TextFL_lenght->setText(numText(60 * 3.28083));
    AggiornaOCX(*page);
    EXPECT_NEAR(g().property("Lenght1").toFloat(), 60.0f, 1e-4);
    EXPECT_EQ(g().property("UM").toString(), QStringLiteral("[ft]"));
    EXPECT_DOUBLE_EQ(g().fattFTm, 3.28083);
}

// With the PDF standing in for a printer every print writes a new file and
// says where; the page lands whole on a landscape sheet with its texts as
// text, in a file far smaller than a picture of the page would be.
TEST_F(VenueFeed, PrintButtonPrintsThePage)
{
    load();
    page->resize(1100, 700);
    const QString pdf = path(QStringLiteral("page.pdf"));
    test::PdfPrinter printer;
    setPrinterPdfPath(pdf);
    page->Command4->click();
    page->Command4->click();
    const QString second = path(QStringLiteral("page (2).pdf"));
    ASSERT_EQ(recorder.texts().size(), 2) << recorder.texts().join('|').toStdString();
    EXPECT_TRUE(recorder.texts()[0].endsWith(QDir::toNativeSeparators(pdf)));
    EXPECT_TRUE(recorder.texts()[1].endsWith(QDir::toNativeSeparators(second)));
    EXPECT_EQ(appPrinter().outputFileName(), pdf);
    for (const QString &file : {pdf, second}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_GT(QFileInfo(file).size(), 1000);
        EXPECT_LT(QFileInfo(file).size(), 1000 * 1000);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {file});
        ASSERT_TRUE(info.waitForFinished(30000));
        const QString meta = QString::fromLatin1(info.readAllStandardOutput());
        const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(meta);
        ASSERT_TRUE(size.hasMatch()) << meta.toStdString();
        EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "landscape";
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QLatin1String("lenght unit: meter")));
    }
}

} // namespace
} // namespace qlx::testing
