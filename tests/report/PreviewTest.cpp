/*
 * Checks the report preview window FormStampa as prepared by the fixture: panel placement in
 * centimetres, the scroll bar that moves both page halves, and read-only computed boxes. It also
 * covers the figures and views filled for flown, stacked, KAR705 and MZR502 designs, the unit
 * labels, the printed PDF text and the processor grid. Each test edits the project state s, then
 * calls prepara() for the preview; after further edits, report->Command1_Click() rebuilds the same
 * preview. The helpers cmIn, expectAt and unitaDopo measure widget geometry, converting with pxCm
 * and cmPx.
 */
#include "ReportFixture.h"
#include "mechanics/RiggingEngine.h"

#include "controls/Cluster.h"
#include "controls/Venue.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <algorithm>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <cmath>

using namespace qlx;
using qlx::test::ReportFixture;

namespace {

// Position and size of a widget in centimetres within `riferimento`.
QRectF cmIn(const QWidget *w, const QWidget *riferimento)
{
    // Both origins are mapped into the common top-level window and then subtracted. This gives a
    // position relative to riferimento even when w is not its direct child.
    const QPoint p = w->mapTo(riferimento->window(), QPoint(0, 0)) - riferimento->mapTo(riferimento->window(), QPoint(0, 0));
    return {pxCm(p.x()), pxCm(p.y()), pxCm(w->width()), pxCm(w->height())};
}

void expectAt(const QWidget *w, const QWidget *rif, double x, double y, double wd, double ht)
{
    const QRectF r = cmIn(w, rif);
    SCOPED_TRACE(w->objectName().toStdString());
    const double tol = 0.03; // one pixel
    EXPECT_NEAR(r.x(), x, tol);
    EXPECT_NEAR(r.y(), y, tol);
    EXPECT_NEAR(r.width(), wd, tol);
    EXPECT_NEAR(r.height(), ht, tol);
}

using ReportPreview = ReportFixture;

// Upper-half widgets are measured against Picture1, lower-half widgets against Picture3, and pinc
// against Picture705, each within the one-pixel tolerance.
TEST_F(ReportPreview, PageLayoutInCentimetres)
{
    FormStampa &p = prepara();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Print Report"));
    EXPECT_TRUE(p.isWindow());
    EXPECT_EQ(p.Command3->text(), QStringLiteral("Print Setup"));
    EXPECT_EQ(p.Command1->text(), QStringLiteral("Print Form"));
    expectAt(p.Picture1, &p, 0.32, 0.69, 20.53, 14.76);
    expectAt(p.Picture3, &p, 0.32, 15.45, 20.53, 14.42);
    // Upper half.
    expectAt(p.Picture9, p.Picture1, 0.34, 0.21, 1.38, 1.38);
    expectAt(p.nome, p.Picture1, 2.91, 1.75, 7.25, 0.56);
    expectAt(p.fonico, p.Picture1, 12.33, 1.72, 7.12, 0.64);
    expectAt(p.GraficoS, p.Picture1, 0.32, 2.51, 19.55, 6.96);
    expectAt(p.Frame1pp, p.Picture1, 11.09, 11.22, 8.75, 1.96);
    expectAt(p.mass_1p, p.Picture1, 13.63, 11.43, 1.01, 0.42);
    expectAt(p.p_a_post, p.Picture1, 17.88, 11.96, 1.19, 0.50);
    expectAt(p.StackFrame, p.Picture1, 11.03, 10.37, 8.57, 4.13);
    expectAt(p.PictVERDE, p.Picture1, 15.03, 13.33, 1.67, 1.16);
    expectAt(p.Picture10[3], p.Picture1, 0.40, 9.74, 10.35, 4.82);
    expectAt(p.Picture705, p.Picture1, 0.32 + 0.16, 9.82, 10.24, 4.68);
    expectAt(p.pinc, p.Picture705, 8.26, 3.92, 0.34, 0.42);
    // Lower half.
    expectAt(p.ClusterS, p.Picture3, 0.32, 0.90, 8.25, 11.30);
    expectAt(p.LcpText, p.Picture3, 5.93, 12.46, 1.88, 0.50);
    expectAt(p.GrigliaOut, p.Picture3, 9.26, 0.34, 10.27, 8.55);
    expectAt(p.delay, p.Picture3, 17.14, 9.26, 2.59, 0.40);
    expectAt(p.SubSuspSTACKED, p.Picture3, 13.07, 9.71, 6.19, 0.40);
    expectAt(p.KAR705processor, p.Picture3, 9.23, 10.35, 10.58, 3.65);
}

// The bar runs from 0 to 11 and lifts both halves by that many centimetres. The schema in
// Picture10[0] moves with Picture1, so their offset holds. QScrollBar clamps a value beyond the
// maximum, so 50 stays 11.
TEST_F(ReportPreview, ScrollMovesThePageAndSchemasTogether)
{
    FormStampa &p = prepara();
    EXPECT_EQ(p.VScroll1->minimum(), 0);
    EXPECT_EQ(p.VScroll1->maximum(), 11);
    const int alto1 = p.Picture1->y(), alto3 = p.Picture3->y();
    const int offsetSchema = p.Picture10[0]->y() - p.Picture1->y();

    p.VScroll1->setValue(11);
    // The expected y is converted to centimetres, shifted and converted back through cmPx, so it
    // carries the same pixel rounding as the form.
    EXPECT_EQ(p.Picture1->y(), cmPx(pxCm(alto1) - 11));
    EXPECT_EQ(p.Picture3->y(), cmPx(pxCm(alto3) - 11));
    EXPECT_EQ(p.Picture10[0]->y() - p.Picture1->y(), offsetSchema);
    p.VScroll1->setValue(50);
    EXPECT_EQ(p.VScroll1->value(), 11);

    p.VScroll1->setValue(0);
    EXPECT_EQ(p.Picture1->y(), alto1);
    EXPECT_EQ(p.Picture3->y(), alto3);
}

// A FormStampa built directly, without prepara(), has not recorded its panels' tops, so moving the
// bar leaves Picture1 where it is.
TEST_F(ReportPreview, ScrollBeforeTopsAreRecordedMovesNothing)
{
    FormStampa fresca(s, &main);
    const int alto = fresca.Picture1->y();
    fresca.VScroll1->setValue(5);
    EXPECT_EQ(fresca.Picture1->y(), alto);
}

// Preparing again while scrolled resets the bar to 0. The panels return to the places read before
// scrolling, and Picture1's Tag keeps its value.
TEST_F(ReportPreview, PreparingAgainWhileScrolledKeepsThePagePlace)
{
    FormStampa &p = prepara();
    QList<int> prima;
    for (QWidget *w : {static_cast<QWidget *>(p.Picture1), static_cast<QWidget *>(p.Picture3),
                       static_cast<QWidget *>(p.Picture10[4])})
        prima.append(w->y());
    const QString tag = p.Picture1->property("Tag").toString();

    p.VScroll1->setValue(7);
    report->Command1_Click();
    EXPECT_EQ(p.VScroll1->value(), 0);
    EXPECT_EQ(p.Picture1->property("Tag").toString(), tag);
    EXPECT_EQ(p.Picture1->y(), prima[0]);
    EXPECT_EQ(p.Picture3->y(), prima[1]);
    EXPECT_EQ(p.Picture10[4]->y(), prima[2]);
}

// Twelve computed boxes must ignore both typing and Backspace. The project name box accepts text,
// but editing it does not write back into s.info.nomeProgetto.
TEST_F(ReportPreview, ComputedBoxesRefuseTypingNameAndAuthorDoNot)
{
    FormStampa &p = prepara();
    // The form is shown so that setFocus can give the boxes focus before the simulated keys
    // arrive.
    p.show();
    for (QLineEdit *box : {p.mass_1p, p.FlyPos_1p, p.boxFLL_1p, p.boxRLL_1p, p.LcpText, p.mass_2p, p.p_a_ant,
                           p.p_a_post, p.boxFLL_2p, p.boxRLL_2p, p.mass_stack, p.Text_LCP1}) {
        const QString prima = box->text();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("999"));
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), prima) << box->objectName().toStdString();
    }
    p.nome->clear();
    QTest::keyClicks(p.nome, QStringLiteral("Hall B"));
    EXPECT_EQ(p.nome->text(), QStringLiteral("Hall B"));
    EXPECT_EQ(s.info.nomeProgetto, QStringLiteral("Arena north"));
}

