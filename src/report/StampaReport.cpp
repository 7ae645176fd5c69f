// Printing the preview: the page is painted through QPainter onto the
// program's printer, so texts stay texts and drawings stay vectors.
#include "report/FormStampa.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "mechanics/RiggingEngine.h"
#include "reportrules/ReportRules.h"

#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace qlx {

void FormStampa::ristabilisciSchema()
{
    const DatiVenue &v = m_state.venue;
    const TestMeccanico &m = m_state.meccanica;
    for (report::Figura *f : Picture10)
        f->hide();
    Picture705->hide();
    const report::SceltaSchema s =
        report::scegliSchema(v.codiceModello, v.flagSospeso, m.flag1PP, m.flagFront, m_state.sub.numSubStack);
    Picture10[size_t(s.base)]->show();
    if (s.sopra8) {
        Picture10[8]->show();
        Picture10[8]->raise();
    }
    if (s.overlay705) {
        Picture705->show();
        const report::Overlay705 o = report::overlay705(!m.flag1PP, m.foroFlybar, rig::foroFuoriRange(m_state));
        hideAB->setVisible(o.hideAB);
        hideCD->setVisible(o.hideCD);
        // A pair under its patch takes back the text it was built with: the
        // preview never keeps a pin of a design shown before.
        const QString costruito = QStringLiteral("22");
        pinA->setText(o.pinA.value_or(costruito));
        pinb->setText(o.pinB.value_or(costruito));
        pinc->setText(o.pinC.value_or(costruito));
        pind->setText(o.pinD.value_or(costruito));
    }
    const bool patch = v.codiceModello != catalogo::Mzr502;
    Hide17->setVisible(patch);
    Hide17_2->setVisible(patch);
    Picture8->raise();
    VScroll1->raise();
}

QSize FormStampa::dimensionePagina() const
{
    return {Picture1->width(), Picture1->height() + Picture3->height()};
}

void FormStampa::dipingiPagina(QPainter &painter, double scala)
{
    // A widget rendered straight onto a printer goes through a bitmap; the
    // page recorded into a picture first reaches the printer with its texts
    // and lines as they are.
    // The halves and the schemas lie on the window, the schemas over the
    // upper half; their offsets to it are the same whatever the scroll
    // position. They stack in the window's order: a schema hidden under
    // another keeps its words out of the print's text.
    QVector<Layer> posate{{Picture1, QPoint(0, 0)}, {Picture3, QPoint(0, Picture1->height())}};
    for (report::Figura *f : Picture10)
        if (!f->isHidden())
            posate.append({f, f->pos() - Picture1->pos()});
    const QObjectList &ordine = children();
    std::stable_sort(posate.begin(), posate.end(), [&](const Layer &a, const Layer &b) {
        return ordine.indexOf(a.widget) < ordine.indexOf(b.widget);
    });
    QPicture pagina;
    QPainter p(&pagina);
    recordLayers(posate, p);
    p.end();
    painter.save();
    painter.scale(scala, scala);
    painter.drawPicture(QPoint(0, 0), pagina);
    painter.restore();
}

bool FormStampa::Command1_Click()
{
    QPrinter &printer = appPrinter();
    if (!printer.isValid()) {
        messageBox(QStringLiteral("There are no printers installed on PC"));
        return false;
    }
    ristabilisciSchema();
    // The caret and focus frame of a box being typed in are no part of the
    // paper; the print button lies outside the recorded page.
    Command1->setFocus();
    // Portrait whatever Print Setup chose: the page is laid out upright.
    printer.setPageOrientation(QPageLayout::Portrait);
    const PrintOutcome out = printWithPainter([this](QPainter &painter, QPrinter &target) {
        // Natural size when it fits, otherwise scaled down into the
        // printable area with its proportions kept.
        const QRectF area = target.pageRect(QPrinter::DevicePixel);
        const QSize pagina = dimensionePagina();
        const double naturale = target.resolution() / 96.0;
        const double adatta = std::min(area.width() / pagina.width(), area.height() / pagina.height());
        // The recorded page already comes out at its natural size on the
        // printer; it is only ever scaled down.
        dipingiPagina(painter, std::min(1.0, adatta / naturale));
    });
    if (!out.printed) {
        tellPrintFailure(out);
        return false;
    }
    hide();
    close(); // deletes the window: the next preview is a fresh one
    tellPrintedFile(out);
    return true;
}

} // namespace qlx
