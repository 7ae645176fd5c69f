// Open judges a project file's entries as the venue page judges them on every
// other road: a count the model's list does not offer, a pick point the
// design does not offer, are named and replaced; the message says what each
// named box holds once the project is open; the page opened is the page a
// fresh program shows for the same inputs.
#include "ProjectFixture.h"

#include <QGroupBox>
#include <QLabel>

using namespace qlx;
using namespace qlx::testing;
using namespace qlx::progetto;

namespace {

class OpenJudged : public ProjectWindow {
protected:
    // The start-up design with some entries changed, written to `name`.
    QString designFile(const QString &name, const std::vector<std::pair<int, QString>> &voci)
    {
        LetturaProgetto f = leggiProgetto(readAll(mw->startProjectPath()));
        f.voci = mw->raccogliVoci();
        for (const auto &[i, v] : voci)
            f.voci[i] = v;
        writeAll(path(name), scriviProgetto(f.voci));
        return path(name);
    }

    // The messages of a box's own text entered again; none when it is taken.
    QStringList againTyped(QLineEdit *box)
    {
        recorder.clear();
        enter(box, box->text());
        return recorder.texts();
    }
};

} // namespace

// A file's cabinet count that the model's list does not offer for its
// installation would print as many cabinets (or a count of 0) under a green
// OK: it is named, the count shown is one the list offers, and the heights
// hang that count as typed.
TEST_F(OpenJudged, ACountTheModelsListDoesNotOfferIsNamedAndAnOfferedOneShown)
{
    struct Caso {
        const char *unit;
        const char *model;
        bool flown;
        const char *count;
        const char *shown; // the model's own first count
        const char *list;  // "first to last"
    };
    const Caso casi[] = {
        {"1", "KAR703-A", true, "17", "6", "1 to 16"},  {"1", "KAR703-A", true, "20", "6", "1 to 16"},
        {"1", "KAR701-A", true, "13", "5", "1 to 12"},  {"1", "MZR502-A", true, "9", "6", "1 to 8"},
        {"1", "KAR703-A", true, "21", "6", "1 to 16"},  {"1", "KAR703-A", true, "99", "6", "1 to 16"},
        {"1", "KAR703-A", true, "0", "6", "1 to 16"},   {"1", "KAR705-A", true, "3", "6", "4 to 20"},
        {"1", "KAR703-A", true, "33", "6", "1 to 16"},  {"1", "KAR703-A", false, "12", "6", "1 to 8"},
        {"2", "KAR703-A", true, "17", "6", "1 to 16"},  {"2", "KAR701-A", false, "9", "5", "1 to 8"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.model + " " + c.count);
        startIn(c.unit);
        const QString file = designFile(QStringLiteral("count.qlx"), {{29, QLatin1String(c.model)},
                                                                      {22, c.flown ? "1" : "0"},
                                                                      {23, c.flown ? "0" : "1"},
                                                                      {30, QLatin1String(c.count)}});
        startIn(c.unit);
        open(file);
        const QStringList t = recorder.texts();
        ASSERT_EQ(t.size(), 1) << t.join(" | ").toStdString();
        EXPECT_EQ(linesOf(t[0], 30),
                  QStringList{QStringLiteral("entry 30 (\"Box number\", now %1): %2, not offered for %3 %4: the list "
                                             "holds %5")
                                  .arg(QLatin1String(c.shown), QLatin1String(c.count), QLatin1String(c.model),
                                       c.flown ? QStringLiteral("suspended") : QStringLiteral("stacked"),
                                       QLatin1String(c.list))})
            << t[0].toStdString();
        // Nothing else was refused: the heights hang the count shown.
        EXPECT_EQ(t[0].count(QStringLiteral("\nentry ")), 1) << t[0].toStdString();
        EXPECT_EQ(comboText(venue->ComboArrayNumber), QLatin1String(c.shown));
        EXPECT_TRUE(comboItems(venue->ComboArrayNumber).contains(QLatin1String(c.shown)));
        EXPECT_EQ(mw->state().venue.numeroCasse, QByteArray(c.shown).toInt());
        for (QLineEdit *height : {venue->TextMS_P, venue->TEXT_manualH})
            EXPECT_TRUE(againTyped(height).isEmpty()) << height->objectName().toStdString();
    }
}

