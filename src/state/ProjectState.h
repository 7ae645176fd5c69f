#pragma once
// The program-wide project state: one record per group of shared variables,
// gathered in one object that the main window owns and hands to every page.
// Lengths are metres, angles degrees, masses kilograms unless a member says
// otherwise; nothing here ever holds feet or pounds.
#include "platform/Catalogo.h"
#include "state/Misure.h"
#include "state/UnitaMisura.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace qlx {

struct InfoProgetto {
    QString nomeProgetto;
    QString fonicoProgetto;
    QString dataProgetto;
    QString noteProgetto;
};

struct DatiVenue {
    bool floorSeduto = false;
    double floorLunghezza = 0.0;
    double floorAltezza = 0.0;
    double floorInclinazione = 0.0;
    bool pl1Attivo = false;
    // The plane's seated box as last captured: only so that the one-step undo
    // can put a seat change back (the aiming reads the box of each plane).
    bool pl1Seduto = false;
    double pl1Lunghezza = 0.0;
    double pl1Altezza = 0.0;
    double pl1Elevazione = 0.0;
    double pl1Distanza = 0.0;
    bool pl2Attivo = false;
    bool pl2Seduto = false;          // as pl1Seduto
    double pl2Lunghezza = 0.0;
    double pl2Altezza = 0.0;
    double pl2Elevazione = 0.0;
    double pl2Distanza = 0.0;
    double coperturaInizio = 0.0;
    double coperturaFine = 0.0;
    bool flagSospeso = false;
    bool flagStack = false;
    bool flagAutoH = false;
    double altezzaMinTrim = 0.0;
    double puntoSospMax = 0.0;
    double altezzaSospensione = 0.0;
    double altezzaStack = 0.0;
    double angoloStage = 0.0;        // -15 .. 15
    catalogo::CodiceModello codiceModello = catalogo::NessunModello;
    int numeroCasse = 0;             // stored through the 16-bit check
    int numeroCassePrec = 0;         // last accepted count (6 from the venue page load)
    int numSubSospesi = 0;
    bool subCollegati = false;
    bool subIndoor = false;          // SubFLG_inD checked (SubFLG_outD is its opposite)
    friend bool operator==(const DatiVenue &, const DatiVenue &) = default;
};

// Per-model values, set at start-up and by the model switch.
struct ValoriModello {
    int limiteAngoloMin = 0;
    int limiteAngoloMax = 0;
    double altezzaCassaCm = 0.0;
    double offsetFlybar = 0.0;       // metres

    double altezzaCassaMetri() const { return metriDaCentimetri(altezzaCassaCm); }
    // `n` cabinets one above the other.
    double altezzaColonnaMetri(int n) const { return metriDaCentimetri(n * altezzaCassaCm); }
};

// One aiming-table set. Row 0 and column 0 are never filled and read 0.
struct ConfigArray {
    using Tabella = std::array<std::array<double, 4>, 17>;
    Tabella tabellaJ{};              // (0..16, 0..3)
    double angoloDispersione = 0.0;
};

struct TabelleMira {
    ConfigArray configAttiva;
    ConfigArray configStd;
    ConfigArray config705;
    QString tabellaAttiva;           // "STD" or "705"
};

struct AngoliPuntamento {
    std::array<double, 21> angoliCalc{}; // index 1: top angle / base tilt; 2..N: splays, bottom pair first
    std::array<double, 21> angoliOut{};
};

struct StatoMira {
    double altezzaHcb = 0.0;         // lowest point of the array
    double altezzaTopCluster = 0.0;  // top of the array
    double angoloBaseStack = 0.0;
    bool algJAttivo = false;
    bool flagWarning1 = false;
    // Set by every aiming run that reaches the angle columns: none when it
    // computed the splays or needed none; otherwise it left them at 0, and
    // this says why in the words the venue banner gave.
    std::optional<QString> splayNonCalcolati;

    // The words the pages show beside the splays; empty while they were
    // computed. The note says "not computed" once: the banner's "Warning: "
    // and its closing ", splays not computed" are left out.
    QString notaSplay() const
    {
        if (!splayNonCalcolati)
            return {};
        QString motivo = *splayNonCalcolati;
        const QLatin1String avviso("Warning: "), chiusa(", splays not computed");
        if (motivo.startsWith(avviso))
            motivo.remove(0, avviso.size());
        if (motivo.endsWith(chiusa))
            motivo.chop(chiusa.size());
        return QStringLiteral("Splays not computed: ") + motivo;
    }
};

struct CondizioniSPL {
    int splMaxdB = 0;
    float splC2 = 0.0f;
    float splC3 = 0.0f;
};

struct ValoriSPL {
    QVector<int> frequenzeBande;           // (0..7), entries 1..7 used
    QStringList tipoCasse;                 // (0..N), entries 1..N used
    QVector<double> inclinazioniRelative;  // (0..N), entries 1..N used
    double splDelta = 0.0;
    double splHFlyBar = 0.0;
    double splNPointsBox = 0.0;
    double splTc = 0.0;
    double splP = 0.0;
    double splHr = 0.0;
};

