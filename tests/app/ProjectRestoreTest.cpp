// Saving and reopening projects through the main window's File commands.
#include "ProjectFixture.h"

#include "app/FormProjectInfo.h"
#include "app/SplSubSwitches.h"
#include "pages/FormSubForm.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "support/SmallFilesystem.h"
#include "support/ModelloStampa.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QFileInfo>
#include <functional>
#include <optional>
#include <vector>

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

// An environment variable set for one test, then put back.
struct Ambiente {
    const char *nome;
    std::optional<QByteArray> prima;
    Ambiente(const char *n, const QString &valore)
        : nome(n), prima(qEnvironmentVariableIsSet(n) ? std::optional<QByteArray>(qgetenv(n)) : std::nullopt)
    {
        qputenv(nome, QFile::encodeName(valore));
    }
    ~Ambiente() { prima ? void(qputenv(nome, *prima)) : void(qunsetenv(nome)); }
};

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

TEST_F(ProjectWindow, AFailedSaveKeepsTheOldFileCaptionAndPath)
{
    const QString caption = mw->windowTitle();
    const QString progetto = mw->state().pagine.percorsoProgetto;
    QDir().mkpath(path("taken.qlx")); // a folder in the file's place
    struct Caso {
        QString file;
    };
    const Caso casi[] = {{path("taken.qlx")}, {path("no/such/folder/p.qlx")}};
    for (const Caso &c : casi) {
        recorder.clear();
        EXPECT_FALSE(mw->saveProjectFile(c.file)) << c.file.toStdString();
        ASSERT_EQ(recorder.messages().size(), 1);
        EXPECT_TRUE(recorder.texts()[0].startsWith("The project could not be saved to "));
        EXPECT_EQ(recorder.messages()[0].icon, MsgIcon::Critical);
        EXPECT_EQ(mw->windowTitle(), caption);
        EXPECT_EQ(mw->state().pagine.percorsoProgetto, progetto);
        EXPECT_FALSE(mw->menuItem("secondoF_40")->isEnabled());
    }
    // Through Save As the item stays off as well.
    EXPECT_FALSE(saveAs(path("no/such/folder/p.qlx")));
    EXPECT_FALSE(mw->menuItem("secondoF_40")->isEnabled());

    // An existing project is replaced whole or not at all.
    ASSERT_TRUE(mw->saveProjectFile(path("keep.qlx")));
    const QByteArray vecchio = readAll(path("keep.qlx"));
    QFile::setPermissions(path("keep.qlx"), QFileDevice::ReadOwner);
    enter(venue->TextFL_lenght, "50");
    EXPECT_EQ(readAll(path("keep.qlx")), vecchio);
}

// A save that does not fit on the disk is reported with the file and the
// reason, the disk full, whether it was full before the save or filled up
// during it, and is not taken as done; the project saved there before keeps
// every byte. On real small file systems, full or with room for part of the
// file, where they can be mounted, and on any machine with the stand-in full
// disk that lets part of it through.
TEST_F(ProjectWindow, ASaveThatDoesNotFitIsReportedAndKeepsTheSavedProject)
{
    FullDisks pieni(path("PROJECT"), {100}, FullDisks::PartFits::Yes);
    // Long notes make a file larger than the room a disk that takes part of it leaves.
    mw->state().info.noteProgetto = QString(3 * FullDisks::kRealRoom, QLatin1Char('n'));
    int n = 0;
    for (const auto &c : pieni.disks()) {
        const QString file = QDir(c.folder).filePath(QStringLiteral("keep.qlx"));
        ASSERT_TRUE(mw->saveProjectFile(file)) << c.name;
        const QByteArray vecchio = readAll(file);
        const QString caption = mw->windowTitle();
        // A change the failed save must not take.
        enter(venue->TextFL_lenght, QString::number(50 + 10 * n++));
        ASSERT_TRUE(mw->progettoModificato()) << c.name;
        pieni.makeFull(c);
        recorder.clear();
        EXPECT_FALSE(mw->saveProjectFile(file)) << c.name;
        EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("The project could not be saved to %1: No space left on "
                                                               "device. The file there, if any, is unchanged.")
                                                    .arg(QDir::toNativeSeparators(file))})
            << c.name;
        EXPECT_EQ(readAll(file), vecchio) << c.name;
        EXPECT_EQ(mw->windowTitle(), caption) << c.name;
        EXPECT_TRUE(mw->progettoModificato()) << c.name << ": a failed save is not taken as saved";
        const QStringList resti = QDir(c.folder).entryList({QStringLiteral("keep*")}, QDir::Files);
        EXPECT_EQ(resti, QStringList{QStringLiteral("keep.qlx")}) << c.name;
        pieni.makeRoom();
    }
}

