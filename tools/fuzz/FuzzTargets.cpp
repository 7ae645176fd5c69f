/*
 * Runs each reader of an outside file on raw fuzzer bytes and calls abort when its result breaks a
 * property that every reading must keep, so the fuzzer records that input as a crash. Each entry
 * wraps the bytes, calls one reader into fresh state and checks what comes back. The project entry
 * also writes the entries out again and rereads them to check the round trip.
 */
#include "FuzzTargets.h"

#include "shell/ProjectFile.h"
#include "spl/SplData.h"
#include "inputs/ConfigFiles.h"

#include <QByteArray>
#include <cmath>
#include <cstdlib>

namespace qlx::fuzz {

namespace {

QByteArray bytes(const uint8_t *data, size_t size)
{
    // QByteArray copies the bytes with an explicit length, so embedded zero bytes are kept.
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

void require(bool ok)
{
    if (!ok)
        std::abort();
}

// A table entry counts the straight cabinets of its row: 0 <= t < n.
void tabellaSana(const ConfigArray &c)
{
    for (int n = 0; n <= 16; ++n)
        for (int k = 0; k <= 3; ++k) {
            const double t = c.tabellaJ[n][k];
            require(std::isfinite(t));
            // Row 0 and column 0 must hold 0; for row n=4 any value from 0 up to but not including
            // 4 passes.
            require((n == 0 || k == 0) ? t == 0 : (t >= 0 && t < n));
        }
}

} // namespace

void progetto(const uint8_t *data, size_t size)
{
    using namespace progetto;
    const LetturaProgetto r = leggiProgetto(bytes(data, size));
    require(r.voci.size() == kVoci);
    // From the first missing entry on, every entry must read "False".
    if (r.primaMancante)
        for (int i = *r.primaMancante; i < kVoci; ++i)
            require(r.voci[i] == QLatin1String("False"));
    const auto rifiutate = controllaVoci(r.voci, QStringLiteral("."), {QStringLiteral("- no sub -")},
                                         {QStringLiteral("- no sub -")}, r.primaMancante);
    for (const VoceRifiutata &v : rifiutate)
        require(v.indice >= 0 && v.indice < kVoci && !v.motivo.isEmpty());
    sommaRighe(r.voci.mid(kPrimaRiga, kRighe), QStringLiteral(","));
    // What was read writes back to exactly 146 lines and reads the same.
    const QByteArray scritto = scriviProgetto(r.voci);
    // Each entry writes two newlines, so 73 entries give 146.
    require(scritto.count('\n') == 2 * kVoci);
    const LetturaProgetto di_nuovo = leggiProgetto(scritto);
    // Nothing may be missing once the entries have been written out in full.
    require(!di_nuovo.primaMancante);
    for (int i = 0; i < kVoci; ++i) {
        // Line breaks inside an entry do not survive writing, so they are removed before
        // comparing.
        QString v = r.voci[i];
        v.remove(QLatin1Char('\r'));
        v.remove(QLatin1Char('\n'));
        // Latin-1 keeps every byte; characters outside it are never read.
        require(di_nuovo.voci[i] == v);
    }
}

void unita(const uint8_t *data, size_t size)
{
    ProjectState s;
    leggiUnitaDati(bytes(data, size), s);
    // Whatever the bytes, the unit must end up as metres or feet.
    require(s.unita.inMetri() || s.unita.inPiedi());
}

void arrayCfg(const uint8_t *data, size_t size)
{
    ProjectState s;
    leggiArrayCfgDati(bytes(data, size), s);
    tabellaSana(s.tabelle.configStd);
}

void array705(const uint8_t *data, size_t size)
{
    ProjectState s;
    leggiArray705Dati(bytes(data, size), s);
    tabellaSana(s.tabelle.config705);
}

void opzioni(const uint8_t *data, size_t size)
{
    const LetturaOpzioni r = leggiOpzioniDati(bytes(data, size));
    // Exactly one of the two must hold: the setting was read, or messages were reported.
    require(r.abilitaInstallazione.has_value() != !r.messaggi.isEmpty());
}

void splIni(const uint8_t *data, size_t size)
{
    const spl::SplIniRead r = spl::parseSplIni(bytes(data, size), QStringLiteral("SPL.ini"));
    require(r.ok == r.error.isEmpty());
}

} // namespace qlx::fuzz
