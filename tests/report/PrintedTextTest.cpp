// What a printed report's text layer holds: the words on the paper and no
// other, so that searching or copying the PDF finds only what the sheet shows.
#include "ReportFixture.h"
#include "support/ModelloStampa.h"
#include "support/PdfCheck.h"

#include <QImage>
#include <QRegularExpression>

#include <string>

using namespace qlx;
using qlx::test::ReportFixture;

namespace {

struct Parola {
    QString testo;
    QRectF box; // points on the page
};

// The words pdftotext finds, each with its box.
QVector<Parola> parole(const QString &pdf)
{
    const QString html = test::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression parola(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QVector<Parola> out;
    for (auto it = parola.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return out;
}

class PrintedText : public ReportFixture {
protected:
    // Prints the preview and reads back its words and its page as drawn.
    void stampa(const QString &nome)
    {
        FormStampa &p = prepara();
        setPrinterPdfPath(dir.filePath(nome + QStringLiteral(".pdf")));
        ASSERT_TRUE(p.Command1_Click());
        const QString pdf = dir.filePath(nome + QStringLiteral(".pdf"));
        testo = test::readPdf(pdf).text.simplified();
        elenco = parole(pdf);
        test::runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf, dir.filePath(nome)});
        carta = QImage(dir.filePath(nome + QStringLiteral(".png")));
        ASSERT_FALSE(carta.isNull());
        const QByteArray shots = qgetenv("QLX_SHOTS");
        if (!shots.isEmpty())
            carta.save(QString::fromLocal8Bit(shots) + QStringLiteral("/printed-") + nome + QStringLiteral(".png"));
    }

    // Every word of the text layer leaves ink where it stands on the page: a
    // word under a white patch or a picture's white ground leaves none.
    void ogniParolaSullaCarta() const
    {
        ASSERT_FALSE(elenco.isEmpty());
        const double k = kDpi / 72.0;
        for (const Parola &w : elenco) {
            const QRect r = QRectF(w.box.topLeft() * k, w.box.bottomRight() * k).toAlignedRect().intersected(carta.rect());
            int inchiostro = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    inchiostro += qGray(carta.pixel(x, y)) < 200;
            EXPECT_GT(inchiostro, 0) << '"' << w.testo.toStdString() << "\" at " << w.box.x() << ", " << w.box.y();
        }
    }

    static constexpr int kDpi = 144;
    QString testo;
    QVector<Parola> elenco;
    QImage carta;
};

} // namespace

// Every model flown and stacked, in metres and in feet, on one pick point at
// an even and an odd KAR705-A position and on two: the text layer holds the
// words the sheet shows, the captions of the pins drawn and of the schema on
// top, never those of a pin detail under its patch or of a schema under
// another.
TEST_F(PrintedText, HoldsOnlyTheWordsOnThePaper)
{
    struct Caso {
        catalogo::CodiceModello modello;
        bool sospeso, unPunto;
        int posizione;
        QStringList mostrate, nascoste;
    };
    const QStringList pinAB{QStringLiteral("pin A:"), QStringLiteral("pin B:")};
    const QStringList pinCD{QStringLiteral("pin C:"), QStringLiteral("pin D:")};
    const QString fronte1 = QStringLiteral("FRONT - 1 pick point"), fori = QStringLiteral("flybar - pick holes");
    const Caso casi[] = {
        {catalogo::Kar705, true, true, 30, pinAB, pinCD + QStringList{fronte1, fori, QStringLiteral("C D")}},
        {catalogo::Kar705, true, true, 29, pinCD, pinAB + QStringList{fronte1, fori, QStringLiteral("A B")}},
        {catalogo::Kar705, true, false, 30, pinAB + pinCD, {QStringLiteral("2 pick points"), fori}},
        {catalogo::Kar705, false, true, 30, pinAB, pinCD + QStringList{QStringLiteral("reference"), fori}},
        {catalogo::Mzr502, true, true, 9, {fori}, {fronte1, QStringLiteral("pin ")}},
        {catalogo::Mzr502, true, false, 9, {fori}, {QStringLiteral("2 pick points"), QStringLiteral("pin ")}},
        {catalogo::Kar703, true, true, 9, {fronte1}, {fori, QStringLiteral("pin ")}},
        {catalogo::Kar703, true, false, 9, {QStringLiteral("FRONT - 2 pick points")}, {fori, QStringLiteral("pin ")}},
        {catalogo::Kar703, false, true, 9, {QStringLiteral("reference")}, {fori, QStringLiteral("pin ")}},
        {catalogo::Kar701, true, true, 5, {QStringLiteral("KAR701-A - 1 pick point")}, {fori, QStringLiteral("pin ")}},
        {catalogo::Kar701, true, false, 5, {QStringLiteral("KAR701-A - 2 pick points")}, {fori, QStringLiteral("pin ")}},
    };
    int n = 0;
    for (const bool piedi : {false, true}) {
        for (const Caso &c : casi) {
            SCOPED_TRACE(testing::Message() << c.modello << (c.sospeso ? " flown" : " stacked")
                                            << (c.unPunto ? " 1 p.p." : " 2 p.p.") << " position " << c.posizione
                                            << (piedi ? " in feet" : " in metres"));
            s.unita = piedi ? UnitaMisura::imperiale() : UnitaMisura::metrica();
            s.venue.codiceModello = c.modello;
            s.venue.flagSospeso = c.sospeso;
            s.meccanica.flag1PP = c.unPunto;
            s.meccanica.foroFlybar = c.posizione;
            stampa(QStringLiteral("caso%1").arg(n++));
            for (const QString &w : c.mostrate)
                EXPECT_TRUE(testo.contains(w)) << w.toStdString() << " missing from: " << testo.toStdString();
            for (const QString &w : c.nascoste)
                EXPECT_FALSE(testo.contains(w)) << w.toStdString() << " hidden but in: " << testo.toStdString();
            ogniParolaSullaCarta();
        }
    }
}
