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
#include "support/PageArea.h"
#include "support/PdfCheck.h"
#include "support/PdfPrinter.h"
#include "venue/FormVenue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>

using namespace qlx;
using nav::Pagina;
using test::areaPagine;
using test::dimensionaArea;

namespace {

struct Caso {
    const char *nome;
    Pagina pagina;
    bool stack;             // 4 KAR703-A stacked on 2 KAB408-A, else the start-up 6 KAR703-A flown
    const char *pulsante;   // the page's print button, or nullptr for File > Print Screen
    QStringList parole;     // what the page's right-hand panels print (patterns)
    const char *disegno = nullptr; // a drawing of the page that must reach the paper drawn, not blank
};

QString nomePagina(const FormMDIControllo &mw)
{
    const QString attivo = mw.state().pagine.formAttivo;
    return attivo == QLatin1String("ARRAY") ? QStringLiteral("FormArrayConfig") : attivo;
}

// Where `disegno` lies on the paper, as a share of the printed page: the page
// is laid out for the print as the print step lays it out.
QRectF parteStampata(QWidget &pagina, const QWidget &disegno)
{
    const QSize schermo = pagina.size();
    const QSize carta = pageLayoutSize(pagina);
    pagina.resize(carta);
    const QRectF r(disegno.mapTo(&pagina, QPoint()), QSizeF(disegno.size()));
    pagina.resize(schermo);
    return QRectF(r.x() / carta.width(), r.y() / carta.height(), r.width() / carta.width(),
                  r.height() / carta.height());
}

// The colours in the part `parte` of a page printed `carta` large, centred
// in the printable area of `stampante`'s landscape page, as rendered in `img`.
int coloriStampati(const QImage &img, const QPrinter &stampante, QSize carta, const QRectF &parte)
{
    QPageLayout foglio = stampante.pageLayout();
    foglio.setOrientation(QPageLayout::Landscape);
    const QRectF tutto = foglio.fullRect(QPageLayout::Point), area = foglio.paintRect(QPageLayout::Point);
    const double scala = std::min(area.width() / carta.width(), area.height() / carta.height());
    const QPointF angolo = area.topLeft() + QPointF(area.width() - carta.width() * scala,
                                                    area.height() - carta.height() * scala) / 2;
    const double px = img.width() / tutto.width();
    const QRectF pagina(angolo * px, QSizeF(carta) * scala * px);
    // A pixel in from the edges, where the picture meets its neighbours.
    const QRect dentro = QRectF(pagina.x() + parte.x() * pagina.width(), pagina.y() + parte.y() * pagina.height(),
                                parte.width() * pagina.width(), parte.height() * pagina.height())
                             .toAlignedRect()
                             .adjusted(2, 2, -2, -2);
    QSet<QRgb> colori;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            colori.insert(img.pixel(x, y));
    return int(colori.size());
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
        // The section above the level chart prints drawn, not as one flat colour.
        {"SPL", Pagina::Spl, false, "Command4_4", {}, "Scoreboard"},
        {"SPL, Print Screen", Pagina::Spl, false, nullptr, {}, "Scoreboard"},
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
        // The design, and its page reached through the pages in order, as a
        // user reaches each, in a window whose page area is `area` (or the
        // wide one a design starts in).
        auto entra = [&](FormMDIControllo &mw, std::optional<QSize> area) -> QWidget * {
            FormVenue *venue = test::iniziaProgetto(mw, "KAR703-A", !c.stack);
            if (!venue)
                return nullptr;
            if (area)
                dimensionaArea(mw, *area);
            test::pick(venue->ComboSubModel, QStringLiteral("KAB408-A"));
            test::pick(venue->ComboSubNumber, QStringLiteral("2"));
            if (c.stack) {
                test::pick(venue->ComboArrayNumber, QStringLiteral("4"));
                test::pick(venue->ComboSubModel2, QStringLiteral("KAB408-A"));
                test::pick(venue->ComboSubN, QStringLiteral("2"));
            }
            for (const Pagina p : nav::kPagine) {
                mw.commandSwitch(p);
                QApplication::processEvents();
                if (p == c.pagina)
                    break;
            }
            QWidget *pagina = mw.page(nomePagina(mw));
            return pagina && mw.isPageVisible(pagina) ? pagina : nullptr;
        };
        auto stampa = [&](FormMDIControllo &mw, QWidget *pagina) {
            if (c.pulsante) {
                auto *b = pagina->findChild<QAbstractButton *>(QLatin1String(c.pulsante));
                if (!b)
                    return false;
                b->click();
                return true;
            }
            return mw.stampaSchermo();
        };
        FormMDIControllo mw;
        QWidget *pagina = entra(mw, std::nullopt);
        ASSERT_NE(pagina, nullptr) << nomePagina(mw).toStdString();
        QImage prima;
        // The default window's page area, one as large as the page, then one
        // that leaves the venue page's drawing more than it is made for, then
        // the default one again: the page came from a wide window, grows and
        // goes back.
        for (const QSize area : {QSize(796, 500), QSize(1045, 702), QSize(1600, 900), QSize(796, 500)}) {
            SCOPED_TRACE(area.width());
            dimensionaArea(mw, area);
            ASSERT_EQ(areaPagine(mw), area);
            const QSize schermo = pagina->size();
            const QRect finestra = pagina->parentWidget()->geometry();
            const QImage vista = pagina->grab().toImage();
            const QString pdf = dir.filePath(QStringLiteral("%1-%2.pdf").arg(QLatin1String(c.nome)).arg(area.width()));
            setPrinterPdfPath(pdf);
            ASSERT_TRUE(stampa(mw, pagina)) << nomePagina(mw).toStdString();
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
            if (c.disegno) {
                auto *disegno = pagina->findChild<QWidget *>(QLatin1String(c.disegno));
                ASSERT_NE(disegno, nullptr);
                EXPECT_GT(coloriStampati(img, stampante.printer, pageLayoutSize(*pagina),
                                         parteStampata(*pagina, *disegno)),
                          20);
            }
            if (prima.isNull())
                prima = img;
            else
                EXPECT_EQ(img, prima);
        }
        // The page first reached in the default window's page area (796 x
        // 500) prints the same: one first laid out in the wide window is not
        // cut to it.
        FormMDIControllo stretta;
        QWidget *paginaStretta = entra(stretta, QSize(796, 500));
        ASSERT_NE(paginaStretta, nullptr);
        ASSERT_EQ(areaPagine(stretta), QSize(796, 500));
        const QString pdf = dir.filePath(QStringLiteral("%1-entered-narrow.pdf").arg(QLatin1String(c.nome)));
        setPrinterPdfPath(pdf);
        ASSERT_TRUE(stampa(stretta, paginaStretta));
        EXPECT_EQ(immagine(pdf), prima);
    }
}

