#include "ReportFixture.h"
#include "controls/Venue.h"
#include "pages/ProcessorArtwork.h"
#include "report/ReportArtwork.h"
#include "support/Shots.h"
#include "support/TextFit.h"

#include <QPainter>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QSet>

#include <algorithm>
#include <string>
#include <vector>

using namespace qlx;
using qlx::test::ReportFixture;

namespace {

QString esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QImage immaginePdf(const QString &pdf, const QString &base)
{
    esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                        QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

class ReportPrint : public ReportFixture {
protected:
    QString pdf() const { return dir.filePath(QStringLiteral("report.pdf")); }
};

TEST_F(ReportPrint, PrintsOnePortraitA4PageWithSelectableTextAndClosesThePreview)
{
    // Landscape chosen in Print Setup does not reach the report.
    appPrinter().setPageOrientation(QPageLayout::Landscape);
    FormStampa &p = prepara();
    p.VScroll1->setValue(4);
    ScopedMessageRecorder messages;
    EXPECT_TRUE(p.Command1_Click());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The page was printed to the file\n") +
                                            QDir::toNativeSeparators(pdf())});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(report->anteprimaCaricata(), nullptr);

    const QString info = esegui(QStringLiteral("pdfinfo"), {pdf()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842")))) << info.toStdString();
    EXPECT_LT(QFile(pdf()).size(), 1024 * 1024);
    const QString testo = esegui(QStringLiteral("pdftotext"), {pdf(), QStringLiteral("-")});
    for (const char *atteso : {"Project Name:", "Arena north", "Mechanic installation Options", "Total Mass",
                               "Real designed VELARIUM", "SUSP/STACKED:", "No digital delay"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso;

    // The next preview is a fresh one.
    FormStampa *nuova = report->anteprima();
    EXPECT_NE(nuova, nullptr);
    EXPECT_EQ(nuova->VScroll1->value(), 0);
}

TEST_F(ReportPrint, ScrolledPreviewPrintsTheSamePage)
{
    prepara();
    ASSERT_TRUE(report->anteprimaCaricata()->Command1_Click());
    const QImage diritta = immaginePdf(pdf(), dir.filePath(QStringLiteral("a")));
    QFile::remove(pdf());

    FormStampa &p = prepara();
    p.VScroll1->setValue(11);
    ASSERT_TRUE(p.Command1_Click());
    const QImage scorsa = immaginePdf(pdf(), dir.filePath(QStringLiteral("b")));
    ASSERT_FALSE(diritta.isNull());
    EXPECT_EQ(diritta, scorsa);
}

// The preview opens with the caret in its first editable box; the paper
// shows neither that caret nor the box's focus frame.
TEST_F(ReportPrint, FocusedBoxPrintsAsAnUnfocusedOne)
{
    prepara();
    ASSERT_TRUE(report->anteprimaCaricata()->Command1_Click());
    const QImage senza = immaginePdf(pdf(), dir.filePath(QStringLiteral("a")));
    QFile::remove(pdf());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the printed preview goes

    FormStampa &p = prepara();
    p.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.window()));
    p.nome->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(p.nome->hasFocus());
    ASSERT_TRUE(p.Command1_Click());
    const QImage con = immaginePdf(pdf(), dir.filePath(QStringLiteral("b")));
    ASSERT_FALSE(senza.isNull());
    EXPECT_EQ(senza, con);
}

TEST_F(ReportPrint, FailureIsReportedAndThePreviewStays)
{
    setPrinterPdfPath(dir.filePath(QStringLiteral("missing/folder/report.pdf")));
    FormStampa &p = prepara();
    p.VScroll1->setValue(3);
    ScopedMessageRecorder messages;
    EXPECT_FALSE(p.Command1_Click());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().front().icon, MsgIcon::Critical);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(report->anteprimaCaricata(), &p);
    EXPECT_FALSE(p.isHidden());
    EXPECT_EQ(p.VScroll1->value(), 3);
}

TEST_F(ReportPrint, PageFitsThePrintableAreaKeepingItsProportions)
{
    // Wide margins leave less than the page's 20.53 x 29.18 cm.
    appPrinter().setPageMargins(QMarginsF(30, 30, 30, 30), QPageLayout::Millimeter);
    FormStampa &p = prepara();
    ASSERT_TRUE(p.Command1_Click());
    appPrinter().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const QImage img = immaginePdf(pdf(), dir.filePath(QStringLiteral("fit")));
    ASSERT_FALSE(img.isNull());
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 200) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    const double pxPerMm = img.width() / 210.0;
    const double margine = 30 * pxPerMm - 2;
    EXPECT_GE(x0, margine);
    EXPECT_GE(y0, margine);
    EXPECT_LE(x1, img.width() - margine);
    EXPECT_LE(y1, img.height() - margine);
    // The frame of the page, from its top rule to its bottom rule, keeps the
    // page's height to width.
    EXPECT_NEAR(double(y1 - y0) / (x1 - x0), 29.18 / 20.53, 0.05);
}

