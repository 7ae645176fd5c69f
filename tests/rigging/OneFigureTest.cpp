// One quantity, one figure: a design's link loads and lowest cluster point
// read the same on the array page, the Detailed Mechanics sheet and the
// report preview (each in the unit its caption names), and the array page's
// first entry shows what a second entry shows, whatever page came before.
#include "app/FormMDIControllo.h"
#include "support/DesignStart.h"
#include "controls/Cluster.h"
#include "mechanics/RiggingEngine.h"
#include "platform/NumberText.h"
#include "platform/Printer.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "rigging/FormArrayConfig.h"
#include "rigging/FormMeccanica.h"
#include "shell/ShellWidgets.h"
#include "support/MainWindowFixture.h"
#include "support/PdfCheck.h"
#include "support/LegendaSF.h"
#include "support/PdfPrinter.h"
#include "support/Shots.h"
#include "venue/FormVenue.h"
#include "venue/VenueInputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <map>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

class OneFigure : public test::MainWindowFixture {
protected:

    FormMeccanica *mechanics() { return qobject_cast<FormMeccanica *>(mw.page(QStringLiteral("FormMeccanica"))); }
    QString sheet(int i) { return mechanics()->ClusterSpecOut[size_t(i)]->text(); }

    void flown(const char *modello, const char *casse)
    {
        pick(venue->ComboArrayModel, QString::fromLatin1(modello));
        pick(venue->ComboArrayNumber, QString::fromLatin1(casse));
    }

    // From the array page on to the Report page and its preview.
    FormStampa *preview()
    {
        for (const char *b : {"Command5", "Command4", "Command3", "Command7"})
            mw.toolbarButton(QLatin1String(b))->click();
        if (mw.state().pagine.formAttivo != QLatin1String("FormReport")) {
            ADD_FAILURE() << "stuck on " << mw.state().pagine.formAttivo.toStdString() << ": " << trace();
            return nullptr;
        }
        mw.reportPage()->Command1->click();
        return mw.anteprimaCaricata();
    }
};

} // namespace

// The link boxes carry kilograms (pounds in feet), the sheet's newtons over g;
// the sheet keeps its newtons; the preview prints the array page's figures.
TEST_F(OneFigure, LinkLoadsAreTheSheetsNewtonsInTheCaptionsUnit)
{
    const struct {
        const char *modello, *casse;
        bool piedi;
    } casi[] = {{"KAR703-A", "8", false}, {"KAR701-A", "8", false}, {"MZR502-A", "6", false},
                {"KAR703-A", "8", true},  {"MZR502-A", "6", true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.modello) + (c.piedi ? " feet" : " metres"));
        test::tornaAlVenue(mw);
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormVenue") << trace();
        // The mass factor is all the link boxes read of the unit system.
        mw.state().unita = c.piedi ? UnitaMisura::imperiale() : UnitaMisura::metrica();
        flown(c.modello, c.casse);
        mw.toolbarButton("Command2")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << trace();
        FormArrayConfig *a = mw.arrayPage();
        const QString fronte = a->boxFLL_1p->text(), retro = a->boxRLL_1p->text();
        mw.toolbarButton("Command5")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormMeccanica") << trace();
        // Rear bracket (box 14), front flybar bracket shear and tension (17, 20): newtons.
        const double nRetro = parseNumber(sheet(14)).value_or(NAN);
        const double nFronte = std::hypot(parseNumber(sheet(17)).value_or(NAN), parseNumber(sheet(20)).value_or(NAN));
        const double f = mw.state().unita.fattoreMassa();
        EXPECT_EQ(retro, numText(roundHalfEven(nRetro / 9.8 * f))) << "sheet " << sheet(14).toStdString() << " N";
        EXPECT_EQ(fronte, numText(roundHalfEven(nFronte / 9.8 * f)));
        // A link of the hang carries no more than the hang weighs.
        EXPECT_LT(std::fabs(nRetro / 9.8), mw.state().meccanica.massaTotale);
        mw.toolbarButton("Command2")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY");
        EXPECT_EQ(a->boxRLL_2p->text(), retro);
        EXPECT_EQ(a->boxFLL_2p->text(), fronte);
        if (c.piedi)
            continue;
        FormStampa *p = preview();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->boxFLL_1p->text(), fronte);
        EXPECT_EQ(p->boxRLL_1p->text(), retro);
        p->hide();
    }
}

