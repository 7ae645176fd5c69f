#pragma once
// The venue page's input rules without any widget: range strings and their
// check, the coverage-range rebuild, the per-model and per-subwoofer values,
// the flown-subwoofer limit and the height checks. The page's handlers
// (VenueInputs) read their widgets, call these and write the results back.
#include "platform/Catalogo.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace qlx {

// ---- Range strings -------------------------------------------------------
// Seven characters: minimum right-aligned in 1..3, "-", maximum in 5..7.
// Bounds are whole metres (or plain numbers for fields without a unit).
struct LimitiRange {
    int min = 0;
    int max = 0;
};

std::optional<LimitiRange> leggiRange(const QString &range);
// "  3- 50" from 3 and 50.
QString componiRange(int min, int max);
// A whole number (halves to even) padded on the left to three characters;
// four or more digits come back unpadded.
QString formattaLimite(double n);

// A metre bound as the user sees it: converted to display units and rounded
// to a whole display unit, so every whole-unit default stays inside its range.
int limiteVisualizzato(int limiteMetri, double fattoreLunghezza);

// "Value must be in range: [min,max]".
QString messaggioRange(int min, int max);

struct EsitoRange {
    bool ok = false;
    QString messaggio; // empty when nothing is to be shown
    std::optional<double> valore; // the number read, when it was one
};

// The range check of a field's text. fattoreLunghezza 1 compares the number
// with the bounds as they stand; for a length field in feet the bounds are
// converted to whole feet first (message in feet as well). Empty text: not
// ok, no message. Text that is no number (a pasted word, a lone or doubled
// separator): not ok, with the range message.
EsitoRange controllaRange(const QString &val, const QString &range, double fattoreLunghezza = 1.0);
// Same, with the number already parsed (the check a typed value passes).
bool entroRange(double valoreVisualizzato, const QString &range, double fattoreLunghezza = 1.0);
// The coverage begin's check against the coverage end (both in display
// units): the refusal's message when the begin is not before the end.
std::optional<QString> inizioOltreFine(double inizio, double fine);
// The coverage end's check against the coverage begin, the same rule seen
// from the other side: the refusal's message when the end is not after it.
std::optional<QString> fineEntroInizio(double fine, double inizio);
// A plane switched off (by its own box or by an option that turns it off)
// takes the coverage end back to what is left: refused when that end would
// not lie past the begin. The begin in display units, unit its name ("m").
std::optional<QString> pianoSenzaZona(int piano, double fine, double inizio, const QString &unita);

// Keys a numeric field lets through besides Backspace, Tab and Enter.
bool carattereNumericoAmmesso(QChar c, QChar separatore);

// ---- Coverage ranges -----------------------------------------------------
struct PianoCampi {
    bool attivo = false;
    double distanza = 0.0; // display units
    double lunghezza = 0.0;
};

struct EsitoCopertura {
    QString rangeFine;   // new range string of the coverage end
    QString rangeInizio; // new range string of the coverage begin
    std::optional<double> fineTagliata; // new coverage end, display units, when it had to shrink
    std::optional<double> fineAlzata;   // new coverage end, display units, when it had to grow
};

// The coverage end may reach the far end of the floor or of an active plane;
// the coverage begin's range widens to 3..90. The end may be as short as the
// aiming makes it: the far end of an active plane that ends before the end's
// own minimum (the aiming stops the zone there), or, with the classic
// theatre, the first balcony's front. An end left below the minimum this
// gives grows to it. Inputs in display units; rangeFine is the end's own
// range (its minimum is where the lowering starts); the range stays in whole
// metres, its minimum low enough for the shortest such end as shown.
EsitoCopertura aggiornaRangeCopertura(double pavimento, const PianoCampi &p1, const PianoCampi &p2,
                                      double fineCopertura, const QString &rangeFine,
                                      double fattoreLunghezza, bool teatro = false);

struct EsitoAllungamento {
    double pavimento = 0.0; // new floor length, display units
    QString rangeFine;      // coverage end's range with the new maximum
};

// A coverage end within 5 display units of the floor's end lengthens the floor
// by 10, never past the floor's own maximum. nullopt: nothing changes.
std::optional<EsitoAllungamento> allungaPavimento(double fineCopertura, double pavimento,
                                                  const QString &rangeFine,
                                                  const QString &rangePavimento,
                                                  double fattoreLunghezza);

