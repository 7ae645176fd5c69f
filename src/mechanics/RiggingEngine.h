#pragma once
// Rigging mechanics, pure: the flown rigging engine with its component checks,
// the flybar hole rule shared with the venue page's pin test, the KAR705-A
// bracket pins, the stack masses and the stacked stability test. No widget is
// touched; every result comes back as a record plus the texts to show.
//
// Usage (array page, after a splay pick or a FRONT/REAR / pick-point click):
//     std::optional<rig::IngressoRigging> in = rig::ingressoDaEditore(state);
//     // (or fill in.codiceModello, numeroCasse, ... yourself)
//     rig::EsitoRigging e = rig::calcolaRigging(state.meccanica, *in);
//     if (!e.eseguito) { show e.avviso if not empty; keep the boxes; }
//     e.messaggioNegativo  -> OK box "Mechanical Test Result : NEGATIVE"
//     e.verdetto           -> the verdict picture (models 1..3)
//     rig::dueTiriImpossibile(state.meccanica) -> banner "TWO HOIST HANGING NOT POSSIBLE!"
//     state.meccanica.tag already judged ("OK" / "STOP").
//     state.meccanica.foroFuoriRange: the run's own verdict on its hole, read
//     through rig::foroFuoriRange(state) by every page; rig::testoForoFuori
//     gives its banner text, rig::testoPosizioneFlybar the position box.
//     rig::Pin705 p = rig::pin705(foroFlybar)   -> KAR705-A pins A/B, bracket, direction.
// Stacked array:
//     rig::EsitoStack st = rig::verificaStabilitaStack(rig::ingressoStack(state));
//     state.meccanica.tag = st.tag; show st.codice / st.avviso / st.label13_9 ...
//     rig::testoMassaStack(codiceModello, n, numSubStack, pesoSubStack) -> mass_stack text.
#include "state/ProjectState.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace qlx::rig {

inline constexpr double PI_RIG = 3.14159265358979;
inline constexpr double G_RIG = 9.8;        // newtons per kilogram
inline constexpr double SCARICO = 99998.0;  // a safety factor without load

// Messages (exact).
inline const char *const kPinFuori = "Pin out of max range ! Try different cabinet configuration.";
inline const char *const kPosizioneFuori = "Position out of max range ! Try different cabinet configuration";
inline const char *const kNegativo = "Mechanical Test Result : NEGATIVE";
inline const char *const kDueTiri = "TWO HOIST HANGING NOT POSSIBLE!";
// Guards of this program.
inline const char *const kTroppeRighe = "Rigging not computed: flown subwoofers and cabinets exceed 20 rows";
inline const char *const kNessunaCassa = "Rigging not computed: no cabinet in the array";
inline const char *const kGeometria = "Rigging not computed: the rear links carry no load at this flybar tilt";

// Tag of the Detailed Mechanics page.
inline const char *const kTagOK = "OK";
inline const char *const kTagSTOP = "STOP";
inline const char *const kTagNonTestato = "NOT TESTED"; // stacked model without stability data

// ---------------------------------------------------------------------------
// Model tables.
struct Modello {
    catalogo::CodiceModello codice = catalogo::Kar703;
    // Cabinet
    double P, mCab, d, alfa, mSub, sy0, syStep, subX, subY0;
    // Flybar
    double mFly, xFly, yFly, xOffFront, xOffRear, yOff, yOffSub, passo;
    int foroMax;
    // Link forces
    double beta, H, L, refDx, refDy;
};
// The model the mechanics compute: no model yet is taken as the KAR703-A.
catalogo::CodiceModello modelloCalcolato(catalogo::CodiceModello codiceModello);
const Modello &modello(catalogo::CodiceModello codiceModello);
QString nomeModello(catalogo::CodiceModello codiceModello); // of modelloCalcolato

// ---------------------------------------------------------------------------
// Flybar geometry (shared by the engine and the pin test).
struct Baricentro {
    double Xg = 0, Yg = 0; // mm, flybar frame before tilt
    double massa = 0;      // kg: flybar + cabinets + flown subwoofers
};
// splay[i], i = 2..n: splay between cabinet i-1 and i, top-down (degrees).
// Needs n >= 1 and s >= 0.
Baricentro baricentroFlybar(const Modello &m, int n, int s, bool flagFront,
                            const std::array<double, 21> &splay);

// Hole (models 1..3) or bracket position (KAR705-A): Round(q / passo) + 1 with
// q = Xg + tan(tilt) * Yg, halves to even, taken wide: a value beyond the
// 16-bit range (a tilt near +-90) or not a number saturates, so the range
// check still calls it out of range.
int foroFlybar(const Modello &m, const Baricentro &b, double angoloFlybarGradi);
// The same rule on the quotient alone (q / passo).
int foroDaQuoziente(double q);

