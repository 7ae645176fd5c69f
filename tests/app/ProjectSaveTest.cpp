// The project file is written from the project state: what the venue page
// accepted, never a text still waiting for its check.
#include "ProjectFixture.h"

#include "platform/Catalogo.h"
#include "rigging/FormArrayConfig.h"

#include <QTest>

#include <algorithm>
#include <functional>

using namespace qlx;
using namespace qlx::testing;
using namespace qlx::progetto;

namespace {

class SavedProject : public ProjectWindow {
protected:
    // Types over a box's text and leaves it there: no Enter, no Tab, no leaving.
    static void digita(QLineEdit *box, const QString &testo)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, testo);
        ASSERT_EQ(box->text(), testo);
    }
    void newProject()
    {
        recorder.queueAnswer(MsgResult::Yes);
        mw->secondoF_Click(20);
    }
    QStringList savedEntries(const QString &nome)
    {
        const QString p = path(nome);
        EXPECT_TRUE(mw->saveProjectFile(p));
        return leggiProgetto(readAll(p)).voci;
    }
};

} // namespace

// A text typed into a venue box but never confirmed, or refused, is not the
// design: the file keeps what the box last accepted.
TEST_F(SavedProject, TheFileKeepsTheLastAcceptedValueNotATextWaitingForItsCheck)
{
    struct Caso {
        const char *nome;
        std::function<void()> azione;
        int voce;
        const char *atteso;
    };
    const Caso casi[] = {
        {"typed out of range, no Enter", [&] { digita(venue->TextFL_lenght, "999"); }, 3, "60"},
        {"typed after an accepted value", [&] {
             enter(venue->TextFL_lenght, "55");
             digita(venue->TextFL_lenght, "70");
         }, 3, "55"},
        {"typed into a plane, then the theatre ticked", [&] {
             venue->FlagPlane1->click();
             enter(venue->TextPL1_lenght, "12");
             digita(venue->TextPL1_lenght, "14");
             venue->Check_theater->click();
         }, 9, "12"},
        {"stage height emptied and refused", [&] {
             venue->ArrayFLG_STACK->click();
             enter(venue->TextSP_H1, "2.5");
             enter(venue->TextSP_H1, "");
         }, 72, "2.5"},
        {"manual height typed, then Auto H", [&] {
             venue->SuspFLG_Manual->click();
             enter(venue->TEXT_manualH, "10.5");
             digita(venue->TEXT_manualH, "12");
             venue->SuspFLG_Auto->click();
         }, 28, "10.5"},
    };
    for (const Caso &c : casi) {
        start();
        c.azione();
        recorder.clear();
        const QStringList voci = savedEntries(QStringLiteral("typed.qlx"));
        ASSERT_EQ(voci.size(), kVoci) << c.nome;
        EXPECT_EQ(voci[c.voce], QString::fromLatin1(c.atteso)) << c.nome;
        EXPECT_EQ(mw->raccogliVoci(), voci) << c.nome;
    }
}

// Designs over every kind of entry, metric and imperial: each file, opened
// and saved again, is the same file byte for byte, and an opened project has
// nothing to save. (Flown subwoofers beyond what the model's default count
// allows are checked on Open against the file's count.)
TEST_F(SavedProject, EveryDesignSavesTheSameBytesAfterOpen)
{
    struct Caso {
        const char *nome;
        const char *unita;
        std::function<void()> progetta;
    };
    const Caso casi[] = {
        {"start", "1", [] {}},
        {"kar705", "1", [&] {
             pickModel("KAR705-A");
             pickCount("12");
         }},
        {"kar701flownSubs", "1", [&] {
             pickModel("KAR701-A");
             pickCount("8");
             scegli(venue->ComboSubModel2, "KAR709-AS", [&] { venue->inputs->ComboSubModel2_Click(); });
             scegli(venue->ComboSubN, "3", [&] { venue->inputs->ComboSubN_Click(); });
             venue->SuspSUBNo->click();
         }},
        {"kar701stack", "1", [&] {
             pickModel("KAR701-A");
             venue->ArrayFLG_STACK->click();
             pickCount("5");
             enter(venue->TextSP_H1, "2.5");
             scegli(venue->ComboSubModel2, "KAR709-AS", [&] { venue->inputs->ComboSubModel2_Click(); });
             scegli(venue->ComboSubN, "2", [&] { venue->inputs->ComboSubN_Click(); });
             scegli(venue->ComboTextStageAngle, "3", [&] { venue->inputs->ComboTextStageAngle_Click(); });
         }},
        {"kar703theatre", "1", [&] {
             venue->FlagPlane1->click();
             enter(venue->TextPL1_lenght, "12.5");
             venue->Check_theater->click();
             enter(venue->TextFL_lenght, "50");
             scegli(venue->ComboSubModel, "KAB406-A", [&] { venue->inputs->ComboSubModel_Click(); });
             scegli(venue->ComboSubNumber, "4", [&] { venue->inputs->ComboSubNumber_Click(); });
         }},
        {"mzr502manual", "1", [&] {
             pickModel("MZR502-A");
             pickCount("7");
             venue->SuspFLG_Manual->click();
             enter(venue->TEXT_manualH, "8");
         }},
        {"manualThenAuto", "1", [&] {
             venue->SuspFLG_Manual->click();
             enter(venue->TEXT_manualH, "10.5");
             venue->SuspFLG_Auto->click();
         }},
        {"imperial", "2", [&] {
             venue->FlagPlane2->click();
             enter(venue->TextFL_lenght, "150");
             enter(venue->TextPL2_height, "30.5");
         }},
        {"imperialStack", "2", [&] {
             venue->ArrayFLG_STACK->click();
             enter(venue->TextSP_H1, "6");
         }},
    };
    for (const Caso &c : casi) {
        writeAll(path("unit.ini"), QByteArray(c.unita) + "\r\n");
        start();
        c.progetta();
        recorder.clear();
        const QString primo = path(QString::fromLatin1(c.nome) + ".qlx");
        ASSERT_TRUE(mw->saveProjectFile(primo)) << c.nome;
        EXPECT_FALSE(mw->progettoModificato()) << c.nome;
        const QByteArray salvato = readAll(primo);

        newProject();
        recorder.clear();
        open(primo);
        EXPECT_TRUE(recorder.texts().isEmpty()) << c.nome << ": " << recorder.texts().join(" | ").toStdString();
        EXPECT_FALSE(mw->progettoModificato()) << c.nome << ": an opened project has nothing to save";
        const QString secondo = path(QString::fromLatin1(c.nome) + "2.qlx");
        ASSERT_TRUE(mw->saveProjectFile(secondo)) << c.nome;
        EXPECT_EQ(readAll(secondo), salvato) << c.nome;
    }
}

