/*
 * Handlers for the venue page's array-model combo, cabinet-count combo, Suspended/Stacked boxes
 * and engine check boxes. A model pick is checked against the heights, then runs the one branch
 * for the new model; each branch sets widgets, tables, codes, count list and subwoofer lists, and
 * ends in fineCambioModello, which recomputes and reruns the count and subwoofer handlers. The
 * accepted count text in m_s.ingressiVenue.numeroCasse is shared state: ComboArrayNumber_Click
 * compares the shown text with it and puts a refused count back. Every road to a stacked
 * installation passes through ArrayFLG_STACK_Click, which reruns the model handler, and
 * stackSenzaRicalcolo lets it skip one recompute.
 */
#include "venue/VenueInputs.h"

#include "shell/ArrayTables.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "shell/ProgramShell.h"
#include "venue/FormVenue.h"
#include "inputs/VenueCheck.h"
#include "inputs/VenueRules.h"
#include "venue/VenueInputsDetail.h"
#include "venue/VenueWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace qlx {

using namespace venueInputsDetail;

// ---------------------------------------------------------------------------
// Model, count and installation

void VenueInputs::ComboArrayModel_Click()
{
    // True only when the combo shows this model's name and the accepted code is another, so
    // picking the current model again runs no branch.
    const auto corre = [this](catalogo::CodiceModello codice) {
        return comboText(m_p.ComboArrayModel) == catalogo::nomeModello(codice) && m_s.ingressiVenue.modello != codice;
    };
    // A refused model stops here before any branch runs; modelloRifiutato has already put the old
    // model's name back.
    if (const ModelloArray *m = modelloPerNome(comboText(m_p.ComboArrayModel));
        m && m_s.ingressiVenue.modello != m->codice && modelloRifiutato(*m))
        return;
    // Only the KAR705-A branch clears the flag paginaArray gets below.
    bool ran705 = false;
    // The combo shows one name, so at most one branch matches, and each branch records its code,
    // so a repeated click runs none.
    if (corre(catalogo::Kar701))
        branch701();
    if (corre(catalogo::Kar703))
        branch703();
    if (corre(catalogo::Mzr502))
        branch502();
    if (corre(catalogo::Kar705)) {
        branch705();
        ran705 = true;
    }
    paginaArray({.flgManSafEnabled = !ran705});
    // The new list may show another count: the "+grid" marker follows it.
    segnaGrid();
}

// Returns true after showing every message and restoring the previous model's name in the combo;
// returns false when the heights hang the count worked out here.
bool VenueInputs::modelloRifiutato(const ModelloArray &m)
{
    // Flown, the heights must hang the count the new model's list comes
    // with; stacked, they must still hang its least count once flown again.
    const bool sospeso = m_s.venue.flagSospeso || m.ultimoStack == 0;
    // A default that is not a number counts as 0.
    const int numero =
        sospeso ? static_cast<int>(parseNumber(numeroSospeso(m, m.defaultSosp)).value_or(0.0)) : m.primoSosp;
    const QStringList messaggi = altezzeNonReggono(numero, &m);
    if (messaggi.isEmpty())
        return false;
    for (const QString &t : messaggi)
        messageBox(t);
    if (const ModelloArray *prima = modelloPerCodice(m_s.ingressiVenue.modello))
        setComboText(m_p.ComboArrayModel, prima->nome);
    return true;
}

// Counts down from the default to just above primoSosp and returns the first count the heights
// hang. Example: default "8", primoSosp 4, heights hanging 6 but not 7 or 8: tries 8, 7, 6 and
// returns "6"; if none above 4 hangs, returns min(8, 4) = "4".
QString VenueInputs::numeroSospeso(const ModelloArray &m, const QString &predefinito) const
{
    const int da = static_cast<int>(parseNumber(predefinito).value_or(0.0));
    for (int n = da; n > m.primoSosp; --n)
        if (altezzeNonReggono(n, &m).isEmpty())
            return QString::number(n);
    return QString::number(std::min(da, std::max(m.primoSosp, 1)));
}

