#pragma once
// Colouring a control through its palette without making a new palette at
// every turn.
//
// The picture cache keeps the name of every picture it was ever given, even
// after dropping the picture, and the style names its pictures of buttons and
// combo boxes after their palette's identity. A control whose colours go back
// and forth (a field's highlight while it holds the focus) would get a new
// palette, hence new names kept for good, at every turn. Handed the same
// palette object for the same colours, it keeps one identity per colouring
// and the style finds its pictures again.
#include <QPalette>

class QWidget;

namespace qlx {

// Gives `w` every colour of `colori`, handing it the palette object it was
// given before for the same colours. The palette is taken whole: `w` no longer
// follows its parent's colours and passes all of its own to its children, so
// this is for controls (buttons, boxes), whose only children are their parts.
void applicaPalette(QWidget *w, const QPalette &colori);

} // namespace qlx
