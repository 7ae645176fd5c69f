#pragma once
// The main window: a multiple-document parent with the toolbar strip, the
// four menus and the pages as maximised MDI children. It owns the one
// project state and hands it to the pages by reference.
//
// Page switches. Each toolbar button, its Design item and F-key run
// commandSwitch(page). The machinery runs in this order: the guard that comes
// before the source rule (Array Configuration: the venue banner blinking),
// the source rule (nav::agisceDa, a refusal is silent), the guards after it
// (Detailed Mechanics: the array banner blinking, the pin out of range;
// Processor Setting: the mechanics Tag, judged on the current stack or
// two-hoist hang, "STOP" refusing, except ARRAY -> Processor for the
// KAR701-A), then the page's own body. A page adds its switch with one
// registration, typically where the main window first builds the page:
//
//     registraSwitch(nav::Pagina::Processor, [this](const QString &sorgente) {
//         nascondiForm();
//         showPageMaximized(processorPage());
//         applicaAbilitazioni(nav::Pagina::Processor);
//         ... the page's preparation steps ...
//         state().pagine.formAttivo = nav::nomeAttivo(nav::Pagina::Processor);
//     });
//
// `sorgente` is formAttivo as it was when the switch began. The body decides
// where in its steps the buttons, the menu items and formAttivo change.
// Without a body a switch stops after its guards. The mechanics page's Tag
// ("OK"/"STOP") is state().meccanica.tag; the array banner's blink is
// arrayWarningBlinking().
#include "app/FormProjectInfo.h"
#include "shell/Navigazione.h"
#include "shell/ProgramShell.h"
#include "shell/ProjectFile.h"
#include "state/ProjectState.h"

#include <QHash>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace qlx {

namespace rig {
struct EsitoStack;
}
class ClickLabel;
class FormArrayConfig;
class FormMeccanica;
class FormProcessor;
class FormReport;
class FormStampa;
class AnteprimaStampa;
class FormInfo;
class FormProjectInfo;
class PictureButton;

class FormMDIControllo : public QMainWindow, public ProgramShell {
    Q_OBJECT
public:
    explicit FormMDIControllo(QWidget *parent = nullptr);
    ~FormMDIControllo() override;

    ProjectState &state() { return m_state; }
    const ProjectState &state() const { return m_state; }
    QMdiArea *mdiArea() const { return m_mdi; }

    // The caption's stem; a saved or read project's caption is Tag & " - " & path.
    QString tag() const { return m_tag; }
    // Sets the caption to Tag & " - " & `path` (the start project's caption
    // reads as at start); it stays so whatever page is shown.
    void impostaCaption(const QString &path);
    QString captionIniziale() const;

    // The load sequence run when the splash enters the program: the venue
    // page first, then the project-information defaults and dialog.
    void runLoad();

    // Load step 1: make the venue page visible and maximised (its own start-up
    // runs as it loads). Filled by the venue page's code.
    void loadVenuePage();

    // Opens the project-information dialog (modeless), or brings forward the
    // one already open. There is one dialog for the window's lifetime.
    FormProjectInfo *openProjectInfo();
    // Builds, unseen, the dialog the next opening shows (refilled then), so
    // that opening it only shows it. Returns it, hidden.
    FormProjectInfo *prepareProjectInfo();
    // Builds, unseen, the array page's widgets its first entry then adopts
    // and loads; nothing once the page exists.
    void prepareArrayPage();
    // Builds, unseen, the print preview the next load takes and fills;
    // returns it, hidden, or null when one is loaded or built already.
    FormStampa *preparePreview();
    // The dialog once opened, on screen or unloaded; null before.
    FormProjectInfo *projectInfo() const { return m_projectInfo; }
    // Opens the about window (loaded at first use, then reused).
    FormInfo *openAbout();
    FormInfo *formInfo() const { return m_formInfo; }

    // Pages: each page widget lives in its own MDI child, registered under the
    // page's objectName ("FormVenue", "FormArrayConfig", ...). Children have no
    // close box: pages are only hidden, never closed, until the program ends.
    QMdiSubWindow *adoptPage(QWidget *page);
    QWidget *page(const QString &formName) const;
    void showPageMaximized(QWidget *page);
    void hidePage(QWidget *page);
    bool isPageVisible(const QWidget *page) const;

