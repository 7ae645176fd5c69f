/*
 * Turns the project state into the report's choices and texts: the schema picture and its
 * overlays, the KAR705-A pin labels, the verdict badge, the delay line, the close-up's tilts, the
 * preset grid's widths and cells, and the mass and subwoofer lines. The rigging engine supplies
 * pins, safety classes and the out-of-range test, and the preset tables supply names and classes.
 * No function here keeps state of its own. badgeStampa narrows badgeReport, which goes through
 * classeSicurezza.
 */
#include "reportrules/ReportRules.h"

#include "platform/NumberText.h"
#include "mechanics/RiggingEngine.h"
#include "state/VenueFields.h"

#include <algorithm>
#include <cmath>

namespace qlx::report {

// Flown KAR701 takes 5 with one pick point, else 6; other flown models take 0 or 1 with one pick
// point (front or not), 3 or 2 without. Ground designs take 4 with no stacked subwoofers, else 7.
// A flown KAR705 with one pick point, not front, gives base 1 with picture 8 and the pin overlay
// above.
SceltaSchema scegliSchema(catalogo::CodiceModello codiceModello, bool flagSospeso, bool flag1PP, bool flagFront,
                          int numSubStack)
{
    SceltaSchema s;
    if (flagSospeso) {
        if (codiceModello == catalogo::Kar701)
            s.base = flag1PP ? 5 : 6;
        else if (flag1PP)
            s.base = flagFront ? 0 : 1;
        else
            s.base = flagFront ? 3 : 2;
    } else {
        s.base = numSubStack == 0 ? 4 : 7;
    }
    // Picture 8 is a flybar with its pick holes: a stack hangs from none.
    s.sopra8 = flagSospeso && (codiceModello == catalogo::Mzr502 || codiceModello == catalogo::Kar705);
    s.overlay705 = flagSospeso && codiceModello == catalogo::Kar705;
    return s;
}

// Two pick points get fixed labels and cover no bracket detail. Otherwise an even position shows
// the engine's pair on A/B and covers C/D, an odd one on C/D and covers A/B (a negative odd one
// too, its remainder being -1). Out of range, the pair is still looked up but reads "--".
Overlay705 overlay705(bool duePickPoint, int posizione, bool fuoriRange)
{
    Overlay705 o;
    if (duePickPoint) {
        o.pinA = QStringLiteral("23");
        o.pinB = QStringLiteral("22");
        o.pinC = QStringLiteral("2");
        o.pinD = QStringLiteral("1");
        return o;
    }
    const rig::Pin705 p = rig::pin705(posizione);
    const QString nessuno = QStringLiteral("--");
    if (posizione % 2 == 0) {
        o.hideCD = true;
        o.pinA = fuoriRange ? nessuno : QString::number(p.pinA);
        o.pinB = fuoriRange ? nessuno : QString::number(p.pinB);
    } else {
        o.hideAB = true;
        o.pinC = fuoriRange ? nessuno : QString::number(p.pinA);
        o.pinD = fuoriRange ? nessuno : QString::number(p.pinB);
    }
    return o;
}

// Rosso, and any value outside the named classes, falls through to Badge::Rosso.
Badge classeSicurezza(double m)
{
    switch (rig::classeSF(m)) {
    case rig::ClasseSF::Verde:
        return Badge::Verde;
    case rig::ClasseSF::Giallo:
        return Badge::Giallo;
    case rig::ClasseSF::Arancio:
        return Badge::Arancio;
    case rig::ClasseSF::Rosso:
        break;
    }
    return Badge::Rosso;
}

// No rigging run means no badge; a KAR705-A is rated on sfMinimo705, every other model on
// clusterMinSF.
Badge badgeReport(catalogo::CodiceModello codiceModello, const TestMeccanico &m)
{
    if (!m.riggingEseguito)
        return Badge::Nessuno;
    return classeSicurezza(codiceModello == catalogo::Kar705 ? m.sfMinimo705 : m.clusterMinSF);
}

Badge badgeStampa(const ProjectState &s)
{
    return rig::foroFuoriRange(s) ? Badge::Nessuno : badgeReport(s.venue.codiceModello, s.meccanica);
}

// Zero, NaN and infinities all print as no delay.
QString testoRitardo(double ritardoMs)
{
    if (ritardoMs == 0.0 || !std::isfinite(ritardoMs))
        return QStringLiteral("No digital delay");
    return QStringLiteral("delay = ") + numText(ritardoMs) + QStringLiteral(" [ms]");
}

// Counts outside 1..20 give an empty vector. Flown: the top takes minus angoliCasse[1], each next
// adds angoliCasse[i+1]; 2, 3, 4 give -2, 1, 5. Ground: filled from index n-1 upwards, minus
// angoliCalc[1], then angoliOut[2] to angoliOut[n] subtracted; n=3 with 5, 1, 2 gives -8, -6, -5.
std::vector<float> angoliCluster(bool flagSospeso, int n, const GeometriaCasse &g, const AngoliPuntamento &a)
{
    if (n < 1 || n > 20)
        return {};
    std::vector<float> out(size_t(n), 0.0f);
    if (flagSospeso) {
        float s = float(-g.angoliCasse[1]);
        out[0] = s;
        for (int i = 1; i < n; ++i) {
            s = float(s + g.angoliCasse[size_t(i + 1)]);
            out[size_t(i)] = s;
        }
    } else {
        // The bottom cabinet carries the base tilt; each one above is tilted
        // up by the splay of the pair beneath it.
        float s = float(-a.angoliCalc[1]);
        out[size_t(n - 1)] = s;
        for (int i = n - 1; i >= 1; --i) {
            s = float(s - a.angoliOut[size_t(n - i + 1)]);
            out[size_t(i - 1)] = s;
        }
    }
    return out;
}

// 2600 twips give w=2100, k≈66.67 and columns 367, 467, 367, 367, 983, the last two zero; halves
// round to even. The five total 102/126 of w plus 450, not the full width.
std::array<int, 7> larghezzeGriglia(double larghezza)
{
    const double w = larghezza - 500.0;
    const double k = 4.0 * w / 126.0;
    auto r = [](double v) { return int(roundHalfEven(v)); };
    return {r(3 * w / 21 + k), r(4 * w / 21 + k), r(3 * w / 21 + k), r(3 * w / 21 + k),
            r(4 * w / 21 + 2 * k + 450), 0, 0};
}

namespace {

QString gradi(double v)
{
    return numText(v) + QStringLiteral("°");
}

} // namespace

// Rows are 1 + flown + cabinets + stacked, numbered in one run: 2, 3 and 1 give boxes 1-2, 3-5 and
// 6. Cabinets clamp to 0..20, negative sub counts read as none, yet classeCluster gets the
// unclamped count.
QVector<QStringList> tabellaGrigliaStampa(const preset::IngressiPreset &in, const GeometriaCasse &geo)
{
    const int n = std::clamp(in.n, 0, 20);
    const int sf = std::max(0, in.subSospesi);
    const int ss = std::max(0, in.subStack);
    QStringList header{QStringLiteral("Number"), QStringLiteral("Type"), QStringLiteral("Rel.Angle")};
    if (in.modello == catalogo::Mzr502)
        header << QStringLiteral(" LF SHAPE") << QStringLiteral(" HF BOOST");
    else
        header << QStringLiteral(" Cluster size") << QStringLiteral("High Frequency Correction");
    header << QString() << QString();

    QVector<QStringList> t{header};
    const QString dash = QStringLiteral("--");
    for (int k = 1; k <= sf; ++k)
        t.append({QStringLiteral("Box # ") + QString::number(k), catalogo::nomeSub(catalogo::Kar709),
                  gradi(preset::angoloSubSospeso(geo, k)), dash, QStringLiteral(" --"), QString(), QString()});
    const std::optional<QString> cl = preset::classeCluster(in.modello, in.n, in.indoor, in.sospeso);
    // The running sum is the cabinet's aim, the flown subwoofers' top aim included.
    const QString nome = catalogo::nomeModello(in.modello);
    double somma = 0.0;
    for (int i = 1; i <= n; ++i) {
        somma += geo.angoliCasse[size_t(i)];
        t.append({QStringLiteral("Box# ") + QString::number(sf + i), nome,
                  gradi(preset::angoloCassa(geo, sf, i)),
                  cl ? QStringLiteral("   ") + *cl : gradi(somma),
                  preset::etichettaHF(in.modello, preset::classeHF(in.modello, geo.distanzeCasse[size_t(i)][4]),
                                      preset::GrigliaHF::Stampa),
                  QString(), QString()});
    }
    // With flown and stacked subwoofers together, the stacked rows follow
    // the cabinets instead of overwriting the last of them.
    for (int k = 1; k <= ss; ++k)
        t.append({QStringLiteral("Box # ") + QString::number(sf + n + k), preset::tipoSubStackTesto(in.tipoSubStack),
                  QStringLiteral("0°"), dash, QStringLiteral(" --"), QString(), QString()});
    return t;
}

// Conversion comes before rounding, and halves go to even: 12.5 shown units print as 12.
QString testoMassa(double kg, const UnitaMisura &u)
{
    return numText(roundHalfEven(u.kgMostrati(kg)));
}

QString testoSubLiberi(const ProjectState &s)
{
    const QString nome = preset::nomeSubLibero(s.sub.tipoSubFree);
    if (s.sub.numSubFree <= 0 || nome.isEmpty())
        return QStringLiteral("--");
    return nome + QStringLiteral(" num: ") + QString::number(s.sub.numSubFree);
}

// A flown design reports only its suspended subwoofers, never the stack; on the ground an empty
// stack caption also reads "--".
QString testoSubSospesi(const ProjectState &s)
{
    if (s.venue.flagSospeso)
        return s.venue.numSubSospesi > 0
                   ? QStringLiteral("susp. ") + catalogo::nomeSub(catalogo::Kar709) + QStringLiteral(" num: ") +
                         QString::number(s.venue.numSubSospesi)
                   : QStringLiteral("--");
    const QString stack = s.sub.numSubStack > 0
                              ? rig::didascaliaSubStack(s.sub.tipoSubStack, s.sub.numSubStack, s.venue.subCollegati)
                              : QString();
    return stack.isEmpty() ? QStringLiteral("--") : stack;
}

} // namespace qlx::report
