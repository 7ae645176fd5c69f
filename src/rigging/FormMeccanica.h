#pragma once
// The Detailed Mechanics page ("Detailed mechanics"): the read-only sheet of
// the current cluster's rigging figures, every component's applied and
// allowed load with its coloured safety factor, the KAR705-A component panel
// and a print button. It computes nothing: riempiCampi copies the last
// rigging results from the project state.
#include "mechanics/MechanicsSheet.h"
#include "mechanics/RiggingEngine.h"
#include "state/ProjectState.h"

#include <QWidget>
#include <array>
#include <functional>

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace qlx {

class FormMeccanica : public QWidget {
    Q_OBJECT
    // The page's Tag: "STOP" refuses the Processor Setting page. Lives in the
    // project state so every rigging run and pin test judges it.
    Q_PROPERTY(QString Tag READ tag WRITE setTag)
public:
    explicit FormMeccanica(ProjectState &state, QWidget *parent = nullptr);

    // The venue page's "Auto H" box; unset, the captured flag is used.
    std::function<bool()> autoH;

    // Fills every box from the project state (each time the page is opened).
    Q_INVOKABLE void riempiCampi();
    // The stacked-stability sheet (kept in its hidden frame).
    void mostraStabilita(const rig::EsitoStack &e, const QString &label13_0, const QString &label13_1);
    // Print button: the page as shown, through the application's printer.
    void stampa();

    QString tag() const { return m_state.meccanica.tag; }
    void setTag(const QString &t) { m_state.meccanica.tag = t; }

    std::array<QLineEdit *, 31> ClusterSpecOut{};
    QLineEdit *TextFrontHost = nullptr, *TextREARHost = nullptr;
    std::array<QLabel *, 8> SpecOut705{};
    QFrame *warningMecKAR705 = nullptr;
    QWidget *tabellaComponenti = nullptr;
    std::array<QLabel *, 22> Staffa705{};
    QLabel *protoFrontLarge = nullptr, *protoRetroLarge = nullptr;
    QLabel *LabelPina = nullptr, *LabelPinb = nullptr, *foroN705 = nullptr, *rearfront705 = nullptr;
    QFrame *StackFrame = nullptr;
    std::array<QLabel *, 10> Label13{};
    QLabel *stackWarning = nullptr;
    std::array<QLabel *, 5> stackSTABILE{}; // 1..4
    QLabel *SUBstkdoppio = nullptr, *bianco = nullptr, *SubSTKsingola = nullptr;
    QPushButton *Command4 = nullptr; // objectName Command4_4

private:
    // The page by region, top to bottom and left to right.
    void buildUi();
    QHBoxLayout *buildComandi();
    QFrame *buildSpecifiche();
    QFrame *buildFattori();
    QWidget *buildTabellaComponenti();
    QFrame *buildPannello705();
    QLabel *buildBarra705();
    QHBoxLayout *buildPin705();
    QHBoxLayout *buildLegenda();
    QFrame *buildStack();
    ProjectState &m_state;
    QStackedWidget *m_copertura = nullptr;
};

} // namespace qlx
