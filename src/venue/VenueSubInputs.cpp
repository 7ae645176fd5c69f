/*
 * Handles the page's subwoofer controls: free-standing subs (ComboSubModel, ComboSubNumber) and
 * subs under the array, flown or stacked (ComboSubModel2, ComboSubN, the SuspSUB boxes), with
 * m_s.venue.flagSospeso choosing the flown or stacked branch. Each handler compares what the combo
 * shows with the choice accepted in m_s.ingressiVenue, updates the counts in m_s.sub and
 * m_s.venue, refreshes the report and Grafico, and usually ends in m_p.ricalcola. Model handlers
 * run their count handler afterwards: ComboSubModel_Click always calls ComboSubNumber_Click, and
 * ComboSubModel2_Click may call ComboSubN_Click.
 */
#include "venue/VenueInputs.h"

#include "controls/Venue.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "shell/ProgramShell.h"
#include "venue/FormVenue.h"
#include "inputs/VenueRules.h"
#include "venue/VenueInputsDetail.h"
#include "venue/VenueWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace qlx {

using namespace venueInputsDetail;

// ---------------------------------------------------------------------------
// Subwoofer controls and notices

void VenueInputs::subReset(QCheckBox *disposizione)
{
    // Puts the subwoofer controls back to a page's start: not flown, both flown options disabled,
    // the given placement box checked, both counts at 1 and no free model.
    imposta(m_p.SuspSUBNo, true);
    m_p.abilita(m_p.SuspSUBNo, false);
    m_p.abilita(m_p.SuspSUBYes, false);
    imposta(disposizione, true);
    setComboText(m_p.ComboSubNumber, QStringLiteral("1"));
    setComboText(m_p.ComboSubN, QStringLiteral("1"));
    setComboText(m_p.ComboSubModel, kNoSub);
}

// kNoSub is written after the refill because comboClear blanks the shown text and comboAddItems
// keeps it, so the list would otherwise show empty.
void VenueInputs::listaSub(QComboBox *combo, const QStringList &voci)
{
    comboClear(combo);
    comboAddItems(combo, voci);
    setComboText(combo, kNoSub);
}

void VenueInputs::reportSenzaSubLiberi()
{
    impostaS10freeN(0);
    report({.subRecap = QStringLiteral("No free/floor sub"), .freeSubN = QStringLiteral("--")});
}

// Only the no-subwoofer case reports here; a chosen model reports when its count handler runs.
void VenueInputs::notizieSubIniziali()
{
    if (comboText(m_p.ComboSubModel) == kNoSub)
        report({.subRecap = QStringLiteral("No free/floor sub"), .freeSubN = QStringLiteral("--")});
}

void VenueInputs::reportSubSospesi(const QString &tipo, const QString &numero)
{
    report({.subSuspTyp = tipo, .subSuspNum = numero});
}

void VenueInputs::azzeraSubLiberi()
{
    // cera keeps whether free subs were counted before zeroing, so the shell moves its button only
    // on a real change or while the sub command is visible.
    const bool cera = m_s.sub.numSubFree != 0;
    m_s.sub.numSubFree = 0;
    m_s.ingressiVenue.subLiberi = QStringLiteral("1");
    m_p.ComboSubNumber->setEnabled(false);
    reportSenzaSubLiberi();
    if (cera || commandSubVisibile())
        chiamaShell(&ProgramShell::spostaButton);
}

void VenueInputs::listaSubNIniziale()
{
    comboClear(m_p.ComboSubN);
    comboAddItems(m_p.ComboSubN, numeriDa(1, 4));
    setComboText(m_p.ComboSubN, QStringLiteral("1"));
}

void VenueInputs::listaSubSospesiAlConteggio()
{
    // Acts only for a flown KAR709, and leaves the combo alone when the limit gives no numbers or
    // the list already matches; the shown count is written back after the refill.
    if (!m_s.venue.flagSospeso || comboText(m_p.ComboSubModel2) != catalogo::nomeSub(catalogo::Kar709))
        return;
    const QStringList numeri = numeriDa(1, limiteSubSospesi(numeroCasseScelto()));
    if (numeri.isEmpty() || comboItems(m_p.ComboSubN) == numeri)
        return;
    const QString testo = comboText(m_p.ComboSubN);
    comboClear(m_p.ComboSubN);
    comboAddItems(m_p.ComboSubN, numeri);
    setComboText(m_p.ComboSubN, testo);
}

void VenueInputs::azzeraSubStack()
{
    // The count list of a subwoofer no longer chosen goes with it.
    listaSubNIniziale();
    m_s.sub.numSubStack = 0;
    m_s.sub.tipoSubStack = catalogo::NessunSub;
    m_s.ingressiVenue.subModello = kNoSub;
    m_s.ingressiVenue.subNumero = QStringLiteral("1");
    m_p.HsubTot->setText(QStringLiteral("0"));
    aggiornaTotaleStack(true);
    paginaArray({.hideSubVisible = true});
    reportSubSospesi(QStringLiteral("--"), QStringLiteral("0"));
}

