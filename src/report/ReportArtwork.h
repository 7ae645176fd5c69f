#pragma once
// The report's own pictures, drawn as vectors so they stay sharp on paper:
// the logo, the rigging schemas, the KAR705-A flybar, the verdict badges and
// the processor panels. Each draws into the rectangle it is given.
#include <QFont>
#include <QRectF>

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
// The report's face: Arial, or a face of about its width where Arial is
// missing, so the texts stay inside the boxes laid out for it. `pt` in
// points; `pixels` sizes it by pixel height instead.
QFont arial(double pt, bool bold = false);
QFont arialPixels(int pixels, bool bold = false);
void disegna(QPainter &p, Disegno d, const QRectF &r);

} // namespace qlx::report