// Also records the text as the accepted count, so ComboArrayNumber_Click sees no change to check.
void VenueInputs::listaNumeri(int primo, int ultimo, const QString &testo)
{
    comboAddItems(m_p.ComboArrayNumber, numeriDa(primo, ultimo));
    setComboText(m_p.ComboArrayNumber, testo);
    m_s.ingressiVenue.numeroCasse = testo;
}

// Only while the subwoofer command is visible: clears the free subwoofer count and moves the
// toolbar button.
void VenueInputs::toolbarReset()
{
    if (commandSubVisibile()) {
        m_s.sub.numSubFree = 0;
        chiamaShell(&ProgramShell::spostaButton);
    }
}

// An unknown model name leaves both subwoofer lists untouched.
void VenueInputs::liste()
{
    const ModelloArray *m = modelloPerNome(comboText(m_p.ComboArrayModel));
    if (!m)
        return;
    listaSub(m_p.ComboSubModel, m->subLiberi);
    // The second list depends on the installation: the flown or the stacked subwoofers.
    listaSub(m_p.ComboSubModel2, m_s.venue.flagSospeso ? m->subSospesi : m->subStack);
    // The lists start again from nothing; so do the subwoofers they offered.
    azzeraSubLiberi();
    azzeraSubStack();
}

void VenueInputs::tabelleStandard()
{
    // Every model but the KAR705-A takes its splays from the standard tables.
    if (m_s.tabelle.tabellaAttiva == QLatin1String("705"))
        switchArrayTables(m_s.tabelle);
}

// Every other branch calls this before it writes the new code, while codiceModello still names the
// model being left.
void VenueInputs::lasciaKar705()
{
    if (m_s.venue.codiceModello == catalogo::Kar705)
        chiamaShell(&ProgramShell::ripristinaButton705);
}

void VenueInputs::impostaCodiceModello(const ModelloArray &m)
{
    // The two codes go together: a recompute between them would record the
    // accepted code as a change, and its undo would leave the new model's
    // name with the old model's code.
    m_s.ingressiVenue.modello = m.codice;
    m_s.venue.codiceModello = m.codice;
}

// Flown, the list runs primoSosp..ultimoSosp and shows the count the heights hang; stacked, it
// runs 1..ultimoStack.
void VenueInputs::numeriModello(const ModelloArray &m)
{
    comboClear(m_p.ComboArrayNumber);
    m_p.ArrayFLG_SUSP->setEnabled(true);
    m_p.ArrayFLG_STACK->setEnabled(true);
    // The heights hang the count shown flown (see modelloRifiutato).
    const QString numero = m_s.venue.flagSospeso ? numeroSospeso(m, m.defaultSosp) : m.defaultSosp;
    if (m_s.venue.flagSospeso)
        listaNumeri(m.primoSosp, m.ultimoSosp, numero);
    else
        listaNumeri(1, m.ultimoStack, QStringLiteral("4"));
    // Shown and accepted in both modes, replacing the "4" the stacked list was given.
    setComboText(m_p.ComboArrayNumber, numero);
    m_s.ingressiVenue.numeroCasse = numero;
}

void VenueInputs::fineCambioModello(const ModelloArray &m)
{
    // The recompute runs before the angle limits and toolbar follow the new model;
    // aggiornaNumeriSub then reruns the count and subwoofer handlers.
    m_p.ricalcola();
    m_s.modello.limiteAngoloMin = m.limiteAngoloMin;
    m_s.modello.limiteAngoloMax = m.limiteAngoloMax;
    if (m.codice == catalogo::Kar705)
        chiamaShell(&ProgramShell::spostaButton705);
    else
        toolbarReset();
    aggiornaNumeriSub();
}

