/*
 * Reads the unit file, the two aiming-table files and the options file into the project state.
 * Each has a path entry that opens the file and a bytes entry that parses what is already in
 * memory. LettorePaia reads the table files as label/value pairs. leggiArrayCfgDa and
 * leggiArray705Da read their leading values, then leggiRigheECoda reads sixteen rows of three
 * fields and the trailing options and appends the file's one message. A value that fails to read
 * leaves its target untouched, so earlier values survive. The path entries record the path in
 * s.pagine.percorsoFile before opening.
 */
#include "inputs/ConfigFiles.h"

#include "platform/NumberText.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace qlx {

namespace {

// Label/value pairs read in order; every fault is collected so the file is
// reported once, whatever is wrong with it.
class LettorePaia {
public:
    LettorePaia(LineReader r, QString nome) : m_r(std::move(r)), m_nome(std::move(nome)) {}

    // The value line of the next pair; nullopt once the file has ended.
    std::optional<QString> valore()
    {
        if (m_finito)
            return std::nullopt;
        // Each pair takes two lines, label then value. A missing line of either kind ends the
        // file, and m_finito stops later calls from reading again or recording a second end.
        if (!m_r.next() || !(m_ultimo = m_r.next())) {
            m_finito = true;
            m_fine = QStringLiteral("the file ends at line %1, later values unchanged").arg(m_r.lineNumber());
            return std::nullopt;
        }
        return m_ultimo;
    }

    std::optional<double> numero()
    {
        const auto v = valore();
        if (!v)
            return std::nullopt;
        const auto x = parseNumberAnySep(*v);
        // The fault is recorded but nullopt is still returned, so the caller keeps the previous
        // value.
        if (!x)
            problema(QStringLiteral("\"%1\" is not a number").arg(textExcerpt(*v)));
        return x;
    }

    void problema(const QString &testo)
    {
        m_problemi << QStringLiteral("line %1: %2").arg(m_r.lineNumber()).arg(testo);
    }

