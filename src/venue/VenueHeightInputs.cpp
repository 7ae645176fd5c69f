#include "venue/VenueInputs.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "venue/FormVenue.h"
#include "inputs/VenueCheck.h"
#include "inputs/VenueRules.h"
#include "venue/VenueInputsDetail.h"
#include "venue/VenueWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace qlx {

using namespace venueInputsDetail;

// ---------------------------------------------------------------------------
// Array height and stage fields

void VenueInputs::invioMTH()
{
    QLineEdit *f = m_p.TextMT_H;
    if (!giudica(f).ok)
        riempi(f, m_s.venue.altezzaMinTrim);
    m_p.ricalcola();
}

void VenueInputs::invioSospensione(QLineEdit *f, double &stored)
{
    if (f->text().isEmpty()) {
        riempi(f, stored);
        return;
    }
    // The range, then whether the count on show hangs from it: both speak.
    if (!giudica(f).ok)
        riempi(f, stored);
    m_p.ricalcola();
}

void VenueInputs::invioSPH1(bool conInvio)
{
    QLineEdit *f = m_p.TextSP_H1;
    if (f->text().isEmpty() && conInvio) {
        messageBox(QStringLiteral("Insert a correct value!"));
        return;
    }
    if (!giudica(f).ok) {
        // Before any accepted entry the start-up default (1 m, in display
        // units) comes back rather than a blank.
        f->setText(m_memoriaPalco.isNull() ? numText(valoreMemorizzato(f)) : m_memoriaPalco);
        return;
    }
    aggiornaTotaleStack(true);
    m_memoriaPalco = f->text();
    m_p.ricalcola();
}

void VenueInputs::aggiornaTotaleStack(bool aggiornaEtichetta)
{
    const TotaleStack t = totaleStack(valore(m_p.TextSP_H1), valore(m_p.HsubTot), fattore());
    // The floor of 0.2 m is a conversion too; a sum keeps the digits typed.
    scriviInizio(m_p.TextSP_H, numText(t.minimo ? altezzaMostrata(0.2, fattore()) : t.totale));
    if (aggiornaEtichetta)
        if (auto it = m_p.minWarning.find(40); it != m_p.minWarning.end() && it->second)
            it->second->setVisible(t.minimo);
}

bool VenueInputs::verificaAltezzaArray(const QString &numero)
{
    DatiAltezza d;
    d.sospeso = m_s.venue.flagSospeso;
    d.autoH = m_s.venue.flagAutoH;
    d.puntoSospMax = m_s.venue.puntoSospMax;
    d.altezzaSospensione = m_s.venue.altezzaSospensione;
    d.offsetFlybar = m_s.modello.offsetFlybar;
    d.altezzaCassaCm = m_s.modello.altezzaCassaCm;
    d.altezzaHcb = m_s.mira.altezzaHcb;
    const int n = conteggioArrotondato(numero);
    const EsitoAltezzaArray e = qlx::verificaAltezzaArray(d, n);
    m_s.mira.altezzaTopCluster = e.top;
    return e.ok;
}

// ---------------------------------------------------------------------------
// Height mode

void VenueInputs::opzioniAltezza(bool autoH)
{
    // A stacked array hangs from nothing: neither height frame shows, also
    // when a project restores the mode after the installation.
    const bool sospeso = m_p.ArrayFLG_SUSP->isChecked();
    m_p.autoOptions->setVisible(sospeso && autoH);
    m_p.manualOptions->setVisible(sospeso && !autoH);
}

bool VenueInputs::modoAltezzaRifiutato(bool autoH)
{
    // The box the mode shows comes into force with its text as it stands:
    // a height that cannot hang the count on show is refused there, as
    // typed, and the mode stays as it was.
    const QStringList m = altezzaNonRegge(autoH, foto().numeroCasse);
    if (m.isEmpty())
        return false;
    for (const QString &t : m)
        messageBox(t);
    rimettiSpunta(m_p.SuspFLG_Auto, !autoH);
    rimettiSpunta(m_p.SuspFLG_Manual, autoH);
    return true;
}

void VenueInputs::SuspFLG_Auto_Click()
{
    const bool autoH = m_p.SuspFLG_Auto->isChecked();
    if (m_s.venue.flagSospeso && modoAltezzaRifiutato(autoH))
        return;
    if (m_s.venue.flagAutoH != autoH)
        m_p.tracciaModifica(m_p.SuspFLG_Auto, QStringLiteral("Value"), flagText(m_s.venue.flagAutoH));
    opzioniAltezza(autoH);
    imposta(m_p.SuspFLG_Manual, !autoH);
    m_s.venue.flagAutoH = autoH;
    // The automatic mode keeps its own height in the state's suspension
    // height; the manual box comes into force with what it shows, so that
    // neither a refusal nor an undo puts the automatic figure into it.
    if (!autoH && m_s.venue.flagSospeso)
        m_s.venue.altezzaSospensione = valore(m_p.TEXT_manualH) / fattore();
    // The pages go on with the mode now in force, not with the design the
    // other mode's height gave. A project being opened recomputes once at
    // its end (ricalcola waits for it).
    if (m_s.venue.flagSospeso)
        m_p.ricalcola();
}

void VenueInputs::SuspFLG_Manual_Click()
{
    const bool autoH = !m_p.SuspFLG_Manual->isChecked();
    if (m_s.venue.flagSospeso && modoAltezzaRifiutato(autoH))
        return;
    opzioniAltezza(autoH);
    imposta(m_p.SuspFLG_Auto, autoH);
}

// ---------------------------------------------------------------------------
// Stage angle

void VenueInputs::ComboTextStageAngle_Click()
{
    QString &accettato = m_s.ingressiVenue.angoloStage;
    const QString testo = comboText(m_p.ComboTextStageAngle);
    if (testo == accettato)
        return;
    // Checked like a typed field: a text from a project file may be anything.
    const GiudizioVoce g = giudica(m_p.ComboTextStageAngle->objectName(), testo);
    if (!g.ok) {
        setComboText(m_p.ComboTextStageAngle, accettato);
        return;
    }
    // A flown array stands on no stage: the angle waits in the hidden box,
    // as the switch to flown leaves it, and the design stays level.
    m_s.venue.angoloStage = m_s.venue.flagSospeso ? 0.0 : *g.valore;
    m_p.ricalcola();
    accettato = testo;
}

} // namespace qlx
