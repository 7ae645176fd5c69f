/*
 * Turns the project state into the Detailed Mechanics sheet's texts and colours. schedaMeccanica
 * reads the mechanics record, the venue data and the model's heights, fills the 31 boxes and the
 * KAR705-A pin panel, and for a stacked array hands the half-built sheet to schedaStack, which
 * blanks every flown figure. Every safety factor passes through testoFattore for its text and
 * through coloreClasse, on the unrounded value, for its colour. The two legends take their bounds
 * from the same kSoglieSF ladder that classeSF uses, so legend, text and colour stay in step.
 */
#include "mechanics/MechanicsSheet.h"

#include "platform/NumberText.h"
#include "mechanics/RiggingEngine.h"

#include <cmath>
#include <utility>

namespace qlx::rig {

namespace {

// Rounds half to even at d decimals before numText writes the value, so every box on the sheet
// rounds the same way.
QString dec(double v, int d) { return numText(roundHalfEven(v, d)); }

// fattore returns SCARICO for a zero or NaN load, and such a factor reads "unloaded".
// schedaMeccanica later detects this case by matching that exact text.
QString fattoreTesto(double sf) { return sf == SCARICO ? QStringLiteral("unloaded") : testoFattore(sf); }

// A bound as the legend writes it: its shortest text ("7", "1.5").
QString soglia(int i) { return QString::number(kSoglieSF[size_t(i)]); }

// A stack hangs from nothing: no flybar, no pick point, no hoist and no
// rigging component, whatever an earlier flown design left in the record.
// What stays is what a stack has: its model, its cabinets and its lowest
// point; the stability test gives the rest.
Scheda schedaStack(Scheda k, const QString &lcp)
{
    // k is taken by value: the caller's sheet is moved in, and the blanked copy is returned.
    k.stack = true;
    k.kar705 = false;
    k.dueTiri = false;
    k.stop = false;
    k.dueStaffe = false;
    k.staffa = -1;
    const QString niente = QStringLiteral("--");
    k.foroN705 = k.rearfront705 = k.pinA = k.pinB = niente;
    // Boxes 0 and 1 keep the type and the cabinet count. Boxes 2..30 lose their text, and box 8 is
    // then refilled with the lowest point.
    for (int i = 2; i <= 30; ++i)
        k.box[i] = niente;
    k.box[8] = lcp;
    // Cleared so that no safety-factor box keeps a class colour from the flown path.
    k.coloreSF = {};
    return k;
}

} // namespace

// Maps the class of the unrounded factor to green, yellow, orange or red. Rosso breaks out of the
// switch, and so does any value outside the enum, so both end on red.
QColor coloreClasse(double sf)
{
    switch (classeSF(sf)) {
    case ClasseSF::Verde:
        return QColor(0, 255, 0);
    case ClasseSF::Giallo:
        return QColor(255, 255, 0);
    case ClasseSF::Arancio:
        return QColor(255, 160, 0);
    case ClasseSF::Rosso:
        break;
    }
    return QColor(255, 0, 0);
}

QString testoFattore(double sf)
{
    // Rounded once, to one decimal, half to even. Only when the rounding moves the factor into
    // another class is it cut instead with floor(sf*10)/10. With a bound at 7, for example, 6.96
    // would round to 7.0 and change class, so it shows as 6.9.
    const double arrotondato = roundHalfEven(sf, 1);
    // The bounds lie on the one-decimal grid: rounding can only carry a
    // factor up onto a bound, never down below one.
    if (classeSF(arrotondato) != classeSF(sf))
        return numText(std::floor(sf * 10) / 10);
    return numText(arrotondato);
}

std::array<VoceLegenda, 4> legendaSF()
{
    // Each swatch is coloreClasse of the class's lower bound, and the last is coloreClasse(-1).
    // Legend and boxes therefore share one mapping.
    return {{{QStringLiteral(" OK   (SF>=") + soglia(0) + QLatin1Char(')'), coloreClasse(kSoglieSF[0])},
             {QStringLiteral(" OK   (") + soglia(1) + QStringLiteral("<=SF<") + soglia(0) + QLatin1Char(')'),
              coloreClasse(kSoglieSF[1])},
             {QStringLiteral(" OK  (") + soglia(2) + QStringLiteral("<=SF<") + soglia(1) + QLatin1Char(')'),
              coloreClasse(kSoglieSF[2])},
             {QStringLiteral(" NO  (SF<") + soglia(2) + QLatin1Char(')'), coloreClasse(-1)}}};
}

std::array<VoceLegenda, 4> legendaSFBreve()
{
    // Same bounds and colours as legendaSF, with only the wording and spacing shorter.
    return {{{QStringLiteral("SF >=") + soglia(0), coloreClasse(kSoglieSF[0])},
             {soglia(1) + QStringLiteral(" <=SF< ") + soglia(0), coloreClasse(kSoglieSF[1])},
             {soglia(2) + QStringLiteral(" <= SF < ") + soglia(1), coloreClasse(kSoglieSF[2])},
             {QStringLiteral("SF<") + soglia(2), coloreClasse(-1)}}};
}

Scheda schedaMeccanica(const ProjectState &s, bool autoH, std::optional<double> lcp)
{
    Scheda k;
    const TestMeccanico &t = s.meccanica;
    const DatiVenue &v = s.venue;
    const QString nome = rig::nomeModello(v.codiceModello);
    const int N = v.numeroCasse;
    // modelloCalcolato turns a code that has no catalogue model into the KAR703-A, so an unknown
    // code never takes the KAR705-A layout.
    k.kar705 = modelloCalcolato(v.codiceModello) == catalogo::Kar705;

    // Components 1..6 fill slots 0..5, the overall minimum fills slot 6, and component 7 fills
    // slot 7. Index 0 of sfComponenti705 is never shown.
    if (k.kar705) {
        // Safety factors: one just under a class bound never reads as the bound.
        for (int i = 0; i < 6; ++i)
            k.specOut705[i] = testoFattore(t.sfComponenti705[i + 1]);
        k.specOut705[6] = testoFattore(t.sfMinimo705);
        k.specOut705[7] = testoFattore(t.sfComponenti705[7]);
    }

    k.box[0] = nome + QLatin1Char(' ') + (v.flagSospeso ? QStringLiteral("Flown") : QStringLiteral("Stacked"));
    k.box[1] = QString::number(N);
    k.box[2] = nome;
    k.box[3] = t.flagFront ? QStringLiteral("FRONT") : QStringLiteral("REAR");

    // KAR705-A bracket, as the array page shows it.
    const bool inRange = !foroFuoriRange(s);
    if (k.kar705 && inRange) {
        if (!t.flag1PP) {
            k.dueStaffe = true;
        } else {
            const Pin705 p = pin705(t.foroFlybar);
            k.foroN705 = QString::number(t.foroFlybar);
            k.rearfront705 = p.direzione;
            k.pinA = QString::number(p.pinA);
            k.pinB = QString::number(p.pinB);
            k.staffa = p.staffa;
            k.staffaFronte = p.fronte;
        }
    } else if (k.kar705 && !t.flag1PP) {
        k.dueStaffe = true;
    }

    // For a one-point KAR705-A whose hole is out of range, pinA and pinB keep their "--" defaults,
    // so box 4 reads "Pin A: --  Pin B: --".
    if (!t.flag1PP)
        k.box[4] = QStringLiteral("--");
    else if (k.kar705)
        k.box[4] = QStringLiteral("Pin A: ") + k.pinA + QStringLiteral("  Pin B: ") + k.pinB;
    else
        k.box[4] = QString::number(t.foroFlybar);

    // The flybar angle is stored as minus the top angle (pinTest and calcolaRigging set it that
    // way), so the sign is turned back for display.
    k.box[5] = dec(-t.angoloFlybar, 2);
    // Flown with Auto H, the top sits the flybar offset below the highest suspension point; flown
    // without it, the typed suspension height is used. A stack's top is its cabinet column plus
    // the stage-box height altezzaHcb.
    if (v.flagSospeso)
        k.altezzaTopCluster = autoH ? v.puntoSospMax - s.modello.offsetFlybar : v.altezzaSospensione;
    else
        k.altezzaTopCluster = s.modello.altezzaColonnaMetri(N) + s.mira.altezzaHcb;
    const QString testoLcp = lcp ? dec(*lcp, 2) : QStringLiteral("--");
    // Returns before any flown figure is written. schedaStack keeps box 8 as the lowest-point
    // text.
    if (!v.flagSospeso)
        return schedaStack(std::move(k), testoLcp);
    k.box[6] = dec(k.altezzaTopCluster, 2);
    // The cabinet height is rounded to two metre decimals before it is multiplied. For example, a
    // 0.3483 m cabinet becomes 0.35, and 10 of them with a 0.1 m offset read 3.6.
    k.box[7] = dec(N * roundHalfEven(s.modello.altezzaCassaMetri(), 2) + s.modello.offsetFlybar, 1);
    k.box[8] = testoLcp;
    // The centre of gravity is shown divided by 1000, at two decimals.
    k.box[9] = QStringLiteral("(") + dec(t.cogX / 1000, 2) + QStringLiteral(" ; ") + dec(t.cogY / 1000, 2)
               + QStringLiteral(")");
    k.box[10] = numText(t.massaTotale);
    k.box[11] = numText(t.massaTotale);

    // In a two-point hang, the hoist loads are shown, and any load at or below zero sets stop.
    // This is the same rule dueTiriImpossibile applies.
    k.dueTiri = !t.flag1PP;
    if (k.dueTiri) {
        k.box[12] = dec(t.frontPickLoad, 1);
        k.box[13] = dec(t.rearPickLoad, 1);
        k.frontePositivo = t.frontPickLoad > 0;
        k.retroPositivo = t.rearPickLoad > 0;
        k.stop = !k.frontePositivo || !k.retroPositivo;
    } else {
        k.box[12] = k.box[13] = QStringLiteral("--");
    }

    // The rear bracket shows the direction whose factor governs.
    const DirezioneRear r = direzioneRear(t);
    // The load and its allowance are both halved, so every pair from box 14 to box 28 keeps the
    // ratio the test computed.
    k.box[14] = dec(r.carico / 2, 0);
    k.box[15] = dec(r.ammesso / 2, 0);
    k.box[16] = fattoreTesto(t.sfRearBracket);
    k.box[17] = dec(t.flybarShearLoad / 2, 0);
    k.box[18] = dec(t.flybarAllowedShear / 2, 0);
    k.box[19] = fattoreTesto(t.sfFlybarShear);
    k.box[20] = dec(t.flybarTensileLoad / 2, 0);
    // The allowance shown matches the load's sign: a negative tensile load is set against the
    // negative allowance.
    k.box[21] = dec((t.flybarTensileLoad >= 0 ? t.flybarAllowedTensilePos : t.flybarAllowedTensileNeg) / 2, 0);
    k.box[22] = fattoreTesto(t.sfFlybarTensile);
    k.box[23] = dec(t.linkShearLoad / 2, 0);
    k.box[24] = dec(t.linkAllowedShear / 2, 0);
    k.box[25] = fattoreTesto(t.sfLinkShear);
    k.box[26] = dec(t.linkTensileLoad / 2, 0);
    k.box[27] = dec(t.linkAllowedTensile / 2, 0);
    k.box[28] = fattoreTesto(t.sfLinkTensile);
    k.box[29] = fattoreTesto(t.sfCombined);
    // The KAR705-A takes the minimum of its seven components; the other models take verifiche13's
    // minimum over its six checks.
    const double minimo = k.kar705 ? t.sfMinimo705 : t.clusterMinSFCalc;
    // Written with testoFattore rather than fattoreTesto, so the minimum never reads "unloaded"
    // and always gets a class colour.
    k.box[30] = testoFattore(minimo);

    // Each pair is a box index and the factor that colours it. The colour follows the unrounded
    // value, while the "unloaded" check reads the box's text.
    const std::pair<int, double> fattori[] = {{16, t.sfRearBracket}, {19, t.sfFlybarShear}, {22, t.sfFlybarTensile},
                                              {25, t.sfLinkShear},   {28, t.sfLinkTensile}, {29, t.sfCombined},
                                              {30, minimo}};
    for (const auto &[i, sf] : fattori) {
        ColoreSF c;
        c.scarico = k.box[i] == QLatin1String("unloaded");
        c.sfondo = c.scarico ? QColor(0, 0, 0) : coloreClasse(sf);
        k.coloreSF[i] = c;
    }
    return k;
}

} // namespace qlx::rig
