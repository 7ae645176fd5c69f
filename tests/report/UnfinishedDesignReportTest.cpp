// A design that is not finished must not print as one: an array the aiming
// could not aim, and a flybar hole the mechanics refused, reach the array
// page, the Report page, the preview and the printed page as what they are.
#include "app/FormMDIControllo.h"
#include "support/MainWindowFixture.h"
#include "support/PdfCheck.h"
#include "support/Shots.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"
#include "shell/AppInfo.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "rigging/FormArrayConfig.h"
#include "shell/ShellWidgets.h"
#include "shell/ProjectFile.h"
#include "aiming/AimingEngine.h"
#include "mechanics/RiggingEngine.h"
#include "reportrules/ReportRules.h"
#include "venue/FormVenue.h"
#include "venue/VenueWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <map>

using namespace qlx;

// Readable texts in failure messages.
static std::ostream &operator<<(std::ostream &o, const QString &s) { return o << s.toStdString(); }

namespace {

class UnfinishedDesign : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        setPrinterPdfPath(dir.filePath(QStringLiteral("report.pdf")));
    }

    void type(QLineEdit *f, const QString &text)
    {
        ASSERT_TRUE(f->isEnabled() && f->isVisibleTo(venue)) << f->objectName().toStdString();
        f->setFocus(Qt::MouseFocusReason);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, text);
        QTest::keyClick(f, Qt::Key_Return);
    }

    // The toolbar buttons in turn, as far as they let the design through.
    void through(std::initializer_list<const char *> buttons)
    {
        for (const char *b : buttons)
            mw.toolbarButton(QLatin1String(b))->click();
    }

    // REPORT, "view report": the preview as the Report page prepares it.
    FormStampa *preview()
    {
        through({"Command7"});
        if (mw.state().pagine.formAttivo != QLatin1String("FormReport")) {
            ADD_FAILURE() << "stuck on " << mw.state().pagine.formAttivo.toStdString() << ": " << trace();
            return nullptr;
        }
        mw.reportPage()->Command1->click();
        return mw.anteprimaCaricata();
    }

    // "Print Form": the printed page's text as laid out, and as read (a
    // wrapped caption read on as one line).
    struct Stampato {
        QString layout, letto;
    };
    Stampato print(FormStampa &p)
    {
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        setPrinterPdfPath(pdf);
        recorder.clear();
        if (!p.Command1_Click()) {
            ADD_FAILURE() << "not printed: " << trace();
            return {};
        }
        return {test::readPdf(pdf).text, test::runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified()};
    }

    // A word-wrapped note holds its words in its box.
    static void expectNote(const QLabel *nota, const QWidget *root, const QString &testo)
    {
        ASSERT_NE(nota, nullptr);
        EXPECT_TRUE(nota->isVisibleTo(root)) << root->objectName().toStdString();
        EXPECT_EQ(nota->text(), testo) << root->objectName().toStdString();
        const int serve = nota->wordWrap() ? nota->heightForWidth(nota->contentsRect().width())
                                           : nota->fontMetrics().height();
        EXPECT_LE(serve, nota->contentsRect().height()) << root->objectName().toStdString();
        if (!nota->wordWrap()) {
            EXPECT_LE(nota->fontMetrics().horizontalAdvance(testo), nota->contentsRect().width())
                << root->objectName().toStdString();
        }
    }

    void detto(const QString &motivo, const QString &nota, const QString &nome);

    QTemporaryDir dir;
};

void digita(QLineEdit *f, const QString &text)
{
    ASSERT_TRUE(f->isEnabled()) << f->objectName().toStdString();
    f->setFocus(Qt::MouseFocusReason);
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClicks(f, text);
    QTest::keyClick(f, Qt::Key_Return);
}

// A design the aiming cannot aim, entered on the venue page as a user does:
// the banner's words, and the note the pages give beside the splays.
struct Inaccessibile {
    const char *nome;
    std::function<void(FormVenue &)> progetta;
    const char *motivo;
    const char *nota;
};

const char *const kNotaIrraggiungibile = "Splays not computed: coverage target not reachable from this array height";
const char *const kNotaSopra = "Splays not computed: coverage end above the array's top";

