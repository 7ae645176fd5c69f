#pragma once
// The array aiming engine: height of the array, first-cabinet angle, target
// coverage angle, cabinet-count check and the splay algorithms of every model.
// Pure code over the project state: no widget is touched. Whatever the run
// has to say on the venue page (banner, message boxes, diagnostic boxes,
// coverage fields) comes back in an EsitoCalcolo for the page to show.
//
// The page's CalcolaArray is:
//     if (!ricalcoloAuto) LoadVenueDATA();          // capture, page side
//     EsitoCalcolo e = mira::calcolaArray(state, pagina);
//     apply e.campi to the boxes; e.avvisi to the banner, in order;
//     if (e.conteggioRifiutato) { ingressiVenue.numeroCasse := *e.tagComboNumero;
//                                 ripristinaModifica() at most once per
//                                 outermost recompute; }
//     e.messaggi as OK message boxes;
//     if (e.caricaOutAng) caricaOutAng();            // columns from righeColonna()
//     if (e.attivaSpirale) Check2 checked (its handler reruns ricalcola).
#include "state/ProjectState.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace qlx::mira {

// pi as the aiming formulas take it, everywhere.
inline constexpr double PI_MIRA = 3.14159265358979;
// targetAngleH's marker for an impossible top-height target.
inline constexpr double TARGET_IMPOSSIBILE = -2500.0;

// ---------------------------------------------------------------------------
// What the engine reads from and keeps in the venue page besides the project
// state. The page owns one for its whole life and keeps the input members in
// step with its controls (or copies them in before each run).
struct PaginaMira {
    // Read only.
    bool autoH = true;            // SuspFLG_Auto ("Auto H") checked
    bool teatroClassico = false;  // Check_theater checked
    bool pl1SedutoBox = false;    // PL1FlgSeated checked (plane audience ear height)
    bool pl2SedutoBox = false;    // PL2FlgSeated checked
    bool ignoraCheckCop = true;   // ingoraCheck_cop checked (J-aware check off)
    // Read and written by the engine.
    bool newALG = true;           // top-height variant; a run may leave it for itself only
    double x = 0.0;               // hidden box x: distance of the last balcony aim point
    double y = 0.0;               // hidden box y: its height (the KAR705-A aiming reads it)
    double coperturaAngolare = 0.0; // target handed to the last alg2 (autosplay check reads it)
};

// One addition to the venue banner.
enum class ProceduraBanner {
    AggiungiWarningVenue, // the usual banner procedure (" - " separator, repeats ignored)
    AccodaSenzaFreccia    // autosplay hint: glued to the caption's end, label shown, no arrow, no blink
};

struct AvvisoBanner {
    QString testo;
    ProceduraBanner procedura = ProceduraBanner::AggiungiWarningVenue;
    bool fermaLampeggio = false; // run timerOff right after adding (arrow shown, not blinking)
    bool operator==(const AvvisoBanner &) const = default;
};

// Texts for the venue page's boxes; an empty optional leaves the box alone.
struct CampiMira {
    std::optional<QString> text5, text6, text7, text8;   // "Alfa°", "Beta°", "hcb", "Venue°"
    std::optional<QString> betaPrimo, betaTotale, extraBalcony;
    std::optional<double> coverageAngle;                 // degrees, rounded for the label coverageAngle
    bool senzaCopertura = false;          // no splay computed: the label shows no angle
    std::optional<QString> testoCovEnd;   // TextCOV_end text (display units), last write wins
    bool covEndAccorciata = false;        // TextCOV_end fore colour red and cov_warning shown
    std::optional<QString> testoCovBegin; // TextCOV_begin text (whole display units)
    bool covBeginRosso = false;           // TextCOV_begin back colour red
    bool xyScritti = false;               // write numText(pagina.x / .y) into the boxes x and y
};

// Everything one aiming run asks the page to do.
struct EsitoCalcolo {
    QVector<AvvisoBanner> avvisi;   // banner additions, in the order the run made them
    QStringList messaggi;           // OK-only message boxes, in order
    bool conteggioRifiutato = false;// flown count rejected: numeroCasse is already back to
                                    // numeroCassePrec; the page restores the last change
    std::optional<QString> tagComboNumero; // ComboArrayNumber's new accepted count on a rejection
    bool newALGSpento = false;      // the top-height target was out of reach: this run aimed at the bottom one
    bool attivaSpirale = false;     // J shape asked for an MZR502-A: check Check2 after the columns
    bool caricaOutAng = false;      // the run reached the display: write every angle column
    QString motivoSenzaSplay;       // the banner text of this run that says why no splay was computed
    CampiMira campi;
};

// Working context of one run (also what the single steps below take).
struct Mira {
    ProjectState &s;
    PaginaMira &p;
    EsitoCalcolo &esito;
};

// ---------------------------------------------------------------------------
// The aiming driver's computation (flown and stacked branches, count check,
// splay algorithm, J shape). Never captures inputs: the page does that first.
EsitoCalcolo calcolaArray(ProjectState &s, PaginaMira &p);

// angoliCalc(2..20) and angoliOut(1..20) := 0; angoliCalc(1) is kept.
void resetAngoli(ProjectState &s);

// Texts of rows 1..20 (index 0 = row 1) of an angle column as caricaOutAng
// writes them: "--" unused, "0" for subwoofer rows, angles as plain number text.
// daCalc: the splays from angoliCalc (Text10) instead of angoliOut (TEXTANG,
// Text4, Text9, Text11).
std::array<QString, 20> righeColonna(const ProjectState &s, bool daCalc = false);