struct Subwoofer {
    int numSubStack = 0;
    catalogo::CodiceSub tipoSubStack = catalogo::NessunSub; // a stackable one or none
    int pesoSubStack = 0;    // kg
    int numSubFree = 0;
    catalogo::CodiceSub tipoSubFree = catalogo::NessunSub;
};

struct PagineFile {
    QString formAttivo;
    QString percorsoProgetto;
    QString percorsoFile;
    QString separatoreDecimale;
    QString separatoreFile;
    QString flagApertura;    // "apertura" while a just-read project is restored
};

// Per-cabinet geometry of the processor page (indexes from 1).
struct GeometriaCasse {
    std::array<double, 21> angoliCasse{};
    std::array<std::array<double, 3>, 21> coordCasse{};     // (i,1) x, (i,2) z, cm
    std::array<std::array<double, 5>, 21> distanzeCasse{};  // metres, 1e11 = no hit
    float larghezzaArray = 0.0f;
    float altezzaUltimaCassa = 0.0f;
    double xCassaCentrale = 0.0;
    friend bool operator==(const GeometriaCasse &, const GeometriaCasse &) = default;
};

// The design a rigging run or a stack's test was worked out for: the model,
// cabinets, installation and subwoofers the venue page holds, the angles the
// aiming gave them and the flybar choices. A page that shows such a result
// compares this with the design now and has it worked out again where they
// differ (a design changed behind the logo, a project opened or started).
struct ProgettoMeccanico {
    catalogo::CodiceModello modello = catalogo::NessunModello;
    bool sospeso = false;
    int numeroCasse = 0;
    int numSubSospesi = 0;
    int numSubStack = 0;
    catalogo::CodiceSub tipoSubStack = catalogo::NessunSub;
    int pesoSubStack = 0;
    bool subCollegati = false;
    double angoloStage = 0.0;
    bool flagFront = true;
    bool flag1PP = true;
    std::array<double, 21> angoliCalc{};
    std::array<double, 21> angoliOut{};
    std::array<std::optional<double>, 21> calcolati{}; // the aiming's TEXTANG rows
    friend bool operator==(const ProgettoMeccanico &, const ProgettoMeccanico &) = default;
};

// Flown rigging results. 99998 in a safety factor means unloaded.
struct TestMeccanico {
    double clusterMinSF = 0.0;
    int foroFlybar = 0;
    double massaTotale = 0.0;
    double rearBracketLoadMax = 0.0;
    double rearBracketLoadMin = 0.0;
    double rearBracketAllowedPos = 0.0;
    double rearBracketAllowedNeg = 0.0;
    double sfRearBracket = 0.0;
    double sfFlybarShear = 0.0;
    double sfFlybarTensile = 0.0;
    double sfLinkShear = 0.0;
    double sfLinkTensile = 0.0;
    double sfCombined = 0.0;
    double flybarAllowedShear = 0.0;
    double flybarAllowedTensilePos = 0.0;
    double flybarAllowedTensileNeg = 0.0;
    double linkAllowedShear = 0.0;
    double linkAllowedTensile = 0.0;
    double flybarShearLoad = 0.0;
    double flybarTensileLoad = 0.0;
    double linkShearLoad = 0.0;
    double linkTensileLoad = 0.0;
    double clusterMinSFCalc = 0.0;
    double angoloFlybar = 0.0;
    bool flagFront = false;
    bool flag1PP = false;
    double frontPickLoad = 0.0;
    double rearPickLoad = 0.0;
    double cogX = 0.0;
    double cogY = 0.0;
    std::array<double, 8> sfComponenti705{}; // 1..7
    double sfMinimo705 = 0.0;
    // The Detailed Mechanics page's Tag: "STOP" refuses the Processor Setting
    // page; judged by every rigging run, stability test and pin test.
    QString tag = QStringLiteral("OK");
    // True once the rigging has been computed for the current design; the
    // report shows no verdict before that.
    bool riggingEseguito = false;
    // The hole's verdict, written with foroFlybar by the run that found it
    // (the rigging or the venue page's pin test), and the last rigging run's
    // link loads (kg, before the mass unit): every page and guard reads these,
    // never a hole judged again apart from its run.
    bool foroFuoriRange = false;
    double caricoLinkFront = 0.0;
    double caricoLinkRear = 0.0;
    // The design the array page last worked these results out for (for a
    // stack, the one it found hanging from nothing); none before it did.
    std::optional<ProgettoMeccanico> progetto;
};

// Angle rows 1..20 of the array page, degrees; a row without a value is
// empty (a combo not filled, a computed row shown as "--").
using RigheSplay = std::array<std::optional<double>, 21>;