TEST_F(ReportPreview, FlownDesignFillsTheMechanicsAndViews)
{
    s.meccanica.flybarShearLoad = 600;
    s.meccanica.flybarTensileLoad = 800;
    s.meccanica.rearBracketLoadMax = -900;
    s.meccanica.rearBracketLoadMin = 300;
    // The link loads are derived from the four loads just set, so they must come after those
    // assignments.
    s.meccanica.caricoLinkFront = rig::caricoLinkAnteriore(s.meccanica);
    s.meccanica.caricoLinkRear = rig::caricoLinkPosteriore(s.meccanica);
    s.ritardoSub = 12.5;
    s.venue.numSubSospesi = 2;
    FormStampa &p = prepara();

    EXPECT_EQ(p.nome->text(), QStringLiteral("Arena north"));
    EXPECT_EQ(p.fonico->text(), QStringLiteral("R. Sound"));
    // The lowest cluster point of the chain, not the aiming's estimate (7.125).
    EXPECT_EQ(p.LcpText->text(), QStringLiteral("9.13"));
    EXPECT_EQ(p.delay->text(), QStringLiteral("delay = 12.5 [ms]"));
    EXPECT_EQ(p.mass_1p->text(), QStringLiteral("412"));
    EXPECT_EQ(p.FlyPos_1p->text(), QStringLiteral("9"));
    EXPECT_EQ(p.boxFLL_1p->text(), QStringLiteral("51")); // 500 N
    EXPECT_EQ(p.boxRLL_1p->text(), QStringLiteral("-46")); // -450 N
    // The flown subwoofer caption pairs the suspended subwoofer's name with numSubSospesi.
    EXPECT_EQ(p.SubSuspSTACKED->text(), QStringLiteral("susp. KAR709-AS num: 2"));
    EXPECT_EQ(p.SUBFreeFloor->text(), QStringLiteral("--")); // no free-standing subwoofer
    // With one pick point, only the one-point frame is shown.
    EXPECT_FALSE(p.Frame1pp->isHidden());
    EXPECT_TRUE(p.Frame2pp->isHidden());
    EXPECT_TRUE(p.ArrayFlgFRONT->isChecked());
    EXPECT_TRUE(p.ArrayFlg_1P->isChecked());
    EXPECT_TRUE(p.StackFrame->isHidden());
    EXPECT_FALSE(p.PictVERDE->isHidden());
    EXPECT_FALSE(p.Picture12->isHidden());
    EXPECT_FALSE(p.Picture10[0]->isHidden());
    EXPECT_TRUE(p.Picture10[1]->isHidden());
    // The chain of (-5, 2, 4) from 10 m ends 9.13 m up, under a caption in metres.
    EXPECT_EQ(p.Text_LCP1->text(), QStringLiteral("9.13"));
    // Two flown subwoofers chosen, both drawn above the cabinets.
    EXPECT_FLOAT_EQ(p.ClusterS->nSub(), 2.0f);
    EXPECT_FLOAT_EQ(p.GraficoS->property("nSub").toFloat(), 2.0f);
    // The close-up's angles, top cabinet first.
    const float attesi[] = {5, 7, 11};
    // The close-up's angles are read one at a time, with setIdx moving the view's index before
    // each Angle() call.
    for (int i = 0; i < 3; ++i) {
        p.ClusterS->setIdx(i);
        EXPECT_FLOAT_EQ(p.ClusterS->Angle(), attesi[i]);
    }
    EXPECT_EQ(p.ClusterS->NCluster(), 3);
}