    // Toolbar buttons and menu items by their names ("Command2", "secondoD_100").
    PictureButton *toolbarButton(const QString &name) const;
    QAction *menuItem(const QString &name) const;

    // --- project files ---
    // Writes the pages' entries to `path` (atomically); false when refused
    // or when the write failed (both reported), leaving caption and path.
    bool saveProjectFile(const QString &path);
    bool saveProjectAs();
    void openProjectFile();
    void newProject();
    // Reads and restores; false when the file cannot be read (reported).
    bool loadProjectFile(const QString &path);
    // The 73 entry values the pages show now.
    QStringList raccogliVoci() const;
    // The program's PROJECT/start.qlx and whether `path` names that very file.
    QString startProjectPath() const;
    bool isSystemProject(const QString &path) const;
    // True when the pages differ from the project last opened or saved.
    bool progettoModificato() const;

    // Unit switch: rewrite unit.ini and close; false (reported) when the file
    // cannot be written, and the program goes on in its current unit.
    bool setUnitImperial();
    bool setUnitSI();
    // Prints an image of the page `formAttivo` names; false when nothing was printed.
    bool stampaSchermo();
    // --- page navigation ---
    using CorpoSwitch = std::function<void(const QString &sorgente)>;
    void registraSwitch(nav::Pagina target, CorpoSwitch corpo);
    // One switch: guards, source rule, body (see the comment at the top).
    void commandSwitch(nav::Pagina target);
    // Buttons and Design items of the road's table for `target`.
    void applicaAbilitazioni(nav::Pagina target);
    // A page button is enabled when the road's table leaves it enabled and
    // its switch can act from the page on screen (model, installation, SUB
    // button and the venue banner as they are now). Run whenever one of them changes.
    void aggiornaPulsanti();
    // After New and Open: the venue page on screen in every respect
    // (pages, formAttivo, buttons, menu items).
    void mostraPaginaVenue();
    // Hides every page that is visible (and the print preview).
    void nascondiForm();
    bool venueWarningBlinking() const;
    bool arrayWarningBlinking() const;
    // The array page, built and loaded on first use; it starts from what the
    // venue page has told it since start-up.
    FormArrayConfig *arrayPage();
    // The Detailed Mechanics page, created on first use.
    FormMeccanica *mechanicsPage();
    // The Processor Setting page, built on first use.
    FormProcessor *processorPage();
    // The array page's per-model options, run at the end of its switch.
    // The Report page, built on first use (hidden); it starts from the venue
    // page's latest subwoofer news.
    FormReport *reportPage();
    // The print preview, loaded hidden when it is not.
    FormStampa *anteprima();
    FormStampa *anteprimaCaricata() const;

public slots:
    void secondoD_Click(int index);
    void secondoF_Click(int index);
    void secondoO_Click();
    void secondoH_Click(int index);
    // Project-information button.
    void command6Click();
    // The logo label: back to the venue page without changing formAttivo.
    void label3Click();
    // Free-standing subwoofers changed: show or hide SUB and move Report beside it.
    void spostaButton() override;
    // Called when the KAR705-A is chosen and when it is left; nothing to rearrange.
    void spostaButton705() override {}
    void ripristinaButton705() override {}

public:
    bool commandSubVisibile() const override;
    // News are merged into notizie() and announced, so pages built later start
    // from them and pages already built follow them.
    void notiziaReport(const NotiziaReport &n) override;
    void notiziaPaginaArray(const NotiziaPaginaArray &n) override;
    void notiziaDisegni(const NotiziaDisegni &n) override;
    const Notizie &notizie() const override { return m_notizie; }
    // Puts the subwoofers last told onto the drawings of the pages loaded.
    void applicaDisegni();

signals:
    void notizieCambiate();

protected:
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    nav::Contesto contesto() const;
    void mostraVenue();
    void buildToolbar();
    bool scriviUnita(const UnitaMisura &unita);
    // The folder Open and Save As propose: the last one a file was chosen
    // in, else the user's own (never the program's PROJECT folder, which a
    // rebuild replaces).
    QString cartellaProposta() const;
    // Whether a folder is the program's PROJECT folder or lies inside it.
    bool cartellaDelProgramma(const QString &cartella) const;
    // Remembers the folder of a file the user chose, unless it is the program's.
    void ricordaCartella(const QString &file);
    QString m_cartellaUsata;
    void aggiornaStampaSchermo();
    // A page's window made as large as its page needs now and, maximised
    // and on screen, as the area shows.
    void adattaPagina(QMdiSubWindow *sub);
    void applicaVoci(const QString &path, QStringList voci, QList<progetto::VoceRifiutata> *problemi);
    void buildMenus();
    PictureButton *addButton(const char *name, const char *picture, int left, int width);
    QAction *addItem(QMenu *menu, const QString &prefix, int index, const QString &caption,
                     const QKeySequence &shortcut = QKeySequence());

