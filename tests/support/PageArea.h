#pragma once
// The main window's page area: the room it gives the pages, and a main
// window sized so that the area is a given size.
#include "app/FormMDIControllo.h"

#include <QApplication>
#include <QMdiArea>
#include <QSize>

namespace qlx::test {

// The room the main window gives the pages, the scroll bars' included.
inline QSize areaPagine(const FormMDIControllo &mw)
{
    return mw.mdiArea()->maximumViewportSize();
}

// The main window's page area made `area` (a page needing more room reaches
// past it).
inline void dimensionaArea(FormMDIControllo &mw, QSize area)
{
    for (int i = 0; i < 3 && areaPagine(mw) != area; ++i) {
        mw.resize(mw.size() + area - areaPagine(mw));
        QApplication::processEvents();
    }
}

} // namespace qlx::test
