// Every page that shows rigging or stability figures shows those of the
// design the venue page holds now, whatever road led there: the logo (which
// shows the venue page without a switch), a model or installation change,
// File > New, Open, undo. Each road's pages are compared with those of a
// fresh program given the same design and walked the ordinary way (venue
// page, ARRAY, Detailed Mechanics, Processor, SPL, Report, "view report").
#include "app/FormMDIControllo.h"
#include "controls/Cluster.h"
#include "mechanics/RiggingEngine.h"
#include "platform/Dialogs.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "rigging/FormArrayConfig.h"
#include "rigging/FormMeccanica.h"
#include "support/DesignStart.h"
#include "shell/ShellWidgets.h"
#include "support/ComboPick.h"
#include "venue/FormVenue.h"
#include "venue/VenueInputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

using namespace qlx;

namespace {

using test::Figure;
using test::differenze;

// A design as the venue page takes it; an empty text leaves its box as it is.
struct Progetto {
    const char *modello;
    const char *casse;
    bool sospeso = true;
    const char *maxSosp = ""; // MAX Susp.Point (Auto H)
    const char *floor = "";
    const char *inizio = "", *fine = "";
    const char *palco = ""; // the stack's stage height
    const char *sub = "", *quantiSub = "";
};

void digita(FormVenue *v, const char *box, const char *testo)
{
    if (!*testo)
        return;
    auto *e = v->findChild<QLineEdit *>(QLatin1String(box));
    ASSERT_NE(e, nullptr) << box;
    e->setText(QLatin1String(testo));
    v->inputs->invio(e);
}

void imposta(FormVenue *v, const Progetto &p)
{
    if (v->ComboArrayModel->currentText() != QLatin1String(p.modello))
        test::pick(v->ComboArrayModel, QLatin1String(p.modello));
    // The suspension point is taken while the array is flown.
    if (v->ArrayFLG_SUSP->isChecked())
        digita(v, "TextMS_P", p.maxSosp);
    if (p.sospeso != v->ArrayFLG_SUSP->isChecked())
        (p.sospeso ? v->ArrayFLG_SUSP : v->ArrayFLG_STACK)->click();
    test::pick(v->ComboArrayNumber, QLatin1String(p.casse));
    if (p.sospeso)
        digita(v, "TextMS_P", p.maxSosp);
    digita(v, "TextFL_lenght", p.floor);
    digita(v, "TextCOV_end", p.fine);
    digita(v, "TextCOV_begin", p.inizio);
    digita(v, "TextSP_H1", p.palco);
    if (*p.sub)
        test::pick(v->ComboSubModel2, QLatin1String(p.sub));
    if (*p.quantiSub)
        test::pick(v->ComboSubN, QLatin1String(p.quantiSub));
}

QString colore(const QWidget *w)
{
    return w->palette().color(QPalette::Base).name();
}

QString visibili(const QWidget *in, std::initializer_list<const QWidget *> ws)
{
    QString s;
    for (const QWidget *w : ws)
        s += w->isVisibleTo(in) ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// What a user reads of the array page: loads, mass, position, lowest point,
// the stack panel, the verdict and the banner.
Figure paginaArray(FormMDIControllo &mw)
{
    FormArrayConfig *a = mw.arrayPage();
    Figure f;
    for (const QLineEdit *e : {a->mass_1p, a->mass_2p, a->FlyPos_1p, a->Text_LCP1, a->boxFLL_1p, a->boxRLL_1p,
                               a->boxFLL_2p, a->boxRLL_2p, a->p_a_ant, a->p_a_post, a->mass_stack, a->TextTotLoad})
        f[e->objectName()] = e->text() + (e->isEnabled() ? "" : " (greyed)");
    f["verdict"] = visibili(a, {a->PictVERDE, a->PictGIALLO, a->PictARANCIO, a->PictROSSO});
    f["stack verdict"] = visibili(a, {a->stackSTABILE[1], a->stackSTABILE[2], a->stackSTABILE[3], a->stackSTABILE[4]});
    f["banner"] = a->WarningLabel->isVisibleTo(a) ? a->WarningLabel->text() : QString();
    f["blinking"] = a->warningBlinking() ? "yes" : "no";
    for (int k = 1; k <= 20; ++k)
        f[QStringLiteral("row %1").arg(k)] = a->ComboBX[size_t(k)]->currentText();
    // A stack's close-up is scaled from the suspension height its page
    // keeps hidden, which a flown design before it may have moved.
    if (mw.state().venue.flagSospeso)
        f["close-up scale"] = QString::number(a->Cluster1->lastLayout().drawnScale);
    return f;
}

// The Detailed Mechanics sheet: every box with its colour, the KAR705-A
// panel and the stack's sheet.
Figure foglio(FormMDIControllo &mw)
{
    Figure f;
    f["page"] = mw.state().pagine.formAttivo;
    auto *m = qobject_cast<FormMeccanica *>(mw.page(QStringLiteral("FormMeccanica")));
    if (!m || f["page"] != QLatin1String("FormMeccanica"))
        return f;
    for (int i = 0; i <= 30; ++i)
        f[QStringLiteral("ClusterSpecOut_%1").arg(i)] = m->ClusterSpecOut[size_t(i)]->text() + QLatin1Char(' ') +
                                                         colore(m->ClusterSpecOut[size_t(i)]);
    for (int i = 0; i < 8; ++i)
        f[QStringLiteral("SpecOut705_%1").arg(i)] = m->SpecOut705[size_t(i)]->text();
    f["stack sheet"] = m->StackFrame->isVisibleTo(m) ? "shown" : "hidden";
    if (m->StackFrame->isVisibleTo(m)) {
        for (int i : {0, 1, 2, 9})
            f[QStringLiteral("Label13_%1").arg(i)] = m->Label13[size_t(i)]->text();
        f["stackWarning"] = m->stackWarning->text();
        f["stack verdict"] =
            visibili(m, {m->stackSTABILE[1], m->stackSTABILE[2], m->stackSTABILE[3], m->stackSTABILE[4]});
        f["stack picture"] = visibili(m, {m->SubSTKsingola, m->SUBstkdoppio, m->bianco});
    }
    return f;
}

// "view report" on the Report page, then what the preview shows.
Figure anteprima(FormMDIControllo &mw)
{
    Figure f;
    f["page"] = mw.state().pagine.formAttivo;
    if (f["page"] != QLatin1String("FormReport"))
        return f;
    mw.reportPage()->Command1_Click();
    FormStampa *p = mw.anteprimaCaricata();
    if (!p)
        return f;
    for (const QLineEdit *e : {p->mass_1p, p->mass_2p, p->FlyPos_1p, p->boxFLL_1p, p->boxRLL_1p, p->boxFLL_2p,
                               p->boxRLL_2p, p->p_a_ant, p->p_a_post, p->mass_stack, p->Text_LCP1, p->LcpText})
        f[e->objectName()] = e->text();
    f["verdict"] = visibili(p, {p->PictVERDE, p->PictGIALLO, p->PictARANCIO, p->PictROSSO});
    f["stack verdict"] = visibili(p, {p->stackSTABILE[0], p->stackSTABILE[1], p->stackSTABILE[2], p->stackSTABILE[3]});
    QString schema;
    for (size_t i = 0; i < p->Picture10.size(); ++i)
        if (!p->Picture10[i]->isHidden())
            schema += QString::number(i);
    f["schema"] = schema;
    if (mw.state().venue.flagSospeso)
        f["close-up scale"] = QString::number(p->ClusterS->lastLayout().drawnScale);
    return f;
}

// What a fresh program shows for a design on the ordinary road.
struct Vista {
    Figure array, foglio, anteprima;
};

class DesignRoads : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The program a road is walked in, started with its first design.
    void avvia(const Progetto &prima)
    {
        prog = std::make_unique<FormMDIControllo>();
        venue = test::iniziaProgetto(*prog, prima.modello, true);
        ASSERT_NE(venue, nullptr);
        imposta(venue, prima);
        recorder.clear();
    }

    std::string trace() const { return recorder.texts().join(QStringLiteral(" | ")).toStdString(); }

    // A new main window given the design (or the project file), walked the
    // ordinary way.
    Vista nuovo(const Progetto &p, const QString &file = QString())
    {
        ScopedMessageRecorder muto;
        FormMDIControllo f;
        FormVenue *v = test::iniziaProgetto(f, file.isEmpty() ? p.modello : "KAR703-A", true);
        if (file.isEmpty()) {
            imposta(v, p);
        } else {
            EXPECT_TRUE(f.loadProjectFile(file));
            f.mostraPaginaVenue();
        }
        Vista vista;
        f.toolbarButton(QStringLiteral("Command2"))->click();
        EXPECT_EQ(f.state().pagine.formAttivo, QStringLiteral("ARRAY")) << muto.texts().join(" | ").toStdString();
        vista.array = paginaArray(f);
        f.toolbarButton(QStringLiteral("Command5"))->click();
        vista.foglio = foglio(f);
        for (const char *b : {"Command4", "Command3", "Command7"})
            f.toolbarButton(QLatin1String(b))->click();
        vista.anteprima = anteprima(f);
        return vista;
    }

    // A design's project file, saved by a program of its own.
    QString salvato(const Progetto &p, const QString &nome)
    {
        ScopedMessageRecorder muto;
        FormMDIControllo f;
        imposta(test::iniziaProgetto(f, p.modello, p.sospeso), p);
        const QString file = dir.filePath(nome + QStringLiteral(".qlx"));
        EXPECT_TRUE(f.saveProjectFile(file));
        return file;
    }

    // One step of a road: a toolbar button that must switch, the logo, or
    // the second design typed on the venue page.
    void passo(const QString &p, const Progetto &dopo)
    {
        if (p == QLatin1String("logo")) {
            prog->label3Click();
        } else if (p == QLatin1String("dopo")) {
            imposta(venue, dopo);
        } else {
            static const std::map<QString, std::pair<const char *, const char *>> pulsanti = {
                {"GEOMETRY", {"Command1", "FormVenue"}}, {"ARRAY", {"Command2", "ARRAY"}},
                {"MECH", {"Command5", "FormMeccanica"}}, {"PROC", {"Command4", "FormProcessor"}},
                {"SPL", {"Command3", "FormSpl"}},        {"REPORT", {"Command7", "FormReport"}}};
            const auto it = pulsanti.find(p);
            ASSERT_NE(it, pulsanti.end()) << p.toStdString();
            prog->toolbarButton(QLatin1String(it->second.first))->click();
            ASSERT_EQ(prog->state().pagine.formAttivo, QLatin1String(it->second.second)) << trace();
        }
    }

    QTemporaryDir dir;
    ScopedMessageRecorder recorder;
    std::unique_ptr<FormMDIControllo> prog;
    FormVenue *venue = nullptr;
};

} // namespace