void VenueInputs::branch701()
{
    // The catalogue must hold this model: the pointer is dereferenced unchecked, as in every
    // branch.
    const ModelloArray &m = *modelloPerCodice(catalogo::Kar701);
    tabelleStandard();
    m_p.Check1->setEnabled(true);
    m_p.Check2->setEnabled(true);
    lasciaKar705();
    abilitaSubStack(true);
    m_s.venue.codiceModello = m.codice;
    m_s.modello.altezzaCassaCm = m.altezzaCassaCm;
    numeriModello(m);
    impostaCodiceModello(m);
    liste();
    subReset(m_p.SubFLG_outD);
    // After liste, the second subwoofer combo starts at no subwoofer.
    setComboText(m_p.ComboSubModel2, kNoSub);
    m_s.modello.offsetFlybar = m.offsetFlybar;
    fineCambioModello(m);
}

void VenueInputs::branch703()
{
    const ModelloArray &m = *modelloPerCodice(catalogo::Kar703);
    m_p.Check2->setEnabled(true);
    m_p.Check1->setEnabled(true);
    tabelleStandard();
    lasciaKar705();
    abilitaSubStack(true);
    impostaCodiceModello(m);
    m_s.modello.altezzaCassaCm = m.altezzaCassaCm;
    numeriModello(m);
    liste();
    subReset(m_p.SubFLG_outD);
    m_s.modello.offsetFlybar = m.offsetFlybar;
    m_s.venue.codiceModello = m.codice;
    fineCambioModello(m);
}

void VenueInputs::branch502()
{
    const ModelloArray &m = *modelloPerCodice(catalogo::Mzr502);
    m_p.Check1->setEnabled(true);
    m_p.Check2->setEnabled(true);
    abilitaSubStack(true);
    lasciaKar705();
    tabelleStandard();
    m_p.ArrayFLG_SUSP->setEnabled(true);
    m_p.ArrayFLG_STACK->setEnabled(true);
    // MZR502-A takes only the spiral engine (Check1_Click refuses the J-line one), so spiral is
    // ticked here.
    imposta(m_p.Check2, true);
    impostaCodiceModello(m);
    m_s.modello.altezzaCassaCm = m.altezzaCassaCm;
    comboClear(m_p.ComboArrayNumber);
    // The list runs 1..ultimoSosp in both modes, with the count shown before and after the items
    // are added.
    const QString numero = m_s.venue.flagSospeso ? numeroSospeso(m, m.defaultSosp) : m.defaultSosp;
    setComboText(m_p.ComboArrayNumber, numero);
    comboAddItems(m_p.ComboArrayNumber, numeriDa(1, m.ultimoSosp));
    setComboText(m_p.ComboArrayNumber, numero);
    liste();
    subReset(m_p.SubFLG_outD);
    m_s.modello.offsetFlybar = m.offsetFlybar;
    m_s.venue.codiceModello = m.codice;
    fineCambioModello(m);
}

void VenueInputs::branch705()
{
    const ModelloArray &m = *modelloPerCodice(catalogo::Kar705);
    // Unticking the J-line box runs its handler, which ticks spiral; imposta then runs nothing
    // when spiral is ticked already.
    if (m_p.Check1->isChecked()) {
        m_p.Check1->setChecked(false);
        imposta(m_p.Check2, true);
    }
    // KAR705-A uses its own tables: a page on the standard ones is switched.
    if (m_s.tabelle.tabellaAttiva == QLatin1String("STD"))
        switchArrayTables(m_s.tabelle);
    abilitaSubStack(false);
    impostaCodiceModello(m);
    // KAR705-A hangs only flown: a stack is turned into a suspension and both boxes are locked.
    if (m_p.ArrayFLG_STACK->isChecked()) {
        m_p.ArrayFLG_STACK->setChecked(false);
        imposta(m_p.ArrayFLG_SUSP, true);
    }
    m_p.ArrayFLG_SUSP->setEnabled(false);
    m_p.ArrayFLG_STACK->setEnabled(false);
    comboClear(m_p.ComboArrayNumber);
    comboAddItems(m_p.ComboArrayNumber, numeriDa(m.primoSosp, m.ultimoSosp));
    const QString numero = numeroSospeso(m, m.defaultSosp);
    setComboText(m_p.ComboArrayNumber, numero);
    m_s.ingressiVenue.numeroCasse = numero;
    listaSub(m_p.ComboSubModel, m.subLiberi);
    // The subwoofer handlers run by hand because the lists were refilled without a combo change.
    ComboSubModel_Click();
    listaSub(m_p.ComboSubModel2, m.subSospesi);
    ComboSubModel2_Click();
    azzeraSubStack();
    subReset(m_p.SubFLG_outD);
    m_s.modello.offsetFlybar = m.offsetFlybar;
    m_s.modello.altezzaCassaCm = m.altezzaCassaCm;
    m_s.venue.codiceModello = m.codice;
    fineCambioModello(m);
}

