// The Report page inside the main window: its switch on the road, the
// preview prepared from the real venue page, hidden with the pages.
#include "app/FormMDIControllo.h"
#include "support/ComboPick.h"
#include "shell/ShellWidgets.h"
#include "controls/Venue.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "venue/FormVenue.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>

using namespace qlx;

namespace {

class MainWindowReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        mw.loadVenuePage();
        ASSERT_TRUE(dir.isValid());
        setPrinterPdfPath(dir.filePath(QStringLiteral("report.pdf")));
        recorder.clear();
    }

    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
    QTemporaryDir dir;
};

TEST_F(MainWindowReport, SwitchActsFromSplOrSubOnly)
{
    FormReport *report = mw.reportPage();
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(mw.isPageVisible(report));

    mw.toolbarButton(QStringLiteral("Command7"))->click();
    EXPECT_FALSE(mw.isPageVisible(report));
    EXPECT_EQ(mw.state().pagine.formAttivo, QStringLiteral("FormVenue"));

    // SUB button shown: the Report switch acts from the SUB page, not from SPL.
    mw.state().sub.numSubFree = 2;
    mw.spostaButton();
    mw.state().pagine.formAttivo = QStringLiteral("FormSpl");
    mw.commandSwitch(nav::Pagina::Report);
    EXPECT_FALSE(mw.isPageVisible(report));
    mw.state().pagine.formAttivo = QStringLiteral("FormSubForm");
    mw.commandSwitch(nav::Pagina::Report);
    EXPECT_TRUE(mw.isPageVisible(report));
    EXPECT_EQ(mw.state().pagine.formAttivo, QStringLiteral("FormReport"));
    EXPECT_FALSE(mw.toolbarButton(QStringLiteral("Command7"))->isEnabled());
    EXPECT_TRUE(mw.menuItem(QStringLiteral("secondoD_131"))->isEnabled());
    EXPECT_FALSE(mw.menuItem(QStringLiteral("secondoD_132"))->isEnabled());
    EXPECT_FALSE(mw.isPageVisible(mw.page(QStringLiteral("FormVenue"))));

    // Without free subwoofers, F8 from the SPL page.
    mw.state().sub.numSubFree = 0;
    mw.spostaButton();
    mw.state().pagine.formAttivo = QStringLiteral("FormSpl");
    mw.hidePage(report);
    mw.menuItem(QStringLiteral("secondoD_132"))->setEnabled(true);
    mw.menuItem(QStringLiteral("secondoD_132"))->trigger();
    EXPECT_TRUE(mw.isPageVisible(report));
    EXPECT_TRUE(recorder.texts().isEmpty());
}

TEST_F(MainWindowReport, PreviewFromTheVenuePageDrawsTheSectionAndHidesWithThePages)
{
    FormReport *report = mw.reportPage();
    report->Command1_Click();
    FormStampa *p = report->anteprimaCaricata();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isWindow());
    EXPECT_FALSE(p->isHidden());
    // The section view has been fed and drawn, with the start-up design.
    EXPECT_NE(p->GraficoS->property("extHwnd").toFloat(), 0.0f);
    EXPECT_EQ(p->GraficoS->property("NCluster").toInt(), mw.state().venue.numeroCasse);
    // The start-up design's own rigging, worked out for the preview, gives its verdict.
    EXPECT_TRUE(mw.state().meccanica.riggingEseguito);
    int badge = 0;
    for (const QWidget *b : std::initializer_list<const QWidget *>{p->PictVERDE, p->PictGIALLO, p->PictARANCIO, p->PictROSSO})
        badge += !b->isHidden();
    EXPECT_EQ(badge, 1);
    EXPECT_EQ(p->SUBFreeFloor->text(), QStringLiteral("--")); // the start-up design has none

    mw.nascondiForm();
    EXPECT_TRUE(p->isHidden());
    EXPECT_EQ(report->anteprimaCaricata(), p); // hidden, still loaded

    report->Command1_Click();
    EXPECT_FALSE(p->isHidden());
    EXPECT_TRUE(p->Command1_Click());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(report->anteprimaCaricata(), nullptr);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("report.pdf"))));
    EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("The page was printed to the file\n") +
                                            QDir::toNativeSeparators(dir.filePath(QStringLiteral("report.pdf")))});
}

} // namespace

TEST(MainWindowReportNews, SubwooferLinesFollowTheVenuePageWhenEverTheReportIsBuilt)
{
    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
    mw.loadVenuePage();
    auto *venue = qobject_cast<FormVenue *>(mw.page(QStringLiteral("FormVenue")));
    ASSERT_NE(venue, nullptr);
    using test::pick;
    // Told before the report page exists.
    pick(venue->ComboSubModel, "KAB408-A");
    pick(venue->ComboSubNumber, "3");
    FormReport *report = mw.reportPage();
    EXPECT_EQ(report->SubRecap->text(), QStringLiteral("KAB408-A free/floor num:"));
    EXPECT_EQ(report->FreeSubN->text(), QStringLiteral("3"));
    // Told while it exists.
    pick(venue->ComboSubModel, "- no sub -");
    EXPECT_EQ(report->SubRecap->text(), QStringLiteral("No free/floor sub"));
    EXPECT_EQ(report->FreeSubN->text(), QStringLiteral("--"));
}