// REAR and 2 p.p. are kept only where the design offers them; a file's choice
// that Open drops is named, as any entry that cannot be applied.
TEST_F(OpenJudged, APickPointTheDesignDoesNotOfferIsNamedWhenDropped)
{
    const QString rear = QStringLiteral("entry 56 (%1, now unchecked): 1, REAR is not offered for %2");
    const QString due = QStringLiteral("entry 58 (%1, now unchecked): 1, 2 p.p. is not offered for %2");
    struct Caso {
        const char *model;
        bool flown;
        bool rearInFile, dueInFile;
        bool rearKept, dueKept;
    };
    const Caso casi[] = {
        {"KAR701-A", true, true, false, false, false}, {"MZR502-A", true, false, true, false, false},
        {"KAR705-A", true, true, true, false, true},   {"KAR703-A", false, true, true, false, false},
        {"KAR703-A", true, true, true, true, true},
    };
    for (const Caso &c : casi) {
        const QString design = QLatin1String(c.model) + (c.flown ? QStringLiteral(" suspended") : QStringLiteral(" stacked"));
        SCOPED_TRACE(design.toStdString());
        start();
        const QString file = designFile(QStringLiteral("pick.qlx"), {{29, QLatin1String(c.model)},
                                                                     {22, c.flown ? "1" : "0"},
                                                                     {23, c.flown ? "0" : "1"},
                                                                     {55, c.rearInFile ? "0" : "1"},
                                                                     {56, c.rearInFile ? "1" : "0"},
                                                                     {57, c.dueInFile ? "0" : "1"},
                                                                     {58, c.dueInFile ? "1" : "0"}});
        start();
        open(file);
        QStringList attese;
        if (c.rearInFile && !c.rearKept)
            attese << rear.arg(nomeVoce(56), design);
        if (c.dueInFile && !c.dueKept)
            attese << due.arg(nomeVoce(58), design);
        const QStringList t = recorder.texts();
        if (attese.isEmpty()) {
            EXPECT_TRUE(t.isEmpty()) << t.join(" | ").toStdString();
        } else {
            ASSERT_EQ(t.size(), 1) << t.join(" | ").toStdString();
            EXPECT_EQ(linesOf(t[0], 56) + linesOf(t[0], 58), attese) << t[0].toStdString();
        }
        EXPECT_EQ(!mw->state().meccanica.flagFront, c.rearKept);
        EXPECT_EQ(!mw->state().meccanica.flag1PP, c.dueKept);
    }
}

// A refused entry's box does not always show its start-up default: the page
// cuts the coverage end to a shorter venue, and a check box stands as it was
// restored. The message says what each box holds.
TEST_F(OpenJudged, TheMessageSaysWhatEachNamedBoxHoldsAfterTheOpen)
{
    const QString file = designFile(QStringLiteral("held.qlx"), {{3, "12"}, {21, "50"}, {7, "7"}, {32, "x"}});
    start();
    open(file);
    const QStringList t = recorder.texts();
    ASSERT_EQ(t.size(), 1) << t.join(" | ").toStdString();
    EXPECT_EQ(venue->TextCOV_end->text(), "12");
    EXPECT_EQ(linesOf(t[0], 21),
              QStringList{"entry 21 (Coverage Area \"End\", now 12 m): 50 m, Value must be in range: [8,12]"});
    EXPECT_EQ(linesOf(t[0], 7),
              QStringList{"entry 7 (PLANE 1 \"Seated\", now checked): a check box value must be 0 or 1"});
    EXPECT_EQ(linesOf(t[0], 32),
              QStringList{"entry 32 (\"Indoor\", now unchecked): a check box value must be 0 or 1"});
    EXPECT_TRUE(t[0].startsWith("Project file " + QDir::toNativeSeparators(file) +
                                ": 3 entries could not be applied; each is named with what its box holds now:\n"))
        << t[0].toStdString();
}