TEST_F(ReportPrint, PrintSetupChoiceIsWhatPrints)
{
    const QString scelto = dir.filePath(QStringLiteral("chosen.pdf"));
    DialogResponders risposte;
    risposte.printSetup = [&] {
        appPrinter().setOutputFileName(scelto);
        return true;
    };
    const DialogResponders prima = setDialogResponders(risposte);
    FormStampa &p = prepara();
    p.Command3->click();
    EXPECT_TRUE(p.Command1_Click());
    setDialogResponders(prima);
    EXPECT_TRUE(QFile::exists(scelto));
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(ReportPrint, EachPrintIsAFileOfItsOwnAndTheUserIsToldWhich)
{
    // The preview's "Print Form" and the page's "print screen", twice each.
    const QString dentro = dir.filePath(QStringLiteral("report (2).pdf"));
    const QStringList attesi{pdf(), dentro, dir.filePath(QStringLiteral("report (3).pdf")),
                             dir.filePath(QStringLiteral("report (4).pdf"))};
    ScopedMessageRecorder messages;
    ASSERT_TRUE(prepara().Command1_Click());
    ASSERT_TRUE(prepara().Command1_Click());
    ASSERT_TRUE(report->Command4_Click());
    ASSERT_TRUE(report->Command4_Click());
    QStringList detti;
    for (const QString &f : attesi) {
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
        detti << QStringLiteral("The page was printed to the file\n") + QDir::toNativeSeparators(f);
    }
    EXPECT_EQ(messages.texts(), detti);
    // The next print still starts from the chosen name.
    EXPECT_EQ(printerPdfPath(), pdf());
    EXPECT_EQ(appPrinter().outputFileName(), pdf());
}

TEST_F(ReportPrint, ReportPagePrintsAsShown)
{
    report->resize(1045, 702);
    report->show();
    EXPECT_TRUE(report->Command4_Click());
    const QString testo = esegui(QStringLiteral("pdftotext"), {pdf(), QStringLiteral("-")});
    EXPECT_TRUE(testo.contains(QStringLiteral("SUB recapitulation:"))) << testo.toStdString();
}

} // namespace

// Each row label of a printed processor panel is dark text on a light cell,
// whatever switch positions the row before it shows.
TEST(ProcessorPanelArtwork, RowLabelsStandOutFromTheirCells)
{
    using report::Disegno;
    for (Disegno d : {Disegno::Processor703, Disegno::Processor705}) {
        QImage img(1000, 360, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            report::disegna(p, d, QRectF(0, 0, img.width(), img.height()));
        }
        // The label column spans about the left third; sample near its right
        // edge, where the texts leave the cell's own fill.
        const int x = int(img.width() * 0.33);
        int dark = 0, rows = 0;
        for (int y = int(img.height() * 0.2); y < int(img.height() * 0.93); ++y, ++rows)
            dark += qGray(img.pixel(x, y)) < 80;
        EXPECT_LT(dark, rows / 8) << (d == Disegno::Processor703 ? "703" : "705");
    }
}