// A page window the user sized by hand keeps its place, its size and its
// state through a print, by either road, also when the print enters an edit
// that recomputes the design; so does the main window.
TEST(PagePrintSize, AHandSizedPageWindowKeepsItsGeometryAndStateThroughAPrint)
{
    for (const char *pulsante : {"Command4", static_cast<const char *>(nullptr)}) {
        SCOPED_TRACE(pulsante ? pulsante : "Print Screen");
        ScopedMessageRecorder messaggi;
        test::PdfPrinter stampante;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        FormMDIControllo mw;
        FormVenue *venue = test::iniziaProgetto(mw, "KAR703-A", true);
        ASSERT_NE(venue, nullptr);
        auto *finestra = qobject_cast<QMdiSubWindow *>(venue->parentWidget());
        ASSERT_NE(finestra, nullptr);
        finestra->showNormal();
        finestra->setGeometry(40, 30, 700, 450);
        QApplication::processEvents();
        const QRect prima = finestra->geometry();
        const Qt::WindowStates stato = finestra->windowState();
        ASSERT_FALSE(stato & Qt::WindowMaximized);
        const QRect principale = mw.geometry();
        const Qt::WindowStates statoPrincipale = mw.windowState();
        setPrinterPdfPath(dir.filePath(QStringLiteral("print.pdf")));
        // A length typed and not yet entered: the click on the print button
        // takes the focus and so enters it, which recomputes the design.
        venue->TextFL_lenght->setFocus();
        QApplication::processEvents();
        venue->TextFL_lenght->setText(QStringLiteral("50"));
        if (pulsante)
            QTest::mouseClick(venue->findChild<QAbstractButton *>(QLatin1String(pulsante)), Qt::LeftButton);
        else
            ASSERT_TRUE(mw.stampaSchermo());
        QApplication::processEvents();
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("print.pdf"))));
        EXPECT_EQ(finestra->geometry(), prima);
        EXPECT_EQ(finestra->windowState(), stato);
        EXPECT_EQ(mw.geometry(), principale);
        EXPECT_EQ(mw.windowState(), statoPrincipale);
    }
}
