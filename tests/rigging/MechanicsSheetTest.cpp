// The Detailed Mechanics sheet: texts, colours and the hoist verdict from the
// rigging record; and the page itself filled, coloured and printed.
#include "rigging/FormMeccanica.h"
#include "mechanics/MechanicsSheet.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "support/LegendaSF.h"
#include "support/PdfPrinter.h"
#include "support/TextFit.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyleOptionFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlx;
using namespace qlx::rig;

namespace {

// The lowest cluster point the page hands the sheet (metres).
constexpr double kLcp = 6.9164;

ProjectState kar703()
{
    ProjectState s;
    s.venue.flagSospeso = true;
    s.venue.codiceModello = catalogo::Kar703;
    s.venue.numeroCasse = 8;
    s.modello.altezzaCassaCm = 29.17;
    s.modello.offsetFlybar = 0.75;
    s.venue.puntoSospMax = 10;
    s.venue.altezzaSospensione = 8.5;
    s.mira.altezzaHcb = 6.5; // the aiming's straight-hang estimate, not the sheet's figure
    TestMeccanico &t = s.meccanica;
    t.flagFront = true;
    t.flag1PP = true;
    t.foroFlybar = 7;
    t.massaTotale = 317;
    t.angoloFlybar = 3.456;
    t.cogX = 130.6;
    t.cogY = 987.6;
    t.rearBracketAllowedPos = 64800;
    t.rearBracketAllowedNeg = 62400;
    t.rearBracketLoadMax = 1500;
    t.rearBracketLoadMin = -2100;
    t.sfRearBracket = 62400 / 2100.0;
    t.flybarAllowedShear = 14800;
    t.flybarAllowedTensilePos = 72400;
    t.flybarAllowedTensileNeg = 53600;
    t.flybarShearLoad = 101;
    t.flybarTensileLoad = -3001;
    t.sfFlybarShear = 6.96;
    t.sfFlybarTensile = 3.96;
    t.linkAllowedShear = 18600;
    t.linkAllowedTensile = 57800;
    t.linkShearLoad = 700;
    t.linkTensileLoad = 2500;
    t.sfLinkShear = 1.46;
    t.sfLinkTensile = 1.44;
    t.sfCombined = SCARICO;
    t.clusterMinSFCalc = 1.44;
    return s;
}

} // namespace