TEST_F(ReportPreview, CloseUpTakesTheScalesAndOffsetOfTheLastCabinetPositions)
{
    // A negative offset moves the drawing's start point: a lost offset
    // draws the cluster off the board.
    s.geometria.coordCasse[3][1] = -42.5;
    // The close-up takes fixed scales of 30 and 150. Its x offset comes from coordCasse at index
    // 3, the last cabinet in this three-cabinet design.
    FormStampa &p = prepara();
    EXPECT_FLOAT_EQ(p.ClusterS->ArrayScaleX(), 30.0f);
    EXPECT_FLOAT_EQ(p.ClusterS->ArrayScaleY(), 150.0f);
    EXPECT_FLOAT_EQ(p.ClusterS->ArrayXn(), -42.5f);
}

// A default TestMeccanico means the rigging has not run, so none of the four verdict badges is
// shown.
TEST_F(ReportPreview, BadgeHiddenUntilTheRiggingRan)
{
    s.meccanica = TestMeccanico{};
    s.meccanica.flag1PP = true;
    FormStampa &p = prepara();
    for (QWidget *b : {p.PictVERDE, p.PictGIALLO, p.PictARANCIO, p.PictROSSO})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_EQ(p.delay->text(), QStringLiteral("No digital delay"));
}

// Stacked, only schema Picture10[4] is visible; with two KAB406 stacked subwoofers it changes to
// Picture10[7]. The stack angles set here give close-up angles of -9, -5 and -3.
TEST_F(ReportPreview, StackedDesignShowsTheStackFrameAndItsSchema)
{
    s.venue.flagSospeso = false;
    s.angoli.angoliCalc[1] = 3;
    s.angoli.angoliOut[2] = 2;
    s.angoli.angoliOut[3] = 4;
    FormStampa &p = prepara();
    EXPECT_FALSE(p.StackFrame->isHidden());
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(p.Picture10[size_t(i)]->isHidden(), i != 4) << i;
    // The stack's lowest point is the aiming's, not a flown chain's.
    EXPECT_EQ(p.Text_LCP1->text(), QStringLiteral("7.12"));
    EXPECT_EQ(p.LabelLcpUnit->text(), QStringLiteral("m"));
    // Whatever of the upper half shows near the stack panel lies under it
    // whole or clear of it: no flown option peeks out at its edge.
    const QRect pannello = p.StackFrame->geometry();
    for (QWidget *w : p.Picture1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w == p.StackFrame || !w->isVisibleTo(p.Picture1) || !w->geometry().intersects(pannello))
            continue;
        EXPECT_TRUE(pannello.contains(w->geometry())) << w->objectName().toStdString();
    }
    const float attesi[] = {-9, -5, -3};
    for (int i = 0; i < 3; ++i) {
        p.ClusterS->setIdx(i);
        EXPECT_FLOAT_EQ(p.ClusterS->Angle(), attesi[i]);
    }

    // Edits made after prepara() reach the preview only through the rebuild by Command1_Click.
    s.sub.numSubStack = 2;
    s.sub.tipoSubStack = catalogo::Kab406;
    report->Command1_Click();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(p.Picture10[size_t(i)]->isHidden(), i != 7) << i;
    EXPECT_EQ(p.SubSuspSTACKED->text(), QStringLiteral("stacked KAB406-A num: 2"));
    EXPECT_EQ(p.ClusterS->SubStkN(), 2);

    // Flown again: the options are back, the panel gone.
    s.venue.flagSospeso = true;
    // Going back to flown on the same preview restores the four flown option boxes, so the rebuild
    // resets visibility in both directions.
    report->Command1_Click();
    EXPECT_TRUE(p.StackFrame->isHidden());
    for (QWidget *w : {p.ArrayFlgFRONT, p.ArrayFlgREAR, p.ArrayFlg_1P, p.ArrayFlg_2P})
        EXPECT_TRUE(w->isVisibleTo(&p)) << w->objectName().toStdString();
}

