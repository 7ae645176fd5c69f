/*
 * Builds each amplifier module's switch table in one private function, modulo, and derives every
 * public view from it. The views are the group captions and lever counts, the flat class list with
 * group indices, one class's lever positions, and the printed chart's rows. HF class names come
 * from classiHF and nomeClasseHF, so they match the preset grids. Nothing is cached, so each call
 * rebuilds the table.
 */
#include "presets/ProcessorLevers.h"
#include "presets/PresetClasses.h"

#include <QStringList>

namespace qlx::preset {

namespace {

// Lever 0 takes the low bit: class index 2 sets {down, up} and index 3 sets {up, up}.
QVector<bool> bits2(int v)
{
    return {bool(v & 1), bool(v & 2)};
}

// A class as the table lists it: inside its group, so the group it names is
// always one the module has.
struct Classe {
    QString classe;
    QVector<bool> su;
    QString didascalia;
};
struct Gruppo {
    GruppoLeve leve;
    QVector<Classe> classi;
};

// The module's groups in panel order, each with its classes.
QVector<Gruppo> modulo(Famiglia f)
{
    QStringList cl;
    if (f == Famiglia::Mzr502) {
        // The spiral array's HF boost is one lever: down for the first class, up for the second.
        Gruppo boost{{QStringLiteral("HF BOOST"), 1}, {}};
        const QVector<ClasseHF> hf = classiHF(catalogo::Mzr502);
        for (int i = 0; i < hf.size(); ++i) {
            const QString nome = nomeClasseHF(hf[i]);
            // {i == 1} puts the single lever up for the second class, ARRAY, and down for LINEAR.
            // The caption is the bare name.
            boost.classi.append({nome, {i == 1}, nome});
        }
        Gruppo forma{{QStringLiteral("LF SHAPE"), 2}, {}};
        cl = {QStringLiteral("1"), QStringLiteral("2-3"), QStringLiteral("4-5"), QStringLiteral("6-8")};
        for (int i = 0; i < cl.size(); ++i)
            forma.classi.append({cl[i], bits2(i), cl[i]});
        return {boost, forma};
    }
    const bool kar705 = f == Famiglia::Kar705;
    Gruppo correzione{{QStringLiteral("HF CORRECTION"), 2}, {}};
    // The KAR703-A's class list serves the whole Kar70x family.
    const QVector<ClasseHF> hf = classiHF(kar705 ? catalogo::Kar705 : catalogo::Kar703);
    for (int i = 0; i < hf.size(); ++i) {
        const QString nome = nomeClasseHF(hf[i]);
        // As a caption example, MID-FAR becomes "HF corr. mid-far field".
        correzione.classi.append({nome, bits2(i), QStringLiteral("HF corr. ") + nome.toLower() + QStringLiteral(" field")});
    }
    Gruppo cluster{{QStringLiteral("CLUSTER SIZE"), 2}, {}};
    if (kar705)
        cl = {QStringLiteral("4-6"), QStringLiteral("7-9"), QStringLiteral("10-12"), QStringLiteral("13-20")};
    else
        cl = {QStringLiteral("2-3"), QStringLiteral("4-6"), QStringLiteral("7-9"), QStringLiteral("10+")};
    for (int i = 0; i < cl.size(); ++i)
        cluster.classi.append({cl[i], bits2(i), QStringLiteral("Cluster size ") + cl[i]});
    // The KAR705-A's module has no high-pass switch.
    if (kar705)
        return {correzione, cluster};
    const Gruppo passaAlto{{QStringLiteral("HIGH PASS"), 1},
                           {{QStringLiteral("FULL RANGE"), {false}, QStringLiteral("High pass full range")},
                            {QStringLiteral("90 Hz"), {true}, QStringLiteral("High pass 90 Hz")}}};
    return {correzione, cluster, passaAlto};
}

} // namespace

QVector<GruppoLeve> gruppiLeve(Famiglia f)
{
    QVector<GruppoLeve> out;
    for (const Gruppo &g : modulo(f))
        out.append(g.leve);
    return out;
}

QVector<ClasseInterruttori> classiInterruttori(Famiglia f)
{
    const QVector<Gruppo> gruppi = modulo(f);
    QVector<ClasseInterruttori> r;
    // g is the group's position in modulo's list, the same index that gruppiLeve uses.
    for (int g = 0; g < gruppi.size(); ++g)
        for (const Classe &c : gruppi[g].classi)
            r.append({c.classe, g, c.su, c.didascalia});
    return r;
}

QVector<bool> leveClasse(Famiglia f, int gruppo, int indice)
{
    int n = 0;
    // n counts only the classes of the asked group. For example, Kar70x group 1 index 2 is "7-9",
    // with levers {down, up}.
    for (const ClasseInterruttori &c : classiInterruttori(f))
        if (c.gruppo == gruppo && n++ == indice)
            return c.su;
    return {};
}

QVector<RigaStampa> righeStampa(Famiglia f)
{
    const QVector<ClasseInterruttori> classi = classiInterruttori(f);
    QVector<int> ordine;
    for (int g = 0; g < gruppiLeve(f).size(); ++g)
        ordine << g;
    // The spiral array prints LF SHAPE (group 1) before HF BOOST (group 0); the other modules keep
    // panel order.
    if (f == Famiglia::Mzr502)
        ordine = {1, 0};
    QVector<RigaStampa> out;
    for (int g : ordine) {
        int indice = 0;
        // indice restarts in each group, so a row's group and index can be passed to leveClasse
        // unchanged.
        for (const ClasseInterruttori &c : classi)
            if (c.gruppo == g)
                out.append({c.didascalia, g, indice++});
    }
    return out;
}

} // namespace qlx::preset
