#pragma once
// What the two feeds of the Venue control (section and SPL prediction) write
// with: the page's check boxes read as the host reads them, and late-bound
// writes of the control's members by name.
#include "controls/Venue.h"

#include <QCheckBox>
#include <QVariant>

namespace qlx::feed {

inline bool checked(const QCheckBox *b) { return b && b->checkState() == Qt::Checked; }

// A name the control does not have is a programming error: stop at once, in
// every build, rather than feed a dynamic property the drawing never reads.
inline void set(Venue &g, const char *name, const QVariant &value)
{
    if (!g.setProperty(name, value))
        qFatal("Venue feed: the control has no member %s", name);
}

} // namespace qlx::feed