// Pins come from foroFlybar through rig::pin705, and the link loads from caricoLinkFront and
// caricoLinkRear shown as whole numbers (150.4 to 150, -60.2 to -60). Values left by another model
// must not turn the badge red.
TEST_F(ReportPreview, Kar705ShowsItsPinsLoadsAndVerdict)
{
    s.venue.codiceModello = catalogo::Kar705;
    s.meccanica.foroFlybar = 1;
    s.meccanica.clusterMinSF = 0.5; // left by another model
    s.meccanica.sfMinimo705 = 9;
    s.meccanica.flybarShearLoad = 5000; // likewise
    s.meccanica.caricoLinkFront = 150.4; // its own run's component table, kilograms
    s.meccanica.caricoLinkRear = -60.2;
    FormStampa &p = prepara();
    const int larga = p.FlyPos_1p->width();

    EXPECT_FALSE(p.Picture705->isHidden());
    EXPECT_FALSE(p.Picture10[8]->isHidden());
    EXPECT_FALSE(p.KAR705processor->isHidden());
    EXPECT_EQ(p.pinc->text(), QStringLiteral("2"));
    EXPECT_EQ(p.pind->text(), QStringLiteral("1"));
    EXPECT_FALSE(p.hideAB->isHidden());
    EXPECT_TRUE(p.hideCD->isHidden());
    const rig::Pin705 pin = rig::pin705(1);
    EXPECT_EQ(p.FlyPos_1p->text(), QStringLiteral("Pin A: %1  Pin B: %2").arg(pin.pinA).arg(pin.pinB));
    // The loads its rigging run kept.
    EXPECT_EQ(p.boxFLL_1p->text(), QStringLiteral("150"));
    EXPECT_EQ(p.boxRLL_1p->text(), QStringLiteral("-60"));
    EXPECT_FALSE(p.PictVERDE->isHidden());
    EXPECT_TRUE(p.PictROSSO->isHidden());

    report->Command1_Click();
    EXPECT_EQ(p.FlyPos_1p->width(), larga);
    // A rebuild must not change the box width, which stays three times the number stored in its
    // Tag.
    EXPECT_EQ(larga, 3 * p.FlyPos_1p->property("Tag").toString().toInt());
}

