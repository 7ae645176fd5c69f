#pragma once
// Small conventions the venue page's controls share: combo boxes whose shown
// text code may set to anything (also a text outside the list) without
// running a handler. What a handler accepted lives in the project state
// (IngressiVenue), not on the control.
#include <QPalette>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace qlx {

// A pick-only combo: editable with a read-only line edit, so code can show a
// text that is not in its list; the user can only pick from the list.
QComboBox *makePickCombo(QWidget *parent, const QString &name);

QString comboText(const QComboBox *combo);
// Writes the shown text. Code writes run no click handler
// (handlers listen to QComboBox::activated, which only a user's pick emits).
void setComboText(QComboBox *combo, const QString &text);
// Empties the list and the shown text.
void comboClear(QComboBox *combo);
// Adds items and keeps the shown text as it was.
void comboAddItem(QComboBox *combo, const QString &item);
void comboAddItems(QComboBox *combo, const QStringList &items);
QStringList comboItems(const QComboBox *combo);

// One colour role of a control's palette.
void setTextColour(QWidget *w, QPalette::ColorRole role, const QColor &c);
// A check box's value as the undo record keeps it: "True" / "False".
QString flagText(bool f);

} // namespace qlx
