#include "pages/PageHelpers.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Twips.h"

#include <QPainter>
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
    // A printer that cannot be opened is what "no printer" means here: with
    // no system printer the application's printer writes a PDF file.
    QPrinter &printer = appPrinter();
    QPainter painter;
    if (!painter.begin(&printer)) {
        messageBox(QStringLiteral("There are no printers installed on PC"), MsgButtons::Ok);
        return;
    }
    const QRect area = painter.viewport();
    const QSize sz = page.size();
    if (sz.width() > 0 && sz.height() > 0) {
        const double scale = std::min(double(area.width()) / sz.width(), double(area.height()) / sz.height());
        painter.scale(scale, scale);
        page.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    painter.end();
}

} // namespace qlx