// ---------------------------------------------------------------------------
// Geometry (all lengths metres, angles degrees).
double gradi(double radianti);
double radianti(double gradi);
double pendenzaFloor(const ProjectState &s);          // s: floorAltezza / floorLunghezza
double orecchioFloor(const ProjectState &s);          // e: 1.0 seated, 1.75 standing
double altezzaTop(const ProjectState &s, const PaginaMira &p); // H of a flown array
int classeCopertura(double coperturaFine);            // 0..3

double puntohcb(const ProjectState &s, const PaginaMira &p);
double targetAngle(Mira &m);
double targetAngleH(Mira &m);       // may return TARGET_IMPOSSIBILE; may warn
double firstAngle(Mira &m);
double firstAngleH(Mira &m);
double angoloExtraBalcony(Mira &m);  // may shorten coperturaFine
double angoloExtraBalconyH(Mira &m);

// Plane checks of the plane fields: true (with the message to show) refuses the entry.
struct EsitoInters {
    bool incrocio = false;
    QString messaggio;                    // empty when accepted
    bool xyScritti = false;               // balconyInters wrote pagina.x / pagina.y
    std::optional<QString> balconyTest;   // text for the hidden box balconyTest
};
EsitoInters venueBalconyInters(const ProjectState &s);
EsitoInters balconyInters(const ProjectState &s, PaginaMira &p);

// Stacked base tilt.
double firstAngleStack(Mira &m);
double targetAngleStack(Mira &m);
double filtra_Angolo(Mira &m, double &alfa);
// Snap of a tilt inside the limits by the model's steps (no clamping).
double snapAngoloBase(catalogo::CodiceModello codiceModello, double alfa);

// Splay limit and count check.
double angMaximo(const ProjectState &s, const PaginaMira &p, double angolo);
bool checkCopertura(Mira &m, double angolo);
// J-aware mode (algJAttivo and ingoraCheck_cop clear) with a usable table row for N.
bool modoJ(const ProjectState &s, const PaginaMira &p);
// True when the aiming-table set is all zero (its file was missing).
bool tabellaVuota(const ConfigArray &c);

// Splay algorithms.
void alg2(Mira &m, double &angCop);
void alg3(Mira &m, double &angCop);
void alg4(Mira &m, double angCop);
void newAlg4(Mira &m);
void curvaturaJ(Mira &m);

// ---------------------------------------------------------------------------
// After the run (called by ricalcola and by the flybar pin test).

// Autosplay fit check: the hint to glue to the banner, if any. text11 holds
// the texts of Text11(1..20) (index 0 = row 1).
std::optional<AvvisoBanner> checkAutosplay(const ProjectState &s, double coperturaAngolare,
                                           const QStringList &text11);
// Same, with the rows that caricaOutAngVenue writes from the state.
std::optional<AvvisoBanner> checkAutosplay(const ProjectState &s, const PaginaMira &p);

// Ground-subwoofer advice: texts for TextSUB_Model, TEXTSub_number, TEXTSub_pos
// (an empty optional leaves the box unchanged), for the free-standing
// subwoofer `sub` picked in ComboSubModel and the count ComboSubNumber shows.
struct ConsiglioSub {
    std::optional<QString> modello, numero, posizione;
};
ConsiglioSub subcalc(const ProjectState &s, catalogo::CodiceSub sub, const QString &comboSubNumber, bool indoor);

// Level conditions into s.condizioni.
void SPL_condizioni(ProjectState &s);
double Log10(double x);

// ---------------------------------------------------------------------------
// Texts of the messages and warnings (exact).
namespace testi {
QString troppoBasso(int n);             // "Warning: too low height for box N; ..."
QString cassePoche(int n, int nPrec);   // " -> N is a low cabs' number, value -> P restored!"
inline const char *const kLowCabs = "( low cabs' number warning )";
inline const char *const kN2 = "errore di numero cabinet = 2 con ciclo per >2";
inline const char *const kN2Alg3 = "errore di numero cabinet = 2 con ciclo per >2 (alg3)";
inline const char *const kJMzr = "J-shape deisgn not available yet with MZR-502A model";
QString angoloPerso(double gradi);      // "Warning!  Lost coverage angle with J Shaped Line Array: x°"
inline const char *const kCod1 = "autosplay angle doesn't fit target, try changing array number, use more cabs (+) (cod.1)";
inline const char *const kCod2 = "autosplay angle doesn't fit target, try changing array config (cod.2)";
inline const char *const kCod3 = "autosplay angle doesn't fit target, try changing array number, use less cabs (-)  (cod.3)";
// Guards of this program (no splay computed instead of a division by zero).
inline const char *const kTabellaVuota = "Warning: aiming table not loaded, splays not computed";
inline const char *const kInizioZero = "Warning: coverage begin at 0, splays not computed";
inline const char *const kUnaCassa = "Warning: one cabinet has no splay to share the coverage, splays not computed";
inline const char *const kInizioFine = "Warning: coverage begin not before coverage end, splays not computed";
inline const char *const kTargetIrraggiungibile =
    "Warning: coverage target not reachable from this array height, splays not computed";
inline const char *const kFineSopraArray = "Warning: coverage end above the array's top, splays not computed";
QString rigaJMancante(int n);           // no table row (N > 16)
QString rigaJNonValida(int n);          // entry t outside 0 <= t < N
} // namespace testi

} // namespace qlx::mira
