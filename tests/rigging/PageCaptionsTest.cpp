// The Array Configuration and Detailed Mechanics pages in every state a user
// can put them in (each model flown and stacked, FRONT and REAR, one and two
// pick points, metres and feet): each caption with a unit names the unit of
// the figure beside it, and each caption and box shows its text whole.
#include "app/FormMDIControllo.h"
#include "mechanics/RiggingEngine.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "presets/CabinetGeometry.h"
#include "rigging/FormArrayConfig.h"
#include "rigging/FormMeccanica.h"
#include "shell/AppInfo.h"
#include "state/VenueFields.h"
#include "support/ComboPick.h"
#include "support/DesignStart.h"
#include "support/TextFit.h"
#include "venue/FormVenue.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <map>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

struct Progetto {
    const char *modello;
    bool sospeso;
};

const Progetto kProgetti[] = {
    {"KAR703-A", true},  {"KAR701-A", true},  {"MZR502-A", true}, {"KAR705-A", true},
    {"KAR703-A", false}, {"KAR701-A", false}, {"MZR502-A", false},
};

// The unit a caption names, as the factor its figure carries per kilogram or
// metre; 0 when it names none of them.
double fattoreDidascalia(const QString &didascalia, const UnitaMisura &u)
{
    if (didascalia.contains(QLatin1String("[lb]")))
        return u.fattoreMassa();
    if (didascalia.contains(QLatin1String("[ft]")))
        return u.fattoreLunghezza();
    if (didascalia.contains(QLatin1String("[kg]")) || didascalia.contains(QLatin1String("[m]")))
        return 1.0;
    return 0.0;
}

// Every unit caption of the array page against the figure it stands over,
// worked out again from the design in kilograms and metres.
void controllaUnitaArray(FormArrayConfig *page, const ProjectState &s, bool piedi)
{
    const TestMeccanico &t = s.meccanica;
    std::map<QString, std::optional<double>> chili = {
        {"mass_1p", s.meccanica.massaTotale}, {"mass_2p", s.meccanica.massaTotale},
        {"p_a_ant", s.meccanica.frontPickLoad}, {"p_a_post", s.meccanica.rearPickLoad},
    };
    if (s.venue.flagSospeso && t.riggingEseguito) {
        chili["boxFLL_1p"] = chili["boxFLL_2p"] = t.caricoLinkFront;
        chili["boxRLL_1p"] = chili["boxRLL_2p"] = t.caricoLinkRear;
    }
    chili["TextTotLoad"] = s.venue.flagSospeso
                               ? std::optional<double>(s.meccanica.massaTotale)
                               : parseNumber(rig::testoMassaStack(s.venue.codiceModello, s.venue.numeroCasse,
                                                                  s.sub.numSubStack, s.sub.pesoSubStack));
    // Each unit caption with the box it stands over: the frames' captions,
    // and the load panel's one caption over its boxes.
    std::map<QString, const QLabel *> didascalie(page->didascalie.begin(), page->didascalie.end());
    const QGroupBox *carico = page->findChild<QGroupBox *>(QStringLiteral("FrameRiggingLoad"));
    ASSERT_NE(carico, nullptr);
    for (const QLabel *l : carico->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (l->text().startsWith(QLatin1Char('[')))
            didascalie[QStringLiteral("TextTotLoad")] = l;
    ASSERT_TRUE(didascalie.count(QStringLiteral("TextTotLoad")));
    for (const auto &[nome, lab] : didascalie) {
        SCOPED_TRACE(nome.toStdString() + " \"" + lab->text().toStdString() + "\"");
        const QLineEdit *box = page->findChild<QLineEdit *>(nome);
        ASSERT_NE(box, nullptr);
        const double f = fattoreDidascalia(lab->text(), s.unita);
        ASSERT_NE(f, 0.0);
        if (box->text().isEmpty() || box->text() == QLatin1String("--"))
            continue;
        if (nome.startsWith(QLatin1String("Text_LCP")) || nome.startsWith(QLatin1String("TextLCP"))) {
            UnitaMisura u = s.unita;
            if (f == 1.0)
                u = UnitaMisura::metrica();
            // The design's lowest point: a flown chain's end, a stack's base.
            const std::optional<double> lcp = geo::lcpProgetto(s);
            ASSERT_TRUE(lcp.has_value());
            EXPECT_EQ(box->text(), geo::testoLcpMetri(*lcp, u));
            continue;
        }
        // A stack's load total is its Total Mass as that box shows it.
        if (nome == QLatin1String("TextTotLoad") && !s.venue.flagSospeso) {
            EXPECT_EQ(f, 1.0);
            EXPECT_EQ(box->text(), page->mass_stack->text());
            continue;
        }
        const auto kg = chili.find(nome);
        ASSERT_TRUE(kg != chili.end() && kg->second.has_value());
        EXPECT_EQ(box->text(), numText(roundHalfEven(*kg->second * f)));
    }
    // The load panel's figures are pounds in feet, but a stack's, which is
    // its Total Mass in kilograms.
    EXPECT_EQ(didascalie.at("TextTotLoad")->text(), piedi && s.venue.flagSospeso ? "[lb]" : "[kg]");
}


void controllaTestiInteri(const QWidget *page, const std::string &dove)
{
    QApplication::processEvents();
    const QList<test::CutText> cuts = test::cutTexts(page);
    EXPECT_TRUE(cuts.isEmpty()) << dove << ":\n" << test::describe(cuts).toStdString();
    EXPECT_TRUE(test::scrolledOff(page).isEmpty()) << dove << ": " << test::scrolledOff(page).join(", ").toStdString();
}

} // namespace