namespace {

// What the user sees of the venue page's inputs: each input and option
// frame, shown or not, usable or not, its text or value, and the lists a
// pick offers (the subwoofer lists apart).
QStringList paginaVista(FormVenue &venue)
{
    QStringList out;
    QStringList nomi;
    for (const CampoVenue &c : campiVenue())
        if (!nomi.contains(QLatin1String(c.nome)))
            nomi << QLatin1String(c.nome);
    nomi << "suspOptions" << "autoOptions" << "manualOptions" << "Framestack" << "FrameStageAngle"
         << "LabelStackSusp" << "VenueLabel_19" << "minWarning_40" << "AlgOptions" << "Check1" << "Check2";
    for (int i = 0; i < 20; ++i)
        nomi << QStringLiteral("gridLabel_%1").arg(i);
    for (const QString &n : nomi) {
        QWidget *w = venue.control(n);
        if (!w) {
            out << n + QStringLiteral(": missing");
            continue;
        }
        QString riga = QStringLiteral("%1: %2 %3").arg(n, w->isVisibleTo(&venue) ? "shown" : "hidden",
                                                         w->isEnabled() ? "enabled" : "disabled");
        if (auto *e = qobject_cast<QLineEdit *>(w))
            riga += QStringLiteral(" \"%1\"").arg(e->text());
        else if (auto *b = qobject_cast<QCheckBox *>(w))
            riga += b->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" clear");
        else if (auto *c = qobject_cast<QComboBox *>(w)) {
            riga += QStringLiteral(" \"%1\"").arg(comboText(c));
            if (!n.startsWith(QLatin1String("ComboSub")))
                riga += QStringLiteral(" [%1]").arg(comboItems(c).join(QLatin1Char(',')));
        } else if (auto *l = qobject_cast<QLabel *>(w))
            riga += QStringLiteral(" \"%1\"").arg(l->text());
        out << riga;
    }
    return out;
}

} // namespace

