#include "venue/VenueInputs.h"

#include "aiming/AimingEngine.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "state/VenueFields.h"
#include "venue/FormVenue.h"
#include "inputs/VenueCheck.h"
#include "inputs/VenueRules.h"
#include "venue/VenueInputsDetail.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <functional>

namespace qlx {

namespace {

bool uguali(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

} // namespace

using namespace venueInputsDetail;

// ---------------------------------------------------------------------------
// Venue dimension fields

void VenueInputs::invioFLLenght()
{
    QLineEdit *f = m_p.TextFL_lenght;
    if (!giudica(f).ok) {
        riempi(f, m_s.venue.floorLunghezza);
    } else {
        // The coverage end follows a shorter floor.
        if (valore(m_p.TextCOV_end) > valore(f))
            m_p.TextCOV_end->setText(f->text());
        aggiornaRangeCopertura();
    }
    m_p.ricalcola();
}

bool VenueInputs::provaMisura(QLineEdit *f, double &membro)
{
    const GiudizioVoce g = giudica(f);
    if (!g.ok) {
        riempi(f, membro);
        return false;
    }
    // The value goes in ahead of the capture, which then sees no change:
    // the undo a refused aiming run asks for must still find this one.
    const double nuovo = *g.valore / fattore();
    if (nuovo != membro)
        m_p.tracciaModifica(f, QStringLiteral("Text"), numText(membro * fattore()));
    membro = nuovo;
    return true;
}

void VenueInputs::invioFLHeight()
{
    if (provaMisura(m_p.TextFL_height, m_s.venue.floorAltezza))
        m_p.ricalcola();
}

void VenueInputs::invioPiano(QLineEdit *f, double &membro)
{
    if (!provaMisura(f, membro))
        return;
    if (f == m_p.TextPL1_lenght || f == m_p.TextPL2_lenght || f == m_p.TextPL1_ELEV
        || f == m_p.TextPL1_DIST || f == m_p.TextPL2_DIST)
        aggiornaRangeCopertura();
    if (f == m_p.TextPL1_DIST && teatroSiApplica()) {
        // The end sat on the balcony's front: follow it and validate through the end's handling.
        spingiFineCopertura();
        return;
    }
    m_p.ricalcola();
}

bool VenueInputs::teatroSiApplica()
{
    if (!m_p.Check_theater->isChecked())
        return false;
    const double e = valore(m_p.TextCOV_end);
    const double fl = valore(m_p.TextFL_lenght);
    return fl >= e + 0.5 && uguali(e / fattore(), m_s.venue.pl1Distanza);
}

void VenueInputs::rimettiInizio()
{
    // The begin the stacked base tilt moved stays unrounded in the state
    // until the next capture reads the whole number its box shows: a refusal
    // puts that number back, not every digit.
    QLineEdit *f = m_p.TextCOV_begin;
    const QString mostrato = m_s.ingressiVenue.voce(campoVenue("TextCOV_begin")->voceProgetto);
    const auto v = parseNumber(mostrato);
    if (v && std::fabs(*v / fattore() - m_s.venue.coperturaInizio) <= 0.5 / fattore() + 1e-9)
        f->setText(mostrato);
    else
        riempi(f, m_s.venue.coperturaInizio);
}

void VenueInputs::invioCOVBegin()
{
    QLineEdit *f = m_p.TextCOV_begin;
    // A zone that ends before it begins leaves nothing to aim at: every
    // splay would be 0 and the SPL strip empty. The end is the one the box
    // shows, also when the aiming shortened it to a balcony's end: the next
    // capture takes that one.
    const GiudizioVoce g = giudica(f);
    if (!g.ok) {
        rimettiInizio();
        return;
    }
    spingiPiani(*g.valore, false);
    m_p.ricalcola();
}

void VenueInputs::spingiPiani(double inizio, bool soloSpenti)
{
    for (QLineEdit *d : {m_p.TextPL1_DIST, m_p.TextPL2_DIST}) {
        if (soloSpenti && (d == m_p.TextPL1_DIST ? m_p.FlagPlane1 : m_p.FlagPlane2)->isChecked())
            continue;
        const EsitoSpintaPiano s = spingiPiano(inizio, valore(d), rangeDi(d), fattore());
        m_s.ingressiVenue.impostaRange(d->objectName(), s.range);
        if (s.distanza)
            scriviNumero(d, *s.distanza);
    }
}

void VenueInputs::spingiPianiSpenti(double inizio)
{
    spingiPiani(inizio, true);
}

void VenueInputs::invioCOVEnd()
{
    QLineEdit *f = m_p.TextCOV_end;
    if (f->text().isEmpty())
        riempi(f, m_s.venue.coperturaFine);
    bool spinta = false;
    if (teatroSiApplica()) {
        scriviNumero(f, valore(f) + 0.5);
        spinta = true;
    }
    // No zone is left between a begin and an end at or before it.
    if (!giudica(f).ok) {
        riempi(f, m_s.venue.coperturaFine);
        return;
    }
    // A stack's floor lengthened is less steep: its tilt, held at its limit,
    // can then move the begin to or past this end, which would refuse the
    // end for the floor its own Enter lengthened. The floor then stays.
    if (const auto a = allungaPavimento(valore(f), valore(m_p.TextFL_lenght), rangeDi(f),
                                        rangeDi(m_p.TextFL_lenght), fattore());
        a && !m_p.inizioOltreFineCon(valore(m_p.TextCOV_begin), valore(f), a->pavimento)) {
        scriviNumero(m_p.TextFL_lenght, a->pavimento);
        m_s.ingressiVenue.impostaRange(f->objectName(), a->rangeFine);
    }
    m_p.ricalcola();
    // The classic theatre's coverage ends at the balcony's front; with no
    // balcony on there is nothing to end at.
    if (m_p.Check_theater->isChecked() && m_s.venue.pl1Attivo
        && valore(f) / fattore() > m_s.venue.pl1Distanza + 1e-9)
        riempi(f, m_s.venue.pl1Distanza);
    if (spinta)
        m_p.togliAvvisoCopertura();
}

void VenueInputs::spingiFineCopertura()
{
    scriviNumero(m_p.TextCOV_end, valore(m_p.TextCOV_end) + 0.5);
    invio(m_p.TextCOV_end);
}

EsitoCopertura VenueInputs::rangeCopertura(bool pl1Attivo, bool pl2Attivo) const
{
    const PianoCampi p1{pl1Attivo, valore(m_p.TextPL1_DIST), valore(m_p.TextPL1_lenght)};
    const PianoCampi p2{pl2Attivo, valore(m_p.TextPL2_DIST), valore(m_p.TextPL2_lenght)};
    return qlx::aggiornaRangeCopertura(valore(m_p.TextFL_lenght), p1, p2, valore(m_p.TextCOV_end),
                                       QLatin1String(campoVenue("TextCOV_end")->range), fattore(),
                                       m_p.Check_theater->isChecked());
}

std::optional<QString> VenueInputs::spegnimentoSenzaZona(int plane)
{
    // Plane 2 going off under the theatre rule keeps the end on plane 1's front.
    if (plane == 2 && teatroSiApplica())
        return std::nullopt;
    const DatiVenue &v = m_s.venue;
    const EsitoCopertura e = rangeCopertura(plane == 1 ? false : v.pl1Attivo, plane == 1 ? v.pl2Attivo : false);
    if (!e.fineTagliata)
        return std::nullopt;
    return pianoSenzaZona(plane, *e.fineTagliata, valore(m_p.TextCOV_begin), m_s.unita.nomeLunghezza());
}

void VenueInputs::rimettiSpunta(QCheckBox *box, bool checked)
{
    {
        const QSignalBlocker muto(box);
        box->setChecked(checked);
    }
    m_p.accettaVociDi(box);
}

void VenueInputs::aggiornaRangeCopertura()
{
    const EsitoCopertura e = rangeCopertura(m_s.venue.pl1Attivo, m_s.venue.pl2Attivo);
    m_s.ingressiVenue.impostaRange(m_p.TextCOV_end->objectName(), e.rangeFine);
    m_s.ingressiVenue.impostaRange(m_p.TextCOV_begin->objectName(), e.rangeInizio);
    if (const auto fine = e.fineTagliata ? e.fineTagliata : e.fineAlzata) {
        scriviNumero(m_p.TextCOV_end, *fine);
        if (m_p.collegamenti.aggiornaOCX)
            m_p.collegamenti.aggiornaOCX();
        m_p.ricalcola();
    }
}

// ---------------------------------------------------------------------------
// Theatre

void VenueInputs::Check_theater_Click()
{
    if (m_p.Check_theater->isChecked()) {
        // The option takes plane 2 away: where that is refused, so is the
        // option, before anything has changed.
        if (m_p.FlagPlane2->isChecked())
            if (const auto m = spegnimentoSenzaZona(2)) {
                messageBox(*m);
                rimettiSpunta(m_p.Check_theater, false);
                return;
            }
        imposta(m_p.FlagPlane2, false);
        m_p.TextPL1_lenght->hide();
        m_s.ingressiVenue.lunghezzaTeatro = m_s.ingressiVenue.voce(campoVenue("TextPL1_lenght")->voceProgetto);
        m_p.TextPL1_lenght->setText(numText(0.1));
        // The caption goes with its unit: a unit alone would name no box.
        for (QLabel *l : {m_p.LabelPL1_lenght, m_p.UnitaPL1_lenght})
            if (l)
                l->hide();
        // The end may now stop at the balcony's front.
        aggiornaRangeCopertura();
        if (teatroSiApplica()) {
            spingiFineCopertura();
            m_p.togliAvvisoCopertura();
            return;
        }
    } else {
        m_p.TextPL1_lenght->show();
        m_p.TextPL1_lenght->setText(m_s.ingressiVenue.lunghezzaTeatro);
        for (QLabel *l : {m_p.LabelPL1_lenght, m_p.UnitaPL1_lenght})
            if (l)
                l->show();
        aggiornaRangeCopertura();
    }
    m_p.ricalcola();
}

// ---------------------------------------------------------------------------
// Plane switches and seated/standing pairs

void VenueInputs::FlagPlane_Click(int plane)
{
    const bool uno = plane == 1;
    QCheckBox *box = uno ? m_p.FlagPlane1 : m_p.FlagPlane2;
    QLineEdit *len = uno ? m_p.TextPL1_lenght : m_p.TextPL2_lenght;
    QLineEdit *alt = uno ? m_p.TextPL1_height : m_p.TextPL2_height;
    QLineEdit *ele = uno ? m_p.TextPL1_ELEV : m_p.TextPL2_ELEV;
    QLineEdit *dis = uno ? m_p.TextPL1_DIST : m_p.TextPL2_DIST;
    QCheckBox *sed = uno ? m_p.PL1FlgSeated : m_p.PL2FlgSeated;
    QCheckBox *sta = uno ? m_p.PL1FlgStanding : m_p.PL2FlgStanding;
    QWidget *marker = uno ? static_cast<QWidget *>(m_p.PL1_OFF) : static_cast<QWidget *>(m_p.PL2_off);
    DatiVenue &v = m_s.venue;
    const auto abilita = [&](bool on) {
        for (QWidget *w : {static_cast<QWidget *>(len), static_cast<QWidget *>(alt), static_cast<QWidget *>(ele),
                           static_cast<QWidget *>(dis), static_cast<QWidget *>(sed), static_cast<QWidget *>(sta)})
            w->setEnabled(on);
        marker->setVisible(!on);
    };
    if (box->isChecked()) {
        // The balcony comes in with its boxes as they stand: each must hold
        // as typed with it there, against the floor and the other balcony.
        // Refused, the box is cleared again and nothing else changes.
        FotoVenue conPiano = foto();
        (uno ? conPiano.pl1Attivo : conPiano.pl2Attivo) = true;
        for (QLineEdit *e : {len, alt, ele, dis}) {
            if (e->isHidden())
                continue; // the classic theatre's token length is no typed one
            const GiudizioVoce g = giudicaVoce(e->objectName(), numText(valore(e)), conPiano);
            if (g.ok)
                continue;
            for (const QString &m : g.messaggi)
                messageBox(m);
            rimettiSpunta(box, false);
            return;
        }
        const double f = fattore();
        (uno ? v.pl1Lunghezza : v.pl2Lunghezza) = valore(len) / f;
        (uno ? v.pl1Altezza : v.pl2Altezza) = valore(alt) / f;
        (uno ? v.pl1Elevazione : v.pl2Elevazione) = valore(ele) / f;
        (uno ? v.pl1Distanza : v.pl2Distanza) = valore(dis) / f;
        (uno ? v.pl1Attivo : v.pl2Attivo) = true;
        abilita(true);
    } else {
        // The end that reached onto this plane comes back to the floor's
        // end, or the other plane's: never to or before the begin. The box
        // is ticked again without a second run of this handler.
        if (const auto m = spegnimentoSenzaZona(plane)) {
            messageBox(*m);
            rimettiSpunta(box, true);
            return;
        }
        abilita(false);
        (uno ? v.pl1Attivo : v.pl2Attivo) = false;
    }
    if (!uno && teatroSiApplica()) {
        spingiFineCopertura();
        m_p.togliAvvisoCopertura();
        return;
    }
    aggiornaRangeCopertura();
    m_p.ricalcola();
}

void VenueInputs::FlgSeated_Click(QCheckBox *clicked, QCheckBox *partner)
{
    imposta(partner, !clicked->isChecked());
    m_p.ricalcola();
}

} // namespace qlx
