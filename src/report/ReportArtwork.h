#pragma once
// The report's own pictures, drawn as vectors so they stay sharp on paper:
// the logo, the rigging schemas, the KAR705-A flybar, the verdict badges and
// the processor panels. Each draws into the rectangle it is given.
#include "platform/OnPaper.h"
#include "presets/ProcessorLevers.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QVector>

class QPainter;

namespace qlx::report {

enum class Disegno {
    Logo,
    Schema0, Schema1, Schema2, Schema3, Schema4, Schema5, Schema6, Schema7, Schema8,
    Flybar705,
    BadgeVerde, BadgeGiallo, BadgeArancio, BadgeRosso,
    StackOk, StackNo, TiltOk, TiltNo,
    Processor703, ProcessorMZR, Processor705,
    PulsanteStampa, PulsanteAnteprima,
};

Disegno schema(int indice);

// The preview's patches over the first flybar hole of schema pictures 0 and
// 1 (centimetres within the picture): the drawings put that hole under them.
struct Toppa {
    double x, y, w, h;
};
inline constexpr Toppa kToppaSchema0{0.85, 0.29, 0.56, 0.50};
inline constexpr Toppa kToppaSchema1{0.79, 0.29, 0.56, 0.50};
// The flybar's steel, which the patches are filled with.
QColor acciaioFlybar();

// The report's face: Arial, or a face of about its width where Arial is
// missing, so the texts stay inside the boxes laid out for it. `pt` in
// points; `pixels` sizes it by pixel height instead.
QFont arial(double pt, bool bold = false);
QFont arialPixels(int pixels, bool bold = false);
// `visibile`, when given, is the part of the painter's surface that shows: a
// text wholly outside it is not drawn, so a picture partly covered keeps the
// covered words out of a print.
void disegna(QPainter &p, Disegno d, const QRectF &r, const VisibleRegion &visibile = VisibleRegion());

// A row of a printed processor panel's switch chart: its caption and the
// class whose levers it shows, from the processor lever table.
using RigaSchema = preset::RigaStampa;
// The rows of the chart on Processor703, Processor705 and ProcessorMZR.
QVector<RigaSchema> righeSchema(Disegno d);

} // namespace qlx::report
