// The SPL page as a user drives it: entering it, switching bands off and on,
// recolouring curves, refreshing, the placeholders, a missing SPL data file,
// and the spiral model's section with its level colouring.
#include "PagesFixture.h"

#include "controls/Venue.h"
#include "pages/FormSpl.h"
#include "venue/VenueFeed.h"
#include "pages/PageHelpers.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "support/PdfCheck.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace qlx::testing {
namespace {

int contaColore(PictureBox *pic, int64_t rgb)
{
    const QRgb c = winColor(rgb).rgb();
    const QImage &img = pic->image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == c;
    return n;
}

class SplPage : public PagesFixture {
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        spl = std::make_unique<FormSpl>(state, venuePerSezione(page.get()));
        spl->resize(1200, 800);
        spl->show();
    }
    void TearDown() override
    {
        spl.reset();
        setDialogResponders({});
        PagesFixture::TearDown();
    }
    Venue &g() { return *spl->Grafico; }
    QString board() const { return spl->messageBoard->text(); }
    std::unique_ptr<FormSpl> spl;
};

TEST_F(SplPage, EnteringDrawsEveryBandInTheControlsColours)
{
    spl->valorizzaSpl();
    EXPECT_EQ(lastSplRun(&g()).status, 0);
    EXPECT_TRUE(board().isEmpty());
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(coloreSfondo(spl->coloLayer[size_t(k)]), g().leggicolore(k)) << k;
    // A band curve and the combined curve, each in its own colour.
    EXPECT_GT(contaColore(g().scoreboard2(), g().leggicolore(2)), 0);
    EXPECT_GT(contaColore(g().scoreboard2(), g().leggicolore(7)), 0);
    EXPECT_EQ(spl->windowTitle(), QStringLiteral(" Spl & Report"));
}

TEST_F(SplPage, BandSwitchTakesEffectOnRefreshAndEntryRestoresIt)
{
    spl->valorizzaSpl();
    const int64_t c500 = g().leggicolore(2);
    spl->layerOffClick(2);
    EXPECT_TRUE(spl->layerOff[2]->isChecked());
    EXPECT_FALSE(spl->layerOn[2]->isChecked());
    EXPECT_EQ(coloreSfondo(spl->layerOff[2]), winRgb(255, 0, 0));
    EXPECT_EQ(coloreSfondo(spl->layerOn[2]), winRgb(200, 200, 200));
    EXPECT_FALSE(g().layerOn()[3]);
    EXPECT_EQ(board(), QStringLiteral("dblevel layer 3 setted OFF press refresh button"));
    // Not drawn away until the refresh.
    EXPECT_GT(contaColore(g().scoreboard2(), c500), 0);
    spl->refreshGraphClick();
    EXPECT_EQ(contaColore(g().scoreboard2(), c500), 0);
    EXPECT_FALSE(g().layerOn()[3]);
    EXPECT_TRUE(board().isEmpty());

    // Entering again draws every band; the switch still shows "off".
    spl->valorizzaSpl();
    EXPECT_GT(contaColore(g().scoreboard2(), c500), 0);
    EXPECT_TRUE(spl->layerOff[2]->isChecked());

    // "off" of a column that is off switches it on.
    spl->layerOffClick(2);
    EXPECT_TRUE(spl->layerOn[2]->isChecked());
    EXPECT_EQ(coloreSfondo(spl->layerOn[2]), winRgb(0, 255, 0));
    EXPECT_EQ(coloreSfondo(spl->layerOff[2]), winRgb(200, 200, 200));
    EXPECT_EQ(board(), QStringLiteral("dblevel layer 3 setted ON press refresh button"));

    spl->layerOnClick(0);
    EXPECT_FALSE(g().layerOn()[1]);
    EXPECT_TRUE(spl->layerOff[0]->isChecked());
    EXPECT_EQ(board(), QStringLiteral("dblevel layer 1 setted OFF press refresh button"));
}

TEST_F(SplPage, ColourChoiceAndCancel)
{
    spl->valorizzaSpl();
    const int64_t predefinito = g().leggicolore(7);
    std::optional<QColor> risposta = QColor(10, 200, 30);
    DialogResponders r;
    r.color = [&risposta](const QColor &) { return risposta; };
    setDialogResponders(r);

    spl->coloLayerClick(7);
    const int64_t scelto = winRgb(10, 200, 30);
    EXPECT_EQ(coloreSfondo(spl->coloLayer[7]), scelto);
    EXPECT_EQ(g().leggicolore(7), scelto);
    EXPECT_EQ(board(), QStringLiteral("Color of layer 7 has been changed, press 'refresh graph' button to modify "
                                      "graph, 'save setting' to save changes"));
    spl->refreshGraphClick();
    EXPECT_GT(contaColore(g().scoreboard2(), scelto), 0);
    EXPECT_EQ(coloreSfondo(spl->coloLayer[7]), scelto);

    // A cancelled picker changes nothing.
    spl->MsgBoxBoard(QStringLiteral("hint"));
    risposta.reset();
    spl->coloLayerClick(0);
    EXPECT_EQ(coloreSfondo(spl->coloLayer[0]), g().leggicolore(0));
    EXPECT_NE(g().leggicolore(0), 0);
    EXPECT_EQ(board(), QStringLiteral("hint"));

    spl->valorizzaSpl();
    EXPECT_EQ(g().leggicolore(7), predefinito);
    EXPECT_EQ(coloreSfondo(spl->coloLayer[7]), predefinito);
}

