// The venue page's start-up: defaults, lists, unit setting, aiming tables,
// the first aiming run, and the options file.
#include "venue/FormVenue.h"

#include "shell/ArrayTables.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "state/ArrayFields.h"
#include "state/VenueFields.h"
#include "inputs/ConfigFiles.h"
#include "inputs/VenueRules.h"
#include "venue/VenueWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cmath>

namespace qlx {

namespace {
// One message box per message, in list order.
void showMessages(const QStringList &messages)
{
    for (const QString &m : messages)
        messageBox(m);
}

// What both aiming-table reads leave for the page to show.
void mostraLettura(const LetturaTabelle &r, QLineEdit *angP, QWidget *algOptions)
{
    // Each field of the read is optional: an absent value leaves its control as it is.
    if (r.testoAngP)
        angP->setText(*r.testoAngP);
    if (r.mostraAlgOptions)
        algOptions->setVisible(*r.mostraAlgOptions);
    showMessages(r.messaggi);
}
} // namespace

// m_loaded makes the start-up run once per page; ComboArrayNumber and ComboArrayModel are filled
// without a clear, so a second run would list every item twice and reset the user's inputs to
// defaults.
void FormVenue::Form_Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // An embedded page maximizes its top-level window, and a page inside an MDI sub-window
    // maximizes that too; both can apply.
    if (window() != this)
        window()->showMaximized();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->showMaximized();

    // The first calculation runs on the defaults and tables that inizializzaVenue has just put in
    // place.
    inizializzaVenue();
    aggiornaCalcolo();
    // Optional hook: it runs only when a handler is connected.
    if (collegamenti.aggiornaOCX)
        collegamenti.aggiornaOCX();
    m_state.pagine.formAttivo = QStringLiteral("FormVenue");
    separatore_calc();
    leggiOpzioni();
}

