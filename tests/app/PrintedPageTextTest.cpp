// What a page's print holds in its text layer: the words on the paper and no
// other, for every page's own print and File > Print Screen, so that
// searching or copying the PDF finds only what the sheet shows.
#include "app/FormMDIControllo.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"
#include "shell/AppInfo.h"
#include "support/ComboPick.h"
#include "support/DesignStart.h"
#include "support/PaperWords.h"
#include "support/PdfPrinter.h"
#include "venue/FormVenue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace qlx;
using nav::Pagina;

namespace {

struct Caso {
    const char *modello;
    bool sospeso, piedi;
    const char *casse;
    const char *subLibero;  // free/floor model, or nullptr
    const char *subSospeso; // flown or stacked model, or nullptr
    const char *nascostaArray = nullptr; // a caption the array page covers
};

QString nome(const Caso &c)
{
    return QStringLiteral("%1 %2 %3 x%4%5").arg(QLatin1String(c.modello), c.sospeso ? "flown" : "stacked",
                                               c.piedi ? "feet" : "metres", QLatin1String(c.casse),
                                               c.subSospeso ? QStringLiteral(" with subs") : QString());
}

// The page's own print button.
const char *pulsanteStampa(const QString &pagina)
{
    for (const char *p : {"FormMeccanica", "FormSpl", "FormReport"})
        if (pagina == QLatin1String(p))
            return "Command4_4";
    return "Command4";
}

} // namespace

// Every model flown and stacked, in metres and in feet, with subwoofers where
// the model takes them and at the hole counts whose markers crowd the array
// page's flybar: every page's own print and File > Print Screen hold only
// words that leave ink where they stand.
TEST(PrintedText, EveryPagePrintHoldsOnlyTheWordsOnThePaper)
{
    const Caso casi[] = {
        {"KAR703-A", true, false, "6", "KAB408-A", nullptr},
        {"KAR703-A", false, true, "3", nullptr, "KAB406-A"},
        {"KAR701-A", true, false, "12", nullptr, nullptr},
        {"KAR701-A", true, false, "4", nullptr, nullptr}, // hole 8: under it, the KAR703-A's front bar
        {"KAR701-A", true, true, "10", nullptr, nullptr},
        {"KAR701-A", true, true, "6", "KAR709-AS", "KAR709-AS"},
        {"KAR701-A", false, false, "3", "KAR709-AS", "KAR709-AS"},
        {"MZR502-A", true, true, "6", nullptr, nullptr},
        {"MZR502-A", false, false, "3", nullptr, "MZB604-A"},
        {"KAR705-A", true, false, "18", "KAB406-A", nullptr, "Mechanics TEST:"},
        {"KAR705-A", true, true, "12", nullptr, nullptr, "Mechanics TEST:"},
    };
    const QString unitIni = QDir(programDir()).filePath(QStringLiteral("unit.ini"));
    const QStringList unitaPrima = readTextLines(unitIni).value_or(QStringList{QStringLiteral("1")});
    const auto ripristina = qScopeGuard([&] { writeTextLines(unitIni, unitaPrima); });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(nome(c).toStdString());
        ASSERT_TRUE(writeTextLines(unitIni, {c.piedi ? QStringLiteral("2") : QStringLiteral("1")}));
        ScopedMessageRecorder messaggi;
        test::PdfPrinter stampante;
        FormMDIControllo mw;
        FormVenue *venue = test::iniziaProgetto(mw, c.modello, c.sospeso);
        ASSERT_NE(venue, nullptr);
        test::pick(venue->ComboArrayNumber, QLatin1String(c.casse));
        if (c.subLibero) {
            test::pick(venue->ComboSubModel, QLatin1String(c.subLibero));
            test::pick(venue->ComboSubNumber, QStringLiteral("2"));
        }
        if (c.subSospeso) {
            test::pick(venue->ComboSubModel2, QLatin1String(c.subSospeso));
            if (c.sospeso)
                test::pick(venue->ComboSubN, QStringLiteral("2"));
        }
        for (const Pagina p : nav::kPagine) {
            mw.commandSwitch(p);
            QApplication::processEvents();
            const QString attivo = mw.state().pagine.formAttivo;
            QWidget *pagina = mw.page(attivo == QLatin1String("ARRAY") ? QStringLiteral("FormArrayConfig") : attivo);
            // The SUB page lies on the way only with free subwoofers.
            if (!pagina || !mw.isPageVisible(pagina))
                continue;
            auto *pulsante = pagina->findChild<QAbstractButton *>(QLatin1String(pulsanteStampa(attivo)));
            ASSERT_NE(pulsante, nullptr) << attivo.toStdString();
            struct Via {
                const char *nome;
                std::function<bool()> stampa;
            };
            // File > Print Screen prints the page as its own button does;
            // it is taken once more on the array page, whose pictures overlap most.
            QVector<Via> vie{{"print", [&] { pulsante->click(); return true; }}};
            if (attivo == QLatin1String("ARRAY"))
                vie.append({"Print Screen", [&] { return mw.stampaSchermo(); }});
            for (const Via &via : vie) {
                const QString file = QStringLiteral("%1-%2").arg(n++).arg(attivo);
                const QString pdf = dir.filePath(file + QStringLiteral(".pdf"));
                setPrinterPdfPath(pdf);
                ASSERT_TRUE(via.stampa());
                SCOPED_TRACE(attivo.toStdString() + " " + via.nome);
                const test::CartaStampata carta = test::leggiCarta(pdf, dir.filePath(file), file);
                ASSERT_FALSE(carta.carta.isNull());
                if (attivo == QLatin1String("ARRAY") && c.nascostaArray) {
                    EXPECT_FALSE(carta.testo.contains(QLatin1String(c.nascostaArray))) << carta.testo.toStdString();
                }
                const QStringList nascoste = carta.senzaInchiostro();
                EXPECT_TRUE(nascoste.isEmpty()) << nascoste.join(QStringLiteral("\n")).toStdString() << "\n"
                                                << carta.testo.toStdString();
            }
        }
    }
}