struct EsitoForo {
    bool fuoriRange = false;
    QStringList messaggi; // in the order the checks run
};
EsitoForo verificaForo(catalogo::CodiceModello codiceModello, int foro);
// The banner's words for a hole or position the range check refused.
QString testoForoFuori(catalogo::CodiceModello codiceModello, int foro);
// A flown design whose hole or position lies outside its flybar: the mechanics
// refuse it, and no page shows or prints its position, loads or verdict. The
// verdict is the one kept with the hole by the run that found it (the rigging
// or the venue page's pin test), never the hole judged again apart from it.
bool foroFuoriRange(const ProjectState &s);
// The flybar-position box of the array page and the report: the hole, or the
// KAR705-A's pins; no hole or pin for one the verdict refused.
QString testoPosizioneFlybar(const ProjectState &s);

// KAR705-A pins of a bracket position 1..44.
struct Pin705 {
    int pinA = 0, pinB = 0;
    bool fronte = true;   // odd position: front image
    int staffa = 0;       // Staffa705 index (pinB - 1)
    QString direzione;    // "(front position)" / "(reverse position)"
};
Pin705 pin705(int posizione);

// The venue page's pin test on the aiming result: writes angoloFlybar,
// massaTotale and foroFlybar (and judges the mechanics tag) of a flown array
// from angoliCalc(1) and angoliOut(2..N). A stacked array clears them.
struct EsitoPinTest {
    bool eseguito = false;
    EsitoForo foro;
};
EsitoPinTest pinTest(ProjectState &s);
// A stacked array hangs from nothing: the flown rigging results go back to
// none, keeping the user's pick-point choices and the Processor verdict.
void azzeraRiggingVolato(TestMeccanico &t);
// The mounting and pick-point choices the design offers: the flybar rule
// (catalogo::scelteFlybar) for the model the mechanics compute, flown or
// stacked. The array page's boxes, the venue page's recompute, every rigging
// run and the Processor Setting guard ask this one rule.
catalogo::ScelteFlybar scelteOfferte(const DatiVenue &v);
// A design keeps only the mounting and pick-point choices it offers
// (scelteOfferte): a REAR or two-pick-point choice made for another design
// goes back to FRONT or one pick point, the latter with no hoist load left
// and the tag judged for one point. True when a choice was dropped.
bool lasciaScelteNonOfferte(ProjectState &s);

// The design now, as a result worked out for it records it.
ProgettoMeccanico progettoMeccanico(const ProjectState &s);
// Whether the array page's results are those of the design now: its rigging
// run and, for a stack, the stack's mass and stability test. A page that
// shows them has them worked out again first when they are not.
bool risultatiDelProgetto(const ProjectState &s);

// Auto H: the maximum suspension point 0.5 m lower, when the array's lowest
// point (flown subwoofers included) still stays 0.5 m above the floor there.
std::optional<double> puntoSospAbbassato(const ProjectState &s);
// The same, stepping down from the height `da` (metres) rather than the one held.
std::optional<double> puntoSospAbbassato(const ProjectState &s, double da);

// ---------------------------------------------------------------------------
// Safety factors.
enum class ClasseSF { Verde, Giallo, Arancio, Rosso };
// The lower bound of each class but red, best class first: a factor at a
// bound belongs to the class above it.
inline constexpr std::array<double, 3> kSoglieSF = {7.0, 4.0, 1.5};
ClasseSF classeSF(double m); // by kSoglieSF; below the last (and NaN) red

// MINIMO / MinMin / MINIMO2 / MAXIMO2 of the checks.
double MINIMO2(double a, double b);
double MAXIMO2(double a, double b);

// ---------------------------------------------------------------------------
// The flown rigging engine.
struct IngressoRigging {
    catalogo::CodiceModello codiceModello = catalogo::NessunModello;
    int numeroCasse = 0;                // N
    int numSubSospesi = 0;              // S
    bool flagFront = true;
    bool flag1PP = true;
    double angoloTop = 0.0;             // top cabinet's angle, degrees (negative aims down)
    std::array<double, 21> splay{};     // 2..N, top-down
};

// The rigging inputs of the design, angles aside: its model, cabinets and
// flown subwoofers, and the flybar choices it keeps (scelteOfferte). Every
// run, the array page's and the Processor Setting guard's, starts from these.
IngressoRigging ingressoDelProgetto(const ProjectState &s);

// The rigging inputs from the top angle and the splay rows ComboBX(S + 2 ..
// S + N) of `righe` (indexed by row). nullopt when the top angle or a needed
// row holds no angle.
std::optional<IngressoRigging> ingressoDaAngoli(const ProjectState &s, std::optional<double> top,
                                                const RigheSplay &righe);

// Per chain position forces (1..N), for display and tests.
struct Forze {
    std::array<double, 21> F{}, S{}, T{};
};

struct EsitoRigging {
    bool eseguito = false;
    QString avviso;                   // a guard's reason when not run (banner)
    bool messaggioNegativo = false;   // single-point NEGATIVE message
    EsitoForo foro;                   // the hole of this run, judged with its figures
    std::optional<ClasseSF> verdetto; // models 1..3
    double Xg = 0, Yg = 0;
    // Link loads of the page's boxes, unrounded, before the mass unit.
    double linkFront = 0, linkRear = 0; // kg: the link forces over g
    Forze forze;
};

