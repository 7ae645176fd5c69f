// Whatever road led to a design, the venue page takes every box's own text
// typed again, and shows what a page that started from nothing shows for the
// same inputs: the coverage ends and begins the program writes itself, the
// begin's red, the subwoofer lists. Through the whole main window, in metres
// and in feet.
#include "app/FormMDIControllo.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "shell/AppInfo.h"
#include "shell/ProjectFile.h"
#include "state/VenueFields.h"
#include "venue/FormVenue.h"
#include "venue/VenueWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qlx {
namespace {

// The unit the next windows start in, put back afterwards.
class Unita {
public:
    explicit Unita(bool piedi) : m_path(QDir(programDir()).filePath(QStringLiteral("unit.ini")))
    {
        m_prima = readTextLines(m_path).value_or(QStringList{QStringLiteral("1")});
        EXPECT_TRUE(writeTextLines(m_path, {piedi ? QStringLiteral("2") : QStringLiteral("1")}));
    }
    ~Unita() { writeTextLines(m_path, m_prima); }

private:
    QString m_path;
    QStringList m_prima;
};

// Texts as failure messages show them.
std::string righe(const QStringList &l) { return l.join(QStringLiteral(" | ")).toStdString(); }

// A main window as the user finds it after the start, messages recorded.
struct Finestra {
    ScopedMessageRecorder messaggi;
    FormMDIControllo mw;
    FormVenue *v = nullptr;
    Finestra()
    {
        mw.resize(1600, 1000);
        mw.show();
        mw.loadVenuePage();
        QApplication::setActiveWindow(&mw);
        v = qobject_cast<FormVenue *>(mw.page(QStringLiteral("FormVenue")));
        messaggi.clear();
    }
    QLineEdit *casella(const char *nome) const { return v->findChild<QLineEdit *>(QLatin1String(nome)); }
    QCheckBox *spunta(const char *nome) const { return v->findChild<QCheckBox *>(QLatin1String(nome)); }
    QComboBox *lista(const char *nome) const { return v->findChild<QComboBox *>(QLatin1String(nome)); }
    // The user's typing: into the box, over its text, then Enter.
    void scrivi(const char *nome, const QString &testo) const
    {
        QLineEdit *e = casella(nome);
        ASSERT_TRUE(e && e->isVisible() && e->isEnabled()) << nome;
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        QTest::keyClicks(e, testo);
        QTest::keyClick(e, Qt::Key_Return);
    }
    void clic(const char *nome) const
    {
        QCheckBox *b = spunta(nome);
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << nome;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void scegli(const char *nome, const QString &voce) const
    {
        QComboBox *c = lista(nome);
        const int i = c->findText(voce);
        ASSERT_GE(i, 0) << nome << " offers no " << voce.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Every number box the user can type into, its own text typed again:
    // what was refused (a message, or the text put back as something else).
    QStringList rifiutati()
    {
        QStringList out;
        for (const CampoVenue &c : campiVenue()) {
            QLineEdit *e = casella(c.nome);
            if (c.tipo != TipoCampo::Numero || !*c.range || !e || !e->isVisible() || !e->isEnabled() || e->isReadOnly())
                continue;
            const QString testo = e->text();
            messaggi.clear();
            scrivi(c.nome, testo);
            if (!messaggi.texts().isEmpty() || e->text() != testo)
                out << QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(c.nome), testo, messaggi.texts().join(QStringLiteral(" | ")));
        }
        return out;
    }
};

// A project file in a folder of its own, through the file dialogs.
struct Progetto {
    Progetto()
    {
        DialogResponders r;
        r.saveFile = [this](const FileDialogRequest &) { return file; };
        r.openFile = [this](const FileDialogRequest &) { return file; };
        m_prima = setDialogResponders(r);
    }
    ~Progetto() { setDialogResponders(m_prima); }
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("design.qlx"));

private:
    DialogResponders m_prima;
};

// ---------------------------------------------------------------------------
// Ends, begins and plane distances the program writes

struct Passo {
    enum Tipo { Scrivi, Clic } tipo;
    const char *nome;
    const char *metri;
    const char *piedi;
};

struct Atteso {
    const char *nome;
    const char *metri;
    const char *piedi;
};

struct Strada {
    const char *nome;
    std::vector<Passo> passi;
    std::vector<Atteso> attesi;
};

void PrintTo(const Strada &s, std::ostream *os) { *os << s.nome; }

const Strada kStrade[] = {
    {"a short balcony stops the end before its minimum",
     {{Passo::Scrivi, "TextCOV_begin", "4", "13"}, {Passo::Clic, "FlagPlane2", "", ""},
      {Passo::Scrivi, "TextPL2_DIST", "5", "16"}, {Passo::Scrivi, "TextPL2_lenght", "2", "7"}},
     {{"TextCOV_end", "7", "23"}}},
    {"the short balcony lengthened",
     {{Passo::Scrivi, "TextCOV_begin", "4", "13"}, {Passo::Clic, "FlagPlane2", "", ""},
      {Passo::Scrivi, "TextPL2_DIST", "5", "16"}, {Passo::Scrivi, "TextPL2_lenght", "2", "7"},
      {Passo::Scrivi, "TextPL2_lenght", "12", "40"}},
     {{"TextCOV_end", "8", "26"}}},
    {"the short balcony switched off",
     {{Passo::Scrivi, "TextCOV_begin", "4", "13"}, {Passo::Clic, "FlagPlane2", "", ""},
      {Passo::Scrivi, "TextPL2_DIST", "5", "16"}, {Passo::Scrivi, "TextPL2_lenght", "2", "7"},
      {Passo::Clic, "FlagPlane2", "", ""}},
     {{"TextCOV_end", "8", "26"}}},
    {"the classic theatre ends at a near balcony",
     {{Passo::Scrivi, "TextCOV_begin", "3", "10"}, {Passo::Clic, "FlagPlane1", "", ""},
      {Passo::Scrivi, "TextPL1_DIST", "5.95", "17"}, {Passo::Clic, "Check_theater", "", ""}},
     {{"TextCOV_end", "5.95", "17"}}},
    {"a begin just before a balcony pushes it to its whole minimum",
     {{Passo::Clic, "FlagPlane1", "", ""}, {Passo::Clic, "FlagPlane2", "", ""},
      {Passo::Scrivi, "TextPL1_DIST", "30", "101.5"}, {Passo::Scrivi, "TextCOV_begin", "39.6", "100.5"}},
     {{"TextPL1_DIST", "41", "102"}, {"TextPL2_DIST", "41", "131"}}},
    {"an end near the floor's end lengthens the floor",
     {{Passo::Scrivi, "TextCOV_end", "56", "193"}},
     {{"TextFL_lenght", "70", "207"}, {"TextCOV_end", "56", "193"}}},
};

class StradaVenue : public ::testing::TestWithParam<Strada> {};

TEST_P(StradaVenue, EveryBoxTakesItsOwnTextTypedAgain)
{
    const Strada &s = GetParam();
    for (const bool piedi : {false, true}) {
        SCOPED_TRACE(piedi ? "feet" : "metres");
        Unita unita(piedi);
        Finestra f;
        // The manual height keeps the flybar pin search out of these venues.
        f.clic("SuspFLG_Manual");
        for (const Passo &p : s.passi) {
            if (p.tipo == Passo::Clic)
                f.clic(p.nome);
            else
                f.scrivi(p.nome, QLatin1String(piedi ? p.piedi : p.metri));
        }
        EXPECT_EQ(righe(f.messaggi.texts()), "");
        for (const Atteso &a : s.attesi)
            EXPECT_EQ(f.casella(a.nome)->text().toStdString(), piedi ? a.piedi : a.metri) << a.nome;
        EXPECT_EQ(righe(f.rifiutati()), "");
        // Saved and opened again, the design is the same and takes the same texts.
        Progetto disco;
        ASSERT_TRUE(f.mw.saveProjectFile(disco.file));
        Finestra g;
        g.mw.openProjectFile();
        EXPECT_EQ(righe(g.messaggi.texts()), "");
        for (const CampoVenue &c : campiVenue()) {
            if (c.tipo != TipoCampo::Numero || !f.casella(c.nome))
                continue;
            EXPECT_EQ(g.casella(c.nome)->text().toStdString(), f.casella(c.nome)->text().toStdString()) << c.nome;
        }
        EXPECT_EQ(righe(g.rifiutati()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, StradaVenue, ::testing::ValuesIn(kStrade),
                         [](const ::testing::TestParamInfo<Strada> &i) { return "road" + std::to_string(i.index); });

// A stack whose tilt reaches its limit moves the begin to where its aim meets
// the floor: never nearer than the begin's box takes it.
struct Pila {
    bool piedi;
    const char *modello;
    const char *casse;
    const char *pavimento, *fine, *inizio, *palco, *angolo, *altezza;
    bool inPiedi; // standing audience
    const char *inizioMosso;
};

const Pila kPile[] = {
    {false, "MZR502-A", "1", "122", "54", "20", "1.8", "2", "0.8", false, "3"},
    {true, "KAR703-A", "2", "472.4", "45.9", "26.2", "6.9", "15", "1", false, "10"},
};

void scriviPila(Finestra &f, const Pila &p, const char *angolo, const QString &inizio)
{
    f.scegli("ComboArrayModel", QLatin1String(p.modello));
    f.clic("ArrayFLG_STACK");
    f.scegli("ComboArrayNumber", QLatin1String(p.casse));
    f.scrivi("TextFL_lenght", QLatin1String(p.pavimento));
    f.scrivi("TextCOV_end", QLatin1String(p.fine));
    f.scrivi("TextCOV_begin", inizio);
    f.scrivi("TextSP_H1", QLatin1String(p.palco));
    f.scegli("ComboTextStageAngle", QLatin1String(angolo));
    if (p.inPiedi)
        f.clic("FLOORFlgStanding");
    f.scrivi("TextFL_height", QLatin1String(p.altezza));
}

std::string fondo(const QLineEdit *e) { return e->palette().color(QPalette::Base).name().toStdString(); }

TEST(StackTilt, MovedBeginIsTakenTypedAgainAndRedOnlyWhileTheLastRunMovedIt)
{
    for (const Pila &p : kPile) {
        SCOPED_TRACE(p.modello);
        Unita unita(p.piedi);
        Finestra f;
        scriviPila(f, p, p.angolo, QLatin1String(p.inizio));
        QLineEdit *inizio = f.casella("TextCOV_begin");
        EXPECT_EQ(inizio->text().toStdString(), p.inizioMosso);
        EXPECT_EQ(fondo(inizio), "#ff0000");
        EXPECT_EQ(righe(f.rifiutati()), "");
        // A visit leaves the box as the last run did.
        inizio->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(fondo(inizio), "#ffff00");
        f.casella("TextFL_lenght")->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(fondo(inizio), "#ff0000");

        // A flat stage: the tilt no longer holds at its limit. A page given
        // the same inputs from the start shows the begin white.
        f.scegli("ComboTextStageAngle", QStringLiteral("0"));
        Finestra nuova;
        scriviPila(nuova, p, "0", inizio->text());
        EXPECT_EQ(inizio->text().toStdString(), nuova.casella("TextCOV_begin")->text().toStdString());
        EXPECT_EQ(fondo(nuova.casella("TextCOV_begin")), "#ffffff");
        EXPECT_EQ(fondo(inizio), fondo(nuova.casella("TextCOV_begin")));
    }
}

// The classic theatre's end, at a balcony front nearer than the end's own
// minimum, is opened as it was saved: the file's check of the end knows the
// front as the page does, though the file keeps the balcony's real length.
TEST(ClassicTheatre, EndAtANearBalconyOpensAsSaved)
{
    for (const bool piedi : {false, true}) {
        SCOPED_TRACE(piedi ? "feet" : "metres");
        Unita unita(piedi);
        Progetto disco;
        Finestra f;
        f.clic("SuspFLG_Manual");
        f.scrivi("TextCOV_begin", piedi ? QStringLiteral("10") : QStringLiteral("3"));
        f.clic("FlagPlane1");
        f.scrivi("TextPL1_DIST", piedi ? QStringLiteral("19.5") : QStringLiteral("5.95"));
        f.clic("Check_theater");
        const QString fine = f.casella("TextCOV_end")->text();
        ASSERT_EQ(fine.toStdString(), piedi ? "19.5" : "5.95");
        ASSERT_TRUE(f.mw.saveProjectFile(disco.file));
        Finestra g;
        g.mw.openProjectFile();
        EXPECT_EQ(righe(g.messaggi.texts()), "");
        EXPECT_EQ(g.casella("TextCOV_end")->text().toStdString(), fine.toStdString());
        EXPECT_EQ(righe(g.rifiutati()), "");
        EXPECT_EQ(righe(f.rifiutati()), "");
    }
}

// ---------------------------------------------------------------------------
// Subwoofer lists

QStringList listeSub(const Finestra &f)
{
    QStringList out;
    for (const char *nome : {"ComboSubModel", "ComboSubNumber", "ComboSubModel2", "ComboSubN"}) {
        const QComboBox *c = f.lista(nome);
        out << QStringLiteral("%1 [%2] \"%3\"%4%5")
                   .arg(QLatin1String(nome), comboItems(c).join(QLatin1Char(',')), comboText(c),
                        c->isEnabled() ? QString() : QStringLiteral(" off"),
                        c->isVisibleTo(f.v) ? QString() : QStringLiteral(" hidden"));
    }
    return out;
}

// A design with subwoofers everywhere the model offers them.
void conSub(Finestra &f, const char *modello, bool pila)
{
    f.scegli("ComboArrayModel", QLatin1String(modello));
    if (pila)
        f.clic("ArrayFLG_STACK");
    f.scegli("ComboSubModel", comboItems(f.lista("ComboSubModel")).value(1));
    f.scegli("ComboSubNumber", QStringLiteral("3"));
    if (comboItems(f.lista("ComboSubModel2")).size() > 1) {
        f.scegli("ComboSubModel2", comboItems(f.lista("ComboSubModel2")).value(1));
        if (f.lista("ComboSubN")->isVisibleTo(f.v))
            f.scegli("ComboSubN", comboItems(f.lista("ComboSubN")).last());
    }
}

void verso(Finestra &f, const char *modello, bool pila)
{
    f.scegli("ComboArrayModel", QLatin1String(modello));
    if (pila != f.spunta("ArrayFLG_STACK")->isChecked())
        f.clic(pila ? "ArrayFLG_STACK" : "ArrayFLG_SUSP");
}

TEST(SubwooferLists, EveryRoadLeavesTheListsAPageThatStartedFromNothingShows)
{
    struct Caso {
        const char *modello;
        bool pila;
    };
    const Caso verso_[] = {{"KAR703-A", false}, {"KAR703-A", true}, {"KAR701-A", false},
                           {"KAR701-A", true},  {"MZR502-A", false}, {"KAR705-A", false}};
    const Caso da[] = {{"KAR703-A", true}, {"KAR701-A", false}, {"KAR701-A", true}, {"MZR502-A", true}};
    Progetto disco;
    for (const Caso &a : verso_) {
        Finestra nuova;
        if (strcmp(a.modello, "KAR703-A") != 0 || a.pila)
            verso(nuova, a.modello, a.pila);
        const QStringList attese = listeSub(nuova);
        // A switch from a design with subwoofers.
        for (const Caso &d : da) {
            if (strcmp(a.modello, d.modello) == 0 && a.pila == d.pila)
                continue;
            Finestra f;
            conSub(f, d.modello, d.pila);
            verso(f, a.modello, a.pila);
            EXPECT_EQ(righe(listeSub(f)), righe(attese)) << d.modello << (d.pila ? " stacked" : " flown") << " to " << a.modello
                                           << (a.pila ? " stacked" : " flown");
        }
        // Open of the design in a window that had subwoofers.
        ASSERT_TRUE(nuova.mw.saveProjectFile(disco.file));
        Finestra f;
        conSub(f, "KAR701-A", true);
        f.scegli("ComboSubModel", QStringLiteral("KAB409-A"));
        f.mw.openProjectFile();
        EXPECT_EQ(righe(f.messaggi.texts()), "");
        EXPECT_EQ(righe(listeSub(f)), righe(attese)) << "open of " << a.modello << (a.pila ? " stacked" : " flown");
    }
    // File > New.
    Finestra nuova;
    Finestra f;
    conSub(f, "KAR701-A", true);
    f.messaggi.queueAnswer(MsgResult::Yes);
    f.mw.secondoF_Click(20);
    EXPECT_EQ(righe(listeSub(f)), righe(listeSub(nuova))) << "new";
}

// A subwoofer count in a project file that no list offers (a number no int
// holds among them) is named and the page keeps a count the list offers.
TEST(SubwooferLists, OpenOfACountNoListOffersNamesItAndKeepsOneTheListOffers)
{
    Progetto disco;
    Finestra originale;
    conSub(originale, "KAR703-A", true);
    ASSERT_TRUE(originale.mw.saveProjectFile(disco.file));
    const QStringList attese = listeSub(originale);
    QFile in(disco.file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const progetto::LetturaProgetto lettura = progetto::leggiProgetto(in.readAll());
    in.close();
    const struct {
        const char *liberi;
        const char *sospesi;
    } casi[] = {{"25", "7"}, {"1e300", "2147483648"}, {"-3", "0"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.liberi);
        QStringList voci = lettura.voci;
        voci[70] = QLatin1String(c.liberi);
        voci[67] = QLatin1String(c.sospesi);
        QFile out(disco.file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(progetto::scriviProgetto(voci));
        out.close();
        Finestra f;
        f.mw.openProjectFile();
        ASSERT_EQ(f.messaggi.texts().size(), 1);
        const QString m = f.messaggi.texts().first();
        EXPECT_TRUE(m.contains(QStringLiteral("entry 67"))) << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("entry 70"))) << m.toStdString();
        QStringList dopo = attese;
        dopo[1].replace(QStringLiteral("\"3\""), QStringLiteral("\"1\""));
        dopo[3].replace(QRegularExpression(QStringLiteral("\"[0-9]+\"$")), QStringLiteral("\"1\""));
        EXPECT_EQ(righe(listeSub(f)), righe(dopo));
        EXPECT_EQ(f.mw.state().sub.numSubFree, 1);
        EXPECT_EQ(f.mw.state().sub.numSubStack, 1);
    }
}

} // namespace
} // namespace qlx
