// A ground stack's mass and stability verdict reach the report the way a
// user gets there: venue page, ARRAY, Processor, SPL, Report, "view report",
// whatever came before (an earlier report, a print, another project).
#include "app/FormMDIControllo.h"
#include "support/MainWindowFixture.h"
#include "support/Shots.h"
#include "shell/ShellWidgets.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"
#include "shell/AppInfo.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "controls/Cluster.h"
#include "widgets/PresetGrid.h"
#include "rigging/FormArrayConfig.h"
#include "rigging/FormMeccanica.h"
#include "mechanics/RiggingEngine.h"
#include "venue/FormVenue.h"
#include "venue/VenueInputs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include "platform/NumberText.h"
#include "controls/Venue.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QPushButton>
#include <QPainter>
#include <QImage>
#include <array>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

struct Stack {
    const char *modello, *casse, *sub, *quanti;
    const char *massa;
    const char *badge; // the stack badges shown: balance (1 or 2), then tilt (3 or 4)
};

class StackReport : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        setPrinterPdfPath(dir.filePath(QStringLiteral("report.pdf")));
        recorder.clear();
    }

    void design(const Stack &s)
    {
        toVenue();
        pick(venue->ComboArrayModel, QString::fromLatin1(s.modello));
        if (!venue->ArrayFLG_STACK->isChecked())
            venue->ArrayFLG_STACK->click();
        pick(venue->ComboArrayNumber, QString::fromLatin1(s.casse));
        pick(venue->ComboSubModel2, QString::fromLatin1(s.sub));
        if (*s.quanti)
            pick(venue->ComboSubN, QString::fromLatin1(s.quanti));
    }

    void flown(const char *modello)
    {
        toVenue();
        pick(venue->ComboArrayModel, QString::fromLatin1(modello));
        if (!venue->ArrayFLG_SUSP->isChecked())
            venue->ArrayFLG_SUSP->click();
    }

    // A flown design of the model on its array page, hung from two pick
    // points where the model has them, or from one.
    void flownOnArray(const char *modello, bool duePunti)
    {
        flown(modello);
        mw.toolbarButton(QStringLiteral("Command2"))->click();
        ASSERT_EQ(mw.state().pagine.formAttivo, QStringLiteral("ARRAY")) << trace();
        FormArrayConfig *a = mw.arrayPage();
        if (a->ArrayFlg_2P->isEnabled() && a->ArrayFlg_2P->isChecked() != duePunti)
            a->ArrayFlg_2P->click();
    }

    // ARRAY, Detailed Mechanics, Processor, SPL, Report, "view report". A
    // stack that is not safe goes no further than ARRAY; `sicuro` false takes
    // it from there to the Report page as if the SPL page had been reached.
    FormStampa *report(bool sicuro = true)
    {
        for (const char *b : {"Command2", "Command5", "Command4", "Command3", "Command7"}) {
            if (!sicuro && QLatin1String(b) == QLatin1String("Command5")) {
                mw.state().pagine.formAttivo = QStringLiteral("FormSpl");
                mw.commandSwitch(nav::Pagina::Report);
                break;
            }
            mw.toolbarButton(QLatin1String(b))->click();
        }
        if (mw.state().pagine.formAttivo != QLatin1String("FormReport")) {
            ADD_FAILURE() << "stuck on " << mw.state().pagine.formAttivo.toStdString() << ": "
                          << trace();
            return nullptr;
        }
        mw.reportPage()->Command1->click();
        return mw.anteprimaCaricata();
    }

    // The verdict the array page shows, as its badges read.
    QString verdettoArray()
    {
        FormArrayConfig *a = mw.arrayPage();
        QString c;
        for (int i = 1; i <= 4; ++i)
            if (a->stackSTABILE[size_t(i)]->isVisibleTo(a))
                c += QString::number(i);
        return c;
    }
    static QString verdettoAnteprima(const FormStampa &p)
    {
        QString c;
        for (int i = 0; i < 4; ++i)
            if (p.stackSTABILE[size_t(i)]->isVisibleTo(p.StackFrame))
                c += QString::number(i + 1);
        return c;
    }

    void expectStack(const Stack &s)
    {
        SCOPED_TRACE(std::string(s.modello) + " " + s.casse + " on " + s.quanti + " " + s.sub);
        const QString badge = QString::fromLatin1(s.badge);
        FormStampa *p = report(badge == QLatin1String("13"));
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(verdettoArray(), badge);
        EXPECT_FALSE(p->isHidden());
        EXPECT_TRUE(p->StackFrame->isVisibleTo(p));
        EXPECT_EQ(p->mass_stack->text(), QString::fromLatin1(s.massa));
        EXPECT_EQ(verdettoAnteprima(*p), badge);
        EXPECT_FALSE(p->LabelStkTEST->isVisibleTo(p));
        expectLowestPoint(*p, badge == QLatin1String("13"));
    }

    // A stack's lowest point is where the aiming set its base: the stack
    // panel, the lower half and the mechanics sheet show that one figure,
    // each in the unit its caption names.
    void expectLowestPoint(const FormStampa &p, bool foglioMeccanica)
    {
        const ProjectState &st = mw.state();
        const QString metri = numText(roundHalfEven(st.mira.altezzaHcb, 2));
        const bool piedi = st.unita.inPiedi();
        EXPECT_EQ(p.Text_LCP1->text(),
                  piedi ? numText(roundHalfEven(st.mira.altezzaHcb * st.unita.fattoreLunghezza(), 2)) : metri);
        EXPECT_EQ(p.LabelLcpUnit->text(), piedi ? QStringLiteral("ft") : QStringLiteral("m"));
        EXPECT_TRUE(p.LabelLcpUnit->isVisibleTo(&p));
        EXPECT_EQ(p.LcpText->text(), metri);
        EXPECT_EQ(p.findChild<QLabel *>(QStringLiteral("Label6"))->text(), QStringLiteral("[m]"));
        if (foglioMeccanica) {
            const auto *lcp = mw.page(QStringLiteral("FormMeccanica"))->findChild<QLineEdit *>(QStringLiteral("ClusterSpecOut_8"));
            ASSERT_NE(lcp, nullptr);
            EXPECT_EQ(lcp->text(), metri);
        }
    }

    QTemporaryDir dir;
};

