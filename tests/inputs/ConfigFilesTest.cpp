// Readers of unit.ini, the two aiming-table files and the options file.
#include "inputs/ConfigFiles.h"

#include "platform/NumberText.h"
#include "platform/TextFile.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

// The folder holding the tables and options shipped with the program. fixture() points into the
// test data's venue folder, one subfolder per set of crafted files.
const QString kData = QStringLiteral(QLX_SOURCE_DATA_DIR);
QString fixture(const char *sub) { return QStringLiteral(QLX_TEST_DATA_DIR "/venue/") + sub; }

// Sets the default locale for the scope and puts the C locale back on exit, so an Italian run does
// not leak into later tests even when an expectation fails.
struct Locale {
    explicit Locale(const QLocale &l) { QLocale::setDefault(l); }
    ~Locale() { QLocale::setDefault(QLocale::c()); }
};

// Every table entry set to a value no reader would produce, to see which ones a read keeps.
void segna(ConfigArray &c, double v)
{
    // Every row, including row 0 and column 0, gets the marker, so any entry a reader leaves
    // untouched still shows it.
    for (auto &riga : c.tabellaJ)
        riga.fill(v);
    c.angoloDispersione = v;
}

} // namespace

TEST(ConfigFiles, ShippedTablesAreWellFormedUnderBothSeparators)
{
    // The Italian locale writes decimals with a comma, so each shipped file must read the same
    // under both separators.
    for (const QLocale &loc : {QLocale::c(), QLocale(QLocale::Italian, QLocale::Italy)}) {
        Locale guard(loc);
        ProjectState s;
        const LetturaTabelle std = leggiArrayCfg(kData, s);
        const LetturaTabelle k705 = leggiArray705(kData, s);
        EXPECT_TRUE(std.messaggi.isEmpty()) << std.messaggi.join("|").toStdString();
        EXPECT_TRUE(k705.messaggi.isEmpty()) << k705.messaggi.join("|").toStdString();
        EXPECT_EQ(std.mostraDebug, false);
        EXPECT_EQ(std.mostraAlgOptions, true);
        EXPECT_EQ(k705.mostraAlgOptions, true);
        EXPECT_FALSE(k705.mostraDebug.has_value());
        EXPECT_GT(s.tabelle.configStd.angoloDispersione, 0);
        EXPECT_GT(s.tabelle.config705.angoloDispersione, 0);
        EXPECT_EQ(k705.testoAngP, numText(s.tabelle.config705.angoloDispersione));
        EXPECT_EQ(std.testoAngP, QStringLiteral("0")) << "the active set's angle, not yet switched";
        for (const ConfigArray *c : {&s.tabelle.configStd, &s.tabelle.config705}) {
            // In rows 1 to 16, column 0 is 0, and columns 1 to 3 each lie in [0, n) and never
            // decrease from one column to the next. Row 0 stays all zero.
            for (int n = 1; n <= 16; ++n) {
                EXPECT_EQ(c->tabellaJ[n][0], 0);
                for (int k = 1; k <= 3; ++k) {
                    EXPECT_GE(c->tabellaJ[n][k], 0) << n;
                    EXPECT_LT(c->tabellaJ[n][k], n) << n;
                }
                for (int k = 2; k <= 3; ++k)
                    EXPECT_GE(c->tabellaJ[n][k], c->tabellaJ[n][k - 1]) << "grows with the class";
            }
            EXPECT_EQ(c->tabellaJ[0], (std::array<double, 4>{0, 0, 0, 0}));
        }
    }
}

