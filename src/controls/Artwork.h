#pragma once
// The controls' own pictures, drawn here with QPainter.
#include <QImage>
#include <QString>

namespace qlx::artwork {

// Badge of an array model: a small line-array icon and the model's name.
QImage modelBadge(const QString &name, QSize size);
// Stage/floor angle badge background: a tilted stage line and an arc.
QImage stageBadge(QSize size);
// Warning panel: a yellow triangle with "!" and a short text.
QImage warningPanel(const QString &text, QSize size);
// The size of a warning panel no wider than `largo` (and no narrower than
// its longest word needs) whose words all fit, at least `minimo` high.
QSize warningPanelFit(const QString &text, int largo, QSize minimo);
// Marker of the chosen background: a swatch of the colour with a tick.
QImage backgroundMark(int rgb, QSize size);
// One cell of the cluster board's faint square grid, to be tiled.
QImage boardGridTile();
// Free-standing subwoofer symbol.
QImage subSymbol(QSize size);

} // namespace qlx::artwork