    // One message for the file: the first few bad lines, then where it ended.
    QStringList messaggi() const
    {
        constexpr qsizetype kElencate = 12;
        // A complete file without faults adds no message at all.
        if (m_problemi.isEmpty() && m_fine.isEmpty())
            return {};
        QStringList righe = m_problemi.mid(0, kElencate);
        // Example: 15 bad lines show the first 12, then "... and 3 more lines."
        if (m_problemi.size() > kElencate)
            righe << QStringLiteral("... and %1 more lines.").arg(m_problemi.size() - kElencate);
        if (!m_fine.isEmpty())
            righe << m_fine;
        return {QStringLiteral("error: %1 not valid, previous values kept:\n").arg(m_nome) + righe.join(QLatin1Char('\n'))};
    }

private:
    LineReader m_r;
    QString m_nome;
    std::optional<QString> m_ultimo;
    QStringList m_problemi;
    QString m_fine;
    bool m_finito = false;
};

void leggiRiga(LettorePaia &l, int n, ConfigArray::Tabella &tab)
{
    const auto v = l.valore();
    if (!v)
        return;
    // The three fields are judged independently. A bad one is reported and keeps its entry, while
    // the good ones are written.
    for (int k = 1; k <= 3; ++k) {
        const auto t = leggiCampoTerna(*v, k);
        if (!t) {
            l.problema(QStringLiteral("field %1 of \"%2\" is not a number from 0 to %3").arg(k).arg(textExcerpt(*v)).arg(n - 1));
            continue;
        }
        // t cabinets hang straight at the top: at least one must curve.
        if (*t < 0 || *t >= n) {
            l.problema(QStringLiteral("field %1 of \"%2\" is %3, outside 0 to %4 for %5 cabinets")
                           .arg(k).arg(textExcerpt(*v)).arg(*t).arg(n - 1).arg(n));
            continue;
        }
        tab[n][k] = *t;
    }
}

// Opens one of the two aiming-table files of the program folder (its path
// kept as the last file used); a missing file gives its message.
std::optional<LettorePaia> apriTabelle(const QString &cartella, const QString &nome, const char *mancante,
                                       ProjectState &s, LetturaTabelle &r)
{
    const QString path = QDir(cartella).filePath(nome);
    s.pagine.percorsoFile = path;
    // A file that exists but cannot be opened gives the same missing-file message.
    auto lr = fileExists(path) ? LineReader::open(path) : std::nullopt;
    if (!lr) {
        r.messaggi << QString::fromLatin1(mancante);
        return std::nullopt;
    }
    // trovato is set only once the file is open.
    r.trovato = true;
    return LettorePaia(std::move(*lr), nome);
}

void leggiRigheECoda(LettorePaia &l, ConfigArray &c, LetturaTabelle &r);

void leggiArrayCfgDa(LettorePaia &l, ProjectState &s, LetturaTabelle &r)
{
    ConfigArray &c = s.tabelle.configStd;
    if (const auto f = l.numero())
        r.mostraDebug = *f == 1.0;
    if (const auto d = l.numero())
        c.angoloDispersione = *d;
    r.testoAngP = numText(s.tabelle.configAttiva.angoloDispersione);
    leggiRigheECoda(l, c, r);
}

void leggiArray705Da(LettorePaia &l, ProjectState &s, LetturaTabelle &r)
{
    ConfigArray &c = s.tabelle.config705;
    if (const auto d = l.numero())
        c.angoloDispersione = *d;
    r.testoAngP = numText(c.angoloDispersione);
    leggiRigheECoda(l, c, r);
}

// The sixteen rows of J entries and the options after them.
void leggiRigheECoda(LettorePaia &l, ConfigArray &c, LetturaTabelle &r)
{
    for (int n = 1; n <= 16; ++n)
        leggiRiga(l, n, c.tabellaJ);
    if (const auto f = l.numero())
        r.mostraAlgOptions = *f == 1.0;
    // These are read only to keep the reading in step and to report a bad or missing line. The
    // integer still goes through numero, so a non-number there is reported.
    l.valore();  // a text, not kept
    l.numero();  // an integer, not kept
    // Messages are taken after the last read, so an early end anywhere in the file is included.
    r.messaggi << l.messaggi();
}

} // namespace

std::optional<int> leggiCampoTerna(const QString &testo, int k)
{
    // Fields start as 0, not nullopt, so a field with no closing minus sign reads 0. "2-3-" gives
    // 0 for k = 3, while "2-x-4-" gives nullopt for k = 2. Minus signs past the third are counted
    // but ignored, and text after the last one is dropped.
    std::optional<int> campi[3] = {0, 0, 0};
    int conta = 0;
    QString acc;
    for (const QChar ch : testo) {
        if (ch == QLatin1Char('-')) {
            ++conta;
            if (conta <= 3) {
                const auto x = parseNumberAnySep(acc);
                // The table holds 16-bit counts: a value beyond them is as bad as no number.
                const auto i = x ? toInt16(*x) : std::nullopt;
                campi[conta - 1] = i ? std::optional<int>(*i) : std::nullopt;
            }
            acc.clear();
        } else {
            acc += ch;
        }
    }
    // k is checked only after the scan; outside 1..3 the result is 0.
    if (k < 1 || k > 3)
        return 0;
    return campi[k - 1];
}

LetturaUnita leggiUnita(const QString &cartella, ProjectState &s)
{
    LetturaUnita r;
    const QString path = QDir(cartella).filePath(QStringLiteral("unit.ini"));
    s.pagine.percorsoFile = path;
    // A missing unit file is written with the metric line and then read like any other. If writing
    // fails, the read is still tried.
    if (!fileExists(path)) {
        QString err;
        if (writeTextLines(path, {rigaUnita(UnitaMisura::metrica())}, &err))
            r.creato = true;
        else
            r.messaggi << QStringLiteral("error: unit.ini cannot be created, metric units used");
    }
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        LetturaUnita d = leggiUnitaDati(f.readAll(), s);
        d.creato = r.creato;
        // The creation message, if any, comes before the reading's own messages.
        d.messaggi = r.messaggi + d.messaggi;
        return d;
    }
    // A failed creation already said that metric units are used, so no second message is added.
    if (r.messaggi.isEmpty())
        r.messaggi << QStringLiteral("error: unit.ini cannot be read, metric units used");
    s.unita = UnitaMisura::metrica();
    return r;
}