// The checks on the chain forces (1..N): models 1..3 write the allowed
// loads, loads, six factors and their minimum; KAR705-A its seven
// component factors (sf[1..7]). A factor is never negative.
void verifiche13(TestMeccanico &t, const Forze &f, int N, catalogo::CodiceModello codice);
void componenti705(const Forze &f, int N, std::array<double, 8> &sf);

// Writes state's TestMeccanico (and the KAR705-A factors), judges its tag.
// A run that computes writes the whole record: no figure of an earlier run
// (another model's component loads, a hole) stays beside its own; the
// choices, and the tag of a run that stops, are kept.
EsitoRigging calcolaRigging(TestMeccanico &t, const IngressoRigging &in);

// The two-hoist rule: hung from two pick points, a hoist whose load is zero
// or less makes the hang impossible. The array page's banner, the mechanics
// tag (and so the Processor Setting guard) and the report all judge by it.
bool dueTiriImpossibile(const TestMeccanico &t);

// The mechanics tag of a flown array from the last results: "STOP" for an
// impossible two-hoist hang, else "OK".
QString tagVolato(const TestMeccanico &t);

// Front and rear link loads shown for models 1 to 3, kilograms before the
// mass unit: the half loads the Detailed Mechanics sheet shows in newtons,
// rounded there, over g.
double caricoLinkAnteriore(const TestMeccanico &t);
double caricoLinkPosteriore(const TestMeccanico &t);

// The unit a model's link loads are shown in: the design's mass unit, but
// kilograms for the KAR705-A in either unit system (its loads come from the
// component table, which is metric).
inline UnitaMisura unitaCarichiLink(catalogo::CodiceModello modello, const UnitaMisura &unita)
{
    return modello == catalogo::Kar705 ? UnitaMisura::metrica() : unita;
}

// The texts of the load boxes, the same on the array page, the preview and
// the print: the link loads in their unit (unitaCarichiLink), the pick loads
// in the design's mass unit, each rounded to whole units; "--" for a design
// not flown, a rigging that has not run for it, or a hole its last run found
// out of range. Pick loads that both round to 0 (one pick point, or no run
// yet) read "--" as well, and leave presaConCarico false.
struct TestiCarichi {
    QString linkFront, linkRear;
    QString presaFront, presaRear;
    bool presaConCarico = false;
};
TestiCarichi testiCarichi(const ProjectState &s);

// The rigging inputs from the splay editor as the array page last accepted
// it (the typed grid angle in manual mode when on, else the computed top).
std::optional<IngressoRigging> ingressoDaEditore(const ProjectState &s);


// Rear bracket: the direction whose factor governs (the smaller one).
struct DirezioneRear {
    bool negativa = false;  // the most negative force governs
    double carico = 0;      // N, signed
    double ammesso = 0;     // N
};
DirezioneRear direzioneRear(const TestMeccanico &t);

// ---------------------------------------------------------------------------
// Stacked array.
// Total mass of the stack panel (mass_stack) as text.
QString testoMassaStack(catalogo::CodiceModello codiceModello, int n, int numSubStack, int pesoSubStack);

struct IngressoStack {
    catalogo::CodiceModello codiceModello = catalogo::NessunModello;
    int numeroCasse = 0;
    double baseTilt = 0.0;               // angoliCalc(1)
    std::array<double, 21> angoliOut{};  // 2..N, bottom pair first
    int numSubStack = 0;
    catalogo::CodiceSub tipoSubStack = catalogo::NessunSub;
    bool subCollegati = false;
    bool flagSospeso = false;
    double angoloStage = 0.0;
};
// A stack with no subwoofer under it stands on none, whatever stackable model
// was picked last.
IngressoStack ingressoStack(const ProjectState &s);

struct EsitoStack {
    QString procedura;     // "stack_ka", "stack_ka701", "stack_mzr32" or empty
    std::optional<VerdettoStack> verdetto; // none when no procedure ran
    bool nonTestato = false; // stacked with no stability data
    double X = 0, Y = 0, M = 0;
    QString label13_9, label13_2; // "Xg = .. Yg = ..", mass
    QString avviso;        // stackWarning caption
    unsigned coloreAvviso = 0; // RGB as 0xRRGGBB; 0 when unchanged
    QString tag;           // mechanics page tag after the run
    QString didascaliaSub; // print preview's SubSuspSTACKED caption (empty: unchanged)
    bool doppio = false;   // SUBstkdoppio shown
    bool bianco = false;   // bianco shown
};
EsitoStack verificaStabilitaStack(const IngressoStack &in);

// The stacked subwoofers as the report names them ("stacked KAB406-A num: 2",
// "stacked MZB604 linked num: 1"); empty for no stackable model.
QString didascaliaSubStack(catalogo::CodiceSub tipoSubStack, int numSubStack, bool subCollegati);

// The shared computation of the three stack procedures (exposed for tests).
struct CostantiStack {
    double mc, p, d, phi;
    double mBase, xBase, yBase;
    double ms, h, cs, xs, ys0;
    double shiftX, shiftY0, W;
};
EsitoStack stackCalcolo(const CostantiStack &k, const IngressoStack &in, int nSub, bool conBase);

} // namespace qlx::rig
