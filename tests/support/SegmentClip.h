#pragma once
// Whether a straight stroke runs through a box: the segment clipped to the box
// (Liang-Barsky) is not empty. With `edgeCounts` a stroke that only touches
// the box's edge counts as running through it.
#include <QLineF>
#include <QRectF>
#include <algorithm>

namespace qlx::test {

inline bool segmentMeetsBox(const QLineF &l, const QRectF &r, bool edgeCounts)
{
    double t0 = 0, t1 = 1;
    const double p[] = {-l.dx(), l.dx(), -l.dy(), l.dy()};
    const double q[] = {l.x1() - r.left(), r.right() - l.x1(), l.y1() - r.top(), r.bottom() - l.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (edgeCounts ? q[i] < 0 : q[i] <= 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (edgeCounts ? t0 > t1 : t0 >= t1)
            return false;
    }
    return true;
}

} // namespace qlx::test
