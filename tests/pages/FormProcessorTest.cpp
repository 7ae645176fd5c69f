/*
 * Runs the processor page over a fixed venue and checks the preset grid that preparaPagina fills,
 * the lowest-point text it passes to a callback, the messages it raises, the model pictures and
 * the print button. Each test builds a FormProcessor on the fixture's ProjectState and calls
 * preparaPagina. Several tests then edit that state and call it again, so every check applies to
 * the state as it stands at the latest run. setFonti installs three callbacks. Only the second is
 * seen receiving the computed cluster positions, and it is not called when the rows are not
 * numbers.
 */
#include "pages/FormProcessor.h"

#include "shell/ShellWidgets.h"
#include "widgets/PresetGrid.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "support/PdfPrinter.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

// Three KAR703-A flown from 10 m, aimed 2 degrees down with splays 4 and 6
// as the array page's editor holds them, plane 1 on from 30 m.
struct Pagina : ::testing::Test {
    // Tests edit this state after building the page and expect the next preparaPagina to see the
    // edits.
    ProjectState s;
    void SetUp() override
    {
        DatiVenue &v = s.venue;
        v.numeroCasse = 3;
        v.flagSospeso = true;
        v.codiceModello = catalogo::Kar703;
        v.altezzaSospensione = 10.0;
        v.floorLunghezza = 60.0;
        v.pl1Attivo = true;
        v.pl1Distanza = 30.0;
        v.pl1Elevazione = 1.0;
        v.pl1Lunghezza = 10.0;
        v.pl1Altezza = 5.0;
        // Index 1 holds the aim of the top cabinet and indices 2 and 3 the splays. The right-angle
        // test overwrites index 1.
        s.editor.calcolati[1] = -2.0;
        s.editor.calcolati[2] = 4.0;
        s.editor.calcolati[3] = 6.0;
    }
    // Collects every column's text of row r, the empty last column included, so a whole row
    // compares as one list.
    static QStringList riga(const PresetGrid &g, int r)
    {
        QStringList l;
        for (int c = 0; c < g.columnCount(); ++c)
            l << g.testo(r, c);
        return l;
    }
};

TEST_F(Pagina, CommandRunFillsTheGridAndHandsOnTheLowestPoint)
{
    FormProcessor page(s);
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Result-Processor Setting"));
    QString lcp;
    // Only the second callback is set, to capture lcpTesto. The other two are left empty.
    page.setFonti({{}, [&](const geo::PosizioniCluster &p) { lcp = p.lcpTesto; }, {}});
    // The recorder is created before the run, so an empty list shows that the fixture raises no
    // message.
    ScopedMessageRecorder msgs;
    page.preparaPagina();
    EXPECT_TRUE(msgs.messages().isEmpty());
    EXPECT_EQ(lcp, QStringLiteral("9.13")); // metres, as the boxes' caption says

    auto *g = page.findChild<PresetGrid *>(QStringLiteral("GRID_P"));
    // The member pointer and the widget found by object name must be the same grid.
    ASSERT_EQ(g, page.GRID_P);
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(riga(*g, 0), (QStringList{"Number", "Type", "  High Frequency Correction", " Cluster size", ""}));
    EXPECT_EQ(riga(*g, 1), (QStringList{"Box # 1", "KAR703-A", "   FAR", "   2-3", ""}));
    EXPECT_EQ(riga(*g, 2), (QStringList{"Box # 2", "KAR703-A", "   MID", "   2-3", ""}));
    EXPECT_EQ(riga(*g, 3), (QStringList{"Box # 3", "KAR703-A", "   MID", "   2-3", ""}));
    const int larghezze[5] = {1345, 2230, 2900, 2050, 0};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g->larghezzaColonnaTwips(c), larghezze[c]);
    EXPECT_EQ(g->columnWidth(4), 0);

    // The venue changes: the next run shows the new presets.
    s.venue.pl1Attivo = false;
    s.venue.numeroCasse = 2;
    // This replaces all three callbacks, so the lambda that writes lcp is no longer installed for
    // the second run.
    page.setFonti({{}, {}, [] { return true; }});
    s.venue.codiceModello = catalogo::Kar701;
    page.preparaPagina();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(riga(*g, 2), (QStringList{"Box # 2", "KAR701-A", "   FAR", "   4-6", ""}));
}

