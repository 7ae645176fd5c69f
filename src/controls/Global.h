#pragma once
// The drawing primitives both controls share (cabinet profile and labels) and
// the library's process-wide label unit factors.
#include "controls/ControlLibrary.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>

class QLabel;
class QWidget;

namespace qlx {

class PictureBox;

// Display length units per metre / mass units per kilogram, one pair for the
// process; 0 until a Venue control has drawn or laid out a plot.
QLX_CONTROLS_EXPORT double gFattFTm();
QLX_CONTROLS_EXPORT void setGFattFTm(double v);

// Whole number, halves to the even neighbour (roundHalfEven to 0 decimals).
QLX_CONTROLS_EXPORT double roundEven(double v);

// The stage-angle badge of both controls: shown with its caption while the
// stage is tilted, hidden when flat.
void mostraAngoloStage(QWidget *badge, QLabel *label, int gradi);

// The caption of the subwoofers clustered with the array, by stacked
// subwoofer type 1 to 5 ("KAB406-A clusterd"); empty for any other type.
QLX_CONTROLS_EXPORT QString didascaliaSubCluster(int tipoSub);

// Profile types of disegnaCassa.
enum CassaType : int { CassaElement = 0, CassaSub = 1, CassaLargeSub = 2 };

// The four corners of a cabinet profile hung from pivot (x, y), turned by
// `angle` degrees (positive counter-clockwise on screen), `size` pixels per
// profile unit. Degrees go to radians with pi taken as 3.14.
QLX_CONTROLS_EXPORT std::array<QPointF, 4> cassaCorners(int x, int y, float angle, float size, int type);

// The pivot of the next cabinet of a chain: the front-bottom corner of a
// profile hung from (x, y), rounded to whole pixels (the pivot itself when
// the corner is not a number).
QLX_CONTROLS_EXPORT QPoint cassaAggancio(const std::array<QPointF, 4> &corners, int x, int y);

// Draws the profile (black, 1 pixel, on `pic`) and returns its front-bottom
// corner rounded to whole pixels: the pivot of the next cabinet.
QLX_CONTROLS_EXPORT QPoint disegnaCassa(PictureBox &pic, int x, int y, float angle, float size, int type);

// The text a label prints, or nothing when the label is abandoned: numeric
// untagged texts are converted from metres with gFattFTm() and lose their
// decimals; a trailing blank or a tag ("[m]", "[ft]", "Box", "box", "db")
// keeps a text as it stands.
QLX_CONTROLS_EXPORT std::optional<QString> etichettaText(const QString &text);

// Prints a label (etichettaText) with its top-left corner at (x, y).
QLX_CONTROLS_EXPORT void scriviEtichetta(PictureBox &pic, const QString &text, double x, double y, int height);

} // namespace qlx
