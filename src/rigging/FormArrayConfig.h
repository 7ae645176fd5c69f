#pragma once
// The Array Configuration page ("Array Configuration"): the close-up Cluster
// view, the splay editor (auto and manual modes, safety rule, typed grid
// angle), the flybar mounting and pick-point options with the rigging
// results, the stacked panel with the stability verdict and the flybar
// diagrams with their pin markers. Every named control is a public member
// whose objectName is its name; arrays are `Name_k`.
//
// Values flow one way: a handler accepts a pick or an entry, stores it in
// state().editor (and TestMeccanico's flags), and the rigging, the geometry
// and the cluster feed read the state.
#include "shell/ProgramShell.h"
#include "shell/WarningBanner.h"
#include "mechanics/RiggingEngine.h"
#include "state/ProjectState.h"

#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qlx {

class Cluster;

class FormArrayConfig : public QWidget {
    Q_OBJECT
public:
    explicit FormArrayConfig(ProjectState &state, QWidget *parent = nullptr);
    ~FormArrayConfig() override;

    ProjectState &stato() { return m_state; }

    // What the page reads of its neighbours; an unset one is not there yet.
    struct Collegamenti {
        std::function<void()> nascondiAnteprima;  // hide the print preview
        // The rigging or the stack test ran again: the print preview, when
        // loaded, shows the new results.
        std::function<void()> riggingCambiato;
        // Loads the print preview when it is not and shows the stack as judged here.
        std::function<void()> mostraStackAnteprima;
        // Shows a stability verdict on the mechanics page's stacked-system sheet.
        std::function<void(const rig::EsitoStack &)> mostraStabilitaMeccanica;
    };
    Collegamenti collegamenti;

    // --- load ---
    void Form_Load();
    void caricaAngoli();

    // --- splay lists, modes and picks ---
    void setComboValue();
    // Lays the page's inputs out from the state (the mode and option boxes,
    // the splay rows and their lists, the grid box, Target and Current, the
    // pick-point figures); no handler runs. For a page built after the state
    // was set, and after a project is opened.
    void disponiIngressi();
    void hideAngleCombos();
    void aggiornaListe(); // the Current box's focus refresh
    void ArrayFlgAuto_Click();
    void ArrayFlgManual_Click();
    void flgMan_saf_Click();
    void flgMan_change_Click();
    void ComboBX_Click(int k);
    bool testVal(int k);
    void updateAngleSum();
    // The Current box's colours: red on yellow while it differs from the target.
    void coloraSomma();
    void storeStackAngles();
    // Enter or Tab in the grid box.
    void confermaGriglia();
    void baricentro2();

    // --- cluster view, geometry ---
    void aggiornaCluster();
    void aggiornaCluster2();
    // Per-cabinet angles and centres from the accepted rows, the lowest
    // cluster point and the Cluster scales.
    void aggiornaGeometria();

    // --- rigging, pins, options ---
    // Runs the rigging and shows its figures with the hole it found.
    void calcolaRigging();
    // Whether what the page shows (rows, rigging, stack test, banner) was
    // worked out for the design the venue page holds now.
    bool mostraIlProgetto() const;
    // What the page's entry from the venue page works out into the state,
    // for a program that has not built the page: the design's splay rows as
    // computed (kept after opening a manual design), its geometry, the flown
    // rigging or the stack's mass and stability test, stamped with the design.
    struct Risultati {
        bool messaggioNegativo = false;       // the single-point "NEGATIVE" message is due
        std::optional<rig::EsitoStack> stack; // the stack's test, for the mechanics page's sheet
    };
    static Risultati risultatiSenzaPagina(ProjectState &s);
    void caricaDati();
    void ArrayFlgFRONT_Click();
    void ArrayFlgREAR_Click();
    void ArrayFlg_1P_Click();
    void ArrayFlg_2P_Click();
    void stackOPTIONS();
    // The pick-point options and the flybar artwork the design's model offers.
    void applicaModello();
    // Back to automatic mode, as a click on Auto does.
    void passaAdAuto();
    void verificaStabilitaStack();

    // --- banner ---
    void timerOn();
    void timerOff();
    bool warningBlinking() const;
    WarningBanner banner;

    // --- hooks the venue page calls ---
    // TEXTANG(1..20) from the aiming engine's rows (20 texts).
    void scriviAngoliCalcolati(const QStringList &righe);
    // The same rows kept in the state alone, while the page does not exist.
    static void registraAngoliCalcolati(ProjectState &s, const QStringList &righe);
    // TEXTANG from the rows the state keeps.
    void mostraAngoliCalcolati();
    // The captions named in the design's unit, once it is read as feet
    // (each caption follows the unit of its figure: the KAR705-A's link
    // loads stay in kilograms).
    void impostaEtichetteImperiali();
    // What the venue page's subwoofer and model choices set here; members
    // left unset keep their control as it is.
    void applicaNotizia(const NotiziaPaginaArray &n);
    // The flown subwoofers the Cluster view draws.
    void applicaDisegni(const NotiziaDisegni &n);
    // The hidden ground-subwoofer advice boxes.
    void scriviConsiglioSub(const std::optional<QString> &modello, const std::optional<QString> &numero,
                            const std::optional<QString> &posizione);

    // Print the page (Command4).
    void Command4_Click();

    // --- controls ---
    Cluster *Cluster1 = nullptr;
    QCheckBox *ArrayFlgAuto = nullptr, *ArrayFlgManual = nullptr;
    QLabel *textMan_opt = nullptr;
    QCheckBox *flgMan_saf = nullptr, *flgMan_change = nullptr;
    std::array<QLabel *, 21> ArrayLabel{};
    std::array<QLineEdit *, 21> TEXTANG{};
    std::array<QComboBox *, 21> ComboBX{};
    std::array<QLabel *, 20> gridLabel{}; // 0..19
    QLineEdit *TEXTBoxGrd_change = nullptr;
    QLineEdit *TEXTtarget = nullptr, *TEXTSUM = nullptr;
    QLabel *notaSplay = nullptr; // under the splays: why the aiming left them at 0

