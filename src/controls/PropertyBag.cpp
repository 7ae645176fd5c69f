/*
 * Stores properties as an ordered list of name/value pairs searched linearly with case-insensitive
 * names. set replaces a value in place or appends a new pair, and write drops a pair instead of
 * storing a value equal to its default.
 */
#include "controls/PropertyBag.h"

namespace qlx {

qsizetype PropertyBag::find(const QString &key) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items[i].first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant PropertyBag::read(const QString &key, const QVariant &def) const
{
    const qsizetype i = find(key);
    return i < 0 ? def : m_items[i].second;
}

void PropertyBag::write(const QString &key, const QVariant &value, const QVariant &def)
{
    const qsizetype i = find(key);
    // Compared in the value's own type: a float 0.018 equals its default.
    QVariant d = def;
    // If the default cannot be converted to the value's type, the two count as different and the
    // value is stored.
    const bool same = d.convert(value.metaType()) && d == value;
    if (same) {
        if (i >= 0)
            m_items.removeAt(i);
        return;
    }
    set(key, value);
}

void PropertyBag::set(const QString &key, const QVariant &value)
{
    const qsizetype i = find(key);
    // An existing entry keeps the spelling of its name as first stored.
    if (i >= 0)
        m_items[i].second = value;
    else
        m_items.append({key, value});
}

bool PropertyBag::contains(const QString &key) const
{
    return find(key) >= 0;
}

QStringList PropertyBag::keys() const
{
    QStringList k;
    for (const auto &it : m_items)
        k << it.first;
    return k;
}

} // namespace qlx
