#pragma once
// The SPL page (" Spl & Report"): the predicted maximum level of the array
// along the audience lines in seven octave bands and their combination, in
// its Venue control Grafico, with a panel of band switches, curve colours, a
// refresh and a hint line. For the spiral model the page shows the venue
// section with its level colouring instead.
#include "shell/ProgramShell.h"
#include "state/ProjectState.h"
#include "widgets/SectionFeedWriter.h"

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qlx {

class Venue;

class FormSpl : public QWidget {
    Q_OBJECT
public:
    // `venue` is the venue page as the section reads it (may be empty).
    explicit FormSpl(ProjectState &state, VenuePerSezione venue = {}, QWidget *parent = nullptr);

    // Entering the page: the design's subwoofers drawn, then the level
    // curves of the model (the venue section for the spiral model).
    void preparaIngresso();
    // The subwoofers drawn, as the venue page's choices last said.
    void applicaDisegni(const NotiziaDisegni &n);
    // Entering the page: every layer on, the control's default colours.
    void valorizzaSpl();
    // ini false keeps the switches and the colours chosen on the page.
    void valorizzaSpl2(bool ini);
    // The venue section with its level colouring (spiral model).
    void aggiornaocx2();
    void MsgBoxBoard(const QString &msg);

    // Band k's switches and colour button (k = 0..6; colour 7 is the combined curve).
    void layerOnClick(int k);
    void layerOffClick(int k);
    void coloLayerClick(int k);
    void refreshGraphClick();

    Venue *Grafico = nullptr;
    QFrame *ControlloSPL = nullptr;
    std::array<QLabel *, 8> frequenza{};
    std::array<QPushButton *, 7> layerOn{};
    std::array<QPushButton *, 7> layerOff{};
    std::array<QPushButton *, 8> coloLayer{};
    QLabel *messageBoard = nullptr;
    QPushButton *RefreshGraph = nullptr;
    QLineEdit *Site_line_width = nullptr;
    QPushButton *Command8 = nullptr, *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr;
    QLabel *SiteCont = nullptr, *SiteDotted = nullptr;
    QPushButton *Command4 = nullptr; // Command4(4): print the page

private:
    void buildUi();
    void onLayerOnToggled(int k, bool on);
    void onLayerOffToggled(int k, bool on);

    ProjectState &m_state;
    VenuePerSezione m_venue;
};

} // namespace qlx