// The array page's splay editor as accepted: the mode, the typed grid angle
// and each combo's last accepted angle, plus the computed angle rows the
// aiming engine shows. The rigging and the cabinet geometry read these, never
// the boxes; the page turns them into text only to show them.
struct EditorSplay {
    bool manuale = false;               // ArrayFlgManual checked
    bool sicurezza = true;              // flgMan_saf checked: each splay continues the last
    bool grigliaAttiva = false;         // flgMan_change checked
    std::optional<double> griglia;      // TEXTBoxGrd_change's accepted angle; none until typed
    RigheSplay combo{};                 // ComboBX(1..20) accepted splays
    RigheSplay calcolati{};             // TEXTANG(1..20)
    // Empty rows that a project file left on the combo's design text
    // "ComboBX": saving again writes that text, not an empty row.
    std::array<bool, 21> comboDiProgetto{};

    // Row k emptied (no angle, no design text).
    void svuota(size_t k)
    {
        combo[k].reset();
        comboDiProgetto[k] = false;
    }
};

// What a ground stack's stability test found: the centre of gravity over the
// base at the stage's inclination (balanced), and still over it with the
// stack tilted 10 degrees further either way (the +/- 10 degree test).
struct VerdettoStack {
    bool bilanciato = false;
    bool prova10 = false;
    bool sicuro() const { return bilanciato && prova10; }
    friend bool operator==(const VerdettoStack &, const VerdettoStack &) = default;
};

// A ground stack as the array page last weighed and tested it; the report
// prints these, whenever and however often it is prepared.
struct EsitoStackArray {
    QString massa;                         // total mass text; empty when no stack has been weighed
    std::optional<VerdettoStack> verdetto; // none when not tested
    std::optional<ProgettoMeccanico> progetto; // the stack weighed and tested; none before
};

// The SUB page's inputs as accepted. The project file does not keep them: a
// new or opened project starts from these defaults.
struct IngressiSub {
    bool manuale = false;        // CheckManual: the typed offset instead of the flybar distance
    double distanza = 0.0;       // metres, the last accepted distance (either box)
    // The arc's two fields as last accepted, in the user's own writing.
    QString apertura = QStringLiteral("50");     // OpenAngle, degrees
    QString temperatura = QStringLiteral("25");  // Temp, degrees Celsius
    int numeroArco = 1;          // SUBNUM
    double crossover = 80.0;     // CROSSFreq, Hz
    double caricato = 0.0;       // ms, the delay the page last loaded or reset
};

// What the venue page's handlers last accepted, beside what its boxes show: a
// refused pick goes back to its combo's accepted choice, a pick equal to it
// does nothing, and a typed number is checked against its field's range in
// force, which moves with the venue (the coverage ends follow the floor and
// the planes, the planes' distances are pushed by the coverage begin).
struct IngressiVenue {
    catalogo::CodiceModello modello = catalogo::Kar703; // ComboArrayModel: the model in force
    QString numeroCasse = QStringLiteral("6");  // ComboArrayNumber: the last accepted count
    QString subLiberi = QStringLiteral("1");    // ComboSubNumber: the last free-standing count handled
    QString subModello;                         // ComboSubModel2: the last model handled (none yet)
    QString subNumero = QStringLiteral("1");    // ComboSubN: the last accepted count
    QString angoloStage;                        // ComboTextStageAngle: the last accepted angle (none yet)
    // The first plane's length as accepted, while the classic theatre puts a
    // token length in its box.
    QString lunghezzaTeatro;
    // The page's project-file entries as last accepted, by entry number, in
    // the writing the file keeps: a box's text once its check passed or the
    // program wrote it (a text typed and never confirmed is not one), a check
    // box's "1"/"0", whether a check box may be used ("True"/"False"), a
    // combo's choice. The project file is written from these.
    QMap<int, QString> voci;
    QString voce(int i) const { return voci.value(i); }
    // The flown switch clears the stacked box and recomputes at its own end:
    // the stacked box's handler skips its recompute once.
    bool stackSenzaRicalcolo = false;

    // A numeric field's range in force, by objectName: the one a handler set
    // last, else the venue field table's starting range ("" for none).
    QString range(const QString &campo) const;
    void impostaRange(const QString &campo, const QString &range);
    // Every field back to its table range: a new or opened project starts
    // from its own values, not from where the last design moved the limits.
    void azzeraRange() { m_rangeMossi.clear(); }

private:
    QMap<QString, QString> m_rangeMossi;
};

struct ProjectState {
    UnitaMisura unita;
    InfoProgetto info;
    DatiVenue venue;
    ValoriModello modello;
    TabelleMira tabelle;
    AngoliPuntamento angoli;
    StatoMira mira;
    CondizioniSPL condizioni;
    ValoriSPL spl;
    Subwoofer sub;
    PagineFile pagine;
    GeometriaCasse geometria;
    TestMeccanico meccanica;
    double ritardoSub = 0.0; // milliseconds, the SUB page's delay
    IngressiSub ingressiSub;
    IngressiVenue ingressiVenue;
    EditorSplay editor;
    EsitoStackArray stack;
};

} // namespace qlx
