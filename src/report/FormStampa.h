#pragma once
// The print preview "Print Report": the one-page report at full size in
// centimetres, two white halves under a fixed toolbar strip, scrolled by a
// bar at the right, printed by "Print Form". A top-level window of its own;
// the report page fills it, it only lays out, scrolls and prints.
#include "report/ReportArtwork.h"
#include "state/ProjectState.h"
#include "feeds/SectionFeed.h"

#include <QPointer>
#include <functional>
#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace qlx {

class Cluster;
class Venue;

// Whole pixels for centimetres at the screen's 96 dpi, and back.
int cmPx(double cm);
double pxCm(int px);
void placeCm(QWidget *w, double left, double top, double width, double height);

namespace report {

// A picture of the report's own artwork.
class Figura : public QWidget {
public:
    Figura(Disegno d, const QString &name, QWidget *parent);
    void setDisegno(Disegno d);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Disegno m_d;
};

// A white panel with its frame lines and boxes (centimetres within the panel).
class Foglio : public QWidget {
public:
    struct Tratto {
        double x1, y1, x2, y2;
        QColor colore;
        int spessore;
    };
    struct Riquadro {
        double x, y, w, h;
    };
    Foglio(const QString &name, QWidget *parent);
    QVector<Tratto> tratti;
    QVector<Riquadro> riquadri;

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace report

class FormStampa : public QWidget {
    Q_OBJECT
public:
    // `mainWindow` parents the window (it stays a top-level window).
    FormStampa(ProjectState &state, QWidget *mainWindow);
    ~FormStampa() override;

    // Views, grid, scroll range and recorded tops.
    Q_INVOKABLE void caricaDatiS();
    Q_INVOKABLE void aggiornaCluster2();
    Q_INVOKABLE void caricaFlexGRID();

    // Shows the schema pictures, patches and KAR705-A pins for the design.
    void ristabilisciSchema();
    // The stack's mass and stability badges as the array page last judged them.
    void mostraStack();
    // The design's processor picture, stack badges and subwoofers, before the
    // preview is shown.
    void mostraProgetto();

    void VScroll1_Change(int value);
    // "Print Setup": edits the program's own printer only.
    void Command3_Click();
    // "Print Form": prints the page; on success the preview goes away.
    bool Command1_Click();

    // Paints the page onto `painter` from its current state, `scala` device
    // units per screen pixel. Scrolling does not change what is painted.
    void dipingiPagina(QPainter &painter, double scala);
    QSize dimensionePagina() const;

    // What the preview takes from the venue page besides the project state;
    // unset, the preview does without (no raised-plane point, outdoor use).
    struct Fonti {
        std::function<IngressiSezione()> sezione;    // the aiming engine's point on a raised plane
        std::function<void(double)> campoLontano;    // the far-field distance drawn, to show there
        std::function<bool()> indoor;                // indoor use
    };
    Fonti fonti;

    // The stack panel for a stacked array, the flown options for a flown one.
    void mostraInstallazione(bool sospeso);
    // The rigging's total mass as the array page last computed it, into
    // mass_1p and mass_2p.
    void mostraMassa();
    // The units after the masses, loads and lowest points for the unit
    // setting and the model; none after a box without a figure. Run again
    // whenever the boxes change.
    void mostraUnita();
    // The subwoofer lines SUBFreeFloor and SubSuspSTACKED for the design.
    void mostraSubwoofer();
    // Beside the grid's angles, the words of a design the aiming left unaimed.
    void mostraNotaSplay();

    ProjectState &stato() { return m_state; }
    // The design the preview was last filled with (view report), and
    // whether it is the design the venue page holds now.
    void segnaProgetto();
    bool mostraIlProgetto() const;

