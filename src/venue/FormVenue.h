#pragma once
// The venue page ("Venue dimensions"): the first page of the program, where the
// venue section, the array model and count, the installation and the
// subwoofers are entered. Every named control is a public member whose name
// is also its objectName, so the page's handlers in other source files, the
// project file and the tests reach them directly.
#include "aiming/AimingEngine.h"
#include "shell/ProgramShell.h"
#include "state/ProjectState.h"
#include "state/VenueFields.h"
#include "shell/WarningBanner.h"

#include <QMap>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace qlx {

class Venue;
class VenueInputs;
struct FotoVenue;

// The one-step undo slot: the last input the capture found changed.
struct UltimaModifica {
    QPointer<QObject> modOggetto;  // control of the venue page
    // "Text", "Caption", "Value" or "Tag" (a combo's accepted choice, kept
    // in the state's IngressiVenue)
    QString modProprieta;
    QString modValRipristino;      // previous value; a flag as "True"/"False", a model by its name
    QString modTestoTag;           // for "Tag": the text shown when recorded
    QString modOrigine;            // "LoadVenueDATA" once anything was recorded
};

class FormVenue : public QWidget {
    Q_OBJECT
public:
    // `programDir` is the folder of unit.ini, the aiming tables and PROJECT/.
    FormVenue(ProjectState &state, const QString &programDir, QWidget *parent = nullptr);
    ~FormVenue() override;

    ProjectState &stato() { return m_state; }
    // The input handlers (field checks, model/installation/subwoofer/option
    // clicks) that other code, such as the project reader, runs by name.
    VenueInputs *inputs = nullptr;
    const QString &programDir() const { return m_programDir; }
    // The main window's services; null while the page runs on its own.
    ProgramShell *shell = nullptr;

    // Neighbours the page drives but does not own. Each one is set by whoever
    // builds that neighbour (main window, array page, drawing feed); an unset
    // neighbour is simply not there yet in this program run.
    struct Collegamenti {
        std::function<void()> hideArrayPage;             // aggiornaCalcolo: hide FormArrayConfig
        std::function<void(const QStringList &)> arrayAngleRows; // TEXTANG(1..20), 20 texts
        std::function<void()> impostaEtichetteImperiali; // array page captions in lb/ft
        std::function<void()> aggiornaOCX;               // venue section and SPL feed
        std::function<void(const mira::ConsiglioSub &)> consiglioSub; // TextSUB_Model, TEXTSub_number, TEXTSub_pos
        std::function<void()> foroTest;                  // flybar pin test: the page's own by default
        std::function<void()> switchSPLView;             // the SPL view toggle (Command5)
        std::function<void()> dopoRicalcolo;             // any recompute ended (banner, model, mode may differ)
    };
    Collegamenti collegamenti;

    // --- start-up (load, unload, configuration files) ---
    void Form_Load();
    void Form_Unload();
    void inizializzaVenue();
    void impostaDefaultPiedi();
    void separatore_calc();
    void leggiArrayCfg();
    void leggiArray705();
    void leggiOpzioni();
    bool isLoaded() const { return m_loaded; }

    // --- input capture and one-step undo ---
    void LoadVenueDATA();
    void tracciaModifica(QObject *obj, const QString &prop, const QString &valRipristino);
    // The state's accepted choice of one of the page's text combos; null for
    // any other control (the model combo's is a model, put back by its name).
    QString *sceltaAccettata(const QObject *combo);
    void ripristinaModifica();
    // Would putting back the recorded coverage begin or end leave the end at
    // or before the begin the page shows?
    bool ripristinoSenzaZona() const;
    UltimaModifica ultimaModifica;
    // The state's copy of the page's project-file entries (ingressiVenue.voci)
    // from the controls as they stand; a box whose edit waits for its check,
    // or stands empty, keeps the copy it had.
    void accettaVoci();
    void accettaVociDi(const QWidget *w); // the entries of one control
    // Whether a control may be used, where the project file keeps it.
    void abilita(QWidget *w, bool on);
    // The coverage end back in black with its "adjusted" warning hidden.
    void togliAvvisoCopertura();
    void mostraAvvisoCopertura();