const Stack kStacks[] = {
    {"KAR703-A", "6", "KAB408-A", "1", "320", "13"},   {"KAR703-A", "6", "KAB408-A", "2", "393", "14"},
    {"KAR703-A", "6", "- no sub -", "", "247", "13"},  {"KAR701-A", "4", "KAR709-AS", "2", "169", "13"},
    {"KAR701-A", "6", "KAR709-AS", "1", "186", "14"},  {"MZR502-A", "3", "MZB607-A", "2", "223.2", "13"},
    {"MZR502-A", "5", "MZB604-A", "2", "266.2", "14"},
};

// Feet in the program's unit setting before the main window reads it; the
// setting it found comes back afterwards.
struct UnitaPiedi {
    UnitaPiedi()
        : file(QDir(programDir()).filePath(QStringLiteral("unit.ini"))),
          prima(readTextLines(file).value_or(QStringList{QStringLiteral("1")}))
    {
        writeTextLines(file, {QStringLiteral("2")});
    }
    ~UnitaPiedi() { writeTextLines(file, prima); }
    QString file;
    QStringList prima;
};

class StackReportInFeet : public UnitaPiedi, public StackReport {};

QString pdfTesto(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

} // namespace

// In feet every figure stands beside a caption naming its unit: the
// stack's lowest point in feet, the lower half's in metres; masses and
// hoist loads in pounds, converted by the mass factor, on screen and on paper.
TEST_F(StackReportInFeet, FiguresFollowTheUnitsOfTheirCaptions)
{
    ASSERT_TRUE(mw.state().unita.inPiedi());
    // The stacks of each stacking model, safe or not in feet.
    for (const Stack &s : {kStacks[0], kStacks[3], kStacks[5]}) {
        SCOPED_TRACE(s.modello);
        design(s);
        FormStampa *p = report(false);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->mass_stack->text(), QString::fromLatin1(s.massa)); // kilograms, beside "kg"
        expectLowestPoint(*p, false);
        // The array page's load total is that Total Mass: one figure, in its kilograms.
        const FormArrayConfig *pagina = mw.arrayPage();
        EXPECT_EQ(pagina->mass_stack->text(), QString::fromLatin1(s.massa));
        EXPECT_EQ(pagina->TextTotLoad->text(), QString::fromLatin1(s.massa));
        EXPECT_EQ(pagina->didascalie.at(QStringLiteral("TextTotLoad"))->text(), QStringLiteral("[kg]"));
    }

    ASSERT_NO_FATAL_FAILURE(flownOnArray("KAR703-A", true));
    FormArrayConfig *a = mw.arrayPage();
    const TestMeccanico &m = mw.state().meccanica;
    ASSERT_FALSE(m.flag1PP);
    ASSERT_GT(m.frontPickLoad, 0);
    ASSERT_GT(m.rearPickLoad, 0);
    FormStampa *p = report();
    ASSERT_NE(p, nullptr);
    const QString massa = numText(roundHalfEven(m.massaTotale * 2.20462));
    const QString davanti = numText(roundHalfEven(m.frontPickLoad * 2.20462));
    const QString dietro = numText(roundHalfEven(m.rearPickLoad * 2.20462));
    ASSERT_NE(davanti, numText(roundHalfEven(m.frontPickLoad * 3.28083)));
    EXPECT_EQ(p->mass_2p->text(), massa);
    // A hang's load total is its mass in pounds again.
    EXPECT_EQ(a->TextTotLoad->text(), massa);
    EXPECT_EQ(a->didascalie.at(QStringLiteral("TextTotLoad"))->text(), QStringLiteral("[lb]"));
    EXPECT_EQ(p->p_a_ant->text(), davanti);
    EXPECT_EQ(p->p_a_post->text(), dietro);
    EXPECT_EQ(p->p_a_ant->text(), a->p_a_ant->text());
    EXPECT_EQ(p->p_a_post->text(), a->p_a_post->text());

    const QString pdf = dir.filePath(QStringLiteral("feet.pdf"));
    setPrinterPdfPath(pdf);
    ASSERT_TRUE(p->Command1_Click()) << trace();
    const QString testo = pdfTesto(pdf);
    // The two-hoist row of the printed frame: front load, then rear load,
    // each followed by its unit.
    static const QRegularExpression riga(
        QStringLiteral("Front pick load\\s+(\\S+)\\s+lb\\s+Rear pick load\\s+(\\S+)\\s+lb"));
    const QRegularExpressionMatch trovata = riga.match(testo);
    ASSERT_TRUE(trovata.hasMatch()) << testo.toStdString();
    EXPECT_EQ(trovata.captured(1), davanti);
    EXPECT_EQ(trovata.captured(2), dietro);
}

