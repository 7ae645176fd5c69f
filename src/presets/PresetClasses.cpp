/*
 * Turns a design's model, array size and per-cabinet geometry into processor presets and into the
 * cell texts of the two preset grids. classeHF picks a cabinet's HF correction class and
 * classeCluster picks the array's cluster-size step. classiHF, nomeClasseHF and etichettaHF keep
 * each model's offered classes and their labels in one place, which the levers table also reads.
 * ingressi gathers the project fields the grids need, tabellaGridP and tabellaGridR lay out the
 * rows, and the larghezze functions split a grid's width into columns. No function keeps state;
 * each returns a fresh value.
 */
#include "presets/PresetClasses.h"

#include "platform/Catalogo.h"
#include "platform/NumberText.h"

namespace qlx::preset {

using catalogo::CodiceModello;

namespace {

// Box numbers run on across every row kind of a grid, so callers pass the running count, such as
// sf + i.
QString boxNumero(int k) { return QStringLiteral("Box # ") + QString::number(k); }

QString gradi(double v) { return numText(v) + QStringLiteral("°"); }

} // namespace

ClasseHF classeHF(CodiceModello c, double d)
{
    // An unknown model gives no class, and so does a distance that is zero, negative or NaN, since
    // the negated comparison is also true for NaN.
    if (!catalogo::modello(c) || !(d > 0.0))
        return ClasseHF::Nessuna;
    // The spiral array has only two classes, split at 20 m: 12 m gives LINEAR and 25 m gives
    // ARRAY.
    if (c == catalogo::Mzr502)
        return d < 20.0 ? ClasseHF::Linear : ClasseHF::Array;
    if (d < 20.0)
        return ClasseHF::Near;
    if (d < 40.0)
        return ClasseHF::Mid;
    // The bands are below 20, below 40, below 60 and 60 m up. Only the KAR705-A has a fourth
    // class, so 45 m is MID-FAR there and FAR on the other models.
    if (d < 60.0)
        return c == catalogo::Kar705 ? ClasseHF::MidFar : ClasseHF::Far;
    return ClasseHF::Far;
}

QStringList scalaCluster(CodiceModello modello)
{
    // The steps match classeCluster's bounds position for position, and ProcessorLevers keeps its
    // own copy of these lists, so a change here must be matched in both places.
    switch (modello) {
    case catalogo::Kar703:
    case catalogo::Kar701:
        return {QStringLiteral("2-3"), QStringLiteral("4-6"), QStringLiteral("7-9"), QStringLiteral("10+")};
    case catalogo::Mzr502:
        return {QStringLiteral("1"), QStringLiteral("2-3"), QStringLiteral("4-5"), QStringLiteral("6-8")};
    case catalogo::Kar705:
        return {QStringLiteral("4-6"), QStringLiteral("7-9"), QStringLiteral("10-12"), QStringLiteral("13-20")};
    default:
        return {};
    }
}

std::optional<QString> classeCluster(CodiceModello modello, int n, bool indoor, bool sospeso)
{
    // Upper bound of every step of the ladder, lowest first; below the
    // first step's start or above the last bound the array has no class.
    int inizio = 0;
    std::array<int, 4> limiti{};
    switch (modello) {
    case catalogo::Kar703:
    case catalogo::Kar701: inizio = 2; limiti = {3, 6, 9, 16}; break;
    case catalogo::Mzr502: inizio = 1; limiti = {1, 3, 5, 8}; break;
    case catalogo::Kar705: inizio = 4; limiti = {6, 9, 12, 20}; break;
    default: return std::nullopt;
    }
    // After this check n is at most limiti[3], so the loop below stops by index 3.
    if (n < inizio || n > limiti[3])
        return std::nullopt;
    int passo = 0;
    // passo becomes the first step whose bound reaches n. For a KAR703-A with n = 5, the loop
    // passes 3 and stops at 6, which is step 1.
    while (n > limiti[passo])
        ++passo;
    // A stacked array moves up one step, except on the KAR705-A, and indoor use adds one more.
    // Continuing n = 5 stacked and indoor: 1, then 2, then 3, which gives "10+".
    if (!sospeso && modello != catalogo::Kar705)
        ++passo;
    if (indoor)
        ++passo;
    // The clamp keeps the added steps inside the four-step ladder, since at() needs an index
    // within the list.
    if (passo > 3)
        passo = 3;
    return scalaCluster(modello).at(passo);
}

QVector<ClasseHF> classiHF(CodiceModello modello)
{
    switch (modello) {
    case catalogo::Kar703:
    case catalogo::Kar701: return {ClasseHF::Near, ClasseHF::Mid, ClasseHF::Far};
    case catalogo::Mzr502: return {ClasseHF::Linear, ClasseHF::Array};
    case catalogo::Kar705: return {ClasseHF::Near, ClasseHF::Mid, ClasseHF::MidFar, ClasseHF::Far};
    default: return {};
    }
}

QString nomeClasseHF(ClasseHF c)
{
    switch (c) {
    case ClasseHF::Near: return QStringLiteral("NEAR");
    case ClasseHF::Mid: return QStringLiteral("MID");
    case ClasseHF::MidFar: return QStringLiteral("MID-FAR");
    case ClasseHF::Far: return QStringLiteral("FAR");
    case ClasseHF::Linear: return QStringLiteral("LINEAR");
    case ClasseHF::Array: return QStringLiteral("ARRAY");
    case ClasseHF::Nessuna: break;
    }
    // Nessuna, and any value outside the enum, falls through to an empty name.
    return {};
}

QString etichettaHF(CodiceModello c, ClasseHF cl, GrigliaHF griglia)
{
    // Checking against the model's own list makes a class from another model, such as MID-FAR on a
    // KAR703-A, give an empty cell.
    if (!classiHF(c).contains(cl))
        return {};
    // The KAR705-A's labels stand unindented in every grid; the print's
    // grid indents the others by one blank, the pages' by three (two for
    // the spiral array's).
    int rientro = 0;
    if (c != catalogo::Kar705)
        rientro = griglia == GrigliaHF::Stampa ? 1 : (c == catalogo::Mzr502 ? 2 : 3);
    return QString(rientro, QLatin1Char(' ')) + nomeClasseHF(cl);
}

QString etichettaClusterP(const QString &passo) { return QStringLiteral("   ") + passo; }

QString etichettaClusterR(const QString &passo)
{
    // Only the "10-12" step gets two leading blanks; every other step, "13-20" included, gets
    // three.
    return passo == QLatin1String("10-12") ? QStringLiteral("  10-12") : QStringLiteral("   ") + passo;
}

QString nomeSubLibero(catalogo::CodiceSub tipo)
{
    return catalogo::nomeSub(tipo);
}

QString tipoSubStackTesto(catalogo::CodiceSub tipo)
{
    return catalogo::testoReportSub(tipo);
}

IngressiPreset ingressi(const ProjectState &s, bool indoor)
{
    IngressiPreset in;
    in.n = s.venue.numeroCasse;
    in.modello = s.venue.codiceModello;
    in.sospeso = s.venue.flagSospeso;
    in.indoor = indoor;
    in.subSospesi = s.venue.numSubSospesi;
    in.subStack = s.sub.numSubStack;
    in.tipoSubStack = s.sub.tipoSubStack;
    return in;
}

namespace {

// Rows 1..20 are the only ones the geometry holds.
int casseValide(const IngressiPreset &in) { return in.n < 0 ? 0 : (in.n > 20 ? 20 : in.n); }
// A negative count from the state gives zero rows.
int nonNegativo(int v) { return v < 0 ? 0 : v; }

} // namespace

double angoloSubSospeso(const GeometriaCasse &geo, int k)
{
    // Only the first flown subwoofer carries the hang's top aim, angoliCasse[1]; the others show
    // 0.
    return k == 1 ? geo.angoliCasse[1] : 0.0;
}

double angoloCassa(const GeometriaCasse &geo, int subSospesi, int i)
{
    // When the hang has flown subwoofers, the top aim sits on the first of them, so the first
    // cabinet shows 0. Otherwise cabinet i shows angoliCasse[i].
    return i == 1 && subSospesi > 0 ? 0.0 : geo.angoliCasse[size_t(i)];
}

QVector<QStringList> tabellaGridP(const IngressiPreset &in, const GeometriaCasse &geo)
{
    const int n = casseValide(in);
    const int sf = nonNegativo(in.subSospesi);
    const int ss = nonNegativo(in.subStack);
    const bool mzr = in.modello == catalogo::Mzr502;
    QVector<QStringList> t;
    // The grid has one header row plus one row per flown subwoofer, cabinet and stacked subwoofer.
    t.reserve(n + sf + ss + 1);
    // The Mzr502's columns are titled HF BOOST and LF SHAPE, but the cells below keep the same
    // order, HF class then cluster step. Every row has five cells, the last of them empty.
    t.append({QStringLiteral("Number"), QStringLiteral("Type"),
              mzr ? QStringLiteral("  HF BOOST") : QStringLiteral("  High Frequency Correction"),
              mzr ? QStringLiteral(" LF SHAPE") : QStringLiteral(" Cluster size"), QString()});
    const QString dashes = QStringLiteral("--");
    for (int k = 1; k <= sf; ++k)
        t.append({boxNumero(k), catalogo::nomeSub(catalogo::Kar709), dashes, dashes, QString()});
    const std::optional<QString> cl = classeCluster(in.modello, in.n, in.indoor, in.sospeso);
    // An array size with no step leaves the cluster column blank on every cabinet row.
    const QString clusterTesto = cl ? etichettaClusterP(*cl) : QString();
    const QString nome = catalogo::nomeModello(in.modello);
    // classeHF reads column 4 of the cabinet's distance row as its nearest throw.
    for (int i = 1; i <= n; ++i)
        t.append({boxNumero(sf + i), nome,
                  etichettaHF(in.modello, classeHF(in.modello, geo.distanzeCasse[i][4])), clusterTesto, QString()});
    // Numbered after the flown subwoofers and the cabinets, so both kinds of
    // subwoofer keep rows of their own.
    for (int k = 1; k <= ss; ++k)
        t.append({boxNumero(sf + n + k), tipoSubStackTesto(in.tipoSubStack), dashes, dashes, QString()});
    return t;
}

QVector<QStringList> tabellaGridR(const IngressiPreset &in, const GeometriaCasse &geo)
{
    const int n = casseValide(in);
    const int sf = nonNegativo(in.subSospesi);
    const int ss = nonNegativo(in.subStack);
    const CodiceModello c = in.modello;
    QStringList header{QStringLiteral("Number"), QStringLiteral("Type"), QStringLiteral("Relative Angle")};
    if (c == catalogo::Mzr502)
        header << QStringLiteral(" LF SHAPE") << QStringLiteral("  HF BOOST");
    else if (c == catalogo::Kar705)
        header << QStringLiteral("  Cluster size") << QStringLiteral(" High Frequency Correction");
    else
        header << QStringLiteral(" Cluster size") << QStringLiteral("  High Frequency Correction");
    // The two trailing empty columns make up the seven that larghezzeGridR sizes.
    header << QString() << QString();

    QVector<QStringList> t;
    t.reserve(n + sf + ss + 1);
    t.append(header);
    const QString dash = QStringLiteral(" --");
    // A flown subwoofer row holds the relative angle, an empty cluster cell and a dash for HF.
    for (int k = 1; k <= sf; ++k)
        t.append({boxNumero(k), catalogo::nomeSub(catalogo::Kar709), numText(angoloSubSospeso(geo, k)), QString(), dash,
                  QString(), QString()});
    const std::optional<QString> cl = classeCluster(in.modello, in.n, in.indoor, in.sospeso);
    // The running sum is the cabinet's aim, the flown subwoofers' top aim included.
    const QString nome = catalogo::nomeModello(in.modello);
    double somma = 0.0;
    for (int i = 1; i <= n; ++i) {
        // The sum starts from angoliCasse[1] even when that top aim is shown on a subwoofer row. A
        // top aim of 2 with splays 3 and 4 gives 2°, 5° and 9°.
        somma += geo.angoliCasse[i];
        // When the array size has a cluster step, every cabinet shows it; otherwise this column
        // shows the running aim.
        t.append({boxNumero(sf + i), nome, gradi(angoloCassa(geo, sf, i)),
                  cl ? etichettaClusterR(*cl) : gradi(somma),
                  etichettaHF(in.modello, classeHF(in.modello, geo.distanzeCasse[i][4])), QString(), QString()});
    }
    // Stacked subwoofers get a fixed relative angle of 0°.
    for (int k = 1; k <= ss; ++k)
        t.append({boxNumero(sf + n + k), tipoSubStackTesto(in.tipoSubStack), QStringLiteral("0°"), dash, dash,
                  QString(), QString()});
    return t;
}

std::array<int, 5> larghezzeGridP(double w)
{
    // Before rounding, the four widths add up to w - 70. For example, w = 9459 gives k = 488 and
    // widths 1489, 2470, 3140 and 2290. The fifth column gets 0.
    const double k = (2.0 * w / 9.0 - 150.0) / 4.0;
    return {int(roundHalfEven(w / 9.0 - 50.0 + k)), int(roundHalfEven(2.0 * w / 9.0 - 120.0 + k)),
            int(roundHalfEven(2.0 * w / 9.0 + 550.0 + k)), int(roundHalfEven(2.0 * w / 9.0 - 300.0 + k)), 0};
}

std::array<int, 7> larghezzeGridR(double w)
{
    // 500 twips are set aside. The five sized columns share the rest as 1.5, 1.5, 2, 2 and 10
    // parts of 21, plus k each (2k for the last), which adds up to exactly wp. For w = 2600, wp =
    // 2100 and the widths are about 217, 217, 267, 267 and 1133.
    const double wp = w - 500.0;
    const double k = 4.0 * wp / 126.0;
    const int stretta = int(roundHalfEven(1.5 * wp / 21.0 + k));
    const int media = int(roundHalfEven(2.0 * wp / 21.0 + k));
    return {stretta, stretta, media, media, int(roundHalfEven(10.0 * wp / 21.0 + 2.0 * k)), 0, 0};
}

} // namespace qlx::preset
