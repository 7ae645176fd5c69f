#pragma once
// The Report page: the processor preset grid of the design, the subwoofer
// recapitulation strip, "print screen" and "view report", which prepares the
// print preview from the project state and shows it.
#include "presets/PresetClasses.h"
#include "shell/ProgramShell.h"
#include "state/ProjectState.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QAbstractButton;

namespace qlx {

class AnteprimaStampa;
class FormStampa;
class PresetGridR;

class FormReport : public QWidget {
    Q_OBJECT
public:
    // `anteprime` is the program's preview, which the array page also writes
    // into; without one the page keeps a preview of its own.
    FormReport(ProjectState &state, QWidget *mainWindow, QWidget *parent = nullptr,
               AnteprimaStampa *anteprime = nullptr);
    ~FormReport() override;

    // Run before the preview is filled: the rigging and stack results are
    // brought to the design now; false keeps the preview shut (the design
    // may not go past the mechanics). Unset, they are taken as they stand.
    std::function<bool()> allineaProgetto;

    // Prints the page as shown.
    Q_INVOKABLE bool Command4_Click();
    // Prepares the print preview for the current design and shows it.
    Q_INVOKABLE void Command1_Click();
    void SettaggiFrmStampa();
    // The venue page's subwoofer lines; members left unset keep their text.
    void applicaNotizia(const NotiziaReport &n);
    // The preset grid of the design as it stands (the SPL page's command
    // refills it each time it opens that page).
    void riempiGriglia();
    // The same where the grid shows another design than the one now: a
    // design changed behind the logo since the SPL page was last opened.
    void allineaGriglia();

    // The preview, loaded on first use and again after printing unloaded it.
    FormStampa *anteprima();
    FormStampa *anteprimaCaricata() const;

    PresetGridR *GRID_R = nullptr; // filled by the SPL page's command (see riempiGriglia)
    QLabel *SubRecap = nullptr;
    QLabel *notaSplay = nullptr; // above the grid: why the aiming left its splays at 0
    QLineEdit *FreeSubN = nullptr, *SubSuspTYP = nullptr, *SubSuspNum = nullptr, *SSDDelayText = nullptr;
    QAbstractButton *Command4 = nullptr, *Command1 = nullptr;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    ProjectState &m_state;
    QWidget *m_main = nullptr;
    std::unique_ptr<AnteprimaStampa> m_propria;
    AnteprimaStampa *m_anteprime = nullptr;
    // What the grid and its note were last filled from.
    struct FontiGriglia {
        preset::IngressiPreset ingressi;
        GeometriaCasse geometria;
        QString nota;
        friend bool operator==(const FontiGriglia &, const FontiGriglia &) = default;
    };
    FontiGriglia fontiGriglia() const;
    std::optional<FontiGriglia> m_griglia;
};

} // namespace qlx
