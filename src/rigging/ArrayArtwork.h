#pragma once
// The Array Configuration page's pictures, drawn by code.
#include <QColor>
#include <QPixmap>
#include <QString>

namespace qlx::arrayArt {

// A round traffic light of the mechanics verdict.
QPixmap semaforo(const QColor &colore);
// The flybar's steel: what a patch over a hole the model lacks is filled with.
QColor acciaioFlybar();
// A flybar seen from the side with `fori` holes, the cabinet top under it and
// the hoist (or hoists) above; `titolo` names the model and mounting.
QPixmap flybar(const QString &titolo, int fori, bool duePunti, bool rear, int larghezza, int altezza);
// The KAR705-A flybar line art (brackets are placed over it by the page).
QPixmap lineart705(int larghezza, int altezza);
// One bracket of the KAR705-A flybar, front or reverse mounted.
QPixmap staffa705(bool fronte);
// A stacked array on its base and subwoofers.
QPixmap stackImage(int larghezza, int altezza);
// The stacked verdict: balanced/unbalanced, tilt test passed/failed.
QPixmap verdettoStack(int quale);
// The mask over the verdict lights for the KAR705-A.
QPixmap maschera705(int larghezza, int altezza);

} // namespace qlx::arrayArt
