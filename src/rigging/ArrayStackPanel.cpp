// The Array Configuration page's stack panel: the stacked array's mass and
// its stability verdict.
#include "rigging/FormArrayConfig.h"

#include "controls/Cluster.h"
#include "mechanics/RiggingEngine.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qlx {

void FormArrayConfig::stackOPTIONS()
{
    const auto &v = m_state.venue;
    if (v.flagSospeso) {
        StackFrame->hide();
        // A flown design weighs no stack: no earlier stack's mass stays in the box.
        mass_stack->clear();
        if (v.codiceModello != catalogo::Mzr502) {
            ArrayFlgAuto->setEnabled(true);
            ArrayFlgManual->setEnabled(true);
        }
        m_state.stack = {};
    } else {
        mass_stack->setText(
            rig::testoMassaStack(v.codiceModello, v.numeroCasse, m_state.sub.numSubStack, m_state.sub.pesoSubStack));
        m_state.stack.massa = mass_stack->text();
        if (collegamenti.mostraStackAnteprima)
            collegamenti.mostraStackAnteprima();
        StackFrame->show();
        StackedImage->show();
        HideSub->setVisible(m_state.sub.numSubStack == 0);
        Cluster1->setSubStkN(m_state.sub.numSubStack);
        aggiornaCluster2();
    }
    if (collegamenti.nascondiAnteprima)
        collegamenti.nascondiAnteprima();
}

void FormArrayConfig::verificaStabilitaStack()
{
    for (int i = 1; i <= 4; ++i)
        stackSTABILE[size_t(i)]->hide();
    for (QLabel *l : {PictARANCIO, PictROSSO, PictGIALLO, PictVERDE})
        l->hide();
    LabelStkTEST->hide();
    stackNonTestato->hide();
    const rig::EsitoStack st = rig::verificaStabilitaStack(rig::ingressoStack(m_state));
    m_state.stack.verdetto = st.verdetto;
    if (!m_state.venue.flagSospeso) {
        // The stack weighed and tested as it stands: the record is this design's.
        const auto &v = m_state.venue;
        m_state.stack.massa =
            rig::testoMassaStack(v.codiceModello, v.numeroCasse, m_state.sub.numSubStack, m_state.sub.pesoSubStack);
        m_state.stack.progetto = rig::progettoMeccanico(m_state);
    }
    if (!m_state.venue.flagSospeso && collegamenti.mostraStackAnteprima)
        collegamenti.mostraStackAnteprima();
    if (st.verdetto) {
        stackSTABILE[st.verdetto->bilanciato ? 1 : 2]->show();
        stackSTABILE[st.verdetto->prova10 ? 3 : 4]->show();
    }
    stackNonTestato->setVisible(st.nonTestato);
    // The preview's caption names the subwoofer actually stacked.
    if (!st.didascaliaSub.isEmpty() && collegamenti.riggingCambiato)
        collegamenti.riggingCambiato();
    if (!st.tag.isEmpty())
        m_state.meccanica.tag = st.tag;
    if (collegamenti.mostraStabilitaMeccanica)
        collegamenti.mostraStabilitaMeccanica(st);
    LabelStkTEST->show();
}

} // namespace qlx