void VenueInputs::abilitaSubStack(bool on)
{
    m_p.ComboSubN->setEnabled(on);
    m_p.ComboSubModel2->setEnabled(on);
}

QLabel *VenueInputs::etichettaNumeroSub() const
{
    // find keeps a page without label 19 from gaining an entry; the caller gets null and must
    // check for it.
    const auto it = m_p.VenueLabel.find(19);
    return it != m_p.VenueLabel.end() ? it->second : nullptr;
}

void VenueInputs::impostaNSub(double n)
{
    // The count goes to Grafico, and also to the shell's drawing notice when a shell is attached.
    m_p.Grafico->setProperty("nSub", n);
    if (m_p.shell)
        m_p.shell->notiziaDisegni({.nSub = n});
}

void VenueInputs::impostaS10freeN(int n)
{
    m_p.Grafico->setProperty("S10freeN", n);
    if (m_p.shell)
        m_p.shell->notiziaDisegni({.s10freeN = n});
}

// ---------------------------------------------------------------------------
// Subwoofers

void VenueInputs::ComboSubModel_Click()
{
    // c is the count shown at the moment of the pick. It is read before the combo is reset to 1
    // and sizes the height check below.
    const QString modello = comboText(m_p.ComboSubModel);
    // A free-standing pick never flies a subwoofer.
    m_p.abilita(m_p.SuspSUBNo, false);
    m_p.abilita(m_p.SuspSUBYes, false);
    const int c = conteggio(comboText(m_p.ComboSubNumber));
    m_s.sub.numSubFree = c;
    if (modello == kNoSub)
        m_s.sub.numSubFree = 0;
    setComboText(m_p.ComboSubNumber, QStringLiteral("1"));
    m_p.ComboSubNumber->setEnabled(modello != kNoSub);
    if (const ModelloSub *s = subPerNome(modello)) {
        m_s.sub.tipoSubFree = s->codice;
        // Worked: with 2 shown and a model of free height h0, the need is 2·h0 converted through
        // fattore(). TextSP_H grows and the page recomputes only when that exceeds the entered
        // height; a smaller need keeps the user's value.
        const double h = altezzaMostrata(c * s->altezzaLibero, fattore());
        if (h > valore(m_p.TextSP_H)) {
            scriviInizio(m_p.TextSP_H, numText(h));
            m_p.ricalcola();
        }
    }
    chiamaShell(&ProgramShell::spostaButton);
    // Ends in the count handler, which records the 1 just shown, reports and recomputes.
    ComboSubNumber_Click();
}

void VenueInputs::ComboSubNumber_Click()
{
    const QString modello = comboText(m_p.ComboSubModel);
    const QString testo = comboText(m_p.ComboSubNumber);
    // The count is there to pick only with a subwoofer to count, whatever
    // road set the pair (a pick, a model switch, an opened project).
    m_p.ComboSubNumber->setEnabled(modello != kNoSub);
    if (modello != kNoSub) {
        m_s.sub.numSubFree = conteggio(testo);
        impostaS10freeN(m_s.sub.numSubFree);
        m_p.Grafico->setProperty("SUBfreeType", modello);
        report({.subRecap = modello + QStringLiteral(" free/floor num:"), .freeSubN = testo});
    } else {
        // No free subwoofer chosen counts none, also where no model pick ran
        // to say so (an Open or New of a design without one).
        azzeraSubLiberi();
    }
    m_p.ricalcola();
    m_s.ingressiVenue.subLiberi = testo;
}

