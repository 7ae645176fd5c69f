#pragma once
// The switch levers of each amplifier module: its switch groups, the classes
// each group sets (the HF classes from the catalogue beside it) with their
// lever positions, and the captions the printed chart gives them. The
// processor page's pictures and the printed report's charts both read it.
#include <QString>
#include <QVector>

namespace qlx::preset {

enum class Famiglia { Kar70x, Kar705, Mzr502 };

// One switch group of a module: its caption and how many levers it has.
struct GruppoLeve {
    QString titolo;
    int leve;
};
// The groups in the order of the module's panel and chart: the HF correction
// (HF BOOST), the cluster size (LF SHAPE) and, on the KAR703-A and KAR701-A
// module only, the high pass.
QVector<GruppoLeve> gruppiLeve(Famiglia f);

// One class of a group: its name on the page's chart, its group (an index
// into gruppiLeve; the table lists each class inside its group, so the index
// always names one of the module's groups), the lever positions it sets
// (up = ON) and its caption on the printed chart.
struct ClasseInterruttori {
    QString classe;
    int gruppo;
    QVector<bool> su;
    QString didascalia;
};
// Every class, group by group in the page's order.
QVector<ClasseInterruttori> classiInterruttori(Famiglia f);
// The lever positions that one class of a group sets; the index counts the
// classes within the group. Empty when there is no such class.
QVector<bool> leveClasse(Famiglia f, int gruppo, int indice);

// A row of the printed chart: its caption and the class whose levers it
// shows (group and index as in leveClasse).
struct RigaStampa {
    QString testo;
    int gruppo, indice;
};
// The printed chart's rows; the spiral array's module prints its cluster
// sizes before its HF boost.
QVector<RigaStampa> righeStampa(Famiglia f);

} // namespace qlx::preset
