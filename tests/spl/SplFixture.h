#pragma once
// What the SPL tests and benchmarks both set up. No test framework here: the
// benchmarks use it too.
#include "spl/SplPrediction.h"

#include <cmath>

namespace qlx::test {

// The air and source settings the venue page starts with: 20 °C, 101.33 kPa,
// 50 % humidity, 15 point sources a box, a 0.2 m fly bar.
inline void usualConditions(spl::SplInputs &in)
{
    in.Delta = 3e-6;
    in.HFlyBar = 0.2;
    in.nPointsBox = 15;
    in.Tc = 20;
    in.P = 101.33;
    in.Hr = 50;
}

// Rebuilds the coherent sum's input from what a prediction placed, apart from
// the prediction's own assembly, so the sum kernels can be checked and timed
// on it: its sources, each box's level terms plus its point-source level, its
// listener points.
inline spl::SumInput sumInputOf(const spl::SplResult &r, const spl::ParametriSPL &d, int pointsPerBox = 15)
{
    using spl::kBands;
    spl::SumInput s;
    s.sourceX = r.sourceX;
    s.sourceY = r.sourceY;
    for (size_t i = 0; i < r.sourceX.size(); ++i)
        s.sourceBox.push_back(int(i) / pointsPerBox);
    for (size_t i = 0; i < r.boxLevelTerms.size(); ++i) {
        std::array<double, kBands> lv;
        for (int b = 0; b < kBands; ++b)
            lv[b] = r.boxLevelTerms[i][b] + r.boxPointLevel.at(i);
        s.boxLevel.push_back(lv);
    }
    s.listenerX = r.allLineX;
    s.listenerZ = r.allLineZ;
    for (int b = 0; b < kBands; ++b) {
        s.waveNumber[b] = 2 * d.piValue * d.bandFreq[b + 1] / d.soundSpeed;
        s.airDbPer100m[b] = r.airDbPer100m[b + 1];
    }
    s.bandEdgeFactor = std::pow(2.0, 1.0 / 6.0);
    return s;
}

} // namespace qlx::test
