// What a printed report's text layer holds: the words on the paper and no
// other, so that searching or copying the PDF finds only what the sheet shows.
#include "ReportFixture.h"
#include "support/ModelloStampa.h"
#include "support/PaperWords.h"

#include <string>

using namespace qlx;
using qlx::test::ReportFixture;

namespace {

class PrintedText : public ReportFixture {
protected:
    // Prints the preview and reads back its words and its page as drawn.
    void stampa(const QString &nome)
    {
        FormStampa &p = prepara();
        setPrinterPdfPath(dir.filePath(nome + QStringLiteral(".pdf")));
        ASSERT_TRUE(p.Command1_Click());
        carta = test::leggiCarta(dir.filePath(nome + QStringLiteral(".pdf")), dir.filePath(nome), nome);
        testo = carta.testo;
        ASSERT_FALSE(carta.carta.isNull());
    }

    // Every word of the text layer leaves ink where it stands on the page: a
    // word under a white patch or a picture's white ground leaves none.
    void ogniParolaSullaCarta() const
    {
        ASSERT_FALSE(carta.parole.isEmpty());
        const QStringList nascoste = carta.senzaInchiostro();
        EXPECT_TRUE(nascoste.isEmpty()) << nascoste.join(QStringLiteral("\n")).toStdString();
    }

    QString testo;
    test::CartaStampata carta;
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
        // A stack hangs from no flybar: its base alone, with no hole and no pin.
        {catalogo::Kar705, false, true, 30, {QStringLiteral("reference")}, pinAB + pinCD + QStringList{fori}},
        {catalogo::Mzr502, false, true, 9, {QStringLiteral("reference")}, {fori, QStringLiteral("pin ")}},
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
