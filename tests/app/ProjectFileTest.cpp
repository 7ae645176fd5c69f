/*
 * Tests the project file format and the checks around it. scriviProgetto writes each entry as a
 * tag line followed by its value line, every line ending in CR LF. leggiProgetto reads the entries
 * back and fills every entry from the first missing one onward with "False", reporting where that
 * started in primaMancante. The remaining tests cover converting the decimal separator, the
 * rounded running sum of rows, the per-entry validation in controllaVoci, and the array entries
 * that turn the state's numeric angles into file text and back.
 */
#include "shell/ProjectFile.h"
#include "state/ArrayFields.h"

#include <gtest/gtest.h>
#include <optional>

using namespace qlx;
using namespace qlx::progetto;

namespace {

// Gives every entry a different value, "v0", "v1" and so on, so an entry read from the wrong line
// shows up as a mismatch.
QStringList valoriDiProva()
{
    QStringList v;
    for (int i = 0; i < kVoci; ++i)
        v.append(QStringLiteral("v%1").arg(i));
    return v;
}

QStringList righeDi(const QByteArray &b)
{
    // A file that ends in CR LF splits into one extra empty piece; checking that piece and
    // dropping it leaves exactly one string per written line.
    QStringList r = QString::fromLatin1(b).split(QStringLiteral("\r\n"));
    EXPECT_EQ(r.last(), QString()) << "the file must end with CR LF";
    r.removeLast();
    return r;
}

} // namespace

TEST(ProjectFileLayout, OneHundredFortySixCrLfLinesWithTheirTags)
{
    QStringList v = valoriDiProva();
    // Commas and decimal commas are written as they are, with no quoting, because each value has a
    // line of its own.
    v[0] = QStringLiteral(",");
    v[3] = QStringLiteral("12,5");
    v[72] = QStringLiteral("1");
    const QByteArray file = scriviProgetto(v);
    EXPECT_EQ(file.count('\n'), 146);
    EXPECT_EQ(file.count('\r'), 146);
    const QStringList r = righeDi(file);
    ASSERT_EQ(r.size(), 146);
    EXPECT_EQ(r[0], "[elem:#_0] Separatore <- for debug");
    EXPECT_EQ(r[1], ",");
    EXPECT_EQ(r[6], "[elem:#_3] FormVenue.TextFL_lenght.Text <- for debug");
    EXPECT_EQ(r[7], "12,5");
    EXPECT_EQ(r[78], "[elem:#_39] FormArrayConfig.ComboBX(i).Text i = 1 <- for debug");
    EXPECT_EQ(r[108], "[elem:#_54] FormArrayConfig.ComboBX(i).Text i = 16 <- for debug");
    EXPECT_EQ(r[110], "[elem:#_55] FormArrayConfig.ArrayFlgFRONT.Value <- for debug");
    EXPECT_EQ(r[118], "[elem:#_59] fonico <- for debug");
    EXPECT_EQ(r[144], "[elem:#_72] FormVenue.TextSP_H1.Text <- for debug");
    EXPECT_EQ(r[145], "1");
    for (int i = 0; i < kVoci; ++i)
        EXPECT_TRUE(r[2 * i].startsWith(QStringLiteral("[elem:#_%1] ").arg(i))) << i;
}

TEST(ProjectFileLayout, LineBreaksInsideAValueNeverShiftLaterEntries)
{
    QStringList v = valoriDiProva();
    // CR and LF inside a value are dropped on writing, so the file keeps 146 lines and entry 63
    // stays on its own line.
    v[62] = QStringLiteral("first line\r\nsecond\nthird\r");
    const QByteArray file = scriviProgetto(v);
    EXPECT_EQ(righeDi(file).size(), 146);
    const LetturaProgetto back = leggiProgetto(file);
    EXPECT_FALSE(back.primaMancante);
    EXPECT_EQ(back.voci[62], "first linesecondthird");
    EXPECT_EQ(back.voci[63], "v63");
}

TEST(ProjectFileLayout, ReadingBackGivesTheSameEntriesAndTheSameBytes)
{
    QStringList v = valoriDiProva();
    // An empty value and Latin-1 accented letters come back unchanged, and writing the read
    // entries again gives the same bytes.
    v[61] = QString::fromLatin1("d\xe9j\xe0 vu"); // Latin-1 survives
    v[50] = QString();
    const QByteArray file = scriviProgetto(v);
    const LetturaProgetto back = leggiProgetto(file);
    EXPECT_EQ(back.voci, v);
    EXPECT_EQ(scriviProgetto(back.voci), file);
}