void VenueInputs::ComboSubModel2_Click()
{
    const QString testo = comboText(m_p.ComboSubModel2);
    // The pick is compared with the accepted model, so picking the same model again does nothing
    // except restore the initial count list for kNoSub.
    if (testo == m_s.ingressiVenue.subModello) {
        // No subwoofer, whatever list the last one left (an Open restores
        // the choice over another design's).
        if (testo == kNoSub)
            listaSubNIniziale();
        return;
    }
    paginaArray({.hideSubVisible = true});
    if (m_s.venue.flagSospeso) {
        bool spegni = true;
        // Only KAR709 can be flown; any other flown pick falls back to kNoSub.
        if (testo == catalogo::nomeSub(catalogo::Kar709)) {
            // Worked: a limit of 0 gives an empty list, so the count shows "--", the model returns
            // to kNoSub and spegni stays true. A limit of 3 gives numeriDa(1, 3), shows 1, enables
            // both flown options, checks Yes and records the count.
            const int l = limiteSubSospesi(numeroCasseScelto());
            comboClear(m_p.ComboSubN);
            comboAddItems(m_p.ComboSubN, numeriDa(1, l));
            if (l != 0) {
                setComboText(m_p.ComboSubN, QStringLiteral("1"));
                m_p.abilita(m_p.SuspSUBNo, true);
                m_p.abilita(m_p.SuspSUBYes, true);
                imposta(m_p.SuspSUBYes, true);
                ComboSubN_Click();
            } else {
                setComboText(m_p.ComboSubN, QStringLiteral("--"));
                setComboText(m_p.ComboSubModel2, kNoSub);
            }
            // spegni is taken from the shown count, so the zero-limit case that left "--" switches
            // the flown options off.
            spegni = comboText(m_p.ComboSubN) == QLatin1String("--");
        } else {
            setComboText(m_p.ComboSubModel2, kNoSub);
        }
        if (spegni) {
            spegniSubSospesi();
            // No flown subwoofer left: the report says so, as a fresh page does.
            reportSubSospesi(QStringLiteral("--"), QStringLiteral("0"));
        }
        paginaArray({.hideSubVisible = true});
    } else {
        // sceltaSubStack resolves the pick against the array model; mass and link flag change only
        // for a real subwoofer, and the link flag only when the choice carries one.
        const SceltaSubStack s = sceltaSubStack(testo, m_s.venue.codiceModello);
        m_s.sub.tipoSubStack = s.codice;
        if (s.codice != catalogo::NessunSub) {
            m_s.sub.pesoSubStack = s.massa;
            if (s.collegati)
                m_s.venue.subCollegati = *s.collegati;
        }
        // The count list is replaced only when the choice offers numbers; otherwise the earlier
        // list stays.
        if (!s.numeri.isEmpty()) {
            comboClear(m_p.ComboSubN);
            comboAddItems(m_p.ComboSubN, s.numeri);
            setComboText(m_p.ComboSubN, QStringLiteral("1"));
        }
        paginaArray({.hideSubVisible = s.codice == catalogo::NessunSub});
        // The count is recorded only when the count combo is left visible.
        if (!m_p.ComboSubN->isHidden())
            ComboSubN_Click();
        m_p.ricalcola();
    }
    // With no subwoofer left the count list is the one a fresh page offers.
    if (comboText(m_p.ComboSubModel2) == kNoSub)
        listaSubNIniziale();
    // Stored last and from the shown text, so a pick that fell back to kNoSub is remembered as
    // kNoSub.
    m_s.ingressiVenue.subModello = comboText(m_p.ComboSubModel2);
}

void VenueInputs::spegniSubSospesi()
{
    // SuspSUBNo keeps whatever state it had; only Yes is unchecked.
    m_p.abilita(m_p.SuspSUBNo, false);
    m_p.abilita(m_p.SuspSUBYes, false);
    imposta(m_p.SuspSUBYes, false);
}

void VenueInputs::ComboSubN_Click()
{
    // With no model both counts are zeroed. The stack height and the report are reset only on the
    // stacked side.
    if (comboText(m_p.ComboSubModel2) == kNoSub) {
        m_s.sub.numSubStack = 0;
        m_s.venue.numSubSospesi = 0;
        if (!m_s.venue.flagSospeso) {
            // Subwoofers taken away from under the array take their height
            // with them; the model handler that got here recomputes.
            scriviInizio(m_p.HsubTot, QStringLiteral("0"));
            aggiornaTotaleStack(true);
            // No subwoofer under the stack reads as on every other road to it.
            reportSubSospesi(QStringLiteral("--"), QStringLiteral("0"));
        }
        return;
    }
    const QString testo = comboText(m_p.ComboSubN);
    const auto numero = parseNumber(testo);
    const int n = conteggio(testo);
    if (m_s.venue.flagSospeso) {
        const int N = numeroCasseScelto();
        // Worked: with N = 12 any count is refused. With N = 8, a non-numeric text or a count
        // above limiteSubSospesi(8) is refused, while "--" passes this check.
        const bool rifiuta = N > 10 || (testo != QLatin1String("--") && (!numero || n > limiteSubSospesi(N)));
        if (rifiuta) {
            setComboText(m_p.ComboSubN, QStringLiteral("--"));
            setComboText(m_p.ComboSubModel2, kNoSub);
            // The choice is gone: a later pick of the same model must act again.
            m_s.ingressiVenue.subModello = kNoSub;
            spegniSubSospesi();
            m_s.venue.numSubSospesi = 0;
            // No subwoofer left: the count list a page that never had one shows.
            listaSubNIniziale();
            reportSubSospesi(QStringLiteral("--"), QStringLiteral("0"));
            // Switching the subwoofer off recomputes, which may give the
            // cabinet count back: the message names the count refused.
            Text1Combo_GotFocus(N);
            return;
        }
        m_s.venue.numSubSospesi = n;
        // The count is accepted only when the array height check passes for the shown cabinet
        // count; otherwise numSubSospesi returns to the last accepted count text.
        if (verificaAltezzaArray(comboText(m_p.ComboArrayNumber))) {
            m_s.ingressiVenue.subNumero = testo;
            impostaNSub(m_s.venue.numSubSospesi);
            m_p.ricalcola();
            reportSubSospesi(catalogo::nomeSub(catalogo::Kar709), QString::number(m_s.venue.numSubSospesi));
        } else {
            messageBox(QStringLiteral("Try using less cabinet or increase Array height"));
            m_s.venue.numSubSospesi = conteggio(m_s.ingressiVenue.subNumero);
        }
        return;
    }
    // The report number is written before the type check. A model that cannot be stacked
    // overwrites both report fields with "--" and zeroes the count, so the height becomes 0; a
    // stackable one with n = 3 gives 3·altezzaStack through fattore().
    m_s.sub.numSubStack = n;
    report({.subSuspNum = QString::number(n)});
    double h = 0.0;
    const ModelloSub *s = catalogo::impilabile(m_s.sub.tipoSubStack) ? subPerCodice(m_s.sub.tipoSubStack) : nullptr;
    if (s) {
        report({.subSuspTyp = s->testoReport});
        h = s->altezzaStack;
    } else {
        reportSubSospesi(QStringLiteral("--"), QStringLiteral("--"));
        m_s.sub.numSubStack = 0;
    }
    scriviInizio(m_p.HsubTot, numText(altezzaMostrata(m_s.sub.numSubStack * h, fattore())));
    aggiornaTotaleStack(true);
    m_s.ingressiVenue.subNumero = testo;
    m_p.ricalcola();
}