void FormVenue::inizializzaVenue()
{
    ProjectState &s = m_state;
    s.modello.offsetFlybar = 0.75;

    TextFL_lenght->setText(QStringLiteral("60"));
    TextFL_height->setText(QStringLiteral("0"));
    TextFL_INCL->setText(QStringLiteral("0"));
    PL1_OFF->setVisible(true);
    PL2_off->setVisible(true);

    // The unit file is read before any feet default is written, because impostaDefaultPiedi
    // overwrites the metric texts set above only when the stored unit is feet.
    const LetturaUnita unita = leggiUnita(m_programDir, s);
    showMessages(unita.messaggi);
    if (s.unita.inPiedi())
        impostaDefaultPiedi();

    s.venue.numeroCassePrec = 6;

    for (int i = 1; i <= 16; ++i)
        comboAddItem(ComboArrayNumber, QString::number(i));

    comboClear(ComboTextStageAngle);
    // 31 entries, from -15 to 15, with 0 shown.
    for (int a = -15; a <= 15; ++a)
        comboAddItem(ComboTextStageAngle, QString::number(a));
    setComboText(ComboTextStageAngle, QStringLiteral("0"));

    // The subwoofer lists of the design's model, the KAR703-A flown, as a
    // switch to it fills them.
    comboClear(ComboSubModel);
    comboAddItems(ComboSubModel, modelloPerCodice(catalogo::Kar703)->subLiberi);
    setComboText(ComboSubModel, kNoSub);
    comboClear(ComboSubModel2);
    comboAddItems(ComboSubModel2, modelloPerCodice(catalogo::Kar703)->subSospesi);
    setComboText(ComboSubModel2, kNoSub);

    comboAddItems(ComboArrayModel, catalogo::listaModelli());

    comboClear(ComboSubNumber);
    for (int i = 1; i <= 20; ++i)
        comboAddItem(ComboSubNumber, QString::number(i));
    setComboText(ComboSubNumber, QStringLiteral("1"));

    comboClear(ComboSubN);
    // The same four counts that listaSubNIniziale restores when no subwoofer is left.
    comboAddItems(ComboSubN, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    setComboText(ComboSubN, QStringLiteral("1"));

    s.mira.algJAttivo = false;
    s.meccanica.flagFront = true;
    s.meccanica.flag1PP = true;
    // The splay editor's start, whether or not the array page is ever built.
    s.editor = editorIniziale();
    s.modello.limiteAngoloMin = -8;
    s.modello.limiteAngoloMax = 11;
    s.modello.altezzaCassaCm = 29.17;

    // The 705 read follows the cfg read, so where both set the angP text or the option visibility,
    // the 705 values are what the page shows.
    leggiArrayCfg();
    leggiArray705();

    s.tabelle.tabellaAttiva = QStringLiteral("705");
    // tabellaAttiva is set first because switchArrayTables receives the whole tables record,
    // including it.
    switchArrayTables(s.tabelle);

    s.venue.angoloStage = 0;
    s.pagine.percorsoProgetto = QDir(m_programDir).filePath(QStringLiteral("PROJECT/start.qlx"));

    s.spl.splDelta = 3e-6;
    s.spl.splHFlyBar = 0.2;
    s.spl.splNPointsBox = 15;
    s.spl.splTc = 20;
    s.spl.splP = 101.33;
    s.spl.splHr = 50;

    y->setText(QStringLiteral("0"));
    // The aiming point starts at the coverage end. This runs after the feet defaults, so in feet
    // it takes the converted figure. paginaMira.x falls to 0 when the text is not a number, such
    // as an empty field.
    x->setText(TextCOV_end->text());
    paginaMira.y = 0;
    paginaMira.x = parseNumber(TextCOV_end->text()).value_or(0.0);

    ricalcoloAuto = false;
}

void FormVenue::impostaDefaultPiedi()
{
    // Each field's metric default, shown as the nearest whole number of feet.
    const std::pair<QLineEdit *, double> defaults[] = {
        {TextFL_lenght, 60}, {TextFL_height, 0}, {TextFL_INCL, 0},
        {TextPL1_lenght, 10}, {TextPL1_height, 5}, {TextPL1_ELEV, 1}, {TextPL1_DIST, 30},
        {TextPL2_lenght, 15}, {TextPL2_height, 10}, {TextPL2_ELEV, 6}, {TextPL2_DIST, 40},
        {TextCOV_begin, 6}, {TextCOV_end, 45},
        {TextSP_H1, 1}, {HsubTot, 0}, {TextSP_H, 1},
        {TEXT_manualH, 9.25}, {TextMT_H, 1}, {TextMS_P, 10},
    };
    // Each metre default goes through metriMostrati and then roundHalfEven, so every field shows a
    // whole number whatever the fraction (for example the 9.25 of TEXT_manualH).
    const UnitaMisura &u = m_state.unita;
    for (const auto &[box, metres] : defaults)
        box->setText(numText(roundHalfEven(u.metriMostrati(metres))));

    const QString unitaPagina = QStringLiteral("- lenght unit: %1 -").arg(u.didascaliaLunghezza());
    // The three page captions share one text; every label in unitaLunghezza gets the bare unit
    // caption.
    VenueLabel[30]->setText(unitaPagina);
    VenueLabel[32]->setText(unitaPagina);
    VenueLabel[33]->setText(unitaPagina);
    for (auto &[n, unita] : unitaLunghezza)
        unita->setText(u.didascaliaLunghezza());
    // The 0.2 m least stack height in feet: a figure of this unit alone.
    minWarning[40]->setText(QStringLiteral("(h min = 0,65 ft)"));
    // Optional hook: it runs only when a handler is connected.
    if (collegamenti.impostaEtichetteImperiali)
        collegamenti.impostaEtichetteImperiali();
}

void FormVenue::separatore_calc()
{
    m_state.pagine.separatoreDecimale = separatoreCalc();
}

void FormVenue::leggiArrayCfg()
{
    const LetturaTabelle r = qlx::leggiArrayCfg(m_programDir, m_state);
    // The debug controls change visibility only when the file gives the flag; otherwise they keep
    // their state.
    if (r.mostraDebug) {
        for (QWidget *w : std::initializer_list<QWidget *>{Command2, Label31, angP_text, Debug})
            w->setVisible(*r.mostraDebug);
    }
    mostraLettura(r, angP_text, AlgOptions);
}

void FormVenue::leggiArray705()
{
    const LetturaTabelle r = qlx::leggiArray705(m_programDir, m_state);
    mostraLettura(r, angP_text, AlgOptions);
}

void FormVenue::leggiOpzioni()
{
    const LetturaOpzioni r = qlx::leggiOpzioni(m_programDir);
    // Both installation boxes change only when the options file gives a value.
    if (r.abilitaInstallazione) {
        ArrayFLG_SUSP->setEnabled(*r.abilitaInstallazione);
        ArrayFLG_STACK->setEnabled(*r.abilitaInstallazione);
    }
    showMessages(r.messaggi);
}

} // namespace qlx