    // Strip.
    QWidget *Picture8 = nullptr;
    QPushButton *Command3 = nullptr, *Command1 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    // Halves.
    report::Foglio *Picture1 = nullptr, *Picture3 = nullptr;
    // Upper half.
    report::Figura *Picture9 = nullptr;
    QLineEdit *nome = nullptr, *fonico = nullptr;
    Venue *GraficoS = nullptr;
    QCheckBox *ArrayFlgFRONT = nullptr, *ArrayFlgREAR = nullptr, *ArrayFlg_1P = nullptr, *ArrayFlg_2P = nullptr;
    QFrame *Frame1pp = nullptr, *Frame2pp = nullptr;
    QWidget *StackFrame = nullptr; // " Stack option "
    QLineEdit *mass_1p = nullptr, *FlyPos_1p = nullptr, *boxFLL_1p = nullptr, *boxRLL_1p = nullptr;
    QLineEdit *mass_2p = nullptr, *p_a_ant = nullptr, *p_a_post = nullptr, *boxFLL_2p = nullptr, *boxRLL_2p = nullptr;
    QLineEdit *mass_stack = nullptr, *Text_LCP1 = nullptr;
    QLabel *LabelLcpUnit = nullptr; // "m" or "ft" after Text_LCP1
    report::Figura *PictVERDE = nullptr, *PictGIALLO = nullptr, *PictARANCIO = nullptr, *PictROSSO = nullptr;
    std::array<report::Figura *, 4> stackSTABILE{}; // stackSTABILE1..4 at 0..3
    QLabel *LabelStkTEST = nullptr;
    // Rigging schemas, on the window over the upper half.
    std::array<report::Figura *, 9> Picture10{};
    QWidget *Hide17 = nullptr, *Hide17_2 = nullptr;
    report::Figura *Picture705 = nullptr;
    QWidget *hideAB = nullptr, *hideCD = nullptr;
    QLabel *pinA = nullptr, *pinb = nullptr, *pinc = nullptr, *pind = nullptr;
    // Lower half.
    Cluster *ClusterS = nullptr;
    QLineEdit *LcpText = nullptr;
    QTableWidget *GrigliaOut = nullptr;
    QLabel *notaSplay = nullptr; // under the grid's rows: why the aiming left the splays at 0
    QLabel *SUBFreeFloor = nullptr, *delay = nullptr, *SubSuspSTACKED = nullptr;
    report::Figura *Picture12 = nullptr, *MZR502Processor = nullptr, *KAR705processor = nullptr;

private:
    void costruisciStriscia();
    void costruisciMetaSuperiore();
    void costruisciMetaInferiore();
    void costruisciSchemi();
    QList<QWidget *> immaginiMobili() const;

    ProjectState &m_state;
    QWidget *m_main = nullptr;
    QList<QWidget *> m_opzioniVolo; // FRONT/REAR and pick-point options with their captions
    // The unit after each figure's box: the display mass unit (masses and
    // pick loads), the link loads' unit, the display length unit, or a fixed
    // kilograms or metres.
    enum class UnitaDi { Massa, Link, Lunghezza, Chilogrammi, Metri };
    struct UnitaCifra {
        QLineEdit *cifra;
        QLabel *unita;
        UnitaDi di;
    };
    QList<UnitaCifra> m_unita;
    std::optional<ProgettoMeccanico> m_progetto;
    std::optional<DatiVenue> m_venue;
};

// The program's one print preview: loaded hidden on first use, and again
// after printing closed it. The report page and the array page both reach it
// here.
class AnteprimaStampa {
public:
    AnteprimaStampa(ProjectState &state, QWidget *mainWindow);
    ~AnteprimaStampa();
    AnteprimaStampa(const AnteprimaStampa &) = delete;
    AnteprimaStampa &operator=(const AnteprimaStampa &) = delete;

    FormStampa *carica();
    FormStampa *caricata() const;
    // Builds, unseen, the preview the next load takes and fills; returns it,
    // hidden, or null when one is loaded or built already.
    FormStampa *prepara();
    // Handed to every preview loaded from now on (and to the one loaded).
    void impostaFonti(const FormStampa::Fonti &f);

private:
    ProjectState &m_state;
    QWidget *m_main = nullptr;
    QPointer<FormStampa> m_anteprima;
    QPointer<FormStampa> m_pronta; // built ahead, not yet loaded
    FormStampa::Fonti m_fonti;
};

} // namespace qlx
