// The Array Configuration page's rigging panel: the rigging run with its
// hole, the load boxes, the verdict, the two-hoist rule and the mounting and
// pick-point options.
#include "rigging/FormArrayConfig.h"
#include "rigging/ArrayPageLocal.h"

#include "aiming/SplayEditor.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "presets/CabinetGeometry.h"
#include "mechanics/RiggingEngine.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace qlx {

using arraypage::testoIntero;

// The rigging run and the hole check are one step: the boxes then show the
// run's figures with the hole that run found.
void FormArrayConfig::calcolaRigging()
{
    eseguiRigging();
    caricaDati();
    // What the page shows now was worked out for the design now.
    m_state.meccanica.progetto = rig::progettoMeccanico(m_state);
    m_progettoMostrato = m_state.meccanica.progetto;
}

bool FormArrayConfig::mostraIlProgetto() const
{
    return m_progettoMostrato == rig::progettoMeccanico(m_state);
}

FormArrayConfig::Risultati FormArrayConfig::risultatiSenzaPagina(ProjectState &s)
{
    Risultati r;
    // The rows the entry takes: those just read for a manual design, else
    // the angles as computed now.
    if (s.pagine.flagApertura != QLatin1String("apertura") || !s.editor.manuale)
        splay::righeCalcolate(s, s.venue.flagSospeso ? std::max(0, s.venue.numSubSospesi) : 0, decimalSeparator());
    rig::lasciaScelteNonOfferte(s);
    if (const auto angoli = geo::caricaAngoliDEF(geo::righeDaEditore(s.editor), s.venue)) {
        s.geometria.angoliCasse = *angoli;
        geo::coordinate_cabs_centro(s.geometria, s.venue, s.unita);
    }
    if (s.venue.flagSospeso) {
        s.stack = {};
        if (const std::optional<rig::IngressoRigging> in = rig::ingressoDaEditore(s))
            r.messaggioNegativo = rig::calcolaRigging(s.meccanica, *in).messaggioNegativo;
        s.meccanica.tag = rig::tagVolato(s.meccanica);
    } else {
        rig::azzeraRiggingVolato(s.meccanica);
        r.stack = rig::verificaStabilitaStack(rig::ingressoStack(s));
        if (!r.stack->tag.isEmpty())
            s.meccanica.tag = r.stack->tag;
        s.stack.verdetto = r.stack->verdetto;
        s.stack.massa =
            rig::testoMassaStack(s.venue.codiceModello, s.venue.numeroCasse, s.sub.numSubStack, s.sub.pesoSubStack);
        s.stack.progetto = rig::progettoMeccanico(s);
    }
    s.meccanica.progetto = rig::progettoMeccanico(s);
    return r;
}

void FormArrayConfig::eseguiRigging()
{
    if (!m_state.venue.flagSospeso) {
        rig::azzeraRiggingVolato(m_state.meccanica);
        for (QLineEdit *e : {mass_1p, mass_2p, FlyPos_1p})
            e->clear();
        // A stack is never a KAR705-A: no flown design before it keeps its layout.
        disponiPosizioneFlybar(false);
        FlyPos_1p->setFixedWidth(m_flyPosLarghezza);
        scriviCarichi();
        verificaStabilitaStack();
        return;
    }
    m_avvisoRigging.clear();
    const std::optional<rig::IngressoRigging> in = rig::ingressoDaEditore(m_state);
    if (!in)
        return;
    TestMeccanico &t = m_state.meccanica;
    const rig::EsitoRigging e = rig::calcolaRigging(t, *in);
    if (!e.eseguito) {
        m_avvisoRigging = e.avviso;
        return;
    }
    const bool kar705 = m_state.venue.codiceModello == catalogo::Kar705;
    const double fm = m_state.unita.fattoreMassa();
    mostraDidascalie();
    // The verdict pictures are those of this run alone: the KAR705-A has its
    // component panel instead, and no picture of an earlier model stays.
    for (QLabel *l : {PictVERDE, PictGIALLO, PictARANCIO, PictROSSO})
        l->hide();
    if (!kar705) {
        // A hole the mechanics refuse has no verdict.
        if (e.verdetto && !e.foro.fuoriRange) {
            switch (*e.verdetto) {
            case rig::ClasseSF::Verde: PictVERDE->show(); break;
            case rig::ClasseSF::Giallo: PictGIALLO->show(); break;
            case rig::ClasseSF::Arancio: PictARANCIO->show(); break;
            case rig::ClasseSF::Rosso: PictROSSO->show(); break;
            }
        }
    }
    disponiPosizioneFlybar(kar705);
    const QString massa = testoIntero(t.massaTotale * fm);
    mass_1p->setText(massa);
    mass_2p->setText(massa);
    if (collegamenti.riggingCambiato)
        collegamenti.riggingCambiato();
    if (!kar705)
        FlyPos_1p->setFixedWidth(m_flyPosLarghezza);
    scriviCarichi();
    if (e.messaggioNegativo)
        messageBox(QLatin1String(rig::kNegativo));
}

