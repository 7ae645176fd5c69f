/*
 * Builds the venue page's input table with four helpers, one per control kind. Each helper fills
 * only the CampoVenue fields its kind uses and fixes the property the project file keeps. All
 * lookups run over that one array: campoVenue finds an entry by objectName, and didascaliaVoce
 * turns a project entry number into the page's words for its box. IngressiVenue::range lays ranges
 * set at run time over the table's starting ones. mostrato and inStato move a number between the
 * state and the box through the current UnitaMisura.
 */
#include "state/VenueFields.h"

#include <array>
#include <cstring>

namespace qlx {

namespace {

using T = TipoCampo;
using Q = QuandoCattura;
using U = UnitaCampo;
using V = DatiVenue;

// A numeric text box keeps "Text" and feeds a double member, never a flag. Its range, default and
// rifiutaZero come straight from the call.
constexpr CampoVenue numero(const char *nome, int voce, Q q, double V::*m, U u, const char *range,
                            const char *def, bool zero, const char *didascalia = "", const char *blocco = "")
{
    return {nome, T::Numero, "Text", voce, q, m, nullptr, u, range, def, zero, didascalia, blocco};
}
// A check box's Value has no numeric member, no range and no default, and never refuses zero.
// Called with the name and number alone, it is never captured and feeds no flag.
constexpr CampoVenue spunta(const char *nome, int voce, Q q = Q::Mai, bool V::*f = nullptr,
                            const char *didascalia = "", const char *blocco = "")
{
    return {nome, T::Spunta, "Value", voce, q, nullptr, f, U::Conteggio, "", "", false, didascalia, blocco};
}
// A check box's Enabled state feeds no member and is never captured. Its caption and block fall
// back to the struct's empty defaults.
constexpr CampoVenue abilitato(const char *nome, int voce)
{
    return {nome, T::Abilitato, "Enabled", voce, Q::Mai, nullptr, nullptr, U::Conteggio, "", "", false};
}
// A combo box's Text has no state member of its own. Only callers that pass a range get one
// checked, and the block is always empty.
constexpr CampoVenue scelta(const char *nome, int voce, U u = U::Conteggio, Q q = Q::Mai, const char *didascalia = "",
                            const char *range = "")
{
    return {nome, T::Scelta, "Text", voce, q, nullptr, nullptr, u, range, "", false, didascalia, ""};
}

// The order here is the project-file and capture order. Project numbers jump from 33 to 63.
// SuspSUBYes and SuspSUBNo each appear twice under one name, the Enabled entry before the Value
// entry. Entries marked -1 are not written to the file.
const auto kCampi = std::to_array<CampoVenue>({
    spunta("FLOORFlgSeated", 1, Q::Sempre, &V::floorSeduto, "Seated", "FLOOR"),
    spunta("FLOORFlgStanding", 2, Q::Mai, nullptr, "Standing", "FLOOR"),
    numero("TextFL_lenght", 3, Q::Sempre, &V::floorLunghezza, U::Lunghezza, " 10-150", "60", true, "Lenght", "FLOOR"),
    numero("TextFL_height", 4, Q::Sempre, &V::floorAltezza, U::Altezza, "  0- 45", "0", true, "Height", "FLOOR"),
    numero("TextFL_INCL", 5, Q::Sempre, &V::floorInclinazione, U::Altezza, "", "0", false),
    spunta("FlagPlane1", 6, Q::Sempre, &V::pl1Attivo, "PLANE 1"),
    spunta("PL1FlgSeated", 7, Q::Piano1, &V::pl1Seduto, "Seated", "PLANE 1"),
    spunta("PL1FlgStanding", 8, Q::Mai, nullptr, "Standing", "PLANE 1"),
    numero("TextPL1_lenght", 9, Q::Piano1, &V::pl1Lunghezza, U::Lunghezza, "  1- 60", "10", false, "Lenght", "PLANE 1"),
    numero("TextPL1_height", 10, Q::Piano1, &V::pl1Altezza, U::Altezza, "  0- 30", "5", true, "Height", "PLANE 1"),
    numero("TextPL1_ELEV", 11, Q::Piano1, &V::pl1Elevazione, U::Altezza, "  0- 40", "1", false, "Elevation", "PLANE 1"),
    numero("TextPL1_DIST", 12, Q::Piano1, &V::pl1Distanza, U::Lunghezza, "  2- 80", "30", true, "Distance", "PLANE 1"),
    spunta("FlagPlane2", 13, Q::Sempre, &V::pl2Attivo, "PLANE 2"),
    spunta("PL2FlgSeated", 14, Q::Piano2, &V::pl2Seduto, "Seated", "PLANE 2"),
    spunta("PL2FlgStanding", 15, Q::Mai, nullptr, "Standing", "PLANE 2"),
    numero("TextPL2_lenght", 16, Q::Piano2, &V::pl2Lunghezza, U::Lunghezza, "  1- 60", "15", true, "Lenght", "PLANE 2"),
    numero("TextPL2_height", 17, Q::Piano2, &V::pl2Altezza, U::Altezza, "  0- 30", "10", true, "Height", "PLANE 2"),
    numero("TextPL2_ELEV", 18, Q::Piano2, &V::pl2Elevazione, U::Altezza, "  0- 40", "6", false, "Elevation", "PLANE 2"),
    numero("TextPL2_DIST", 19, Q::Piano2, &V::pl2Distanza, U::Lunghezza, "  2- 80", "40", true, "Distance", "PLANE 2"),
    numero("TextCOV_begin", 20, Q::Sempre, &V::coperturaInizio, U::Lunghezza, "  3- 50", "6", true, "Begin",
           " Coverage Area"),
    numero("TextCOV_end", 21, Q::Sempre, &V::coperturaFine, U::Lunghezza, "  8- 60", "45", true, "End",
           " Coverage Area"),
    spunta("ArrayFLG_SUSP", 22, Q::Sempre, &V::flagSospeso, "Suspended"),
    spunta("ArrayFLG_STACK", 23, Q::Mai, nullptr, "Stacked"),
    spunta("SuspFLG_Auto", 24, Q::Mai, nullptr, "Auto H"),
    numero("TextMT_H", 25, Q::SospesoAuto, &V::altezzaMinTrim, U::Altezza, "  1- 40", "1", true, "minTrim Height",
           "Auto H setting"),
    numero("TextMS_P", 26, Q::SospesoAuto, &V::puntoSospMax, U::Altezza, "  2- 40", "10", true, "MAX Susp.Point",
           "Auto H setting"),
    spunta("SuspFLG_Manual", 27, Q::Mai, nullptr, "Manual H"),
    numero("TEXT_manualH", 28, Q::SospesoManuale, &V::altezzaSospensione, U::Altezza, "  3- 40", "9.25", true,
           "Height", "Manual H setting"),
    // The stack's total: written by the page from the stage and subwoofer heights.
    numero("TextSP_H", -1, Q::Appoggiato, &V::altezzaStack, U::Altezza, "", "1", false, "Tot.", "Stack height"),
    scelta("ComboArrayModel", 29, U::Conteggio, Q::Mai, "Array model"),
    scelta("ComboArrayNumber", 30, U::Conteggio, Q::Sempre, "Box number"),
    scelta("ComboSubModel", 31),
    spunta("SubFLG_inD", 32, Q::Mai, nullptr, "Indoor "),
    spunta("SubFLG_outD", 33, Q::Mai, nullptr, "Outdoor "),
    abilitato("SuspSUBYes", 63),
    spunta("SuspSUBYes", 64),
    abilitato("SuspSUBNo", 65),
    spunta("SuspSUBNo", 66),
    scelta("ComboSubN", 67),
    spunta("Check_theater", 68, Q::Mai, nullptr, "  Classic Theater"),
    scelta("ComboSubModel2", 69),
    scelta("ComboSubNumber", 70),
    // Picked from its list; a project file may hold any text, which is
    // checked against the same bounds.
    scelta("ComboTextStageAngle", 71, U::Angolo, Q::Mai, "Stack floor angle", "-15- 15"),
    // Stage height under a stacked array: its accepted text is kept by the
    // page and reaches the state only through the stack total.
    numero("TextSP_H1", 72, Q::Mai, nullptr, U::Altezza, "  0-  4", "1", false, "floor/stage height", "Stack height"),
    // Shown only: the stacked subwoofers' height, written by the page.
    numero("HsubTot", -1, Q::Mai, nullptr, U::Altezza, "", "0", false, "+stacked sub height", "Stack height"),
});

} // namespace

std::span<const CampoVenue> campiVenue() { return kCampi; }

const CampoVenue *campoVenue(const char *nome)
{
    // Check boxes kept twice (Enabled and Value) answer with their Value entry.
    const CampoVenue *trovato = nullptr;
    // Trace for "SuspSUBYes": the Abilitato entry (63) is taken because nothing has been found
    // yet, then the Spunta entry (64) replaces it. A name listed once returns that entry whatever
    // its kind, and an unknown name returns nullptr.
    for (const CampoVenue &c : kCampi)
        if (std::strcmp(c.nome, nome) == 0 && (!trovato || c.tipo != TipoCampo::Abilitato))
            trovato = &c;
    return trovato;
}

QString didascaliaVoce(int voceProgetto)
{
    for (const CampoVenue &c : kCampi) {
        // The first entry with this number and a non-empty caption answers. Number 31
        // (ComboSubModel) has no caption, so it gives an empty string.
        if (c.voceProgetto != voceProgetto || !*c.didascalia)
            continue;
        // trimmed drops the table's padding, so "  Classic Theater" becomes "Classic Theater"
        // inside the quotes.
        const QString didascalia = QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.didascalia).trimmed());
        const QString blocco = QString::fromLatin1(c.blocco).trimmed();
        // Entry 3 gives FLOOR "Lenght", and entry 20 gives Coverage Area "Begin" once the block's
        // leading space is trimmed. Entry 22 has no block, so it gives "Suspended" alone.
        return blocco.isEmpty() ? didascalia : blocco + QLatin1Char(' ') + didascalia;
    }
    return {};
}