// Every page that names the design's Low Cluster Point shows the bottom front
// edge of its last cabinet, the figure the array page shows.
TEST_F(OneFigure, LowClusterPointIsTheCabinetChainsEverywhere)
{
    const struct {
        const char *modello, *casse;
    } casi[] = {{nullptr, nullptr}, {"KAR705-A", "10"}, {"MZR502-A", "8"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.modello ? c.modello : "start-up design");
        test::tornaAlVenue(mw);
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormVenue") << trace();
        if (c.modello)
            flown(c.modello, c.casse);
        mw.toolbarButton("Command2")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << trace();
        const QString lcp = mw.arrayPage()->Text_LCP1->text();
        ASSERT_TRUE(parseNumber(lcp).has_value()) << lcp.toStdString();
        EXPECT_EQ(mw.arrayPage()->TextLCP2->text(), lcp);
        // The aiming's straight-hang estimate is another figure: the pages show the chain's.
        ASSERT_NE(numText(roundHalfEven(mw.state().mira.altezzaHcb, 2)), lcp);
        mw.toolbarButton("Command5")->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, "FormMeccanica") << trace();
        EXPECT_EQ(sheet(8), lcp);
        mw.toolbarButton("Command2")->click();
        FormStampa *p = preview();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->LcpText->text(), lcp);
        EXPECT_EQ(p->Text_LCP1->text(), lcp);
        p->hide();
    }
}

namespace {

// What the array page shows: every named box, label, combo and picture that
// is shown, with its text and colour, and the drawing's inputs.
std::map<QString, QString> pagina(FormArrayConfig *a)
{
    std::map<QString, QString> out;
    for (QWidget *w : a->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString v = w->isVisibleTo(a) ? QStringLiteral("shown ") : QStringLiteral("hidden ");
        if (auto *e = qobject_cast<QLineEdit *>(w))
            v += e->text() + QLatin1Char(' ') + e->palette().color(QPalette::Text).name();
        else if (auto *l = qobject_cast<QLabel *>(w))
            v += l->text() + QLatin1Char(' ') + l->palette().color(QPalette::WindowText).name();
        else if (auto *cb = qobject_cast<QComboBox *>(w))
            v += cb->currentText();
        else if (auto *ab = qobject_cast<QAbstractButton *>(w))
            v += ab->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear");
        out[w->objectName()] = v;
    }
    const Cluster *cl = a->Cluster1;
    out[QStringLiteral("Cluster1 model")] = QString::number(cl->property("ArrModel").toInt());
    out[QStringLiteral("Cluster1 type")] = cl->property("ClusterType").toString();
    out[QStringLiteral("Cluster1 n")] = QString::number(cl->property("NCluster").toInt());
    return out;
}

} // namespace