// A project file is at most 146 lines of a box's longest text; anything
// larger is refused unread, naming the file, and nothing changes.
TEST_F(ProjectWindow, AFileLargerThanAProjectCanBeIsRefusedUnread)
{
    const QByteArray gut = readAll(path("PROJECT/start.qlx"));
    struct Caso {
        const char *nome;
        qint64 byte;
        bool aperto;
    };
    const Caso casi[] = {
        {"a good file padded to the bound", kMaxByte, true},
        {"one byte more", kMaxByte + 1, false},
        {"100 MB", qint64(100) << 20, false},
    };
    for (const Caso &c : casi) {
        const QString file = path(QStringLiteral("big %1.qlx").arg(c.byte));
        const QString prima = mw->state().pagine.percorsoProgetto;
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(gut);
            ASSERT_TRUE(f.resize(c.byte)); // the rest reads as zero bytes
        }
        recorder.clear();
        open(file);
        if (c.aperto) {
            EXPECT_TRUE(recorder.texts().isEmpty()) << c.nome << ": " << recorder.texts().join('|').toStdString();
            EXPECT_EQ(mw->state().pagine.percorsoProgetto, file) << c.nome;
            continue;
        }
        EXPECT_EQ(recorder.texts(),
                  QStringList{QStringLiteral("The file %1 cannot be a project file: it holds %2 bytes, more than the %3 "
                                             "bytes such a file can hold. It was not opened.")
                                  .arg(QDir::toNativeSeparators(file))
                                  .arg(c.byte)
                                  .arg(kMaxByte)})
            << c.nome;
        EXPECT_EQ(mw->state().pagine.percorsoProgetto, prima) << c.nome;
    }
}

TEST_F(ProjectWindow, OpeningAMissingFileLeavesCaptionAndPath)
{
    const QString caption = mw->windowTitle();
    const QString progetto = mw->state().pagine.percorsoProgetto;
    const QStringList voci = mw->raccogliVoci();
    open(path("gone.qlx"));
    EXPECT_EQ(recorder.texts(), QStringList{"Error reaing file: " + path("gone.qlx")});
    EXPECT_EQ(mw->windowTitle(), caption);
    EXPECT_EQ(mw->state().pagine.percorsoProgetto, progetto);
    EXPECT_EQ(mw->raccogliVoci(), voci);

    recorder.clear();
    open(path("notes.txt"));
    EXPECT_EQ(recorder.texts(), QStringList{"Select a correct file: QLX project file (*.qlx)"});
    EXPECT_EQ(lastDialog.filter, "QLX project file (*.qlx)");
    EXPECT_EQ(QDir(lastDialog.directory), QDir(dir.path())) << "where gone.qlx was asked for";
}

// Open and Save As start in the user's own folder, then in the one a file
// was last chosen in; never in the program's PROJECT folder, which a rebuild
// of the program replaces.
TEST_F(ProjectWindow, FileDialogsStartInTheUsersFolderThenInTheLastOneUsed)
{
    const Ambiente home("HOME", path("home"));
    const Ambiente xdg("XDG_CONFIG_HOME", path("home/.config"));
    ASSERT_TRUE(QDir().mkpath(path("home/Documents")));
    ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
    start();
    const auto proposta = [this] { return QDir(lastDialog.directory); };

    openAnswer.clear();
    mw->openProjectFile(); // cancelled: no folder chosen
    EXPECT_EQ(proposta(), QDir(path("home/Documents")));
    ASSERT_TRUE(saveAs(path("elsewhere/hall")));
    EXPECT_EQ(proposta(), QDir(path("home/Documents")));
    open(path("elsewhere/hall.qlx"));
    EXPECT_EQ(proposta(), QDir(path("elsewhere")));
    // The start project comes from New, and leaves the folder as it was.
    recorder.queueAnswer(MsgResult::Yes);
    mw->secondoF_Click(20);
    ASSERT_EQ(mw->state().pagine.percorsoProgetto, mw->startProjectPath());
    ASSERT_TRUE(saveAs(path("home/Documents/copy")));
    EXPECT_EQ(proposta(), QDir(path("elsewhere")));

    // The folder last used since removed, and no Documents folder: the home folder.
    ASSERT_TRUE(QDir(path("home/Documents")).removeRecursively());
    open(path("elsewhere/hall.qlx"));
    EXPECT_EQ(proposta(), QDir(path("home")));
    start();
    openAnswer.clear();
    mw->openProjectFile();
    EXPECT_EQ(proposta(), QDir(path("home")));
}