// The printed switch chart sets each lever as the Processor Setting page's
// chart does: classes are counted within their group, and a group of one
// switch leaves the second column empty.
TEST(ProcessorPanelArtwork, PrintedChartSetsTheLeversThePageShows)
{
    using report::Disegno;
    struct Caso {
        Disegno d;
        arte::Famiglia f;
        double wCm, hCm;
        QVector<QPair<int, int>> righe; // group, class within the group
    };
    const QVector<Caso> casi = {
        {Disegno::Processor703, arte::Famiglia::Kar70x, 10.05, 3.62,
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}}},
        {Disegno::Processor705, arte::Famiglia::Kar705, 10.58, 3.65,
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}},
    };
    for (const Caso &c : casi) {
        // One picture unit a pixel, so the chart's own layout gives the cells.
        const double w = c.wCm * 100, h = c.hCm * 100;
        QImage img(int(w), int(h), QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            report::disegna(p, c.d, QRectF(0, 0, w, h));
        }
        const double x0 = 20, y0 = 62, rigaH = (h - y0 - 20) / c.righe.size(), primaW = w * 0.36;
        const double colW = (w - x0 * 2 - primaW) / 2;
        for (int i = 0; i < c.righe.size(); ++i) {
            const QVector<bool> leve = arte::leveClasse(c.f, c.righe[i].first, c.righe[i].second);
            ASSERT_FALSE(leve.isEmpty());
            for (int col = 0; col < 2; ++col) {
                const int g = qGray(img.pixel(int(x0 + primaW + col * colW + colW / 2), int(y0 + (i + 0.5) * rigaH)));
                const char *atteso = col >= leve.size() ? "empty" : (leve[col] ? "up" : "down");
                const char *visto = g < 100 ? "up" : (g < 230 ? "down" : "empty");
                EXPECT_STREQ(visto, atteso) << "row " << i << " column " << col;
            }
        }
    }
}

// Each model's module, written out by hand: the switch groups and,
// in each, the classes it sets, in order.
TEST(ProcessorPanelArtwork, PageAndPrintShowTheSwitchesOfEachModelsModule)
{
    using report::Disegno;
    struct Gruppo {
        const char *titolo;
        QStringList classi;
    };
    struct Modulo {
        const char *nome;
        arte::Famiglia f;
        Disegno stampa;
        QVector<Gruppo> gruppi;
    };
    const QVector<Modulo> moduli = {
        {"KAR703-A / KAR701-A", arte::Famiglia::Kar70x, Disegno::Processor703,
         {{"HF correction", {"near", "mid", "far"}},
          {"cluster size", {"2-3", "4-6", "7-9", "10+"}},
          {"high pass", {"full range", "90 Hz"}}}},
        {"KAR705-A", arte::Famiglia::Kar705, Disegno::Processor705,
         {{"HF correction", {"near", "mid", "mid-far", "far"}}, {"cluster size", {"4-6", "7-9", "10-12", "13-20"}}}},
        {"MZR502-A", arte::Famiglia::Mzr502, Disegno::ProcessorMZR,
         {{"HF boost", {"linear", "array"}}, {"LF shape", {"1", "2-3", "4-5", "6-8"}}}},
    };
    for (const Modulo &m : moduli) {
        SCOPED_TRACE(m.nome);
        // The page's panel and chart: the groups, then each row's class.
        std::vector<std::string> titoli, pagina, attese;
        for (const Gruppo &g : m.gruppi)
            titoli.push_back(QString::fromLatin1(g.titolo).toUpper().toStdString());
        std::vector<std::string> titoliPagina;
        for (const QString &t : arte::titoliGruppi(m.f))
            titoliPagina.push_back(t.toStdString());
        EXPECT_EQ(titoliPagina, titoli);
        for (const arte::ClasseInterruttori &c : arte::classiInterruttori(m.f)) {
            pagina.push_back(QStringLiteral("%1: %2").arg(c.gruppo).arg(c.classe.toLower()).toStdString());
            EXPECT_FALSE(c.su.isEmpty()) << c.classe.toStdString();
        }
        for (int g = 0; g < m.gruppi.size(); ++g)
            for (const QString &c : m.gruppi[g].classi)
                attese.push_back(QStringLiteral("%1: %2").arg(g).arg(c.toLower()).toStdString());
        std::sort(pagina.begin(), pagina.end());
        std::sort(attese.begin(), attese.end());
        EXPECT_EQ(pagina, attese);
        // The print: one row for each class of each group, named after it and
        // showing the levers the page's chart shows for it.
        const QVector<report::RigaSchema> righe = report::righeSchema(m.stampa);
        ASSERT_EQ(righe.size(), attese.size());
        for (const report::RigaSchema &r : righe) {
            ASSERT_TRUE(r.gruppo >= 0 && r.gruppo < m.gruppi.size()) << r.testo.toStdString();
            ASSERT_TRUE(r.indice >= 0 && r.indice < m.gruppi[r.gruppo].classi.size()) << r.testo.toStdString();
            const QString classe = m.gruppi[r.gruppo].classi[r.indice];
            EXPECT_TRUE(r.testo.contains(classe, Qt::CaseInsensitive))
                << r.testo.toStdString() << " for " << classe.toStdString();
            EXPECT_FALSE(arte::leveClasse(m.f, r.gruppo, r.indice).isEmpty()) << r.testo.toStdString();
        }
        QSet<QPair<int, int>> stampate;
        for (const report::RigaSchema &r : righe)
            stampate.insert({r.gruppo, r.indice});
        EXPECT_EQ(stampate.size(), righe.size()) << "a class printed twice";
    }
}