// The roads past the array page: Detailed Mechanics and the preview show the
// figures of the design typed behind the logo, never those of the one
// before, flown or stacked, with the array page built or never built; the
// array page, entered again, shows them too.
TEST_F(DesignRoads, PagesReachedPastTheLogoShowTheDesignNow)
{
    const struct {
        const char *nome;
        Progetto prima, dopo;
        const char *strada; // "foglio" and "anteprima" compare the page on screen
    } strade[] = {
        {"flown to flown",
         {"KAR703-A", "8", true, "12", "60", "8", "40"},
         {"MZR502-A", "8", true, "14.7", "61", "3", "29"},
         "ARRAY MECH PROC logo dopo MECH foglio PROC SPL REPORT anteprima"},
        {"stack to flown",
         {"KAR701-A", "5", false, "", "101", "10", "77", "2"},
         {"MZR502-A", "7", true, "8.2", "101", "10", "77"},
         "ARRAY PROC logo dopo MECH foglio PROC SPL REPORT anteprima"},
        {"flown to flown, straight to the report",
         {"KAR703-A", "8", true, "12", "60", "8", "40"},
         {"MZR502-A", "8", true, "14.7", "61", "3", "29"},
         "ARRAY MECH PROC SPL logo dopo REPORT anteprima"},
        // The stack goes to Processor Setting straight from the venue page:
        // no array page is built before the change.
        {"stack to stack, no array page",
         {"KAR703-A", "6", false},
         {"KAR703-A", "4", false, "", "", "", "", "", "KAB408-A", "2"},
         "PROC logo dopo PROC MECH foglio PROC SPL REPORT anteprima"},
    };
    for (const auto &s : strade) {
        SCOPED_TRACE(s.nome);
        ASSERT_NO_FATAL_FAILURE(avvia(s.prima));
        const Vista fresco = nuovo(s.dopo);
        int confronti = 0;
        for (const QString &p : QString::fromLatin1(s.strada).split(QLatin1Char(' '))) {
            SCOPED_TRACE(p.toStdString());
            if (p == QLatin1String("foglio")) {
                EXPECT_EQ(differenze(fresco.foglio, foglio(*prog)), "") << trace();
                ++confronti;
            } else if (p == QLatin1String("anteprima")) {
                EXPECT_EQ(differenze(fresco.anteprima, anteprima(*prog)), "") << trace();
                ++confronti;
            } else {
                ASSERT_NO_FATAL_FAILURE(passo(p, s.dopo));
            }
        }
        ASSERT_GT(confronti, 0);
        // The array page, entered again on the way back from the report.
        for (const char *b : {"Command3", "Command4", "Command5", "Command2"})
            if (prog->state().pagine.formAttivo != QLatin1String("ARRAY"))
                prog->toolbarButton(QLatin1String(b))->click();
        ASSERT_EQ(prog->state().pagine.formAttivo, QStringLiteral("ARRAY")) << trace();
        EXPECT_EQ(differenze(fresco.array, paginaArray(*prog)), "");
    }
}

