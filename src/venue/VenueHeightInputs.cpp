#include "venue/VenueInputs.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "venue/FormVenue.h"
#include "inputs/VenueRules.h"
#include "venue/VenueInputsDetail.h"
#include "venue/VenueWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

namespace qlx {

using namespace venueInputsDetail;

// ---------------------------------------------------------------------------
// Array height and stage fields

void VenueInputs::invioMTH()
{
    QLineEdit *f = m_p.TextMT_H;
    if (f->text().isEmpty() || !controllaCampo(f))
        riempi(f, m_s.venue.altezzaMinTrim);
    m_p.ricalcola();
}

void VenueInputs::invioSospensione(QLineEdit *f, double &stored, bool sottraiOffset)
{
    if (f->text().isEmpty()) {
        riempi(f, stored);
        return;
    }
    const bool ok = controllaCampo(f);
    bool alto = false;
    if (const auto v = parseNumber(f->text())) {
        double P = *v / fattore();
        if (sottraiOffset)
            P -= m_s.modello.offsetFlybar;
        alto = verificaAltezzaSospensione(P);
    }
    if (!(ok && alto))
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
    if (f->text().isEmpty() || !controllaCampo(f)) {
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

bool VenueInputs::verificaAltezzaSospensione(double P)
{
    bool ok = false;
    const int n = conteggioArrotondato(comboText(m_p.ComboArrayNumber));
    if (qlx::verificaAltezzaSospensione(P, n, m_s.modello.altezzaCassaCm, m_s.modello.offsetFlybar))
        ok = true;
    else
        messageBox(QStringLiteral("Array's height too low: try increasing height or decreasing box number."));
    return ok;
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
    QWidget *via = autoH ? m_p.manualOptions : m_p.autoOptions;
    QWidget *su = autoH ? m_p.autoOptions : m_p.manualOptions;
    via->hide();
    su->show();
}

void VenueInputs::SuspFLG_Auto_Click()
{
    const bool autoH = m_p.SuspFLG_Auto->isChecked();
    if (m_s.venue.flagAutoH != autoH)
        m_p.tracciaModifica(m_p.SuspFLG_Auto, QStringLiteral("Value"), flagText(m_s.venue.flagAutoH));
    opzioniAltezza(autoH);
    imposta(m_p.SuspFLG_Manual, !autoH);
    m_s.venue.flagAutoH = autoH;
}

void VenueInputs::SuspFLG_Manual_Click()
{
    const bool autoH = !m_p.SuspFLG_Manual->isChecked();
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
    const auto a = parseNumber(testo);
    if (!a || *a < -15 || *a > 15) {
        messageBox(QStringLiteral("Value must be in range: [-15,15]"));
        setComboText(m_p.ComboTextStageAngle, accettato);
        return;
    }
    m_s.venue.angoloStage = *a;
    m_p.ricalcola();
    accettato = testo;
}

} // namespace qlx