// The MZR502 hides both flybar patches and the Picture705 and Picture12 views, and shows its own
// schema and processor panel.
TEST_F(ReportPreview, MzrHidesThePatchesAndShowsItsPanel)
{
    s.venue.codiceModello = catalogo::Mzr502;
    FormStampa &p = prepara();
    EXPECT_TRUE(p.Hide17->isHidden());
    EXPECT_TRUE(p.Hide17_2->isHidden());
    EXPECT_FALSE(p.Picture10[8]->isHidden());
    EXPECT_TRUE(p.Picture705->isHidden());
    EXPECT_FALSE(p.MZR502Processor->isHidden());
    EXPECT_TRUE(p.Picture12->isHidden());
}

TEST_F(ReportPreview, ImperialUnitsScaleMassesNotTheLowestPoint)
{
    s.unita = UnitaMisura::imperiale();
    FormStampa &p = prepara();
    // Masses go from kilograms to pounds: 412 kg × 2.2046 ≈ 908. The lowest point stays 9.13, in
    // metres.
    EXPECT_EQ(p.mass_1p->text(), QStringLiteral("908"));
    EXPECT_EQ(p.LcpText->text(), QStringLiteral("9.13"));

    // Two hoists: their loads in pounds too (by the length factor they
    // would read 592 and 760).
    s.meccanica.flag1PP = false;
    s.meccanica.frontPickLoad = 180.4;
    s.meccanica.rearPickLoad = 231.6;
    report->Command1_Click();
    EXPECT_EQ(p.mass_2p->text(), QStringLiteral("908"));
    // The hoist loads use the same mass factor: 180.4 × 2.2046 ≈ 398 and 231.6 × 2.2046 ≈ 511.
    EXPECT_EQ(p.p_a_ant->text(), QStringLiteral("398"));
    EXPECT_EQ(p.p_a_post->text(), QStringLiteral("511"));
}

TEST_F(ReportPreview, GridColumnsAtDesignWidth)
{
    FormStampa &p = prepara();
    const int attese[] = {929, 1182, 929, 929, 1801};
    // Seven columns and four rows (a header plus three cabinets). The widths are design values in
    // twips converted through twipsToPx, and column 5 is hidden.
    EXPECT_EQ(p.GrigliaOut->columnCount(), 7);
    EXPECT_EQ(p.GrigliaOut->rowCount(), 4);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(p.GrigliaOut->columnWidth(c), twipsToPx(attese[c])) << c;
    EXPECT_TRUE(p.GrigliaOut->isColumnHidden(5));
}

} // namespace

// Each patch lies on the flybar over the drawing's first hole and hides it:
// under the patch the bare drawing has a hole, with the patch the bar is
// whole, and the bar runs on at both sides of it.
TEST_F(ReportPreview, ThePatchesHideTheFirstFlybarHole)
{
    // For each patch, the bare schema is painted onto white and the real figure is grabbed. Inside
    // the patch the bare drawing must show more than 20 white hole pixels, and the grab must show
    // only flybar steel. Just left and right of the patch, on its centre line, the bare drawing
    // must be steel.
    FormStampa &p = prepara();
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        report::Figura *figura = p.Picture10[size_t(k)];
        QWidget *patch = k == 0 ? p.Hide17_2 : p.Hide17;
        ASSERT_FALSE(patch->isHidden());
        const QRect r = patch->geometry();
        QImage nuda(figura->size(), QImage::Format_RGB32);
        nuda.fill(Qt::white);
        {
            QPainter painter(&nuda);
            report::disegna(painter, report::schema(k), QRectF(nuda.rect()));
        }
        const QImage coperta = figura->grab().toImage();
        const QColor acciaio = report::acciaioFlybar();
        int foro = 0, scoperti = 0;
        // The loops start one pixel inside the top and left edges and stop before the bottom and
        // right, so the patch's edge pixels are excluded.
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left() + 1; x < r.right(); ++x) {
                foro += nuda.pixelColor(x, y) == QColor(Qt::white);
                scoperti += coperta.pixelColor(x, y) != acciaio;
            }
        EXPECT_GT(foro, 20) << "no hole under the patch";
        EXPECT_EQ(scoperti, 0);
        for (int x : {r.left() - 1, r.right() + 1})
            EXPECT_EQ(nuda.pixelColor(x, r.center().y()), acciaio) << x;
    }
}