// Whatever the user does with a file of the program's PROJECT folder (File >
// Open of the start project, however its path is spelt or linked, a refused
// Save As over it, a Save As beside it), the next Open and Save As propose the
// folder used before elsewhere, or the user's Documents folder: a rebuild
// replaces what is saved in the PROJECT folder.
TEST_F(ProjectWindow, FileDialogsNeverProposeTheProgramsProjectFolder)
{
    const Ambiente home("HOME", path("home"));
    const Ambiente xdg("XDG_CONFIG_HOME", path("home/.config"));
    ASSERT_TRUE(QDir().mkpath(path("home/Documents")));
    ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
    ASSERT_TRUE(QDir().mkpath(path("PROJECT/mine")));
    ASSERT_TRUE(QFile::link(path("PROJECT"), path("linked")));
    start();
    ASSERT_TRUE(saveAs(path("elsewhere/hall.qlx")));
    ASSERT_TRUE(QFile::copy(path("elsewhere/hall.qlx"), path("PROJECT/mine.qlx")));

    struct Strada {
        const char *nome;
        std::function<void()> passo;
    };
    const Strada strade[] = {
        {"File > Open of the start project", [this] { open(mw->startProjectPath()); }},
        {"File > Open of the start project through PROJECT/..",
         [this] { open(path("PROJECT/../PROJECT/start.qlx")); }},
        {"File > Open of the start project through a link to PROJECT", [this] { open(path("linked/start.qlx")); }},
        {"Save As refused over the start project", [this] { EXPECT_FALSE(saveAs(mw->startProjectPath())); }},
        {"Save As beside the start project",
         [this] {
             QFile::remove(path("PROJECT/mine.qlx"));
             EXPECT_TRUE(saveAs(path("PROJECT/mine.qlx")));
         }},
        {"Save As in a folder inside PROJECT",
         [this] {
             QFile::remove(path("PROJECT/mine/hall.qlx"));
             EXPECT_TRUE(saveAs(path("PROJECT/mine/hall.qlx")));
         }},
        {"File > Open of a copy inside PROJECT", [this] { open(path("PROJECT/mine.qlx")); }},
    };
    for (const bool primaAltrove : {false, true}) {
        for (const Strada &s : strade) {
            SCOPED_TRACE(std::string(s.nome) + (primaAltrove ? ", after a project opened elsewhere" : ", first"));
            start();
            if (primaAltrove)
                open(path("elsewhere/hall.qlx"));
            s.passo();
            const QString attesa = QDir(primaAltrove ? path("elsewhere") : path("home/Documents")).canonicalPath();
            saveAnswer.clear(); // cancelled: only the proposal is looked at
            EXPECT_FALSE(mw->saveProjectAs());
            EXPECT_EQ(QDir(lastDialog.directory).canonicalPath(), attesa) << "Save As";
            openAnswer.clear();
            mw->openProjectFile();
            EXPECT_EQ(QDir(lastDialog.directory).canonicalPath(), attesa) << "Open";
        }
    }
    // The start project opened that way is still never written over.
    const QByteArray avvio = readAll(mw->startProjectPath());
    open(mw->startProjectPath());
    recorder.clear();
    EXPECT_FALSE(saveAs(mw->startProjectPath()));
    EXPECT_EQ(recorder.texts(), QStringList{"This file is a system file. You cannot select it."});
    EXPECT_EQ(readAll(mw->startProjectPath()), avvio);
}

