#include "venue/VenueFeed.h"

#include "aiming/AimingEngine.h"
#include "controls/Venue.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Printer.h"
#include "venue/FormVenue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <cmath>

namespace qlx {

namespace {

bool checked(const QCheckBox *b) { return b && b->checkState() == Qt::Checked; }

// Late-bound write, as the host binds the control's members by name.
void set(Venue &g, const char *name, const QVariant &value)
{
    const bool ok = g.setProperty(name, value);
    Q_ASSERT_X(ok, "AggiornaOCX", name);
    Q_UNUSED(ok);
}

} // namespace

void collegaFeedVenue(FormVenue &page)
{
    page.collegamenti.aggiornaOCX = [&page] { AggiornaOCX(page); };
    QObject::connect(page.Command4, &QPushButton::clicked, &page, [&page] { stampaPaginaVenue(page); });
}

void AggiornaOCX(FormVenue &page)
{
    ProjectState &s = page.stato();
    Venue &g = *page.Grafico;
    const DatiVenue &v = s.venue;
    const double fl = s.unita.fattoreLunghezza != 0 ? s.unita.fattoreLunghezza : 1.0;
    // A box's display value in metres, kept as a 32-bit float.
    auto inMetri = [fl](const QLineEdit *box) {
        const auto d = parseNumber(box->text());
        return float(d ? *d / fl : 0.0);
    };
    const int modello = v.codiceModello.toInt();

    // 1. Members (writes only store; nothing is drawn before step 3).
    set(g, "SPLdrawOFF", modello == 3);
    set(g, "fattFTm", s.unita.fattoreLunghezza);
    set(g, "fattLBkg", s.unita.fattoreMassa);
    set(g, "ArrSusp", v.flagSospeso);
    set(g, "inclinazione", int(roundHalfEven(v.angoloStage)));
    set(g, "BackColor", 0xFFFFFF);
    set(g, "ForeColor", 0);
    set(g, "ScaleColor", 0);
    set(g, "TextColor", 0);
    set(g, "OutLineColor", 0);
    set(g, "ArrModel", modello);
    set(g, "Lenght1", inMetri(page.TextFL_lenght));
    set(g, "Height1", inMetri(page.TextFL_height));
    set(g, "Elev1", 0.1f);
    set(g, "CDist", float(v.coperturaInizio));
    set(g, "SubStkN", s.sub.numSubStack);
    set(g, "SubStkTYP", s.sub.tipoSubStack);
    set(g, "nSub", float(v.numSubSospesi));
    if (v.pl1Attivo) {
        set(g, "Height2", inMetri(page.TextPL1_height));
        set(g, "Dist2", inMetri(page.TextPL1_DIST));
        set(g, "Elev2", inMetri(page.TextPL1_ELEV));
        set(g, "Lenght2", inMetri(page.TextPL1_lenght));
    } else {
        for (const char *m : {"Height2", "Dist2", "Elev2", "Lenght2"})
            set(g, m, 0.0f);
    }
    if (v.pl2Attivo) {
        set(g, "Dist3", inMetri(page.TextPL2_DIST));
        set(g, "Elev3", inMetri(page.TextPL2_ELEV));
        set(g, "Height3", inMetri(page.TextPL2_height));
        set(g, "Lenght3", inMetri(page.TextPL2_lenght));
    } else {
        for (const char *m : {"Dist3", "Elev3", "Height3", "Lenght3"})
            set(g, m, 0.0f);
    }
    // The zone drawn along the floor ends at the nearest active plane.
    double cl = v.coperturaFine - v.coperturaInizio;
    const double d2 = g.property("Dist2").toFloat(), d3 = g.property("Dist3").toFloat();
    if (v.pl1Attivo)
        cl = d2 - v.coperturaInizio;
    if (v.pl2Attivo && (d2 == 0 || d2 > d3))
        cl = d3 - v.coperturaInizio;
    set(g, "CLenght", float(cl));
    set(g, "NCluster", v.numeroCasse);
    set(g, "HCe", s.mira.altezzaHcb);
    double hcs;
    if (v.flagSospeso)
        hcs = checked(page.SuspFLG_Auto) ? v.puntoSospMax - s.modello.offsetFlybar : v.altezzaSospensione;
    else
        hcs = v.numeroCasse * 0.3 + s.mira.altezzaHcb; // 0.3 m a cabinet, whatever the model
    set(g, "HCs", hcs);
    const double lunghezza = v.numeroCasse * s.modello.altezzaCassa / 100;
    const double campo = 1000 * (lunghezza * (lunghezza * 0.006));
    set(g, "LongField", float(campo));
    page.campoLontano->setText(numText(campo));
    set(g, "SPL", checked(page.Spl));
    const double pendenza = v.floorLunghezza != 0 ? v.floorAltezza / v.floorLunghezza : 0.0;
    set(g, "LRX", float(v.coperturaInizio));
    set(g, "LRY", float(pendenza * v.coperturaInizio + 0.001));
    set(g, "HRX", float(v.coperturaFine));
    double hry = pendenza * v.coperturaFine + 0.001;
    if (v.pl1Attivo || v.pl2Attivo) {
        double d;
        if (v.pl1Attivo && v.pl2Attivo)
            d = std::min(v.pl1Distanza, v.pl2Distanza);
        else
            d = v.pl1Attivo ? v.pl1Distanza : v.pl2Distanza;
        if (v.coperturaFine >= d) {
            const auto y = parseNumber(page.y->text());
            hry = (y ? *y : 0.0) + 0.001;
        }
    }
    set(g, "HRY", float(hry));
    set(g, "UM", s.unita.sistemaUnita == 2 ? QStringLiteral("[ft]") : QStringLiteral("[m]"));
    set(g, "ClusterType", v.flagSospeso ? QStringLiteral("Flown") : QStringLiteral("Stacked"));

    // 2. Cabinet tilts, positive aiming down.
    const int N = std::clamp(v.numeroCasse, 0, 20);
    const auto &calc = s.angoli.angoliCalc;
    const auto &out = s.angoli.angoliOut;
    auto outAt = [&out](int i) { return (i >= 0 && i <= 20) ? out[size_t(i)] : 0.0; };
    if (v.flagSospeso) {
        const int S = std::max(0, v.numSubSospesi);
        set(g, "Idx", 0);
        set(g, "Angle", float(-calc[1]));
        float t = g.property("Angle").toFloat();
        for (int k = 1; k <= S; ++k) {
            set(g, "Idx", k);
            set(g, "Angle", t);
        }
        for (int k = S + 1; k <= N + S - 1; ++k) {
            set(g, "Idx", k);
            t = t + float(outAt(N - k + S + 1));
            set(g, "Angle", t);
        }
    } else if (N >= 1) {
        std::array<double, 21> T{};
        T[size_t(N)] = -calc[1];
        for (int k = N - 1; k >= 1; --k)
            T[size_t(k)] = T[size_t(k + 1)] - outAt(N - k + 1);
        for (int k = 1; k <= N; ++k) {
            set(g, "Idx", k - 1);
            set(g, "Angle", float(T[size_t(k)]));
        }
    }

    // 3. Draw, and keep the top height the control drew.
    QMetaObject::invokeMethod(&g, "Draw");
    s.mira.altezzaTopCluster = g.property("HCs").toDouble();

    // 4. Level conditions: they reach the picture at the next Draw.
    mira::SPL_condizioni(s);
    set(g, "MaxdB", s.condizioni.splMaxdB);
    set(g, "c2", s.condizioni.splC2);
    set(g, "c3", s.condizioni.splC3);

    // 5. The SPL strip, for every model but the spiral one.
    if (modello != 3)
        valorizzaSpl(page);
}

void valorizzaSpl(FormVenue &page)
{
    valorizzaSpl2(page, true);
}

void valorizzaSpl2(FormVenue &page, bool ini)
{
    ProjectState &s = page.stato();
    Venue &g = *page.Grafico;
    const DatiVenue &v = s.venue;
    ValoriSPL &spl = s.spl;

    spl.frequenzeBande = {0, 125, 250, 500, 1000, 2000, 4000, 8000};
    set(g, "fattFTm", s.unita.fattoreLunghezza);
    set(g, "fattLBkg", s.unita.fattoreMassa);
    set(g, "SITEdrawOFF", true);

    set(g, "P1on", 1.0);
    set(g, "P1inx", v.coperturaInizio);
    set(g, "P1inz", 0.0);
    set(g, "covAreaEnd", v.coperturaFine);
    set(g, "P1endx", v.floorLunghezza);
    set(g, "P1endz", v.floorAltezza);

    auto carry = [&](const char *on, const char *inx, const char *inz, const char *endx, const char *endz, int piano) {
        Q_UNUSED(on);
        const double d = piano == 1 ? v.pl1Distanza : v.pl2Distanza;
        const double e = piano == 1 ? v.pl1Elevazione : v.pl2Elevazione;
        const double l = piano == 1 ? v.pl1Lunghezza : v.pl2Lunghezza;
        const double h = piano == 1 ? v.pl1Altezza : v.pl2Altezza;
        set(g, inx, d);
        set(g, inz, e);
        set(g, endx, d + l);
        set(g, endz, e + h);
    };
    auto clear = [&](const char *inx, const char *inz, const char *endx, const char *endz) {
        for (const char *m : {inx, inz, endx, endz})
            set(g, m, 0.0);
    };
    const double flag1 = checked(page.FlagPlane1) ? 1.0 : 0.0;
    const double flag2 = checked(page.FlagPlane2) ? 1.0 : 0.0;
    set(g, "P2on", flag1);
    if (flag1 != 0) {
        carry("P2on", "P2inx", "P2inz", "P2endx", "P2endz", 1);
        set(g, "P3on", flag2);
        if (flag2 != 0)
            carry("P3on", "P3inx", "P3inz", "P3endx", "P3endz", 2);
        else
            clear("P3inx", "P3inz", "P3endx", "P3endz");
    } else {
        set(g, "P3on", 0.0);
        clear("P3inx", "P3inz", "P3endx", "P3endz");
        set(g, "P2on", flag2);
        if (flag2 != 0)
            carry("P2on", "P2inx", "P2inz", "P2endx", "P2endz", 2);
        else
            clear("P2inx", "P2inz", "P2endx", "P2endz");
    }

    // Plot height and width: up to the next multiple of 10 (80 m and 150 m tops).
    auto arrotonda = [](double h, int passi) {
        for (int i = 1; i <= passi; ++i)
            if (10.0 * (i - 1) < h && h < 10.0 * i)
                h = 10.0 * i;
        return h;
    };
    const double hmax = std::max({g.P1endz, g.P2endz, g.P3endz, v.puntoSospMax});
    set(g, "Ymax", arrotonda(hmax, 8));
    const double wmax = std::max({g.P1endx, g.P2endx, g.P3endx});
    set(g, "Xmax", arrotonda(wmax, 15));

    // The floor line stops where the nearest plane line starts.
    if (g.P2on != 0) {
        double cut = g.P2inx;
        if (g.P3on != 0 && g.P3inx <= g.P2inx)
            cut = g.P3inx;
        set(g, "P1endx", cut);
        set(g, "P1endz", v.floorLunghezza != 0 ? cut * v.floorAltezza / v.floorLunghezza : 0.0);
    }

    const int flyon = checked(page.ArrayFLG_SUSP) ? 1 : 0;
    const int stackedon = checked(page.ArrayFLG_STACK) ? 1 : 0;
    set(g, "Flyon", flyon);
    set(g, "Stackedon", stackedon);
    set(g, "TopBoxSplayAngle", flyon == 1 ? s.angoli.angoliCalc[1] : 0.0);
    set(g, "TopClusterHeight", flyon == 1 ? s.mira.altezzaTopCluster : 0.0);
    set(g, "BottomBoxSplayAngle", 0.0);
    set(g, "BottomStakedHeight", stackedon == 1 ? v.altezzaStack : 0.0);

    set(g, "Delta", spl.splDelta);
    set(g, "HFlyBar", spl.splHFlyBar);
    set(g, "nPointsBox", spl.splNPointsBox);
    set(g, "Tc", spl.splTc);
    set(g, "P", spl.splP);
    set(g, "Hr", spl.splHr);

    QMetaObject::invokeMethod(&g, "valorizzaF", Q_ARG(QList<int>, QList<int>(spl.frequenzeBande)));

    const int N = std::clamp(v.numeroCasse, 0, 20);
    const QString modelName = page.ComboArrayModel->currentText();
    QString codice = modelName;
    if (modelName == QLatin1String("KAR701-A"))
        codice = QStringLiteral("701");
    else if (modelName == QLatin1String("KAR703-A"))
        codice = QStringLiteral("703");
    else if (modelName == QLatin1String("MZR502-A"))
        codice = QStringLiteral("502");
    else if (modelName == QLatin1String("KAR705-A"))
        codice = QStringLiteral("705");
    spl.tipoCasse = QStringList(N + 1, QString());
    for (int i = 1; i <= N; ++i)
        spl.tipoCasse[i] = codice;
    QMetaObject::invokeMethod(&g, "valorizzaBoxType", Q_ARG(QStringList, spl.tipoCasse));

    const auto &out = s.angoli.angoliOut;
    spl.inclinazioniRelative = QVector<double>(N + 1, 0.0);
    if (v.flagSospeso) {
        for (int i = 2; i <= N; ++i)
            spl.inclinazioniRelative[i] = out[size_t(N - i + 2)];
    } else if (N >= 1) {
        for (int i = 1; i <= N - 1; ++i)
            spl.inclinazioniRelative[i] = out[size_t(N - i + 1)];
        spl.inclinazioniRelative[N] = s.angoli.angoliCalc[1];
    }
    QMetaObject::invokeMethod(&g, "valorizzaRelativeBoxInclination",
                              Q_ARG(QList<double>, QList<double>(spl.inclinazioniRelative)));

    if (ini)
        QMetaObject::invokeMethod(&g, "settaLayer");
    set(g, "venueMode", true);
    QMetaObject::invokeMethod(&g, "SPLNEW", Q_ARG(bool, ini));
    QMetaObject::invokeMethod(&g, "buttonOn");
}

void stampaPaginaVenue(FormVenue &page)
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