// A KAR703-A of 8 over a seated floor that rises towards its back rows: the
// floor typed flat, then raised, then the hang lowered to `basso`.
void rakedManuale(FormVenue &v, const char *alto, const char *lunghezza, const char *fine, const char *inizio,
                  const char *rialzo, const char *basso)
{
    v.SuspFLG_Manual->click();
    digita(v.TEXT_manualH, QLatin1String(alto));
    digita(v.TextFL_lenght, QLatin1String(lunghezza));
    v.FLOORFlgSeated->click();
    digita(v.TextCOV_end, QLatin1String(fine));
    digita(v.TextCOV_begin, QLatin1String(inizio));
    test::pick(v.ComboArrayNumber, QStringLiteral("8"));
    digita(v.TextFL_height, QLatin1String(rialzo));
    digita(v.TEXT_manualH, QLatin1String(basso));
}
void rakedAuto(FormVenue &v, const char *lunghezza, const char *fine, const char *inizio, const char *rialzo,
               const char *massimo)
{
    digita(v.TextFL_lenght, QLatin1String(lunghezza));
    v.FLOORFlgSeated->click();
    digita(v.TextCOV_end, QLatin1String(fine));
    digita(v.TextCOV_begin, QLatin1String(inizio));
    test::pick(v.ComboArrayNumber, QStringLiteral("8"));
    digita(v.TextFL_height, QLatin1String(rialzo));
    digita(v.TextMS_P, QLatin1String(massimo));
}

const Inaccessibile kInaccessibili[] = {
    {"KAR705A_12_boxes",
     [](FormVenue &v) {
         test::pick(v.ComboArrayModel, QStringLiteral("KAR705-A"));
         test::pick(v.ComboArrayNumber, QStringLiteral("12"));
     },
     mira::testi::kTargetIrraggiungibile, kNotaIrraggiungibile},
    {"KAR703A_over_a_raised_plane",
     [](FormVenue &v) {
         test::pick(v.ComboArrayModel, QStringLiteral("KAR703-A"));
         digita(v.TextFL_lenght, QStringLiteral("30"));
         v.FlagPlane1->click();
         digita(v.TextPL1_DIST, QStringLiteral("35"));
         digita(v.TextPL1_lenght, QStringLiteral("20"));
         digita(v.TextPL1_ELEV, QStringLiteral("5"));
         digita(v.TextPL1_height, QStringLiteral("6"));
         digita(v.TextCOV_end, QStringLiteral("52"));
         digita(v.TextCOV_begin, QStringLiteral("40"));
     },
     mira::testi::kTargetIrraggiungibile, kNotaIrraggiungibile},
    // A lone cabinet on a stage above the listeners: nothing to splay.
    {"MZR502A_one_stacked_cabinet",
     [](FormVenue &v) {
         test::pick(v.ComboArrayModel, QStringLiteral("MZR502-A"));
         v.ArrayFLG_STACK->click();
         test::pick(v.ComboArrayNumber, QStringLiteral("1"));
         digita(v.TextSP_H1, QStringLiteral("2"));
     },
     mira::testi::kUnaCassa, "Splays not computed: one cabinet has no splay to share the coverage"},
    // The far rows of a raked floor above the hang's top: a zone of some
    // 27 degrees, not one a straight column covers.
    {"KAR703A_Manual_H_under_the_back_rows_of_a_raked_floor",
     [](FormVenue &v) { rakedManuale(v, "9", "40", "30", "4", "8", "6"); }, mira::testi::kFineSopraArray, kNotaSopra},
    {"KAR703A_Auto_H_under_the_back_rows_of_a_raked_floor",
     [](FormVenue &v) { rakedAuto(v, "40", "30", "4", "8", "6"); }, mira::testi::kFineSopraArray, kNotaSopra},
};

class UnaimedDesign : public UnfinishedDesign, public ::testing::WithParamInterface<Inaccessibile> {};

} // namespace

