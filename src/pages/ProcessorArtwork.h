#pragma once
// The processor page's pictures, drawn by the program itself: the amplifier
// module's rear panel and switch chart of each model family, the spiral
// array's caption strip and the print button's faces.
#include "presets/ProcessorLevers.h"

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qlx::arte {

// The module families and their lever table live with the presets; the
// page's pictures draw what that table says.
using preset::Famiglia;
using preset::ClasseInterruttori;
using preset::classiInterruttori;
using preset::leveClasse;

// Rear panel: connectors, lights, sensitivity knob and the preset switches.
QPixmap pannelloModulo(Famiglia f, QSize size);
// Switch chart: the switch positions of every HF class and cluster step.
QPixmap schemaInterruttori(Famiglia f, QSize size);
// The captions of the module's switch groups, in the order of its panel and chart.
QStringList titoliGruppi(Famiglia f);
// Caption strip of the spiral array's module.
QPixmap strisciaMzr(QSize size);
// Print button faces: normal, disabled, pressed.
QPixmap pulsanteStampa(QSize size, int stato);

} // namespace qlx::arte
