#include "platform/Palettes.h"

#include <QList>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace qlx {

namespace {

// The colourings a control keeps at most; the highlights and the SPL page's
// state colours use two or three.
constexpr qsizetype kTenute = 4;
constexpr char kProprieta[] = "qlxPaletteTenute";

// The mask of a palette with every colour set. Given one, a widget takes the
// palette itself rather than a copy filled in from the one it inherits.
QPalette::ResolveMask mascheraPiena()
{
    static const QPalette::ResolveMask maschera = [] {
        QPalette p;
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r)
                p.setBrush(QPalette::ColorGroup(g), QPalette::ColorRole(r),
                           p.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r)));
        return p.resolveMask();
    }();
    return maschera;
}

} // namespace

void applicaPalette(QWidget *w, const QPalette &colori)
{
    auto tenute = w->property(kProprieta).value<QList<QPalette>>();
    auto it = std::find(tenute.begin(), tenute.end(), colori);
    if (it == tenute.end()) {
        QPalette nuova = colori;
        nuova.setResolveMask(mascheraPiena());
        tenute.prepend(nuova);
        if (tenute.size() > kTenute)
            tenute.removeLast();
        w->setProperty(kProprieta, QVariant::fromValue(tenute));
        it = tenute.begin();
    }
    if (!w->palette().isCopyOf(*it))
        w->setPalette(*it);
}

} // namespace qlx