// A design changed on the venue page after a flown design's mechanics sheet:
// its first array page shows the design's own figures, as every later entry
// does, whichever way the venue page was reached (the toolbar past the array
// page, or the logo, which shows the venue page from the sheet itself).
TEST_F(OneFigure, AStacksFirstArrayPageIsItsSecond)
{
    enum class Via { Nessuna, Toolbar, Logo };
    const struct {
        const char *volato, *casseVolate;
        const char *stack, *casse, *sub, *quanti;
        Via via;
    } strade[] = {
        {"KAR703-A", "8", "KAR703-A", "4", "KAB408-A", "2", Via::Logo},
        {"MZR502-A", "6", "MZR502-A", "4", "MZB607-A", "2", Via::Logo},
        {"KAR701-A", "8", "KAR701-A", "4", "KAR709-AS", "2", Via::Logo},
        {"KAR701-A", "8", "KAR701-A", "3", "KAR709-AS", "2", Via::Toolbar},
        {"KAR703-A", "8", "KAR703-A", "4", "KAB406-A", "2", Via::Logo},
        {"KAR703-A", "8", "KAR703-A", "4", "KAB408-A", "2", Via::Toolbar},
        {"MZR502-A", "6", "MZR502-A", "4", "MZB607-A", "2", Via::Toolbar},
        {"KAR703-A", "8", "KAR703-A", "4", "KAB408-A", "2", Via::Nessuna},
    };
    for (const auto &r : strade) {
        SCOPED_TRACE(std::string(r.volato) + " flown, then " + r.stack + " " + r.casse + " + " + r.quanti + " "
                     + r.sub + (r.via == Via::Logo ? " by the logo from the sheet"
                                : r.via == Via::Toolbar ? " past the sheet" : ""));
        // A fresh start for each road.
        FormMDIControllo finestra;
        FormVenue *v = test::iniziaProgetto(finestra, r.volato, true);
        ASSERT_NE(v, nullptr);
        pick(v->ComboArrayNumber, QString::fromLatin1(r.casseVolate));
        finestra.toolbarButton("Command2")->click();
        ASSERT_EQ(finestra.state().pagine.formAttivo, "ARRAY") << trace();
        if (r.via != Via::Nessuna) {
            finestra.toolbarButton("Command5")->click();
            ASSERT_EQ(finestra.state().pagine.formAttivo, "FormMeccanica") << trace();
        }
        if (r.via == Via::Logo) {
            auto *logo = finestra.findChild<QLabel *>(QStringLiteral("Label3"));
            ASSERT_NE(logo, nullptr);
            QTest::mouseClick(logo, Qt::LeftButton);
        } else {
            test::tornaAlVenue(finestra);
        }
        ASSERT_TRUE(finestra.isPageVisible(v));
        if (v->ComboArrayModel->currentText() != QLatin1String(r.stack))
            pick(v->ComboArrayModel, QString::fromLatin1(r.stack));
        v->ArrayFLG_STACK->click();
        pick(v->ComboArrayNumber, QString::fromLatin1(r.casse));
        pick(v->ComboSubModel2, QString::fromLatin1(r.sub));
        pick(v->ComboSubN, QString::fromLatin1(r.quanti));
        finestra.toolbarButton("Command2")->click();
        ASSERT_EQ(finestra.state().pagine.formAttivo, "ARRAY") << trace();
        FormArrayConfig *a = finestra.arrayPage();
        EXPECT_FALSE(finestra.isPageVisible(v));
        const std::map<QString, QString> prima = pagina(a);
        // The stack's own mass, not the flown hang's, and the figure its
        // Total Mass shows (251.7 was "252" beside it), in kilograms as that one.
        EXPECT_EQ(a->TextTotLoad->text().toStdString(), a->mass_stack->text().toStdString());
        EXPECT_EQ(a->didascalie.at(QStringLiteral("TextTotLoad"))->text(), QStringLiteral("[kg]"));

        test::tornaAlVenue(finestra);
        ASSERT_EQ(finestra.state().pagine.formAttivo, "FormVenue") << trace();
        finestra.toolbarButton("Command2")->click();
        ASSERT_EQ(finestra.state().pagine.formAttivo, "ARRAY") << trace();
        const std::map<QString, QString> dopo = pagina(a);
        for (const auto &[nome, testo] : dopo)
            EXPECT_EQ((prima.count(nome) ? prima.at(nome) : QStringLiteral("(none)")).toStdString(), testo.toStdString())
                << nome.toStdString();
    }
}