// A stack reached after a flown design whose array page warned (a hole out
// of range, a two-hoist hang the hoists cannot share), or after a stack with
// subwoofers, by every road that changes the design: no banner of the design
// before stays, Detailed Mechanics opens, and the array page and the sheet
// show what a fresh program shows for the stack.
TEST_F(DesignRoads, AStackAfterAnotherDesignShowsItsOwnPages)
{
    const Progetto flown703{"KAR703-A", "8", true, "12", "60", "8", "40"};
    const Progetto flown705{"KAR705-A", "10", true};
    const Progetto stackSub{"KAR703-A", "4", false, "", "", "", "", "", "KAB406-A", "2"};
    // The stack on the flown design's venue, and on the start-up venue.
    const Progetto stack703{"KAR703-A", "4", false, "12", "60", "8", "40"};
    const Progetto stack4{"KAR703-A", "4", false};
    const Progetto stack408{"KAR703-A", "4", false, "", "", "", "", "", "KAB408-A", "2"};
    const QString file4 = salvato(stack4, QStringLiteral("stack4"));
    const QString file408 = salvato(stack408, QStringLiteral("stack408"));
    const struct {
        const char *nome;
        Progetto prima;
        const char *scelta; // ticked on the array page: "REAR", "2P" or none
        const char *banner;
        const char *via;    // "toolbar", "logo", "New", "Open", "undo"
        Progetto dopo;
        QString file;       // the design opened, for "Open"
    } casi[] = {
        {"REAR, by the toolbar", flown703, "REAR", rig::kPinFuori, "toolbar", stack703, {}},
        {"REAR, by the logo", flown703, "REAR", rig::kPinFuori, "logo", stack703, {}},
        {"REAR, then New", flown703, "REAR", rig::kPinFuori, "New", stack4, {}},
        {"REAR, then Open", flown703, "REAR", rig::kPinFuori, "Open", stack4, file4},
        {"REAR, then undo", flown703, "REAR", rig::kPinFuori, "undo", stack703, {}},
        {"two hoists, by the toolbar", flown705, "2P", rig::kDueTiri, "toolbar", stack408, {}},
        {"two hoists, by the logo", flown705, "2P", rig::kDueTiri, "logo", stack408, {}},
        {"two hoists, then Open", flown705, "2P", rig::kDueTiri, "Open", stack408, file408},
        {"stack with subwoofers, then Open", stackSub, "", "", "Open", stack4, file4},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_NO_FATAL_FAILURE(avvia(c.prima));
        ASSERT_NO_FATAL_FAILURE(passo(QStringLiteral("ARRAY"), c.dopo));
        FormArrayConfig *a = prog->arrayPage();
        if (QLatin1String(c.scelta) == QLatin1String("REAR"))
            a->ArrayFlgREAR->click();
        else if (QLatin1String(c.scelta) == QLatin1String("2P"))
            a->ArrayFlg_2P->click();
        if (*c.banner) {
            ASSERT_TRUE(a->warningBlinking());
            ASSERT_TRUE(a->WarningLabel->text().contains(QLatin1String(c.banner))) << a->WarningLabel->text().toStdString();
        } else {
            // The stack's sheet with its subwoofers, seen once.
            ASSERT_NO_FATAL_FAILURE(passo(QStringLiteral("MECH"), c.dopo));
            ASSERT_NO_FATAL_FAILURE(passo(QStringLiteral("ARRAY"), c.dopo));
        }

        const QString via = QLatin1String(c.via);
        if (via == QLatin1String("logo")) {
            prog->label3Click();
            imposta(venue, c.dopo);
        } else if (via == QLatin1String("New")) {
            recorder.queueAnswer(MsgResult::Yes);
            prog->secondoF_Click(20);
            ASSERT_EQ(prog->state().pagine.formAttivo, QStringLiteral("FormVenue")) << trace();
            imposta(venue, c.dopo);
        } else {
            ASSERT_NO_FATAL_FAILURE(passo(QStringLiteral("GEOMETRY"), c.dopo));
            if (via == QLatin1String("Open")) {
                ASSERT_TRUE(prog->loadProjectFile(c.file)) << trace();
                prog->mostraPaginaVenue();
            } else {
                imposta(venue, c.dopo);
            }
            if (via == QLatin1String("undo")) {
                // One cabinet more, taken back.
                test::pick(venue->ComboArrayNumber, QStringLiteral("5"));
                venue->ripristinaModifica();
                ASSERT_EQ(prog->state().venue.numeroCasse, 4);
            }
        }
        const Vista fresco = nuovo(c.dopo, c.file);
        recorder.clear();
        // From the logo the array page stays behind it: Detailed Mechanics
        // comes first, then the array page; on the other roads the other way round.
        const bool primaFoglio = via == QLatin1String("logo");
        for (int giro = 0; giro < 2; ++giro) {
            if ((giro == 0) == primaFoglio) {
                ASSERT_NO_FATAL_FAILURE(passo(QStringLiteral("MECH"), c.dopo));
                EXPECT_EQ(differenze(fresco.foglio, foglio(*prog)), "") << trace();
            } else {
                ASSERT_NO_FATAL_FAILURE(passo(QStringLiteral("ARRAY"), c.dopo));
                EXPECT_EQ(differenze(fresco.array, paginaArray(*prog)), "");
                EXPECT_EQ(a->WarningLabel->text(), QString());
                EXPECT_FALSE(a->warningBlinking());
            }
        }
        EXPECT_TRUE(recorder.texts().isEmpty()) << trace();
    }
}

