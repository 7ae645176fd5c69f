#include "pages/PageHelpers.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "platform/Fonts.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace qlx {

namespace {
QString cssColour(int64_t rgb)
{
    const QColor c = winColor(rgb);
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}
} // namespace

void coloraSfondo(QWidget *w, int64_t rgb)
{
    w->setStyleSheet(QStringLiteral("background-color: %1;").arg(cssColour(rgb)));
    w->setProperty("BackColor", qlonglong(rgb));
}

void coloraSfondoTesto(QWidget *w, int64_t sfondo, int64_t testo)
{
    w->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(cssColour(sfondo), cssColour(testo)));
    w->setProperty("BackColor", qlonglong(sfondo));
    w->setProperty("ForeColor", qlonglong(testo));
}

int64_t coloreSfondo(const QWidget *w)
{
    const QVariant v = w->property("BackColor");
    return v.isValid() ? v.toLongLong() : -1;
}

void stampaSchermata(QWidget &page)
{
    printPage(page);
}

// The print button's picture: a printer with the words "print screen".
QIcon iconaStampa()
{
    QPixmap pm(112, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(6, 4, 14, 8));
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(QRectF(2, 11, 22, 10), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 17, 14, 8));
    QFont f(sansFamily());
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(28, 0, 84, 28), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("print screen"));
    return QIcon(pm);
}

} // namespace qlx
