// The flybar pin test that ends every recompute of a flown array, with the
// Auto H search that lowers the maximum suspension point until the pin fits.
#include "venue/FormVenue.h"

#include "inputs/VenueCheck.h"
#include "platform/NumberText.h"
#include "mechanics/RiggingEngine.h"
#include "venue/VenueInputs.h"
#include "venue/VenueWidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace qlx {

namespace {
// In feet each lowered height is taken as its box would show it, two
// decimals as the page's other heights in feet, so the aiming and the next
// capture see the same height. Metres keep the digits typed.
double altezzaMostrabile(double metri, const UnitaMisura &u)
{
    if (!u.inPiedi())
        return metri;
    const auto mostrata = parseNumber(numText(roundHalfEven(u.metriMostrati(metri), 2)));
    return mostrata ? u.metriDaMostrati(*mostrata) : metri;
}
} // namespace

void FormVenue::foroTest()
{
    const rig::EsitoPinTest esito = rig::pinTest(m_state);
    if (!esito.eseguito)
        return;
    for (const QString &m : esito.foro.messaggi)
        aggiungiWarning(m);
    setTextColour(TextMS_P, QPalette::Text, Qt::black);

    if (SuspFLG_Auto->checkState() == Qt::Checked && rig::foroFuoriRange(m_state)) {
        // The lower height is only taken when there is room for it, so the
        // state never holds a height the aiming was not computed with.
        // Stepped from the search's own height, never from a rounded one:
        // roundings add up over the steps.
        const double da = livelloRicorsione == 0 ? m_state.venue.puntoSospMax : sospCercata;
        // The box shows the height found: it must be one the box takes typed
        // with the count hung from it.
        const auto comeDigitata = [this](double metri) {
            if (!inputs)
                return true;
            if (livelloRicorsione == 0 || !fotoRicerca)
                fotoRicerca = std::make_shared<const FotoVenue>(inputs->foto());
            FotoVenue f = *fotoRicerca;
            f.numeroCasse = m_state.venue.numeroCasse;
            const double mostrata = m_state.unita.metriMostrati(altezzaMostrabile(metri, m_state.unita));
            return giudicaVoce(TextMS_P->objectName(), numText(mostrata), f).ok;
        };
        if (const auto nuovo = rig::puntoSospAbbassato(m_state, da); nuovo && comeDigitata(*nuovo)) {
            sospCercata = *nuovo;
            m_state.venue.puntoSospMax = altezzaMostrabile(*nuovo, m_state.unita);
            ++livelloRicorsione;
            ricalcoloAuto = true;
            // The warnings of a height left behind are not the design's: each
            // step's banner is what a run at its height alone would show. Label
            // and arrow are settled once the search ends: shown and hidden at
            // every step, they would have the drawing under them painted again.
            WarningLabel->clear();
            timerOff();
            frecciaChiesta = false;
            CalcolaArray();
            checkAutosplay();
            foroTest();
            --livelloRicorsione;
        }
    }

    if (livelloRicorsione == 0)
        fotoRicerca.reset();
    if (livelloRicorsione == 0 && ricalcoloAuto) {
        ricalcoloAuto = false;
        const QString altezza = numText(m_state.unita.metriMostrati(m_state.venue.puntoSospMax));
        TextMS_P->setText(altezza);
        setTextColour(TextMS_P, QPalette::Text, QColor(0, 0, 255));
        // The capture is made for a run that follows it; the height found
        // was aimed already. The end's warning it clears stays, and so does
        // the end aimed at: a classic theatre's box shows the balcony's front
        // while every run from that box aims at its back.
        const bool fineAccorciata = !cov_warning->isHidden();
        const double fineMirata = m_state.venue.coperturaFine;
        LoadVenueDATA();
        m_state.venue.coperturaFine = fineMirata;
        if (fineAccorciata)
            mostraAvvisoCopertura();
        if (collegamenti.aggiornaOCX)
            collegamenti.aggiornaOCX();
        // The search's note leads the banner of the height found, which
        // keeps its own warnings, arrow and blink as a run typed at that
        // height would show them.
        const QString resto = WarningLabel->text();
        WarningLabel->setText(
            QStringLiteral("Flybar pin not available with original max system height, auto setted to: ") + altezza +
            (resto.isEmpty() ? QString() : QLatin1String(WarningBanner::kSeparator) + resto));
        WarningLabel->setVisible(true);
        freccia->setVisible(frecciaChiesta);
    }
}

} // namespace qlx
