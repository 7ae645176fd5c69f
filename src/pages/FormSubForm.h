#pragma once
// The SUB page ("Sub Delay"): the digital delay that aligns the floor
// subwoofers with the flown array (FrameSUB), and over it the subwoofer arc
// calculator (FrameSUBARRAY), switched by two tab pictures.
#include "state/ProjectState.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qlx {

class ClickLabel;

class FormSubForm : public QWidget {
    Q_OBJECT
public:
    explicit FormSubForm(ProjectState &state, QWidget *parent = nullptr);

    // What the SUB switch does to the page before showing it: the delay
    // panel on top, the header from the free-standing subwoofers.
    void preparaIngresso();
    // Model name of a free-standing subwoofer code (1..6), else "".
    static QString nomeSubFree(catalogo::CodiceSub tipo);

    // Delay panel.
    void calcolaSSD();
    void loadClick();
    void resetClick();   // Command1
    void distanzaInvio(QLineEdit *campo); // Enter, Tab or leaving a distance field
    double distanzaSub() const { return m_state.ingressiSub.distanza; }

    // Arc panel.
    void apriArco();     // click of Picture2
    void chiudiArco();   // click of FrontArrayPICT
    void calcoloArco();  // click of calcolo and the list events
    void campoArcoInvio(QLineEdit *campo, bool *consumato = nullptr);

    QLabel *SubTypeTEXT = nullptr, *SubNText = nullptr;
    QPushButton *Command4 = nullptr;
    ClickLabel *Picture2 = nullptr, *FrontArrayPICT = nullptr;

    QGroupBox *FrameSUB = nullptr;
    QCheckBox *CheckAuto = nullptr, *CheckManual = nullptr;
    QLabel *LabelAuto = nullptr, *LabelManual = nullptr;
    QLineEdit *distance = nullptr, *delayTime = nullptr, *EqDistance = nullptr;
    QLineEdit *distanceM = nullptr, *delayTimeM = nullptr;
    QPushButton *Load = nullptr, *Command1 = nullptr;
    QLabel *LoadedTime = nullptr;

    QGroupBox *FrameSUBARRAY = nullptr;
    QComboBox *SUBNUM = nullptr, *CROSSFreq = nullptr;
    QLineEdit *OpenAngle = nullptr, *Temp = nullptr;
    QPushButton *calcolo = nullptr;
    QWidget *ShapeDZERO = nullptr;
    std::array<QWidget *, 4> ShapeDSx{}, ShapeDxs{};
    std::array<QWidget *, 5> ShapePsx{}, ShapePdx{};
    std::array<QLabel *, 4> Label15{};
    std::array<QLabel *, 10> Label2{}; // Label2(10..19)
    std::array<QLabel *, 10> DIST{}, DelayT{}, DelayM{};

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void buildUi();
    QWidget *buildDelayPanel();
    QWidget *buildArcPanel();
    void setupSwitch(bool manuale);

    ProjectState &m_state;
    bool m_inValidazione = false;
};

} // namespace qlx