QString rigaUnita(const UnitaMisura &u)
{
    return u.inPiedi() ? QStringLiteral("2") : QStringLiteral("1");
}

LetturaUnita leggiUnitaDati(const QByteArray &dati, ProjectState &s)
{
    LetturaUnita r;
    bool metrico = true;
    LineReader lr(splitTextLines(dati));
    const auto riga = lr.next();
    const auto v = riga ? parseNumberAnySep(*riga) : std::nullopt;
    if (v)
        metrico = *v == 1.0;
    else
        r.messaggi << QStringLiteral("error: unit.ini first line is not a number, metric units used");
    s.unita = metrico ? UnitaMisura::metrica() : UnitaMisura::imperiale();
    return r;
}

LetturaTabelle leggiArrayCfg(const QString &cartella, ProjectState &s)
{
    LetturaTabelle r;
    if (auto l = apriTabelle(cartella, QStringLiteral("arraycfg.ini"), testiFile::kArrayCfgMancante, s, r))
        leggiArrayCfgDa(*l, s, r);
    return r;
}

LetturaTabelle leggiArray705(const QString &cartella, ProjectState &s)
{
    LetturaTabelle r;
    if (auto l = apriTabelle(cartella, QStringLiteral("array705.ini"), testiFile::kArray705Mancante, s, r))
        leggiArray705Da(*l, s, r);
    return r;
}

namespace {

// A table file's bytes already in memory, read as the file would be.
LetturaTabelle leggiDati(const QByteArray &dati, const QString &nome, ProjectState &s,
                         void (*leggi)(LettorePaia &, ProjectState &, LetturaTabelle &))
{
    LetturaTabelle r;
    // Bytes already in memory count as a found file.
    r.trovato = true;
    LettorePaia l(LineReader(splitTextLines(dati)), nome);
    leggi(l, s, r);
    return r;
}

} // namespace

LetturaTabelle leggiArrayCfgDati(const QByteArray &dati, ProjectState &s)
{
    return leggiDati(dati, QStringLiteral("arraycfg.ini"), s, leggiArrayCfgDa);
}

LetturaTabelle leggiArray705Dati(const QByteArray &dati, ProjectState &s)
{
    return leggiDati(dati, QStringLiteral("array705.ini"), s, leggiArray705Da);
}

LetturaOpzioni leggiOpzioni(const QString &cartella)
{
    LetturaOpzioni r;
    const QString path = QDir(cartella).filePath(QStringLiteral("PROJECT/QLX_opt.inf"));
    QFile f(path);
    if (!fileExists(path) || !f.open(QIODevice::ReadOnly)) {
        r.messaggi << QString::fromLatin1(testiFile::kOpzioniMancante);
        return r;
    }
    return leggiOpzioniDati(f.readAll());
}

LetturaOpzioni leggiOpzioniDati(const QByteArray &dati)
{
    LetturaOpzioni r;
    LineReader lr(splitTextLines(dati));
    // The first line is skipped and only the second is read; exactly 1 gives true.
    lr.next();
    const auto riga = lr.next();
    const auto v = riga ? parseNumberAnySep(*riga) : std::nullopt;
    if (!v) {
        r.messaggi << QString::fromLatin1(testiFile::kOpzioniMancante);
        return r;
    }
    r.abilitaInstallazione = *v == 1.0;
    return r;
}

QString separatoreCalc()
{
    // sqrt(2) has one digit before its decimal point, so the character at index 1 of its text is
    // the separator numText writes.
    return numText(std::sqrt(2.0)).mid(1, 1);
}

} // namespace qlx