// Each module's chart written out by hand: each class of each group,
// top to bottom, with its levers left to right ('U' up, 'D' down). The page's
// chart draws these rows in this order; the print may order the groups its
// own way but must set the same levers for each class.
TEST(ProcessorPanelArtwork, EachClassSetsTheLeversOfTheModulesChart)
{
    using report::Disegno;
    struct Riga {
        int gruppo;
        const char *classe, *leve;
    };
    struct Modulo {
        const char *nome;
        arte::Famiglia f;
        Disegno stampa;
        std::vector<Riga> righe;
    };
    const std::vector<Modulo> moduli = {
        {"KAR703-A / KAR701-A", arte::Famiglia::Kar70x, Disegno::Processor703,
         {{0, "NEAR", "DD"}, {0, "MID", "UD"}, {0, "FAR", "DU"},
          {1, "2-3", "DD"}, {1, "4-6", "UD"}, {1, "7-9", "DU"}, {1, "10+", "UU"},
          {2, "FULL RANGE", "D"}, {2, "90 Hz", "U"}}},
        {"KAR705-A", arte::Famiglia::Kar705, Disegno::Processor705,
         {{0, "NEAR", "DD"}, {0, "MID", "UD"}, {0, "MID-FAR", "DU"}, {0, "FAR", "UU"},
          {1, "4-6", "DD"}, {1, "7-9", "UD"}, {1, "10-12", "DU"}, {1, "13-20", "UU"}}},
        {"MZR502-A", arte::Famiglia::Mzr502, Disegno::ProcessorMZR,
         {{0, "LINEAR", "D"}, {0, "ARRAY", "U"},
          {1, "1", "DD"}, {1, "2-3", "UD"}, {1, "4-5", "DU"}, {1, "6-8", "UU"}}},
    };
    auto leve = [](const QVector<bool> &su) {
        std::string t;
        for (bool b : su)
            t += b ? 'U' : 'D';
        return t;
    };
    for (const Modulo &m : moduli) {
        SCOPED_TRACE(m.nome);
        std::vector<std::string> attese, pagina;
        for (const Riga &r : m.righe)
            attese.push_back(std::to_string(r.gruppo) + " " + r.classe + " " + r.leve);
        for (const arte::ClasseInterruttori &c : arte::classiInterruttori(m.f))
            pagina.push_back(std::to_string(c.gruppo) + " " + c.classe.toStdString() + " " + leve(c.su));
        EXPECT_EQ(pagina, attese);

        // The printed row names a class; its levers are the chart's for it.
        const QVector<report::RigaSchema> stampa = report::righeSchema(m.stampa);
        EXPECT_EQ(stampa.size(), qsizetype(m.righe.size()));
        for (const report::RigaSchema &r : stampa) {
            const Riga *riga = nullptr;
            for (const Riga &c : m.righe) {
                const QString classe = QString::fromLatin1(c.classe);
                // "2-3" must not match inside "12-13": whole words only.
                const QRegularExpression parola(QStringLiteral("(^|\\s)%1(\\s|$)")
                                                    .arg(QRegularExpression::escape(classe)),
                                                QRegularExpression::CaseInsensitiveOption);
                if (c.gruppo == r.gruppo && parola.match(r.testo).hasMatch())
                    riga = &c;
            }
            ASSERT_NE(riga, nullptr) << r.testo.toStdString();
            EXPECT_EQ(leve(arte::leveClasse(m.f, r.gruppo, r.indice)), riga->leve) << r.testo.toStdString();
        }
    }
}

