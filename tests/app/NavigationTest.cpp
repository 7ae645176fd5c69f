// The main window's page switches: guards, source rule and the body a page
// registers, driven through the toolbar buttons and the Design items.
#include "app/FormMDIControllo.h"
#include "shell/ShellWidgets.h"
#include "platform/Dialogs.h"
#include "mechanics/RiggingEngine.h"
#include "rigging/FormArrayConfig.h"
#include "venue/FormVenue.h"
#include "support/ModelloStampa.h"

#include <QAction>
#include <functional>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qlx;
using nav::Pagina;

namespace {

// A main window on its venue page in which every page but Venue and Array switches through a
// recording body. Each call logs "page<-source", applies that page's enablings and marks it
// active, so a test can tell whether a switch ran, from where, and what the toolbar shows
// afterwards.
class Navigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        mw.loadVenuePage();
        // Venue and Array keep their real switches; every other page gets the recording body, and
        // the lambda captures `p` by value so each body names its own page.
        for (Pagina p : nav::kPagine)
            if (p != Pagina::Venue && p != Pagina::Array)
                mw.registraSwitch(p, [this, p](const QString &sorgente) {
                    chiamate << nav::nomeAttivo(p) + QStringLiteral("<-") + sorgente;
                    // Enablings are applied for the page being entered before it is marked active,
                    // so later button checks read the new page's state.
                    mw.applicaAbilitazioni(p);
                    mw.state().pagine.formAttivo = nav::nomeAttivo(p);
                });
        // Messages from loading the venue page are dropped so each test sees only its own.
        recorder.clear();
    }

    void clickButton(Pagina p) { mw.toolbarButton(nav::pulsante(p))->click(); }

    ScopedMessageRecorder recorder;
    FormMDIControllo mw;
    QStringList chiamate;
};

} // namespace

TEST_F(Navigation, FromTheVenuePageOnlyTheRoadOnActs)
{
    EXPECT_EQ(mw.state().pagine.formAttivo, "FormVenue");
    for (Pagina p : {Pagina::Meccanica, Pagina::Spl, Pagina::Report, Pagina::Sub})
        mw.commandSwitch(p);
    // While flown, the Processor button does not act from the venue page either: no body call and
    // no message.
    mw.state().venue.flagSospeso = true;
    clickButton(Pagina::Processor);
    EXPECT_TRUE(chiamate.isEmpty()) << chiamate.join(", ").toStdString();
    EXPECT_TRUE(recorder.texts().isEmpty());

    // A stacked array reaches Processor Setting by its button while F5 stays off.
    mw.state().venue.flagSospeso = false;
    // Buttons and Design items are recomputed for the stacked design before the click; the F5 item
    // secondoD_120 stays off even so.
    mw.aggiornaPulsanti();
    EXPECT_FALSE(mw.menuItem("secondoD_120")->isEnabled());
    clickButton(Pagina::Processor);
    // The source in the log shows the switch ran from the venue page.
    EXPECT_EQ(chiamate, QStringList{"FormProcessor<-FormVenue"});
    EXPECT_FALSE(mw.toolbarButton("Command4")->isEnabled());
    EXPECT_TRUE(mw.menuItem("secondoD_110")->isEnabled());
    EXPECT_TRUE(mw.menuItem("secondoD_130")->isEnabled());
    EXPECT_FALSE(mw.menuItem("secondoD_90")->isEnabled());
}

