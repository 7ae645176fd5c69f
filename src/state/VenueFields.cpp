#include "state/VenueFields.h"

#include <array>
#include <cstring>

namespace qlx {

namespace {

using T = TipoCampo;
using Q = QuandoCattura;
using U = UnitaCampo;
using V = DatiVenue;

constexpr CampoVenue numero(const char *nome, int voce, Q q, double V::*m, U u, const char *range,
                            const char *def, bool zero)
{
    return {nome, T::Numero, "Text", voce, q, m, nullptr, u, range, def, zero};
}
constexpr CampoVenue spunta(const char *nome, int voce, Q q = Q::Mai, bool V::*f = nullptr)
{
    return {nome, T::Spunta, "Value", voce, q, nullptr, f, U::Conteggio, "", "", false};
}
constexpr CampoVenue abilitato(const char *nome, int voce)
{
    return {nome, T::Abilitato, "Enabled", voce, Q::Mai, nullptr, nullptr, U::Conteggio, "", "", false};
}
constexpr CampoVenue scelta(const char *nome, int voce, U u = U::Conteggio, Q q = Q::Mai)
{
    return {nome, T::Scelta, "Text", voce, q, nullptr, nullptr, u, "", "", false};
}

const auto kCampi = std::to_array<CampoVenue>({
    spunta("FLOORFlgSeated", 1, Q::Sempre, &V::floorSeduto),
    spunta("FLOORFlgStanding", 2),
    numero("TextFL_lenght", 3, Q::Sempre, &V::floorLunghezza, U::Lunghezza, " 10-150", "60", true),
    numero("TextFL_height", 4, Q::Sempre, &V::floorAltezza, U::Altezza, "  0- 45", "0", true),
    numero("TextFL_INCL", 5, Q::Sempre, &V::floorInclinazione, U::Altezza, "", "0", false),
    spunta("FlagPlane1", 6, Q::Sempre, &V::pl1Attivo),
    spunta("PL1FlgSeated", 7, Q::Piano1, &V::pl1Seduto),
    spunta("PL1FlgStanding", 8),
    numero("TextPL1_lenght", 9, Q::Piano1, &V::pl1Lunghezza, U::Lunghezza, "  1- 60", "10", false),
    numero("TextPL1_height", 10, Q::Piano1, &V::pl1Altezza, U::Altezza, "  0- 30", "5", true),
    numero("TextPL1_ELEV", 11, Q::Piano1, &V::pl1Elevazione, U::Altezza, "  0- 40", "1", false),
    numero("TextPL1_DIST", 12, Q::Piano1, &V::pl1Distanza, U::Lunghezza, "  2- 80", "30", true),
    spunta("FlagPlane2", 13, Q::Sempre, &V::pl2Attivo),
    spunta("PL2FlgSeated", 14, Q::Piano2, &V::pl2Seduto),
    spunta("PL2FlgStanding", 15),
    numero("TextPL2_lenght", 16, Q::Piano2, &V::pl2Lunghezza, U::Lunghezza, "  1- 60", "15", true),
    numero("TextPL2_height", 17, Q::Piano2, &V::pl2Altezza, U::Altezza, "  0- 30", "10", true),
    numero("TextPL2_ELEV", 18, Q::Piano2, &V::pl2Elevazione, U::Altezza, "  0- 40", "6", false),
    numero("TextPL2_DIST", 19, Q::Piano2, &V::pl2Distanza, U::Lunghezza, "  2- 80", "40", true),
    numero("TextCOV_begin", 20, Q::Sempre, &V::coperturaInizio, U::Lunghezza, "  3- 50", "6", true),
    numero("TextCOV_end", 21, Q::Sempre, &V::coperturaFine, U::Lunghezza, "  8- 60", "45", true),
    spunta("ArrayFLG_SUSP", 22, Q::Sempre, &V::flagSospeso),
    spunta("ArrayFLG_STACK", 23),
    spunta("SuspFLG_Auto", 24),
    numero("TextMT_H", 25, Q::SospesoAuto, &V::altezzaMinTrim, U::Altezza, "  1- 40", "1", true),
    numero("TextMS_P", 26, Q::SospesoAuto, &V::puntoSospMax, U::Altezza, "  2- 40", "10", true),
    spunta("SuspFLG_Manual", 27),
    numero("TEXT_manualH", 28, Q::SospesoManuale, &V::altezzaSospensione, U::Altezza, "  3- 40", "9.25", true),
    // The stack's total: written by the page from the stage and subwoofer heights.
    numero("TextSP_H", -1, Q::Appoggiato, &V::altezzaStack, U::Altezza, "", "1", false),
    scelta("ComboArrayModel", 29),
    scelta("ComboArrayNumber", 30, U::Conteggio, Q::Sempre),
    scelta("ComboSubModel", 31),
    spunta("SubFLG_inD", 32),
    spunta("SubFLG_outD", 33),
    abilitato("SuspSUBYes", 63),
    spunta("SuspSUBYes", 64),
    abilitato("SuspSUBNo", 65),
    spunta("SuspSUBNo", 66),
    scelta("ComboSubN", 67),
    spunta("Check_theater", 68),
    scelta("ComboSubModel2", 69),
    scelta("ComboSubNumber", 70),
    scelta("ComboTextStageAngle", 71, U::Angolo),
    // Stage height under a stacked array: its accepted text is kept by the
    // page and reaches the state only through the stack total.
    numero("TextSP_H1", 72, Q::Mai, nullptr, U::Altezza, "  0-  4", "1", false),
    // Shown only: the stacked subwoofers' height, written by the page.
    numero("HsubTot", -1, Q::Mai, nullptr, U::Altezza, "", "0", false),
});

} // namespace

std::span<const CampoVenue> campiVenue() { return kCampi; }

const CampoVenue *campoVenue(const char *nome)
{
    // Check boxes kept twice (Enabled and Value) answer with their Value entry.
    const CampoVenue *trovato = nullptr;
    for (const CampoVenue &c : kCampi)
        if (std::strcmp(c.nome, nome) == 0 && (!trovato || c.tipo != TipoCampo::Abilitato))
            trovato = &c;
    return trovato;
}

QString IngressiVenue::range(const QString &campo) const
{
    if (const auto it = m_rangeMossi.constFind(campo); it != m_rangeMossi.cend())
        return *it;
    const CampoVenue *c = campoVenue(campo.toLatin1().constData());
    return c ? QString::fromLatin1(c->range) : QString();
}

void IngressiVenue::impostaRange(const QString &campo, const QString &range)
{
    m_rangeMossi.insert(campo, range);
}

double mostrato(double valoreStato, UnitaCampo unita, const UnitaMisura &u)
{
    return unita == UnitaCampo::Lunghezza || unita == UnitaCampo::Altezza ? u.metriMostrati(valoreStato)
                                                                          : valoreStato;
}

double inStato(double valoreMostrato, UnitaCampo unita, const UnitaMisura &u)
{
    return unita == UnitaCampo::Lunghezza || unita == UnitaCampo::Altezza ? u.metriDaMostrati(valoreMostrato)
                                                                          : valoreMostrato;
}

} // namespace qlx