// The venue banner says the splays were not computed; so do the array page,
// the Report page, the preview and the printed page, beside the splays, in
// the banner's words, saying "not computed" once. The mechanics' verdict is
// left as the mechanics gave it.
TEST_P(UnaimedDesign, IsSaidSoBesideTheSplaysOnEveryPageAndOnPaper)
{
    GetParam().progetta(*venue);
    detto(QString::fromLatin1(GetParam().motivo), QString::fromLatin1(GetParam().nota),
          QLatin1String(GetParam().nome));
}

// The venue banner gives `motivo`; the array page, the Report page, the
// preview and the printed page say `nota` beside the splays, all 0.
void UnfinishedDesign::detto(const QString &motivo, const QString &nota, const QString &nome)
{
    ASSERT_TRUE(venue->WarningLabel->text().contains(motivo)) << venue->WarningLabel->text().toStdString();
    const int n = mw.state().venue.numeroCasse;

    through({"Command2"});
    ASSERT_EQ(mw.state().pagine.formAttivo, QStringLiteral("ARRAY")) << trace();
    FormArrayConfig *a = mw.arrayPage();
    for (int k = 2; k <= n; ++k)
        ASSERT_EQ(a->TEXTANG[size_t(k)]->text(), QStringLiteral("0")) << k;
    expectNote(a->notaSplay, a, nota);
    test::shot(a, QStringLiteral("unaimed_array_%1").arg(nome));

    through({"Command5", "Command4", "Command3"});
    FormStampa *p = preview();
    ASSERT_NE(p, nullptr);
    FormReport *r = mw.reportPage();
    expectNote(r->notaSplay, r, nota);
    expectNote(p->notaSplay, p, nota);
    // Below the grid's last row, inside the grid's box.
    const QRect griglia = p->GrigliaOut->geometry();
    const int righe = p->GrigliaOut->rowCount();
    EXPECT_GE(p->notaSplay->y(), griglia.y() + p->GrigliaOut->rowViewportPosition(righe - 1) +
                                     p->GrigliaOut->rowHeight(righe - 1));
    EXPECT_LE(p->notaSplay->geometry().bottom(), griglia.bottom());
    test::shot(r, QStringLiteral("unaimed_report_%1").arg(nome));
    // The mechanics' verdict: the flybar's green badge, or a stack's two.
    int esiti = !p->PictVERDE->isHidden() ? 1 : 0;
    if (const auto &v = mw.state().stack.verdetto)
        esiti += int(v->bilanciato) + int(v->prova10);

    const Stampato carta = print(*p);
    EXPECT_TRUE(carta.letto.contains(nota)) << carta.letto.toStdString();
    EXPECT_EQ(carta.letto.count(QLatin1String("not computed")), 1) << carta.letto.toStdString();
    // The mechanics' own verdict still stands on paper.
    EXPECT_EQ(carta.layout.count(QRegularExpression(QStringLiteral("\\bOK\\b"))), esiti);
}

INSTANTIATE_TEST_SUITE_P(Venues, UnaimedDesign, ::testing::ValuesIn(kInaccessibili),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// The words go as soon as a run computes the splays, and a new project
// starts without them.
TEST_F(UnfinishedDesign, TheWordsGoWhenTheSplaysAreComputedOrANewProjectStarts)
{
    kInaccessibili[0].progetta(*venue);
    ASSERT_FALSE(mw.state().mira.notaSplay().isEmpty());
    through({"Command2", "Command5", "Command4", "Command3"});
    FormStampa *p = preview();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->notaSplay->isVisibleTo(p));

    // Back on the venue page, fewer boxes reach the target.
    toVenue();
    pick(venue->ComboArrayNumber, "8");
    ASSERT_FALSE(venue->WarningLabel->text().contains(QLatin1String(mira::testi::kTargetIrraggiungibile)))
        << venue->WarningLabel->text().toStdString();
    EXPECT_EQ(mw.state().mira.notaSplay(), QString());
    FormArrayConfig *a = mw.arrayPage();
    EXPECT_FALSE(a->notaSplay->isVisibleTo(a));
    through({"Command2", "Command5", "Command4", "Command3"});
    p = preview();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(mw.reportPage()->notaSplay->isVisibleTo(mw.reportPage()));
    EXPECT_FALSE(p->notaSplay->isVisibleTo(p));
    EXPECT_FALSE(print(*p).letto.contains(QLatin1String("Splays not computed")));

    // Unaimed again, then File > New: the start project is aimed.
    toVenue();
    pick(venue->ComboArrayNumber, "12");
    ASSERT_TRUE(a->notaSplay->isVisibleTo(a));
    recorder.queueAnswer(MsgResult::Yes);
    mw.secondoF_Click(20);
    EXPECT_EQ(mw.state().mira.notaSplay(), QString());
    EXPECT_FALSE(a->notaSplay->isVisibleTo(a));
}