// The venue page an Open leaves is the page a fresh program shows once the
// same design is entered by hand: no frame of the design before stays on
// show (the flown height boxes over a stack above all).
TEST_F(OpenJudged, AnOpenedPageIsTheFreshPageForTheSameInputs)
{
    struct Caso {
        const char *nome;
        std::function<void()> aMano;
    };
    const auto clicca = [](QCheckBox *b) { b->click(); };
    const std::vector<Caso> casi = {
        {"stacked", [&] { clicca(venue->ArrayFLG_STACK); }},
        {"manual height, then stacked",
         [&] {
             clicca(venue->SuspFLG_Manual);
             clicca(venue->ArrayFLG_STACK);
         }},
        {"manual height 12, 10 cabinets",
         [&] {
             clicca(venue->SuspFLG_Manual);
             enter(venue->TEXT_manualH, "12");
             pickCount("10");
         }},
        {"KAR705-A, 8 cabinets",
         [&] {
             pickModel("KAR705-A");
             pickCount("8");
         }},
        {"balcony 1 on, classic theatre",
         [&] {
             clicca(venue->FlagPlane1);
             enter(venue->TextCOV_end, "30");
             clicca(venue->Check_theater);
         }},
        {"balcony 2 on, KAR701-A flown with two KAR709-AS",
         [&] {
             clicca(venue->FlagPlane2);
             pickModel("KAR701-A");
             setComboText(venue->ComboSubModel2, "KAR709-AS");
             venue->inputs->ComboSubModel2_Click();
             setComboText(venue->ComboSubN, "2");
             venue->inputs->ComboSubN_Click();
         }},
        {"KAR701-A stacked on an inclined stage",
         [&] {
             pickModel("KAR701-A");
             clicca(venue->ArrayFLG_STACK);
             setComboText(venue->ComboTextStageAngle, "-5");
             venue->inputs->ComboTextStageAngle_Click();
         }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        start();
        c.aMano();
        ASSERT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
        const QStringList fresca = paginaVista(*venue);
        QFile::remove(path("design.qlx"));
        ASSERT_TRUE(saveAs(path("design.qlx")));

        // Opened over a fresh program, and over one that showed a flown
        // design with its height set by hand.
        for (const bool manuale : {false, true}) {
            SCOPED_TRACE(manuale ? "over Manual H" : "over a fresh page");
            start();
            if (manuale)
                clicca(venue->SuspFLG_Manual);
            open(path("design.qlx"));
            ASSERT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
            const QStringList aperta = paginaVista(*venue);
            for (int i = 0; i < fresca.size(); ++i)
                EXPECT_EQ(aperta.value(i), fresca[i]);
        }
    }
}

// The KAR705-A is always flown: a file that says otherwise is named and
// opens flown, whichever model the program showed before (the model's own
// layout runs only when the model changes).
TEST_F(OpenJudged, AnInstallationTheModelDoesNotOfferIsNamedAndTheArrayOpensFlown)
{
    const QString susp = QStringLiteral("entry 22 (\"Suspended\", now checked): 0, the KAR705-A is always flown");
    const QString stack = QStringLiteral("entry 23 (\"Stacked\", now unchecked): 1, the KAR705-A is always flown");
    struct Caso {
        const char *suspended, *stacked;
    };
    const Caso casi[] = {{"1", "1"}, {"0", "1"}, {"0", "0"}};
    start();
    pickModel("KAR705-A");
    const QStringList fresca = paginaVista(*venue);
    for (const Caso &c : casi)
        for (const char *prima : {"KAR703-A", "KAR705-A"}) {
            SCOPED_TRACE(std::string(c.suspended) + c.stacked + " over " + prima);
            start();
            pickModel("KAR705-A");
            const QString file =
                designFile(QStringLiteral("flown.qlx"), {{22, c.suspended}, {23, c.stacked}});
            start();
            pickModel(QLatin1String(prima));
            open(file);
            const QStringList t = recorder.texts();
            ASSERT_EQ(t.size(), 1) << t.join(" | ").toStdString();
            EXPECT_EQ(linesOf(t[0], 22), QLatin1String(c.suspended) == "1" ? QStringList() : QStringList{susp});
            EXPECT_EQ(linesOf(t[0], 23), QLatin1String(c.stacked) == "0" ? QStringList() : QStringList{stack});
            EXPECT_TRUE(mw->state().venue.flagSospeso);
            const QStringList aperta = paginaVista(*venue);
            for (int i = 0; i < fresca.size(); ++i)
                EXPECT_EQ(aperta.value(i), fresca[i]);
        }
}

// A flown count too low for the coverage angle is refused by the aiming run,
// which puts the last accepted count back: after an Open that would be the
// count of the design shown before. The count is named, the model's own count
// is shown and accepted, and the design is aimed with it as a fresh program
// aims it.
TEST_F(OpenJudged, ACountTheCoverageRefusesIsNamedAndTheModelsOwnCountAimed)
{
    start();
    const QString file = designFile(QStringLiteral("low.qlx"), {{30, "3"}});
    QStringList fresche;
    for (int i = 1; i <= 20; ++i)
        fresche << venue->Text4[i]->text();
    for (const char *prima : {"6", "12"}) {
        SCOPED_TRACE(std::string("over ") + prima + " cabinets");
        start();
        pickCount(QLatin1String(prima));
        open(file);
        const QStringList t = recorder.texts();
        ASSERT_EQ(t.size(), 1) << t.join(" | ").toStdString();
        EXPECT_EQ(linesOf(t[0], 30),
                  QStringList{"entry 30 (\"Box number\", now 6): 3, a low cabs' number for the coverage angle"})
            << t[0].toStdString();
        EXPECT_EQ(comboText(venue->ComboArrayNumber), "6");
        EXPECT_EQ(mw->state().ingressiVenue.numeroCasse, "6");
        EXPECT_EQ(mw->state().venue.numeroCasse, 6);
        QStringList aperte;
        for (int i = 1; i <= 20; ++i)
            aperte << venue->Text4[i]->text();
        EXPECT_EQ(aperte, fresche);
        // The count on show is the one the next pick is judged against.
        recorder.clear();
        pickCount("12");
        EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
        EXPECT_EQ(mw->state().venue.numeroCasse, 12);
    }
}
