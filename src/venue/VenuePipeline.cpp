// The page side of the recompute: the nesting-counted driver, the aiming run
// around the engine, and the angle columns.
#include "venue/FormVenue.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "inputs/VenueRules.h"
#include "mechanics/RiggingEngine.h"
#include "venue/VenueInputs.h"
#include "venue/VenueWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <cmath>

namespace qlx {

namespace {
// Counts the operations under way, so the undo bound lasts exactly one
// outermost operation (a recompute, the start-up's aiming run, an undo).
struct Profondita {
    int &depth;
    bool &undoDone;
    Profondita(int &d, bool &u) : depth(d), undoDone(u) { ++depth; }
    ~Profondita()
    {
        if (--depth == 0)
            undoDone = false;
    }
};
} // namespace

void FormVenue::ricalcola()
{
    if (ricalcoloSospeso) {
        ricalcoloRinviato = true;
        return;
    }
    Profondita guard(m_pipelineDepth, m_undoDone);
    const bool outer = elaborazioneControllo == 0;
    ++elaborazioneControllo;
    if (outer)
        clearWarning();
    aggiornaCalcolo();
    if (checkedSPL && collegamenti.switchSPLView)
        collegamenti.switchSPLView();
    subcalc();
    if (outer) {
        if (collegamenti.aggiornaOCX)
            collegamenti.aggiornaOCX();
        elaborazioneControllo = 0;
        emit ricalcolato();
    }
    checkAutosplay();
    if (collegamenti.foroTest)
        collegamenti.foroTest();
    if (collegamenti.dopoRicalcolo)
        collegamenti.dopoRicalcolo();
}

void FormVenue::aggiornaCalcolo()
{
    Profondita guard(m_pipelineDepth, m_undoDone);
    CalcolaArray();
    if (collegamenti.hideArrayPage)
        collegamenti.hideArrayPage();
    // A window the user sized by hand keeps its size and state: an edit
    // entered by a click elsewhere (the print button) recomputes too.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        if (!sub->isVisible() || sub->isMaximized())
            sub->showMaximized();
    } else if (isWindow() && isVisible()) {
        showMaximized();
    }
}

void FormVenue::syncPaginaMira()
{
    paginaMira.autoH = SuspFLG_Auto->checkState() == Qt::Checked;
    paginaMira.teatroClassico = Check_theater->checkState() == Qt::Checked;
    paginaMira.pl1SedutoBox = PL1FlgSeated->checkState() == Qt::Checked;
    paginaMira.pl2SedutoBox = PL2FlgSeated->checkState() == Qt::Checked;
    paginaMira.ignoraCheckCop = ingoraCheck_cop->checkState() == Qt::Checked;
    paginaMira.newALG = newALG->checkState() == Qt::Checked;
}

void FormVenue::CalcolaArray()
{
    Profondita guard(m_pipelineDepth, m_undoDone);
    if (!ricalcoloAuto)
        LoadVenueDATA();
    // Every change of model or installation, whatever its road (the model
    // and installation boxes, an opened project, an undo), ends here: a
    // mounting or pick-point choice the design no longer offers goes before
    // the aiming, the pin test and any page that follows read it.
    rig::lasciaScelteNonOfferte(m_state);
    syncPaginaMira();
    const QString inizioPrima = TextCOV_begin->text();
    mira::EsitoCalcolo esito = mira::calcolaArray(m_state, paginaMira);
    // A stack's tilt at its limit can move the begin to or past the end (a
    // stack after a flown design with a near end, a floor raised under it).
    // Such an end is one the page refuses typed: it is refused here in the
    // same words and the start-up end taken, else the nearest whole end past
    // the begin: one within the box's range that the tilt, run again with
    // it, does not pass in turn. With no such end (the floor ends where the
    // tilt lands) the change that led there is put back.
    std::optional<QString> senzaFine;
    if (esito.campi.covBeginRosso && !ricalcoloAuto) {
        const UnitaMisura &u = m_state.unita;
        const double inizio = esito.campi.testoCovBegin ? parseNumber(*esito.campi.testoCovBegin).value_or(0.0)
                                                          : u.metriMostrati(m_state.venue.coperturaInizio);
        if (const auto rifiuto = fineEntroInizio(u.metriMostrati(m_state.venue.coperturaFine), inizio)) {
            if (const auto fine = fineOltreInizio(inizio)) {
                messageBox(*rifiuto);
                TextCOV_end->setText(numText(*fine));
                accettaVociDi(TextCOV_end);
                LoadVenueDATA();
                esito = mira::calcolaArray(m_state, paginaMira);
            } else {
                senzaFine = rifiuto;
            }
        }
    }
    if (senzaFine) {
        messageBox(*senzaFine);
        // The undo's rerun reads the begin the refused run had not moved yet.
        const bool giaAnnullato = m_undoDone;
        TextCOV_begin->setText(inizioPrima);
        ripristinaModifica();
        if (!giaAnnullato && m_undoDone)
            return;
    }
    applicaEsito(esito);
}