// A stack's array page prints what it shows: the stack panel lies over the
// flown panels, whose captions and stale figures stay out of the PDF's text.
TEST_F(OneFigure, AStacksArrayPagePrintsOnlyItsStackPanel)
{
    pick(venue->ComboArrayModel, QStringLiteral("KAR703-A"));
    venue->ArrayFLG_STACK->click();
    pick(venue->ComboArrayNumber, QStringLiteral("4"));
    pick(venue->ComboSubModel2, QStringLiteral("KAB408-A"));
    pick(venue->ComboSubN, QStringLiteral("2"));
    mw.toolbarButton("Command2")->click();
    ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << trace();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("stack.pdf"));
    setPrinterPdfPath(pdf);
    ASSERT_TRUE(printWidget(*mw.arrayPage()).printed);
    setPrinterPdfPath(QString());
    const QString testo = test::readPdf(pdf).text;
    EXPECT_TRUE(testo.contains(QStringLiteral("Stack option"))) << testo.toStdString();
    EXPECT_EQ(testo.count(QStringLiteral("Total Mass")), 1) << testo.toStdString();
    for (const char *coperto : {"Low Cluster Point", "Front link load", "Rear link load", "Rear pick load"})
        EXPECT_FALSE(testo.contains(QLatin1String(coperto))) << coperto;
}

// A stack's array page shows the stack whichever road led to it: a fresh
// start, or a flown design's array page and mechanics sheet first. On top of
// the diagram area lies the stacked system, and both Low Cluster Point boxes
// (covered by the stack panel or not) hold the stack's own lowest point, the
// figure the mechanics sheet shows. Flown again, the flybar comes back.
TEST_F(OneFigure, AStacksArrayPageShowsTheStackWhicheverRoadLedThere)
{
    const struct {
        const char *modello, *casse, *sub;
        bool primaVolato;
        const char *flybar; // the picture on top once the design hangs again
    } strade[] = {
        {"KAR703-A", "4", "KAB408-A", false, "Picture1_2"},
        {"KAR703-A", "4", "KAB408-A", true, "Picture1_2"},
        {"MZR502-A", "4", "MZB607-A", false, "PictFRONTmzr_2p"},
        {"MZR502-A", "4", "MZB607-A", true, "PictFRONTmzr_2p"},
        {"KAR701-A", "4", "KAR709-AS", false, "Picture1_701A"},
        {"KAR701-A", "4", "KAR709-AS", true, "Picture1_701A"},
    };
    // The picture a user sees is the one on top of the diagram area.
    const auto inCima = [](FormArrayConfig *a) {
        const QList<QWidget *> figure = {a->Picture1[1],     a->Picture1[2],     a->PictFRONT_2p,
                                         a->PictREAR_2p,     a->Picture1_701A,   a->Picture2_701A,
                                         a->PictureN,        a->PictFRONTmzr_2p, a->KAR705_lineart,
                                         a->StackedImage};
        const QObjectList figli = a->children(); // in stacking order, the last on top
        for (auto it = figli.crbegin(); it != figli.crend(); ++it)
            if (auto *w = qobject_cast<QWidget *>(*it); w && figure.contains(w) && w->isVisibleTo(a))
                return w->objectName().toStdString();
        return std::string();
    };
    for (const auto &r : strade) {
        SCOPED_TRACE(std::string(r.modello) + (r.primaVolato ? " after a flown design" : " from a fresh start"));
        FormMDIControllo finestra;
        FormVenue *v = test::iniziaProgetto(finestra, r.modello, true);
        ASSERT_NE(v, nullptr);
        if (r.primaVolato) {
            pick(v->ComboArrayNumber, QStringLiteral("8"));
            for (const char *b : {"Command2", "Command5", "Command2"})
                finestra.toolbarButton(QLatin1String(b))->click();
            ASSERT_EQ(finestra.state().pagine.formAttivo, "ARRAY") << trace();
            test::tornaAlVenue(finestra);
            ASSERT_EQ(finestra.state().pagine.formAttivo, "FormVenue") << trace();
        }
        v->ArrayFLG_STACK->click();
        pick(v->ComboArrayNumber, QString::fromLatin1(r.casse));
        pick(v->ComboSubModel2, QString::fromLatin1(r.sub));
        pick(v->ComboSubN, QStringLiteral("2"));
        finestra.toolbarButton("Command2")->click();
        ASSERT_EQ(finestra.state().pagine.formAttivo, "ARRAY") << trace();
        FormArrayConfig *a = finestra.arrayPage();
        test::shot(a, QStringLiteral("stack_%1_%2").arg(QLatin1String(r.modello),
                                                        r.primaVolato ? QStringLiteral("after_flown")
                                                                      : QStringLiteral("fresh")));

        EXPECT_EQ(inCima(a), "StackedImage");
        // No hole of a flybar marked over the stack.
        for (const auto &g : a->marcatori)
            for (const auto &m : g.second)
                EXPECT_FALSE(m.second->isVisibleTo(a)) << m.second->objectName().toStdString();

        const std::string lcp = a->Text_LCP1->text().toStdString();
        EXPECT_EQ(a->TextLCP2->text().toStdString(), lcp);
        EXPECT_EQ(lcp, numText(roundHalfEven(finestra.state().mira.altezzaHcb, 2)).toStdString());
        finestra.toolbarButton("Command5")->click();
        ASSERT_EQ(finestra.state().pagine.formAttivo, "FormMeccanica") << trace();
        auto *mec = qobject_cast<FormMeccanica *>(finestra.page(QStringLiteral("FormMeccanica")));
        ASSERT_NE(mec, nullptr);
        EXPECT_EQ(mec->ClusterSpecOut[8]->text().toStdString(), lcp);

        test::tornaAlVenue(finestra);
        ASSERT_EQ(finestra.state().pagine.formAttivo, "FormVenue") << trace();
        v->ArrayFLG_SUSP->click();
        finestra.toolbarButton("Command2")->click();
        ASSERT_EQ(finestra.state().pagine.formAttivo, "ARRAY") << trace();
        EXPECT_EQ(inCima(a), r.flybar);
    }
}