// An entry written by hand in a way the program would not write it (a
// trailing zero) is kept as written: the number alone could not give it back.
TEST_F(SavedProject, AnOpenedEntryIsSavedAsTheFileWroteIt)
{
    QByteArray dati = readAll(mw->startProjectPath());
    const QByteArray marca = "TextFL_lenght.Text <- for debug\r\n";
    const int i = dati.indexOf(marca) + marca.size();
    dati.replace(i, 2, "60.0");
    writeAll(path("hand.qlx"), dati);
    open(path("hand.qlx"));
    EXPECT_FALSE(mw->progettoModificato());
    EXPECT_EQ(savedEntries(QStringLiteral("hand2.qlx"))[3], "60.0");
}

// Nothing done, nothing to save: after start-up, New and Open alike; a text
// typed and never confirmed is no change either.
TEST_F(SavedProject, AnUntouchedProjectHasNothingToSave)
{
    EXPECT_FALSE(mw->progettoModificato()) << "start-up";
    ASSERT_TRUE(saveAs(path("plain")));
    newProject();
    EXPECT_FALSE(mw->progettoModificato()) << "New";
    open(path("plain.qlx"));
    EXPECT_FALSE(mw->progettoModificato()) << "Open";
    digita(venue->TextMS_P, "12");
    EXPECT_FALSE(mw->progettoModificato()) << "a text waiting for its check";
    enter(venue->TextMS_P, "12");
    EXPECT_TRUE(mw->progettoModificato()) << "the same text accepted";
}

// Every subwoofer the venue page's lists offer, for every model flown and
// stacked, opens from a saved project as it was picked, and the model list
// shows the catalogue's names in the catalogue's order.
TEST_F(SavedProject, EveryChoiceTheListsOfferOpensAsPicked)
{
    EXPECT_EQ(comboItems(venue->ComboArrayModel), catalogo::listaModelli());
    struct Impianto {
        catalogo::CodiceModello modello;
        bool sospeso;
    };
    using namespace catalogo;
    const Impianto impianti[] = {{Kar701, true}, {Kar701, false}, {Kar703, true}, {Kar703, false},
                                 {Mzr502, true}, {Mzr502, false}, {Kar705, true}};
    auto progetta = [&](const Impianto &imp) {
        start();
        pickModel(nomeModello(imp.modello));
        if (!imp.sospeso)
            venue->ArrayFLG_STACK->click();
    };
    for (const Impianto &imp : impianti) {
        progetta(imp);
        const QStringList liberi = comboItems(venue->ComboSubModel);
        // The design's own model has no flown list until a model is picked.
        QStringList sospesi = comboItems(venue->ComboSubModel2);
        if (sospesi.isEmpty())
            sospesi << comboText(venue->ComboSubModel2);
        for (int i = 1; i < std::max(liberi.size(), sospesi.size()); ++i) {
            const QString libero = liberi[i % liberi.size()], sospeso = sospesi[i % sospesi.size()];
            SCOPED_TRACE((nomeModello(imp.modello) + (imp.sospeso ? " flown, " : " stacked, ") + libero + ", " +
                          sospeso).toStdString());
            progetta(imp);
            scegli(venue->ComboSubModel, libero, [&] { venue->inputs->ComboSubModel_Click(); });
            if (venue->ComboSubModel2->isEnabled() && venue->ComboSubModel2->count() > 0)
                scegli(venue->ComboSubModel2, sospeso, [&] { venue->inputs->ComboSubModel2_Click(); });
            const QString attesi[] = {comboText(venue->ComboSubModel), comboText(venue->ComboSubModel2)};
            ASSERT_TRUE(mw->saveProjectFile(path(QStringLiteral("scelta.qlx"))));
            newProject();
            recorder.clear();
            open(path(QStringLiteral("scelta.qlx")));
            EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
            EXPECT_EQ(comboText(venue->ComboSubModel), attesi[0]);
            EXPECT_EQ(comboText(venue->ComboSubModel2), attesi[1]);
        }
    }
}
