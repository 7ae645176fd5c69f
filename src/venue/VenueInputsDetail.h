#pragma once
// Small steps the venue page's input handlers share across their files
// (VenueInputs*.cpp); not for use outside them.
#include "platform/NumberText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QString>
#include <cmath>

namespace qlx::venueInputsDetail {

// Read-only boxes show the start of a long number (feet give many decimals).
inline void scriviInizio(QLineEdit *e, const QString &t)
{
    e->setText(t);
    e->setCursorPosition(0);
}

// Keeps a check box's value as code would set it: runs its handler only when
// the value changes (toggled): a write that changes nothing runs nothing.
inline void imposta(QCheckBox *c, bool v)
{
    if (c->isChecked() != v)
        c->setChecked(v);
}

// A count's text as the handlers take it: the whole part of its number, 0
// for a text that is none. A project file may hold any number in a count's
// place: one past what an int holds holds its nearest limit.
inline int conteggio(const QString &t) { return toInt32Saturated(std::trunc(parseNumber(t).value_or(0.0))); }

// The same, rounded half to even, for the cabinet count the height checks read.
inline int conteggioArrotondato(const QString &t) { return toInt32Saturated(parseNumber(t).value_or(0.0)); }

// A height worked out from the subwoofers, in the display unit: two
// decimals, as the page's other heights (feet give every digit otherwise).
inline double altezzaMostrata(double metri, double fattore) { return roundHalfEven(metri * fattore, 2); }

} // namespace qlx::venueInputsDetail
