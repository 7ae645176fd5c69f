#pragma once
// Hooks around the Venue control's SPL prediction that tests need: where
// SPL.ini is looked for, a fresh process table, and the last run's result.
#include "controls/ControlLibrary.h"

#include <QString>
#include <cmath>
#include <optional>
#include <vector>

namespace qlx {

class Venue;

// Folder searched for SPL.ini; empty restores the control library's folder.
QLX_CONTROLS_EXPORT void setSplDataFolderForTests(const QString &folder);
// Forgets the loaded SPL data and the failure already reported.
QLX_CONTROLS_EXPORT void resetSplDataForTests();

// What the last SPLNEW of a control computed (tests and benchmarks look).
struct SplRunSummary {
    int status = -1;    // qlx::spl::SplStatus as a number, -1 never run or data missing
    int sources = 0;    // point sources drawn in the site view
    int columns = 0;    // listener points
    double maxCombined = 0; // highest combined level, dB
    std::vector<double> x, combined; // the combined curve: distance (m), level (dB)
    // The combined level at the listener point nearest `distanza` metres.
    std::optional<double> combinedAt(double distanza) const
    {
        std::optional<double> livello;
        double scarto = 0;
        for (size_t j = 0; j < x.size() && j < combined.size(); ++j)
            if (!livello || std::abs(x[j] - distanza) < scarto) {
                scarto = std::abs(x[j] - distanza);
                livello = combined[j];
            }
        return livello;
    }
};
QLX_CONTROLS_EXPORT SplRunSummary lastSplRun(const Venue *venue);

} // namespace qlx
