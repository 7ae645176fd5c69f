#pragma once
// The processor page's pictures, drawn by the program itself: the amplifier
// module's rear panel and switch chart of each model family, the spiral
// array's caption strip and the print button's faces.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qlx::arte {

enum class Famiglia { Kar70x, Kar705, Mzr502 };

// Rear panel: connectors, lights, sensitivity knob and the preset switches.
QPixmap pannelloModulo(Famiglia f, QSize size);
// Switch chart: the switch positions of every HF class and cluster step.
QPixmap schemaInterruttori(Famiglia f, QSize size);
// The switch groups of a family's module, in the order of its panel and
// chart: the HF correction (HF BOOST), the cluster size (LF SHAPE) and, on
// the KAR703-A and KAR701-A module only, the high pass.
QStringList titoliGruppi(Famiglia f);
// One row of the switch chart: the class it names, its group (an index into
// titoliGruppi) and the lever positions it sets (up = ON).
struct ClasseInterruttori {
    QString classe;
    int gruppo;
    QVector<bool> su;
};
QVector<ClasseInterruttori> classiInterruttori(Famiglia f);
// The lever positions that one class of a switch group sets; the index
// counts the classes within the group. Every chart of the switches reads
// them here, so the printed chart tells the same settings as the page.
QVector<bool> leveClasse(Famiglia f, int gruppo, int indice);
// Caption strip of the spiral array's module.
QPixmap strisciaMzr(QSize size);
// Print button faces: normal, disabled, pressed.
QPixmap pulsanteStampa(QSize size, int stato);

} // namespace qlx::arte