void VenueInputs::aggiornaNumeriSub()
{
    // Reruns the count handler, which returns at once when the shown count is the accepted one.
    ComboArrayNumber_Click();
    ComboSubNumber_Click();
    if (!m_p.ComboSubN->isHidden())
        ComboSubN_Click();
}

void VenueInputs::segnaGrid()
{
    // Flown marks row 0; stacked marks row count-1, so "4" shows label 3; a text that is no number
    // gives -1 and hides every label.
    const int n = conteggio(comboText(m_p.ComboArrayNumber));
    mostraGrid(m_s.venue.flagSospeso ? 0 : n - 1);
}

void VenueInputs::mostraGrid(int riga)
{
    // All labels go first, so at most one is shown; a row outside the list shows none.
    for (QLabel *g : m_p.gridLabel)
        if (g)
            g->hide();
    if (riga >= 0 && riga < int(m_p.gridLabel.size()) && m_p.gridLabel[riga])
        m_p.gridLabel[riga]->show();
}

void VenueInputs::ComboArrayNumber_Click()
{
    QString &accettato = m_s.ingressiVenue.numeroCasse;
    const QString testo = comboText(m_p.ComboArrayNumber);
    // An unchanged count does nothing: no check, no recompute.
    if (testo == accettato)
        return;
    // Flown, both height boxes must still be accepted as typed with the new
    // count: the one in force, and the one the mode hides once it is shown.
    const int numero = conteggioArrotondato(testo);
    // Stacked, only verificaAltezzaArray judges the text; flown, the count rounded half to even
    // must also leave no height message.
    const bool alto = verificaAltezzaArray(testo) && (!m_s.venue.flagSospeso || altezzeNonReggono(numero).isEmpty());
    if (!alto) {
        messageBox(QStringLiteral("Try using less cabinet or increase Array height"));
        // Left on show, the refused count would be captured by the next
        // recompute of any other edit and bypass this check.
        if (m_p.ComboArrayNumber->findText(accettato) >= 0)
            setComboText(m_p.ComboArrayNumber, accettato);
        return;
    }
    // Accepted only after both checks pass, before the handlers below read it.
    accettato = testo;
    ComboSubModel2_Click();
    if (!m_p.ComboSubN->isHidden())
        ComboSubN_Click();
    segnaGrid();
    m_p.ricalcola();
    listaSubSospesiAlConteggio();
}

void VenueInputs::caricaNumeriSusp()
{
    comboClear(m_p.ComboArrayNumber);
    const catalogo::CodiceModello codice = m_s.venue.codiceModello;
    QString testo = QStringLiteral("6");
    int ultimo = 16;
    if (codice == catalogo::Kar701) {
        ultimo = 12;
        testo = QStringLiteral("5");
    } else if (codice == catalogo::Mzr502) {
        ultimo = 8;
        testo = QStringLiteral("4");
    }
    int primo = 1;
    if (codice == catalogo::Kar705) {
        primo = 4;
        ultimo = 20;
    }
    setComboText(m_p.ComboArrayNumber, testo);
    comboAddItems(m_p.ComboArrayNumber, numeriDa(primo, ultimo));
    setComboText(m_p.ComboArrayNumber, testo);
}

