#pragma once
// A printed PDF's text layer against its paper: the words pdftotext finds,
// each with its box, and the page rendered, so a test can tell a word that
// leaves ink from one hidden under a patch or an opaque picture (searching or
// copying the print would still find the hidden one).
#include "support/PdfCheck.h"

#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>

namespace qlx::test {

struct Parola {
    QString testo;
    QRectF box; // points on the page
};

struct CartaStampata {
    static constexpr int kDpi = 144;
    QString testo; // the whole text layer, spaces simplified
    QVector<Parola> parole;
    QImage carta; // the page as printed, at kDpi

    // The words that leave no ink where they stand, each with its place.
    QStringList senzaInchiostro() const
    {
        QStringList out;
        const double k = kDpi / 72.0;
        for (const Parola &w : parole) {
            const QRect r = QRectF(w.box.topLeft() * k, w.box.bottomRight() * k).toAlignedRect().intersected(carta.rect());
            int inchiostro = 0;
            for (int y = r.top(); y <= r.bottom() && !inchiostro; ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    inchiostro += qGray(carta.pixel(x, y)) < 200;
            if (!inchiostro)
                out << QStringLiteral("\"%1\" at %2, %3").arg(w.testo).arg(w.box.x()).arg(w.box.y());
        }
        return out;
    }
};

// Reads `pdf`'s first page; the page's picture goes beside it as `png`
// (without its extension) and, with QLX_SHOTS naming a folder, is copied there
// as "printed-<name>.png".
inline CartaStampata leggiCarta(const QString &pdf, const QString &png, const QString &nome)
{
    CartaStampata c;
    c.testo = readPdf(pdf).text.simplified();
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression parola(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = parola.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        c.parole.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(CartaStampata::kDpi),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
    c.carta = QImage(png + QStringLiteral(".png"));
    const QByteArray shots = qgetenv("QLX_SHOTS");
    if (!shots.isEmpty() && !c.carta.isNull())
        c.carta.save(QString::fromLocal8Bit(shots) + QStringLiteral("/printed-") + nome + QStringLiteral(".png"));
    return c;
}

} // namespace qlx::test