    // --- recompute pipeline ---
    void ricalcola();
    void aggiornaCalcolo();
    void CalcolaArray();
    void caricaOutAng();
    void caricaOutAngVenue();
    void resetAngoli();
    // Would an aiming run of the design with this begin, end and floor
    // length (display units) move a stack's begin to or past the end?
    bool inizioOltreFineCon(double inizio, double fine, double pavimento);
    // An end (display units) to put past a begin the tilt moved: one the
    // box takes typed and the tilt leaves past the begin; none if no whole
    // end in the box's range does.
    std::optional<double> fineOltreInizio(double inizio);
    void subcalc();
    void checkAutosplay();
    int elaborazioneControllo = 0;
    // While a project is restored: every recompute waits for the one run at
    // the end, and a refused value puts nothing back over restored values.
    bool ricalcoloSospeso = false;
    bool ricalcoloRinviato = false;
    bool undoMuto = false;
    bool checkedSPL = false;
    bool ricalcoloAuto = false;
    // The last aiming run moved the coverage begin (the stack's tilt held at
    // its limit): its box stays red until a run that does not.
    bool inizioSpostato = false;
    // Flybar pin test (last step of every recompute of a flown array).
    void foroTest();
    int livelloRicorsione = 0;
    // A warning was added since the Auto H search's last step began: the
    // arrow the step's run asked for, shown once the search ends.
    bool frecciaChiesta = false;
    // The boxes as the search found them: it writes no box until it ends.
    std::shared_ptr<const FotoVenue> fotoRicerca;
    // The Auto H search's own height (metres), unrounded: each step goes
    // half a metre down from it, the state holding it as its box shows it.
    double sospCercata = 0.0;
    // What the aiming engine reads from and keeps in the page besides the
    // project state (newALG, x, y, coperturaAngolare, ...).
    mira::PaginaMira paginaMira;
    // The far-field distance of the section drawn last, on this page or
    // another, into the developer box campoLontano.
    void mostraCampoLontano(double metri);
    // Indoor use ("Indoor " checked): the preset classes read it.
    bool indoor() const;

    // --- warning banner (WarningLabel, freccia, TimerVenue) ---
    // The banner procedure aggiungiWarningVenue acts on this.
    WarningBanner bannerVenue;
    // Appends a message (joined by " - ", never twice), shows the label and
    // the arrow and starts the blink: aggiungiWarningVenue on this page.
    void aggiungiWarning(const QString &text);
    // Glues a hint to the caption's end and shows the label alone.
    void accodaAvviso(const QString &text);
    void clearWarning();
    void timerOff();
    void TimerVenue_Timer(); // one blink tick
    bool warningBlinking() const;

    // Named control lookup for code that only knows the control's name
    // ("TextFL_lenght", "Text11_3", "VenueLabel_19").
    QWidget *control(const QString &name) const;

    // --- controls: venue and planes ---
    QGroupBox *FrameVenue = nullptr;
    QLineEdit *TextFL_lenght = nullptr, *TextFL_height = nullptr, *TextFL_INCL = nullptr;
    QCheckBox *FLOORFlgSeated = nullptr, *FLOORFlgStanding = nullptr;
    QCheckBox *FlagPlane1 = nullptr, *FlagPlane2 = nullptr;
    QFrame *PL1_OFF = nullptr, *PL2_off = nullptr;
    QCheckBox *PL1FlgSeated = nullptr, *PL1FlgStanding = nullptr;
    QCheckBox *PL2FlgSeated = nullptr, *PL2FlgStanding = nullptr;
    QLineEdit *TextPL1_lenght = nullptr, *TextPL1_height = nullptr, *TextPL1_ELEV = nullptr, *TextPL1_DIST = nullptr;
    QLineEdit *TextPL2_lenght = nullptr, *TextPL2_height = nullptr, *TextPL2_ELEV = nullptr, *TextPL2_DIST = nullptr;
    QLabel *LabelPL1_lenght = nullptr; // the first plane's "Lenght" caption (hidden by the classic theatre)
    QLabel *UnitaPL1_lenght = nullptr; // and its unit beside it
    QCheckBox *Check_theater = nullptr;
    QGroupBox *FrameCoverage = nullptr;
    QLineEdit *TextCOV_begin = nullptr, *TextCOV_end = nullptr;
    QLabel *cov_warning = nullptr;

    // --- controls: array model and installation ---
    QGroupBox *FrameArray = nullptr;
    QComboBox *ComboArrayModel = nullptr, *ComboArrayNumber = nullptr;
    QCheckBox *ArrayFLG_SUSP = nullptr, *ArrayFLG_STACK = nullptr;
    QGroupBox *suspOptions = nullptr, *autoOptions = nullptr, *manualOptions = nullptr, *Framestack = nullptr;
    QCheckBox *SuspFLG_Auto = nullptr, *SuspFLG_Manual = nullptr;
    QLineEdit *TextMT_H = nullptr, *TextMS_P = nullptr, *TEXT_manualH = nullptr;
    QLineEdit *TextSP_H1 = nullptr, *HsubTot = nullptr, *TextSP_H = nullptr;
    QGroupBox *FrameStageAngle = nullptr;
    QComboBox *ComboTextStageAngle = nullptr;
    QLineEdit *TextStageAngle = nullptr;
    QFrame *AlgOptions = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr;
    QLabel *JLinePicture = nullptr, *SLinePicture = nullptr;
    QCheckBox *SubFLG_inD = nullptr, *SubFLG_outD = nullptr;