TEST_F(Navigation, AnEnabledButtonAlwaysActs)
{
    // A button whose switch cannot act from the page on screen is shown
    // disabled; one that is enabled switches, or refuses with a message.
    int abilitati = 0;
    // Every start page, flown or stacked, two models and zero or two free subwoofers are crossed
    // with every target button.
    for (Pagina da : nav::kPagine)
        for (bool sospeso : {true, false})
            for (const catalogo::CodiceModello modello : {catalogo::Kar703, catalogo::Kar701})
                for (int liberi : {0, 2})
                    for (Pagina p : nav::kPagine) {
                        ProjectState &s = mw.state();
                        s.venue.flagSospeso = sospeso;
                        s.venue.codiceModello = modello;
                        s.sub.numSubFree = liberi;
                        // Rerun after the free-subwoofer count changes, as in
                        // TheReportRoadFollowsTheSubButton, so the toolbar matches the state being
                        // tried.
                        mw.spostaButton();
                        // Arrived on `da` as its switch leaves the toolbar.
                        mw.applicaAbilitazioni(da);
                        s.pagine.formAttivo = nav::nomeAttivo(da);
                        mw.aggiornaPulsanti();
                        PictureButton *b = mw.toolbarButton(nav::pulsante(p));
                        // Hidden or disabled buttons are out of scope here; only enabled ones must
                        // act.
                        if (b->isHidden() || !b->isEnabled())
                            continue;
                        ++abilitati;
                        chiamate.clear();
                        recorder.clear();
                        b->click();
                        // A click counts as acting if a recording body ran, a message was shown,
                        // or the active page changed, which covers the real Venue and Array
                        // switches that log nothing.
                        const bool agito = !chiamate.isEmpty() || !recorder.texts().isEmpty()
                                           || s.pagine.formAttivo != nav::nomeAttivo(da);
                        EXPECT_TRUE(agito) << b->objectName().toStdString() << " from "
                                           << nav::nomeAttivo(da).toStdString() << (sospeso ? " flown" : " stacked")
                                           << " model " << modello << " free " << liberi;
                    }
    // Keeps the loops from passing vacuously by skipping every button.
    EXPECT_GT(abilitati, 50);
}

TEST_F(Navigation, GuardsRefuseWithTheirMessageAndChangeNothing)
{
    struct Caso {
        const char *nome;
        std::function<void(ProjectState &)> prepara;
        Pagina target;
        QString messaggio;
        MsgIcon icona;
    };
    // Each case sets up one guard and names the target whose switch it must refuse.
    const Caso casi[] = {
        {"pin out of range",
         [](ProjectState &s) {
             s.pagine.formAttivo = "ARRAY";
             s.venue.flagSospeso = true;
             s.meccanica.foroFuoriRange = true;
         },
         Pagina::Meccanica, "Pin out of max range, try other configuration!", MsgIcon::None},
        // The mechanics are judged on the design as it is now, whatever tag
        // an earlier run left.
        {"two hoists", [](ProjectState &s) {
             s.pagine.formAttivo = "FormMeccanica";
             s.venue.flagSospeso = true;
             s.venue.numeroCasse = 8;
             s.venue.numSubSospesi = 0;
             s.meccanica.flag1PP = false;
             s.editor = {};
             // All computed results are zero except entry 1; with the tag reset to OK in the loop,
             // the refusal can come only from these results.
             s.editor.calcolati.fill(0.0);
             s.editor.calcolati[1] = -45.0;
         },
         Pagina::Processor, "TWO HOIST HANGING NOT POSSIBLE!", MsgIcon::Critical},
        {"unbalanced stack", [](ProjectState &s) {
             s.pagine.formAttivo = "FormSpl";
             s.venue.flagSospeso = false;
             s.venue.numeroCasse = 6;
             // Six boxes, no stacked subs: a stage angle of 15 gives the unbalanced message, while
             // 5 in the next case balances but fails the tilt test.
             s.venue.angoloStage = 15;
             s.angoli = {};
             s.sub.numSubStack = 0;
         },
         Pagina::Processor, "System unbalanced, try other configuration", MsgIcon::Critical},
        {"balanced stack failing the tilt test", [](ProjectState &s) {
             s.pagine.formAttivo = "FormSpl";
             s.venue.flagSospeso = false;
             s.venue.numeroCasse = 6;
             s.venue.angoloStage = 5;
             s.angoli = {};
             s.sub.numSubStack = 0;
         },
         Pagina::Processor, "System balanced but NOT SAFE: +/- 10° Test failure, try other configuration",
         MsgIcon::Critical},
    };
    // The same window serves every case, so the out-of-range flag, tag and model are reset before
    // each preparation.
    for (const Caso &c : casi) {
        ProjectState &s = mw.state();
        s.meccanica.foroFuoriRange = false;
        s.meccanica.tag = "OK";
        s.venue.codiceModello = catalogo::Kar703;
        c.prepara(s);
        // The results set here stand as those worked out for this design.
        s.meccanica.progetto = s.stack.progetto = rig::progettoMeccanico(s);
        const QString prima = s.pagine.formAttivo;
        recorder.clear();
        mw.commandSwitch(c.target);
        // Exactly one message: the refusal, and nothing shown beside it.
        ASSERT_EQ(recorder.messages().size(), 1) << c.nome;
        EXPECT_EQ(recorder.messages()[0].text, c.messaggio) << c.nome;
        EXPECT_EQ(recorder.messages()[0].icon, c.icona) << c.nome;
        // A refused switch leaves the active page and the body log untouched.
        EXPECT_EQ(s.pagine.formAttivo, prima) << c.nome;
        EXPECT_TRUE(chiamate.isEmpty()) << c.nome;
    }
}

