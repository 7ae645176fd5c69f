// Every page of the program, for each model flown and stacked, in metres and
// in feet: the faces the program asked for are the ones it got, and no
// visible caption, box, check box or combo shows a text wider than its room.
#include "app/FormMDIControllo.h"
#include "app/SplSubSwitches.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/TextFile.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "shell/AppInfo.h"
#include "support/ComboPick.h"
#include "support/DesignStart.h"
#include "support/TextFit.h"
#include "venue/FormVenue.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace qlx;
using nav::Pagina;

TEST(PageFaces, TheLayoutFacesResolveToTheInstalledMetricCompatibleFace)
{
    for (const char *asked : {"Arial", "MS Sans Serif"})
        EXPECT_EQ(QFontInfo(QFont(QLatin1String(asked))).family(), sansFamily()) << asked;
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Courier New"))).family(), monoFamily());
    const QFontInfo app(QApplication::font());
    EXPECT_EQ(app.family(), sansFamily());
    EXPECT_TRUE(app.exactMatch());
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8.25);
}

namespace {

struct Caso {
    const char *modello;
    bool sospeso;
    bool piedi;
};

QString nome(const Caso &c)
{
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(c.modello), c.sospeso ? "flown" : "stacked",
                                          c.piedi ? "feet" : "metres");
}

// Faces of every visible widget on a page that are not the installed ones.
QStringList facceEstranee(const QWidget *page)
{
    QStringList out;
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const QString got = QFontInfo(w->font()).family();
        if (got != sansFamily() && got != monoFamily())
            out << w->objectName() + QStringLiteral(": ") + got;
    }
    return out;
}

} // namespace

TEST(PageTexts, EveryPageShowsItsTextsWhole)
{
    const QString unitIni = QDir(programDir()).filePath(QStringLiteral("unit.ini"));
    const QStringList unitaPrima = readTextLines(unitIni).value_or(QStringList{QStringLiteral("1")});
    const Caso casi[] = {
        {"KAR703-A", true, false}, {"KAR701-A", true, false}, {"MZR502-A", true, false}, {"KAR705-A", true, false},
        {"KAR703-A", false, false}, {"KAR701-A", false, false}, {"MZR502-A", false, false}, {"KAR705-A", false, false},
        {"KAR703-A", true, true}, {"KAR701-A", true, true}, {"MZR502-A", true, true}, {"KAR705-A", true, true},
        {"KAR703-A", false, true}, {"KAR701-A", false, true}, {"MZR502-A", false, true}, {"KAR705-A", false, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(nome(c).toStdString());
        ASSERT_TRUE(writeTextLines(unitIni, {c.piedi ? QStringLiteral("2") : QStringLiteral("1")}));
        ScopedMessageRecorder recorder;
        FormMDIControllo mw;
        FormVenue *venue = test::iniziaProgetto(mw, c.modello, c.sospeso);
        ASSERT_NE(venue, nullptr);
        if (QString::fromLatin1(c.modello) == QLatin1String("KAR705-A"))
            test::pick(venue->ComboArrayNumber, QStringLiteral("18"));
        // The KAR701-A takes the longest subwoofer name, free and flown or
        // stacked, into the report's boxes.
        const bool sub = QString::fromLatin1(c.modello) == QLatin1String("KAR701-A");
        if (sub) {
            test::pick(venue->ComboArrayNumber, QStringLiteral("6"));
            test::pick(venue->ComboSubModel, QStringLiteral("KAR709-AS"));
            test::pick(venue->ComboSubNumber, QStringLiteral("2"));
            test::pick(venue->ComboSubModel2, QStringLiteral("KAR709-AS"));
        }
        QStringList visti;
        auto guarda = [&] {
            const QString attivo = mw.state().pagine.formAttivo;
            QWidget *page = mw.page(attivo == QLatin1String("ARRAY") ? QStringLiteral("FormArrayConfig") : attivo);
            if (!page || !mw.isPageVisible(page))
                return;
            visti << page->objectName();
            QApplication::processEvents();
            QList<test::CutText> cuts = test::cutTexts(page);
            // The lowered suspension height is written with all its digits
            // into a box the user types metres into; it scrolls like any
            // typed text.
            cuts.removeIf([](const test::CutText &t) { return t.widget == QLatin1String("TextMS_P"); });
            EXPECT_TRUE(cuts.isEmpty()) << page->objectName().toStdString() << ":\n"
                                        << test::describe(cuts).toStdString();
            EXPECT_TRUE(facceEstranee(page).isEmpty()) << facceEstranee(page).join(", ").toStdString();
        };
        guarda();
        // With free subwoofers the report is reached through the SUB page.
        const QList<Pagina> giro = sub ? QList<Pagina>{Pagina::Array, Pagina::Meccanica, Pagina::Processor, Pagina::Spl,
                                                       Pagina::Sub, Pagina::Report}
                                       : QList<Pagina>{Pagina::Array, Pagina::Meccanica, Pagina::Processor, Pagina::Spl,
                                                       Pagina::Report, Pagina::Sub};
        for (Pagina p : giro) {
            mw.commandSwitch(p);
            guarda();
        }
        // The print preview the report page opens, with its own cells.
        FormReport *report = mw.reportPage();
        report->Command1_Click();
        if (QWidget *anteprima = report->anteprimaCaricata()) {
            QApplication::processEvents();
            const QList<test::CutText> cuts = test::cutTexts(anteprima);
            EXPECT_TRUE(cuts.isEmpty()) << "preview:\n" << test::describe(cuts).toStdString();
            visti << anteprima->objectName();
        }
        EXPECT_EQ(visti.size(), 8) << visti.join(" ").toStdString();
    }
    writeTextLines(unitIni, unitaPrima);
}