// A stack whose zone the cabinets' own spread covers keeps a straight column
// without a word on the banner: that is a design, not one left unaimed.
TEST_F(UnfinishedDesign, AStraightStackIsNoUnaimedDesign)
{
    for (const char *modello : {"KAR703-A", "KAR701-A", "MZR502-A"}) {
        SCOPED_TRACE(modello);
        toVenue();
        pick(venue->ComboArrayModel, QLatin1String(modello));
        venue->ArrayFLG_STACK->click();
        const ProjectState &s = mw.state();
        ASSERT_GT(s.venue.numeroCasse, 1);
        for (int i = 2; i <= s.venue.numeroCasse; ++i)
            ASSERT_EQ(s.angoli.angoliOut[size_t(i)], 0) << i;
        EXPECT_EQ(s.mira.notaSplay(), QString());
        through({"Command2"});
        ASSERT_EQ(s.pagine.formAttivo, QStringLiteral("ARRAY")) << trace();
        FormArrayConfig *a = mw.arrayPage();
        EXPECT_FALSE(a->notaSplay->isVisibleTo(a));
        venue->ArrayFLG_SUSP->click();
    }
}


namespace {
class RefusedHole : public UnfinishedDesign, public ::testing::WithParamInterface<bool> {};
} // namespace

// A flybar hole out of range: the array page shows "--" for its position and
// loads and no verdict, and the mechanics refuse it; the preview and the paper
// show "--" for the position and every load, and no verdict, with one pick
// point or two.
TEST_P(RefusedHole, IsPrintedAsTheArrayPageShowsIt)
{
    const bool duePunti = GetParam();
    pick(venue->ComboArrayModel, "KAR701-A");
    pick(venue->ComboArrayNumber, "11");
    type(venue->TextMS_P, "7.8");
    type(venue->TextFL_lenght, "118");
    type(venue->TextCOV_begin, "14");
    type(venue->TextCOV_end, "100");
    through({"Command2"});
    ASSERT_EQ(mw.state().pagine.formAttivo, QStringLiteral("ARRAY")) << trace();
    FormArrayConfig *a = mw.arrayPage();
    if (duePunti)
        a->ArrayFlg_2P->click();
    recorder.queueAnswer(MsgResult::Ok);
    a->ArrayFlgManual->click();
    recorder.queueAnswer(MsgResult::Ok);
    a->flgMan_saf->click();
    pick(a->ComboBX[2], "8");
    ASSERT_TRUE(a->WarningLabel->text().contains(QLatin1String(rig::kPinFuori))) << a->WarningLabel->text().toStdString();
    ASSERT_TRUE(rig::foroFuoriRange(mw.state()));
    const TestMeccanico &m = mw.state().meccanica;
    ASSERT_TRUE(m.riggingEseguito);
    ASSERT_EQ(m.flag1PP, !duePunti);
    const QString dash = QStringLiteral("--");
    for (QLineEdit *e : {a->FlyPos_1p, a->boxFLL_1p, a->boxRLL_1p, a->boxFLL_2p, a->boxRLL_2p, a->p_a_ant, a->p_a_post})
        EXPECT_EQ(e->text(), dash) << e->objectName().toStdString();
    for (const QWidget *b : {a->PictVERDE, a->PictGIALLO, a->PictARANCIO, a->PictROSSO})
        EXPECT_TRUE(b->isHidden()) << "array page " << b->objectName().toStdString();
    recorder.clear();
    mw.toolbarButton(QStringLiteral("Command5"))->click();
    ASSERT_EQ(mw.state().pagine.formAttivo, QStringLiteral("ARRAY")) << "the mechanics refuse the hole";

    through({"Command4", "Command3"});
    FormStampa *p = preview();
    ASSERT_NE(p, nullptr);
    for (QLineEdit *e : {p->FlyPos_1p, p->boxFLL_1p, p->boxRLL_1p, p->boxFLL_2p, p->boxRLL_2p, p->p_a_ant, p->p_a_post})
        EXPECT_EQ(e->text(), dash) << e->objectName().toStdString();
    for (const QWidget *b : {p->PictVERDE, p->PictGIALLO, p->PictARANCIO, p->PictROSSO})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_EQ(p->mass_1p->text(), a->mass_1p->text()); // the mass stands

    const QString carta = print(*p).layout;
    // A figure that is not there carries no unit.
    const QString riga = duePunti ? QStringLiteral("Front pick load\\s+--\\s+Rear pick load\\s+--\\s")
                                  : QStringLiteral("Flybar position\\s+--\\s");
    EXPECT_TRUE(carta.contains(QRegularExpression(riga))) << carta.toStdString();
    EXPECT_TRUE(carta.contains(
        QRegularExpression(QStringLiteral("Box Front link load\\s+--\\s+Box Rear link load\\s+--\\s"))))
        << carta.toStdString();
    EXPECT_FALSE(carta.contains(QRegularExpression(QStringLiteral("--\\s+(kg|lb)\\b")))) << carta.toStdString();
    EXPECT_FALSE(carta.contains(QRegularExpression(QStringLiteral("\\bOK\\b")))) << carta.toStdString();
}