TEST_F(SplPage, PlaceholdersOnlySayNotYet)
{
    spl->valorizzaSpl();
    recorder.clear();
    for (const char *name : {"Command8", "Command9", "Command10", "Command11"})
        spl->findChild<QPushButton *>(QLatin1String(name))->click();
    EXPECT_EQ(recorder.texts(), QStringList(4, QStringLiteral("da attivare!")));
    EXPECT_EQ(spl->Site_line_width->text(), QStringLiteral("1"));
}

TEST_F(SplPage, LargeStackTurnsColourButtonsBlack)
{
    state.venue.flagSospeso = false;
    state.venue.flagStack = true;
    state.venue.numeroCasse = 6;
    state.venue.altezzaStack = 1.2;
    spl->valorizzaSpl();
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(coloreSfondo(spl->coloLayer[size_t(k)]), 0) << k;
}

TEST_F(SplPage, MissingDataFileGivesOneMessageAndNoCurve)
{
    QTemporaryDir vuota;
    resetSplDataForTests();
    setSplDataFolderForTests(vuota.path());
    recorder.clear();
    spl->valorizzaSpl();
    spl->refreshGraphClick();
    spl->valorizzaSpl();
    ASSERT_EQ(recorder.texts().size(), 1);
    EXPECT_TRUE(board().contains(QLatin1String("SPL.ini")));
    EXPECT_EQ(lastSplRun(&g()).status, -1);
    EXPECT_EQ(contaColore(g().scoreboard2(), g().leggicolore(0)), 0);
}

TEST_F(SplPage, SpiralModelShowsTheSectionWithThisDesignsLevels)
{
    state.venue.codiceModello = catalogo::Mzr502;
    state.venue.numeroCasse = 8;
    state.modello.altezzaCassaCm = 34.63;
    angoliDaMira();
    spl->aggiornaocx2();
    EXPECT_TRUE(g().SPL());
    EXPECT_EQ(g().MaxdB(), state.condizioni.splMaxdB);
    EXPECT_FLOAT_EQ(g().c2(), state.condizioni.splC2);
    EXPECT_NEAR(g().LongField(), 50.656, 1e-3);
    EXPECT_EQ(page->campoLontano->text().left(6), QStringLiteral("50.655"));
    EXPECT_DOUBLE_EQ(state.mira.altezzaTopCluster, g().HCs());

    // The aiming rays end on the floor, at its height at the coverage begin
    // and end: 15 m of rise over 60 m, coverage 6 to 45 m.
    state.venue.floorAltezza = 15;
    state.venue.coperturaInizio = 6;
    state.venue.coperturaFine = 45;
    spl->aggiornaocx2();
    EXPECT_FLOAT_EQ(g().property("LRY").toFloat(), 1.501f);
    EXPECT_FLOAT_EQ(g().property("HRY").toFloat(), 11.251f);
    state.venue.floorAltezza = 0;
    spl->aggiornaocx2();

    // The first drawing already uses this design's level conditions: it
    // matches one made after a visit with the same design.
    const QImage prima = g().scoreboard()->image().copy();
    ASSERT_GT(prima.width(), 600);
    FormSpl seconda(state, venuePerSezione(page.get()));
    seconda.resize(1200, 800);
    seconda.show();
    seconda.aggiornaocx2();
    seconda.aggiornaocx2();
    EXPECT_EQ(prima, seconda.Grafico->scoreboard()->image());
}

TEST_F(SplPage, PrintButtonPutsThePageOnOnePageAsTextAndLinesInAFileOfItsOwn)
{
    if (hasSystemPrinter())
        GTEST_SKIP() << "a system printer is installed";
    QTemporaryDir pdfDir;
    ASSERT_TRUE(pdfDir.isValid());
    spl->valorizzaSpl();
    setPrinterPdfPath(pdfDir.filePath("spl.pdf"));
    recorder.clear();
    spl->Command4->click();
    spl->Command4->click();
    ASSERT_EQ(recorder.texts().size(), 2);
    EXPECT_TRUE(recorder.texts()[0].endsWith("spl.pdf")) << recorder.texts()[0].toStdString();
    EXPECT_TRUE(recorder.texts()[1].endsWith("spl (2).pdf")) << recorder.texts()[1].toStdString();
    test::expectOneVectorPage(pdfDir.filePath("spl (2).pdf"), QStringLiteral("dB layers"));
}