struct EsitoSpintaPiano {
    QString range;                    // the plane distance's new range string
    std::optional<double> distanza;   // new start of the plane, display units, when pushed
};

// A new coverage begin b moves a plane's minimum distance to b + 1 and pushes
// a plane that starts at or before b, or before that minimum. The range never
// becomes empty and the plane's start always lies inside it.
EsitoSpintaPiano spingiPiano(double inizioCopertura, double distanzaPiano, const QString &rangePiano,
                             double fattoreLunghezza);

// ---- Models ---------------------------------------------------------------
struct ModelloArray {
    QString nome;            // "KAR703-A"
    catalogo::CodiceModello codice;
    double altezzaCassaCm;
    double offsetFlybar;     // m
    int limiteAngoloMin;
    int limiteAngoloMax;
    int primoSosp, ultimoSosp; // cabinet list while flown
    QString defaultSosp;
    int ultimoStack;           // 0: never stacked; else "1".."ultimoStack"
    QString defaultStack;
    QStringList subLiberi;     // free/floor subwoofer list
    QStringList subSospesi;    // flown subwoofer list
    QStringList subStack;      // stacked subwoofer list
};

// The four models in the order of the model list.
const QList<ModelloArray> &modelliArray();
const ModelloArray *modelloPerNome(const QString &nome);
const ModelloArray *modelloPerCodice(catalogo::CodiceModello codice);
QStringList numeriDa(int primo, int ultimo);

// ---- Subwoofers ------------------------------------------------------------
inline const QString kNoSub = QString::fromLatin1(catalogo::kNessunSub);
// Ends a stacked MZB604-A or MZB607-A that is not linked to the array.
inline const QString kScollegato = QStringLiteral(" unlinked");

struct ModelloSub {
    QString nome;
    catalogo::CodiceSub codice;
    double altezzaLibero; // m
    double altezzaStack;  // m (0: cannot be stacked)
    int massaStack;       // kg
    QString testoReport;
};

const ModelloSub *subPerNome(const QString &nome);
const ModelloSub *subPerCodice(catalogo::CodiceSub codice);

// Every subwoofer choice the venue page's lists offer for some model:
// free-standing, and flown or stacked ("- no sub -" included). The project
// file's subwoofer entries are checked against them.
QStringList sceltePossibiliSubLiberi();
QStringList sceltePossibiliSubSospesi();

struct SceltaSubStack {
    catalogo::CodiceSub codice = catalogo::NessunSub;
    int massa = 0;
    std::optional<bool> collegati; // set by the MZB items only
    QStringList numeri;            // count list for this model and array; empty: unchanged
};

// A pick of the flown/stacked combo while stacked.
SceltaSubStack sceltaSubStack(const QString &voce, catalogo::CodiceModello codiceModello);

// How many KAR709-AS may fly above N KAR701-A.
int limiteSubSospesi(int numeroCasse);
QString messaggioLimiteSub(int numeroCasse);

// ---- Heights ---------------------------------------------------------------
struct DatiAltezza {
    bool sospeso = true;
    bool autoH = true;
    double puntoSospMax = 0.0;      // m
    double altezzaSospensione = 0.0;
    double offsetFlybar = 0.0;
    double altezzaCassaCm = 0.0;
    double altezzaHcb = 0.0;        // m
};

struct EsitoAltezzaArray {
    bool ok = false;
    double top = 0.0; // m, the array top the test used
};

// Do N cabinets fit under the array top? Flown: the bottom must stay at least
// 50 cm above the floor. A stacked array's top is its stack plus the same N
// cabinets, so the test would only ask for a stack of 0.5 m, whatever N; the
// stage box itself allows stacks down to 0.2 m and never runs this test, so a
// count is not refused for it: a stacked array always fits.
EsitoAltezzaArray verificaAltezzaArray(const DatiAltezza &d, int numeroCasse);

// Does a flown array of N cabinets hung from the proposed top P (metres) keep
// its flybar and more than 50 cm below it?
bool verificaAltezzaSospensione(double P, int numeroCasse, double altezzaCassaCm, double offsetFlybar);

struct TotaleStack {
    double totale = 0.0;     // display units
    bool minimo = false;     // raised to the 0.2 m floor
};
TotaleStack totaleStack(double palco, double subStack, double fattoreLunghezza);

} // namespace qlx