namespace {

// The label standing just right of a box, on its row, within its frame.
const QLabel *unitaDopo(const QLineEdit *box)
{
    // This returns the first visible direct-child label of the box's parent that qualifies. Its
    // left edge must lie between one pixel before the box's right edge and 0.3 cm past it, and its
    // vertical centre within the box's height. If no label qualifies, it returns nullptr.
    const QRect b = box->geometry();
    for (const QLabel *l : box->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QRect r = l->geometry();
        const int centro = r.center().y();
        if (!l->isHidden() && r.left() >= b.right() - 1 && r.left() <= b.right() + cmPx(0.3) && centro >= b.top() &&
            centro <= b.bottom())
            return l;
    }
    return nullptr;
}

} // namespace

// Every figure box of the preview carries its unit beside it, in metres and
// in feet, flown with one or two pick points and stacked: masses and pick
// loads in the display mass unit, link loads too except the KAR705-A's
// (kilograms either way), the stack mass and the lower half's lowest point
// metric as the program keeps them. A box that shows no figure has none.
TEST_F(ReportPreview, EveryFigureBoxShowsItsUnit)
{
    struct Unita {
        UnitaMisura u;
        const char *massa, *lunghezza;
    };
    const Unita unita[] = {{UnitaMisura::metrica(), "kg", "m"}, {UnitaMisura::imperiale(), "lb", "ft"}};
    // These visible boxes are skipped: they have no unit label beside them.
    const char *senzaUnita[] = {"nome", "fonico", "FlyPos_1p"};
    for (const Unita &un : unita) {
        for (const catalogo::CodiceModello modello :
             {catalogo::Kar703, catalogo::Kar701, catalogo::Mzr502, catalogo::Kar705}) {
            // Installation 0 is flown from one point, 1 is flown from two points, and 2 is
            // stacked.
            for (int installazione = 0; installazione < 3; ++installazione) {
                SCOPED_TRACE(std::string(un.lunghezza) + " model " + catalogo::nomeModello(modello).toStdString() +
                             " installation " +
                             std::to_string(installazione));
                s.unita = un.u;
                s.venue.codiceModello = modello;
                s.venue.flagSospeso = installazione < 2;
                s.meccanica.flag1PP = installazione == 0;
                FormStampa &p = prepara();
                const QString massa = QLatin1String(un.massa);
                // KAR705 link loads stay in kilograms in both unit systems.
                const QString link = modello == catalogo::Kar705 ? QStringLiteral("kg") : massa;
                const QMap<QString, QString> attese{
                    {QStringLiteral("mass_1p"), massa},    {QStringLiteral("mass_2p"), massa},
                    {QStringLiteral("p_a_ant"), massa},    {QStringLiteral("p_a_post"), massa},
                    {QStringLiteral("boxFLL_1p"), link},   {QStringLiteral("boxRLL_1p"), link},
                    {QStringLiteral("boxFLL_2p"), link},   {QStringLiteral("boxRLL_2p"), link},
                    {QStringLiteral("mass_stack"), QStringLiteral("kg")},
                    {QStringLiteral("Text_LCP1"), QLatin1String(un.lunghezza)},
                    {QStringLiteral("LcpText"), QStringLiteral("[m]")}};
                int viste = 0, senza = 0;
                for (const QLineEdit *box : p.findChildren<QLineEdit *>()) {
                    const QString nome = box->objectName();
                    // Boxes inside the section and close-up views are skipped; only the page's own
                    // figure boxes are counted.
                    if (p.GraficoS->isAncestorOf(box) || p.ClusterS->isAncestorOf(box))
                        continue;
                    if (!box->isVisibleTo(&p) || std::find(std::begin(senzaUnita), std::end(senzaUnita), nome) !=
                                                     std::end(senzaUnita))
                        continue;
                    SCOPED_TRACE(nome.toStdString());
                    ASSERT_TRUE(attese.contains(nome));
                    const QLabel *u = unitaDopo(box);
                    ASSERT_NE(u, nullptr);
                    // A box without a figure ("--": no hoist load, no stack
                    // weighed) has no unit after it.
                    const bool cifra = !box->text().isEmpty() && !box->text().startsWith(QLatin1String("--"));
                    EXPECT_EQ(u->text(), cifra ? attese.value(nome) : QString()) << box->text().toStdString();
                    ++viste;
                    senza += !cifra;
                }
                // The visible boxes counted per installation are 4, 6 and 3; of those, 0, 2 and 1
                // show no figure.
                EXPECT_EQ(viste, installazione == 0 ? 4 : (installazione == 1 ? 6 : 3));
                // The fixture's hang shares no hoist load, and no stack was weighed.
                EXPECT_EQ(senza, installazione == 0 ? 0 : (installazione == 1 ? 2 : 1));
            }
        }
    }
}

