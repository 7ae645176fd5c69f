/*
 * Writes and reads the project file as pairs of lines: a debug tag naming the entry, then its
 * value. Names are built once, from the venue and array input tables plus fixed slots.
 * scriviProgetto always writes kVoci pairs with CRLF endings. leggiProgetto takes every second
 * line and pads with "False" when the file runs short. controllaVoci then judges each value by the
 * shape formaVoce gives its index. Before numbers are parsed, it converts between the file's
 * separator (entry 0) and the machine's.
 */
#include "shell/ProjectFile.h"

#include "platform/NumberText.h"
#include "state/ArrayFields.h"
#include "state/VenueFields.h"

#include <cmath>

namespace qlx::progetto {

namespace {

// Each entry's name once: the venue and array entries from their pages'
// input tables, the rest here.
QStringList costruisciNomi()
{
    // Every slot starts empty, so an index no table claims gets an empty name.
    QStringList n(kVoci);
    n[0] = QStringLiteral("Separatore");
    // Only venue entries with an index in 0..kVoci-1 are named; array entries are indexed without
    // this check.
    for (const CampoVenue &c : campiVenue())
        if (c.voceProgetto >= 0 && c.voceProgetto < kVoci)
            n[c.voceProgetto] = QStringLiteral("FormVenue.%1.%2").arg(QLatin1String(c.nome), QLatin1String(c.proprieta));
    for (const CampoArray &c : campiArray())
        n[c.voceProgetto] = QStringLiteral("FormArrayConfig.%1.%2").arg(QLatin1String(c.nome), QLatin1String(c.proprieta));
    // The rows carry their index apart, as the page's control array does.
    for (int k = 1; k <= kRighe; ++k)
        n[kPrimaRiga + k - 1] = QStringLiteral("FormArrayConfig.ComboBX(i).Text i = ") + QString::number(k);
    // These fixed slots are assigned last, so they overwrite any table entry that shares their
    // index.
    n[59] = QStringLiteral("fonico");
    n[60] = QStringLiteral("nome");
    n[61] = QStringLiteral("giorno");
    n[62] = QStringLiteral("note");
    return n;
}

bool mancante(const QString &v)
{
    // An empty value and the "False" padding from leggiProgetto both count as absent.
    return v.isEmpty() || v == QLatin1String("False");
}

QString senzaACapo(QString v)
{
    // Stripping CR and LF keeps each value on one line, so the tag/value pairing in leggiProgetto
    // stays aligned.
    v.remove(QLatin1Char('\r'));
    v.remove(QLatin1Char('\n'));
    return v;
}

} // namespace

QString nomeVoce(int indice)
{
    static const QStringList nomi = costruisciNomi();
    // An index outside the list yields an empty name through QStringList::value.
    return nomi.value(indice);
}

QString rigaTag(int indice)
{
    // For example, index 0 gives "[elem:#_0] Separatore <- for debug".
    return QStringLiteral("[elem:#_") + QString::number(indice) + QStringLiteral("] ") + nomeVoce(indice) +
           QStringLiteral(" <- for debug");
}

QByteArray scriviProgetto(const QStringList &valori)
{
    QByteArray out;
    out.reserve(kVoci * 64);
    // Entries beyond the size of valori are written as empty lines. Characters outside Latin-1 are
    // not kept by toLatin1.
    for (int i = 0; i < kVoci; ++i) {
        out += rigaTag(i).toLatin1();
        out += "\r\n";
        out += senzaACapo(i < valori.size() ? valori[i] : QString()).toLatin1();
        out += "\r\n";
    }
    return out;
}

LetturaProgetto leggiProgetto(const QByteArray &dati)
{
    // Lines end at LF; a CR before it belongs to the line end. A last line
    // without its line end still counts, as a line reader returns it.
    QList<QByteArray> righe = dati.split('\n');
    // Dropping the empty piece after a final LF keeps a trailing line end from counting as an
    // extra line.
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    LetturaProgetto r;
    r.voci.reserve(kVoci);
    int riga = 0;
    for (int i = 0; i < kVoci; ++i) {
        if (riga + 1 >= righe.size()) {
            r.primaMancante = i;
            while (r.voci.size() < kVoci)
                r.voci.append(QStringLiteral("False"));
            break;
        }
        QByteArray v = righe[riga + 1];
        if (v.endsWith('\r'))
            v.chop(1);
        r.voci.append(QString::fromLatin1(v));
        riga += 2;
    }
    return r;
}

QString convertiSeparatore(const QString &testo, const QString &separatoreMacchina, const QString &separatoreFile)
{
    // Only "." and "," are swapped. If the machine's separator is not ".", dots become commas;
    // otherwise commas become dots. For example, a "," file read on a "." machine turns "1,5" into
    // "1.5".
    if (separatoreMacchina == separatoreFile)
        return testo;
    QString r = testo;
    if (separatoreMacchina != QLatin1String("."))
        r.replace(QLatin1Char('.'), QLatin1Char(','));
    else
        r.replace(QLatin1Char(','), QLatin1Char('.'));
    return r;
}

Forma formaVoce(int i)
{
    switch (i) {
    case 0:
        return Forma::Separatore;
    case 1: case 2: case 6: case 7: case 8: case 13: case 14: case 15: case 22: case 23: case 24: case 27:
    case 32: case 33: case 34: case 35: case 36: case 37: case 55: case 56: case 57: case 58: case 64: case 66:
    case 68:
        return Forma::Casella;
    case 3: case 4: case 5: case 9: case 10: case 11: case 12: case 16: case 17: case 18: case 19: case 20:
    case 21: case 25: case 26: case 28: case 38: case 71: case 72:
        return Forma::Numero;
    case 29:
        return Forma::Modello;
    case 30: case 67: case 70:
        return Forma::Intero;
    case 31:
        return Forma::SubLibero;
    case 69:
        return Forma::SubSospeso;
    case 63: case 65:
        return Forma::Booleano;
    default:
        break;
    }
    // Indices not listed above become Riga inside the row block and Testo elsewhere; Testo is
    // never refused.
    if (i >= kPrimaRiga && i < kPrimaRiga + kRighe)
        return Forma::Riga;
    return Forma::Testo;
}

QList<VoceRifiutata> controllaVoci(const QStringList &voci, const QString &sepMacchina, const QStringList &subLiberi,
                                   const QStringList &subSospesi, std::optional<int> primaMancante)
{
    QList<VoceRifiutata> out;
    const QString sepFile = voci.value(0);
    // An empty machine separator parses with ".".
    const QChar sep = sepMacchina.isEmpty() ? QLatin1Char('.') : sepMacchina.at(0);
    auto rifiuta = [&out](int i, const QString &motivo) { out.append({i, motivo}); };
    for (int i = 0; i < kVoci && i < voci.size(); ++i) {
        const QString &v = voci[i];
        // The value as a message may quote it: a line of a damaged file can be long.
        const QString citata = textExcerpt(v);
        // Entries the fallback filled take their defaults; they are not the file's.
        if (primaMancante && i >= *primaMancante)
            break;
        // Entries 63 to 72 that are missing take their defaults.
        if (i >= 63 && i != 63 && mancante(v))
            continue;
        switch (formaVoce(i)) {
        case Forma::Separatore:
            if (v != QLatin1String(".") && v != QLatin1String(","))
                rifiuta(i, QStringLiteral("the decimal separator is not \".\" or \",\""));
            break;
        case Forma::Casella:
            if (v != QLatin1String("0") && v != QLatin1String("1"))
                rifiuta(i, QStringLiteral("a check box value must be 0 or 1"));
            break;
        case Forma::Numero:
        case Forma::Intero: {
            // The grid angle box is empty until the user types an angle.
            if (i == 38 && v.isEmpty())
                break;
            // Intero entries must also be whole and within 0..99; for example, "3.5" and "120" are
            // both refused.
            const auto n = parseNumber(convertiSeparatore(v, sepMacchina, sepFile), sep);
            if (!n || !std::isfinite(*n))
                rifiuta(i, QStringLiteral("\"%1\" is not a number").arg(citata));
            else if (formaVoce(i) == Forma::Intero && (*n != std::floor(*n) || *n < 0 || *n > 99))
                rifiuta(i, QStringLiteral("\"%1\" is not a whole number from 0 to 99").arg(citata));
            break;
        }
        case Forma::Riga: {
            // An empty row or "ComboBX" passes; any other value must parse to an angle within ±90.
            if (v.isEmpty() || v == QLatin1String("ComboBX"))
                break;
            const auto n = parseNumber(convertiSeparatore(v, sepMacchina, sepFile), sep);
            if (!n || !std::isfinite(*n) || std::fabs(*n) > 90)
                rifiuta(i, QStringLiteral("\"%1\" is not a splay angle").arg(citata));
            break;
        }
        case Forma::Booleano:
            // "Falso" is accepted alongside True and False.
            if (v != QLatin1String("True") && v != QLatin1String("False") && v != QLatin1String("Falso"))
                rifiuta(i, QStringLiteral("the value must be True or False"));
            break;
        case Forma::Modello:
            if (!modelli().contains(v))
                rifiuta(i, QStringLiteral("\"%1\" is not a known array model").arg(citata));
            break;
        case Forma::SubLibero:
            if (!subLiberi.contains(v))
                rifiuta(i, QStringLiteral("\"%1\" is not a known subwoofer").arg(citata));
            break;
        case Forma::SubSospeso:
            if (!subSospesi.contains(v))
                rifiuta(i, QStringLiteral("\"%1\" is not a known subwoofer").arg(citata));
            break;
        case Forma::Testo:
            break;
        }
    }
    return out;
}

int sommaRighe(const QStringList &righe, const QString &sepMacchina)
{
    // Rows are parsed with the machine separator only, without convertiSeparatore.
    const QChar sep = sepMacchina.isEmpty() ? QLatin1Char('.') : sepMacchina.at(0);
    int somma = 0;
    for (const QString &r : righe) {
        if (r.isEmpty() || r == QLatin1String("ComboBX"))
            continue;
        const auto n = parseNumber(r, sep);
        // Unparsable rows add nothing. When toInt16 gives no value for a sum, the running total
        // stays as it was.
        if (!n || !std::isfinite(*n))
            continue;
        const auto s = toInt16(*n + somma);
        if (s)
            somma = *s;
    }
    return somma;
}

} // namespace qlx::progetto
