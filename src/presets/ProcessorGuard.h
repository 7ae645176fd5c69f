#pragma once
// The mechanics verdict the Processor Setting command tests before it opens
// the page, judged on the design as it is now: a stacked array's stability
// test runs on the current stack, a flown array's two-hoist hang is judged
// with the current angles and pick-point options. The tag an earlier rigging
// run left may belong to another design (the venue page can change the stack
// without anyone re-running the test).
//
// Usage (Processor Setting command, unless the KAR701-A road skips the test):
//     auto g = qlx::proc::giudicaMeccanica(state, righeArrayPage);
//     (apply g.stack to the mechanics page's stability controls when set)
//     if (!g.messaggio.isEmpty()) { messageBox(g.messaggio, Ok, Critical); return; }
#include "presets/CabinetGeometry.h"
#include "mechanics/RiggingEngine.h"

#include <QString>
#include <optional>

namespace qlx::proc {

inline const QString MSG_DUE_TIRI = QStringLiteral("TWO HOIST HANGING NOT POSSIBLE!");
inline const QString MSG_SBILANCIATO = QStringLiteral("System unbalanced, try other configuration");
// A balanced stack that tips over within the +/- 10 degree test.
inline const QString MSG_NON_SICURO =
    QStringLiteral("System balanced but NOT SAFE: +/- 10° Test failure, try other configuration");

struct GiudizioMeccanica {
    QString messaggio;                    // empty: the page may open
    std::optional<rig::EsitoStack> stack; // the stability test's run (stacked arrays)
};

// Judges and stores state.meccanica.tag; the flown rigging results are not
// touched. Angles that cannot be read keep the tag as it is. A stack's
// refusal says what its stability test found; `stack` is that test's run,
// the one verdict the mechanics page then shows.
GiudizioMeccanica giudicaMeccanica(ProjectState &s, const geo::RigheAngoli &righe);

} // namespace qlx::proc