TEST_F(ProjectWindow, OnlyTheProgramsOwnStartProjectIsProtected)
{
    const QByteArray start = readAll(mw->startProjectPath());
    struct Caso {
        QString scelta;
        const char *messaggio; // nullptr: saved
    };
    QDir().mkpath(path("elsewhere"));
    const Caso casi[] = {
        {path("PROJECT/start.qlx"), "This file is a system file. You cannot select it."},
        {path("PROJECT/../PROJECT/start.qlx"), "This file is a system file. You cannot select it."},
        {path("PROJECT/start"), "This file is a system file. You cannot select it."},
        {path("elsewhere/restart.qlx"), nullptr},
        {path("elsewhere/start.qlx"), nullptr},
    };
    for (const Caso &c : casi) {
        recorder.clear();
        const bool salvato = saveAs(c.scelta);
        if (c.messaggio) {
            EXPECT_FALSE(salvato) << c.scelta.toStdString();
            EXPECT_EQ(recorder.texts(), QStringList{c.messaggio}) << c.scelta.toStdString();
        } else {
            EXPECT_TRUE(salvato) << c.scelta.toStdString();
            EXPECT_TRUE(QFileInfo::exists(c.scelta));
        }
    }
    EXPECT_EQ(readAll(mw->startProjectPath()), start);

    // After New the project is the start project: Save refuses it.
    recorder.clear();
    recorder.queueAnswer(MsgResult::Yes);
    mw->secondoF_Click(20);
    recorder.clear();
    enter(venue->TextFL_lenght, "50");
    mw->secondoF_Click(40);
    EXPECT_EQ(recorder.texts(), QStringList{"You cannot save on sytem file start.qlx"});
    EXPECT_EQ(readAll(mw->startProjectPath()), start);

    // Opening it through Open turns Save off; another project turns it on.
    open(path("elsewhere/restart.qlx"));
    EXPECT_TRUE(mw->menuItem("secondoF_40")->isEnabled());
    open(path("PROJECT/start.qlx"));
    EXPECT_FALSE(mw->menuItem("secondoF_40")->isEnabled());
}

// The start project, by New or by Open, is the design a fresh program shows
// in either unit: in feet too, without a message (its metre values, read as
// feet, would be out of range) and with the fresh start's entries.
TEST_F(ProjectWindow, TheStartProjectIsTheFreshStartInEitherUnit)
{
    const char *const unita[] = {"1", "2"};
    for (const char *u : unita) {
        for (const bool perNew : {true, false}) {
            const std::string caso = std::string("unit ") + u + (perNew ? ", New" : ", Open start.qlx");
            writeAll(path("unit.ini"), QByteArray(u) + "\r\n");
            start();
            QStringList atteso = vociDiPartenza(*mw);
            atteso[61] = todayShortDate();
            // A design of its own first: the start project must replace all of it.
            pickModel("KAR701-A");
            pickCount("8");
            enter(venue->TextFL_lenght, "50");
            recorder.clear();
            if (perNew) {
                recorder.queueAnswer(MsgResult::Yes); // without saving
                mw->secondoF_Click(20);
            } else {
                open(mw->startProjectPath());
            }
            const QStringList attesi =
                perNew ? QStringList{"Start a new project without saving?",
                                     "Opening default project file. Make your modification to standard configuration"}
                       : QStringList{};
            EXPECT_EQ(recorder.texts(), attesi) << caso;
            EXPECT_EQ(mw->raccogliVoci(), atteso) << caso;
            EXPECT_FALSE(mw->progettoModificato()) << caso;
        }
    }
}

// A delay loaded on the SUB page belongs to the design it was worked out
// for: Open and New leave none loaded, the SUB page built or not, and the
// report prints none.
TEST_F(ProjectWindow, OpenAndNewLeaveNoSubwooferDelayLoaded)
{
    scegli(venue->ComboSubModel, QStringLiteral("KAB406-A"), [this] { venue->inputs->ComboSubModel_Click(); });
    ASSERT_TRUE(saveAs(path("floor")));
    setPrinterPdfPath(path("report.pdf"));
    for (const bool perNew : {false, true}) {
        SCOPED_TRACE(perNew ? "New" : "Open");
        for (int voce : {100, 110, 120, 130, 131})
            mw->secondoD_Click(voce);
        ASSERT_EQ(mw->state().pagine.formAttivo, "FormSubForm") << recorder.texts().join(" | ").toStdString();
        FormSubForm *sub = paginaSub(*mw);
        sub->distance->setText(QStringLiteral("5"));
        sub->distanzaInvio(sub->distance);
        sub->Load->click();
        ASSERT_NE(mw->state().ritardoSub, 0.0);
        ASSERT_NE(sub->LoadedTime->text(), "- no delay time loaded -");
        // Back to the venue page, where Open acts.
        for (int voce : {130, 120, 110, 100, 90})
            mw->secondoD_Click(voce);
        ASSERT_EQ(mw->state().pagine.formAttivo, "FormVenue");

        if (perNew) {
            recorder.queueAnswer(MsgResult::Yes);
            mw->secondoF_Click(20);
        } else {
            open(path("floor.qlx"));
        }
        EXPECT_EQ(mw->state().ritardoSub, 0.0);
        EXPECT_EQ(sub->LoadedTime->text(), "- no delay time loaded -");
        FormReport *report = mw->reportPage();
        report->Command1_Click();
        ASSERT_NE(report->anteprimaCaricata(), nullptr);
        EXPECT_EQ(report->anteprimaCaricata()->delay->text(), "No digital delay");
        mw->nascondiForm();
        mw->mostraPaginaVenue();
    }
}