// A print lays the page out at its own size and back: the chart drawn again
// then is the one on screen, and the next design's entry still computes
// its own (here two boxes fewer), as a page that never printed does.
TEST_F(SplPage, AfterAPrintTheChartFollowsTheNextDesign)
{
    if (hasSystemPrinter())
        GTEST_SKIP() << "a system printer is installed";
    QTemporaryDir pdfDir;
    ASSERT_TRUE(pdfDir.isValid());
    setPrinterPdfPath(pdfDir.filePath("spl.pdf"));
    const int prima = state.venue.numeroCasse;
    spl->valorizzaSpl();
    ASSERT_EQ(lastSplRun(&g()).sources, prima * 15);
    spl->Command4->click();

    state.venue.numeroCasse = prima - 2;
    angoliDaMira();
    spl->valorizzaSpl();
    EXPECT_EQ(lastSplRun(&g()).sources, (prima - 2) * 15);
    FormSpl nuova(state, venuePerSezione(page.get()));
    nuova.resize(spl->size());
    nuova.show();
    nuova.valorizzaSpl();
    EXPECT_EQ(g().scoreboard2()->image(), nuova.Grafico->scoreboard2()->image());
    EXPECT_EQ(g().scoreboard()->image(), nuova.Grafico->scoreboard()->image());
    setPrinterPdfPath(QString());
}

// The spiral model's page shows the section alone, as on a fresh start,
// after another model's chart: no level chart, no chart title, no stacked
// array's warning, on screen and on paper (the print's own layout draws no
// chart again either).
TEST_F(SplPage, TheSpiralModelAfterAnotherModelsChartShowsNone)
{
    if (hasSystemPrinter())
        GTEST_SKIP() << "a system printer is installed";
    struct Caso {
        const char *nome;
        bool sospeso;
        int casse;
    };
    const Caso casi[] = {{"after eight KAR703-A flown", true, 8}, {"after six KAR703-A stacked", false, 6}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir pdfDir;
        ASSERT_TRUE(pdfDir.isValid());
        setPrinterPdfPath(pdfDir.filePath("spl.pdf"));
        state.venue.codiceModello = catalogo::Kar703;
        state.venue.flagSospeso = c.sospeso;
        state.venue.flagStack = !c.sospeso;
        state.venue.numeroCasse = c.casse;
        state.venue.altezzaStack = 1.2;
        state.modello.altezzaCassaCm = 29.1;
        angoliDaMira();
        FormSpl pagina(state, venuePerSezione(page.get()));
        pagina.resize(1200, 800);
        pagina.show();
        pagina.preparaIngresso();
        Venue &grafico = *pagina.Grafico;
        ASSERT_FALSE(grafico.titoloSPL()->isHidden());
        ASSERT_NE(grafico.splStackedWarning()->isHidden(), !c.sospeso);

        state.venue.codiceModello = catalogo::Mzr502;
        state.venue.flagSospeso = true;
        state.venue.flagStack = false;
        state.venue.numeroCasse = 8;
        state.modello.altezzaCassaCm = 34.63;
        angoliDaMira();
        pagina.preparaIngresso();
        FormSpl fresca(state, venuePerSezione(page.get()));
        fresca.resize(1200, 800);
        fresca.show();
        fresca.preparaIngresso();
        const auto comeFresca = [&] {
            // Both pages laid out, as shown: the control takes the height the hidden panel leaves.
            QCoreApplication::processEvents();
            ASSERT_EQ(grafico.size(), fresca.Grafico->size());
            EXPECT_FALSE(grafico.titoloSPL()->isVisibleTo(&grafico));
            EXPECT_FALSE(grafico.splStackedWarning()->isVisibleTo(&grafico));
            EXPECT_FALSE(grafico.venueStackedWarning()->isVisibleTo(&grafico));
            EXPECT_EQ(grafico.scoreboard()->image(), fresca.Grafico->scoreboard()->image());
            EXPECT_EQ(grafico.scoreboard2()->image(), fresca.Grafico->scoreboard2()->image());
        };
        comeFresca();

        pagina.Command4->click();
        const test::PdfContent carta = test::readPdf(pdfDir.filePath("spl.pdf"));
        ASSERT_EQ(carta.pages, 1);
        EXPECT_FALSE(carta.text.contains(QLatin1String("Site Configuration"))) << carta.text.toStdString();
        EXPECT_FALSE(carta.text.contains(QLatin1String("[db]"))) << carta.text.toStdString();
        comeFresca();
    }
    setPrinterPdfPath(QString());
}

} // namespace
} // namespace qlx::testing