// A free subwoofer beside a stacked array on a long floor lies partly left
// of the venue view; on paper, as on screen, the view's edge cuts it.
TEST_F(ReportPrint, VenueDrawingStaysInsideItsFrameOnPaper)
{
    s.venue.flagSospeso = false;
    s.venue.floorLunghezza = 200;
    s.sub.numSubFree = 2;
    s.sub.tipoSubFree = catalogo::Kab406;
    FormStampa &p = prepara();
    const QSize size = p.dimensionePagina();
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        p.dipingiPagina(painter, 1.0);
    }
    // Left of the view, between the page's and the venue frame's left lines.
    const QRect vista = p.GraficoS->geometry();
    int scuri = 0;
    for (int y = vista.top(); y <= vista.bottom(); ++y)
        for (int x = cmPx(0.11) + 2; x < vista.left(); ++x)
            if (x != cmPx(0.21) && qGray(img.pixel(x, y)) < 128)
                ++scuri;
    EXPECT_EQ(scuri, 0);
}

namespace {
int scuri(const QImage &img, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(img.pixel(x, y)) < 128;
    return n;
}
} // namespace

// On paper, as on screen, each uncovered KAR705-A pin number has its
// caption ("pin A:" ... "pin D:") just before it.
TEST_F(ReportPrint, Kar705PinCaptionsArePrinted)
{
    s.venue.codiceModello = catalogo::Kar705;
    for (const int posizione : {30, 29}) {
        SCOPED_TRACE(posizione);
        s.meccanica.foroFlybar = posizione;
        FormStampa &p = prepara();
        QImage carta(p.dimensionePagina(), QImage::Format_RGB32);
        carta.fill(Qt::white);
        {
            QPainter painter(&carta);
            p.dipingiPagina(painter, 1.0);
        }
        const QImage schermo = p.Picture10[8]->grab().toImage();
        const QPoint suCarta = p.Picture10[8]->pos() - p.Picture1->pos();
        int provati = 0;
        for (QLabel *pin : {p.pinA, p.pinb, p.pinc, p.pind}) {
            if (!pin->isVisibleTo(&p) || pin->text().isEmpty())
                continue;
            const QWidget *toppa = pin->x() < p.Picture705->width() / 2 ? p.hideAB : p.hideCD;
            if (toppa->isVisibleTo(&p))
                continue;
            const QRect didascalia = QRect(pin->x() - cmPx(0.8), pin->y(), cmPx(0.8), pin->height())
                                         .translated(p.Picture705->pos());
            const int attesi = scuri(schermo, didascalia);
            ASSERT_GT(attesi, 15) << pin->objectName().toStdString();
            EXPECT_GE(scuri(carta, didascalia.translated(suCarta)), attesi * 8 / 10) << pin->objectName().toStdString();
            ++provati;
        }
        EXPECT_EQ(provati, 2);
    }
}

// Words of a printed PDF with their boxes, in reading order.
struct Parola {
    QString testo;
    double xMin = 0, yMin = 0, xMax = 0;
};