// A stacked design prints only what its page shows: the flown results
// under the stack panel are neither drawn nor in the PDF's text.
TEST_F(ReportPreview, StackedPrintHoldsNoHiddenFlownCaptions)
{
    s.venue.flagSospeso = false;
    for (const bool unPunto : {true, false}) {
        SCOPED_TRACE(unPunto);
        s.meccanica.flag1PP = unPunto;
        FormStampa &p = prepara();
        ASSERT_TRUE(p.StackFrame->isVisibleTo(&p));
        const QString pdf = dir.filePath(unPunto ? QStringLiteral("uno.pdf") : QStringLiteral("due.pdf"));
        setPrinterPdfPath(pdf);
        ASSERT_TRUE(p.Command1_Click());
        // Printing schedules the preview's deletion. Flushing the posted DeferredDelete events
        // completes it before the next round calls prepara() again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QProcess t;
        // The external pdftotext tool writes the PDF's text to standard output, and the run is
        // given up to 30 seconds.
        t.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(t.waitForFinished(30000));
        const QString testo = QString::fromUtf8(t.readAllStandardOutput());
        ASSERT_TRUE(testo.contains(QStringLiteral("Stack option"))) << testo.toStdString();
        // Total Mass must appear exactly once, which is the stack panel's own.
        EXPECT_EQ(testo.count(QStringLiteral("Total Mass")), 1) << testo.toStdString();
        for (const char *nascosto : {"Flybar position", "Box Front link load", "Box Rear link load",
                                     "Front pick load", "Rear pick load", "Mechanical Check Result"})
            EXPECT_FALSE(testo.contains(QLatin1String(nascosto))) << nascosto;
    }
}

// However long the design, every row of the printed grid lies inside the
// grid's box, above the subwoofer lines' heading.
TEST_F(ReportPreview, LongGridStaysAboveTheSubwooferLines)
{
    s.venue.codiceModello = catalogo::Kar705;
    for (const int sub : {0, 2}) {
        for (const int casse : {8, 16, 20}) {
            SCOPED_TRACE(std::to_string(casse) + " cabinets, " + std::to_string(sub) + " flown subwoofers");
            s.venue.numeroCasse = casse;
            s.venue.numSubSospesi = sub;
            FormStampa &p = prepara();
            QTableWidget &g = *p.GrigliaOut;
            const int ultima = g.rowCount() - 1;
            // Row 0 is the header, so the last row index equals cabinets plus flown subwoofers.
            ASSERT_EQ(ultima, casse + sub);
            const int fondo = g.rowViewportPosition(ultima) + g.rowHeight(ultima);
            EXPECT_LE(fondo, g.viewport()->height());
            // The bottom is mapped from viewport coordinates into Picture3, so it can be compared
            // with Label16's y.
            const QPoint suMeta = g.viewport()->mapTo(p.Picture3, QPoint(0, fondo));
            EXPECT_LE(suMeta.y(), p.Picture3->findChild<QLabel *>(QStringLiteral("Label16"))->y());
            // Rows must not be squeezed below 0.3 cm to fit the box.
            EXPECT_GE(g.rowHeight(ultima), cmPx(0.3));
        }
    }
}
