// The Array Configuration page's hole check and pin markers: the banner of a
// hole out of range, the flybar's hole markers and the KAR705-A brackets and pins.
#include "rigging/FormArrayConfig.h"
#include "rigging/ArrayPageLocal.h"

#include "platform/Catalogo.h"
#include "mechanics/RiggingEngine.h"
#include "rigging/ArrayArtwork.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace qlx {

using arraypage::testoIntero;

void FormArrayConfig::mostraMarcatore(const QString &gruppo, int indice, bool visibile)
{
    const auto g = marcatori.find(gruppo);
    if (g == marcatori.end())
        return;
    const auto m = g->second.find(indice);
    if (m != g->second.end())
        m->second->setVisible(visibile);
}

void FormArrayConfig::caricaDati()
{
    const auto &v = m_state.venue;
    TestMeccanico &t = m_state.meccanica;
    const double fm = m_state.unita.fattoreMassa();
    // The total of the load panel is the mass the engine found, or a stack's
    // Total Mass as its panel shows it (kilograms in either unit system, and
    // the caption says so): one mass, one figure on the page.
    mostraDidascalie();
    // The banner speaks for this design's hang alone: a stack hangs from
    // nothing, and no warning of an earlier flown design stays over it.
    banner.clear();
    timerOff();
    freccia->hide();
    if (v.flagSospeso) {
        TextTotLoad->setText(testoIntero(t.massaTotale * fm));
    } else {
        TextTotLoad->setText(
            rig::testoMassaStack(v.codiceModello, v.numeroCasse, m_state.sub.numSubStack, m_state.sub.pesoSubStack));
        return;
    }
    const int L = t.foroFlybar;
    // The verdict kept with the hole by the run that found it.
    const bool fuori = rig::foroFuoriRange(m_state);
    if (fuori)
        aggiungiWarningArray(banner, rig::testoForoFuori(v.codiceModello, L));
    if (!m_avvisoRigging.isEmpty())
        aggiungiWarningArray(banner, m_avvisoRigging);

    for (QLabel *st : Staffa705)
        st->hide();
    protoFrontLarge->hide();
    protoRetroLarge->hide();
    for (QLabel *l : {LabelPina, LabelPinb, foroN705, rearfront705})
        l->setText(QStringLiteral("--"));
    scriviCarichi();
    const bool kar705 = v.codiceModello == catalogo::Kar705;
    // The position box shows what the report prints for it.
    FlyPos_1p->setText(rig::testoPosizioneFlybar(m_state));
    // Whatever the model, no hole an earlier design marked stays marked and
    // the hole-17 patches are as this model has them.
    for (auto &g : marcatori)
        for (auto &m : g.second)
            m.second->hide();
    const bool mzr = v.codiceModello == catalogo::Mzr502;
    Hide17->setVisible(!mzr);
    Hide17_2->setVisible(!mzr);
    auto estremi = [this] {
        Staffa705[0]->setPixmap(arrayArt::staffa705(true));
        Staffa705[21]->setPixmap(arrayArt::staffa705(false));
        Staffa705[0]->show();
        Staffa705[21]->show();
    };
    // The design's pick points, not the box: the box follows the design
    // only once the page offers its choices again.
    const bool duePunti = !t.flag1PP;
    if (fuori || !kar705) {
        if (duePunti)
            estremi();
        if (t.flag1PP && !fuori) {
            const QStringList foro = {QStringLiteral("Shape1"), QStringLiteral("Line17"), QStringLiteral("Line16"),
                                      QStringLiteral("Label5")};
            if (L == 17) {
                for (const QString &g : foro)
                    mostraMarcatore(g, 0, true);
                mostraMarcatore(QStringLiteral("Line16"), 2, true);
                mostraMarcatore(QStringLiteral("Label5"), 1, true);
            } else {
                for (const QString &g : foro) {
                    mostraMarcatore(g, 20 + L, true);
                    mostraMarcatore(g, 53 - L, true);
                }
                if (L <= 9)
                    for (const char *g : {"Shape5", "Line4", "Line6", "Label20"})
                        mostraMarcatore(QLatin1String(g), L - 1, true);
            }
            for (const char *g : {"bollinoForoMZR", "LineMZRv", "LineMZRo", "numMZR"})
                mostraMarcatore(QLatin1String(g), L - 1, true);
        }
    } else if (duePunti) {
        estremi();
    } else {
        const rig::Pin705 p = rig::pin705(L);
        foroN705->setText(QString::number(L));
        rearfront705->setText(p.direzione);
        protoFrontLarge->setVisible(p.fronte);
        protoRetroLarge->setVisible(!p.fronte);
        if (p.staffa >= 0 && p.staffa <= 21) {
            Staffa705[size_t(p.staffa)]->setPixmap(arrayArt::staffa705(p.fronte));
            Staffa705[size_t(p.staffa)]->show();
        }
        LabelPina->setText(QString::number(p.pinA));
        LabelPinb->setText(QString::number(p.pinB));
    }
    // Two pick points: a hoist without load is judged on every run.
    dueTiri();
}

} // namespace qlx
