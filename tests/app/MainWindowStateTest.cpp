// What the main window shows of the program's state as a user moves about:
// the caption, the page the commands act from after New and Open, the way
// back past a blinking venue warning, and the questions asked before saving.
#include "ProjectFixture.h"

#include "controls/PictureBox.h"
#include "controls/Venue.h"
#include "rigging/FormArrayConfig.h"
#include "shell/ShellWidgets.h"
#include "support/Shots.h"
#include "venue/VenueSplFeed.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <optional>

namespace qlx::testing {
namespace {

using nav::Pagina;

// The road from the venue page, one page further each time.
const Pagina kStrada[] = {Pagina::Array, Pagina::Meccanica, Pagina::Processor, Pagina::Spl, Pagina::Report};

class MainWindowState : public ProjectWindow {
protected:
    // Walks the road to its `passi`-th page with the toolbar, as a user does.
    void cammina(int passi)
    {
        for (int i = 0; i < passi; ++i) {
            PictureButton *b = mw->toolbarButton(nav::pulsante(kStrada[i]));
            ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
            b->click();
            ASSERT_EQ(mw->state().pagine.formAttivo, nav::nomeAttivo(kStrada[i]))
                << recorder.texts().join(" | ").toStdString();
        }
    }
    // The venue page on screen in every respect.
    void sullaVenue(const char *dove)
    {
        SCOPED_TRACE(dove);
        EXPECT_EQ(mw->state().pagine.formAttivo, "FormVenue");
        EXPECT_TRUE(mw->isPageVisible(venue));
        for (const char *altra : {"FormArrayConfig", "FormMeccanica", "FormProcessor", "FormSpl", "FormReport"})
            EXPECT_FALSE(mw->isPageVisible(mw->page(QLatin1String(altra)))) << altra;
        EXPECT_FALSE(mw->toolbarButton("Command1")->isEnabled());
        EXPECT_TRUE(mw->toolbarButton("Command2")->isEnabled());
        EXPECT_TRUE(mw->menuItem("secondoD_100")->isEnabled());
        for (int v : {90, 110, 120, 130})
            EXPECT_FALSE(mw->menuItem(QStringLiteral("secondoD_%1").arg(v))->isEnabled()) << v;
    }
};

TEST_F(MainWindowState, CaptionNamesTheOpenProjectOnEveryPage)
{
    ASSERT_TRUE(saveAs(path("caption")));
    const QString attesa = mw->tag() + " - " + path("caption.qlx");
    EXPECT_EQ(mw->windowTitle(), attesa);
    cammina(2);
    EXPECT_EQ(mw->windowTitle(), attesa);
    mw->toolbarButton("Command2")->click();
    mw->toolbarButton("Command1")->click();
    ASSERT_EQ(mw->state().pagine.formAttivo, "FormVenue");
    EXPECT_EQ(mw->windowTitle(), attesa);

    // A project read from another file names that one, whatever page follows.
    ASSERT_TRUE(QFile::copy(path("caption.qlx"), path("other.qlx")));
    open(path("other.qlx"));
    cammina(3);
    EXPECT_EQ(mw->windowTitle(), mw->tag() + " - " + path("other.qlx"));

    // The start project, by New or by Open, is named as at start, not by the
    // program's folder.
    const QString allAvvio = QStringLiteral("  QLX Line Array VELARIUM v.4.22 - start.qlx ");
    recorder.queueAnswer(MsgResult::Yes);
    mw->secondoF_Click(20);
    EXPECT_EQ(mw->windowTitle(), allAvvio);
    cammina(2);
    EXPECT_EQ(mw->windowTitle(), allAvvio);
    mw->toolbarButton("Command2")->click();
    mw->toolbarButton("Command1")->click();
    open(path("other.qlx"));
    open(path("PROJECT/../PROJECT/start.qlx"));
    EXPECT_EQ(mw->windowTitle(), allAvvio);
}

TEST_F(MainWindowState, NewFromAnyPageLeavesTheProgramOnTheVenuePage)
{
    for (int passi = 1; passi <= int(std::size(kStrada)); ++passi) {
        SCOPED_TRACE(passi);
        cammina(passi);
        recorder.clear();
        recorder.queueAnswer(MsgResult::Yes);
        mw->secondoF_Click(20);
        mw->projectInfo()->close();
        sullaVenue("after New");
        // File > Open and the road act from it again.
        recorder.clear();
        open(mw->startProjectPath());
        EXPECT_FALSE(recorder.texts().contains("Function available only in FormVenue screen!"));
        sullaVenue("after Open");
        mw->toolbarButton("Command2")->click();
        EXPECT_EQ(mw->state().pagine.formAttivo, "ARRAY");
        mw->toolbarButton("Command1")->click();
        ASSERT_EQ(mw->state().pagine.formAttivo, "FormVenue");
    }
}

TEST_F(MainWindowState, BlinkingVenueWarningHoldsTheUserOnTheVenuePageAfterTheLogo)
{
    // The logo shows the venue page and leaves the toolbar acting as from the
    // mechanics page; a warning made there refuses every page past the venue
    // page, as a fresh program given the design refuses Array Configuration.
    cammina(2);
    mw->label3Click();
    ASSERT_TRUE(mw->isPageVisible(venue));
    ASSERT_EQ(mw->state().pagine.formAttivo, "FormMeccanica");
    venue->aggiungiWarning("a warning to mend on the venue page");
    ASSERT_TRUE(mw->venueWarningBlinking());
    for (const char *pulsante : {"Command2", "Command5", "Command4", "Command3", "Command7"}) {
        SCOPED_TRACE(pulsante);
        recorder.clear();
        mw->toolbarButton(pulsante)->click();
        if (mw->toolbarButton(pulsante)->isEnabled()) {
            EXPECT_EQ(recorder.texts(),
                      QStringList{"Warning status active, please check the configuration before proceeding"});
        }
        EXPECT_TRUE(mw->isPageVisible(venue));
        EXPECT_EQ(mw->state().pagine.formAttivo, "FormMeccanica");
    }

    // Mended there, the way on opens again.
    venue->ricalcola();
    ASSERT_FALSE(mw->venueWarningBlinking());
    recorder.clear();
    mw->toolbarButton("Command5")->click();
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_TRUE(mw->isPageVisible(mw->page("FormMeccanica")));
}

TEST_F(MainWindowState, AnUntouchedProjectHasNothingToSave)
{
    // As the splash starts it: the project information is set, then shown.
    mw = std::make_unique<FormMDIControllo>();
    mw->show();
    mw->runLoad();
    mw->projectInfo()->close();
    EXPECT_FALSE(mw->progettoModificato());
    recorder.clear();
    recorder.queueAnswer(MsgResult::Yes);
    mw->secondoO_Click();
    EXPECT_EQ(recorder.texts(), (QStringList{"Switch to English units?", "The application must be restarted"}));
    EXPECT_EQ(readAll(path("unit.ini")), QByteArray("2\r\n"));
}

TEST_F(MainWindowState, SaveAsOverAnExistingFileAsksOnce)
{
    ASSERT_TRUE(saveAs(path("twice")));
    enter(venue->TextFL_lenght, "50");
    recorder.clear();
    recorder.queueAnswer(MsgResult::Yes);
    ASSERT_TRUE(saveAs(path("twice.qlx")));
    // The file dialog leaves the question to the program, which asks it on
    // the name as completed.
    EXPECT_FALSE(lastDialog.confirmOverwrite);
    EXPECT_EQ(recorder.texts(), QStringList{"The file already exists. Overwrite?"});
    EXPECT_TRUE(readAll(path("twice.qlx")).contains("\r\n50\r\n"));
}

// In a window narrower than the venue page's columns the page keeps its
// drawing wide enough for every caption, and is cut at the right like any
// page too large for the window: the same page whatever the road into it,
// its captions and the SPL strip's texts inside the picture and apart.
TEST_F(MainWindowState, TheVenueDrawingKeepsRoomForItsCaptionsInASmallWindow)
{
    // A J-line stack beside free-standing subwoofers: the longest captions.
    auto progetta = [&] {
        venue->ArrayFLG_STACK->click();
        pickCount("5");
        scegli(venue->ComboSubModel, "KAB406-A", [&] { venue->inputs->ComboSubModel_Click(); });
        scegli(venue->ComboSubNumber, "8", [&] { venue->inputs->ComboSubNumber_Click(); });
    };
    // The SPL strip under the section, drawn again by the page's own feed:
    // its texts, its title and the warning that stands in for a stack's
    // prediction lie whole in what shows of it, none over another.
    auto strisciaLeggibile = [&] {
        Venue *g = venue->Grafico;
        const PictureBox *striscia = g->scoreboard2();
        std::vector<std::pair<QString, QRectF>> testi;
        PictureBox::setTextObserverForTests([&](const PictureBox &p, const QString &t, const QRectF &r) {
            // The face is fixed-pitch: trailing spaces leave no ink.
            qsizetype fine = t.size();
            while (fine > 0 && t.at(fine - 1).isSpace())
                --fine;
            if (&p == striscia && fine > 0)
                testi.emplace_back(t, QRectF(r.x(), r.y(), r.width() * double(fine) / double(t.size()), r.height()));
        });
        valorizzaSpl2(*venue, false);
        PictureBox::setTextObserverForTests({});
        ASSERT_FALSE(testi.empty());
        for (const char *nome : {"titoloSPL", "SPLstackedWarning"}) {
            const QLabel *l = striscia->findChild<QLabel *>(QLatin1String(nome));
            EXPECT_TRUE(l->isVisibleTo(g)) << nome;
            testi.emplace_back(QLatin1String(nome), QRectF(l->geometry()));
        }
        // A text's cell is two pixels taller than its letters at either end.
        const QRectF visibile =
            (QRectF(g->rect()).translated(-striscia->pos()) & QRectF(striscia->rect())).adjusted(0, -2, 0, 2);
        for (size_t i = 0; i < testi.size(); ++i) {
            const auto &[testo, box] = testi[i];
            EXPECT_TRUE(visibile.contains(box)) << '"' << testo.toStdString() << "\" at " << box.x() << ','
                                                << box.y() << ' ' << box.width() << " in " << visibile.width();
            // Read apart: six pixels or more between them.
            for (size_t j = i + 1; j < testi.size(); ++j)
                EXPECT_FALSE(box.adjusted(-3, 0, 3, 0).intersects(testi[j].second))
                    << '"' << testo.toStdString() << "\" and \"" << testi[j].first.toStdString() << '"';
        }
    };
    // The first window fills the screen (the test screen is 800 pixels
    // wide); then one made small by hand.
    struct Finestra {
        const char *nome;
        std::optional<QSize> misura;
    };
    auto pagina = [&](const char *strada, const Finestra &f, bool subLiberi) {
        SCOPED_TRACE(strada);
        QApplication::processEvents();
        if (f.misura)
            EXPECT_EQ(mw->size(), *f.misura);
        else
            EXPECT_TRUE(mw->isMaximized());
        const Venue *g = venue->Grafico;
        for (const char *nome : {"WarningSub", "LabelS10", "LabelS10N"}) {
            const QLabel *l = g->findChild<QLabel *>(QLatin1String(nome));
            EXPECT_EQ(l->isVisibleTo(g), subLiberi) << nome;
            const QRect dove(l->mapTo(g, QPoint()), l->size());
            EXPECT_TRUE(g->rect().contains(dove)) << nome << " at " << dove.x() << " " << dove.width() << " in "
                                                  << g->width();
        }
        if (subLiberi)
            strisciaLeggibile();
        return venue->size();
    };
    for (const Finestra &f : {Finestra{"first window", std::nullopt}, Finestra{"800 x 600", QSize(800, 600)},
                              Finestra{"smallest", mw->minimumSize()}}) {
        SCOPED_TRACE(f.nome);
        start();
        if (f.misura) {
            mw->showNormal();
            mw->resize(*f.misura);
        }
        const QSize fresca = pagina("fresh", f, false);
        progetta();
        const QSize progettata = pagina("designed", f, true);
        const QString file = path(QString::fromLatin1(f.nome) + QStringLiteral(".qlx"));
        ASSERT_TRUE(saveAs(file));
        recorder.queueAnswer(MsgResult::Yes);
        mw->secondoF_Click(20);
        EXPECT_EQ(pagina("after New", f, false), fresca);
        open(file);
        // The stack opened is laid out as the stack designed.
        EXPECT_EQ(pagina("after Open", f, true), progettata);
        test::shot(mw.get(), QStringLiteral("venue_small_window_%1").arg(QLatin1String(f.nome)));
        test::shot(venue, QStringLiteral("venue_small_window_%1_page").arg(QLatin1String(f.nome)));
    }
}

} // namespace
} // namespace qlx::testing