// The flown figures the preview prints are the ones the array page showed
// for the design: mass, flybar position or pins, link loads, pick loads and
// the lowest cluster point; the subwoofer lines name what the design holds.
TEST_F(StackReport, FlownFiguresArePrintedAsTheArrayPageShowsThem)
{
    for (const char *modello : {"KAR703-A", "KAR701-A", "KAR705-A"}) {
        for (const bool duePunti : {false, true}) {
            SCOPED_TRACE(std::string(modello) + (duePunti ? " two pick points" : " one pick point"));
            ASSERT_NO_FATAL_FAILURE(flownOnArray(modello, duePunti));
            FormArrayConfig *a = mw.arrayPage();
            const TestMeccanico &m = mw.state().meccanica;
            ASSERT_EQ(m.flag1PP, !duePunti);
            FormStampa *p = report();
            ASSERT_NE(p, nullptr);

            EXPECT_EQ(p->mass_1p->text(), a->mass_1p->text());
            EXPECT_EQ(p->mass_2p->text(), a->mass_2p->text());
            EXPECT_EQ(p->mass_1p->text(), numText(roundHalfEven(m.massaTotale)));
            for (const char *box : {"boxFLL_1p", "boxRLL_1p", "boxFLL_2p", "boxRLL_2p"}) {
                const QString nome = QLatin1String(box);
                EXPECT_EQ(p->findChild<QLineEdit *>(nome)->text(), a->findChild<QLineEdit *>(nome)->text()) << box;
                EXPECT_NE(p->findChild<QLineEdit *>(nome)->text(), QStringLiteral("--")) << box;
            }
            // The flybar position stands in the one-pick-point frame.
            if (!duePunti) {
                const QString atteso = QLatin1String(modello) == QLatin1String("KAR705-A")
                                           ? QStringLiteral("Pin A: ") + a->LabelPina->text() +
                                                 QStringLiteral("  Pin B: ") + a->LabelPinb->text()
                                           : a->FlyPos_1p->text();
                EXPECT_EQ(p->FlyPos_1p->text(), atteso);
            }
            if (duePunti) {
                // Both hoists carry the hang between them.
                EXPECT_GT(m.frontPickLoad, 0);
                EXPECT_GT(m.rearPickLoad, 0);
                EXPECT_EQ(p->p_a_ant->text(), a->p_a_ant->text());
                EXPECT_EQ(p->p_a_post->text(), a->p_a_post->text());
                EXPECT_EQ(p->p_a_ant->text(), numText(roundHalfEven(m.frontPickLoad)));
                EXPECT_EQ(p->p_a_post->text(), numText(roundHalfEven(m.rearPickLoad)));
                EXPECT_NEAR(m.frontPickLoad + m.rearPickLoad, m.massaTotale, 1e-9);
            } else {
                // No hoist load to share: "--" on paper as on the page.
                EXPECT_EQ(p->p_a_ant->text(), QStringLiteral("--"));
                EXPECT_EQ(p->p_a_post->text(), QStringLiteral("--"));
                EXPECT_EQ(p->p_a_ant->text(), a->p_a_ant->text());
            }
            // The lowest point in the unit of its caption, the array page's own text.
            EXPECT_EQ(p->Text_LCP1->text(), a->Text_LCP1->text());
            EXPECT_TRUE(p->Text_LCP1->text().contains(QLatin1Char('.'))) << p->Text_LCP1->text().toStdString();
            // No subwoofer in this design, whatever the combos last showed.
            EXPECT_EQ(p->SubSuspSTACKED->text(), QStringLiteral("--"));
            EXPECT_EQ(p->SUBFreeFloor->text(), QStringLiteral("--"));
        }
    }

    // Free-standing subwoofers: the line and the section's label name the model.
    mw.state().sub.numSubFree = 8;
    mw.state().sub.tipoSubFree = catalogo::Kab408;
    mw.reportPage()->Command1_Click();
    FormStampa *p = mw.anteprimaCaricata();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->SUBFreeFloor->text(), QStringLiteral("KAB408-A num: 8"));
    EXPECT_EQ(p->GraficoS->property("SUBfreeType").toString(), QStringLiteral("KAB408-A"));
    QStringList etichette;
    for (const QLabel *l : p->GraficoS->findChildren<QLabel *>())
        etichette << l->text();
    EXPECT_TRUE(etichette.contains(QStringLiteral("Free/floor KAB408-A:"))) << etichette.join(" | ").toStdString();
}

// The MZR502-A hangs from one pick point only: after a two-pick-point design
// of another model, the design, the array page and the preview hang it from
// one, with no hoist load to share, whether the venue page was reached by the
// toolbar or by the logo (which leaves ARRAY as the page last switched to).
TEST_F(StackReport, AModelWithOnePickPointDropsAnEarlierTwoPickPointChoice)
{
    for (const char *prima : {"KAR701-A", "KAR703-A"}) {
        for (const bool logo : {false, true}) {
            SCOPED_TRACE(std::string(prima) + (logo ? " by the logo" : " by the toolbar"));
            ASSERT_NO_FATAL_FAILURE(flownOnArray(prima, true));
            FormArrayConfig *a = mw.arrayPage();
            const TestMeccanico &m = mw.state().meccanica;
            ASSERT_FALSE(m.flag1PP);
            ASSERT_NE(a->p_a_ant->text(), QStringLiteral("--"));

            if (logo)
                mw.label3Click();
            else
                toVenue();
            pick(venue->ComboArrayModel, QStringLiteral("MZR502-A"));
            EXPECT_TRUE(m.flag1PP);

            const auto pagina = [&] {
                ASSERT_EQ(mw.state().pagine.formAttivo, QStringLiteral("ARRAY")) << trace();
                EXPECT_TRUE(m.flag1PP);
                EXPECT_EQ(m.frontPickLoad, 0);
                EXPECT_EQ(m.rearPickLoad, 0);
                EXPECT_TRUE(a->ArrayFlg_1P->isChecked());
                EXPECT_FALSE(a->ArrayFlg_2P->isChecked());
                EXPECT_FALSE(a->ArrayFlg_2P->isEnabled());
                EXPECT_TRUE(a->Frame1pp->isVisibleTo(a));
                EXPECT_EQ(a->p_a_ant->text(), QStringLiteral("--"));
                EXPECT_EQ(a->p_a_post->text(), QStringLiteral("--"));
            };
            const auto anteprima = [&] {
                FormStampa *p = report();
                ASSERT_NE(p, nullptr);
                EXPECT_TRUE(m.flag1PP);
                EXPECT_TRUE(p->ArrayFlg_1P->isChecked());
                EXPECT_FALSE(p->ArrayFlg_2P->isChecked());
                EXPECT_EQ(p->p_a_ant->text(), QStringLiteral("--"));
                EXPECT_EQ(p->p_a_post->text(), QStringLiteral("--"));
            };
            // From the logo the toolbar goes on past ARRAY, to Detailed
            // Mechanics and the report, before the array page is seen again.
            if (logo) {
                anteprima();
                toVenue();
                mw.toolbarButton(QStringLiteral("Command2"))->click();
                pagina();
            } else {
                mw.toolbarButton(QStringLiteral("Command2"))->click();
                pagina();
                anteprima();
            }
        }
    }
}

TEST_F(StackReport, EachStackingModelReachesThePreviewWithItsMassAndVerdict)
{
    for (const Stack &s : kStacks) {
        design(s);
        expectStack(s);
    }
}