QList<Parola> parolePdf(const QString &pdf)
{
    QList<Parola> parole;
    static const QRegularExpression parola(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    const QString html = esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (auto it = parola.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString testo = m.captured(4);
        testo.replace(QStringLiteral("&apos;"), QStringLiteral("'")).replace(QStringLiteral("&#39;"), QStringLiteral("'"));
        parole.append({testo.replace(QStringLiteral("&amp;"), QStringLiteral("&")), m.captured(1).toDouble(),
                       m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return parole;
}

// The words of `testo` in the print, in order, from its first word.
QList<Parola> paroleDi(const QList<Parola> &parole, const QString &testo)
{
    const QStringList cercate = testo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + cercate.size() <= parole.size(); ++i) {
        qsizetype k = 0;
        while (k < cercate.size() && parole[i + k].testo == cercate[k])
            ++k;
        if (k == cercate.size())
            return parole.mid(i, k);
    }
    return {};
}

// The project name and the author, free texts longer than their boxes, are
// written whole from their first letter on the preview and on paper: on one
// line written smaller, or on two when even the smallest size is too wide.
TEST_F(ReportPrint, LongProjectNameAndAuthorArePrintedWholeFromTheirFirstLetter)
{
    const struct {
        QString nome, autore;
        int righe;
    } casi[] = {
        {QStringLiteral("Teatro Comunale - stagione lirica 2027 - impianto principale L/R"),
         QStringLiteral("Studio di acustica e progettazione Bianchi & Colombo - ing. M. T. Ferri"), 1},
        {QStringLiteral("Teatro Comunale - stagione lirica 2027 e festival estivo all'aperto nel cortile "
                        "del palazzo - impianto principale L/R con ritardi"),
         QStringLiteral("Studio di acustica e progettazione Bianchi & Colombo & Associati - ing. Maria Teresa Ferri, "
                        "arch. Paolo Neri"),
         2},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.righe);
        s.info.nomeProgetto = c.nome;
        s.info.fonicoProgetto = c.autore;
        FormStampa &p = prepara();
        QCoreApplication::processEvents();
        test::shot(&p, QStringLiteral("preview-long-name-%1").arg(c.righe));
        EXPECT_EQ(p.nome->text(), c.nome);
        EXPECT_EQ(p.fonico->text(), c.autore);
        if (c.righe == 1) {
            const QList<test::CutText> tagli = test::cutTexts(&p);
            EXPECT_TRUE(tagli.isEmpty()) << test::describe(tagli).toStdString();
        }
        EXPECT_TRUE(test::scrolledOff(&p).isEmpty()) << test::scrolledOff(&p).join(QLatin1Char(' ')).toStdString();

        const QString file = dir.filePath(QStringLiteral("nome%1.pdf").arg(c.righe));
        setPrinterPdfPath(file);
        ASSERT_TRUE(p.Command1_Click());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<Parola> parole = parolePdf(file);
        const QList<Parola> etichettaNome = paroleDi(parole, QStringLiteral("Project Name:"));
        const QList<Parola> etichettaAutore = paroleDi(parole, QStringLiteral("Author:"));
        ASSERT_EQ(etichettaNome.size(), 2);
        ASSERT_EQ(etichettaAutore.size(), 1);
        // Paper points from the page's centimetres, through the labels' left
        // ends: "Project Name:" at 0.29 cm, "Author:" at 10.50 cm.
        const double puntiCm = (etichettaAutore[0].xMin - etichettaNome[0].xMin) / (10.50 - 0.29);
        auto carta = [&](double cm) { return etichettaNome[0].xMin + (cm - 0.29) * puntiCm; };
        const struct {
            QString testo;
            double sinistra, destra; // the box's ends, cm
        } caselle[] = {{c.nome, 2.91, 2.91 + 7.25}, {c.autore, 12.33, 12.33 + 7.12}};
        for (const auto &casella : caselle) {
            SCOPED_TRACE(casella.testo.toStdString());
            const QList<Parola> scritte = paroleDi(parole, casella.testo);
            ASSERT_FALSE(scritte.isEmpty());
            EXPECT_GE(scritte.first().xMin, carta(casella.sinistra));
            QSet<int> righe;
            for (const Parola &w : scritte) {
                EXPECT_GE(w.xMin, carta(casella.sinistra)) << w.testo.toStdString();
                EXPECT_LE(w.xMax, carta(casella.destra)) << w.testo.toStdString();
                righe.insert(qRound(w.yMin));
            }
            EXPECT_EQ(righe.size(), c.righe);
        }
    }
}

// "print screen" prints the Report page at its own size whatever the
// window: narrower than the page, the grid and the subwoofer strip would be
// cut at the sheet's edge; wider, drawn smaller.
TEST_F(ReportPrint, ReportPagePrintIsThePageWhateverTheWindowWidth)
{
    report->show();
    QImage prima;
    for (const int largo : {1045, 760, 1400}) {
        SCOPED_TRACE(largo);
        report->resize(largo, 702);
        const QString file = dir.filePath(QStringLiteral("page%1.pdf").arg(largo));
        setPrinterPdfPath(file);
        ASSERT_TRUE(report->Command4_Click());
        EXPECT_EQ(report->size(), QSize(largo, 702)); // the window keeps its size
        const QImage img = immaginePdf(file, dir.filePath(QStringLiteral("page%1").arg(largo)));
        ASSERT_FALSE(img.isNull());
        if (prima.isNull())
            prima = img;
        else
            EXPECT_EQ(img, prima);
    }
}