TEST(MechanicsSheet, BoxesOfAFlownKar703)
{
    const Scheda k = schedaMeccanica(kar703(), true, kLcp);
    struct Caso {
        int box;
        const char *testo;
    } casi[] = {
        {0, "KAR703-A Flown"}, {1, "8"},        {2, "KAR703-A"},  {3, "FRONT"},    {4, "7"},
        {5, "-3.46"},          {6, "9.25"},     {7, "3.1"},       {8, "6.92"},     {9, "(0.13 ; 0.99)"},
        {10, "317"},           {11, "317"},     {12, "--"},       {13, "--"},      {14, "-1050"},
        {15, "31200"},         {16, "29.7"},    {17, "50"},       {18, "7400"},    {19, "6.9"},
        {20, "-1500"},         {21, "26800"},   {22, "3.9"},      {23, "350"},     {24, "9300"},
        {25, "1.4"},           {26, "1250"},    {27, "28900"},    {28, "1.4"},     {29, "unloaded"},
        {30, "1.4"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(k.box[c.box], QString::fromUtf8(c.testo)) << "box " << c.box;
    EXPECT_FALSE(k.dueTiri);
    EXPECT_FALSE(k.kar705);
    EXPECT_DOUBLE_EQ(k.altezzaTopCluster, 9.25);
    // Without Auto H the typed suspension height is the top of the array.
    EXPECT_EQ(schedaMeccanica(kar703(), false, kLcp).box[6], "8.5");
}

TEST(MechanicsSheet, FactorsColouredByTheirValueNotTheirText)
{
    const Scheda k = schedaMeccanica(kar703(), true, kLcp);
    struct Caso {
        int box;
        QColor sfondo;
    } casi[] = {
        {16, QColor(0, 255, 0)},   // 29.7
        {19, QColor(255, 255, 0)}, // 6.96, still below 7
        {22, QColor(255, 160, 0)}, // 3.96
        {25, QColor(255, 0, 0)},   // 1.46, red as on the array page
        {28, QColor(255, 0, 0)},
        {29, QColor(0, 0, 0)},     // unloaded
        {30, QColor(255, 0, 0)},
    };
    for (const Caso &c : casi) {
        ASSERT_TRUE(k.coloreSF[c.box].has_value()) << c.box;
        EXPECT_EQ(k.coloreSF[c.box]->sfondo, c.sfondo) << "box " << c.box;
    }
    EXPECT_TRUE(k.coloreSF[29]->scarico);
    EXPECT_FALSE(k.coloreSF[14].has_value());
}

// A factor's figure never reads as a better class than its colour, by the
// legend the sheet shows beside it: at and around each class bound, and
// away from the bounds the one-decimal figure as ever.
TEST(MechanicsSheet, AFactorsFigureReadsInTheClassOfItsColour)
{
    const struct {
        double sf;
        const char *testo;
    } casi[] = {
        {6.97, "6.9"},  {6.95, "6.9"}, {6.9999, "6.9"}, {7.0, "7"},   {7.04, "7"},   {7.06, "7.1"},
        {3.99, "3.9"},  {3.96, "3.9"}, {4.0, "4"},      {4.04, "4"},  {6.94, "6.9"}, {1.49, "1.4"},
        {1.45, "1.4"},  {1.5, "1.5"},  {1.54, "1.5"},   {1.44, "1.4"}, {29.71, "29.7"}, {12.34, "12.3"},
        {0.26, "0.3"},  {-0.26, "-0.3"},
    };
    const auto legende = {legendaSF(), legendaSFBreve()};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.sf);
        const QString t = testoFattore(c.sf);
        EXPECT_EQ(t.toStdString(), c.testo);
        const double letto = t.toDouble();
        const QColor colore = coloreClasse(c.sf);
        for (const auto &legenda : legende) {
            int voci = 0;
            for (const VoceLegenda &v : legenda) {
                if (v.colore != colore)
                    continue;
                ++voci;
                const std::optional<test::IntervalloSF> r = test::intervalloLegenda(v.testo);
                ASSERT_TRUE(r) << v.testo.toStdString();
                EXPECT_TRUE(r->contiene(letto)) << t.toStdString() << " under " << v.testo.toStdString();
                EXPECT_TRUE(r->contiene(c.sf)) << v.testo.toStdString();
            }
            EXPECT_EQ(voci, 1);
        }
    }
    // The legend's texts as the sheet always showed them, each the range of the ladder's class.
    const char *const lunghi[] = {" OK   (SF>=7)", " OK   (4<=SF<7)", " OK  (1.5<=SF<4)", " NO  (SF<1.5)"};
    const char *const brevi[] = {"SF >=7", "4 <=SF< 7", "1.5 <= SF < 4", "SF<1.5"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(legendaSF()[size_t(i)].testo.toStdString(), lunghi[i]);
        EXPECT_EQ(legendaSFBreve()[size_t(i)].testo.toStdString(), brevi[i]);
    }
}

TEST(MechanicsSheet, RearBracketShowsTheGoverningDirection)
{
    ProjectState s = kar703();
    s.meccanica.rearBracketLoadMin = -900;
    const Scheda k = schedaMeccanica(s, true, kLcp);
    EXPECT_EQ(k.box[14], "750");
    EXPECT_EQ(k.box[15], "32400");
}

TEST(MechanicsSheet, TwoPickPoints)
{
    ProjectState s = kar703();
    s.meccanica.flag1PP = false;
    s.meccanica.frontPickLoad = -12.34;
    s.meccanica.rearPickLoad = 250;
    Scheda k = schedaMeccanica(s, true, kLcp);
    EXPECT_EQ(k.box[4], "--");
    EXPECT_TRUE(k.dueTiri);
    EXPECT_EQ(k.box[12], "-12.3");
    EXPECT_EQ(k.box[13], "250");
    EXPECT_FALSE(k.frontePositivo);
    EXPECT_TRUE(k.retroPositivo);
    EXPECT_TRUE(k.stop);
    s.meccanica.frontPickLoad = 67;
    k = schedaMeccanica(s, true, kLcp);
    EXPECT_FALSE(k.stop);
    // Every model shows "--" for the hole with two pick points.
    s.venue.codiceModello = catalogo::Kar705;
    EXPECT_EQ(schedaMeccanica(s, true, kLcp).box[4], "--");
}