TEST_F(Pagina, RowsThatAreNoNumbersLeaveOnlyTheHeader)
{
    FormProcessor page(s);
    page.preparaPagina();
    ASSERT_EQ(page.GRID_P->rowCount(), 4);

    // In manual mode with every combo entry empty, the rows cannot be read as numbers. The run
    // then skips the positions callback and leaves only the header row.
    s.editor.manuale = true;
    s.editor.combo.fill(std::nullopt); // not filled yet
    bool posizioniChiamate = false;
    page.setFonti({{}, [&](const geo::PosizioniCluster &) { posizioniChiamate = true; }, {}});
    page.preparaPagina();
    EXPECT_FALSE(posizioniChiamate);
    ASSERT_EQ(page.GRID_P->rowCount(), 1);
    EXPECT_EQ(page.GRID_P->testo(0, 2), QStringLiteral("  High Frequency Correction"));
}

TEST_F(Pagina, RightAngleShowsItsMessageAndNoStaleClass)
{
    FormProcessor page(s);
    page.preparaPagina();
    ASSERT_EQ(page.GRID_P->testo(1, 2), QStringLiteral("   FAR"));

    // With this aim the run raises exactly one message, MSG_90_GRADI. Every class cell is emptied,
    // rather than still showing FAR from the earlier run.
    s.editor.calcolati[1] = -90.0; // the top cabinet aims straight down
    ScopedMessageRecorder msgs;
    page.preparaPagina();
    EXPECT_EQ(msgs.texts(), QStringList{geo::MSG_90_GRADI});
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(page.GRID_P->testo(r, 2), QString()) << "row " << r;
}

TEST_F(Pagina, ModelPicturesFollowTheModel)
{
    FormProcessor page(s);
    // The page must be shown for isVisible to report true on its labels.
    page.resize(page.minimumSize());
    page.show();
    const char *mzr[] = {"MZRSerigrafia", "MZRParticolare", "MZRPanel"};
    const char *k705[] = {"KAR705_Serigrafia", "KAR705Particolare"};
    // Both toggle states are tried, with the two model groups set opposite each time. Picture1 and
    // Picture2 stay visible in both cases.
    for (bool on : {true, false}) {
        page.mostraMzr(on);
        page.mostra705(!on);
        for (const char *n : mzr)
            EXPECT_EQ(page.findChild<QLabel *>(n)->isVisible(), on) << n;
        for (const char *n : k705)
            EXPECT_EQ(page.findChild<QLabel *>(n)->isVisible(), !on) << n;
        for (const char *n : {"Picture1", "Picture2"})
            EXPECT_TRUE(page.findChild<QLabel *>(n)->isVisible()) << n;
    }
}

TEST_F(Pagina, PrintButtonPrintsThePage)
{
    test::PdfPrinter printer;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("processor.pdf"));
    // Sends the print to this file, so the test can read it after the click.
    setPrinterPdfPath(pdf);
    FormProcessor page(s);
    page.resize(page.minimumSize());
    page.preparaPagina();
    ScopedMessageRecorder msgs;
    QTest::mouseClick(page.Command4, Qt::LeftButton);
    // The one message says where the PDF went.
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_TRUE(msgs.texts().first().contains(QStringLiteral("processor.pdf")));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF file starts with the signature %PDF.
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

TEST_F(Pagina, ReportGridFillsFromTheSameRun)
{
    FormProcessor page(s);
    page.preparaPagina();
    // This is set after the run but before ingressi is called, so the report inputs include one
    // flown subwoofer. That gives five rows: the header, the subwoofer and three boxes.
    s.venue.numSubSospesi = 1;
    PresetGridR r;
    EXPECT_EQ(r.objectName(), QStringLiteral("GRID_R"));
    r.caricaFlex2(preset::ingressi(s, false), s.geometria);
    ASSERT_EQ(r.rowCount(), 5);
    ASSERT_EQ(r.columnCount(), 7);
    EXPECT_EQ(riga(r, 1), (QStringList{"Box # 1", "KAR709-AS", "-2", "", " --", "", ""}));
    // The top aim on the subwoofer's row; the cabinet hangs straight under it.
    EXPECT_EQ(riga(r, 2), (QStringList{"Box # 2", "KAR703-A", "0°", "   2-3", "   FAR", "", ""}));
    // Expected report column widths in twips. The last two columns are zero.
    const int larghezze[7] = {1392, 1392, 1714, 1714, 7283, 0, 0};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(r.larghezzaColonnaTwips(c), larghezze[c]);
}

} // namespace