TEST(ProjectFileReader, ShortFilesTakeTheFallbackFromTheFirstMissingEntry)
{
    const QStringList v = valoriDiProva();
    const QStringList righe = righeDi(scriviProgetto(v));
    struct Caso {
        int righe;
        std::optional<int> primaMancante;
    };
    // 126 lines hold entries 0 to 62 complete, so entry 63 is the first missing. With 125 lines,
    // entry 62 has a tag but no value, so it counts as missing.
    const Caso casi[] = {
        {146, std::nullopt}, // complete
        {126, 63},           // the older 63-entry layout
        {125, 62},           // a tag line without its value
        {1, 0},
        {0, 0},
    };
    for (const Caso &c : casi) {
        // The trailing CR LF is added only when there are lines, so the 0-line case reads an empty
        // byte array.
        const QByteArray dati = (righe.mid(0, c.righe).join(QStringLiteral("\r\n")) +
                                 (c.righe ? QStringLiteral("\r\n") : QString())).toLatin1();
        const LetturaProgetto r = leggiProgetto(dati);
        ASSERT_EQ(r.voci.size(), kVoci) << c.righe;
        EXPECT_EQ(r.primaMancante, c.primaMancante) << c.righe;
        // With no missing entry, value_or(kVoci) compares every entry against the written value.
        const int fine = c.primaMancante.value_or(kVoci);
        for (int i = 0; i < kVoci; ++i)
            EXPECT_EQ(r.voci[i], i < fine ? v[i] : QStringLiteral("False")) << c.righe << " entry " << i;
    }
}

TEST(ProjectFileReader, LfOnlyAndAMissingFinalLineEndStillRead)
{
    QStringList v = valoriDiProva();
    QString testo;
    // Only LF is written between lines, and none after the last value.
    for (int i = 0; i < kVoci; ++i)
        testo += rigaTag(i) + QStringLiteral("\n") + v[i] + (i < kVoci - 1 ? QStringLiteral("\n") : QString());
    const LetturaProgetto r = leggiProgetto(testo.toLatin1());
    EXPECT_FALSE(r.primaMancante);
    EXPECT_EQ(r.voci, v);
}