TEST(MechanicsSheet, Kar705PanelAndPins)
{
    ProjectState s = kar703();
    s.venue.codiceModello = catalogo::Kar705;
    s.meccanica.foroFlybar = 3;
    s.meccanica.sfComponenti705 = {0, 11, 12, 13, 14, 15, 16, 17.25};
    s.meccanica.sfMinimo705 = 11;
    const Scheda k = schedaMeccanica(s, true, kLcp);
    EXPECT_TRUE(k.kar705);
    EXPECT_EQ(k.box[4], "Pin A: 3  Pin B: 2");
    EXPECT_EQ(k.box[30], "11");
    const QStringList atteso = {"11", "12", "13", "14", "15", "16", "11", "17.2"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(k.specOut705[i], atteso[i]) << i;
    EXPECT_EQ(k.staffa, 1);
    EXPECT_TRUE(k.staffaFronte);
    EXPECT_EQ(k.rearfront705, "(front position)");
    // The panel's minimum and box 30 are one figure, never rounded onto a bound.
    s.meccanica.sfComponenti705 = {0, 6.97, 3.99, 1.49, 14, 15, 16, 17.25};
    s.meccanica.sfMinimo705 = 1.49;
    const Scheda vicino = schedaMeccanica(s, true, kLcp);
    const QStringList cauti = {"6.9", "3.9", "1.4", "14", "15", "16", "1.4", "17.2"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(vicino.specOut705[i], cauti[i]) << i;
    EXPECT_EQ(vicino.box[30], vicino.specOut705[6]);
    // Out of range: no pins.
    s.meccanica.foroFlybar = 45;
    s.meccanica.foroFuoriRange = true; // as the run that found it judged it
    EXPECT_EQ(schedaMeccanica(s, true, kLcp).box[4], "Pin A: --  Pin B: --");
}

TEST(MechanicsSheet, DecimalComma)
{
    ProjectState s = kar703();
    QLocale::setDefault(QLocale(QLocale::Italian));
    const Scheda k = schedaMeccanica(s, false, kLcp);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(k.box[8], "6,92");
    EXPECT_EQ(k.box[9], "(0,13 ; 0,99)");
}

// A stack hangs from nothing: what a flown design left in the rigging record
// shows nowhere, without a colour; the stack keeps its type, its cabinets and
// its lowest point (the venue page's stage and subwoofer height).
TEST(MechanicsSheet, AStackShowsNoFlownFigure)
{
    for (bool dueTiri : {false, true}) {
        SCOPED_TRACE(dueTiri);
        ProjectState s = kar703();
        s.venue.flagSospeso = false;
        s.mira.altezzaHcb = 1.2;
        s.meccanica.flag1PP = !dueTiri; // a two-point choice left from a flown design
        QLocale::setDefault(QLocale(QLocale::Italian));
        const Scheda k = schedaMeccanica(s, true, 1.2);
        QLocale::setDefault(QLocale::c());
        EXPECT_TRUE(k.stack);
        EXPECT_EQ(k.box[0], "KAR703-A Stacked");
        EXPECT_EQ(k.box[1], "8");
        EXPECT_EQ(k.box[8], "1,2");
        for (int i = 2; i <= 30; ++i) {
            if (i != 8) {
                EXPECT_EQ(k.box[i], "--") << i;
            }
            EXPECT_FALSE(k.coloreSF[i].has_value()) << i;
        }
        EXPECT_FALSE(k.dueTiri);
        EXPECT_FALSE(k.stop);
        EXPECT_DOUBLE_EQ(k.altezzaTopCluster, 8 * 0.2917 + 1.2); // the stack's top, kept for the SPL page
    }
}

class MechanicsPage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
    ScopedMessageRecorder recorder;
};

TEST_F(MechanicsPage, FillsColoursAndStops)
{
    ProjectState s = kar703();
    s.meccanica.flag1PP = false;
    s.meccanica.frontPickLoad = -12.34;
    s.meccanica.rearPickLoad = 250;
    FormMeccanica page(s);
    EXPECT_EQ(page.windowTitle(), "Detailed mechanics");
    EXPECT_EQ(page.property("Tag").toString(), "OK");
    page.resize(1200, 800);
    page.show();
    page.riempiCampi();
    auto box = [&page](int i) { return page.findChild<QLineEdit *>(QStringLiteral("ClusterSpecOut_%1").arg(i)); };
    EXPECT_EQ(box(12)->text(), "-12.3");
    EXPECT_EQ(box(12)->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(box(12)->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(page.TextFrontHost->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(box(13)->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_TRUE(page.TextFrontHost->isVisible());
    EXPECT_EQ(page.property("Tag").toString(), "STOP");
    EXPECT_EQ(s.meccanica.tag, "STOP");
    EXPECT_EQ(box(25)->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(box(25)->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_FALSE(page.warningMecKAR705->isVisible());

    // One pick point: the hoist rows go; the tag is the engine's, not reset here.
    s.meccanica.flag1PP = true;
    page.riempiCampi();
    EXPECT_FALSE(page.TextFrontHost->isVisible());
    EXPECT_FALSE(box(13)->isVisible());
    EXPECT_EQ(box(13)->text(), "--");

    s.venue.codiceModello = catalogo::Kar705;
    s.meccanica.foroFlybar = 2;
    page.riempiCampi();
    EXPECT_TRUE(page.warningMecKAR705->isVisible());
    EXPECT_EQ(page.findChild<QLabel *>("LabelPina")->text(), "2");
    EXPECT_EQ(page.findChild<QLabel *>("rearfront705")->text(), "(reverse position)");
    EXPECT_TRUE(page.findChild<QLabel *>("Staffa705_0")->isVisible());
    EXPECT_TRUE(page.protoRetroLarge->isVisible());
}

// The sheet is metric in every unit system: each figure whose caption names
// no unit has its unit beside it, on its row, right of the box.
TEST_F(MechanicsPage, EveryFigureWithoutAUnitCaptionHasItsUnitBesideIt)
{
    ProjectState s = kar703();
    s.unita = UnitaMisura::imperiale(); // a feet design: the sheet stays metric
    FormMeccanica page(s);
    page.resize(1200, 800);
    page.show();
    page.riempiCampi();
    const std::pair<int, const char *> unita[] = {{5, "°"}, {6, "m"}, {7, "m"}, {8, "m"}, {9, "m"}};
    for (const auto &[i, u] : unita) {
        const QLineEdit *box = page.ClusterSpecOut[size_t(i)];
        const QLabel *l = page.findChild<QLabel *>(QStringLiteral("UnitaSpecOut_%1").arg(i));
        ASSERT_NE(l, nullptr) << i;
        EXPECT_EQ(l->text(), QString::fromUtf8(u)) << i;
        EXPECT_TRUE(l->isVisible()) << i;
        const QRect r = l->geometry(), b = box->geometry();
        EXPECT_GE(r.left(), b.right()) << i;
        EXPECT_TRUE(r.top() < b.bottom() && b.top() < r.bottom()) << i;
    }
}

TEST_F(MechanicsPage, PrintButtonPrintsThePage)
{
    test::PdfPrinter printer;
    ProjectState s = kar703();
    FormMeccanica page(s);
    page.resize(1100, 700);
    page.riempiCampi();
    const QString pdf = dir.filePath(QStringLiteral("meccanica.pdf"));
    setPrinterPdfPath(pdf);
    QPushButton *b = page.findChild<QPushButton *>("Command4_4");
    ASSERT_TRUE(b);
    b->click();
    // The one message says where the PDF went.
    ASSERT_EQ(recorder.texts().size(), 1);
    EXPECT_TRUE(recorder.texts().first().contains(QStringLiteral("meccanica.pdf")));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// Every caption and figure of the sheet whole, in each state it can show,
// down to the smallest size its layout allows.
TEST_F(MechanicsPage, EveryTextShowsWholeDownToThePagesSmallestSize)
{
    struct Stato {
        const char *nome;
        catalogo::CodiceModello modello;
        bool sospeso, unPunto;
    };
    const Stato stati[] = {
        {"KAR703-A one pick point", catalogo::Kar703, true, true},
        {"KAR703-A two pick points", catalogo::Kar703, true, false},
        {"KAR705-A one pick point", catalogo::Kar705, true, true},
        {"KAR705-A two pick points", catalogo::Kar705, true, false},
        {"MZR502-A stacked", catalogo::Mzr502, false, true},
    };
    for (const Stato &st : stati) {
        SCOPED_TRACE(st.nome);
        ProjectState s = kar703();
        s.venue.codiceModello = st.modello;
        s.venue.flagSospeso = st.sospeso;
        s.meccanica.flag1PP = st.unPunto;
        s.meccanica.frontPickLoad = -12.34;
        s.meccanica.rearPickLoad = 329.34;
        s.meccanica.foroFlybar = 43;
        FormMeccanica page(s);
        page.show();
        if (!st.sospeso) {
            rig::EsitoStack e;
            e.procedura = QStringLiteral("stack_mzr32");
            e.verdetto = VerdettoStack{true, false};
            e.label13_9 = QStringLiteral("Xg = 17.6 Yg = 142.95");
            e.label13_2 = QStringLiteral("237.6");
            e.avviso = QStringLiteral("MECHANICS TEST: Array system balanced but NOT SAFE!");
            page.mostraStabilita(e, QStringLiteral("MZR502-A+MZB607-A unlinked"), QStringLiteral("8+3"));
        }
        page.riempiCampi();
        for (const QSize &misura : {page.minimumSizeHint(), QSize(1200, 800)}) {
            page.resize(misura);
            QApplication::processEvents();
            const QList<test::CutText> cuts = test::cutTexts(&page);
            EXPECT_TRUE(cuts.isEmpty()) << misura.width() << "x" << misura.height() << ":\n"
                                        << test::describe(cuts).toStdString();
            EXPECT_TRUE(test::scrolledOff(&page).isEmpty())
                << misura.width() << ": " << test::scrolledOff(&page).join(", ").toStdString();
        }
    }
}

// The stack's picture follows what the stability test stacked: subwoofers in
// one column, in two linked columns, or none (the white cover over the
// single stack's subwoofers); no label of the sheet is left blank.
TEST_F(MechanicsPage, StackPictureShowsWhatTheTestStacked)
{
    const struct {
        const char *nome;
        catalogo::CodiceSub tipo;
        int quanti;
        bool collegati;
        bool doppio, coperti;
    } casi[] = {
        {"no subwoofer", catalogo::NessunSub, 0, false, false, true},
        {"KAB406-A", catalogo::Kab406, 2, false, false, false},
        {"MZB604-A linked", catalogo::Mzb604, 2, true, true, false},
        {"MZB607-A unlinked", catalogo::Mzb607, 3, false, false, false},
    };
    ProjectState s = kar703();
    s.venue.flagSospeso = false;
    FormMeccanica page(s);
    page.show();
    page.riempiCampi();
    ASSERT_TRUE(page.StackFrame->isVisibleTo(&page));
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        s.sub.tipoSubStack = c.tipo;
        s.sub.numSubStack = c.quanti;
        s.venue.subCollegati = c.collegati;
        page.mostraStabilita(verificaStabilitaStack(ingressoStack(s)), QStringLiteral("m"), QStringLiteral("n"));
        QApplication::processEvents();
        EXPECT_TRUE(page.SubSTKsingola->isVisibleTo(&page));
        EXPECT_EQ(page.SUBstkdoppio->isVisibleTo(&page), c.doppio);
        EXPECT_EQ(page.bianco->isVisibleTo(&page), c.coperti);
        // The cover lies on the single stack, over its lower part only.
        const QRect stack = page.SubSTKsingola->geometry();
        EXPECT_TRUE(stack.contains(page.bianco->geometry()));
        EXPECT_EQ(page.bianco->geometry().bottom() < stack.bottom(), true);
        EXPECT_GT(page.bianco->geometry().top(), stack.top() + stack.height() / 3);
        EXPECT_NE(page.SUBstkdoppio->pixmap().toImage(), page.SubSTKsingola->pixmap().toImage());
        for (QLabel *l : page.StackFrame->findChildren<QLabel *>())
            EXPECT_TRUE(!l->text().isEmpty() || !l->pixmap().isNull()) << l->objectName().toStdString();
    }
}
