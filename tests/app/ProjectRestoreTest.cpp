// Saving and reopening projects through the main window's File commands.
#include "ProjectFixture.h"

#include "app/FormProjectInfo.h"

#include <QAction>
#include <QFileInfo>

using namespace qlx;
using namespace qlx::testing;
using namespace qlx::progetto;

namespace {

// The start-up project as the shipped start.qlx holds it: the venue page's
// defaults and the project-information defaults, the date read as today.
QStringList vociDiPartenza(FormMDIControllo &mw)
{
    QStringList v = mw.raccogliVoci();
    v[59] = QStringLiteral("- insert author's name - ");
    v[60] = QStringLiteral("- insert Project's name -");
    v[61] = QStringLiteral("init");
    v[62] = QStringLiteral("--");
    return v;
}

} // namespace

TEST_F(ProjectWindow, ShippedStartProjectIsTheWriterOutputOfTheStartUpDefaults)
{
    const QByteArray atteso = scriviProgetto(vociDiPartenza(*mw));
    const QString shipped = QStringLiteral(QLX_SOURCE_DATA_DIR "/PROJECT/start.qlx");
    if (qEnvironmentVariableIsSet("QLX_WRITE_START_QLX"))
        writeAll(shipped, atteso);
    EXPECT_EQ(readAll(shipped), atteso) << "regenerate with QLX_WRITE_START_QLX=1";
}

TEST_F(ProjectWindow, SaveNewOpenBringsBackEveryEntryAndTheSameBytes)
{
    pickModel("KAR701-A");
    pickCount("8");
    enter(venue->TextFL_lenght, "45.5");
    venue->FlagPlane1->setChecked(true);
    venue->SuspFLG_Manual->setChecked(true);
    mw->state().info.nomeProgetto = "Hall";
    const QStringList prima = mw->raccogliVoci();
    ASSERT_NE(prima, vociDiPartenza(*mw));
    recorder.clear();

    const QString file = path("hall.qlx");
    ASSERT_TRUE(saveAs(path("hall")));
    EXPECT_EQ(mw->windowTitle(), mw->tag() + " - " + file);
    EXPECT_TRUE(mw->menuItem("secondoF_40")->isEnabled());
    const QByteArray salvato = readAll(file);
    EXPECT_EQ(salvato, scriviProgetto(prima));

    recorder.queueAnswer(MsgResult::Yes);
    mw->secondoF_Click(20); // New
    EXPECT_EQ(comboText(venue->ComboArrayModel), "KAR703-A");
    EXPECT_EQ(mw->state().pagine.percorsoProgetto, mw->startProjectPath());

    open(file);
    EXPECT_EQ(mw->raccogliVoci(), prima) << recorder.texts().join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(mw->state().venue.floorLunghezza, 45.5);
    EXPECT_TRUE(mw->state().venue.pl1Attivo);
    EXPECT_EQ(mw->state().venue.numeroCasse, 8);
    EXPECT_TRUE(mw->menuItem("secondoF_40")->isEnabled());

    mw->secondoF_Click(40); // Save
    EXPECT_EQ(readAll(file), salvato);
}
