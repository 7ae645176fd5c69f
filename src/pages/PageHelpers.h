#pragma once
// Small widget steps the SPL and SUB pages share: a control's background
// colour given as a Windows RGB value, and printing a page as it is shown.
#include <QColor>
#include <cstdint>

class QIcon;
class QWidget;

namespace qlx {

// Paints the widget's background (and text, when given) and keeps the
// colour in its "BackColor" property, as the page's code reads it back.
void coloraSfondo(QWidget *w, int64_t rgb);
void coloraSfondoTesto(QWidget *w, int64_t sfondo, int64_t testo);
// The background colour last given with coloraSfondo, -1 when none.
int64_t coloreSfondo(const QWidget *w);

// Prints the page as it is on screen on the application's printer; with no
// printer at all, the message "There are no printers installed on PC".
void stampaSchermata(QWidget &page);

// The print buttons' picture: a printer with the words "print screen".
QIcon iconaStampa();

} // namespace qlx