TEST_F(StackReport, AFlownArrayShowsNoStackAfterAStackedOne)
{
    design(kStacks[0]);
    expectStack(kStacks[0]);
    for (const char *modello : {"KAR703-A", "KAR701-A", "MZR502-A", "KAR705-A"}) {
        SCOPED_TRACE(modello);
        flown(modello);
        FormStampa *p = report();
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->StackFrame->isVisibleTo(p));
        EXPECT_EQ(verdettoAnteprima(*p), QString());
        EXPECT_FALSE(p->LabelStkTEST->isVisibleTo(p));
    }
}

TEST_F(StackReport, ChangingTheStackAfterAReportReachesTheNextOne)
{
    // Each step leaves the preview as a user would: open, printed (which
    // closes it), or replaced by another project.
    design(kStacks[0]);
    expectStack(kStacks[0]);

    design(kStacks[1]);
    expectStack(kStacks[1]);
    ASSERT_TRUE(mw.anteprimaCaricata()->Command1_Click());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(mw.anteprimaCaricata(), nullptr);

    design(kStacks[6]);
    expectStack(kStacks[6]);

    ASSERT_TRUE(mw.loadProjectFile(mw.startProjectPath())) << trace();
    design(kStacks[3]);
    expectStack(kStacks[3]);
}

TEST_F(StackReport, PrintedPreviewComesBackWithTheStack)
{
    design(kStacks[4]);
    expectStack(kStacks[4]);
    ASSERT_TRUE(mw.anteprimaCaricata()->Command1_Click());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(mw.anteprimaCaricata(), nullptr);
    // Straight back to "view report", without passing the array page again.
    mw.reportPage()->Command1->click();
    FormStampa *p = mw.anteprimaCaricata();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mass_stack->text(), QStringLiteral("186"));
    EXPECT_EQ(verdettoAnteprima(*p), QStringLiteral("14"));
}

// The walk a new user takes with each model, flown and stacked: the preview
// opens with the design's pictures, scrolls and comes back, prints one A4
// portrait page with its texts, and the next preview is a fresh one.
// QLX_SHOTS names a folder to keep the previews and the PDFs in.
TEST_F(StackReport, EveryModelFlownAndStackedPrintsOnePage)
{
    struct Caso {
        const char *modello;
        bool stacked;
        int schema; // the schema picture under the report's lower box
    } casi[] = {
        {"KAR703-A", false, 0}, {"KAR703-A", true, 4}, {"KAR701-A", false, 5}, {"KAR701-A", true, 4},
        {"MZR502-A", false, 0}, {"MZR502-A", true, 4}, {"KAR705-A", false, 0},
    };
    const QString shots = QString::fromLocal8Bit(qgetenv("QLX_SHOTS"));
    for (const Caso &c : casi) {
        const QString nome = QStringLiteral("%1_%2").arg(QLatin1String(c.modello),
                                                         c.stacked ? QStringLiteral("stacked") : QStringLiteral("flown"));
        SCOPED_TRACE(nome.toStdString());
        if (c.stacked)
            design({c.modello, "4", "- no sub -", "", "", "13"});
        else
            flown(c.modello);
        FormStampa *p = report();
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->isHidden());
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Print Report"));
        EXPECT_EQ(p->Command1->text(), QStringLiteral("Print Form"));
        EXPECT_FALSE(p->Picture10[size_t(c.schema)]->isHidden());
        EXPECT_EQ(p->StackFrame->isVisibleTo(p), c.stacked);
        if (!shots.isEmpty())
            p->grab().save(shots + QLatin1Char('/') + nome + QStringLiteral(".png"));

        const QPoint alto = p->Picture3->pos();
        p->VScroll1->setValue(11);
        EXPECT_EQ(p->Picture3->y(), alto.y() - cmPx(11));
        if (!shots.isEmpty())
            p->grab().save(shots + QLatin1Char('/') + nome + QStringLiteral("_scrolled.png"));
        p->VScroll1->setValue(0);
        EXPECT_EQ(p->Picture3->pos(), alto);

        const QString pdf = dir.filePath(nome + QStringLiteral(".pdf"));
        setPrinterPdfPath(pdf);
        ASSERT_TRUE(p->Command1_Click()) << trace();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(mw.anteprimaCaricata(), nullptr);
        if (!shots.isEmpty()) {
            QFile::remove(shots + QLatin1Char('/') + nome + QStringLiteral(".pdf"));
            QFile::copy(pdf, shots + QLatin1Char('/') + nome + QStringLiteral(".pdf"));
        }
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_TRUE(info.waitForFinished(30000));
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << out.toStdString();
        EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842"))))
            << out.toStdString();

        mw.reportPage()->Command1->click();
        FormStampa *fresca = mw.anteprimaCaricata();
        ASSERT_NE(fresca, nullptr);
        EXPECT_EQ(fresca->VScroll1->value(), 0);
        EXPECT_FALSE(fresca->isHidden());
    }
}

// KAR701-A under two flown KAR709-AS: the report page's grid, the preview's
// and the printed one give each box the angle the array page shows on its
// row, and both views of the preview draw every box of the hang.
TEST_F(StackReport, FlownSubwoofersKeepTheirRowsAndAreAllDrawn)
{
    flown("KAR701-A");
    pick(venue->ComboArrayNumber, QStringLiteral("8"));
    pick(venue->ComboSubModel2, QStringLiteral("KAR709-AS"));
    pick(venue->ComboSubN, QStringLiteral("2"));
    ASSERT_EQ(mw.state().venue.numSubSospesi, 2) << trace();
    FormStampa *p = report();
    ASSERT_NE(p, nullptr);

    FormArrayConfig *a = mw.arrayPage();
    const PresetGridR *griglia = mw.reportPage()->GRID_R;
    ASSERT_EQ(griglia->rowCount(), 11);
    ASSERT_EQ(p->GrigliaOut->rowCount(), 11);
    auto numero = [](QString t) { return parseNumber(t.remove(QStringLiteral("°"))); };
    for (int riga = 1; riga <= 10; ++riga) {
        SCOPED_TRACE(riga);
        const std::optional<double> pagina = parseNumber(a->TEXTANG[size_t(riga)]->text());
        ASSERT_TRUE(pagina);
        EXPECT_EQ(numero(griglia->testo(riga, 2)), pagina) << griglia->testo(riga, 2).toStdString();
        EXPECT_EQ(numero(p->GrigliaOut->item(riga, 2)->text()), pagina)
            << p->GrigliaOut->item(riga, 2)->text().toStdString();
    }
    EXPECT_NE(*parseNumber(a->TEXTANG[1]->text()), 0.0); // the top aim stands on the first subwoofer's row

    EXPECT_FLOAT_EQ(p->ClusterS->nSub(), 2.0f);
    EXPECT_EQ(p->ClusterS->NCluster(), 8);
    EXPECT_FLOAT_EQ(p->GraficoS->property("nSub").toFloat(), 2.0f);
    // The section's tilt table: the top cabinet, its two subwoofers at its
    // tilt, then the other seven cabinets.
    p->GraficoS->setProperty("Idx", 0);
    const float alto = p->GraficoS->property("Angle").toFloat();
    for (int i = 1; i <= 2; ++i) {
        p->GraficoS->setProperty("Idx", i);
        EXPECT_FLOAT_EQ(p->GraficoS->property("Angle").toFloat(), alto) << i;
    }
}