void VenueInputs::SuspSUBNo_Click()
{
    // Keeps the two boxes opposite.
    imposta(m_p.SuspSUBYes, !m_p.SuspSUBNo->isChecked());
}

void VenueInputs::SuspSUBYes_Click()
{
    // The label may be null when the page has no label 19.
    QLabel *numero = etichettaNumeroSub();
    if (m_p.SuspSUBYes->isChecked()) {
        imposta(m_p.SuspSUBNo, false);
        m_p.SubFLG_inD->setEnabled(false);
        m_p.SubFLG_outD->setEnabled(false);
        // Yes flies one subwoofer: the count is 1 in Grafico, in the combo and in the state, and
        // the placement boxes are locked.
        impostaNSub(1);
        setComboText(m_p.ComboSubN, QStringLiteral("1"));
        m_p.ComboSubN->show();
        if (numero)
            numero->show();
        paginaArray({.flgManChangeEnabled = false, .label10 = QStringLiteral(" Number:")});
        m_s.venue.numSubSospesi = 1;
    } else {
        imposta(m_p.SuspSUBNo, true);
        m_p.SubFLG_inD->setEnabled(true);
        m_p.SubFLG_outD->setEnabled(true);
        impostaNSub(0);
        // The count combo and its label hide only in flown mode.
        if (m_s.venue.flagSospeso) {
            m_p.ComboSubN->hide();
            if (numero)
                numero->hide();
        }
        paginaArray({.flgManChangeEnabled = true, .label10 = QStringLiteral(" Suggested  number:")});
        m_s.venue.numSubSospesi = 0;
    }
    m_p.ricalcola();
}

void VenueInputs::Text1Combo_GotFocus(std::optional<int> numeroCasse)
{
    // The combo goes back to the accepted count only when that count is "1" to "4"; otherwise the
    // shown text stays.
    const QString &n = m_s.ingressiVenue.subNumero;
    if (n == QLatin1String("1") || n == QLatin1String("2") || n == QLatin1String("3") || n == QLatin1String("4"))
        setComboText(m_p.ComboSubN, n);
    // With no count given, the message names the cabinet count shown now.
    messageBox(messaggioLimiteSub(numeroCasse.value_or(numeroCasseScelto())));
}

// ---------------------------------------------------------------------------
// Subwoofer placement

void VenueInputs::SubFLG_inD_Click()
{
    // Indoor and outdoor stay exclusive, and subIndoor always follows the indoor box, whichever
    // handler ran.
    imposta(m_p.SubFLG_outD, !m_p.SubFLG_inD->isChecked());
    m_s.venue.subIndoor = m_p.SubFLG_inD->isChecked();
}

void VenueInputs::SubFLG_outD_Click()
{
    imposta(m_p.SubFLG_inD, !m_p.SubFLG_outD->isChecked());
    m_s.venue.subIndoor = m_p.SubFLG_inD->isChecked();
}

} // namespace qlx
