/*
 * Lets code read and write combo boxes without disturbing what they show. setComboText writes the
 * edit text on an editable combo or selects the matching item otherwise, and comboAddItems puts
 * the shown text back after adding. makePickCombo builds combos in the editable, read-only form
 * these helpers rely on.
 */
#include "venue/VenueWidgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace qlx {

QComboBox *makePickCombo(QWidget *parent, const QString &name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setReadOnly(true);
    c->setMaxVisibleItems(20);
    return c;
}

QString comboText(const QComboBox *combo)
{
    return combo->currentText();
}

void setComboText(QComboBox *combo, const QString &text)
{
    if (combo->isEditable())
        combo->setEditText(text);
    else
        combo->setCurrentIndex(combo->findText(text));
}

void comboClear(QComboBox *combo)
{
    combo->clear();
    setComboText(combo, QString());
}

void comboAddItem(QComboBox *combo, const QString &item)
{
    comboAddItems(combo, QStringList{item});
}

void comboAddItems(QComboBox *combo, const QStringList &items)
{
    const QString shown = combo->currentText();
    combo->addItems(items);
    // Adding to an empty list selects its first item; the shown text must stay,
    // since handlers compare it with the accepted choice.
    if (combo->currentText() != shown)
        setComboText(combo, shown);
}

QStringList comboItems(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

void setTextColour(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(role, c);
    w->setPalette(pal);
}

QString flagText(bool f)
{
    return f ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace qlx
