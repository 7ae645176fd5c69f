#include "platform/Printer.h"
#include "support/PdfPrinter.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace qlx;

// Where the PDF stands in for a printer every print is a file of its own; a
// PDF file the user picked in Print Setup is written where the user said.
TEST(Printing, StandInPrintsGetFilesOfTheirOwnAPickedFileIsWrittenOver)
{
    test::PdfPrinter printer;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QWidget page;
    page.resize(300, 200);

    setPrinterPdfPath(dir.filePath(QStringLiteral("print.pdf")));
    EXPECT_EQ(printWidget(page).pdfFile, dir.filePath(QStringLiteral("print.pdf")));
    EXPECT_EQ(printWidget(page).pdfFile, dir.filePath(QStringLiteral("print (2).pdf")));

    const QString picked = dir.filePath(QStringLiteral("picked.pdf"));
    appPrinter().setOutputFileName(picked);
    for (int i = 0; i < 2; ++i) {
        const PrintOutcome out = printWidget(page);
        EXPECT_TRUE(out.printed);
        EXPECT_TRUE(out.pdfFile.isEmpty()) << "the user knows where a picked file goes";
    }
    EXPECT_TRUE(QFileInfo::exists(picked));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("print (3).pdf"))));
    EXPECT_EQ(appPrinter().outputFileName(), picked);
    setPrinterPdfPath(dir.filePath(QStringLiteral("print.pdf")));
}