namespace {

// The close-up's labels as the array page drew them for every model and
// length: apart from each other and from the model badge.
void expectCloseUpLabelsApart(const Cluster &c, const std::string &caso)
{
    SCOPED_TRACE(caso);
    const QVector<QRectF> &r = c.lastLayout().labels;
    ASSERT_FALSE(r.isEmpty());
    QVector<QRect> figure;
    for (const QWidget *w : c.clusterBoard()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            figure.append(w->geometry());
    // Every cabinet on the board, clear of the badges; a stack taller than
    // the board may leave its lowest cabinets below it.
    const QVector<QRectF> &casse = c.lastLayout().labelCabinets;
    ASSERT_EQ(casse.size(), r.size());
    const QRectF tavola(c.clusterBoard()->rect());
    const bool sospeso = c.ClusterType() == QLatin1String("Flown");
    for (int i = 0; i < r.size(); ++i) {
        for (int j = i + 1; j < r.size(); ++j)
            EXPECT_FALSE(r[i].intersects(r[j])) << i << " and " << j;
        for (const QRect &f : figure) {
            EXPECT_FALSE(r[i].intersects(QRectF(f))) << i;
            EXPECT_FALSE(casse[i].intersects(QRectF(f))) << "cabinet " << i;
        }
        EXPECT_GE(casse[i].left(), 0) << "cabinet " << i;
        EXPECT_LE(casse[i].right(), tavola.right()) << "cabinet " << i;
        EXPECT_GE(casse[i].top(), 0) << "cabinet " << i;
        if (sospeso) {
            EXPECT_LE(casse[i].bottom(), tavola.bottom()) << "cabinet " << i;
        }
    }
    // Where the cabinets stand far enough apart for their labels, each label
    // stays level with its own cabinet (a badge moves it aside, not down).
    const QVector<QPointF> &a = c.lastLayout().labelAnchors;
    ASSERT_EQ(a.size(), r.size());
    bool spazio = a.first().y() >= 0;
    for (int i = 1; i < a.size(); ++i)
        spazio = spazio && a[i].y() - a[i - 1].y() >= r[i - 1].height() + 1;
    if (spazio) {
        for (int i = 0; i < r.size(); ++i)
            EXPECT_EQ(r[i].top(), a[i].y()) << i;
    }
}

} // namespace

class CloseUpLabels : public StackReport {
protected:
    void everyModelAndLength()
    {
        for (const char *modello : {"KAR703-A", "KAR701-A", "MZR502-A", "KAR705-A"}) {
            flown(modello);
            everyLength(modello, "flown");
            if (HasFailure())
                return;
        }
        // The KAR705-A only flies.
        for (const char *modello : {"KAR703-A", "KAR701-A", "MZR502-A"}) {
            toVenue();
            pick(venue->ComboArrayModel, QString::fromLatin1(modello));
            if (!venue->ArrayFLG_STACK->isChecked())
                venue->ArrayFLG_STACK->click();
            everyLength(modello, "stacked");
            if (HasFailure())
                return;
        }
    }

    void everyLength(const char *modello, const char *modo)
    {
        const int massimo = venue->ComboArrayNumber->count();
        for (int i = 0; i < massimo; ++i) {
            toVenue();
            const QString n = venue->ComboArrayNumber->itemText(i);
            pick(venue->ComboArrayNumber, n);
            mw.toolbarButton(QStringLiteral("Command2"))->click();
            if (mw.state().pagine.formAttivo != QLatin1String("ARRAY"))
                continue; // a length the venue refuses
            expectCloseUpLabelsApart(*mw.arrayPage()->Cluster1,
                                     std::string(modello) + " x " + n.toStdString() + " " + modo);
            test::shot(mw.arrayPage()->Cluster1, QStringLiteral("page-%1-%2-%3-%4")
                                                     .arg(QLatin1String(modello), n, QLatin1String(modo))
                                                     .arg(mw.state().unita.inPiedi() ? "ft" : "m"));
            if (HasFailure())
                return;
        }
    }
};
class CloseUpLabelsInFeet : public UnitaPiedi, public CloseUpLabels {};

TEST_F(CloseUpLabels, NoLabelCoversAnotherForAnyModelOrLength)
{
    everyModelAndLength();
}

TEST_F(CloseUpLabelsInFeet, NoLabelCoversAnotherForAnyModelOrLength)
{
    ASSERT_TRUE(mw.state().unita.inPiedi());
    everyModelAndLength();
}

// Each of the four outcomes, the unbalanced stack that passes the tilt test
// included (no catalogue stack reaches it), reads the same on the Detailed
// Mechanics sheet and in the preview: balance and tilt test, one picture each.
TEST(StackVerdictPictures, MechanicsSheetAndPreviewShowTheSameOutcome)
{
    const VerdettoStack casi[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const VerdettoStack &v : casi) {
        SCOPED_TRACE(std::string(v.bilanciato ? "balanced" : "unbalanced")
                     + (v.prova10 ? ", tilt passed" : ", tilt failed"));
        ProjectState s;
        s.venue.flagSospeso = false;
        rig::EsitoStack e;
        e.procedura = QStringLiteral("stack_ka");
        e.verdetto = v;
        FormMeccanica mec(s);
        mec.mostraStabilita(e, QStringLiteral("KAR703-A"), QStringLiteral("6"));
        s.stack.verdetto = v;
        QWidget main;
        FormStampa p(s, &main);
        p.mostraStack();
        const bool atteso[] = {v.bilanciato, !v.bilanciato, v.prova10, !v.prova10};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(mec.stackSTABILE[i + 1]->isVisibleTo(mec.StackFrame), atteso[i]) << i + 1;
            EXPECT_EQ(p.stackSTABILE[i]->isVisibleTo(p.StackFrame), atteso[i]) << i + 1;
        }
    }
}