// Unlike caricaNumeriSusp, also records "4" as accepted.
void VenueInputs::caricaNumeriStack()
{
    comboClear(m_p.ComboArrayNumber);
    comboAddItems(m_p.ComboArrayNumber, numeriDa(1, 8));
    setComboText(m_p.ComboArrayNumber, QStringLiteral("4"));
    m_s.ingressiVenue.numeroCasse = QStringLiteral("4");
}

// The two flags always hold opposite values; each height box is enabled only in its own mode.
void VenueInputs::modoInstallazione(bool sospeso)
{
    m_s.venue.flagSospeso = sospeso;
    m_s.venue.flagStack = !sospeso;
    m_p.TextMT_H->setEnabled(sospeso);
    m_p.TextMS_P->setEnabled(sospeso);
    m_p.TextSP_H->setEnabled(!sospeso);
}

void VenueInputs::ArrayFLG_SUSP_Click()
{
    if (m_p.ArrayFLG_SUSP->isChecked()) {
        // Lets the Stacked handler run by the unticking below skip its own recompute;
        // lasciaSubInstallazione recomputes instead.
        m_s.ingressiVenue.stackSenzaRicalcolo = true;
        imposta(m_p.ArrayFLG_STACK, false);
        modoInstallazione(true);
        m_p.suspOptions->show();
        const bool autoH = m_p.SuspFLG_Auto->isChecked();
        m_p.autoOptions->setVisible(autoH);
        m_p.manualOptions->setVisible(!autoH);
        caricaNumeriSusp();
        // The list's default, unless the heights cannot hang it.
        if (const ModelloArray *m = modelloPerCodice(m_s.venue.codiceModello))
            setComboText(m_p.ComboArrayNumber, numeroSospeso(*m, comboText(m_p.ComboArrayNumber)));
        m_s.ingressiVenue.numeroCasse = comboText(m_p.ComboArrayNumber); // see ArrayFLG_STACK_Click
        m_s.venue.numeroCasse = 6;
        m_p.LabelStackSusp->setText(QStringLiteral("SUSPENDED >>"));
        m_s.sub.tipoSubStack = catalogo::NessunSub;
        // A flown array marks the first grid row.
        mostraGrid(0);
        lasciaSubInstallazione();
    } else if (!m_p.ArrayFLG_STACK->isChecked()) {
        // Unticking Suspended ticks Stacked, whose handler makes the stack:
        // one road to a stack, whichever of the two boxes was clicked.
        m_p.ArrayFLG_STACK->setChecked(true);
    } else {
        // Both boxes unticked is not kept: the branch above ticks Stacked; this one runs when
        // Stacked is already ticked.
        lasciaSospeso();
    }
}

// The page goes back to the stacked list with "4" accepted, then recomputes through
// lasciaSubInstallazione.
void VenueInputs::lasciaSospeso()
{
    modoInstallazione(false);
    m_p.manualOptions->hide();
    m_p.autoOptions->hide();
    m_p.suspOptions->hide();
    caricaNumeriStack();
    m_s.venue.numeroCasse = 6;
    m_p.LabelStackSusp->setText(QStringLiteral("STACKED >>"));
    lasciaSubInstallazione();
}

void VenueInputs::lasciaSubInstallazione()
{
    subReset(m_p.SubFLG_inD);
    setComboText(m_p.ComboSubModel2, kNoSub);
    // The combos now offer no subwoofer: nothing chosen before may linger.
    azzeraSubLiberi();
    azzeraSubStack();
    m_p.ricalcola();
}