TEST_F(ProjectWindow, NewAnsweredNoSavesAsAndKeepsTheProject)
{
    enter(venue->TextFL_lenght, "50");
    recorder.queueAnswer(MsgResult::No);
    saveAnswer = path("kept");
    mw->secondoF_Click(20);
    EXPECT_EQ(recorder.texts().value(0), "Start a new project without saving?");
    EXPECT_EQ(venue->TextFL_lenght->text(), "50");
    EXPECT_EQ(mw->state().pagine.percorsoProgetto, path("kept.qlx"));

    // Replacing an existing file asks first; No keeps it.
    const QByteArray vecchio = readAll(path("kept.qlx"));
    enter(venue->TextFL_lenght, "55");
    recorder.clear();
    recorder.queueAnswer(MsgResult::No);
    EXPECT_FALSE(saveAs(path("kept.qlx")));
    EXPECT_EQ(recorder.texts(), QStringList{"The file already exists. Overwrite?"});
    EXPECT_EQ(readAll(path("kept.qlx")), vecchio);
}

TEST_F(ProjectWindow, ProjectsReadAcrossDecimalSeparators)
{
    // Saved on a "," machine: the separator and the lengths carry the comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    start();
    enter(venue->TextFL_lenght, "12,5");
    ASSERT_DOUBLE_EQ(mw->state().venue.floorLunghezza, 12.5);
    ASSERT_TRUE(mw->saveProjectFile(path("comma.qlx")));
    LetturaProgetto letto = leggiProgetto(readAll(path("comma.qlx")));
    EXPECT_EQ(letto.voci[0], ",");
    EXPECT_EQ(letto.voci[3], "12,5");

    // Every numeric entry of that file reads on a "." machine, the splay rows
    // and the stage entries included.
    letto.voci[39] = "2,5";
    letto.voci[40] = "2,5";
    letto.voci[72] = "1,5";
    writeAll(path("comma.qlx"), scriviProgetto(letto.voci));
    QLocale::setDefault(QLocale::c());
    start();
    open(path("comma.qlx"));
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
    EXPECT_EQ(venue->TextFL_lenght->text(), "12.5");
    EXPECT_DOUBLE_EQ(mw->state().venue.floorLunghezza, 12.5);
    const QStringList voci = mw->raccogliVoci();
    EXPECT_EQ(voci[39], "2.5");
    EXPECT_EQ(voci[40], "2.5");
    EXPECT_EQ(voci[72], "1.5");

    // And a "." file back on a "," machine.
    ASSERT_TRUE(mw->saveProjectFile(path("point.qlx")));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    start();
    open(path("point.qlx"));
    EXPECT_EQ(venue->TextFL_lenght->text(), "12,5");
    EXPECT_DOUBLE_EQ(mw->state().venue.floorLunghezza, 12.5);
}

