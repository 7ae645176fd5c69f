/*
 * Shared helpers for the control tests. They feed a Venue its members through setProperty, by
 * name, the way the venue page does, and count the pixels of one colour in a drawn picture.
 * feedSection writes a whole section. feedPlanes then rewrites only the floor's length and the two
 * planes, so it must run after feedSection or its values are overwritten.
 */
#pragma once
#include "controls/Venue.h"

#include <QImage>
#include <QMetaObject>

namespace qlx::test {

// The floor's length and the two planes' places, each plane with its
// elevation and height.
struct Piani {
    float floor, dist2, len2, elev2, height2, dist3, len3, elev3, height3;
};

// Only the members named here change; everything else keeps what feedSection or earlier writes
// left.
inline void feedPlanes(Venue &v, const Piani &p)
{
    v.setProperty("Lenght1", p.floor);
    v.setProperty("Dist2", p.dist2);
    v.setProperty("Lenght2", p.len2);
    v.setProperty("Elev2", p.elev2);
    v.setProperty("Height2", p.height2);
    v.setProperty("Dist3", p.dist3);
    v.setProperty("Lenght3", p.len3);
    v.setProperty("Elev3", p.elev3);
    v.setProperty("Height3", p.height3);
}

// A venue section as the venue page feeds it: 60 m floor rising 2 m, one
// plane, eight flown cabinets aiming down.
inline void feedSection(Venue &v, bool spl = false)
{
    v.setProperty("SPLdrawOFF", true);
    v.setProperty("fattFTm", 1.0);
    v.setProperty("fattLBkg", 1.0);
    v.setProperty("ArrSusp", true);
    v.setProperty("inclinazione", 0);
    v.setProperty("BackColor", 0xFFFFFF);
    v.setProperty("ForeColor", 0);
    v.setProperty("ScaleColor", 0);
    v.setProperty("TextColor", 0);
    v.setProperty("OutLineColor", 0);
    v.setProperty("ArrModel", 1);
    v.setProperty("Lenght1", 60.0f);
    v.setProperty("Height1", 2.0f);
    v.setProperty("Elev1", 0.1f);
    v.setProperty("Dist2", 35.0f);
    v.setProperty("Lenght2", 20.0f);
    v.setProperty("Height2", 6.0f);
    v.setProperty("Elev2", 5.0f);
    v.setProperty("CDist", 5.0f);
    v.setProperty("CLenght", 30.0f);
    v.setProperty("NCluster", 8);
    v.setProperty("HCe", 8.0);
    v.setProperty("HCs", 10.5);
    v.setProperty("ClusterType", QStringLiteral("Flown"));
    v.setProperty("nSub", 0.0f);
    v.setProperty("LongField", 30.0f);
    // spl is the one value a test can vary; the other members are fixed.
    v.setProperty("SPL", spl);
    v.setProperty("MaxdB", 130);
    v.setProperty("c2", 3.0f);
    v.setProperty("c3", 16.0f);
    v.setProperty("LRX", 5.0f);
    v.setProperty("LRY", 0.2f);
    v.setProperty("HRX", 50.0f);
    v.setProperty("HRY", 8.0f);
    v.setProperty("UM", QStringLiteral("[m]"));
    // Each Angle write follows its Idx write, giving the eight slots tilts of 2, 3.5 … 12.5 (k =
    // 7: 2 + 1.5 * 7). Idx is left at 7 afterwards.
    for (int k = 0; k < 8; ++k) {
        v.setProperty("Idx", k);
        v.setProperty("Angle", float(2 + 1.5 * k));
    }
}

// Only the low 24 bits are compared, so alpha is ignored. A null rectangle means the whole image.
// QRect's right and bottom are inclusive, hence the <= bounds.
inline int countColour(const QImage &img, QRgb c, QRect r = QRect())
{
    if (r.isNull())
        r = img.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF))
                ++n;
    return n;
}

} // namespace qlx::test
