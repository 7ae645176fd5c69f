#pragma once
// The heaviest design the venue page takes, entered through its fields as a
// user would: the longest floor, both balconies, the farthest coverage end,
// the longest flown array.
#include "venue/FormVenue.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace qlx::bench {

inline void typeAndEnter(QLineEdit *field, const QString &text)
{
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
}

inline void pickItem(QComboBox *c, int i)
{
    c->setCurrentIndex(i);
    emit c->activated(i);
    QApplication::processEvents();
}

// The longest array that hangs in the venue as it stands without a warning
// (a warning would keep the user on the page).
inline void shortenUntilItHangs(FormVenue &v)
{
    for (int n = v.ComboArrayNumber->currentIndex(); n > 0 && v.warningBlinking(); --n)
        pickItem(v.ComboArrayNumber, n - 1);
}

// `model` and `boxes` fix the array; by default the model whose flown array
// can be longest, at its longest, whether or not it hangs there (the page
// then blinks its warning, and the prediction is at its largest).
inline void makeHeavyVenue(FormVenue &v, const QString &model = QString(), const QString &boxes = QString())
{
    if (!v.ArrayFLG_SUSP->isChecked())
        v.ArrayFLG_SUSP->click();
    const int named = v.ComboArrayModel->findText(model);
    int bestModel = std::max(named, 0), bestCount = 0;
    for (int m = 0; named < 0 && m < v.ComboArrayModel->count(); ++m) {
        pickItem(v.ComboArrayModel, m);
        const int last = v.ComboArrayNumber->count() - 1;
        const int n = last < 0 ? 0 : v.ComboArrayNumber->itemText(last).toInt();
        if (n > bestCount)
            bestModel = m, bestCount = n;
    }
    pickItem(v.ComboArrayModel, bestModel);
    typeAndEnter(v.TextFL_lenght, QStringLiteral("150"));
    for (QCheckBox *plane : {v.FlagPlane1, v.FlagPlane2})
        if (!plane->isChecked())
            plane->click();
    // The upper balcony first, so that no step on the way crosses the two.
    typeAndEnter(v.TextPL2_DIST, QStringLiteral("75"));
    typeAndEnter(v.TextPL2_ELEV, QStringLiteral("18"));
    typeAndEnter(v.TextPL2_lenght, QStringLiteral("55"));
    typeAndEnter(v.TextPL1_DIST, QStringLiteral("60"));
    typeAndEnter(v.TextPL1_ELEV, QStringLiteral("8"));
    typeAndEnter(v.TextPL1_lenght, QStringLiteral("40"));
    // The highest suspension point: the pin test lowers it where it must.
    typeAndEnter(v.TextMS_P, QStringLiteral("40"));
    typeAndEnter(v.TextCOV_end, QStringLiteral("60"));
    // The count last: the counts offered follow the venue.
    const int count = v.ComboArrayNumber->findText(boxes);
    pickItem(v.ComboArrayNumber, count >= 0 ? count : v.ComboArrayNumber->count() - 1);
}

} // namespace qlx::bench