INSTANTIATE_TEST_SUITE_P(PickPoints, RefusedHole, ::testing::Values(false, true),
                         [](const auto &caso) { return caso.param ? std::string("two") : std::string("one"); });

// A hole's verdict travels with the hole. The venue page's pin test moves the
// hole with no rigging run after it, across the flybar's range either way;
// every page that reads the hole judges it alike: the array page's banner,
// position, loads and markers, the report's position, loads and badge, and
// the mechanics page's guard.
TEST_F(UnfinishedDesign, AHoleMovedWithoutARiggingRunIsJudgedAlikeEverywhere)
{
    pick(venue->ComboArrayModel, "KAR701-A");
    through({"Command2"});
    ASSERT_EQ(mw.state().pagine.formAttivo, QStringLiteral("ARRAY")) << trace();
    FormArrayConfig *a = mw.arrayPage();
    ProjectState &s = mw.state();
    ASSERT_TRUE(s.meccanica.flag1PP);
    const double mirato = s.angoli.angoliCalc[1];
    const double oltre = -40; // a top angle that puts the hole past the flybar
    const QString dash = QStringLiteral("--");

    for (const bool fuori : {true, false}) {
        SCOPED_TRACE(fuori ? "moved out of range" : "moved back in range");
        // The rigging runs on the other side of the range...
        s.editor.manuale = s.editor.grigliaAttiva = !fuori;
        s.editor.griglia = oltre;
        a->calcolaRigging();
        s.editor.manuale = s.editor.grigliaAttiva = false;
        ASSERT_TRUE(s.meccanica.riggingEseguito);
        ASSERT_EQ(rig::foroFuoriRange(s), !fuori);
        // ... then the pin test moves the hole across it.
        s.angoli.angoliCalc[1] = fuori ? oltre : mirato;
        ASSERT_TRUE(rig::pinTest(s).eseguito);
        s.angoli.angoliCalc[1] = mirato;
        ASSERT_EQ(rig::verificaForo(s.venue.codiceModello, s.meccanica.foroFlybar).fuoriRange, fuori)
            << s.meccanica.foroFlybar;

        a->caricaDati();
        int marcatori = 0;
        for (const auto &g : a->marcatori)
            for (const auto &m : g.second)
                marcatori += !m.second->isHidden();
        const rig::TestiCarichi carichi = rig::testiCarichi(s);
        const std::map<std::string, bool> rifiutato = {
            {"array page banner", a->WarningLabel->text().contains(QLatin1String(rig::kPinFuori))},
            {"array page position", a->FlyPos_1p->text() == dash},
            {"array page loads", a->boxFLL_1p->text() == dash && a->boxRLL_1p->text() == dash},
            {"array page markers", marcatori == 0},
            {"report position", rig::testoPosizioneFlybar(s) == dash},
            {"report loads", carichi.linkFront == dash && carichi.linkRear == dash},
            {"report badge", report::badgeStampa(s) == report::Badge::Nessuno},
        };
        for (const auto &[lettore, r] : rifiutato)
            EXPECT_EQ(r, fuori) << lettore;
        recorder.clear();
        mw.commandSwitch(nav::Pagina::Meccanica);
        EXPECT_EQ(s.pagine.formAttivo, fuori ? QStringLiteral("ARRAY") : QStringLiteral("FormMeccanica")) << trace();
    }
}

