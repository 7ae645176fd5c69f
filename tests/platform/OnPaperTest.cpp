// What a print leaves out: whatever covers a text on the page (a filled
// panel, an opaque picture, a schema laid over another, a widget over part of
// a drawn picture) keeps it out of the print's text, while what shows stays.
#include "platform/OnPaper.h"
#include "platform/Printer.h"
#include "support/PdfCheck.h"

#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace qlx;

namespace {

QPixmap tinta(QSize size, const QColor &colore)
{
    QPixmap px(size);
    px.fill(colore);
    return px;
}

// Draws its texts as a picture drawn by hand does, told what shows of it.
class Disegno : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        const VisibleRegion visibile(p, e->region());
        // Drawn at half size, as a picture scaled into its box.
        p.scale(0.5, 0.5);
        visibile.drawText(p, QRectF(20, 20, 360, 60), Qt::AlignLeft, QStringLiteral("Shown drawing"));
        visibile.drawText(p, QRectF(20, 420, 360, 60), Qt::AlignLeft, QStringLiteral("Hidden drawing"));
    }
};

class OnPaper : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { setPrinterPdfPath(QString()); }

    QString stampa(QWidget &pagina)
    {
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(n++));
        setPrinterPdfPath(pdf);
        EXPECT_TRUE(printWidget(pagina).printed);
        return test::readPdf(pdf).text;
    }

    QTemporaryDir dir;
    int n = 0;
};

} // namespace

