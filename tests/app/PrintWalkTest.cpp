// Every page print and the printed report, for each model flown and stacked
// with subwoofers where the model takes them: one A4 page of lines and
// selectable text, no page-size raster, no lossy picture, under 1 MB.
// With QLX_KEEP_PRINTS naming a folder the PDFs are copied there, named by
// case and page, for looking at.
#include "app/FormMDIControllo.h"
#include "pages/FormSubForm.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "support/ComboPick.h"
#include "support/DesignStart.h"
#include "support/PdfCheck.h"
#include "support/PdfPrinter.h"
#include "venue/FormVenue.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlx;
using nav::Pagina;

namespace {

// One design to walk: its label names the trace and any kept copy, and subLibero also decides
// whether the SUB page is visited.
struct Caso {
    const char *nome;
    const char *modello;
    bool sospeso;
    const char *subLibero;   // free/floor model, or nullptr
    const char *subSospeso;  // flown or stacked model, or nullptr
};

// The file the last print went to, from the note that tells the user.
QString ultimoPdf(const ScopedMessageRecorder &messaggi)
{
    // Notes are scanned newest first, so the latest print's path wins; with no such note the
    // result is empty, which controlla's first assertion rejects.
    const QString prefisso = QStringLiteral("The page was printed to the file\n");
    for (auto it = messaggi.texts().crbegin(); it != messaggi.texts().crend(); ++it)
        if (it->startsWith(prefisso))
            return QDir::fromNativeSeparators(it->mid(prefisso.size()));
    return {};
}

// Checks one printed PDF: a single A4 page, no page-size raster, under 1 << 20 = 1048576 bytes, no
// JPEG-encoded picture, and text containing testo (an empty testo always matches).
void controlla(const QString &pdf, const QString &dove, const QString &testo = QString())
{
    SCOPED_TRACE(dove.toStdString());
    ASSERT_FALSE(pdf.isEmpty());
    const test::PdfContent c = test::readPdf(pdf);
    EXPECT_TRUE(test::isOneA4Page(c)) << c.pages << " pages " << c.pageWidthPt << "x" << c.pageHeightPt;
    EXPECT_FALSE(test::hasPageRaster(c));
    EXPECT_LT(c.bytes, 1 << 20);
    EXPECT_TRUE(c.text.contains(testo)) << c.text.toStdString();
    for (const test::PdfPicture &p : c.pictures)
        EXPECT_NE(p.encoding, QStringLiteral("jpeg")) << p.width << "x" << p.height;
    // With QLX_KEEP_PRINTS set, the PDF is copied there with spaces in dove turned to underscores,
    // e.g. "KAR703-A flown report" becomes "KAR703-A_flown_report.pdf".
    const QString tieni = qEnvironmentVariable("QLX_KEEP_PRINTS");
    if (!tieni.isEmpty()) {
        const QString copia = QDir(tieni).filePath(QString(dove).replace(QLatin1Char(' '), QLatin1Char('_')) +
                                                   QStringLiteral(".pdf"));
        // QFile::copy will not overwrite an existing file, so a copy left by an earlier run is
        // removed first.
        QFile::remove(copia);
        QFile::copy(pdf, copia);
    }
}

} // namespace

TEST(PrintWalk, EveryPrintIsOneVectorPageWithLosslessPictures)
{
    const Caso casi[] = {
        {"KAR703-A flown", "KAR703-A", true, "KAB408-A", nullptr},
        {"KAR701-A flown", "KAR701-A", true, "KAR709-AS", "KAR709-AS"},
        {"MZR502-A flown", "MZR502-A", true, nullptr, nullptr},
        {"KAR705-A flown", "KAR705-A", true, "KAB406-A", nullptr},
        {"KAR703-A stacked", "KAR703-A", false, nullptr, "KAB406-A"},
        {"KAR701-A stacked", "KAR701-A", false, "KAR709-AS", "KAR709-AS"},
        {"MZR502-A stacked", "MZR502-A", false, nullptr, "MZB604-A"},
    };
    // Every print in every case goes to the same print.pdf; each one is checked before the next
    // print overwrites it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Collects the notes the program shows, which is where ultimoPdf finds each print's file.
        ScopedMessageRecorder messaggi;
        test::PdfPrinter stampante;
        setPrinterPdfPath(dir.filePath(QStringLiteral("print.pdf")));
        FormMDIControllo mw;
        FormVenue *venue = test::iniziaProgetto(mw, c.modello, c.sospeso);
        ASSERT_NE(venue, nullptr);
        // KAR705-A takes 10 cabinets; the other models take 6 flown or 3 stacked.
        test::pick(venue->ComboArrayNumber, QString::fromLatin1(c.modello) == QLatin1String("KAR705-A")
                                                ? QStringLiteral("10")
                                                : QLatin1String(c.sospeso ? "6" : "3"));
        if (c.subLibero) {
            test::pick(venue->ComboSubModel, QLatin1String(c.subLibero));
            test::pick(venue->ComboSubNumber, QStringLiteral("2"));
        }
        if (c.subSospeso)
            test::pick(venue->ComboSubModel2, QLatin1String(c.subSospeso));
        const QString nome = QString::fromLatin1(c.nome);
        // The report is printed twice: the page through its own button, expecting "SUB
        // recapitulation:", then the preview that Command1 opens, expecting "Mechanic installation
        // Options".
        auto stampaReport = [&] {
            FormReport *report = mw.reportPage();
            ASSERT_TRUE(mw.isPageVisible(report)) << mw.state().pagine.formAttivo.toStdString();
            // Cleared before each print so ultimoPdf can only find that print's note, not one left
            // by the page before.
            messaggi.clear();
            ASSERT_TRUE(report->Command4_Click());
            controlla(ultimoPdf(messaggi), nome + QStringLiteral(" report page"), QStringLiteral("SUB recapitulation:"));
            report->Command1_Click();
            FormStampa *anteprima = report->anteprimaCaricata();
            // The preview must be loaded before it can be printed; processEvents lets it lay out
            // first.
            ASSERT_NE(anteprima, nullptr);
            QApplication::processEvents();
            messaggi.clear();
            ASSERT_TRUE(anteprima->Command1_Click());
            controlla(ultimoPdf(messaggi), nome + QStringLiteral(" report"), QStringLiteral("Mechanic installation Options"));
        };
        // Pages in the order a user reaches them; each is switched to before it is printed.
        for (Pagina p : {Pagina::Venue, Pagina::Array, Pagina::Meccanica, Pagina::Processor, Pagina::Spl,
                         Pagina::Sub, Pagina::Report}) {
            // The SUB page lies on the way to the report only with free subwoofers.
            if (p == Pagina::Sub && !c.subLibero)
                continue;
            mw.commandSwitch(p);
            QApplication::processEvents();
            const QString attivo = mw.state().pagine.formAttivo;
            messaggi.clear();
            // The report uses stampaReport, the SUB page is printed by its own Command4 button,
            // and every other page goes through File > Print Screen.
            if (p == Pagina::Report) {
                stampaReport();
            } else if (attivo == QLatin1String("FormSubForm")) {
                QWidget *sub = mw.page(attivo);
                // A SUB page that exists but is not shown is not printed.
                if (!sub || !mw.isPageVisible(sub))
                    continue;
                sub->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
                controlla(ultimoPdf(messaggi), nome + QLatin1Char(' ') + attivo);
            } else if (mw.stampaSchermo()) {
                controlla(ultimoPdf(messaggi), nome + QLatin1Char(' ') + attivo);
            }
        }
    }
}
