#include "presets/ProcessorLevers.h"
#include "presets/PresetClasses.h"

#include <QStringList>

namespace qlx::preset {

namespace {

QVector<bool> bits2(int v)
{
    return {bool(v & 1), bool(v & 2)};
}

} // namespace

QVector<GruppoLeve> gruppiLeve(Famiglia f)
{
    if (f == Famiglia::Mzr502)
        return {{QStringLiteral("HF BOOST"), 1}, {QStringLiteral("LF SHAPE"), 2}};
    // The KAR705-A's module has no high-pass switch.
    if (f == Famiglia::Kar705)
        return {{QStringLiteral("HF CORRECTION"), 2}, {QStringLiteral("CLUSTER SIZE"), 2}};
    return {{QStringLiteral("HF CORRECTION"), 2}, {QStringLiteral("CLUSTER SIZE"), 2}, {QStringLiteral("HIGH PASS"), 1}};
}

QVector<ClasseInterruttori> classiInterruttori(Famiglia f)
{
    QVector<ClasseInterruttori> r;
    QStringList cl;
    if (f == Famiglia::Mzr502) {
        // The spiral array's HF boost is one lever: down for the first class, up for the second.
        const QVector<ClasseHF> boost = classiHF(catalogo::Mzr502);
        for (int i = 0; i < boost.size(); ++i) {
            const QString nome = nomeClasseHF(boost[i]);
            r.append({nome, 0, {i == 1}, nome});
        }
        cl = {QStringLiteral("1"), QStringLiteral("2-3"), QStringLiteral("4-5"), QStringLiteral("6-8")};
        for (int i = 0; i < cl.size(); ++i)
            r.append({cl[i], 1, bits2(i), cl[i]});
        return r;
    }
    const bool kar705 = f == Famiglia::Kar705;
    const QVector<ClasseHF> hf = classiHF(kar705 ? catalogo::Kar705 : catalogo::Kar703);
    for (int i = 0; i < hf.size(); ++i) {
        const QString nome = nomeClasseHF(hf[i]);
        r.append({nome, 0, bits2(i), QStringLiteral("HF corr. ") + nome.toLower() + QStringLiteral(" field")});
    }
    if (kar705)
        cl = {QStringLiteral("4-6"), QStringLiteral("7-9"), QStringLiteral("10-12"), QStringLiteral("13-20")};
    else
        cl = {QStringLiteral("2-3"), QStringLiteral("4-6"), QStringLiteral("7-9"), QStringLiteral("10+")};
    for (int i = 0; i < cl.size(); ++i)
        r.append({cl[i], 1, bits2(i), QStringLiteral("Cluster size ") + cl[i]});
    if (!kar705) {
        r.append({QStringLiteral("FULL RANGE"), 2, {false}, QStringLiteral("High pass full range")});
        r.append({QStringLiteral("90 Hz"), 2, {true}, QStringLiteral("High pass 90 Hz")});
    }
    return r;
}

QVector<bool> leveClasse(Famiglia f, int gruppo, int indice)
{
    int n = 0;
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
    if (f == Famiglia::Mzr502)
        ordine = {1, 0};
    QVector<RigaStampa> out;
    for (int g : ordine) {
        int indice = 0;
        for (const ClasseInterruttori &c : classi)
            if (c.gruppo == g)
                out.append({c.didascalia, g, indice++});
    }
    return out;
}

} // namespace qlx::preset