namespace {

// Each close-up label of the last Draw level with its own cabinet (its
// middle within the cabinet's height), readable, on the board and clear of
// the other labels and of the badges.
void expectLabelsLevel(const Cluster &c, int labels)
{
    SCOPED_TRACE(c.objectName().toStdString());
    const Cluster::Layout &l = c.lastLayout();
    ASSERT_EQ(l.labels.size(), labels);
    ASSERT_EQ(l.labelCabinets.size(), labels);
    QVector<QRect> figure;
    for (const QWidget *w : c.clusterBoard()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            figure.append(w->geometry());
    const QRect tavola = c.clusterBoard()->rect();
    for (int i = 0; i < labels; ++i) {
        const QRectF &r = l.labels[i];
        EXPECT_TRUE(QRectF(tavola).contains(l.labelCabinets[i])) << "Box " << i + 1 << "'s cabinet";
        EXPECT_GE(r.center().y(), l.labelCabinets[i].top()) << "Box " << i + 1;
        EXPECT_LE(r.center().y(), l.labelCabinets[i].bottom()) << "Box " << i + 1;
        EXPECT_GE(r.height(), 9) << "Box " << i + 1;
        EXPECT_TRUE(QRectF(tavola).contains(r)) << "Box " << i + 1;
        for (int j = i + 1; j < labels; ++j)
            EXPECT_FALSE(r.intersects(l.labels[j])) << "Box " << i + 1 << " and " << j + 1;
        // Along the label's middle, nothing between it and its cabinet.
        const QRectF &cassa = l.labelCabinets[i];
        const double da = r.left() >= cassa.right() ? cassa.right() : r.right();
        const double a = r.left() >= cassa.right() ? r.left() : cassa.left();
        const QRectF tra(QPointF(std::min(da, a), r.center().y() - 0.5), QPointF(std::max(da, a), r.center().y() + 0.5));
        for (int j = 0; j < labels; ++j)
            EXPECT_FALSE(j != i && tra.intersects(l.labels[j])) << "Box " << j + 1 << " stands between Box " << i + 1
                                                                << " and its cabinet";
        for (const QRect &f : figure) {
            EXPECT_FALSE(r.intersects(QRectF(f))) << "Box " << i + 1;
            EXPECT_FALSE(l.labelCabinets[i].intersects(QRectF(f))) << "Box " << i + 1 << "'s cabinet";
        }
    }
}

} // namespace

// The hangs users found labelled away from their cabinets, each taken from a
// fresh start to the preview: on the array page and on the preview (whose
// board the print carries), every "Box" label stands beside its own cabinet.
class ReportedHangs : public CloseUpLabels {
protected:
    void scrivi(QLineEdit *f, const char *t)
    {
        f->setText(QString::fromLatin1(t));
        venue->inputs->invio(f);
    }

    // Both balconies on, each given as distance, length, elevation, height.
    struct Piano {
        const char *distanza, *lunghezza, *elevazione, *altezza;
    };
    void dueBalconate(const Piano &p1, const Piano &p2)
    {
        venue->FlagPlane1->click();
        venue->FlagPlane2->click();
        for (const auto &[p, campi] :
             {std::pair{p1, std::array{venue->TextPL1_DIST, venue->TextPL1_lenght, venue->TextPL1_ELEV, venue->TextPL1_height}},
              std::pair{p2, std::array{venue->TextPL2_DIST, venue->TextPL2_lenght, venue->TextPL2_ELEV, venue->TextPL2_height}}}) {
            scrivi(campi[0], p.distanza);
            scrivi(campi[1], p.lunghezza);
            scrivi(campi[2], p.elevazione);
            scrivi(campi[3], p.altezza);
        }
    }

    // An arena: a long floor under a high balcony, hung from 18 m.
    void arena()
    {
        venue->FlagPlane2->click();
        scrivi(venue->TextFL_lenght, "50");
        scrivi(venue->TextFL_height, "2");
        scrivi(venue->TextPL2_DIST, "25");
        scrivi(venue->TextPL2_lenght, "20");
        scrivi(venue->TextPL2_ELEV, "5");
        scrivi(venue->TextPL2_height, "10");
        scrivi(venue->TextCOV_begin, "5");
        scrivi(venue->TextCOV_end, "45");
        scrivi(venue->TextMS_P, "18");
    }