// A caption under a widget laid over it, and one beside it: the covering
// widget keeps the caption under it out of the text, one that lets it show
// through does not.
TEST_F(OnPaper, ACoveredCaptionIsNotInThePrint)
{
    struct Caso {
        const char *nome;
        std::function<QWidget *(QWidget *)> sopra;
        bool copre;
    };
    const Caso casi[] = {
        {"a panel with its background filled",
         [](QWidget *p) {
             auto *w = new QWidget(p);
             w->setAutoFillBackground(true);
             return w;
         },
         true},
        {"a panel that paints itself opaque",
         [](QWidget *p) {
             auto *w = new QWidget(p);
             w->setAttribute(Qt::WA_OpaquePaintEvent);
             return w;
         },
         true},
        {"an opaque picture scaled to its box",
         [](QWidget *p) {
             auto *l = new QLabel(p);
             l->setPixmap(tinta(QSize(40, 20), Qt::lightGray));
             l->setScaledContents(true);
             return l;
         },
         true},
        {"a picture with see-through parts",
         [](QWidget *p) {
             auto *l = new QLabel(p);
             l->setPixmap(tinta(QSize(40, 20), Qt::transparent));
             l->setScaledContents(true);
             return l;
         },
         false},
        {"a picture at its own size, smaller than its box",
         [](QWidget *p) {
             auto *l = new QLabel(p);
             l->setPixmap(tinta(QSize(40, 20), Qt::lightGray));
             return l;
         },
         false},
        {"a bare panel", [](QWidget *p) { return new QWidget(p); }, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget pagina;
        pagina.resize(600, 400);
        (new QLabel(QStringLiteral("Covered caption"), &pagina))->setGeometry(20, 20, 200, 30);
        (new QLabel(QStringLiteral("Beside caption"), &pagina))->setGeometry(20, 300, 200, 30);
        QWidget *sopra = c.sopra(&pagina);
        sopra->setGeometry(10, 10, 400, 200);
        pagina.show();
        EXPECT_EQ(coversWhatLiesUnder(*sopra), c.copre);
        const QString testo = stampa(pagina);
        EXPECT_TRUE(testo.contains(QStringLiteral("Beside caption"))) << testo.toStdString();
        EXPECT_EQ(testo.contains(QStringLiteral("Covered caption")), !c.copre) << testo.toStdString();
        if (c.copre) {
            // Hidden, it covers nothing.
            sopra->hide();
            EXPECT_TRUE(stampa(pagina).contains(QStringLiteral("Covered caption")));
        }
    }
}

// A caption whose box reaches past the cover laid over its words: the strip
// left of its box shows no word, so none of them is in the print's text;
// moved clear of the cover's edge, its words show and print.
TEST_F(OnPaper, ACaptionWhoseWordsLieUnderACoverIsNotInThePrint)
{
    for (const bool sotto : {true, false}) {
        SCOPED_TRACE(sotto ? "words under the cover" : "words past the cover");
        QWidget pagina;
        pagina.resize(600, 400);
        auto *didascalia = new QLabel(QStringLiteral("Partly covered"), &pagina);
        didascalia->setGeometry(20, 20, 300, 30);
        didascalia->setAlignment(sotto ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
        auto *copertura = new QLabel(&pagina);
        copertura->setPixmap(tinta(QSize(40, 20), Qt::lightGray));
        copertura->setScaledContents(true);
        copertura->setGeometry(120, 10, 400, 60);
        pagina.show();
        EXPECT_EQ(stampa(pagina).contains(QStringLiteral("Partly covered")), !sotto);
    }
}

// Schemas laid on one sheet apart from their parent stack in the order
// given: the one on top hides the one beneath, words and all, unless it lets
// it show through.
TEST_F(OnPaper, ASchemaUnderAnotherIsNotInThePrint)
{
    for (const bool pieno : {true, false}) {
        SCOPED_TRACE(pieno ? "filled schema on top" : "see-through schema on top");
        QWidget finestra;
        auto *foglio = new QLabel(QStringLiteral("Sheet caption"), &finestra);
        foglio->setAlignment(Qt::AlignBottom);
        foglio->setGeometry(0, 0, 400, 300);
        auto *sotto = new QLabel(QStringLiteral("Lower schema"), &finestra);
        auto *sopra = new QLabel(QStringLiteral("Upper schema"), &finestra);
        for (QLabel *s : {sotto, sopra}) {
            s->setAutoFillBackground(pieno);
            // Off the sheet in the window: where they go on paper is the
            // layer's place.
            s->setGeometry(500, 0, 200, 100);
        }
        sotto->setAlignment(Qt::AlignTop);
        sopra->setAlignment(Qt::AlignBottom);
        finestra.resize(800, 400);
        finestra.show();
        const QString pdf = dir.filePath(QStringLiteral("strati%1.pdf").arg(pieno));
        setPrinterPdfPath(pdf);
        ASSERT_TRUE(printWithPainter([&](QPainter &painter, QPrinter &) {
                        QPicture foglioStampato;
                        QPainter p(&foglioStampato);
                        recordLayers({{foglio, QPoint(0, 0)}, {sotto, QPoint(20, 20)}, {sopra, QPoint(20, 20)}}, p);
                        p.end();
                        painter.drawPicture(0, 0, foglioStampato);
                    }).printed);
        const QString testo = test::readPdf(pdf).text;
        EXPECT_TRUE(testo.contains(QStringLiteral("Sheet caption"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("Upper schema"))) << testo.toStdString();
        EXPECT_EQ(testo.contains(QStringLiteral("Lower schema")), !pieno) << testo.toStdString();
    }
}

// A picture drawn by hand and partly covered leaves out the texts under the
// cover, wherever its own scale puts them, and keeps those that show.
TEST_F(OnPaper, TextOutsideWhatShowsOfAPictureIsNotInThePrint)
{
    QWidget pagina;
    pagina.resize(600, 400);
    auto *disegno = new Disegno(&pagina);
    disegno->setGeometry(10, 10, 300, 300);
    auto *toppa = new QWidget(&pagina);
    toppa->setAutoFillBackground(true);
    toppa->setGeometry(0, 150, 400, 200);
    pagina.show();
    const QString coperto = stampa(pagina);
    EXPECT_TRUE(coperto.contains(QStringLiteral("Shown drawing"))) << coperto.toStdString();
    EXPECT_FALSE(coperto.contains(QStringLiteral("Hidden drawing"))) << coperto.toStdString();
    toppa->hide();
    EXPECT_TRUE(stampa(pagina).contains(QStringLiteral("Hidden drawing")));
}