TEST_F(ProjectWindow, EntriesThatCannotBeAppliedAreNamedAndKeepTheirDefault)
{
    LetturaProgetto f = leggiProgetto(readAll(mw->startProjectPath()));
    f.voci[1] = "2";          // check box
    f.voci[3] = "twelve";     // number
    f.voci[4] = "100000";     // out of the field's range
    f.voci[29] = "KAR999-Z";  // model
    f.voci[63] = "Vero";      // True/False
    f.voci[25] = "12";        // a good entry still applies
    writeAll(path("bad.qlx"), scriviProgetto(f.voci));
    open(path("bad.qlx"));
    // One message for the file, naming each entry once.
    const QStringList t = recorder.texts();
    ASSERT_EQ(t.size(), 1) << t.join(" | ").toStdString();
    EXPECT_TRUE(t[0].startsWith("Project file " + QDir::toNativeSeparators(path("bad.qlx")) +
                                ": 5 entries could not be applied; each is named with what its box holds now:"))
        << t[0].toStdString();
    // A venue box by its caption on the page; other entries by their names;
    // each with what it holds after the Open.
    const std::pair<int, QString> nomi[] = {{1, "FLOOR \"Seated\", now unchecked"},
                                            {3, "FLOOR \"Lenght\", now 60 m"},
                                            {4, "FLOOR \"Height\", now 0 m"},
                                            {29, "\"Array model\", now KAR703-A"}};
    for (const auto &[i, nome] : nomi)
        EXPECT_EQ(t[0].count(QStringLiteral("\nentry %1 (%2): ").arg(i).arg(nome)), 1) << i;
    EXPECT_EQ(t[0].count(QStringLiteral("\nentry 63 (%1, now enabled): ").arg(nomeVoce(63))), 1);
    EXPECT_EQ(venue->TextFL_lenght->text(), "60");
    EXPECT_EQ(venue->TextFL_height->text(), "0");
    EXPECT_EQ(comboText(venue->ComboArrayModel), "KAR703-A");
    EXPECT_EQ(mw->state().venue.codiceModello, catalogo::Kar703);
    EXPECT_FALSE(venue->FLOORFlgSeated->isChecked());
    EXPECT_TRUE(venue->SuspSUBYes->isEnabled());
    EXPECT_EQ(venue->TextMT_H->text(), "12");
}

// A free-standing subwoofer name that no list offers cannot come in through
// a file either: the entry is refused and the page keeps no subwoofer.
TEST_F(ProjectWindow, AFreeSubwooferNoListOffersIsRefusedAndKeepsNone)
{
    pickModel("KAR701-A");
    LetturaProgetto f = leggiProgetto(readAll(mw->startProjectPath()));
    f.voci[29] = "KAR701-A";
    f.voci[31] = "KAB404-A";
    writeAll(path("unlisted.qlx"), scriviProgetto(f.voci));
    recorder.clear();
    open(path("unlisted.qlx"));
    const QStringList t = recorder.texts();
    ASSERT_EQ(t.size(), 1) << t.join(" | ").toStdString();
    EXPECT_EQ(t[0].count(QStringLiteral("\nentry 31 (%1, now - no sub -): ").arg(nomeVoce(31))), 1)
        << t[0].toStdString();
    EXPECT_EQ(comboText(venue->ComboSubModel), "- no sub -");
    EXPECT_EQ(mw->state().sub.numSubFree, 0);
    EXPECT_EQ(mw->state().venue.numSubSospesi, 0);
}

TEST_F(ProjectWindow, GarbageAndTruncatedFilesOpenWithoutHarm)
{
    writeAll(path("garbage.qlx"), QByteArray("\x01\xff\r\r\n\n\0zz", 9).repeated(50));
    open(path("garbage.qlx"));
    EXPECT_EQ(recorder.texts().size(), 1) << recorder.texts().join(" | ").toStdString();
    EXPECT_EQ(comboText(venue->ComboArrayModel), "KAR703-A");

    recorder.clear();
    QByteArray start = readAll(mw->startProjectPath());
    writeAll(path("cut.qlx"), start.left(start.size() / 2));
    open(path("cut.qlx"));
    ASSERT_EQ(recorder.texts().size(), 1);
    EXPECT_TRUE(recorder.texts()[0].startsWith(
        "File saved with previous version of the program may have reading problem!\n\nProject file "));
    EXPECT_EQ(mw->state().pagine.percorsoProgetto, path("cut.qlx"));
}

TEST_F(ProjectWindow, AnOlderSixtyThreeEntryFileOpensWithTheDefaultSubwooferAndStageAsWritten)
{
    LetturaProgetto f = leggiProgetto(readAll(mw->startProjectPath()));
    f.voci[3] = "50";
    const QStringList righe = QString::fromLatin1(scriviProgetto(f.voci)).split("\r\n").mid(0, 126);
    writeAll(path("old.qlx"), (righe.join("\r\n") + "\r\n").toLatin1());
    venue->Check_theater->setChecked(true);
    recorder.clear();
    open(path("old.qlx"));
    EXPECT_EQ(recorder.texts(),
              QStringList{"File saved with previous version of the program may have reading problem!"});
    EXPECT_EQ(venue->TextFL_lenght->text(), "50");
    EXPECT_FALSE(venue->SuspSUBYes->isEnabled());
    EXPECT_FALSE(venue->SuspSUBYes->isChecked());
    EXPECT_FALSE(venue->SuspSUBNo->isEnabled());
    EXPECT_TRUE(venue->SuspSUBNo->isChecked());
    EXPECT_FALSE(venue->Check_theater->isChecked());
    EXPECT_EQ(comboText(venue->ComboSubModel2), "- no sub -");
    EXPECT_EQ(comboText(venue->ComboSubNumber), "1");
    EXPECT_EQ(comboText(venue->ComboTextStageAngle), "0");
    EXPECT_EQ(venue->TextSP_H1->text(), "1");
    EXPECT_EQ(mw->state().venue.numSubSospesi, 0);
}