    void expectEveryLabelLevel(const char *modello, int casse, const char *nome, int sub = 0)
    {
        ASSERT_EQ(mw.state().venue.numeroCasse, casse) << trace();
        for (const char *b : {"Command2", "Command5", "Command4", "Command3", "CommandSub", "Command7"}) {
            auto *pulsante = mw.toolbarButton(QLatin1String(b));
            if (pulsante->isVisible())
                pulsante->click();
        }
        ASSERT_EQ(mw.state().pagine.formAttivo, QStringLiteral("FormReport")) << trace();
        mw.reportPage()->Command1->click();
        FormStampa *p = mw.anteprimaCaricata();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->ClusterS->ArrModel(), catalogo::numeroModello(catalogo::codiceModello(QLatin1String(modello))));
        test::shot(mw.arrayPage()->Cluster1, QStringLiteral("closeup-page-") + QLatin1String(nome));
        test::shot(p->ClusterS, QStringLiteral("closeup-") + QLatin1String(nome));
        expectLabelsLevel(*mw.arrayPage()->Cluster1, casse + sub);
        expectLabelsLevel(*p->ClusterS, casse + sub);
        // The preview's chain fills its board about as the page's does.
        const auto riempie = [](const Cluster &c) {
            QRectF catena;
            for (const QRectF &r : c.lastLayout().labelCabinets)
                catena |= r;
            return catena.height() / c.clusterBoard()->height();
        };
        if (casse > 7) {
            EXPECT_GT(riempie(*mw.arrayPage()->Cluster1), 0.5);
            EXPECT_GT(riempie(*p->ClusterS), 0.5);
        }
        EXPECT_GT(riempie(*p->ClusterS), 0.75 * riempie(*mw.arrayPage()->Cluster1));
        // The print carries the preview's board: each label is on paper
        // where the preview shows it.
        QImage carta(p->dimensionePagina(), QImage::Format_RGB32);
        carta.fill(Qt::white);
        {
            QPainter painter(&carta);
            p->dipingiPagina(painter, 1.0);
        }
        const QImage tavola = p->ClusterS->clusterBoard()->image();
        const QPoint suCarta = QPoint(0, p->Picture1->height()) + p->ClusterS->pos() + p->ClusterS->clusterBoard()->pos();
        const auto scuri = [](const QImage &img, const QRect &r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    // Black labels, and the orange ones of a stack.
                    n += img.rect().contains(x, y) &&
                         (qGray(img.pixel(x, y)) < 160 || qRed(img.pixel(x, y)) - qBlue(img.pixel(x, y)) > 100);
            return n;
        };
        for (const QRectF &r : p->ClusterS->lastLayout().labels) {
            const QRect qui = r.toAlignedRect();
            const int attesi = scuri(tavola, qui);
            EXPECT_GT(attesi, 10);
            EXPECT_NEAR(scuri(carta, qui.translated(suCarta)), attesi, attesi / 5 + 2);
        }
    }
};

TEST_F(ReportedHangs, TenKar703AInATheatreWithFloorSubwoofers)
{
    flown("KAR703-A");
    scrivi(venue->TextFL_lenght, "30");
    scrivi(venue->TextFL_height, "1");
    dueBalconate({"14", "8", "4", "3"}, {"16", "10", "9", "5"});
    scrivi(venue->TextCOV_begin, "4");
    scrivi(venue->TextCOV_end, "26");
    scrivi(venue->TextMS_P, "12");
    venue->SubFLG_inD->click();
    pick(venue->ComboArrayNumber, QStringLiteral("10"));
    pick(venue->ComboSubModel, QStringLiteral("KAB408-A"));
    pick(venue->ComboSubNumber, QStringLiteral("4"));
    expectEveryLabelLevel("KAR703-A", 10, "theatre");
}

TEST_F(ReportedHangs, SixteenKar703AOverTwoPlanesFromHigh)
{
    flown("KAR703-A");
    scrivi(venue->TextFL_lenght, "90");
    scrivi(venue->TextMS_P, "20");
    dueBalconate({"55", "25", "6", "10"}, {"60", "20", "14", "10"});
    scrivi(venue->TextCOV_end, "85");
    scrivi(venue->TextCOV_begin, "6");
    venue->SubFLG_inD->click();
    pick(venue->ComboArrayNumber, QStringLiteral("16"));
    expectEveryLabelLevel("KAR703-A", 16, "two-planes");
}

TEST_F(ReportedHangs, TwentyKar705AInAnArena)
{
    flown("KAR705-A");
    arena();
    pick(venue->ComboArrayNumber, QStringLiteral("20"));
    expectEveryLabelLevel("KAR705-A", 20, "arena");
}

TEST_F(ReportedHangs, TwelveKar705AOnTheStartUpVenue)
{
    flown("KAR705-A");
    pick(venue->ComboArrayNumber, QStringLiteral("12"));
    expectEveryLabelLevel("KAR705-A", 12, "start-up");
}

// A short stack on stacked subwoofers, which reach further back than its
// cabinets: the whole stack stands on the page's board and the preview's.
TEST_F(ReportedHangs, StackedSubwoofersStandOnTheBoard)
{
    struct Row { const char *modello, *casse, *sub; };
    const Row rows[] = {{"KAR701-A", "1", "KAR709-AS"}, {"KAR701-A", "2", "KAR709-AS"},
                        {"MZR502-A", "1", "MZB604-A"},  {"MZR502-A", "1", "MZB607-A"},
                        {"MZR502-A", "2", "MZB607-A"}};
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.modello) + " x " + r.casse + " on " + r.sub);
        design({r.modello, r.casse, r.sub, "", "", ""});
        // As many subwoofers as the venue offers.
        pick(venue->ComboSubN, venue->ComboSubN->itemText(venue->ComboSubN->count() - 1));
        const int quanti = mw.state().sub.numSubStack;
        ASSERT_GT(quanti, 0);
        expectEveryLabelLevel(r.modello, std::atoi(r.casse), (std::string("stack-") + r.modello).c_str(), quanti);
        if (HasFailure())
            return;
    }
}

// The KAR705-A's geometric aiming hangs its longer columns steeply enough to
// curl, or nearly straight from the board's left edge: on the start-up venue
// (20 falling back to 16) and in an arena, each length stays whole on the
// page's board and the preview's, under the model badge.
class Kar705AColumns : public ReportedHangs {
protected:
    void everyLength(const char *luogo)
    {
        for (const char *n : {"8", "10", "12", "14", "16", "20"}) {
            SCOPED_TRACE(n);
            flown("KAR705-A");
            if (venue->ComboArrayNumber->findText(QLatin1String(n)) < 0)
                continue;
            pick(venue->ComboArrayNumber, QLatin1String(n));
            const int casse = mw.state().venue.numeroCasse;
            ASSERT_LE(casse, std::atoi(n));
            expectEveryLabelLevel("KAR705-A", casse, (std::string(luogo) + "-" + n).c_str());
            if (HasFailure())
                return;
        }
    }
};

TEST_F(Kar705AColumns, OnTheStartUpVenueAndInAnArena)
{
    everyLength("start-up");
    if (HasFailure())
        return;
    flown("KAR705-A");
    arena();
    everyLength("arena");
}

class Kar705AColumnsInFeet : public UnitaPiedi, public Kar705AColumns {};

TEST_F(Kar705AColumnsInFeet, OnTheStartUpVenue)
{
    ASSERT_TRUE(mw.state().unita.inPiedi());
    everyLength("start-up-ft");
}