    ProjectState m_state;
    QString m_tag;
    QMdiArea *m_mdi = nullptr;
    QWidget *m_strip = nullptr;
    ClickLabel *m_logoLabel = nullptr;
    QHash<QString, PictureButton *> m_buttons;
    QHash<QString, bool> m_pulsantiTabella; // page buttons' state by the road's table
    QString m_caption;
    QHash<QString, QAction *> m_items;
    QHash<QString, QPointer<QWidget>> m_pages;
    QPointer<FormProjectInfo> m_projectInfo;
    QPointer<FormProjectInfo> m_projectInfoPronto; // built ahead, not yet opened
    FormInfo *m_formInfo = nullptr;
    QString m_projectHintShown; // "fatto" once the dialog's deactivation hint was shown
    // Entries of the start-up defaults (what a refused entry falls back to),
    // the array page's entries while that page does not exist, and the
    // entries as last opened or saved (to tell a modified project).
    QStringList m_vociDefault;
    QStringList m_vociRiferimento;
    std::map<nav::Pagina, CorpoSwitch> m_switch;
    void registraSwitchBase();
    void switchVenue(const QString &sorgente);
    void switchArray(const QString &sorgente);
    // The array page's entry from `sorgente`; `mostra` false does its work
    // unseen, leaving the pages, buttons and formAttivo as they are.
    void entraArray(const QString &sorgente, bool mostra);
public:
    // The array page's results (rigging, stack mass and test, banner,
    // geometry) worked out again, unseen, when they belong to another design
    // than the one the venue page holds now.
    void allineaMeccanica();
private:
    void switchMeccanica(const QString &sorgente);
    // A stability verdict onto the mechanics page's stacked-system sheet.
    void mostraStabilitaMeccanica(const rig::EsitoStack &e);
    // The Processor Setting guard on the design now; true when it refused
    // (its message shown).
    bool meccanicaRifiuta();
    // False when the design changed behind the logo since the processor
    // page opened and that guard now refuses it.
    bool passaProcessor();
    QPointer<FormArrayConfig> m_arrayPage;
    std::unique_ptr<FormArrayConfig> m_arrayPronta; // its widgets built ahead, not yet loaded
    // The venue page's news for the array page while it does not exist.
    struct AttesaArray {
        bool righe = false;     // angle rows are waiting in the state
        bool imperiali = false; // captions in pounds and feet
        std::optional<QString> subModello, subNumero, subPosizione; // ground-subwoofer advice
    } m_attesaArray;
    QPointer<FormMeccanica> m_mechanicsPage;
    void switchProcessor(const QString &sorgente);
    QPointer<FormProcessor> m_processorPage;
    // The venue and design the processor page last worked its cabinets'
    // throws out for: the pages after it read them.
    std::optional<std::pair<DatiVenue, ProgettoMeccanico>> m_lanciPer;
    void allineaLanci();
    Notizie m_notizie;
    QPointer<FormReport> m_reportPage;
    std::unique_ptr<AnteprimaStampa> m_anteprime;
};

} // namespace qlx