namespace {

// A design reached by a road, and a fresh program's straight way to the
// same inputs, in metres or feet.
struct Strada {
    const char *nome;
    bool piedi;
    std::function<void(FormVenue &)> strada;
    std::function<void(FormVenue &)> diretta;
    QString motivo;
    QString nota;
};

// A KAR705-A whose target is out of reach: the run turns the aiming variant
// off for good.
void irraggiungibile705(FormVenue &v, const char *massimo)
{
    test::pick(v.ComboArrayModel, QStringLiteral("KAR705-A"));
    test::pick(v.ComboArrayNumber, QStringLiteral("12"));
    digita(v.TextMS_P, QLatin1String(massimo));
    ASSERT_FALSE(v.newALG->isChecked());
}

// A KAR705-A of 7 hung too low for the first rows of a steep floor.
void troppoBasso705(FormVenue &v, const char *lunghezza, const char *rialzo, const char *fine, const char *inizio,
                    const char *massimo)
{
    test::pick(v.ComboArrayModel, QStringLiteral("KAR705-A"));
    test::pick(v.ComboArrayNumber, QStringLiteral("7"));
    digita(v.TextFL_lenght, QLatin1String(lunghezza));
    digita(v.TextFL_height, QLatin1String(rialzo));
    digita(v.TextCOV_end, QLatin1String(fine));
    digita(v.TextCOV_begin, QLatin1String(inizio));
    digita(v.TextMS_P, QLatin1String(massimo));
}

void PrintTo(const Strada &c, std::ostream *os) { *os << c.nome; }

std::vector<Strada> strade()
{
    const QString sopra = QString::fromLatin1(mira::testi::kFineSopraArray);
    const QString notaSopra = QString::fromLatin1(kNotaSopra);
    const QString basso7 = mira::testi::troppoBasso(7);
    const QString notaBasso7 =
        QStringLiteral("Splays not computed: too low height for box 7; use less box or increase susp height");
    return {
        {"metres_raked_floor_after_Auto_H_and_back",
         false,
         [](FormVenue &v) {
             rakedManuale(v, "9", "40", "30", "4", "8", "6");
             v.SuspFLG_Auto->click();
             v.SuspFLG_Manual->click();
         },
         [](FormVenue &v) { rakedManuale(v, "9", "40", "30", "4", "8", "6"); }, sopra, notaSopra},
        {"feet_raked_floor_Manual_H", true, [](FormVenue &v) { rakedManuale(v, "30", "131", "98", "13", "26", "20"); },
         [](FormVenue &v) { rakedManuale(v, "30", "131", "98", "13", "26", "20"); }, sopra, notaSopra},
        {"feet_raked_floor_Auto_H", true, [](FormVenue &v) { rakedAuto(v, "131", "98", "13", "26", "20"); },
         [](FormVenue &v) { rakedAuto(v, "131", "98", "13", "26", "20"); }, sopra, notaSopra},
        {"metres_too_low_after_the_variant_went_off",
         false,
         [](FormVenue &v) {
             irraggiungibile705(v, "6.7");
             troppoBasso705(v, "85", "16", "20", "8", "6");
         },
         [](FormVenue &v) { troppoBasso705(v, "85", "16", "20", "8", "6"); }, basso7, notaBasso7},
        {"feet_too_low_after_the_variant_went_off",
         true,
         [](FormVenue &v) {
             irraggiungibile705(v, "22");
             troppoBasso705(v, "278.87", "52.49", "65.62", "26.25", "19.69");
         },
         [](FormVenue &v) { troppoBasso705(v, "278.87", "52.49", "65.62", "26.25", "19.69"); }, basso7, notaBasso7},
    };
}

// The case's unit in the program's setting before the main window reads
// it; the setting found comes back afterwards.
template <typename Caso>
class UnitaDelCaso {
protected:
    UnitaDelCaso()
        : m_unita(QDir(programDir()).filePath(QStringLiteral("unit.ini"))),
          m_unitaPrima(readTextLines(m_unita).value_or(QStringList{QStringLiteral("1")}))
    {
        writeTextLines(m_unita, {::testing::WithParamInterface<Caso>::GetParam().piedi ? QStringLiteral("2")
                                                                                       : QStringLiteral("1")});
    }
    ~UnitaDelCaso() { writeTextLines(m_unita, m_unitaPrima); }

private:
    QString m_unita;
    QStringList m_unitaPrima;
};

class UnaimedByRoad : public UnitaDelCaso<Strada>,
                      public UnfinishedDesign,
                      public ::testing::WithParamInterface<Strada> {};

// What the venue page and the state show of the splays.
struct Visto {
    std::vector<double> splay;
    QString nota, banner, copertura;
};

Visto visto(const FormMDIControllo &w, const FormVenue &v)
{
    const ProjectState &s = w.state();
    Visto r{{}, s.mira.notaSplay(), v.WarningLabel->text(), v.coverageAngle->text()};
    for (int i = 2; i <= s.venue.numeroCasse; ++i)
        r.splay.push_back(s.angoli.angoliOut[size_t(i)]);
    return r;
}

} // namespace