// The file's separator is swapped for the machine's only when the two differ. For example, "1,5.2"
// from a "," file on a "." machine becomes "1.5.2".
TEST(ConvertiSeparatore, AdaptsTheFileSeparatorToTheMachine)
{
    struct Caso {
        const char *testo, *macchina, *file, *atteso;
    };
    const Caso casi[] = {
        {"12.5", ",", ".", "12,5"},  // "." file on a "," machine
        {"12,5", ".", ",", "12.5"},  // "," file on a "." machine
        {"1,5.2", ".", ",", "1.5.2"}, // comma and point end with two points
        {"12.5", ".", ".", "12.5"},  // same separator: untouched
        {"12,5", ",", ",", "12,5"},
        {"abc", ".", ",", "abc"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(convertiSeparatore(QLatin1String(c.testo), QLatin1String(c.macchina), QLatin1String(c.file)),
                  QLatin1String(c.atteso))
            << c.testo << " " << c.macchina << " " << c.file;
}

// Rows that are empty or not numbers are skipped. The sum is rounded half to even after each
// addition: 2.5 becomes 2, then 2 + 2.5 = 4.5 becomes 4.
TEST(SommaRighe, RunningSumRoundsHalvesToEvenAtEachStep)
{
    struct Caso {
        QStringList righe;
        int somma;
    };
    const Caso casi[] = {
        {{"2.5"}, 2},
        {{"2.5", "2.5"}, 4},       // 2, then round(4.5) = 4
        {{"2.5", "ComboBX", "", "1.5"}, 4}, // skipped rows; round(3.5) = 4
        {{"ComboBX", ""}, 0},
        {{"-3", "4.5"}, 2},        // round(1.5) = 2
    };
    for (const Caso &c : casi)
        EXPECT_EQ(sommaRighe(c.righe, QStringLiteral(".")), c.somma) << c.righe.join(',').toStdString();
}

TEST(ControllaVoci, EveryUnappliableEntryIsNamedOnce)
{
    const QStringList liberi{"- no sub -", "KAB406-A"};
    const QStringList sospesi{"- no sub -", "KAB408-A"};
    // This baseline is accepted as a whole. The combo rows keep their design text "ComboBX", and
    // entries 31 and 69 take names from the liberi and sospesi lists respectively.
    QStringList buone(kVoci, QStringLiteral("0"));
    buone[0] = ".";
    buone[29] = "KAR703-A";
    buone[30] = "6";
    buone[31] = "- no sub -";
    for (int k = 0; k < kRighe; ++k)
        buone[kPrimaRiga + k] = "ComboBX";
    buone[59] = "me";
    buone[60] = "hall";
    buone[61] = "init";
    buone[62] = "--";
    buone[63] = "True";
    buone[65] = "Falso";
    buone[69] = "KAB408-A";
    EXPECT_TRUE(controllaVoci(buone, ".", liberi, sospesi).isEmpty());

    struct Caso {
        int indice;
        const char *valore;
    };
    // Each bad value replaces a single baseline entry, so exactly one report, with that index and
    // a non-empty reason, is expected. For example, "1e999" overflows, "6.5" is not a whole count,
    // and "KAB408-A" at entry 31 is in sospesi but not in liberi.
    const Caso rifiutati[] = {
        {1, "2"}, {6, "yes"}, {3, "twelve"}, {3, "1e999"}, {39, "3x"}, {39, "400"}, {30, "6.5"},
        {63, "Vero"}, {63, ""}, {65, "1"}, {29, "KAR999"}, {31, "KAB408-A"}, {69, "Subwoofer"}, {0, ";"},
        {72, "high"},
    };
    for (const Caso &c : rifiutati) {
        QStringList v = buone;
        v[c.indice] = QLatin1String(c.valore);
        const auto r = controllaVoci(v, ".", liberi, sospesi);
        ASSERT_EQ(r.size(), 1) << c.indice << " " << c.valore;
        EXPECT_EQ(r[0].indice, c.indice);
        EXPECT_FALSE(r[0].motivo.isEmpty());
    }

    // Missing subwoofer and stage entries take their defaults, and a "," file
    // reads on a "." machine.
    QStringList v = buone;
    // Entries 64 onward set to "False" still pass, as does a "," file holding "12,5" on a "."
    // machine.
    for (int i = 64; i < kVoci; ++i)
        v[i] = "False";
    v[0] = ",";
    v[3] = "12,5";
    EXPECT_TRUE(controllaVoci(v, ".", liberi, sospesi).isEmpty());

    // The fallback's "False" entries are never refused.
    v = buone;
    for (int i = 40; i < kVoci; ++i)
        v[i] = "False";
    // The fifth argument, 40, marks the first missing entry, so "False" is accepted from there on,
    // even at entries such as 72 that otherwise refuse text.
    EXPECT_TRUE(controllaVoci(v, ".", liberi, sospesi, 40).isEmpty());
}

// The splay rows and the grid angle are numbers in the state; the array
// entries turn them into the file's text and back. What a file holds comes
// back as it was, in the separator of the file being written; a row written
// on a machine with the other separator still reads.
TEST(ArrayEntries, AnglesReadIntoNumbersAndWriteBackAsTheyWere)
{
    const struct {
        const char *separatore; // the project's separator (entry 0)
        const char *letto;
        std::optional<double> angolo;
        const char *scritto;
    } casi[] = {
        {".", "", std::nullopt, ""},
        {".", "0", 0.0, "0"},
        {".", "-7.5", -7.5, "-7.5"},
        {",", "-7,5", -7.5, "-7,5"},
        {".", "2,5", 2.5, "2.5"},
        {",", "2.5", 2.5, "2,5"},
        {".", "12", 12.0, "12"},
        {".", "x", std::nullopt, ""},
    };
    // The first entry is the grid angle; the following kRigheFile entries are the splay rows
    // stored in combo[k].
    for (int voce = kRigaGriglia; voce <= kRigaGriglia + kRigheFile; ++voce) {
        const CampoArray *c = campoArrayVoce(voce);
        ASSERT_NE(c, nullptr);
        const size_t k = size_t(voce - kRigaGriglia);
        for (const auto &caso : casi) {
            SCOPED_TRACE(testing::Message() << c->nome << " reads \"" << caso.letto << "\" with \""
                                            << caso.separatore << '"');
            ProjectState s;
            s.pagine.separatoreDecimale = QString::fromLatin1(caso.separatore);
            c->scrivi(s, QString::fromLatin1(caso.letto));
            // An empty or unreadable value leaves no angle, and such a row writes back as an empty
            // string.
            EXPECT_EQ(k == 0 ? s.editor.griglia : s.editor.combo[k], caso.angolo);
            EXPECT_EQ(c->leggi(s), QString::fromLatin1(caso.scritto));
        }
    }
}

// A combo the page never filled keeps its design text through the file, until
// the page fills or empties the row.
TEST(ArrayEntries, ARowLeftOnTheDesignTextIsWrittenAgainUntilThePageTouchesIt)
{
    // Entry kRigaGriglia + 3 maps to combo[3].
    const CampoArray &c = *campoArrayVoce(kRigaGriglia + 3);
    ProjectState s;
    // The design text sets no number but is remembered, so leggi writes it back until a number is
    // set or svuota empties the row.
    c.scrivi(s, QStringLiteral("ComboBX"));
    EXPECT_FALSE(s.editor.combo[3]);
    EXPECT_EQ(c.leggi(s), "ComboBX");
    s.editor.combo[3] = 4.0;
    EXPECT_EQ(c.leggi(s), "4");
    s.editor.svuota(3);
    EXPECT_EQ(c.leggi(s), "");
    c.scrivi(s, QStringLiteral("ComboBX"));
    // Writing a number after the design text forgets the design text, so clearing the number
    // afterwards leaves the row empty.
    c.scrivi(s, QStringLiteral("6"));
    s.editor.combo[3].reset();
    EXPECT_EQ(c.leggi(s), "") << "a row read again forgets the design text";
}
