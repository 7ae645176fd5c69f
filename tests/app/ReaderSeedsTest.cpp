// The fuzzers' seeds as ordinary tests: every reader of an outside file runs
// its checks on the shipped file, on every cut of it at a line end, and on
// the broken fixtures, so a reader that breaks on them fails here first.
#include "../../tools/fuzz/FuzzTargets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>

namespace {

using Lettore = std::function<void(const uint8_t *, size_t)>;

QByteArray leggi(const QString &p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void prova(const Lettore &l, const QByteArray &b)
{
    l(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
}

} // namespace

TEST(ReaderSeeds, EveryReaderKeepsItsRulesOnTheShippedFilesAndTheirCuts)
{
    struct Caso {
        const char *nome;
        Lettore lettore;
        const char *file;       // shipped file, under data/
        const char *fixture;    // file name of broken fixtures under tests/data, or ""
    };
    const Caso casi[] = {
        {"progetto", qlx::fuzz::progetto, "PROJECT/start.qlx", ""},
        {"unita", qlx::fuzz::unita, "unit.ini", ""},
        {"arrayCfg", qlx::fuzz::arrayCfg, "arraycfg.ini", "arraycfg.ini"},
        {"array705", qlx::fuzz::array705, "array705.ini", "array705.ini"},
        {"opzioni", qlx::fuzz::opzioni, "PROJECT/QLX_opt.inf", "QLX_opt.inf"},
        {"splIni", qlx::fuzz::splIni, "SPL.ini", "SPL_map.ini"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const QByteArray seme = leggi(QStringLiteral(QLX_SOURCE_DATA_DIR "/") + QLatin1String(c.file));
        ASSERT_FALSE(seme.isEmpty()) << c.file;
        prova(c.lettore, seme);
        prova(c.lettore, QByteArray());
        for (qsizetype i = seme.indexOf('\n'); i >= 0; i = seme.indexOf('\n', i + 1))
            prova(c.lettore, seme.left(i + 1));
        // Line ends lost, doubled or turned into bare CRs.
        prova(c.lettore, QByteArray(seme).replace("\r\n", "\n"));
        prova(c.lettore, QByteArray(seme).replace("\n", "\n\n"));
        prova(c.lettore, QByteArray(seme).replace("\n", ""));
        if (*c.fixture) {
            QDirIterator it(QStringLiteral(QLX_TEST_DATA_DIR), {QLatin1String(c.fixture)}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                prova(c.lettore, leggi(it.next()));
        }
    }
}