TEST_F(ProjectWindow, ClassicTheatrePlaneLengthSurvivesSaveAndReopen)
{
    venue->FlagPlane1->setChecked(true);
    enter(venue->TextPL1_lenght, "12");
    venue->Check_theater->setChecked(true);
    ASSERT_NE(venue->TextPL1_lenght->text(), "12");
    const QStringList prima = mw->raccogliVoci();
    ASSERT_TRUE(mw->saveProjectFile(path("theatre.qlx")));
    const QByteArray salvato = readAll(path("theatre.qlx"));

    start();
    open(path("theatre.qlx"));
    EXPECT_TRUE(venue->Check_theater->isChecked());
    EXPECT_EQ(mw->raccogliVoci(), prima);
    ASSERT_TRUE(mw->saveProjectFile(path("theatre.qlx")));
    EXPECT_EQ(readAll(path("theatre.qlx")), salvato);
    venue->Check_theater->setChecked(false);
    EXPECT_EQ(venue->TextPL1_lenght->text(), "12");
}

TEST_F(ProjectWindow, BothPlanesAndALargeArrayOpenToTheSavedState)
{
    pickModel("KAR705-A");
    venue->FlagPlane1->setChecked(true);
    venue->FlagPlane2->setChecked(true);
    enter(venue->TextCOV_end, "50");
    pickCount("12");
    const QStringList prima = mw->raccogliVoci();
    const ProjectState statoPrima = mw->state();
    ASSERT_TRUE(mw->saveProjectFile(path("planes.qlx")));

    // From a page whose own count and planes would refuse the file's geometry
    // half-way through.
    start();
    pickCount("16");
    enter(venue->TextFL_lenght, "20");
    recorder.clear();
    open(path("planes.qlx"));
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
    EXPECT_EQ(mw->raccogliVoci(), prima);
    EXPECT_EQ(mw->state().venue.numeroCasse, statoPrima.venue.numeroCasse);
    EXPECT_TRUE(mw->state().venue.pl1Attivo);
    EXPECT_TRUE(mw->state().venue.pl2Attivo);
    EXPECT_EQ(mw->state().angoli.angoliOut, statoPrima.angoli.angoliOut);
}

TEST_F(ProjectWindow, OpenOnlyFromTheVenuePage)
{
    mw->state().pagine.formAttivo = "ARRAY";
    openAnswer = mw->startProjectPath();
    mw->secondoF_Click(30);
    EXPECT_EQ(recorder.texts(), QStringList{"Function available only in FormVenue screen!"});
}

TEST_F(ProjectWindow, UnitSwitchOffersToSaveAModifiedProjectFirst)
{
    struct Caso {
        bool modificato;
        QList<MsgResult> risposte; // unit question, then the save question
        const char *unitIni;       // content afterwards
        bool chiuso;
    };
    const Caso casi[] = {
        {false, {MsgResult::No}, "1\r\n", false},
        {false, {MsgResult::Yes}, "2\r\n", true},
        {true, {MsgResult::Yes, MsgResult::Cancel}, "1\r\n", false},
        {true, {MsgResult::Yes, MsgResult::No}, "2\r\n", true},
        {true, {MsgResult::Yes, MsgResult::Yes}, "2\r\n", true},
    };
    int n = 0;
    for (const Caso &c : casi) {
        writeAll(path("unit.ini"), "1\r\n");
        start();
        if (c.modificato)
            enter(venue->TextFL_lenght, "50");
        recorder.clear();
        for (MsgResult r : c.risposte)
            recorder.queueAnswer(r);
        saveAnswer = path(QStringLiteral("unit%1").arg(++n));
        mw->secondoO_Click();
        const QStringList t = recorder.texts();
        ASSERT_FALSE(t.isEmpty());
        EXPECT_EQ(t[0], "Switch to English units?");
        EXPECT_EQ(recorder.messages()[0].title, "Unit Switching");
        EXPECT_EQ(t.size() > 1 && t[1].startsWith("The project has changed"), c.modificato) << n;
        EXPECT_EQ(readAll(path("unit.ini")), QByteArray(c.unitIni)) << n;
        EXPECT_EQ(mw->isVisible(), !c.chiuso) << n;
        EXPECT_EQ(t.last() == "The application must be restarted", c.chiuso) << n;
        // Yes to saving saves (the start project through Save As) before closing.
        const bool salvato = c.risposte.size() > 1 && c.risposte[1] == MsgResult::Yes;
        EXPECT_EQ(QFileInfo::exists(saveAnswer + ".qlx"), salvato) << n;
    }
}