TEST_F(Navigation, TheKar701RoadFromTheArrayPageSkipsTheStopTest)
{
    ProjectState &s = mw.state();
    s.pagine.formAttivo = "ARRAY";
    s.venue.codiceModello = catalogo::Kar701;
    s.venue.flagSospeso = true;
    s.meccanica.tag = "STOP";
    // The Design item 120 is clicked from the array page; with Kar701 the STOP tag raises no
    // message and the Processor body runs.
    mw.secondoD_Click(120);
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_EQ(chiamate, QStringList{"FormProcessor<-ARRAY"});
}

TEST_F(Navigation, ABlinkingBannerRefusesItsSwitchEvenFromAPageItDoesNotActFrom)
{
    auto *venue = qobject_cast<FormVenue *>(mw.page("FormVenue"));
    ASSERT_NE(venue, nullptr);
    const struct {
        const char *nome;
        Pagina target;
        std::function<void()> accendi;
    } casi[] = {
        {"venue banner, Array Configuration", Pagina::Array,
         [&] {
             venue->aggiungiWarning("coverage");
             ASSERT_TRUE(venue->warningBlinking());
         }},
        {"array banner, Detailed Mechanics", Pagina::Meccanica,
         [&] {
             // A banner of the design the page worked out.
             mw.arrayPage();
             // The array page is built, the mechanics aligned to it, and only then its timer
             // started, after which its banner blinks.
             mw.allineaMeccanica();
             mw.arrayPage()->timerOn();
             ASSERT_TRUE(mw.arrayPage()->warningBlinking());
         }},
    };
    for (const auto &c : casi) {
        // The banner lit stays lit for the later case too; each case checks only the message of
        // its own switch.
        c.accendi();
        mw.state().pagine.formAttivo = "FormSpl"; // neither switch acts from here
        recorder.clear();
        mw.commandSwitch(c.target);
        EXPECT_EQ(recorder.texts(),
                  QStringList{"Warning status active, please check the configuration before proceeding"})
            << c.nome;
        EXPECT_EQ(mw.state().pagine.formAttivo, "FormSpl") << c.nome;
    }
}

TEST_F(Navigation, TheReportRoadFollowsTheSubButton)
{
    ProjectState &s = mw.state();
    s.pagine.formAttivo = "FormSpl";
    s.sub.numSubFree = 2;
    mw.spostaButton();
    mw.commandSwitch(Pagina::Report); // with SUB shown the report comes after SUB
    EXPECT_TRUE(chiamate.isEmpty());
    mw.commandSwitch(Pagina::Sub);
    mw.commandSwitch(Pagina::Report);
    // The report's source is FormSubForm because the Sub body marked that page active.
    EXPECT_EQ(chiamate, (QStringList{"FormSubForm<-FormSpl", "FormReport<-FormSubForm"}));
    // With the report reached, item 131 is on and 130 off.
    EXPECT_TRUE(mw.menuItem("secondoD_131")->isEnabled());
    EXPECT_FALSE(mw.menuItem("secondoD_130")->isEnabled());
}
