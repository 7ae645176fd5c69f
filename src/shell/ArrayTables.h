#pragma once
// Switching the active aiming-table set between the standard and the
// KAR705-A tables. No widgets: the venue page's start-up and model handler
// call it on the project state.
#include "state/ProjectState.h"

namespace qlx {

// Toggles `tabellaAttiva` between "STD" and "705" and copies the newly chosen
// set into `configAttiva` (rows 1..16, columns 1..3 and the dispersion angle).
// Row 0 and column 0 of the active table are never written; any other
// selector value leaves everything as it is.
void switchArrayTables(TabelleMira &tabelle);

} // namespace qlx