TEST(ConfigFiles, MissingTablesKeepTheSetsAndSayWhich)
{
    // In an empty temporary folder both readers find nothing, return one message each and leave
    // the marked sets untouched.
    QTemporaryDir dir;
    ProjectState s;
    segna(s.tabelle.configStd, 0.25);
    segna(s.tabelle.config705, 0.5);
    const LetturaTabelle a = leggiArrayCfg(dir.path(), s);
    const LetturaTabelle b = leggiArray705(dir.path(), s);
    EXPECT_FALSE(a.trovato);
    EXPECT_EQ(a.messaggi, QStringList{"error: arraycfg.ini not present contact qlx!"});
    EXPECT_EQ(b.messaggi, QStringList{"error: arra705.ini not present contact qlx!"});
    // With no file, the optional flags and the angle text stay empty.
    EXPECT_FALSE(a.mostraDebug || a.mostraAlgOptions || a.testoAngP);
    EXPECT_EQ(s.tabelle.configStd.tabellaJ[5][2], 0.25);
    EXPECT_EQ(s.tabelle.config705.angoloDispersione, 0.5);
    // The state records the path tried last, which is the 705 file's.
    EXPECT_TRUE(s.pagine.percorsoFile.endsWith("array705.ini"));
}

TEST(ConfigFiles, ShortFileKeepsWhatItDoesNotReach)
{
    ProjectState s;
    segna(s.tabelle.configStd, 0.25);
    const LetturaTabelle r = leggiArrayCfg(fixture("short"), s);
    EXPECT_TRUE(r.trovato);
    EXPECT_EQ(r.mostraDebug, true);
    EXPECT_EQ(s.tabelle.configStd.angoloDispersione, 6.5);
    const auto &t = s.tabelle.configStd.tabellaJ;
    EXPECT_EQ((std::array<double, 3>{t[2][1], t[2][2], t[2][3]}), (std::array<double, 3>{1, 1, 1}));
    EXPECT_EQ((std::array<double, 3>{t[3][1], t[3][2], t[3][3]}), (std::array<double, 3>{1, 2, 0}));
    EXPECT_EQ(t[4][1], 0.25);
    EXPECT_EQ(t[16][3], 0.25);
    EXPECT_FALSE(r.mostraAlgOptions.has_value());
    ASSERT_EQ(r.messaggi.size(), 1);
    EXPECT_TRUE(r.messaggi[0].contains("arraycfg.ini"));
    EXPECT_TRUE(r.messaggi[0].contains("ends at line 10"));
}

TEST(ConfigFiles, BadValuesKeepThePreviousOnesAndAreReportedOnce)
{
    ProjectState s;
    segna(s.tabelle.configStd, 0.25);
    // Each bad value leaves its entry as it was and the read goes on. Row 1 reads as zeros, row
    // 5's empty middle field keeps 0.25, row 6's unclosed third field reads 0, and fields past the
    // third are ignored.
    const LetturaTabelle r = leggiArrayCfg(fixture("bad"), s);
    const auto &t = s.tabelle.configStd.tabellaJ;
    using Riga = std::array<double, 3>;
    auto riga = [&t](int n) { return Riga{t[n][1], t[n][2], t[n][3]}; };
    EXPECT_FALSE(r.mostraDebug.has_value()) << "\"yes\" is no number";
    EXPECT_EQ(s.tabelle.configStd.angoloDispersione, 0.25);
    EXPECT_EQ(riga(1), (Riga{0, 0, 0}));
    EXPECT_EQ(riga(2), (Riga{0.25, 1, 1})) << "2 straight cabinets of 2";
    EXPECT_EQ(riga(3), (Riga{0.25, 1, 1})) << "a is no number";
    EXPECT_EQ(riga(4), (Riga{0.25, 1, 1})) << "4 straight cabinets of 4";
    EXPECT_EQ(riga(5), (Riga{1, 0.25, 2})) << "empty field";
    EXPECT_EQ(riga(6), (Riga{3, 5, 0})) << "3-5-: the third field never closed";
    EXPECT_EQ(riga(7), (Riga{3, 5, 6})) << "3-5-6-9-: past the third minus";
    EXPECT_EQ(riga(8), (Riga{1, 1, 2}));
    EXPECT_EQ(r.mostraAlgOptions, true);
    ASSERT_EQ(r.messaggi.size(), 1);
    const QString m = r.messaggi[0];
    for (const char *linea : {"line 2:", "line 4:", "line 8:", "line 10:", "line 12:", "line 14:", "line 42:"})
        EXPECT_TRUE(m.contains(QLatin1String(linea))) << linea << "\n" << m.toStdString();
    EXPECT_FALSE(m.contains("line 16:")) << m.toStdString();
}