TEST(PageCaptions, EveryUnitCaptionNamesItsFiguresUnitAndEveryTextShowsWhole)
{
    const QString unitIni = QDir(programDir()).filePath(QStringLiteral("unit.ini"));
    const QStringList unitaPrima = readTextLines(unitIni).value_or(QStringList{QStringLiteral("1")});
    // The main window as large as the screen, and as a laptop's screen leaves it.
    const QSize finestre[] = {{1600, 1000}, {1280, 760}, {1120, 760}};
    for (bool piedi : {false, true}) {
        ASSERT_TRUE(writeTextLines(unitIni, {piedi ? QStringLiteral("2") : QStringLiteral("1")}));
        for (const Progetto &p : kProgetti) {
          for (const QSize &finestra : finestre) {
            const std::string nome = std::string(p.modello) + (p.sospeso ? " flown" : " stacked")
                                     + (piedi ? " feet " : " metres ") + std::to_string(finestra.width());
            SCOPED_TRACE(nome);
            ScopedMessageRecorder recorder;
            FormMDIControllo mw;
            FormVenue *venue = test::iniziaProgetto(mw, p.modello, p.sospeso);
            ASSERT_NE(venue, nullptr);
            mw.resize(finestra);
            if (!p.sospeso) // the stack on subwoofers: its figures and the stack's own sheet
                test::pick(venue->ComboSubModel2, venue->ComboSubModel2->itemText(1));
            mw.commandSwitch(nav::Pagina::Array);
            ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << recorder.texts().join(" | ").toStdString();
            FormArrayConfig *page = mw.arrayPage();
            const ProjectState &s = mw.state();
            // Every mounting and pick-point state the model offers.
            QList<std::pair<bool, bool>> stati = {{true, true}};
            if (p.sospeso && page->ArrayFlg_2P->isEnabled())
                stati << std::pair{true, false};
            if (p.sospeso && page->ArrayFlgREAR->isEnabled())
                stati << std::pair{false, false} << std::pair{false, true};
            for (const auto &[front, unPunto] : stati) {
                const std::string stato = nome + (front ? " FRONT" : " REAR") + (unPunto ? " 1 p.p." : " 2 p.p.");
                SCOPED_TRACE(stato);
                if (page->ArrayFlgFRONT->isChecked() != front)
                    page->ArrayFlgFRONT->click();
                if (page->ArrayFlg_1P->isChecked() != unPunto)
                    page->ArrayFlg_1P->click();
                controllaUnitaArray(page, s, piedi);
                controllaTestiInteri(page, stato + " array page");
                if (page->warningBlinking() || rig::foroFuoriRange(s))
                    continue;
                mw.commandSwitch(nav::Pagina::Meccanica);
                ASSERT_EQ(s.pagine.formAttivo, "FormMeccanica") << recorder.texts().join(" | ").toStdString();
                auto *mec = qobject_cast<FormMeccanica *>(mw.page(QStringLiteral("FormMeccanica")));
                // The sheet is in kilograms and newtons whatever the unit system.
                if (p.sospeso)
                    EXPECT_EQ(mec->ClusterSpecOut[10]->text(), numText(s.meccanica.massaTotale));
                else
                    EXPECT_EQ(mec->Label13[2]->text(), rig::verificaStabilitaStack(rig::ingressoStack(s)).label13_2);
                controllaTestiInteri(mec, stato + " mechanics page");
                mw.commandSwitch(nav::Pagina::Array);
                ASSERT_EQ(s.pagine.formAttivo, "ARRAY");
            }
          }
        }
    }
    writeTextLines(unitIni, unitaPrima);
}

