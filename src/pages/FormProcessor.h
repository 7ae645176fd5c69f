#pragma once
// The Processor Setting page: the preset of every box of the designed array
// in the grid GRID_P, the module pictures of the chosen model and a print
// button. The page computes nothing itself: the Processor Setting command
// runs its four procedures in order, each a thin step over the pure
// geometry and preset code.
//
// Usage (main window): once, when the page is built,
//     processor->setFonti({.indoor = [&state] { return state.venue.subIndoor; }});
// then at each Processor Setting command, after its guards:
//     processor->preparaPagina();   // caricaAngoliDEF .. caricaFlex
//     processor->mostraMzr(state.venue.codiceModello == catalogo::Mzr502);
//     processor->mostra705(state.venue.codiceModello == catalogo::Kar705);
#include "presets/CabinetGeometry.h"
#include "presets/PresetClasses.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace qlx {

class PictureButton;
class PresetGrid;

class FormProcessor : public QWidget {
    Q_OBJECT
public:
    // What the page reads of its neighbours. Every member may stay empty:
    // the rows then come from the splay editor in the state, nothing else
    // receives the lowest cluster point and the use is outdoor.
    struct Fonti {
        std::function<geo::RigheAngoli()> righeAngoli;                  // the array page's rows
        std::function<void(const geo::PosizioniCluster &)> posizioni;  // each run's cluster positions
        std::function<bool()> indoor;                                   // the venue page's "Indoor " box
    };

    explicit FormProcessor(ProjectState &state, QWidget *parent = nullptr);

    void setFonti(Fonti f) { m_fonti = std::move(f); }

    // The command's run: angles, chain, throw distances and grid, in this
    // order. When the angles or the chain cannot be taken the grid keeps only
    // its header, so no figures of an earlier design are shown.
    void preparaPagina();

    bool caricaAngoliDEF();        // false: a row held no number, nothing stored
    bool coordinate_cabs_centro(); // false: nothing chained
    void distanza_cabs();          // shows its messages in OK boxes
    void caricaFlex();

    // Model pictures over the default ones.
    void mostraMzr(bool visibile);
    void mostra705(bool visibile);

    // Prints the page as shown; "There are no printers installed on PC" when
    // no printer can be opened.
    void command4Click();

    PresetGrid *GRID_P = nullptr;
    QLabel *Picture1 = nullptr, *Picture2 = nullptr;
    QLabel *KAR705_Serigrafia = nullptr, *KAR705Particolare = nullptr;
    QLabel *MZRSerigrafia = nullptr, *MZRParticolare = nullptr, *MZRPanel = nullptr;
    PictureButton *Command4 = nullptr;

private:
    void svuotaGriglia();

    ProjectState &m_s;
    Fonti m_fonti;
};

} // namespace qlx
