/*
 * Holds the venue page's rules as plain functions over numbers and texts. Range texts such as "
 * 3- 90" are read as whole metres, shown in display units and checked against typed values. The
 * coverage begin and end are checked against each other. The coverage, floor and balcony ranges
 * are worked out again when the floor or balconies change. A fixed catalogue of array models and
 * subwoofers gives the counts each pairing allows. Height checks work in centimetres with the kEps
 * tolerance, and callers apply the returned ranges and values themselves.
 */
#include "inputs/VenueRules.h"

#include "platform/NumberText.h"
#include "state/Misure.h"

#include <algorithm>
#include <cmath>

namespace qlx {

namespace {
// Comparisons of centimetre sums built from decimal inputs: a rounding
// residue must not turn an exact equality into a refusal.
constexpr double kEps = 1e-9;

// Spaces are removed first, so a padded bound such as "  3" reads as 3.
std::optional<int> leggiLimite(const QString &t)
{
    QString s = t;
    s.remove(QLatin1Char(' '));
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}
} // namespace

std::optional<LimitiRange> leggiRange(const QString &range)
{
    // The minimum is the first three characters and the maximum is everything after the dash. "
    // 3- 90" gives 3 and 90, and "  0-1000" gives 0 and 1000.
    if (range.size() < 7 || range.at(3) != QLatin1Char('-'))
        return std::nullopt;
    const auto mn = leggiLimite(range.left(3));
    const auto mx = leggiLimite(range.mid(4));
    if (!mn || !mx)
        return std::nullopt;
    return LimitiRange{*mn, *mx};
}

QString formattaLimite(double n)
{
    const QString s = QString::number(toInt32Saturated(n));
    // Short numbers are padded to three characters so the dash stays at index 3 for leggiRange. 5
    // gives "  5", and 1200 stays "1200".
    return s.size() >= 3 ? s : s.rightJustified(3, QLatin1Char(' '));
}

QString componiRange(int min, int max)
{
    return formattaLimite(min) + QLatin1Char('-') + formattaLimite(max);
}

// Range bounds are stored in metres, and a factor of 1 returns them as they are.
int limiteVisualizzato(int limiteMetri, double fattoreLunghezza)
{
    if (fattoreLunghezza == 1.0)
        return limiteMetri;
    // A bound of a few hundred million metres is no venue's, but in feet it
    // would pass what an int holds: it holds the largest one instead.
    return toInt32Saturated(limiteMetri * fattoreLunghezza);
}

QString messaggioRange(int min, int max)
{
    return QStringLiteral("Value must be in range: [%1,%2]").arg(min).arg(max);
}

bool entroRange(double v, const QString &range, double fattoreLunghezza)
{
    const auto lim = leggiRange(range);
    // An unreadable range refuses every value.
    if (!lim)
        return false;
    const int mn = limiteVisualizzato(lim->min, fattoreLunghezza);
    const int mx = limiteVisualizzato(lim->max, fattoreLunghezza);
    // Bounds are inclusive and compared in display units. With a factor of 2, "  3- 90" accepts 6
    // to 180.
    return v >= mn && v <= mx;
}

std::optional<QString> inizioOltreFine(double inizio, double fine)
{
    // The test is strict: a begin equal to its end is refused, just as fineEntroInizio refuses it
    // from the other side.
    if (inizio < fine)
        return std::nullopt;
    return QStringLiteral("Value must be less than the coverage end: [%1]").arg(numText(fine));
}

std::optional<QString> fineEntroInizio(double fine, double inizio)
{
    if (inizio < fine)
        return std::nullopt;
    return QStringLiteral("Value must be greater than the coverage begin: [%1]").arg(numText(inizio));
}

std::optional<QString> pianoSenzaZona(int piano, double fine, double inizio, const QString &unita)
{
    // This is the same strict test as fineEntroInizio, worded for switching a plane off.
    if (inizio < fine)
        return std::nullopt;
    return QStringLiteral("PLANE %1 can't be switched off while the coverage begins at %2 %3: "
                          "the coverage end would fall on or before it.")
        .arg(piano)
        .arg(numText(inizio), unita);
}

EsitoRange controllaRange(const QString &val, const QString &range, double fattoreLunghezza)
{
    EsitoRange r;
    // An empty text or an unreadable range is refused with no message and no value.
    if (val.isEmpty())
        return r;
    const auto lim = leggiRange(range);
    if (!lim)
        return r;
    // The parsed value is kept even when it is out of range, so callers still have the number.
    r.valore = parseNumber(val);
    if (r.valore && entroRange(*r.valore, range, fattoreLunghezza)) {
        r.ok = true;
        return r;
    }
    r.messaggio = messaggioRange(limiteVisualizzato(lim->min, fattoreLunghezza),
                                 limiteVisualizzato(lim->max, fattoreLunghezza));
    return r;
}

bool carattereNumericoAmmesso(QChar c, QChar separatore)
{
    // Only digits and the given separator pass; a minus sign does not.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == separatore;
}

EsitoCopertura aggiornaRangeCopertura(double pavimento, const PianoCampi &p1, const PianoCampi &p2,
                                      double fineCopertura, const QString &rangeFine,
                                      double fattoreLunghezza, bool teatro)
{
    // far is the farthest end among the floor and the active planes, in display units.
    double far = pavimento;
    if (p1.attivo)
        far = std::max(far, p1.distanza + p1.lunghezza);
    if (p2.attivo)
        far = std::max(far, p2.distanza + p2.lunghezza);
    // The end's own minimum, lowered to the shortest end the aiming writes:
    // a whole metre whose bound as shown lies at or before that end.
    const auto limiti = leggiRange(rangeFine);
    // Example with factor 1: a minimum of 10 and plane 1 ending at 7 lower the minimum to 7. It
    // never goes below 0.
    int minimo = limiti ? limiti->min : 0;
    const auto finoA = [&](double fineMostrata) {
        while (minimo > 0 && limiteVisualizzato(minimo, fattoreLunghezza) > fineMostrata)
            --minimo;
    };
    if (p1.attivo)
        finoA(p1.distanza + p1.lunghezza);
    if (p2.attivo)
        finoA(p2.distanza + p2.lunghezza);
    // In theatre mode the end must also reach back to plane 1's start.
    if (teatro && p1.attivo)
        finoA(p1.distanza);
    EsitoCopertura e;
    // far is turned back to metres for the range text. That bound is then read back and converted,
    // so the end is compared against what the range shows.
    const QString maxTesto = formattaLimite(far / fattoreLunghezza);
    // An unreadable end range keeps its first four characters before the new maximum.
    e.rangeFine = (limiti ? formattaLimite(minimo) + QLatin1Char('-') : rangeFine.left(4)) + maxTesto;
    e.rangeInizio = QStringLiteral("  3- 90");
    const int maxVisto = limiteVisualizzato(leggiLimite(maxTesto).value_or(0), fattoreLunghezza);
    const int minVisto = limiteVisualizzato(minimo, fattoreLunghezza);
    // At most one correction is set: an end beyond the maximum is cut, and one below the minimum
    // is raised.
    if (fineCopertura > maxVisto)
        e.fineTagliata = maxVisto;
    else if (fineCopertura < minVisto)
        e.fineAlzata = minVisto;
    return e;
}

std::optional<EsitoAllungamento> allungaPavimento(double fineCopertura, double pavimento,
                                                  const QString &rangeFine,
                                                  const QString &rangePavimento,
                                                  double fattoreLunghezza)
{
    // The floor grows only when the coverage end is within 5 display units of its end or beyond
    // it. Floor 40 with end 36 grows to 50; with end 34 it stays.
    if (fineCopertura < pavimento - 5)
        return std::nullopt;
    double nuovo = pavimento + 10;
    if (const auto lim = leggiRange(rangePavimento))
        nuovo = std::min(nuovo, double(limiteVisualizzato(lim->max, fattoreLunghezza)));
    if (nuovo <= pavimento)
        return std::nullopt;
    EsitoAllungamento a;
    a.pavimento = nuovo;
    // The end range keeps its minimum and dash and takes the new floor length, in metres, as its
    // maximum.
    a.rangeFine = rangeFine.left(4) + formattaLimite(nuovo / fattoreLunghezza);
    return a;
}

EsitoSpintaPiano spingiPiano(double inizioCopertura, double distanzaPiano, const QString &rangePiano,
                             double fattoreLunghezza)
{
    const double b = inizioCopertura;
    // Example with factor 1: a coverage begin of 10 gives a minimum of 11.
    const int mn = toInt32Saturated((b + 1) / fattoreLunghezza);
    // An unreadable plane range falls back to a maximum of 80.
    int mx = leggiRange(rangePiano).value_or(LimitiRange{0, 80}).max;
    mx = std::max(mx, mn); // an empty range would refuse every distance
    EsitoSpintaPiano s;
    s.range = componiRange(mn, mx);
    const double lo = limiteVisualizzato(mn, fattoreLunghezza);
    const double hi = limiteVisualizzato(mx, fattoreLunghezza);
    // A plane that starts past the begin but before the new minimum, a whole
    // metre rounded up from b + 1, would be left where its box refuses it.
    if (b >= distanzaPiano || distanzaPiano < lo)
        s.distanza = std::clamp(b + 1, lo, hi);
    return s;
}

QStringList numeriDa(int primo, int ultimo)
{
    QStringList l;
    // The list is empty when primo is past ultimo.
    for (int i = primo; i <= ultimo; ++i)
        l << QString::number(i);
    return l;
}

const QList<ModelloArray> &modelliArray()
{
    // The catalogue is built once on first use, and the pointers returned by the lookups below
    // point into it.
    static const QList<ModelloArray> m = [] {
        using namespace catalogo;
        const QString no = kNoSub;
        const auto scollegato = [](CodiceSub codice) { return nomeSub(codice) + kScollegato; };
        QList<ModelloArray> l;
        l.append({nomeModello(Kar701), Kar701, 29.17, 0.75, 0, 15, 1, 12,
                  QStringLiteral("5"), 8, QStringLiteral("5"),
                  {no, nomeSub(Kar709), nomeSub(Kab406), nomeSub(Kab408), nomeSub(Kab409)},
                  {no, nomeSub(Kar709)},
                  {no, nomeSub(Kar709)}});
        l.append({nomeModello(Kar703), Kar703, 29.17, 0.75, -8, 11, 1, 16,
                  QStringLiteral("6"), 8, QStringLiteral("6"),
                  {no, nomeSub(Kab406), nomeSub(Kab408), nomeSub(Kab409)},
                  {no},
                  {no, nomeSub(Kab406), nomeSub(Kab408)}});
        l.append({nomeModello(Mzr502), Mzr502, 34.63, 0.75, -10, 8, 1, 8,
                  QStringLiteral("6"), 8, QStringLiteral("6"),
                  {no, nomeSub(Mzb604), nomeSub(Mzb607)},
                  {no},
                  {no, nomeSub(Mzb604), nomeSub(Mzb607), scollegato(Mzb604), scollegato(Mzb607)}});
        // 37 cm: the front height its geometric aiming hangs the cabinets by.
        l.append({nomeModello(Kar705), Kar705, 37.0, 0.26, -8, 11, 4, 20,
                  QStringLiteral("6"), 0, QString(),
                  {no, nomeSub(Kab406), nomeSub(Kab408), nomeSub(Kab409)},
                  {no},
                  {no, nomeSub(Kab409)}});
        return l;
    }();
    return m;
}

// The first match wins; nullptr is returned when no model has the name.
const ModelloArray *modelloPerNome(const QString &nome)
{
    for (const auto &m : modelliArray())
        if (m.nome == nome)
            return &m;
    return nullptr;
}

const ModelloArray *modelloPerCodice(catalogo::CodiceModello codice)
{
    for (const auto &m : modelliArray())
        if (m.codice == codice)
            return &m;
    return nullptr;
}

namespace {
const QList<ModelloSub> &modelliSub()
{
    using namespace catalogo;
    // A stack height of 0 marks a sub that cannot be stacked, and sceltaSubStack returns nothing
    // for it.
    const auto voce = [](CodiceSub codice, double libero, double stack, int massa) {
        return ModelloSub{nomeSub(codice), codice, libero, stack, massa, testoReportSub(codice)};
    };
    static const QList<ModelloSub> s = {
        voce(Kab406, 0.52, 0.52, 48), voce(Kab408, 0.7, 0.7, 73), voce(Kar709, 0.52, 0.4, 28),
        voce(Mzb604, 0.7, 0.75, 53), voce(Mzb607, 0.7, 0.75, 60), voce(Kab409, 0.55, 0.0, 0),
    };
    return s;
}
} // namespace

const ModelloSub *subPerNome(const QString &nome)
{
    for (const auto &s : modelliSub())
        if (s.nome == nome)
            return &s;
    return nullptr;
}

const ModelloSub *subPerCodice(catalogo::CodiceSub codice)
{
    for (const auto &s : modelliSub())
        if (s.codice == codice)
            return &s;
    return nullptr;
}

SceltaSubStack sceltaSubStack(const QString &voce, catalogo::CodiceModello codiceModello)
{
    SceltaSubStack s;
    QString nome = voce;
    const bool scollegato = nome.endsWith(kScollegato);
    // The disconnected suffix is stripped before the lookup and remembered.
    if (scollegato)
        nome.chop(kScollegato.size());
    const ModelloSub *m = subPerNome(nome);
    if (!m || m->altezzaStack == 0.0)
        return s; // "- no sub -", "KAB409-A": nothing stacked
    s.codice = m->codice;
    s.massa = m->massaStack;
    // Only the Mzb604 and Mzb607 entries accept the disconnected suffix. Any other sub with it
    // yields an empty choice.
    if (m->codice == catalogo::Mzb604 || m->codice == catalogo::Mzb607)
        s.collegati = !scollegato;
    else if (scollegato)
        return SceltaSubStack{};
    using namespace catalogo; // the table below reads as the lists do
    // Counts are offered only for these pairings. Any other pairing leaves numeri empty while the
    // code and mass stay set.
    if (m->codice == Kab406 && codiceModello == Kar703)
        s.numeri = numeriDa(1, 6);
    else if (m->codice == Kab408 && codiceModello == Kar703)
        s.numeri = numeriDa(1, 3);
    else if (m->codice == Kar709 && codiceModello == Kar701)
        s.numeri = numeriDa(1, 4);
    else if ((m->codice == Mzb604 || m->codice == Mzb607) && codiceModello == Mzr502)
        s.numeri = numeriDa(1, 2);
    return s;
}

namespace {
QStringList unione(QStringList ModelloArray::*lista, QStringList ModelloArray::*altra = nullptr)
{
    QStringList l;
    for (const ModelloArray &m : modelliArray())
        for (const QString &s : m.*lista + (altra ? m.*altra : QStringList()))
            if (!l.contains(s))
                l << s;
    return l;
}
} // namespace

QStringList sceltePossibiliSubLiberi()
{
    return unione(&ModelloArray::subLiberi);
}

QStringList sceltePossibiliSubSospesi()
{
    return unione(&ModelloArray::subSospesi, &ModelloArray::subStack);
}

int limiteSubSospesi(int n)
{
    // More than 10 cabinets allow no suspended subs.
    if (n > 10)
        return 0;
    const double a = roundHalfEven((12.0 - n) / 1.5, 0);
    const double b = roundHalfEven(n / 2.0, 0);
    // Example: n = 4 gives min(5, 2) = 2, and n = 8 gives min(3, 4) = 3.
    return std::max(0, static_cast<int>(std::min(a, b)));
}

QString messaggioLimiteSub(int n)
{
    if (n > 10)
        return QStringLiteral("You can't use suspended KAR709-AS with more than 10 KAR701-A");
    return QStringLiteral("You can't use more than %1 KAR709-AS with %2 KAR701-A")
        .arg(limiteSubSospesi(n))
        .arg(n);
}

EsitoAltezzaArray verificaAltezzaArray(const DatiAltezza &d, int n)
{
    EsitoAltezzaArray e;
    if (!d.sospeso) {
        // A stacked array's top is its cabinets' height in metres plus altezzaHcb, and it is never
        // refused.
        e.top = metriDaCentimetri(n * d.altezzaCassaCm) + d.altezzaHcb;
        e.ok = true;
        return e;
    }
    e.top = d.autoH ? d.puntoSospMax - d.offsetFlybar : d.altezzaSospensione;
    // The flown top must leave 50 cm over the hung height. 12 cabinets of 29.17 cm take 350.04 cm,
    // so a top of 4 m (350 cm after the margin) is refused.
    e.ok = e.top * 100.0 - 50.0 >= n * d.altezzaCassaCm - kEps;
    return e;
}

bool verificaAltezzaSospensione(double P, int n, double altezzaCassaCm, double offsetFlybar)
{
    const double cm = P * 100.0;
    const double appeso = n * altezzaCassaCm + offsetFlybar * 100.0;
    // Example: 8 cabinets of 29.17 cm plus a 0.75 m flybar hang 308.36 cm. P = 3.6 m leaves 51.64
    // cm, over the required 50, so it passes.
    return cm >= appeso - kEps && cm - appeso > 50.0;
}

TotaleStack totaleStack(double palco, double subStack, double fattoreLunghezza)
{
    TotaleStack t;
    t.totale = palco + subStack;
    // A total under 0.2 m is raised to 0.2 m in display units and flagged. With factor 1, 0.1 plus
    // 0 becomes 0.2.
    if (t.totale / fattoreLunghezza < 0.2) {
        t.totale = 0.2 * fattoreLunghezza;
        t.minimo = true;
    }
    return t;
}

} // namespace qlx