void VenueInputs::ArrayFLG_STACK_Click()
{
    // An unknown model name leaves the second subwoofer combo empty.
    const ModelloArray *m = modelloPerNome(comboText(m_p.ComboArrayModel));
    if (m_p.ArrayFLG_STACK->isChecked()) {
        // The flown page goes first: through the Suspended box's handler
        // while it is ticked, straight when its unticking brought us here.
        if (m_p.ArrayFLG_SUSP->isChecked())
            m_p.ArrayFLG_SUSP->setChecked(false);
        else
            lasciaSospeso();
        // Run again whichever road came here, so the flags say stacked before the frames change.
        modoInstallazione(false);
        m_p.Framestack->show();
        // The stacked frame and the subwoofer count come back with the stacked subwoofer list.
        listaSub(m_p.ComboSubModel2, m ? m->subStack : QStringList());
        if (QLabel *l = etichettaNumeroSub())
            l->show();
        m_p.ComboSubN->show();
        // The stage is flat again; with the old angle left accepted, a pick
        // of that angle would change nothing.
        setComboText(m_p.ComboTextStageAngle, QStringLiteral("0"));
        m_s.ingressiVenue.angoloStage = QStringLiteral("0");
        m_p.FrameStageAngle->show();
        m_p.TextStageAngle->setText(QStringLiteral("0"));
        m_s.venue.angoloStage = 0;
        mostraGrid(conteggio(comboText(m_p.ComboArrayNumber)) - 1);
    } else {
        imposta(m_p.ArrayFLG_SUSP, true);
        modoInstallazione(true);
        m_p.Framestack->hide();
        listaSub(m_p.ComboSubModel2, m ? m->subSospesi : QStringList());
        if (QLabel *l = etichettaNumeroSub())
            l->hide();
        m_p.ComboSubN->hide();
        m_p.FrameStageAngle->hide();
        m_p.TextStageAngle->setText(QStringLiteral("0"));
        m_s.venue.angoloStage = 0;
        mostraGrid(0);
    }
    // With the model unchanged no branch runs; the array page and the grid marker follow the new
    // mode.
    ComboArrayModel_Click();
    // The accepted count is the one on show: the stacked list shows "4", the
    // flown one its default, which the recompute below (or the flown
    // switch's) captures; an accepted "4" there would ignore a pick of 4.
    m_s.ingressiVenue.numeroCasse = m_s.venue.flagSospeso ? comboText(m_p.ComboArrayNumber) : QStringLiteral("4");
    // The Suspended handler's flag is spent by the first run it reaches.
    if (!m_s.ingressiVenue.stackSenzaRicalcolo)
        m_p.ricalcola();
    else
        m_s.ingressiVenue.stackSenzaRicalcolo = false;
}

// ---------------------------------------------------------------------------
// Engine

void VenueInputs::Check1_Click()
{
    if (m_p.Check1->isChecked()) {
        // Refused for MZR502-A: the unticking reruns this handler, whose else branch ticks spiral
        // and recomputes.
        if (m_s.venue.codiceModello == catalogo::Mzr502) {
            messageBox(QStringLiteral("You can use only spiral line array engine with MZR502-A in this sw version"));
            m_p.Check1->setChecked(false);
            return;
        }
        // Ticking the J-line engine unticks spiral and swaps the pictures before the recompute.
        m_s.mira.algJAttivo = true;
        imposta(m_p.Check2, false);
        m_p.JLinePicture->show();
        m_p.SLinePicture->hide();
    } else {
        m_s.mira.algJAttivo = false;
        imposta(m_p.Check2, true);
        m_p.JLinePicture->hide();
        m_p.SLinePicture->show();
    }
    m_p.ricalcola();
}

// Keeps the two engines opposite: ticking spiral unticks J-line, whose handler then finds spiral
// ticked already, so imposta ends the loop.
void VenueInputs::Check2_Click() { imposta(m_p.Check1, !m_p.Check2->isChecked()); }

} // namespace qlx