    // --- controls: subwoofers ---
    QGroupBox *FrameSub = nullptr;
    QComboBox *ComboSubModel = nullptr, *ComboSubNumber = nullptr, *ComboSubModel2 = nullptr, *ComboSubN = nullptr;
    QLabel *LabelStackSusp = nullptr;
    QCheckBox *SuspSUBYes = nullptr, *SuspSUBNo = nullptr;
    QLineEdit *Text1Combo = nullptr;

    // --- controls: label arrays (index = the number in the control's name) ---
    std::map<int, QLabel *> VenueLabel; // 19 "Number", 30/32/33 unit captions, ...
    std::map<int, QLabel *> minWarning; // 40 "(h min = 20 cm)"
    std::array<QLabel *, 20> gridLabel{}; // 0..19 "+grid" beside Text11(1..20)
    // The unit beside each length box's caption ("[m]", "[ft]" in feet).
    std::map<int, QLabel *> unitaLunghezza;

    // --- controls: angle columns (index 1..20; 0 unused) ---
    QGroupBox *angles = nullptr;
    std::array<QLineEdit *, 21> Text11{};
    std::array<QLabel *, 21> LabelBox{}; // "Box 1 + grid", "Box 2" .. "Box 20"
    QTabWidget *SSTab1 = nullptr;        // developer tabs, covered by `angles`
    std::array<QLineEdit *, 21> Text4{};
    std::array<QLineEdit *, 21> Text9{};
    std::array<QLineEdit *, 21> Text10{};
    QLineEdit *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr;
    QLineEdit *Text8 = nullptr, *extraBalcony = nullptr, *balconyTest = nullptr;
    QLineEdit *betaPrimo = nullptr, *betaTotale = nullptr, *campoLontano = nullptr;
    QLabel *coverageAngle = nullptr; // "cov.Angle" above the splay boxes
    QLineEdit *x = nullptr, *y = nullptr; // hidden: far coverage point

    // --- controls: banner, drawing area, developer and hidden controls ---
    QLabel *WarningLabel = nullptr;
    QLabel *freccia = nullptr;
    QTimer *TimerVenue = nullptr;
    QWidget *GraficoArea = nullptr; // holds the drawing control
    Venue *Grafico = nullptr;       // the venue section drawing (Venue control)
    QPushButton *Command4 = nullptr; // print the page
    QGroupBox *Debug = nullptr;
    QPushButton *Command2 = nullptr;
    QLabel *Label31 = nullptr;
    QLineEdit *angP_text = nullptr;
    QCheckBox *ingoraCheck_cop = nullptr;
    QCheckBox *newALG = nullptr, *num_dist = nullptr, *Spl = nullptr;
    QPushButton *Command5 = nullptr;
    QLabel *PictureSPLON = nullptr, *PictureSPLOFF = nullptr;

signals:
    // After an outermost recompute has finished its display step.
    void ricalcolato();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    QWidget *captionedField(QWidget *parent, int n, const QString &caption, QWidget *field);
    // The same with the length unit beside the caption.
    QWidget *captionedLength(QWidget *parent, int n, const QString &caption, QWidget *field);
    QWidget *buildInputsColumn();
    QGroupBox *buildPlanesFrame(QWidget *left);
    QGroupBox *buildCoverageFrame(QWidget *left);
    QGroupBox *buildArrayFrame(QWidget *left);
    QGroupBox *buildSubFrame(QWidget *left);
    QGroupBox *buildDebugFrame(QWidget *left);
    QWidget *buildAnglesColumn();
    void installAngleFilters();
    QWidget *buildDrawingColumn();
    void captureLength(QLineEdit *box, double &variable, UnitaCampo unita);
    void captureModel();
    void captureCount();
    void captureFlag(QCheckBox *box, bool &flag);
    void accettaVoce(const CampoVenue &c, QWidget *w);
    void collegaVoci();
    void reportUnreadable();
    void syncPaginaMira();
    void applicaEsito(const mira::EsitoCalcolo &e);

    ProjectState &m_state;
    QString m_programDir;
    bool m_loaded = false;
    bool m_unloading = false;

    // Records of the first capture hold the zero state, never an accepted value.
    bool m_primaCatturaFatta = false;
    // The entries the project file keeps, each with its control (found once).
    std::vector<std::pair<const CampoVenue *, QWidget *>> m_vociControlli;
    bool m_recordIniziale = false;

    // Undo bound: one undo per outermost operation (see ripristinaModifica).
    int m_pipelineDepth = 0;
    bool m_undoDone = false;

    // Not-a-number texts of one capture, and those already reported (by
    // control name), so a text that stays wrong is reported only once.
    QStringList m_unreadable;
    QMap<QString, QString> m_reportedUnreadable;
};

} // namespace qlx
