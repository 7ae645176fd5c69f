/*
 * Tests readSplIni, which parses an SPL.ini file line by line into ParametriSPL, and caricaSPLini,
 * which fills the process-wide table read through parametriSPL. The map fixture's value lines each
 * hold their own line number, so a field's value names the line it came from. Damaged copies
 * written to a temporary directory check that a refusal gives ok false, a reason naming the line,
 * and no splIniLoaded. The shipped SPL.ini is checked for its column order and for parsing under a
 * comma-decimal locale.
 */
#include "spl/SplData.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlx::spl;

namespace {

const QString kMapFixture = QStringLiteral(QLX_TEST_DATA_DIR "/spl/SPL_map.ini");
const QString kShipped = QStringLiteral(QLX_SOURCE_DATA_DIR "/SPL.ini");

QStringList fixtureLines()
{
    QFile f(kMapFixture);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString all = QString::fromLatin1(f.readAll());
    all.remove(QLatin1Char('\r'));
    QStringList lines = all.split(QLatin1Char('\n'));
    // A file ending in a newline splits into one extra empty element. Dropping it keeps lines[i]
    // as file line i + 1.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString writeLines(const QTemporaryDir &dir, const QStringList &lines)
{
    // The file name is always the same and the file is truncated on open, so each case overwrites
    // the previous one. Every line is written with CRLF endings.
    const QString path = dir.filePath(QStringLiteral("SPL.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const QString &l : lines)
        f.write(l.toLatin1() + "\r\n");
    return path;
}

// Resets the process-wide table both before and after the test, so the test starts from a blank
// table and leaves no loaded data behind for other tests.
struct ProcessTableReset {
    ProcessTableReset() { resetParametriSPLForTests(); }
    ~ProcessTableReset() { resetParametriSPLForTests(); }
};

} // namespace

// Every value line of the map fixture holds its own line number, so each
// field shows which line it was read from.
TEST(SplIni, LineMapPutsEveryValueInItsField)
{
    const SplIniRead r = readSplIni(kMapFixture);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const ParametriSPL &d = r.data;
    for (int p = 0; p < 4; ++p)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(d.boxData[p][c], 8 + 2 * (p * 3 + c)) << p << "," << c;
    for (int b = 0; b < kBands; ++b) {
        EXPECT_EQ(d.bandLevel701[b], 36 + 2 * b);
        EXPECT_EQ(d.bandLevel703[b], 54 + 2 * b);
        EXPECT_EQ(d.bandLevel705[b], 72 + 2 * b);
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(d.sizeCorr701[row][b], 90 + 2 * (row * 7 + b));
            EXPECT_EQ(d.sizeCorr703[row][b], 188 + 2 * (row * 7 + b));
            EXPECT_EQ(d.sizeCorr705[row][b], 286 + 2 * (row * 7 + b));
            EXPECT_EQ(d.throwCorr705[row][b], 342 + 2 * (row * 7 + b));
        }
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(d.throwCorr701[row][b], 146 + 2 * (row * 7 + b));
            EXPECT_EQ(d.throwCorr703[row][b], 244 + 2 * (row * 7 + b));
        }
    }
    EXPECT_EQ(d.soundSpeed, 398);
    EXPECT_EQ(d.piValue, 400);
    EXPECT_EQ(d.eValue, 402);
    ASSERT_EQ(d.bandFreq.size(), 8);
    EXPECT_EQ(d.bandFreq[0], 0);
    for (int b = 1; b <= 7; ++b)
        EXPECT_EQ(d.bandFreq[b], 404 + 2 * (b - 1));
    EXPECT_TRUE(d.splIniLoaded);
}

TEST(SplIni, BrokenFilesAreRefusedWithAReason)
{
    QTemporaryDir dir;
    const QStringList good = fixtureLines();
    struct Case {
        const char *name;
        std::function<void(QStringList &)> damage;
        const char *inError;
    };
    const Case cases[] = {
        {"415 lines", [](QStringList &l) { l = l.mid(0, 415); }, "415 lines"},
        {"blank value line", [](QStringList &l) { l[99] = QString(); }, "line 100"},
        {"spaces only", [](QStringList &l) { l[397] = QStringLiteral("   "); }, "line 398"},
        {"text value", [](QStringList &l) { l[35] = QStringLiteral("loud"); }, "line 36"},
        {"frequency overflow", [](QStringList &l) { l[415] = QStringLiteral("40000"); }, "line 416"},
        {"speed of sound 0", [](QStringList &l) { l[397] = QStringLiteral("0"); }, "speed of sound"},
    };
    for (const Case &c : cases) {
        QStringList lines = good;
        c.damage(lines);
        const SplIniRead r = readSplIni(writeLines(dir, lines));
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_TRUE(r.error.contains(QLatin1String(c.inError))) << c.name << ": " << r.error.toStdString();
        EXPECT_FALSE(r.data.splIniLoaded) << c.name;
    }
    const SplIniRead missing = readSplIni(dir.filePath(QStringLiteral("nothing.ini")));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains(QLatin1String("nothing.ini")));
}