std::optional<double> FormVenue::fineOltreInizio(double inizio)
{
    const UnitaMisura &u = m_state.unita;
    const double f = u.fattoreLunghezza();
    const QString rangeFine = m_state.ingressiVenue.range(TextCOV_end->objectName());
    const double pavimento = u.metriMostrati(m_state.venue.floorLunghezza);
    const auto regge = [&](double fine) {
        return fine > inizio && entroRange(fine, rangeFine, f) && !inizioOltreFineCon(inizio, fine, pavimento);
    };
    const double predefinita = roundHalfEven(u.metriMostrati(45.0));
    if (regge(predefinita))
        return predefinita;
    const auto lim = leggiRange(rangeFine);
    const double ultima = lim ? limiteVisualizzato(lim->max, f) : pavimento;
    for (double fine = std::floor(inizio) + 1; fine <= ultima; ++fine)
        if (regge(fine))
            return fine;
    return std::nullopt;
}

bool FormVenue::inizioOltreFineCon(double inizio, double fine, double pavimento)
{
    // Only a stack's tilt held at its limit moves the begin.
    if (m_state.venue.flagSospeso)
        return false;
    const UnitaMisura &u = m_state.unita;
    ProjectState prova = m_state;
    prova.venue.coperturaInizio = u.metriDaMostrati(inizio);
    prova.venue.coperturaFine = u.metriDaMostrati(fine);
    prova.venue.floorLunghezza = u.metriDaMostrati(pavimento);
    syncPaginaMira();
    mira::PaginaMira pagina = paginaMira;
    const mira::EsitoCalcolo e = mira::calcolaArray(prova, pagina);
    if (!e.campi.covBeginRosso)
        return false;
    const double spostato = e.campi.testoCovBegin ? parseNumber(*e.campi.testoCovBegin).value_or(0.0)
                                                  : u.metriMostrati(prova.venue.coperturaInizio);
    return fineEntroInizio(fine, spostato).has_value();
}

void FormVenue::applicaEsito(const mira::EsitoCalcolo &e)
{
    const mira::CampiMira &c = e.campi;
    auto put = [](QLineEdit *box, const std::optional<QString> &t) {
        if (t)
            box->setText(*t);
    };
    put(Text5, c.text5);
    put(Text6, c.text6);
    put(Text7, c.text7);
    put(Text8, c.text8);
    put(betaPrimo, c.betaPrimo);
    put(betaTotale, c.betaTotale);
    put(extraBalcony, c.extraBalcony);
    if (c.coverageAngle)
        coverageAngle->setText(QStringLiteral("cov.Angle=") + numText(*c.coverageAngle) + QChar(0xB0));
    else if (c.senzaCopertura)
        coverageAngle->setText(QStringLiteral("cov.Angle"));
    put(TextCOV_end, c.testoCovEnd);
    if (c.covEndAccorciata)
        mostraAvvisoCopertura();
    put(TextCOV_begin, c.testoCovBegin);
    inizioSpostato = c.covBeginRosso;
    if (inputs) {
        inputs->coloraInizio();
        if (c.covBeginRosso && c.testoCovBegin)
            if (const auto b = parseNumber(*c.testoCovBegin))
                inputs->spingiPianiSpenti(*b);
    }
    if (c.xyScritti) {
        x->setText(numText(paginaMira.x));
        y->setText(numText(paginaMira.y));
    }

    for (const mira::AvvisoBanner &a : e.avvisi) {
        if (a.procedura == mira::ProceduraBanner::AccodaSenzaFreccia) {
            accodaAvviso(a.testo);
        } else {
            aggiungiWarning(a.testo);
            if (a.fermaLampeggio)
                timerOff();
        }
    }
    for (const QString &m : e.messaggi)
        messageBox(m);

    if (e.conteggioRifiutato) {
        if (e.tagComboNumero)
            m_state.ingressiVenue.numeroCasse = *e.tagComboNumero;
        // With no undo to put the box back (an Open), it shows the count the
        // run went back to: a later capture of this recompute would take the
        // refused count again and the caller could not see the refusal.
        if (undoMuto && ComboArrayNumber->findText(QString::number(m_state.venue.numeroCasse)) >= 0)
            setComboText(ComboArrayNumber, QString::number(m_state.venue.numeroCasse));
        ripristinaModifica();
        return;
    }
    if (e.caricaOutAng)
        caricaOutAng();
    if (e.attivaSpirale)
        Check2->setChecked(true);
}

void FormVenue::caricaOutAng()
{
    if (collegamenti.arrayAngleRows) {
        const auto rows = mira::righeColonna(m_state, false);
        collegamenti.arrayAngleRows(QStringList(rows.begin(), rows.end()));
    }
    caricaOutAngVenue();
}

void FormVenue::caricaOutAngVenue()
{
    const auto out = mira::righeColonna(m_state, false);
    const auto calc = mira::righeColonna(m_state, true);
    for (int i = 1; i <= 20; ++i) {
        Text4[i]->setText(out[i - 1]);
        Text11[i]->setText(out[i - 1]);
        Text9[i]->setText(out[i - 1]);
        Text10[i]->setText(calc[i - 1]);
    }
}

void FormVenue::resetAngoli()
{
    mira::resetAngoli(m_state);
}

void FormVenue::subcalc()
{
    const mira::ConsiglioSub advice = mira::subcalc(m_state, catalogo::codiceSub(comboText(ComboSubModel)),
                                                    comboText(ComboSubNumber), m_state.venue.subIndoor);
    if (collegamenti.consiglioSub)
        collegamenti.consiglioSub(advice);
}

void FormVenue::checkAutosplay()
{
    QStringList shown;
    for (int i = 1; i <= 20; ++i)
        shown << Text11[i]->text();
    if (const auto hint = mira::checkAutosplay(m_state, paginaMira.coperturaAngolare, shown))
        accodaAvviso(hint->testo);
}

} // namespace qlx