    QCheckBox *ArrayFlgFRONT = nullptr, *ArrayFlgREAR = nullptr;
    QCheckBox *ArrayFlg_1P = nullptr, *ArrayFlg_2P = nullptr;
    QFrame *Frame1pp = nullptr, *Frame2pp = nullptr;
    QLineEdit *mass_1p = nullptr, *FlyPos_1p = nullptr, *Text_LCP1 = nullptr, *boxRLL_1p = nullptr, *boxFLL_1p = nullptr;
    QLineEdit *mass_2p = nullptr, *TextLCP2 = nullptr, *p_a_post = nullptr, *p_a_ant = nullptr, *boxRLL_2p = nullptr,
              *boxFLL_2p = nullptr;
    QGroupBox *StackFrame = nullptr;
    QLineEdit *mass_stack = nullptr;
    std::array<QLabel *, 5> stackSTABILE{}; // 1..4
    QLabel *LabelStkTEST = nullptr;
    QLabel *stackNonTestato = nullptr;       // a stacked model without stability data
    QLabel *PictVERDE = nullptr, *PictGIALLO = nullptr, *PictARANCIO = nullptr, *PictROSSO = nullptr;
    QLabel *masheraSafety705 = nullptr;
    QLineEdit *TextTotLoad = nullptr, *TextFrontLoad = nullptr, *TextRearLoad = nullptr;

    // Diagrams.
    QLabel *KAR705_lineart = nullptr;
    std::array<QLabel *, 22> Staffa705{};
    QLabel *protoFrontLarge = nullptr, *protoRetroLarge = nullptr;
    QLabel *foroN705 = nullptr, *rearfront705 = nullptr, *LabelPina = nullptr, *LabelPinb = nullptr;
    QLabel *PictFRONTmzr_2p = nullptr, *Picture1_701A = nullptr, *Picture2_701A = nullptr, *PictureN = nullptr;
    std::array<QLabel *, 3> Picture1{};  // 1 rear, 2 front (KAR703-A, one pick point)
    QLabel *PictFRONT_2p = nullptr;       // PictFRONT_2p(0)
    QLabel *PictREAR_2p = nullptr;        // PictREAR_2p(1)
    QLabel *StackedImage = nullptr, *HideSub = nullptr;
    QLabel *Hide17 = nullptr, *Hide17_2 = nullptr;
    // Hole markers by array name ("Shape1", "Line17", "Line16", "Label5",
    // "Shape5", "Line4", "Line6", "Label20", "bollinoForoMZR", "LineMZRv",
    // "LineMZRo", "numMZR") and index.
    std::map<QString, std::map<int, QWidget *>> marcatori;

    QLabel *WarningLabel = nullptr, *freccia = nullptr;
    QTimer *TimerARRAY = nullptr;
    QPushButton *Command4 = nullptr;
    QLineEdit *TEXTSub_number = nullptr, *TextSUB_Model = nullptr, *TEXTSub_pos = nullptr;
    QLabel *Label10 = nullptr; // caption of the subwoofer number
    // The captions that name their figure's unit, by the figure's name.
    std::map<QString, QLabel *> didascalie;

    // The one-time messages of the mode switch (flagMsgAuto, flagMsgManual).
    int flagMsgAuto = 0;
    int flagMsgManual = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    // The page's regions, in creation order (later ones lie on top).
    void buildBarraModo();
    void buildPannelloSplay();
    void buildPannelloOpzioni();
    void buildRiquadriCarico(QWidget *opzioni);
    void buildRiquadroStack(QWidget *opzioni);
    void buildVerdetto(QWidget *opzioni);
    void buildCarico(QWidget *opzioni);
    void buildDisegniFlybar();
    void buildMarcatoriFori();
    void buildStaffe705();
    void buildBannerEConsiglio();
    QLineEdit *uscita(const QString &name, QWidget *parent, bool bloccaDelete);
    void mostraMarcatore(const QString &gruppo, int indice, bool visibile);
    // The rigging run alone; calcolaRigging shows its hole.
    void eseguiRigging();
    void disponiPosizioneFlybar(bool kar705);
    void scriviCarichi();
    // The splay rows from the state: lists, texts, which rows show, the grid captions.
    void mostraRighe();
    void mostraNotaSplay();
    void mostraFigurePresa();
    // The unit captions for the unit system and the model in force.
    void mostraDidascalie();
    enum class Grandezza { Massa, Lunghezza };
    struct TestoDidascalia {
        QString testo;        // "Total Mass"; empty for a caption that is the unit alone
        Grandezza grandezza;
    };
    // A unit caption as `u` names the unit of its figure.
    QString testoDidascalia(const QString &nome, const UnitaMisura &u) const;
    void dueTiri();
    int s() const;
    int n() const;
    QChar sep() const;
    // An angle as the page's boxes write it (the user's separator), and back;
    // no value is an empty box.
    std::optional<double> angolo(const QString &testo) const;
    QString testoAngolo(const std::optional<double> &v) const;

    ProjectState &m_state;
    bool m_loaded = false;
    int m_flyPosLarghezza = 0; // FlyPos_1p's design width and place, remembered at first use
    int m_flyPosX = 0;
    QString m_avvisoRigging;   // why the last rigging run did not run, for the banner
    std::optional<ProgettoMeccanico> m_progettoMostrato; // the design the page last worked out
    std::map<QString, TestoDidascalia> m_testiDidascalie; // the texts of didascalie, by the same names
};

} // namespace qlx
