#include "pages/PageHelpers.h"

#include "platform/Dialogs.h"
#include "platform/Palettes.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "platform/Fonts.h"

#include <QAbstractButton>
#include <QComboBox>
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

// Setting a style sheet, even the one a widget has, gives the widget a new
// palette; a style sheet's colour is also put into a fresh palette every time
// a button or a combo box is painted. The style keeps its pictures of those
// controls under the palette's identity, and the picture cache keeps every
// name it was ever given: each paint would keep a picture and a name afresh.
// Buttons and combo boxes are therefore coloured through their own palette,
// set as the style sheet sets it while painting (the same pixels), one
// palette object for each colouring (see applicaPalette).
void applicaFoglio(QWidget *w, const QString &foglio)
{
    if (w->styleSheet() != foglio)
        w->setStyleSheet(foglio);
}

void tintaPalette(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    for (const QPalette::ColorRole ruolo : {QPalette::Button, QPalette::Window, QPalette::Base, w->backgroundRole()})
        p.setColor(ruolo, c);
    p.setColor(QPalette::Light, c.lighter(115));
    p.setColor(QPalette::Midlight, c.lighter(107));
    p.setColor(QPalette::Dark, c.darker(150));
    p.setColor(QPalette::Shadow, c.darker(300));
    applicaPalette(w, p);
}
} // namespace

void coloraSfondo(QWidget *w, int64_t rgb)
{
    if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w))
        tintaPalette(w, winColor(rgb));
    else
        applicaFoglio(w, QStringLiteral("background-color: %1;").arg(cssColour(rgb)));
    w->setProperty("BackColor", qlonglong(rgb));
}

void coloraSfondoTesto(QWidget *w, int64_t sfondo, int64_t testo)
{
    applicaFoglio(w, QStringLiteral("background-color: %1; color: %2;").arg(cssColour(sfondo), cssColour(testo)));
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
