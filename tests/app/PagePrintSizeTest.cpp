// A page prints the same, whole, whatever window it stands in: in the
// program's default window, narrower than the pages, panels at the page's
// right edge (the array page's units, its rigging results, the venue page's
// drawing with its captions) must still reach the paper, and the window must
// look as before the print.
#include "app/FormMDIControllo.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "support/ComboPick.h"
#include "support/DesignStart.h"
#include "support/PdfCheck.h"
#include "support/PdfPrinter.h"
#include "venue/FormVenue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>

using namespace qlx;
using nav::Pagina;

namespace {

struct Caso {
    const char *nome;
    Pagina pagina;
    bool stack;             // 4 KAR703-A stacked on 2 KAB408-A, else the start-up 6 KAR703-A flown
    const char *pulsante;   // the page's print button, or nullptr for File > Print Screen
    QStringList parole;     // what the page's right-hand panels print (patterns)
};

QString nomePagina(const FormMDIControllo &mw)
{
    const QString attivo = mw.state().pagine.formAttivo;
    return attivo == QLatin1String("ARRAY") ? QStringLiteral("FormArrayConfig") : attivo;
}

QWidget *areaPagine(FormMDIControllo &mw)
{
    return mw.findChild<QMdiArea *>(QStringLiteral("mdiArea"))->viewport();
}

// The main window's page area made `area` (a page needing more room reaches
// past it).
void dimensionaArea(FormMDIControllo &mw, QSize area)
{
    for (int i = 0; i < 3 && areaPagine(mw)->size() != area; ++i) {
        mw.resize(mw.size() + area - areaPagine(mw)->size());
        QApplication::processEvents();
    }
}

QImage immagine(const QString &pdf)
{
    const QString base = pdf.chopped(4);
    test::runTool(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

} // namespace

TEST(PagePrintSize, EveryPagePrintsWholeAndTheSameInANarrowAndAWideWindow)
{
    const QStringList pannelloArray{QStringLiteral("Rigging Load"), QStringLiteral("Safety factor"),
                                    QStringLiteral("Mechanical Check Result")};
    const Caso casi[] = {
        // The drawing's captions, whole: each runs to the drawing's right.
        {"venue", Pagina::Venue, false, "Command4",
         {QStringLiteral("Free/Floor SUB only reference drawing\\s+Free/floor KAB408-A:2"),
          QStringLiteral("- Site Configuration and MaxSPL vs Distance -")}},
        {"array flown, Print Screen", Pagina::Array, false, nullptr, pannelloArray},
        {"array flown", Pagina::Array, false, "Command4", pannelloArray},
        {"array stacked, Print Screen", Pagina::Array, true, nullptr, {QStringLiteral("Total Mass\\s+323\\s+kg")}},
        {"Detailed Mechanics", Pagina::Meccanica, false, "Command4_4", {}},
        {"processor", Pagina::Processor, false, "Command4", {}},
        {"SPL", Pagina::Spl, false, "Command4_4", {}},
        {"SUB", Pagina::Sub, false, "Command4", {}},
        {"report", Pagina::Report, false, "Command4_4", {QStringLiteral("SUB recapitulation:")}},
    };
    // A focused box's caret stays shown: a blinking one would print in one
    // window and not in the other.
    const int lampeggio = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const auto ripristina = qScopeGuard([lampeggio] { QApplication::setCursorFlashTime(lampeggio); });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // QLX_KEEP_PRINTS keeps the prints for looking at.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("QLX_KEEP_PRINTS"));
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ScopedMessageRecorder messaggi;
        test::PdfPrinter stampante;
        FormMDIControllo mw;
        FormVenue *venue = test::iniziaProgetto(mw, "KAR703-A", !c.stack);
        ASSERT_NE(venue, nullptr);
        test::pick(venue->ComboSubModel, QStringLiteral("KAB408-A"));
        test::pick(venue->ComboSubNumber, QStringLiteral("2"));
        if (c.stack) {
            test::pick(venue->ComboArrayNumber, QStringLiteral("4"));
            test::pick(venue->ComboSubModel2, QStringLiteral("KAB408-A"));
            test::pick(venue->ComboSubN, QStringLiteral("2"));
        }
        // Through the pages in order, as a user reaches each.
        for (const Pagina p : nav::kPagine) {
            mw.commandSwitch(p);
            QApplication::processEvents();
            if (p == c.pagina)
                break;
        }
        QWidget *pagina = mw.page(nomePagina(mw));
        ASSERT_NE(pagina, nullptr);
        ASSERT_TRUE(mw.isPageVisible(pagina)) << nomePagina(mw).toStdString();
        QImage prima;
        // The default window's page area, one as large as the page, then one
        // that leaves the venue page's drawing more than it is made for.
        for (const QSize area : {QSize(796, 500), QSize(1045, 702), QSize(1600, 900)}) {
            SCOPED_TRACE(area.width());
            dimensionaArea(mw, area);
            ASSERT_EQ(areaPagine(mw)->size(), area);
            const QSize schermo = pagina->size();
            const QRect finestra = pagina->parentWidget()->geometry();
            const QImage vista = pagina->grab().toImage();
            const QString pdf = dir.filePath(QStringLiteral("%1-%2.pdf").arg(QLatin1String(c.nome)).arg(area.width()));
            setPrinterPdfPath(pdf);
            if (c.pulsante) {
                auto *b = pagina->findChild<QAbstractButton *>(QLatin1String(c.pulsante));
                ASSERT_NE(b, nullptr) << nomePagina(mw).toStdString() << " " << pagina->metaObject()->className();
                b->click();
            } else {
                ASSERT_TRUE(mw.stampaSchermo());
            }
            // The window is as it was.
            EXPECT_EQ(pagina->size(), schermo);
            EXPECT_EQ(pagina->parentWidget()->geometry(), finestra);
            EXPECT_EQ(pagina->grab().toImage(), vista);
            if (!dir.autoRemove())
                std::cout << pdf.toStdString() << "\n";
            const test::PdfContent contenuto = test::readPdf(pdf);
            for (const QString &parola : c.parole)
                EXPECT_TRUE(contenuto.text.contains(QRegularExpression(parola)))
                    << parola.toStdString() << "\n" << contenuto.text.toStdString();
            const QImage img = immagine(pdf);
            ASSERT_FALSE(img.isNull());
            if (prima.isNull())
                prima = img;
            else
                EXPECT_EQ(img, prima);
        }
    }
}