// A unit setting that cannot be written, whole or at all, is reported with
// the file and the reason; the setting there stays and the program goes on.
// A unit setting that cannot be written, whole or at all, is reported with
// the file and the reason; the setting there stays and the program goes on.
TEST_F(ProjectWindow, AUnitSettingThatCannotBeWrittenIsReportedAndTheProgramGoesOn)
{
    QDir().mkpath(path("disk"));
    FullDisks pieni(path("disk"), {0});
    std::vector<FullDisks::Disk> casi = pieni.disks();
    casi.push_back({"a folder in its place", path("folder"), std::nullopt});
    for (const auto &c : casi) {
        QDir().mkpath(c.folder);
        const QString ini = QDir(c.folder).filePath(QStringLiteral("unit.ini"));
        writeAll(ini, "1\r\n");
        setProgramDir(c.folder);
        const bool cartella = c.folder == path("folder");
        if (cartella) {
            QFile::remove(ini);
            QDir().mkpath(ini);
        } else {
            pieni.makeFull(c);
        }
        const QByteArray prima = readAll(ini);
        recorder.clear();
        recorder.queueAnswer(MsgResult::Yes);
        mw->secondoO_Click();
        pieni.makeRoom();
        const QStringList t = recorder.texts();
        ASSERT_EQ(t.size(), 2) << c.name;
        const QString atteso =
            QStringLiteral("The unit setting could not be written to %1: ").arg(QDir::toNativeSeparators(ini));
        EXPECT_TRUE(t[1].startsWith(atteso)) << c.name << ": " << t[1].toStdString();
        if (!cartella) {
            EXPECT_EQ(t[1], atteso + QStringLiteral("No space left on device. The program keeps its current unit."))
                << c.name;
        }
        EXPECT_EQ(readAll(ini), prima) << c.name;
        EXPECT_TRUE(mw->isVisible()) << c.name;
        EXPECT_TRUE(mw->state().unita.inMetri()) << c.name;
    }
}

TEST_F(ProjectWindow, PrintScreenPrintsThePageOnScreenAndIsOffOnSubAndReport)
{
    QAction *item = mw->menuItem("secondoF_60");
    const QString pdf = path("screen.pdf");
    setPrinterPdfPath(pdf);
    struct Caso {
        const char *formAttivo;
        bool attivo;
    };
    const Caso casi[] = {{"FormSubForm", false}, {"FormReport", false}, {"FormVenue", true}};
    for (const Caso &c : casi) {
        mw->state().pagine.formAttivo = c.formAttivo;
        recorder.clear();
        recorder.queueAnswer(MsgResult::Yes);
        mw->secondoF_Click(60);
        EXPECT_EQ(item->isEnabled(), c.attivo) << c.formAttivo;
        EXPECT_EQ(recorder.texts().value(0) == "Do you want to print the screen?", c.attivo) << c.formAttivo;
    }
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    ASSERT_EQ(recorder.texts().size(), 2);
    EXPECT_TRUE(recorder.texts()[1].endsWith("screen.pdf")) << recorder.texts()[1].toStdString();

    // A second print goes to a file of its own and says which.
    recorder.clear();
    recorder.queueAnswer(MsgResult::Yes);
    mw->secondoF_Click(60);
    ASSERT_EQ(recorder.texts().size(), 2);
    EXPECT_TRUE(recorder.texts()[1].endsWith("screen (2).pdf")) << recorder.texts()[1].toStdString();
    EXPECT_GT(QFileInfo(path("screen (2).pdf")).size(), 1000);
}
