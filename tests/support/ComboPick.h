#pragma once
// A pick in a combo as the page receives it: the item becomes current and
// the combo reports it activated.
#include <QComboBox>
#include <gtest/gtest.h>

namespace qlx::test {

inline void pick(QComboBox *c, const QString &text)
{
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString() << " not in " << c->objectName().toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

} // namespace qlx::test