// Whatever road led to a design left unaimed, every page says so as a fresh
// program given the same inputs does: the banner's reason, the splays at 0,
// and the note beside them on the array page, the Report page, the preview
// and the printed page.
TEST_P(UnaimedByRoad, IsSaidAsAFreshProgramSaysIt)
{
    const Strada &c = GetParam();
    ASSERT_EQ(mw.state().unita.inPiedi(), c.piedi);
    Visto fresco;
    {
        FormMDIControllo w;
        w.resize(1600, 1000);
        w.show();
        w.loadVenuePage();
        auto *v = qobject_cast<FormVenue *>(w.page(QStringLiteral("FormVenue")));
        ASSERT_NE(v, nullptr);
        c.diretta(*v);
        fresco = visto(w, *v);
    }
    EXPECT_EQ(fresco.nota.toStdString(), c.nota.toStdString()) << fresco.banner;
    EXPECT_TRUE(fresco.banner.contains(c.motivo)) << fresco.banner;

    c.strada(*venue);
    const Visto qui = visto(mw, *venue);
    EXPECT_EQ(qui.splay, fresco.splay);
    EXPECT_EQ(qui.nota.toStdString(), fresco.nota.toStdString());
    EXPECT_EQ(qui.banner.toStdString(), fresco.banner.toStdString());
    EXPECT_EQ(qui.copertura.toStdString(), "cov.Angle");
    detto(c.motivo, c.nota, QLatin1String(c.nome));
}

INSTANTIATE_TEST_SUITE_P(Roads, UnaimedByRoad, ::testing::ValuesIn(strade()),
                         [](const auto &caso) { return std::string(caso.param.nome); });