namespace {

// The load boxes the array page shows and the ones the preview (and so the
// paper) prints give one text on every road: figures for a hole in range,
// "--" for a hole the mechanics refuse, "--" for two hoists whose run left
// them no load; a refused hole has no verdict on either page.
TEST_F(StackReport, LoadTextsAndVerdictAgreeOnTheArrayPageAndThePreview)
{
    enum class Caso { InRange, FuoriRange, DueTiriScarichi };
    const struct {
        const char *modello;
        double fuori; // a typed grid angle that puts the hole past the flybar
    } modelli[] = {{"KAR703-A", -40}, {"KAR701-A", -40}, {"MZR502-A", -40}, {"KAR705-A", -40}};
    for (const auto &m : modelli) {
        for (const Caso caso : {Caso::InRange, Caso::FuoriRange, Caso::DueTiriScarichi}) {
            SCOPED_TRACE(std::string(m.modello) + " case " + std::to_string(int(caso)));
            // A refused or impossible hang blocks the toolbar's way back.
            mw.commandSwitch(nav::Pagina::Venue);
            // Two pick points where the model has them (not the MZR502-A).
            ASSERT_NO_FATAL_FAILURE(flownOnArray(m.modello, true));
            FormArrayConfig *a = mw.arrayPage();
            ProjectState &s = mw.state();
            const bool duePunti = !s.meccanica.flag1PP;
            if (caso == Caso::FuoriRange) {
                s.editor.manuale = s.editor.grigliaAttiva = true;
                s.editor.griglia = m.fuori;
                a->calcolaRigging();
                ASSERT_TRUE(s.meccanica.riggingEseguito);
                ASSERT_TRUE(s.meccanica.foroFuoriRange) << s.meccanica.foroFlybar;
            } else if (caso == Caso::DueTiriScarichi) {
                // A run with one pick point leaves the hoists no load; the
                // option turned to two without a run since.
                s.meccanica.flag1PP = true;
                a->calcolaRigging();
                s.meccanica.flag1PP = false;
                a->caricaDati();
            }
            // A record left by a run for another choice is worked out again
            // before the preview takes it, on the array page as well.
            FormStampa *p = report(false);
            ASSERT_NE(p, nullptr);
            QStringList pagina, carta;
            for (const char *box : {"boxFLL_1p", "boxRLL_1p", "boxFLL_2p", "boxRLL_2p", "p_a_ant", "p_a_post"})
                pagina << a->findChild<QLineEdit *>(QLatin1String(box))->text();
            std::vector<bool> verdettoPagina;
            for (QLabel *l : {a->PictVERDE, a->PictGIALLO, a->PictARANCIO, a->PictROSSO})
                verdettoPagina.push_back(l->isVisibleTo(a));
            for (const char *box : {"boxFLL_1p", "boxRLL_1p", "boxFLL_2p", "boxRLL_2p", "p_a_ant", "p_a_post"})
                carta << p->findChild<QLineEdit *>(QLatin1String(box))->text();
            // Back to a hang the toolbar lets go of.
            s.editor.manuale = s.editor.grigliaAttiva = false;
            if (a->ArrayFlg_2P->isChecked())
                a->ArrayFlg_1P->click();
            a->calcolaRigging();
            ASSERT_FALSE(a->warningBlinking()) << a->WarningLabel->text().toStdString();
            EXPECT_EQ(carta, pagina);
            const QString dash = QStringLiteral("--");
            EXPECT_EQ(pagina.mid(0, 4).count(dash), caso == Caso::FuoriRange ? 4 : 0) << pagina.join(' ').toStdString();
            EXPECT_EQ(pagina.mid(4).count(dash), caso != Caso::FuoriRange && duePunti ? 0 : 2) << pagina.join(' ').toStdString();
            if (QLatin1String(m.modello) != QLatin1String("KAR705-A")) {
                std::vector<bool> verdettoCarta;
                for (const QWidget *l : std::initializer_list<const QWidget *>{p->PictVERDE, p->PictGIALLO, p->PictARANCIO, p->PictROSSO})
                    verdettoCarta.push_back(l->isVisibleTo(p));
                EXPECT_EQ(verdettoPagina, verdettoCarta);
                EXPECT_EQ(std::count(verdettoPagina.begin(), verdettoPagina.end(), true),
                          caso == Caso::FuoriRange ? 0 : 1);
            }
        }
    }
}

} // namespace

// A stacked MZR502-A is printed as its array page shows it: the stack on its
// base or subwoofers, with no flybar and no pick holes over it, on two
// MZB607-A or on none, of one cabinet or more.
TEST_F(StackReportInFeet, AStackedMzr502IsPrintedAsAStack)
{
    ASSERT_TRUE(mw.state().unita.inPiedi());
    const struct {
        Stack stack;
        int schema;
    } casi[] = {
        {{"MZR502-A", "2", "MZB607-A", "2", "", ""}, 7},
        {{"MZR502-A", "1", "- no sub -", "", "", ""}, 4},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.stack.casse) + " on " + c.stack.sub);
        design(c.stack);
        venue->TextSP_H1->setText(QStringLiteral("3"));
        venue->inputs->invio(venue->TextSP_H1);
        FormStampa *p = report(false);
        ASSERT_NE(p, nullptr);
        const FormArrayConfig *a = mw.arrayPage();
        ASSERT_TRUE(a->StackedImage->isVisibleTo(a));
        QString schemi;
        for (size_t i = 0; i < p->Picture10.size(); ++i)
            if (!p->Picture10[i]->isHidden())
                schemi += QString::number(i);
        EXPECT_EQ(schemi, QString::number(c.schema));
        EXPECT_TRUE(p->Picture705->isHidden());
        const QString pdf = dir.filePath(QStringLiteral("mzr%1.pdf").arg(QLatin1String(c.stack.casse)));
        setPrinterPdfPath(pdf);
        ASSERT_TRUE(p->Command1_Click()) << trace();
        const QString testo = pdfTesto(pdf);
        ASSERT_TRUE(testo.contains(QStringLiteral("Stack option"))) << testo.toStdString();
        EXPECT_FALSE(testo.contains(QStringLiteral("flybar - pick holes"))) << testo.toStdString();
        EXPECT_FALSE(testo.contains(QStringLiteral("pin "))) << testo.toStdString();
    }
}