// A preview left open while the design changes behind the logo goes: it
// showed the design it was filled with, and "view report" fills it again
// with the design now.
TEST_F(DesignRoads, APreviewLeftOpenGoesWhenTheDesignChanges)
{
    const Progetto prima{"KAR703-A", "8", true, "12", "60", "8", "40"};
    const Progetto dopo{"MZR502-A", "8", true, "14.7", "61", "3", "29"};
    ASSERT_NO_FATAL_FAILURE(avvia(prima));
    for (const char *b : {"ARRAY", "MECH", "PROC", "SPL", "REPORT"})
        ASSERT_NO_FATAL_FAILURE(passo(QLatin1String(b), dopo));
    prog->reportPage()->Command1_Click();
    FormStampa *p = prog->anteprimaCaricata();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->isVisible());
    prog->label3Click();
    EXPECT_TRUE(p->isVisible()) << "the logo alone leaves the preview";
    imposta(venue, dopo);
    EXPECT_FALSE(p->isVisible());
    // Back on the road to the report: SPL, then Report.
    ASSERT_NO_FATAL_FAILURE(passo(QStringLiteral("SPL"), dopo));
    ASSERT_NO_FATAL_FAILURE(passo(QStringLiteral("REPORT"), dopo));
    EXPECT_EQ(differenze(nuovo(dopo).anteprima, anteprima(*prog)), "") << trace();
}