QString IngressiVenue::range(const QString &campo) const
{
    // A range moved at run time wins over the table's. Otherwise the table's range is used, and an
    // unknown name or an entry without a range gives an empty string.
    if (const auto it = m_rangeMossi.constFind(campo); it != m_rangeMossi.cend())
        return *it;
    const CampoVenue *c = campoVenue(campo.toLatin1().constData());
    return c ? QString::fromLatin1(c->range) : QString();
}

void IngressiVenue::impostaRange(const QString &campo, const QString &range)
{
    // insert replaces any earlier override for the same field. Nothing here removes an override,
    // so after this the table's range is no longer read for that field.
    m_rangeMossi.insert(campo, range);
}

double mostrato(double valoreStato, UnitaCampo unita, const UnitaMisura &u)
{
    // Heights scale like lengths: 10 m in imperial shows as 32.8083. Angles and counts pass
    // through unchanged, and before a system is chosen the factor is 1.
    return unita == UnitaCampo::Lunghezza || unita == UnitaCampo::Altezza ? u.metriMostrati(valoreStato)
                                                                          : valoreStato;
}

double inStato(double valoreMostrato, UnitaCampo unita, const UnitaMisura &u)
{
    // The inverse: 32.8083 shown in feet returns 10 m to the state.
    return unita == UnitaCampo::Lunghezza || unita == UnitaCampo::Altezza ? u.metriDaMostrati(valoreMostrato)
                                                                          : valoreMostrato;
}

} // namespace qlx