namespace {

// A project whose opening lowers the Auto H height until the hang is too
// low for its first rows, and a fresh program's typing of the same inputs
// whose last entry does the same.
struct Aperta {
    const char *nome;
    bool piedi;
    std::map<int, const char *> voci; // project-file entries over the start project's
    std::function<void(FormVenue &)> digitata;
    int n;
};

void PrintTo(const Aperta &c, std::ostream *os) { *os << c.nome; }

void abbassato703(FormVenue &v, const char *lunghezza, const char *rialzo, const char *inizio, const char *fine,
                  const char *massimo)
{
    test::pick(v.ComboArrayModel, QStringLiteral("KAR703-A"));
    digita(v.TextCOV_begin, QLatin1String(inizio));
    digita(v.TextCOV_end, QLatin1String(fine));
    digita(v.TextFL_lenght, QLatin1String(lunghezza));
    digita(v.TextFL_height, QLatin1String(rialzo));
    test::pick(v.ComboArrayNumber, QStringLiteral("14"));
    digita(v.TextMS_P, QLatin1String(massimo));
}

const Aperta kAperte[] = {
    {"metres", false, {{3, "40"}, {4, "10"}, {20, "5"}, {21, "38"}, {26, "8"}, {29, "KAR703-A"}, {30, "14"}},
     [](FormVenue &v) { abbassato703(v, "40", "10", "5", "38", "8"); }, 14},
    {"feet", true, {{3, "131"}, {4, "33"}, {20, "16"}, {21, "125"}, {26, "26"}, {29, "KAR703-A"}, {30, "14"}},
     [](FormVenue &v) { abbassato703(v, "131", "33", "16", "125", "26"); }, 14},
};

class UnaimedOpened : public UnitaDelCaso<Aperta>,
                      public UnfinishedDesign,
                      public ::testing::WithParamInterface<Aperta> {};

} // namespace

// The height search's own message replaces the banner; the reason the
// splays at the height it found were not computed stays said beside it, on
// Open as when typed, as the other pages say it.
TEST_P(UnaimedOpened, TheVenuePageSaysWhatThePagesSay)
{
    const Aperta &c = GetParam();
    // A fresh program given the inputs, the height last.
    Visto digitato;
    QStringList voci = progetto::leggiProgetto([&] {
                           QFile f(mw.startProjectPath());
                           return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                       }())
                           .voci;
    {
        FormMDIControllo w;
        w.resize(1600, 1000);
        w.show();
        w.loadVenuePage();
        auto *v = qobject_cast<FormVenue *>(w.page(QStringLiteral("FormVenue")));
        ASSERT_NE(v, nullptr);
        c.digitata(*v);
        digitato = visto(w, *v);
        // The height boxes the road left alone, as that program holds them.
        voci[25] = v->TextMT_H->text();
        voci[28] = v->TEXT_manualH->text();
    }
    ASSERT_TRUE(digitato.banner.startsWith(QLatin1String("Flybar pin not available with original max system height")))
        << digitato.banner;

    // The same inputs from a file, in one recompute.
    for (const auto &[i, t] : c.voci)
        voci[i] = QLatin1String(t);
    const QString file = dir.filePath(QStringLiteral("lowered.qlx"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(progetto::scriviProgetto(voci));
    }
    DialogResponders risposte;
    risposte.openFile = [&](const FileDialogRequest &) { return file; };
    const DialogResponders prima = setDialogResponders(risposte);
    recorder.clear();
    mw.openProjectFile();
    setDialogResponders(prima);
    ASSERT_TRUE(recorder.texts().isEmpty()) << trace();
    ASSERT_EQ(comboText(venue->ComboArrayModel), QStringLiteral("KAR703-A"));

    const Visto aperto = visto(mw, *venue);
    EXPECT_EQ(aperto.banner.toStdString(), digitato.banner.toStdString());
    EXPECT_EQ(aperto.splay, digitato.splay);
    const QString nota =
        QStringLiteral("Splays not computed: too low height for box %1; use less box or increase susp height").arg(c.n);
    EXPECT_EQ(digitato.nota.toStdString(), nota.toStdString());
    EXPECT_EQ(aperto.nota.toStdString(), nota.toStdString());
    EXPECT_TRUE(aperto.banner.contains(mira::testi::troppoBasso(c.n))) << aperto.banner;
    through({"Command2"});
    ASSERT_EQ(mw.state().pagine.formAttivo, QStringLiteral("ARRAY")) << trace();
    expectNote(mw.arrayPage()->notaSplay, mw.arrayPage(), nota);
}

INSTANTIATE_TEST_SUITE_P(Units, UnaimedOpened, ::testing::ValuesIn(kAperte),
                         [](const auto &caso) { return std::string(caso.param.nome); });