// On a page already built, the captions follow the design: a KAR705-A's link
// loads are kilograms in feet too, the other models' pounds, and a stack's
// load panel its own.
TEST(PageCaptions, CaptionsFollowAModelChangeOnABuiltPage)
{
    const QString unitIni = QDir(programDir()).filePath(QStringLiteral("unit.ini"));
    const QStringList unitaPrima = readTextLines(unitIni).value_or(QStringList{QStringLiteral("1")});
    const Progetto strada[] = {{"KAR703-A", true},  {"KAR705-A", true}, {"KAR703-A", true}, {"MZR502-A", false},
                               {"KAR705-A", true},  {"KAR701-A", true}, {"KAR705-A", true}, {"KAR703-A", false},
                               {"MZR502-A", true}};
    for (bool piedi : {false, true}) {
        ASSERT_TRUE(writeTextLines(unitIni, {piedi ? QStringLiteral("2") : QStringLiteral("1")}));
        ScopedMessageRecorder recorder;
        FormMDIControllo mw;
        FormVenue *venue = test::iniziaProgetto(mw, strada[0].modello, strada[0].sospeso);
        ASSERT_NE(venue, nullptr);
        for (const Progetto &p : strada) {
            const std::string nome = std::string(p.modello) + (p.sospeso ? " flown" : " stacked")
                                     + (piedi ? " feet" : " metres");
            SCOPED_TRACE(nome);
            if (mw.state().pagine.formAttivo == QLatin1String("ARRAY"))
                mw.commandSwitch(nav::Pagina::Venue);
            ASSERT_EQ(mw.state().pagine.formAttivo, "FormVenue") << recorder.texts().join(" | ").toStdString();
            test::pick(venue->ComboArrayModel, QString::fromLatin1(p.modello));
            if (venue->ArrayFLG_STACK->isChecked() == p.sospeso)
                (p.sospeso ? venue->ArrayFLG_SUSP : venue->ArrayFLG_STACK)->click();
            if (!p.sospeso)
                test::pick(venue->ComboSubModel2, venue->ComboSubModel2->itemText(1));
            mw.commandSwitch(nav::Pagina::Array);
            ASSERT_EQ(mw.state().pagine.formAttivo, "ARRAY") << recorder.texts().join(" | ").toStdString();
            ASSERT_EQ(mw.state().venue.flagSospeso, p.sospeso);
            controllaUnitaArray(mw.arrayPage(), mw.state(), piedi);
        }
    }
    writeTextLines(unitIni, unitaPrima);
}