// The KAR705-A's pin pair needs three boxes' width, more than the frame
// has beside the caption: the box then takes the caption's row, ending
// where it always ends, and says itself what it shows.
void FormArrayConfig::disponiPosizioneFlybar(bool kar705)
{
    if (m_flyPosLarghezza == 0) {
        m_flyPosLarghezza = FlyPos_1p->width();
        m_flyPosX = FlyPos_1p->x();
    }
    QWidget *didascalia = Frame1pp->findChild<QWidget *>(QStringLiteral("Label_FlyPos_1p"));
    const int larga = std::min(m_flyPosLarghezza * 3, m_flyPosX + m_flyPosLarghezza - 2);
    FlyPos_1p->move(kar705 ? m_flyPosX + m_flyPosLarghezza - larga : m_flyPosX, FlyPos_1p->y());
    if (didascalia)
        didascalia->setVisible(!kar705);
    if (kar705)
        FlyPos_1p->setFixedWidth(larga);
}

// The only writer of the link- and pick-load boxes, in the texts the report
// prints; a stacked array hangs from nothing and leaves them empty.
void FormArrayConfig::scriviCarichi()
{
    if (!m_state.venue.flagSospeso) {
        for (QLineEdit *e : {boxFLL_1p, boxFLL_2p, boxRLL_1p, boxRLL_2p, p_a_ant, p_a_post})
            e->clear();
        // Empty, not refused: the boxes look as before any hang was computed.
        p_a_ant->setEnabled(true);
        p_a_post->setEnabled(true);
        return;
    }
    const rig::TestiCarichi c = rig::testiCarichi(m_state);
    boxFLL_1p->setText(c.linkFront);
    boxFLL_2p->setText(c.linkFront);
    boxRLL_1p->setText(c.linkRear);
    boxRLL_2p->setText(c.linkRear);
    p_a_ant->setText(c.presaFront);
    p_a_post->setText(c.presaRear);
    p_a_ant->setEnabled(c.presaConCarico);
    p_a_post->setEnabled(c.presaConCarico);
}

void FormArrayConfig::dueTiri()
{
    TestMeccanico &t = m_state.meccanica;
    if (!m_state.venue.flagSospeso)
        return;
    if (rig::dueTiriImpossibile(t))
        aggiungiWarningArray(banner, QLatin1String(rig::kDueTiri));
    t.tag = rig::tagVolato(t);
}

void FormArrayConfig::ArrayFlgFRONT_Click()
{
    // The two boxes and flagFront always move together; only an enabled box
    // reruns the rigging.
    TestMeccanico &t = m_state.meccanica;
    const bool front = ArrayFlgFRONT->isChecked();
    {
        QSignalBlocker b(ArrayFlgREAR);
        ArrayFlgREAR->setChecked(!front);
    }
    t.flagFront = front;
    if (!ArrayFlgFRONT->isEnabled())
        return;
    Picture1[1]->setVisible(!front);
    calcolaRigging();
    const bool due = ArrayFlg_2P->isChecked();
    PictFRONT_2p->setVisible(due && front);
    PictREAR_2p->setVisible(due && !front);
}

void FormArrayConfig::ArrayFlgREAR_Click()
{
    ArrayFlgFRONT->setChecked(!ArrayFlgREAR->isChecked());
}

