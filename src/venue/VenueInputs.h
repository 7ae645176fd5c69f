#pragma once
// The venue page's input handlers: the numeric fields (key filter, zero
// refusal, focus colours, validation on Enter, Tab and leaving, range checks
// and their follow-ups), the model, count and installation choice, the
// subwoofer choices and the small options. Attached to a built FormVenue; the
// page's own procedures (capture, recompute, banner) stay in FormVenue.
//
// The handlers live by concern: VenueInputs.cpp (construction, key filter,
// paste, focus and validation plumbing, number helpers),
// VenueDimensionInputs.cpp (venue dimensions, planes, coverage, theatre),
// VenueHeightInputs.cpp (array and stack heights, Auto H / Manual, stage),
// VenueModelInputs.cpp (model, count, installation, engine),
// VenueSubInputs.cpp (subwoofer choices and placement).
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace qlx {

class FormVenue;
struct ProjectState;
class ProgramShell;
struct NotiziaReport;
struct NotiziaPaginaArray;
struct ModelloArray;
struct EsitoCopertura;
struct FotoVenue;
struct GiudizioVoce;

class VenueInputs : public QObject {
    Q_OBJECT
public:
    explicit VenueInputs(FormVenue &page);

    // The "+grid" marker by the row the grid sits on: the flybar's when
    // flown, the top cabinet's when stacked, for the count on show.
    void segnaGrid();

    // The coverage begin's background as the last aiming run leaves it: red
    // while that run moved the begin, else as any box (yellow while visited).
    void coloraInizio();
    // Planes lying at or before a begin (display units) the stack's tilt
    // moved: the planes not in use move past it, as the begin's Enter moves
    // them, so that one switched on later starts past the begin.
    void spingiPianiSpenti(double inizio);
    // A flown subwoofer's count list offers what the cabinet count in force
    // takes, whatever count it was built under.
    void listaSubSospesiAlConteggio();

    // --- public operations of the page ---
    // Unit-less range check for any caller (other pages pass their own ranges).
    bool controllaRange(const QString &val, const QString &range);
    bool verificaAltezzaArray(const QString &numero);
    void aggiornaRangeCopertura();

    // The page as the one check of a box's text sees it: every box's value
    // (a text not yet checked, or no number, stands for the stored value),
    // the ranges in force, the planes on, the count on show and the model's
    // cabinet height and flybar offset.
    FotoVenue foto() const;
    // The height box the mode would show (TextMS_P for Auto H, TEXT_manualH
    // for Manual H) judged as typed with the count `numero`: typing's
    // refusal messages, none when it holds that count.
    QStringList altezzaNonRegge(bool autoH, int numero) const;
    // Both height boxes judged so with `numero` cabinets of model `m` (the
    // model in force when null): the messages of the first refused, none
    // when both hold them.
    QStringList altezzeNonReggono(int numero, const ModelloArray *m = nullptr) const;
    // The count a model or installation change shows flown: the list's
    // default, or the largest count below it that both heights hold.
    QString numeroSospeso(const ModelloArray &m, const QString &predefinito) const;

    // Enter handling of a numeric field, as its key handler run with Enter.
    // The project reader runs TextSP_H1's after restoring the stage height.
    // `conInvio` false: run by Tab, which some fields treat apart from Enter.
    void invio(QLineEdit *field, bool conInvio = true);

    // The report's free-standing subwoofer line as the start-up choice calls
    // for it, in the words every later road to no subwoofer gives.
    void notizieSubIniziali();

    // --- click handlers (also run by code: the project reader, other handlers) ---
    void ComboArrayModel_Click();
    void ComboArrayNumber_Click();
    void aggiornaNumeriSub();
    void ArrayFLG_SUSP_Click();
    void ArrayFLG_STACK_Click();
    void ComboSubModel_Click();
    void ComboSubNumber_Click();
    void ComboSubModel2_Click();
    void ComboSubN_Click();
    void SuspSUBYes_Click();
    void SuspSUBNo_Click();
    // The limit message names the cabinet count the refused check used;
    // without one, the count in force.
    void Text1Combo_GotFocus(std::optional<int> numeroCasse = std::nullopt);
    void SuspFLG_Auto_Click();
    void SuspFLG_Manual_Click();
    void SubFLG_inD_Click();
    void SubFLG_outD_Click();
    void Check1_Click();
    void Check2_Click();
    void Check_theater_Click();
    void ComboTextStageAngle_Click();
    void FlagPlane_Click(int plane);
    void FlgSeated_Click(QCheckBox *clicked, QCheckBox *partner);

    // False while the user's edit of a numeric field has not been checked
    // yet (typed or pasted without Enter, Tab or leaving): such a text never
    // reaches the state or a computation.
    bool confermato(const QLineEdit *field) const;
    // The box being typed in is checked as leaving it would check it, the
    // focus staying where it is (a page switch reads the design first).
    void confermaInCorso();

    // The text TextSP_H1 last accepted.

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachField(QLineEdit *field);
    void attachCombo(QComboBox *combo);
    bool filtraTasto(QLineEdit *field, QKeyEvent *ke);
    bool carattereAmmesso(QLineEdit *field, QChar c); // the zero refusal shows its message
    void incolla(QLineEdit *field);
    void focusEntrato(QWidget *w);
    void focusUscito(QWidget *w);

    // Field helpers.
    QString rangeDi(const QLineEdit *field) const; // the range in force, from the state
    static bool rifiutaZero(const QLineEdit *field); // the table's zero refusal
    double fattore() const;
    // The one check of a text in its box, with the page around it; the
    // messages it gives are shown.
    GiudizioVoce giudica(const QString &campo, const QString &testo);
    GiudizioVoce giudica(QLineEdit *field);
    void riempi(QLineEdit *field, double metri);
    void scriviNumero(QLineEdit *field, double valoreVisualizzato);
    // A field's number; a text that is none stands for the stored value.
    double valore(const QLineEdit *field) const;
    double valoreMemorizzato(const QLineEdit *field) const; // display units
    int numeroCasseScelto() const;

    // Per-field Enter handling.
    void invioFLLenght();
    void invioFLHeight();
    // Tries a length field's value on the state: a value the box's check
    // refuses (an empty box among them) puts the stored value back. True
    // when the value stays.
    bool provaMisura(QLineEdit *field, double &membro);
    void invioPiano(QLineEdit *field, double &membro);
    // The coverage begin back as its box showed it when an entry is refused.
    void rimettiInizio();
    void invioCOVBegin();
    void spingiPiani(double inizio, bool soloSpenti);
    void invioCOVEnd();
    void invioMTH();
    void invioSospensione(QLineEdit *field, double &stored);
    void invioSPH1(bool conInvio);
    bool teatroSiApplica();
    // The theatre rule moves the coverage end half a metre on and validates it.
    void spingiFineCopertura();

    // The coverage ranges with the planes on or off as given, from the fields.
    EsitoCopertura rangeCopertura(bool pl1Attivo, bool pl2Attivo) const;
    // Switching this plane off clips the coverage end to the far end of the
    // floor and of the plane left on: the refusal's message when that end
    // would fall at or before the begin. Shows nothing.
    std::optional<QString> spegnimentoSenzaZona(int plane);
    // Puts a box the user clicked back as it was, running nothing.
    void rimettiSpunta(QCheckBox *box, bool checked);

    // Model switch pieces.
    void branch701();
    void branch703();
    void branch502();
    void branch705();
    void listaNumeri(int primo, int ultimo, const QString &testo);
    void subReset(QCheckBox *disposizione); // the sub placement box that ends up ticked
    void tabelleStandard();
    void lasciaKar705();
    void abilitaSubStack(bool on);
    void impostaCodiceModello(const ModelloArray &m);
    void numeriModello(const ModelloArray &m); // count list and accepted count of a non-KAR705 model
    // A model change whose count the heights cannot hold is refused before
    // anything changes, in typing's words. True when refused.
    bool modelloRifiutato(const ModelloArray &m);
    void fineCambioModello(const ModelloArray &m);
    void listaSub(QComboBox *combo, const QStringList &voci); // new list, no subwoofer chosen
    void modoInstallazione(bool sospeso);
    QLabel *etichettaNumeroSub() const;
    void spegniSubSospesi();
    void opzioniAltezza(bool autoH);
    // A height-mode switch whose box cannot hang the count on show: said in
    // typing's words, both boxes put back as they were. True when refused.
    bool modoAltezzaRifiutato(bool autoH);
    // The stack's start, leaving the flown page: mode, lists, count.
    void lasciaSospeso();
    // The subwoofer choices an installation change leaves: none, recomputed.
    void lasciaSubInstallazione();
    void reportSenzaSubLiberi();
    void reportSubSospesi(const QString &tipo, const QString &numero);
    void toolbarReset();
    void liste();
    void azzeraSubLiberi();
    void azzeraSubStack();
    void listaSubNIniziale(); // the flown/stacked count list as the page starts with it
    void caricaNumeriSusp();
    void caricaNumeriStack();
    void mostraGrid(int riga);
    void aggiornaTotaleStack(bool aggiornaEtichetta);

    // The main window and the other pages, through the page's shell when there is one.
    void chiamaShell(void (ProgramShell::*metodo)());
    bool commandSubVisibile() const;
    void report(const NotiziaReport &n);
    void paginaArray(const NotiziaPaginaArray &n);
    void impostaNSub(double n);
    void impostaS10freeN(int n);

    FormVenue &m_p;
    ProjectState &m_s;
    QString m_controllotesto;     // the focused field's text when it got the focus
    QWidget *m_campoFocus = nullptr; // the field m_controllotesto belongs to
    QString m_memoriaPalco;       // TextSP_H1's last accepted text (null: none yet)
    int m_invioInCorso = 0;       // focus moves during a handling start no new one
    // The page's numeric boxes of the input table, by objectName (found once).
    QList<std::pair<QString, QLineEdit *>> m_caselle;
};

} // namespace qlx