TEST(SplIni, FrequenciesRoundHalfToEven)
{
    QTemporaryDir dir;
    QStringList lines = fixtureLines();
    lines[403] = QStringLiteral("125.5");
    lines[405] = QStringLiteral("124.5");
    lines[407] = QStringLiteral("499.6");
    const SplIniRead r = readSplIni(writeLines(dir, lines));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.data.bandFreq[1], 126);
    EXPECT_EQ(r.data.bandFreq[2], 124);
    EXPECT_EQ(r.data.bandFreq[3], 500);
}

TEST(SplIni, ShippedColumnsAreTheCatalogueOrder)
{
    // The box-data labels (the odd lines 7 to 29) name the model
    // of each column; the prediction reads the columns in the catalogue's order.
    QFile f(kShipped);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = f.readAll().split('\n');
    ASSERT_GT(righe.size(), 30);
    for (int p = 0; p < 4; ++p)
        for (int c = 0; c < 3; ++c) {
            const QString etichetta = QString::fromLatin1(righe[6 + 2 * (3 * p + c)]);
            const QString nome = qlx::catalogo::nomeModello(qlx::catalogo::kColonneSpl[size_t(c)]);
            EXPECT_TRUE(etichetta.startsWith(nome)) << etichetta.toStdString() << " column " << c;
            EXPECT_EQ(qlx::catalogo::colonnaSpl(qlx::catalogo::kColonneSpl[size_t(c)]), c);
        }
    EXPECT_EQ(qlx::catalogo::colonnaSpl(qlx::catalogo::Mzr502), -1);
    EXPECT_EQ(qlx::catalogo::modelloSpl(0), qlx::catalogo::NessunModello);
}

TEST(SplIni, ShippedFileReadsOnPointAndCommaMachines)
{
    for (const QLocale &loc : {QLocale::c(), QLocale(QLocale::Italian, QLocale::Italy)}) {
        QLocale::setDefault(loc);
        const SplIniRead r = readSplIni(kShipped);
        // The default locale goes back to C before any ASSERT can end the test, so a failure never
        // leaves the comma locale set for later tests.
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        const int expected[8] = {0, 125, 250, 500, 1000, 2000, 4000, 8000};
        for (int b = 0; b < 8; ++b)
            EXPECT_EQ(r.data.bandFreq[b], expected[b]);
        EXPECT_DOUBLE_EQ(r.data.boxData[0][Col703], 0.29);
        EXPECT_DOUBLE_EQ(r.data.boxData[0][Col701], 0.29);
        EXPECT_NEAR(r.data.piValue, 3.14159265358979, 1e-14);
        EXPECT_NEAR(r.data.soundSpeed, 343.2, 1e-9);
    }
}

TEST(SplIni, ProcessTableIsReadOnceAndOnlyWhole)
{
    ProcessTableReset reset;
    QTemporaryDir dir;
    QStringList lines = fixtureLines();
    lines[299] = QStringLiteral("not a number");
    const QString path = writeLines(dir, lines);

    // A failed read leaves the table as it was: no half-filled fields, and
    // the host's band frequencies stay.
    const QVector<int16_t> hostBands = {0, 125, 250, 500, 1000, 2000, 4000, 8000};
    // Puts the host's band frequencies into the table first, because the failed load must keep
    // them.
    valorizzaF(hostBands);
    QString error;
    EXPECT_FALSE(caricaSPLini(path, &error));
    EXPECT_TRUE(error.contains(QLatin1String("line 300")));
    EXPECT_FALSE(parametriSPL().splIniLoaded);
    EXPECT_EQ(parametriSPL().boxData[0][0], 0.0);
    EXPECT_EQ(parametriSPL().sizeCorr703[0][0], 0.0);
    EXPECT_EQ(parametriSPL().bandFreq, hostBands);

    // The file is not held open: it can be repaired and the next run loads it.
    lines[299] = QStringLiteral("300");
    writeLines(dir, lines);
    EXPECT_TRUE(caricaSPLini(path, &error));
    EXPECT_EQ(parametriSPL().sizeCorr705[1][0], 300);
    EXPECT_EQ(parametriSPL().bandFreq[1], 404);

    // Later runs never read the file again, even when it is gone.
    ASSERT_TRUE(QFile::remove(path));
    // This call succeeds from the table already loaded, and soundSpeed still holds the file's 398.
    EXPECT_TRUE(caricaSPLini(path, &error));
    EXPECT_EQ(parametriSPL().soundSpeed, 398);
    valorizzaF(hostBands);
    // Band frequencies set after the load survive a further call, so the file is not read again.
    EXPECT_TRUE(caricaSPLini(path, &error));
    EXPECT_EQ(parametriSPL().bandFreq, hostBands);
}
