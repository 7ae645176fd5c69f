/*
 * Holds the splay editor's rules as free functions over plain values and the project state, with
 * rows and angle arrays indexed from 1. The per-model lists are built as text with the caller's
 * decimal separator. testVal and sommaCorrente read a Colonna snapshot of the combos.
 * righeCalcolate writes the computed aiming angles into st.editor's rows and returns the Target
 * sum. angoliCalcolati and angoliEditati turn relative splays into running absolute angles, top
 * cabinet first.
 */
#include "aiming/SplayEditor.h"

#include "platform/NumberText.h"

#include <cmath>

namespace qlx::splay {

namespace {

// Turns each value into text with numText and `sep`, in the order given.
QStringList numeri(std::initializer_list<double> valori, QChar sep)
{
    QStringList out;
    for (double v : valori)
        out << numText(v, sep);
    return out;
}

// The step below x in the spiral model's list (0, 3, 7, 12, 15).
std::optional<int> stepSotto(int x)
{
    switch (x) {
    case 3: return 0;
    case 7: return 3;
    case 12: return 7;
    case 15: return 12;
    // 0 has no step below, and any value off the list gives nullopt, which never equals an int in
    // testVal's comparisons.
    default: return std::nullopt;
    }
}

bool passoSpirale(int x)
{
    return x == 0 || x == 3 || x == 7 || x == 12 || x == 15;
}

} // namespace

QStringList listaSplay(catalogo::CodiceModello m, QChar sep)
{
    if (m == catalogo::Kar703 || m == catalogo::Kar701)
        return numeri({0, 2, 4, 6, 8, 10, 12, 15}, sep);
    if (m == catalogo::Mzr502)
        return numeri({0, 3, 7, 12, 15}, sep);
    if (m == catalogo::Kar705)
        return numeri({0, 1, 2, 3, 4, 5, 6, 7}, sep);
    return {};
}

QStringList listaBase(catalogo::CodiceModello m, QChar sep)
{
    if (m == catalogo::Kar703)
        return numeri({-8, -6, -4, -2, 0, 2, 3, 4, 5, 7, 9, 11}, sep);
    if (m == catalogo::Kar701)
        return numeri({0, 2, 4, 6, 8, 10, 12, 15}, sep);
    if (m == catalogo::Mzr502)
        return numeri({-10, -7.5, -5, -2.5, 0, 2.5, 5, 7.5}, sep);
    return {};
}

int valoreIntero(const QString &testo)
{
    return valoreIntero(parseNumber(testo));
}

int valoreIntero(const std::optional<double> &v)
{
    // An absent or non-finite value reads 0 instead of reaching the int cast, whose result is
    // undefined for NaN or infinity.
    if (!v || !std::isfinite(*v))
        return 0;
    return int(roundHalfEven(*v));
}

EsitoTestVal testVal(catalogo::CodiceModello m, bool sicurezza, bool sospeso, int k, int n, int s, const Colonna &c)
{
    EsitoTestVal e;
    // The default result accepts: no check runs for KAR705-A, with safety off, on a stacked
    // array's base row (k == n), or for k outside 1..20.
    if (m == catalogo::Kar705 || !sicurezza || (!sospeso && k == n) || k < 1 || k > 20)
        return e;
    const int C = c.valore[size_t(k)];
    // U is the row above and C the pick; rows 1 and 2 have nothing above to compare, so U = C.
    int U = C;
    if (k > 2) {
        // With the row above hidden and s > 0, the pick is compared with itself; with s == 0 the
        // control error is flagged and 0 is used.
        if (c.visibile[size_t(k - 1)])
            U = c.valore[size_t(k - 1)];
        else if (s > 0)
            U = C;
        else {
            e.erroreControllo = true;
            U = 0;
        }
    }
    int b;
    // b is the row below; on the last row (k >= n + s), or just above a stacked array's base row,
    // there is none, so b = C.
    if (k >= n + s || (!sospeso && k == n - 1))
        b = C;
    else
        b = c.valore[size_t(k + 1)];

    // Each step may differ by at most 2 from the rows around it: U=4, C=6, b=8 passes, while C=7
    // fails because 7 > U+2. Next to a 15, a pick of 15 needs only U >= 12, and any other pick
    // must lie in 12..U+2.
    if (m == catalogo::Kar703 || m == catalogo::Kar701) {
        if (b != 15)
            e.accetta = U <= C && C <= U + 2 && b - 2 <= C && C <= b;
        else if (C == 15)
            e.accetta = U >= 12;
        else
            e.accetta = 12 <= C && C <= U + 2;
        return e;
    }
    if (m == catalogo::Mzr502) {
        // A zero row below forces this row and the one above to zero too.
        if (b == 0) {
            e.accetta = C == 0 && U == 0;
            return e;
        }
        // U=3, C=7, b=12 passes, because stepSotto(12) is 7 and stepSotto(7) is 3.
        const bool cOk = passoSpirale(b) && (C == b || stepSotto(b) == C);
        const bool uOk = U == C || stepSotto(C) == U;
        e.accetta = cOk && uOk;
        return e;
    }
    // Models without a rule leave the pick accepted.
    return e;
}

int sommaCorrente(int n, int s, bool stacked, bool combo1Visibile, const Colonna &c)
{
    int somma = 0;
    // The loop stops at row 20. Stacked, s=0, n=3, manual: rows 2 and 3 are summed, then row 1 is
    // added and row 3 taken off, giving rows 1+2.
    for (int i = 2; i <= n && s + i <= 20; ++i)
        somma += c.valore[size_t(s + i)];
    if (combo1Visibile && stacked && n >= 1)
        somma += c.valore[size_t(s + 1)] - c.valore[size_t(n)];
    return somma;
}

int indiceAngoloOut(bool sospeso, int n, int riga, int s)
{
    // Flown, n=4, s=1: row 3 maps to angoliOut[4-2+2] = angoliOut[4]. Stacked, n=4: row 1 maps to
    // angoliOut[4].
    return sospeso ? n - (riga - s) + 2 : n - riga + 1;
}

std::optional<int> righeCalcolate(ProjectState &st, int s, QChar sep)
{
    EditorSplay &ed = st.editor;
    const auto &out = st.angoli.angoliOut;
    const int n = st.venue.numeroCasse;
    const bool sospeso = st.venue.flagSospeso;
    // A rounded grid angle of zero leaves the grid box's current value.
    const int g = int(roundHalfEven(out[1]));
    if (g != 0)
        ed.griglia = double(g);
    // Rows are emptied before the fit check, so an array that does not fit still leaves every row
    // empty.
    for (size_t k = 1; k <= 20; ++k)
        ed.svuota(k);
    if (n < 1 || s + n > 20)
        return std::nullopt;
    // A row holds the angle its combo shows (to the shown digits).
    auto imposta = [&](int riga, const std::optional<double> &v) {
        // The round trip through numText and parseNumber keeps only the digits the combo shows; an
        // empty optional stays empty.
        ed.combo[size_t(riga)] = v ? parseNumber(numText(*v, sep), sep) : v;
    };
    // The sum starts from the grid angle and is rounded again after each added row.
    double somma = g;
    if (sospeso) {
        for (int i = 2; i <= n; ++i) {
            const double v = out[size_t(n - i + 2)];
            imposta(s + i, v);
            somma = roundHalfEven(somma + v);
        }
    } else {
        for (int i = 1; i <= n; ++i) {
            // The last stacked row takes the base tilt from ed.calcolati, while the sum adds
            // angoliOut[1] for it.
            imposta(s + i, i < n ? std::optional<double>(out[size_t(n - i + 1)]) : ed.calcolati[size_t(n)]);
            somma = roundHalfEven(somma + (i < n ? out[size_t(n - i + 1)] : out[1]));
        }
        if (ed.manuale)
            imposta(1, ed.calcolati[1]);
    }
    return int(somma);
}

bool rigaDelProgetto(bool sospeso, int n, int s, int k)
{
    if (n < 1 || s + n > 20)
        return false;
    return sospeso ? k >= s + 2 && k <= s + n : k >= 1 && k <= n;
}

std::vector<float> angoliCalcolati(const ProjectState &st)
{
    const int n = st.venue.numeroCasse;
    std::vector<float> out;
    // Cabinet counts outside 1..20 give an empty result.
    if (n < 1 || n > 20)
        return out;
    const auto &calc = st.angoli.angoliCalc;
    const auto &ang = st.angoli.angoliOut;
    if (st.venue.flagSospeso) {
        // Flown: the top cabinet starts at the negated calc[1], and each cabinet below adds its
        // splay.
        float a = float(-calc[1]);
        out.push_back(a);
        for (int k = 2; k <= n; ++k) {
            a = a + float(ang[size_t(n - k + 2)]);
            out.push_back(a);
        }
        return out;
    }
    // Stacked: the bottom cabinet b[n] takes the negated calc[1], and each one above subtracts its
    // splay; b[0] is dropped, so element 0 is the top. With n=3: b[3] = -calc[1], b[2] = b[3] -
    // out[2], b[1] = b[2] - out[3].
    std::vector<float> b(size_t(n) + 1);
    float e = float(-calc[1]);
    b[size_t(n)] = e;
    for (int i = n - 1; i >= 1; --i) {
        e = e - float(ang[size_t(n - i + 1)]);
        b[size_t(i)] = e;
    }
    out.assign(b.begin() + 1, b.end());
    return out;
}

std::vector<float> angoliEditati(bool sospeso, int n, int s, float top, const std::array<float, 21> &combo)
{
    std::vector<float> out;
    if (n < 1 || n > 20)
        return out;
    if (sospeso) {
        float a = top;
        out.push_back(a);
        for (int i = 1; i <= n - 1; ++i) {
            const int riga = i + s + 1;
            // Rows past 20 add nothing, so the result still has n elements.
            a = a + (riga <= 20 ? combo[size_t(riga)] : 0.0f);
            out.push_back(a);
        }
        return out;
    }
    std::vector<float> b(size_t(n) + 1);
    // Stacked: combo n holds the base tilt, negated, and each row above subtracts its combo's
    // splay.
    float e = -combo[size_t(n)];
    b[size_t(n)] = e;
    for (int i = n - 1; i >= 1; --i) {
        e = e - combo[size_t(i)];
        b[size_t(i)] = e;
    }
    out.assign(b.begin() + 1, b.end());
    return out;
}

std::optional<double> angoloGriglia(const QString &testo, QChar sep)
{
    const std::optional<double> v = parseNumber(testo, sep);
    // NaN and infinities fail isfinite; the limits -45 and 45 themselves are accepted.
    if (!v || !std::isfinite(*v) || *v < -45 || *v > 45)
        return std::nullopt;
    return v;
}

} // namespace qlx::splay
