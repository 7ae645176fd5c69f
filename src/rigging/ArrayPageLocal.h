#pragma once
// Helpers the Array Configuration page's source files share; private to
// src/rigging (the page's building, its panels and its refreshes).
#include "platform/NumberText.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace qlx::arraypage {

inline const QColor kBianco(255, 255, 255);

inline void sfondo(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
}

inline void testoColore(QWidget *w, const QColor &testo, const QColor &fondo)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, testo);
    pal.setColor(QPalette::Base, fondo);
    w->setPalette(pal);
}

// A figure as the page's boxes show it: whole units.
inline QString testoIntero(double v)
{
    return numText(roundHalfEven(v));
}

} // namespace qlx::arraypage