TEST(ConfigFiles, EitherSeparatorReadsUnderEitherLocale)
{
    for (const QLocale &loc : {QLocale::c(), QLocale(QLocale::Italian, QLocale::Italy)}) {
        Locale guard(loc);
        ProjectState s;
        // The comma fixture must read with no messages under either locale. The angle's text
        // follows whichever locale is in force.
        const LetturaTabelle r = leggiArray705(fixture("comma"), s);
        EXPECT_TRUE(r.messaggi.isEmpty()) << r.messaggi.join("|").toStdString();
        EXPECT_EQ(s.tabelle.config705.angoloDispersione, 4.5);
        EXPECT_EQ(r.testoAngP, loc == QLocale::c() ? QStringLiteral("4.5") : QStringLiteral("4,5"));
        // "1-1,6-2.5-": 1.6 rounds to 2, 2.5 to the even 2.
        EXPECT_EQ(s.tabelle.config705.tabellaJ[9][2], 2);
        EXPECT_EQ(s.tabelle.config705.tabellaJ[9][3], 2);
        EXPECT_EQ(r.mostraAlgOptions, false);
    }
}

TEST(ConfigFiles, RowFields)
{
    struct Caso { const char *testo; int k; std::optional<int> v; };
    // Field k is the k-th dash-terminated number, rounded half to even, so 2.5 gives 2 and 3.5
    // gives 4. A k outside 1 to 3, or a field the text never closes, gives 0. An empty field, a
    // non-number or a value past 32767 gives no value.
    const Caso casi[] = {
        {"3-5-7-", 1, 3}, {"3-5-7-", 2, 5}, {"3-5-7-", 3, 7},
        {"3-5-", 3, 0},   {"3-5-7-9-", 3, 7}, {"3-5-7-", 0, 0}, {"3-5-7-", 4, 0},
        {"1--2-", 2, std::nullopt}, {"x-1-1-", 1, std::nullopt}, {"2.5-3.5-", 1, 2}, {"2.5-3.5-", 2, 4},
        {"", 1, 0}, {"1e10-1-1-", 1, std::nullopt}, {"1-32768-1-", 2, std::nullopt},
        {"1-1-1e300-", 3, std::nullopt}, {"32767-1-1-", 1, 32767},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(leggiCampoTerna(QString::fromLatin1(c.testo), c.k), c.v) << c.testo << " " << c.k;
}

TEST(ConfigFiles, UnitSetting)
{
    {
        // With no unit.ini, the reader writes one holding "1", sets metres with factor 1, records
        // the path and reports nothing.
        QTemporaryDir dir;
        ProjectState s;
        const LetturaUnita r = leggiUnita(dir.path(), s);
        EXPECT_TRUE(r.creato);
        EXPECT_TRUE(r.messaggi.isEmpty());
        EXPECT_EQ(readTextLines(dir.filePath("unit.ini")), QStringList{"1"});
        EXPECT_TRUE(s.unita.inMetri());
        EXPECT_EQ(s.unita.fattoreLunghezza(), 1.0);
        EXPECT_EQ(s.pagine.percorsoFile, dir.filePath("unit.ini"));
    }
    struct Caso { QStringList righe; int sistema; bool messaggio; };
    // "2" and "3" read as feet, and "1" reads as metres whatever follows it. A non-number or an
    // empty file falls back to metres with a message. creato stays false whenever a file exists.
    const Caso casi[] = {
        {{"2"}, 2, false}, {{"1", "anything"}, 1, false}, {{"3"}, 2, false},
        {{"abc"}, 1, true}, {{}, 1, true},
    };
    for (const Caso &c : casi) {
        QTemporaryDir dir;
        ASSERT_TRUE(writeTextLines(dir.filePath("unit.ini"), c.righe));
        ProjectState s;
        const LetturaUnita r = leggiUnita(dir.path(), s);
        EXPECT_FALSE(r.creato);
        EXPECT_EQ(s.unita.inPiedi(), c.sistema == 2) << c.righe.join("|").toStdString();
        EXPECT_EQ(s.unita.inMetri(), c.sistema == 1);
        // Feet bring 3.28083 for lengths and 2.20462 for masses, while metres bring 1 for both.
        EXPECT_EQ(s.unita.fattoreLunghezza(), c.sistema == 2 ? 3.28083 : 1.0);
        EXPECT_EQ(s.unita.fattoreMassa(), c.sistema == 2 ? 2.20462 : 1.0);
        EXPECT_EQ(!r.messaggi.isEmpty(), c.messaggio);
    }
    // What the unit switch writes reads back as the system it was written for.
    for (const UnitaMisura u : {UnitaMisura::metrica(), UnitaMisura::imperiale()}) {
        ProjectState s;
        leggiUnitaDati(rigaUnita(u).toLatin1(), s);
        EXPECT_EQ(s.unita, u) << rigaUnita(u).toStdString();
    }
    EXPECT_EQ(rigaUnita(UnitaMisura::metrica()), "1");
    EXPECT_EQ(rigaUnita(UnitaMisura::imperiale()), "2");
}

TEST(ConfigFiles, Options)
{
    // The shipped options file enables installation and the options_off fixture disables it. A
    // missing file and a short one both leave the setting empty with the same message.
    EXPECT_EQ(leggiOpzioni(kData).abilitaInstallazione, true);
    EXPECT_EQ(leggiOpzioni(fixture("options_off")).abilitaInstallazione, false);
    QTemporaryDir dir;
    for (const QString &cartella : {dir.path(), fixture("options_short")}) {
        const LetturaOpzioni r = leggiOpzioni(cartella);
        EXPECT_FALSE(r.abilitaInstallazione.has_value());
        EXPECT_EQ(r.messaggi, QStringList{"Error reading QLX_opt.inf file"});
    }
}

TEST(ConfigFiles, DecimalSeparator)
{
    // This first check runs under the C default that each Locale guard restores; the Italian guard
    // then switches the separator to a comma.
    EXPECT_EQ(separatoreCalc(), QStringLiteral("."));
    Locale it(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(separatoreCalc(), QStringLiteral(","));
}

// A binary or garbled table file is reported as the project file is: each
// value quoted as a short printable excerpt, a screenful of lines at most.
TEST(ConfigFiles, GarbledTablesAreQuotedShortAndPrintable)
{
    QByteArray binario;
    // 6000 bytes spread over the whole byte range, including NULs and control bytes.
    for (int i = 0; i < 6000; ++i)
        binario += char((i * 7919 + i / 13) % 256);
    QByteArray lunghe;
    for (int riga = 0; riga < 44; ++riga)
        lunghe += QByteArray(700, char('a' + riga % 26)) + "\x01\x1b[2J\x7f-" + QByteArray::number(riga) + "\r\n";
    using Lettore = LetturaTabelle (*)(const QByteArray &, ProjectState &);
    for (const Lettore leggi : {Lettore(leggiArrayCfgDati), Lettore(leggiArray705Dati)}) {
        for (const QByteArray &dati : {binario, lunghe}) {
            ProjectState s;
            const LetturaTabelle r = leggi(dati, s);
            ASSERT_EQ(r.messaggi.size(), 1);
            const QString m = r.messaggi[0];
            SCOPED_TRACE(m.toStdString());
            EXPECT_TRUE(m.contains(QLatin1String(".ini not valid, previous values kept")));
            // Every character of the message is printable or a line break, and no more than 16
            // lines of at most 160 characters each are kept.
            for (const QChar c : m)
                EXPECT_TRUE(c == QLatin1Char('\n') || c.isPrint()) << int(c.unicode());
            const QStringList righe = m.split(QLatin1Char('\n'));
            EXPECT_LE(righe.size(), 16);
            for (const QString &riga : righe)
                EXPECT_LE(riga.size(), 160);
        }
    }
}
