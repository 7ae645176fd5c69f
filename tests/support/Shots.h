#pragma once
// Saves a widget as a PNG when QLX_SHOTS names a folder, for looking at what
// a test drove; does nothing otherwise.
#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace qlx::test {

inline void shot(QWidget *w, const QString &name)
{
    const QByteArray dir = qgetenv("QLX_SHOTS");
    if (!dir.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace qlx::test