// A hang whose rear bracket factor lies just under 7: the sheet's figure
// reads in the class its colour and the legend beside it give.
TEST_F(OneFigure, ASafetyFactorJustUnderABoundReadsInItsColoursClass)
{
    pick(venue->ComboArrayModel, QStringLiteral("KAR703-A"));
    pick(venue->ComboArrayNumber, QStringLiteral("12"));
    venue->TextMS_P->setText(QStringLiteral("14"));
    venue->inputs->invio(venue->TextMS_P);
    mw.toolbarButton("Command2")->click();
    ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << trace();
    mw.arrayPage()->ArrayFlg_2P->click();
    mw.toolbarButton("Command5")->click();
    ASSERT_EQ(mw.state().pagine.formAttivo, "FormMeccanica") << trace();
    const TestMeccanico &t = mw.state().meccanica;
    ASSERT_LT(t.sfRearBracket, 7.0);
    ASSERT_GE(t.sfRearBracket, 6.95); // rounds onto the bound
    QLineEdit *box = mechanics()->ClusterSpecOut[16];
    test::shot(mechanics(), QStringLiteral("mechanics_sf_under_bound"));
    const QColor sfondo = box->palette().color(QPalette::Base);
    EXPECT_EQ(sfondo, QColor(255, 255, 0));
    int voci = 0;
    for (QLabel *l : mechanics()->findChildren<QLabel *>()) {
        if (!l->text().contains(QLatin1String("SF")) || l->palette().color(QPalette::Window) != sfondo)
            continue;
        const std::optional<test::IntervalloSF> r = test::intervalloLegenda(l->text());
        if (!r)
            continue;
        ++voci;
        EXPECT_TRUE(r->contiene(parseNumber(box->text()).value_or(NAN)))
            << box->text().toStdString() << " under " << l->text().toStdString();
    }
    EXPECT_EQ(voci, 2); // the long legend and the short one
}
