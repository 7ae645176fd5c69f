#pragma once
// The host's saved copy of a control's properties: named values whose names
// compare without regard to case; a value equal to its default is not kept.
#include "controls/ControlLibrary.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace qlx {

class QLX_CONTROLS_EXPORT PropertyBag {
public:
    // The value under `key`, or `def` when the bag has none.
    QVariant read(const QString &key, const QVariant &def) const;
    // Keeps `value` under `key` unless it equals `def` (then any old value goes).
    void write(const QString &key, const QVariant &value, const QVariant &def);
    void set(const QString &key, const QVariant &value); // stores unconditionally
    bool contains(const QString &key) const;
    QStringList keys() const;
    bool isEmpty() const { return m_items.isEmpty(); }
    void clear() { m_items.clear(); }

private:
    qsizetype find(const QString &key) const;
    QList<QPair<QString, QVariant>> m_items;
};

} // namespace qlx