void FormArrayConfig::ArrayFlg_1P_Click()
{
    ArrayFlg_2P->setChecked(!ArrayFlg_1P->isChecked());
}

void FormArrayConfig::ArrayFlg_2P_Click()
{
    TestMeccanico &t = m_state.meccanica;
    const bool kar703 = m_state.venue.codiceModello == catalogo::Kar703;
    const bool due = ArrayFlg_2P->isChecked();
    if (due && !rig::scelteOfferte(m_state.venue).duePunti) {
        // A design that hangs from one point (or from none) stays so.
        const QSignalBlocker b1(ArrayFlg_1P), b2(ArrayFlg_2P);
        ArrayFlg_2P->setChecked(false);
        ArrayFlg_1P->setChecked(true);
        return;
    }
    {
        QSignalBlocker b(ArrayFlg_1P);
        ArrayFlg_1P->setChecked(!due);
    }
    t.flag1PP = !due;
    t.tag = QLatin1String(rig::kTagOK);
    calcolaRigging();
    if (kar703) {
        PictFRONT_2p->setVisible(due && ArrayFlgFRONT->isChecked());
        PictREAR_2p->setVisible(due && !ArrayFlgFRONT->isChecked());
    } else {
        Picture1_701A->setVisible(!due);
        Picture2_701A->setVisible(due);
    }
    Frame1pp->setVisible(!due);
    // Either way the loads change: the rigging runs for the option now on.
    calcolaRigging();
}

void FormArrayConfig::applicaModello()
{
    const bool sospeso = m_state.venue.flagSospeso;
    const catalogo::CodiceModello modello = m_state.venue.codiceModello;
    const bool k703 = modello == catalogo::Kar703, k701 = modello == catalogo::Kar701,
               mzr = modello == catalogo::Mzr502, k705 = modello == catalogo::Kar705;
    if (!(k703 || k701 || mzr || k705))
        return;
    // The boxes offer what the design offers and show the design's choice,
    // set here rather than through their handlers: a choice made for another
    // model or installation is gone from the design (the venue page's
    // recompute drops it) and the rigging runs again without it.
    if (rig::lasciaScelteNonOfferte(m_state))
        calcolaRigging();
    const TestMeccanico &t = m_state.meccanica;
    {
        const QSignalBlocker b1(ArrayFlgFRONT), b2(ArrayFlgREAR), b3(ArrayFlg_1P), b4(ArrayFlg_2P);
        ArrayFlgFRONT->setChecked(t.flagFront);
        ArrayFlgREAR->setChecked(!t.flagFront);
        ArrayFlg_1P->setChecked(t.flag1PP);
        ArrayFlg_2P->setChecked(!t.flag1PP);
    }
    const catalogo::ScelteFlybar offerte = rig::scelteOfferte(m_state.venue);
    ArrayFlgFRONT->setEnabled(offerte.rear);
    ArrayFlgREAR->setEnabled(offerte.rear);
    ArrayFlg_1P->setEnabled(offerte.duePunti);
    ArrayFlg_2P->setEnabled(offerte.duePunti);
    Frame1pp->setVisible(t.flag1PP);
    KAR705_lineart->setVisible(k705);
    masheraSafety705->setVisible(k705);
    // Under the KAR705-A drawing too: no other model's flybar stays shown
    // from an earlier design.
    PictFRONTmzr_2p->setVisible(mzr);
    Picture1_701A->setVisible(k701);
    PictureN->setVisible(k701);
    // A stack hangs from no flybar: the diagram area shows the stacked system
    // alone, whatever flybar and hole an earlier flown design left shown; a
    // flown design gets its flybar pictures back from its own choices.
    StackedImage->setVisible(!sospeso);
    Picture1[2]->setVisible(sospeso);
    if (sospeso) {
        mostraFigurePresa();
        return;
    }
    HideSub->setVisible(m_state.sub.numSubStack == 0);
    for (QLabel *l : {Picture1[1], PictFRONT_2p, PictREAR_2p, Picture1_701A, Picture2_701A, PictureN, PictFRONTmzr_2p,
                      KAR705_lineart})
        l->hide();
}

} // namespace qlx
