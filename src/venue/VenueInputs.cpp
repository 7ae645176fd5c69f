#include "venue/VenueInputs.h"

#include "aiming/AimingEngine.h"
#include "controls/Venue.h"
#include "shell/ArrayTables.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "state/VenueFields.h"
#include "shell/ProgramShell.h"
#include "venue/FormVenue.h"
#include "inputs/VenueRules.h"
#include "venue/VenueWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <cmath>
#include <functional>

namespace qlx {

namespace {

const QColor kGiallo(255, 255, 0);
const QColor kBianco(255, 255, 255);

void sfondo(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    if (auto *cb = qobject_cast<QComboBox *>(w); cb && cb->lineEdit())
        cb->lineEdit()->setPalette(p);
}

bool uguali(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// Read-only boxes show the start of a long number (feet give many decimals).
void scriviInizio(QLineEdit *e, const QString &t)
{
    e->setText(t);
    e->setCursorPosition(0);
}

// Keeps a check box's value as code would set it: runs its handler only when
// the value changes (toggled): a write that changes nothing runs nothing.
void imposta(QCheckBox *c, bool v)
{
    if (c->isChecked() != v)
        c->setChecked(v);
}

// A height worked out from the subwoofers, in the display unit: two
// decimals, as the page's other heights (feet give every digit otherwise).
double altezzaMostrata(double metri, double fattore) { return roundHalfEven(metri * fattore, 2); }

} // namespace

VenueInputs::VenueInputs(FormVenue &page)
    : QObject(&page), m_p(page), m_s(page.stato())
{
    setObjectName(QStringLiteral("VenueInputs"));
    // The boxes the user types numbers into: those with a range to check.
    for (const CampoVenue &c : campiVenue())
        if (c.tipo == TipoCampo::Numero && *c.range)
            if (auto *field = qobject_cast<QLineEdit *>(m_p.control(QString::fromLatin1(c.nome))))
                attachField(field);
    // Read-only: only code writes them.
    for (QLineEdit *ro : {m_p.TextSP_H, m_p.HsubTot}) {
        ro->setReadOnly(true);
        ro->installEventFilter(this);
    }

    for (QComboBox *c : {m_p.ComboArrayModel, m_p.ComboArrayNumber, m_p.ComboSubModel, m_p.ComboSubNumber,
                         m_p.ComboSubModel2, m_p.ComboSubN, m_p.ComboTextStageAngle})
        attachCombo(c);
    connect(m_p.ComboArrayModel, &QComboBox::activated, this, [this] { ComboArrayModel_Click(); });
    connect(m_p.ComboArrayNumber, &QComboBox::activated, this, [this] { ComboArrayNumber_Click(); });
    connect(m_p.ComboSubModel, &QComboBox::activated, this, [this] { ComboSubModel_Click(); });
    connect(m_p.ComboSubNumber, &QComboBox::activated, this, [this] { ComboSubNumber_Click(); });
    connect(m_p.ComboSubModel2, &QComboBox::activated, this, [this] { ComboSubModel2_Click(); });
    connect(m_p.ComboSubN, &QComboBox::activated, this, [this] { ComboSubN_Click(); });
    connect(m_p.ComboTextStageAngle, &QComboBox::activated, this, [this] { ComboTextStageAngle_Click(); });

    auto onToggle = [this](QCheckBox *c, auto handler) {
        connect(c, &QCheckBox::toggled, this, [this, handler] { (this->*handler)(); });
    };
    onToggle(m_p.ArrayFLG_SUSP, &VenueInputs::ArrayFLG_SUSP_Click);
    onToggle(m_p.ArrayFLG_STACK, &VenueInputs::ArrayFLG_STACK_Click);
    onToggle(m_p.SuspSUBYes, &VenueInputs::SuspSUBYes_Click);
    onToggle(m_p.SuspSUBNo, &VenueInputs::SuspSUBNo_Click);
    onToggle(m_p.SuspFLG_Auto, &VenueInputs::SuspFLG_Auto_Click);
    onToggle(m_p.SuspFLG_Manual, &VenueInputs::SuspFLG_Manual_Click);
    onToggle(m_p.SubFLG_inD, &VenueInputs::SubFLG_inD_Click);
    onToggle(m_p.SubFLG_outD, &VenueInputs::SubFLG_outD_Click);
    onToggle(m_p.Check1, &VenueInputs::Check1_Click);
    onToggle(m_p.Check2, &VenueInputs::Check2_Click);
    onToggle(m_p.Check_theater, &VenueInputs::Check_theater_Click);
    connect(m_p.FlagPlane1, &QCheckBox::toggled, this, [this] { FlagPlane_Click(1); });
    connect(m_p.FlagPlane2, &QCheckBox::toggled, this, [this] { FlagPlane_Click(2); });
    const std::pair<QCheckBox *, QCheckBox *> coppie[] = {
        {m_p.FLOORFlgSeated, m_p.FLOORFlgStanding},
        {m_p.PL1FlgSeated, m_p.PL1FlgStanding},
        {m_p.PL2FlgSeated, m_p.PL2FlgStanding},
    };
    for (const auto &[a, b] : coppie) {
        connect(a, &QCheckBox::toggled, this, [this, a = a, b = b] { FlgSeated_Click(a, b); });
        connect(b, &QCheckBox::toggled, this, [this, a = a, b = b] { FlgSeated_Click(b, a); });
    }
    connect(m_p.newALG, &QCheckBox::toggled, this, [this] {
        if (m_s.ingressiVenue.newALGSpento)
            m_s.ingressiVenue.newALGSpento = false;
        else
            m_p.ricalcola();
    });
    connect(m_p.ingoraCheck_cop, &QCheckBox::toggled, this, [this] { m_p.ricalcola(); });
    connect(m_p.num_dist, &QCheckBox::toggled, this, [this] { m_p.ricalcola(); });
    m_p.Text1Combo->installEventFilter(this);
}

// ---------------------------------------------------------------------------
// Widget plumbing

void VenueInputs::attachField(QLineEdit *field)
{
    field->installEventFilter(this);

    // Drops and other input paths that bypass key events still cannot bring
    // in anything but digits and separators (code writes are not validated).
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), field));
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->setAcceptDrops(false);
}

void VenueInputs::attachCombo(QComboBox *combo)
{
    combo->installEventFilter(this);
    if (combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

bool VenueInputs::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    // A combo's line edit reports for its combo.
    QComboBox *combo = qobject_cast<QComboBox *>(w);
    if (!combo && w->parentWidget())
        if (auto *pc = qobject_cast<QComboBox *>(w->parentWidget()); pc && pc->lineEdit() == w)
            combo = pc;
    auto *field = combo ? nullptr : qobject_cast<QLineEdit *>(w);

    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (combo) {
            // Pick-only: characters and Delete never reach the box.
            if (ke->key() == Qt::Key_Delete || ke->matches(QKeySequence::Paste) || ke->matches(QKeySequence::Cut))
                return true;
            if (!ke->text().isEmpty() && ke->text().at(0).isPrint())
                return true;
            return false;
        }
        if (!field)
            return false;
        if (field == m_p.TextSP_H || field == m_p.HsubTot)
            return !ke->text().isEmpty() || ke->key() == Qt::Key_Delete || ke->matches(QKeySequence::Paste);
        if (field == m_p.Text1Combo)
            return false;
        return filtraTasto(field, ke);
    }
    case QEvent::ShortcutOverride: {
        // Paste must reach our KeyPress handling rather than a shortcut.
        auto *ke = static_cast<QKeyEvent *>(event);
        if (field && ke->matches(QKeySequence::Paste)) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::FocusIn: {
        // Coming back to the window (after a message box, say) is not a new
        // visit of the field: a pending edit must still be validated on leaving.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        QWidget *target = combo ? combo : w;
        if ((reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) && target == m_campoFocus)
            return false;
        if (w == m_p.Text1Combo) {
            Text1Combo_GotFocus();
            return false;
        }
        focusEntrato(target);
        return false;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        focusUscito(combo ? combo : w);
        return false;
    }
    default:
        return false;
    }
}

bool VenueInputs::filtraTasto(QLineEdit *field, QKeyEvent *ke)
{
    if (ke->matches(QKeySequence::Paste)) {
        incolla(field);
        return true;
    }
    const int key = ke->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        invio(field);
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        invio(field, false);
        return false; // the focus moves on
    }
    const QString t = ke->text();
    // Cursor keys, Delete (some platforms give it a control character as
    // text), modifiers: box editing as usual.
    if (t.isEmpty() || key == Qt::Key_Delete)
        return false;
    const QChar c = t.at(0);
    if (c == QChar(8))
        return false; // Backspace
    return !carattereAmmesso(field, c);
}

bool VenueInputs::carattereAmmesso(QLineEdit *field, QChar c)
{
    if (!carattereNumericoAmmesso(c, decimalSeparator()))
        return false;
    if (c == QLatin1Char('0') && field->text().isEmpty() && rifiutaZero(field)) {
        messageBox(QStringLiteral("Insert a value different from 0!"));
        return false;
    }
    return true;
}

void VenueInputs::incolla(QLineEdit *field)
{
    // A paste is taken whole or not at all: dropping the characters a key
    // would have refused turns "1e2" into 12 and "-5" into 5.
    const QString in = QApplication::clipboard()->text().trimmed();
    const QChar sep = decimalSeparator();
    bool ammesso = !in.isEmpty();
    for (const QChar c : in)
        ammesso = ammesso && carattereNumericoAmmesso(c, sep);
    QString dopo = field->text();
    if (field->hasSelectedText())
        dopo.replace(field->selectionStart(), field->selectedText().size(), in);
    else
        dopo.insert(field->cursorPosition(), in);
    if (!ammesso || !parseNumber(dopo)) {
        const QString m = qlx::controllaRange(QStringLiteral("?"), rangeDi(field), fattore()).messaggio;
        messageBox(m.isEmpty() ? QStringLiteral("Insert a correct value!") : m);
        return;
    }
    const bool vuoto = field->text().isEmpty() || field->selectedText() == field->text();
    if (vuoto && in.startsWith(QLatin1Char('0')) && rifiutaZero(field)) {
        messageBox(QStringLiteral("Insert a value different from 0!"));
        return;
    }
    field->insert(in);
}

void VenueInputs::focusEntrato(QWidget *w)
{
    // The read-only stack boxes take the focus without any change.
    if (w == m_p.TextSP_H || w == m_p.HsubTot)
        return;
    sfondo(w, kGiallo);
    if (auto *field = qobject_cast<QLineEdit *>(w)) {
        // Before the first capture the state holds no count yet (a message
        // box during start-up hands the focus back here early).
        if (field == m_p.TextFL_lenght && m_s.venue.numeroCasse >= 1)
            setComboText(m_p.ComboArrayNumber, QString::number(m_s.venue.numeroCasse));
        if (field != m_p.TextSP_H && field != m_p.HsubTot) {
            m_controllotesto = field->text();
            m_campoFocus = field;
        }
        return;
    }
    if (w == m_p.ComboSubModel || w == m_p.ComboSubModel2) {
        // Back on show: the count the last pick accepted.
        const QString &accettato = m_s.ingressiVenue.numeroCasse;
        bool ok = false;
        const int n = accettato.toInt(&ok);
        if (ok && n >= 1 && n <= 16)
            setComboText(m_p.ComboArrayNumber, accettato);
    }
}

void VenueInputs::focusUscito(QWidget *w)
{
    sfondo(w, kBianco);
    if (auto *field = qobject_cast<QLineEdit *>(w)) {
        if (field == m_p.TextSP_H || field == m_p.HsubTot || m_invioInCorso > 0)
            return;
        if (field->text() != m_controllotesto)
            invio(field);
        return;
    }
    if (w == m_p.ComboTextStageAngle)
        ComboTextStageAngle_Click();
}

// ---------------------------------------------------------------------------
// Field helpers

QString VenueInputs::rangeDi(const QLineEdit *field) const
{
    return m_s.ingressiVenue.range(field->objectName());
}

bool VenueInputs::rifiutaZero(const QLineEdit *field)
{
    const CampoVenue *c = campoVenue(field->objectName().toLatin1().constData());
    return c && c->rifiutaZero;
}

double VenueInputs::fattore() const
{
    return m_s.unita.fattoreLunghezza();
}

bool VenueInputs::confermato(const QLineEdit *field) const
{
    // A text the user edits stays unconfirmed until the field's check has run
    // on it; a text the program writes (setText) is confirmed as written.
    return !field->isModified();
}

bool VenueInputs::controllaRange(const QString &val, const QString &range)
{
    const EsitoRange r = qlx::controllaRange(val, range, 1.0);
    if (!r.messaggio.isEmpty())
        messageBox(r.messaggio);
    return r.ok;
}

bool VenueInputs::controllaCampo(QLineEdit *field)
{
    const EsitoRange r = qlx::controllaRange(field->text(), rangeDi(field), fattore());
    if (!r.messaggio.isEmpty())
        messageBox(r.messaggio);
    return r.ok;
}

void VenueInputs::riempi(QLineEdit *field, double metri)
{
    field->setText(numText(metri * fattore()));
}

void VenueInputs::scriviNumero(QLineEdit *field, double v)
{
    field->setText(numText(v));
}

double VenueInputs::valore(const QLineEdit *field) const
{
    if (!confermato(field))
        return valoreMemorizzato(field);
    if (const auto v = parseNumber(field->text()))
        return *v;
    return valoreMemorizzato(field);
}

double VenueInputs::valoreMemorizzato(const QLineEdit *field) const
{
    if (const CampoVenue *c = campoVenue(field->objectName().toLatin1().constData()); c && c->lunghezza)
        return mostrato(c->valore(m_s.venue), c->unita, m_s.unita);
    if (field == m_p.TextSP_H1) {
        if (const auto m = parseNumber(m_memoriaPalco))
            return *m;
        return roundHalfEven(1.0 * fattore(), 0); // the start-up stage height
    }
    if (field == m_p.HsubTot) {
        const ModelloSub *s = subPerCodice(m_s.sub.tipoSubStack);
        return s ? altezzaMostrata(m_s.sub.numSubStack * s->altezzaStack, fattore()) : 0.0;
    }
    return 0.0;
}

int VenueInputs::numeroCasseScelto() const
{
    // The count the user's last pick accepted; the project state holds the
    // count of the last recompute, which a pick has not reached yet.
    bool ok = false;
    const int n = m_s.ingressiVenue.numeroCasse.toInt(&ok);
    return ok ? n : m_s.venue.numeroCasse;
}

void VenueInputs::invio(QLineEdit *field, bool conInvio)
{
    ++m_invioInCorso;
    // The text is being checked now: from here on it is what the checks see.
    field->setModified(false);
    const CampoVenue *c = campoVenue(field->objectName().toLatin1().constData());
    const bool piano = c && c->lunghezza && (c->cattura == QuandoCattura::Piano1 || c->cattura == QuandoCattura::Piano2);
    if (field == m_p.TextFL_lenght)
        invioFLLenght();
    else if (field == m_p.TextFL_height)
        invioFLHeight();
    else if (piano)
        // A plane's length is checked against the other planes only once its range held.
        invioPiano(field, m_s.venue.*c->lunghezza, field == m_p.TextPL1_lenght || field == m_p.TextPL2_lenght);
    else if (field == m_p.TextCOV_begin)
        invioCOVBegin();
    else if (field == m_p.TextCOV_end)
        invioCOVEnd();
    else if (field == m_p.TextMT_H)
        invioMTH();
    else if (field == m_p.TextMS_P || field == m_p.TEXT_manualH)
        invioSospensione(field, m_s.venue.*c->lunghezza, field == m_p.TextMS_P);
    else if (field == m_p.TextSP_H1)
        invioSPH1(conInvio);
    // Validated once: leaving the field afterwards runs nothing more. (A
    // message box may still hold the focus here; the field is still the one
    // being visited.)
    if (m_campoFocus == field)
        m_controllotesto = field->text();
    // What the check kept (or put back) is the field's value now.
    m_p.accettaVociDi(field);
    --m_invioInCorso;
}


// ---------------------------------------------------------------------------
// Venue dimension fields

void VenueInputs::invioFLLenght()
{
    QLineEdit *f = m_p.TextFL_lenght;
    // The coverage end follows a shorter floor: a floor that ends at or
    // before the coverage begin would bring the end there too.
    const auto fineEntroPavimento = [this, f] {
        if (valore(m_p.TextCOV_end) <= valore(f))
            return true;
        const auto m = fineEntroInizio(valore(f), valore(m_p.TextCOV_begin));
        if (m)
            messageBox(*m);
        return !m;
    };
    if (f->text().isEmpty() || !controllaCampo(f) || !fineEntroPavimento()) {
        riempi(f, m_s.venue.floorLunghezza);
    } else {
        if (valore(m_p.TextCOV_end) > valore(f))
            m_p.TextCOV_end->setText(f->text());
        aggiornaRangeCopertura();
    }
    m_p.ricalcola();
}

bool VenueInputs::venueBalconyInters()
{
    const auto e = mira::venueBalconyInters(m_s);
    if (!e.messaggio.isEmpty())
        messageBox(e.messaggio);
    return e.incrocio;
}

bool VenueInputs::balconyInters()
{
    const auto e = mira::balconyInters(m_s, m_p.paginaMira);
    if (e.xyScritti) {
        m_p.x->setText(numText(m_p.paginaMira.x));
        m_p.y->setText(numText(m_p.paginaMira.y));
    }
    if (e.balconyTest)
        m_p.balconyTest->setText(*e.balconyTest);
    if (!e.messaggio.isEmpty())
        messageBox(e.messaggio);
    return e.incrocio;
}

bool VenueInputs::provaMisura(QLineEdit *f, double &membro, const std::function<bool(bool rangeOk)> &incrocia)
{
    if (f->text().isEmpty()) {
        riempi(f, membro);
        return false;
    }
    const bool ok = controllaCampo(f);
    const double prima = membro;
    if (const auto v = parseNumber(f->text()))
        membro = *v / fattore();
    const bool incrocio = incrocia(ok);
    if (!ok || incrocio) {
        membro = prima;
        riempi(f, prima);
        return false;
    }
    return true;
}

void VenueInputs::invioFLHeight()
{
    if (provaMisura(m_p.TextFL_height, m_s.venue.floorAltezza, [this](bool) { return venueBalconyInters(); }))
        m_p.ricalcola();
}

void VenueInputs::invioPiano(QLineEdit *f, double &membro, bool controlliSoloDopoRange)
{
    const auto incrocia = [this, controlliSoloDopoRange](bool ok) {
        if (!ok && controlliSoloDopoRange)
            return false;
        const bool b = balconyInters();
        const bool v = venueBalconyInters();
        return b || v;
    };
    if (!provaMisura(f, membro, incrocia))
        return;
    if (f == m_p.TextPL1_lenght || f == m_p.TextPL2_lenght || f == m_p.TextPL1_ELEV
        || f == m_p.TextPL1_DIST || f == m_p.TextPL2_DIST)
        aggiornaRangeCopertura();
    if (f == m_p.TextPL1_DIST && teatroSiApplica()) {
        // The end sat on the balcony's front: follow it and validate through the end's handling.
        spingiFineCopertura();
        return;
    }
    m_p.ricalcola();
}

bool VenueInputs::teatroSiApplica()
{
    if (!m_p.Check_theater->isChecked())
        return false;
    const double e = valore(m_p.TextCOV_end);
    const double fl = valore(m_p.TextFL_lenght);
    return fl >= e + 0.5 && uguali(e / fattore(), m_s.venue.pl1Distanza);
}

void VenueInputs::rimettiInizio()
{
    // The begin the stacked base tilt moved stays unrounded in the state
    // until the next capture reads the whole number its box shows: a refusal
    // puts that number back, not every digit.
    QLineEdit *f = m_p.TextCOV_begin;
    const QString mostrato = m_s.ingressiVenue.voce(campoVenue("TextCOV_begin")->voceProgetto);
    const auto v = parseNumber(mostrato);
    if (v && std::fabs(*v / fattore() - m_s.venue.coperturaInizio) <= 0.5 / fattore() + 1e-9)
        f->setText(mostrato);
    else
        riempi(f, m_s.venue.coperturaInizio);
}

void VenueInputs::invioCOVBegin()
{
    QLineEdit *f = m_p.TextCOV_begin;
    if (f->text().isEmpty() || !controllaCampo(f)) {
        rimettiInizio();
        return;
    }
    const double b = valore(f);
    // A zone that ends before it begins leaves nothing to aim at: every
    // splay would be 0 and the SPL strip empty. The end is the one the box
    // shows, also when the aiming shortened it to a balcony's end: the next
    // capture takes that one.
    if (const auto m = inizioOltreFine(b, valore(m_p.TextCOV_end))) {
        messageBox(*m);
        rimettiInizio();
        return;
    }
    for (QLineEdit *d : {m_p.TextPL1_DIST, m_p.TextPL2_DIST}) {
        const EsitoSpintaPiano s = spingiPiano(b, valore(d), rangeDi(d), fattore());
        m_s.ingressiVenue.impostaRange(d->objectName(), s.range);
        if (s.distanza)
            scriviNumero(d, *s.distanza);
    }
    m_p.ricalcola();
}

void VenueInputs::invioCOVEnd()
{
    QLineEdit *f = m_p.TextCOV_end;
    if (f->text().isEmpty())
        riempi(f, m_s.venue.coperturaFine);
    bool spinta = false;
    if (teatroSiApplica()) {
        scriviNumero(f, valore(f) + 0.5);
        spinta = true;
    }
    if (!controllaCampo(f)) {
        riempi(f, m_s.venue.coperturaFine);
        return;
    }
    // No zone is left between a begin and an end at or before it.
    if (const auto m = fineEntroInizio(valore(f), valore(m_p.TextCOV_begin))) {
        messageBox(*m);
        riempi(f, m_s.venue.coperturaFine);
        return;
    }
    if (const auto a = allungaPavimento(valore(f), valore(m_p.TextFL_lenght), rangeDi(f),
                                        rangeDi(m_p.TextFL_lenght), fattore())) {
        scriviNumero(m_p.TextFL_lenght, a->pavimento);
        m_s.ingressiVenue.impostaRange(f->objectName(), a->rangeFine);
    }
    m_p.ricalcola();
    // The classic theatre's coverage ends at the balcony's front; with no
    // balcony on there is nothing to end at.
    if (m_p.Check_theater->isChecked() && m_s.venue.pl1Attivo
        && valore(f) / fattore() > m_s.venue.pl1Distanza + 1e-9)
        riempi(f, m_s.venue.pl1Distanza);
    if (spinta)
        m_p.togliAvvisoCopertura();
}

void VenueInputs::spingiFineCopertura()
{
    scriviNumero(m_p.TextCOV_end, valore(m_p.TextCOV_end) + 0.5);
    invio(m_p.TextCOV_end);
}

EsitoCopertura VenueInputs::rangeCopertura(bool pl1Attivo, bool pl2Attivo) const
{
    const PianoCampi p1{pl1Attivo, valore(m_p.TextPL1_DIST), valore(m_p.TextPL1_lenght)};
    const PianoCampi p2{pl2Attivo, valore(m_p.TextPL2_DIST), valore(m_p.TextPL2_lenght)};
    return qlx::aggiornaRangeCopertura(valore(m_p.TextFL_lenght), p1, p2, valore(m_p.TextCOV_end),
                                       rangeDi(m_p.TextCOV_end), fattore());
}

std::optional<QString> VenueInputs::spegnimentoSenzaZona(int plane)
{
    // Plane 2 going off under the theatre rule keeps the end on plane 1's front.
    if (plane == 2 && teatroSiApplica())
        return std::nullopt;
    const DatiVenue &v = m_s.venue;
    const EsitoCopertura e = rangeCopertura(plane == 1 ? false : v.pl1Attivo, plane == 1 ? v.pl2Attivo : false);
    if (!e.fineTagliata)
        return std::nullopt;
    return pianoSenzaZona(plane, *e.fineTagliata, valore(m_p.TextCOV_begin), m_s.unita.nomeLunghezza());
}

void VenueInputs::rimettiSpunta(QCheckBox *box, bool checked)
{
    {
        const QSignalBlocker muto(box);
        box->setChecked(checked);
    }
    m_p.accettaVociDi(box);
}

void VenueInputs::aggiornaRangeCopertura()
{
    const EsitoCopertura e = rangeCopertura(m_s.venue.pl1Attivo, m_s.venue.pl2Attivo);
    m_s.ingressiVenue.impostaRange(m_p.TextCOV_end->objectName(), e.rangeFine);
    m_s.ingressiVenue.impostaRange(m_p.TextCOV_begin->objectName(), e.rangeInizio);
    if (e.fineTagliata) {
        scriviNumero(m_p.TextCOV_end, *e.fineTagliata);
        if (m_p.collegamenti.aggiornaOCX)
            m_p.collegamenti.aggiornaOCX();
        m_p.ricalcola();
    }
}

// ---------------------------------------------------------------------------
// Array height and stage fields

void VenueInputs::invioMTH()
{
    QLineEdit *f = m_p.TextMT_H;
    if (f->text().isEmpty() || !controllaCampo(f))
        riempi(f, m_s.venue.altezzaMinTrim);
    m_p.ricalcola();
}

void VenueInputs::invioSospensione(QLineEdit *f, double &stored, bool sottraiOffset)
{
    if (f->text().isEmpty()) {
        riempi(f, stored);
        return;
    }
    const bool ok = controllaCampo(f);
    bool alto = false;
    if (const auto v = parseNumber(f->text())) {
        double P = *v / fattore();
        if (sottraiOffset)
            P -= m_s.modello.offsetFlybar;
        alto = verificaAltezzaSospensione(P);
    }
    if (!(ok && alto))
        riempi(f, stored);
    m_p.ricalcola();
}

void VenueInputs::invioSPH1(bool conInvio)
{
    QLineEdit *f = m_p.TextSP_H1;
    if (f->text().isEmpty() && conInvio) {
        messageBox(QStringLiteral("Insert a correct value!"));
        return;
    }
    if (f->text().isEmpty() || !controllaCampo(f)) {
        // Before any accepted entry the start-up default (1 m, in display
        // units) comes back rather than a blank.
        f->setText(m_memoriaPalco.isNull() ? numText(valoreMemorizzato(f)) : m_memoriaPalco);
        return;
    }
    aggiornaTotaleStack(true);
    m_memoriaPalco = f->text();
    m_p.ricalcola();
}

void VenueInputs::aggiornaTotaleStack(bool aggiornaEtichetta)
{
    const TotaleStack t = totaleStack(valore(m_p.TextSP_H1), valore(m_p.HsubTot), fattore());
    // The floor of 0.2 m is a conversion too; a sum keeps the digits typed.
    scriviInizio(m_p.TextSP_H, numText(t.minimo ? altezzaMostrata(0.2, fattore()) : t.totale));
    if (aggiornaEtichetta)
        if (auto it = m_p.minWarning.find(40); it != m_p.minWarning.end() && it->second)
            it->second->setVisible(t.minimo);
}

bool VenueInputs::verificaAltezzaSospensione(double P)
{
    bool ok = false;
    const int n = static_cast<int>(roundHalfEven(parseNumber(comboText(m_p.ComboArrayNumber)).value_or(0.0), 0));
    if (qlx::verificaAltezzaSospensione(P, n, m_s.modello.altezzaCassaCm, m_s.modello.offsetFlybar))
        ok = true;
    else
        messageBox(QStringLiteral("Array's height too low: try increasing height or decreasing box number."));
    return ok;
}

bool VenueInputs::verificaAltezzaArray(const QString &numero)
{
    DatiAltezza d;
    d.sospeso = m_s.venue.flagSospeso;
    d.autoH = m_s.venue.flagAutoH;
    d.puntoSospMax = m_s.venue.puntoSospMax;
    d.altezzaSospensione = m_s.venue.altezzaSospensione;
    d.offsetFlybar = m_s.modello.offsetFlybar;
    d.altezzaCassaCm = m_s.modello.altezzaCassaCm;
    d.altezzaHcb = m_s.mira.altezzaHcb;
    const int n = static_cast<int>(roundHalfEven(parseNumber(numero).value_or(0.0), 0));
    const EsitoAltezzaArray e = qlx::verificaAltezzaArray(d, n);
    m_s.mira.altezzaTopCluster = e.top;
    return e.ok;
}

// ---------------------------------------------------------------------------
// Neighbours

void VenueInputs::chiamaShell(void (ProgramShell::*metodo)())
{
    if (m_p.shell)
        (m_p.shell->*metodo)();
}

bool VenueInputs::commandSubVisibile() const
{
    return m_p.shell && m_p.shell->commandSubVisibile();
}

void VenueInputs::report(const NotiziaReport &n)
{
    if (m_p.shell)
        m_p.shell->notiziaReport(n);
}

void VenueInputs::paginaArray(const NotiziaPaginaArray &n)
{
    if (m_p.shell)
        m_p.shell->notiziaPaginaArray(n);
}

void VenueInputs::impostaNSub(double n)
{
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
// Model, count and installation

void VenueInputs::ComboArrayModel_Click()
{
    const auto corre = [this](catalogo::CodiceModello codice) {
        return comboText(m_p.ComboArrayModel) == catalogo::nomeModello(codice) && m_s.ingressiVenue.modello != codice;
    };
    bool ran705 = false;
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

void VenueInputs::listaNumeri(int primo, int ultimo, const QString &testo)
{
    comboAddItems(m_p.ComboArrayNumber, numeriDa(primo, ultimo));
    setComboText(m_p.ComboArrayNumber, testo);
    m_s.ingressiVenue.numeroCasse = testo;
}

void VenueInputs::subReset(QCheckBox *disposizione)
{
    imposta(m_p.SuspSUBNo, true);
    m_p.abilita(m_p.SuspSUBNo, false);
    m_p.abilita(m_p.SuspSUBYes, false);
    imposta(disposizione, true);
    setComboText(m_p.ComboSubNumber, QStringLiteral("1"));
    setComboText(m_p.ComboSubN, QStringLiteral("1"));
    setComboText(m_p.ComboSubModel, kNoSub);
}

void VenueInputs::toolbarReset()
{
    if (commandSubVisibile()) {
        m_s.sub.numSubFree = 0;
        chiamaShell(&ProgramShell::spostaButton);
    }
}

void VenueInputs::liste()
{
    const ModelloArray *m = modelloPerNome(comboText(m_p.ComboArrayModel));
    if (!m)
        return;
    listaSub(m_p.ComboSubModel, m->subLiberi);
    listaSub(m_p.ComboSubModel2, m_s.venue.flagSospeso ? m->subSospesi : m->subStack);
    // The lists start again from nothing; so do the subwoofers they offered.
    azzeraSubLiberi();
    azzeraSubStack();
}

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

void VenueInputs::reportSubSospesi(const QString &tipo, const QString &numero)
{
    report({.subSuspTyp = tipo, .subSuspNum = numero});
}

void VenueInputs::azzeraSubLiberi()
{
    const bool cera = m_s.sub.numSubFree != 0;
    m_s.sub.numSubFree = 0;
    m_s.ingressiVenue.subLiberi = QStringLiteral("1");
    m_p.ComboSubNumber->setEnabled(false);
    reportSenzaSubLiberi();
    if (cera || commandSubVisibile())
        chiamaShell(&ProgramShell::spostaButton);
}

void VenueInputs::azzeraSubStack()
{
    m_s.sub.numSubStack = 0;
    m_s.sub.tipoSubStack = catalogo::NessunSub;
    m_s.ingressiVenue.subModello = kNoSub;
    m_s.ingressiVenue.subNumero = QStringLiteral("1");
    m_p.HsubTot->setText(QStringLiteral("0"));
    aggiornaTotaleStack(true);
    paginaArray({.hideSubVisible = true});
    reportSubSospesi(QStringLiteral("--"), QStringLiteral("0"));
}

void VenueInputs::tabelleStandard()
{
    // Every model but the KAR705-A takes its splays from the standard tables.
    if (m_s.tabelle.tabellaAttiva == QLatin1String("705"))
        switchArrayTables(m_s.tabelle);
}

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

void VenueInputs::abilitaSubStack(bool on)
{
    m_p.ComboSubN->setEnabled(on);
    m_p.ComboSubModel2->setEnabled(on);
}

void VenueInputs::numeriModello(const ModelloArray &m)
{
    comboClear(m_p.ComboArrayNumber);
    m_p.ArrayFLG_SUSP->setEnabled(true);
    m_p.ArrayFLG_STACK->setEnabled(true);
    if (m_s.venue.flagSospeso)
        listaNumeri(m.primoSosp, m.ultimoSosp, m.defaultSosp);
    else
        listaNumeri(1, m.ultimoStack, QStringLiteral("4"));
    setComboText(m_p.ComboArrayNumber, m.defaultSosp);
    m_s.ingressiVenue.numeroCasse = m.defaultSosp;
}

void VenueInputs::fineCambioModello(const ModelloArray &m)
{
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
    imposta(m_p.Check2, true);
    impostaCodiceModello(m);
    m_s.modello.altezzaCassaCm = m.altezzaCassaCm;
    comboClear(m_p.ComboArrayNumber);
    setComboText(m_p.ComboArrayNumber, m.defaultSosp);
    comboAddItems(m_p.ComboArrayNumber, numeriDa(1, m.ultimoSosp));
    setComboText(m_p.ComboArrayNumber, m.defaultSosp);
    liste();
    subReset(m_p.SubFLG_outD);
    m_s.modello.offsetFlybar = m.offsetFlybar;
    m_s.venue.codiceModello = m.codice;
    fineCambioModello(m);
}

void VenueInputs::branch705()
{
    const ModelloArray &m = *modelloPerCodice(catalogo::Kar705);
    if (m_p.Check1->isChecked()) {
        m_p.Check1->setChecked(false);
        imposta(m_p.Check2, true);
    }
    if (m_s.tabelle.tabellaAttiva == QLatin1String("STD"))
        switchArrayTables(m_s.tabelle);
    abilitaSubStack(false);
    impostaCodiceModello(m);
    if (m_p.ArrayFLG_STACK->isChecked()) {
        m_p.ArrayFLG_STACK->setChecked(false);
        imposta(m_p.ArrayFLG_SUSP, true);
    }
    m_p.ArrayFLG_SUSP->setEnabled(false);
    m_p.ArrayFLG_STACK->setEnabled(false);
    comboClear(m_p.ComboArrayNumber);
    comboAddItems(m_p.ComboArrayNumber, numeriDa(m.primoSosp, m.ultimoSosp));
    setComboText(m_p.ComboArrayNumber, m.defaultSosp);
    m_s.ingressiVenue.numeroCasse = m.defaultSosp;
    listaSub(m_p.ComboSubModel, m.subLiberi);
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
    ComboArrayNumber_Click();
    ComboSubNumber_Click();
    if (!m_p.ComboSubN->isHidden())
        ComboSubN_Click();
}

void VenueInputs::segnaGrid()
{
    const int n = static_cast<int>(parseNumber(comboText(m_p.ComboArrayNumber)).value_or(0.0));
    mostraGrid(m_s.venue.flagSospeso ? 0 : n - 1);
}

void VenueInputs::mostraGrid(int riga)
{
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
    if (testo == accettato)
        return;
    if (!verificaAltezzaArray(testo)) {
        messageBox(QStringLiteral("Try using less cabinet or increase Array height"));
        // Left on show, the refused count would be captured by the next
        // recompute of any other edit and bypass this check.
        if (m_p.ComboArrayNumber->findText(accettato) >= 0)
            setComboText(m_p.ComboArrayNumber, accettato);
        return;
    }
    accettato = testo;
    ComboSubModel2_Click();
    if (!m_p.ComboSubN->isHidden())
        ComboSubN_Click();
    segnaGrid();
    m_p.ricalcola();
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

void VenueInputs::caricaNumeriStack()
{
    comboClear(m_p.ComboArrayNumber);
    comboAddItems(m_p.ComboArrayNumber, numeriDa(1, 8));
    setComboText(m_p.ComboArrayNumber, QStringLiteral("4"));
    m_s.ingressiVenue.numeroCasse = QStringLiteral("4");
}

void VenueInputs::modoInstallazione(bool sospeso)
{
    m_s.venue.flagSospeso = sospeso;
    m_s.venue.flagStack = !sospeso;
    m_p.TextMT_H->setEnabled(sospeso);
    m_p.TextMS_P->setEnabled(sospeso);
    m_p.TextSP_H->setEnabled(!sospeso);
}

QLabel *VenueInputs::etichettaNumeroSub() const
{
    const auto it = m_p.VenueLabel.find(19);
    return it != m_p.VenueLabel.end() ? it->second : nullptr;
}

void VenueInputs::ArrayFLG_SUSP_Click()
{
    if (m_p.ArrayFLG_SUSP->isChecked()) {
        m_s.ingressiVenue.stackSenzaRicalcolo = true;
        imposta(m_p.ArrayFLG_STACK, false);
        modoInstallazione(true);
        m_p.suspOptions->show();
        const bool autoH = m_p.SuspFLG_Auto->isChecked();
        m_p.autoOptions->setVisible(autoH);
        m_p.manualOptions->setVisible(!autoH);
        caricaNumeriSusp();
        m_s.ingressiVenue.numeroCasse = comboText(m_p.ComboArrayNumber); // see ArrayFLG_STACK_Click
        m_s.venue.numeroCasse = 6;
        m_p.LabelStackSusp->setText(QStringLiteral("SUSPENDED >>"));
        m_s.sub.tipoSubStack = catalogo::NessunSub;
        mostraGrid(0);
    } else {
        imposta(m_p.ArrayFLG_STACK, true);
        modoInstallazione(false);
        m_p.manualOptions->hide();
        m_p.autoOptions->hide();
        m_p.suspOptions->hide();
        caricaNumeriStack();
        m_s.venue.numeroCasse = 6;
        m_p.LabelStackSusp->setText(QStringLiteral("STACKED >>"));
    }
    subReset(m_p.SubFLG_inD);
    setComboText(m_p.ComboSubModel2, kNoSub);
    // The combos now offer no subwoofer: nothing chosen before may linger.
    azzeraSubLiberi();
    azzeraSubStack();
    m_p.ricalcola();
}

void VenueInputs::ArrayFLG_STACK_Click()
{
    const ModelloArray *m = modelloPerNome(comboText(m_p.ComboArrayModel));
    if (m_p.ArrayFLG_STACK->isChecked()) {
        imposta(m_p.ArrayFLG_SUSP, false);
        modoInstallazione(false);
        m_p.Framestack->show();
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
        mostraGrid(static_cast<int>(parseNumber(comboText(m_p.ComboArrayNumber)).value_or(0.0)) - 1);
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
    ComboArrayModel_Click();
    // The accepted count is the one on show: the stacked list shows "4", the
    // flown one its default, which the recompute below (or the flown
    // switch's) captures; an accepted "4" there would ignore a pick of 4.
    m_s.ingressiVenue.numeroCasse = m_s.venue.flagSospeso ? comboText(m_p.ComboArrayNumber) : QStringLiteral("4");
    if (!m_s.ingressiVenue.stackSenzaRicalcolo)
        m_p.ricalcola();
    else
        m_s.ingressiVenue.stackSenzaRicalcolo = false;
}

// ---------------------------------------------------------------------------
// Subwoofers

void VenueInputs::ComboSubModel_Click()
{
    const QString modello = comboText(m_p.ComboSubModel);
    // A free-standing pick never flies a subwoofer.
    m_p.abilita(m_p.SuspSUBNo, false);
    m_p.abilita(m_p.SuspSUBYes, false);
    const int c = static_cast<int>(parseNumber(comboText(m_p.ComboSubNumber)).value_or(0.0));
    m_s.sub.numSubFree = c;
    if (modello == kNoSub)
        m_s.sub.numSubFree = 0;
    setComboText(m_p.ComboSubNumber, QStringLiteral("1"));
    m_p.ComboSubNumber->setEnabled(modello != kNoSub);
    if (const ModelloSub *s = subPerNome(modello)) {
        m_s.sub.tipoSubFree = s->codice;
        const double h = altezzaMostrata(c * s->altezzaLibero, fattore());
        if (h > valore(m_p.TextSP_H)) {
            scriviInizio(m_p.TextSP_H, numText(h));
            m_p.ricalcola();
        }
    }
    chiamaShell(&ProgramShell::spostaButton);
    ComboSubNumber_Click();
}

void VenueInputs::ComboSubNumber_Click()
{
    const QString modello = comboText(m_p.ComboSubModel);
    const QString testo = comboText(m_p.ComboSubNumber);
    if (modello != kNoSub) {
        m_s.sub.numSubFree = static_cast<int>(parseNumber(testo).value_or(0.0));
        impostaS10freeN(m_s.sub.numSubFree);
        m_p.Grafico->setProperty("SUBfreeType", modello);
        report({.subRecap = modello + QStringLiteral(" free/floor num:"), .freeSubN = testo});
    } else {
        reportSenzaSubLiberi();
    }
    m_p.ricalcola();
    m_s.ingressiVenue.subLiberi = testo;
}

void VenueInputs::ComboSubModel2_Click()
{
    const QString testo = comboText(m_p.ComboSubModel2);
    if (testo == m_s.ingressiVenue.subModello)
        return;
    paginaArray({.hideSubVisible = true});
    if (m_s.venue.flagSospeso) {
        bool spegni = true;
        if (testo == catalogo::nomeSub(catalogo::Kar709)) {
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
            spegni = comboText(m_p.ComboSubN) == QLatin1String("--");
        } else {
            setComboText(m_p.ComboSubModel2, kNoSub);
        }
        if (spegni) {
            spegniSubSospesi();
        }
        paginaArray({.hideSubVisible = true});
    } else {
        const SceltaSubStack s = sceltaSubStack(testo, m_s.venue.codiceModello);
        m_s.sub.tipoSubStack = s.codice;
        if (s.codice != catalogo::NessunSub) {
            m_s.sub.pesoSubStack = s.massa;
            if (s.collegati)
                m_s.venue.subCollegati = *s.collegati;
        }
        if (!s.numeri.isEmpty()) {
            comboClear(m_p.ComboSubN);
            comboAddItems(m_p.ComboSubN, s.numeri);
            setComboText(m_p.ComboSubN, QStringLiteral("1"));
        }
        paginaArray({.hideSubVisible = s.codice == catalogo::NessunSub});
        if (!m_p.ComboSubN->isHidden())
            ComboSubN_Click();
        m_p.ricalcola();
    }
    m_s.ingressiVenue.subModello = comboText(m_p.ComboSubModel2);
}

void VenueInputs::spegniSubSospesi()
{
    m_p.abilita(m_p.SuspSUBNo, false);
    m_p.abilita(m_p.SuspSUBYes, false);
    imposta(m_p.SuspSUBYes, false);
}

void VenueInputs::ComboSubN_Click()
{
    if (comboText(m_p.ComboSubModel2) == kNoSub) {
        m_s.sub.numSubStack = 0;
        m_s.venue.numSubSospesi = 0;
        if (!m_s.venue.flagSospeso) {
            // Subwoofers taken away from under the array take their height
            // with them; the model handler that got here recomputes.
            scriviInizio(m_p.HsubTot, QStringLiteral("0"));
            aggiornaTotaleStack(true);
            reportSubSospesi(QStringLiteral("--"), QStringLiteral("--"));
        }
        return;
    }
    const QString testo = comboText(m_p.ComboSubN);
    const auto numero = parseNumber(testo);
    const int n = static_cast<int>(numero.value_or(0.0));
    if (m_s.venue.flagSospeso) {
        const int N = numeroCasseScelto();
        const bool rifiuta = N > 10 || (testo != QLatin1String("--") && (!numero || n > limiteSubSospesi(N)));
        if (rifiuta) {
            setComboText(m_p.ComboSubN, QStringLiteral("--"));
            setComboText(m_p.ComboSubModel2, kNoSub);
            // The choice is gone: a later pick of the same model must act again.
            m_s.ingressiVenue.subModello = kNoSub;
            spegniSubSospesi();
            m_s.venue.numSubSospesi = 0;
            Text1Combo_GotFocus();
            return;
        }
        m_s.venue.numSubSospesi = n;
        if (verificaAltezzaArray(comboText(m_p.ComboArrayNumber))) {
            m_s.ingressiVenue.subNumero = testo;
            impostaNSub(m_s.venue.numSubSospesi);
            m_p.ricalcola();
            reportSubSospesi(catalogo::nomeSub(catalogo::Kar709), QString::number(m_s.venue.numSubSospesi));
        } else {
            messageBox(QStringLiteral("Try using less cabinet or increase Array height"));
            m_s.venue.numSubSospesi = static_cast<int>(parseNumber(m_s.ingressiVenue.subNumero).value_or(0.0));
        }
        return;
    }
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
    imposta(m_p.SuspSUBYes, !m_p.SuspSUBNo->isChecked());
}

void VenueInputs::SuspSUBYes_Click()
{
    QLabel *numero = etichettaNumeroSub();
    if (m_p.SuspSUBYes->isChecked()) {
        imposta(m_p.SuspSUBNo, false);
        m_p.SubFLG_inD->setEnabled(false);
        m_p.SubFLG_outD->setEnabled(false);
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

void VenueInputs::Text1Combo_GotFocus()
{
    const QString &n = m_s.ingressiVenue.subNumero;
    if (n == QLatin1String("1") || n == QLatin1String("2") || n == QLatin1String("3") || n == QLatin1String("4"))
        setComboText(m_p.ComboSubN, n);
    messageBox(messaggioLimiteSub(numeroCasseScelto()));
}

// ---------------------------------------------------------------------------
// Height mode, use, engine, theatre, stage angle

void VenueInputs::opzioniAltezza(bool autoH)
{
    QWidget *via = autoH ? m_p.manualOptions : m_p.autoOptions;
    QWidget *su = autoH ? m_p.autoOptions : m_p.manualOptions;
    via->hide();
    su->show();
}

void VenueInputs::SuspFLG_Auto_Click()
{
    const bool autoH = m_p.SuspFLG_Auto->isChecked();
    if (m_s.venue.flagAutoH != autoH)
        m_p.tracciaModifica(m_p.SuspFLG_Auto, QStringLiteral("Value"), flagText(m_s.venue.flagAutoH));
    opzioniAltezza(autoH);
    imposta(m_p.SuspFLG_Manual, !autoH);
    m_s.venue.flagAutoH = autoH;
}

void VenueInputs::SuspFLG_Manual_Click()
{
    const bool autoH = !m_p.SuspFLG_Manual->isChecked();
    opzioniAltezza(autoH);
    imposta(m_p.SuspFLG_Auto, autoH);
}

void VenueInputs::SubFLG_inD_Click()
{
    imposta(m_p.SubFLG_outD, !m_p.SubFLG_inD->isChecked());
    m_s.venue.subIndoor = m_p.SubFLG_inD->isChecked();
}

void VenueInputs::SubFLG_outD_Click()
{
    imposta(m_p.SubFLG_inD, !m_p.SubFLG_outD->isChecked());
    m_s.venue.subIndoor = m_p.SubFLG_inD->isChecked();
}

void VenueInputs::Check1_Click()
{
    if (m_p.Check1->isChecked()) {
        if (m_s.venue.codiceModello == catalogo::Mzr502) {
            messageBox(QStringLiteral("You can use only spiral line array engine with MZR502-A in this sw version"));
            m_p.Check1->setChecked(false);
            return;
        }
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

void VenueInputs::Check2_Click() { imposta(m_p.Check1, !m_p.Check2->isChecked()); }

void VenueInputs::Check_theater_Click()
{
    if (m_p.Check_theater->isChecked()) {
        // The option takes plane 2 away: where that is refused, so is the
        // option, before anything has changed.
        if (m_p.FlagPlane2->isChecked())
            if (const auto m = spegnimentoSenzaZona(2)) {
                messageBox(*m);
                rimettiSpunta(m_p.Check_theater, false);
                return;
            }
        imposta(m_p.FlagPlane2, false);
        m_p.TextPL1_lenght->hide();
        m_s.ingressiVenue.lunghezzaTeatro = m_s.ingressiVenue.voce(campoVenue("TextPL1_lenght")->voceProgetto);
        m_p.TextPL1_lenght->setText(numText(0.1));
        if (m_p.LabelPL1_lenght)
            m_p.LabelPL1_lenght->hide();
        if (teatroSiApplica()) {
            spingiFineCopertura();
            m_p.togliAvvisoCopertura();
            return;
        }
    } else {
        m_p.TextPL1_lenght->show();
        m_p.TextPL1_lenght->setText(m_s.ingressiVenue.lunghezzaTeatro);
        if (m_p.LabelPL1_lenght)
            m_p.LabelPL1_lenght->show();
    }
    m_p.ricalcola();
}

void VenueInputs::ComboTextStageAngle_Click()
{
    QString &accettato = m_s.ingressiVenue.angoloStage;
    const QString testo = comboText(m_p.ComboTextStageAngle);
    if (testo == accettato)
        return;
    // Checked like a typed field: a text from a project file may be anything.
    const auto a = parseNumber(testo);
    if (!a || *a < -15 || *a > 15) {
        messageBox(QStringLiteral("Value must be in range: [-15,15]"));
        setComboText(m_p.ComboTextStageAngle, accettato);
        return;
    }
    m_s.venue.angoloStage = *a;
    m_p.ricalcola();
    accettato = testo;
}

// ---------------------------------------------------------------------------
// Plane switches and seated/standing pairs

void VenueInputs::FlagPlane_Click(int plane)
{
    const bool uno = plane == 1;
    QCheckBox *box = uno ? m_p.FlagPlane1 : m_p.FlagPlane2;
    QLineEdit *len = uno ? m_p.TextPL1_lenght : m_p.TextPL2_lenght;
    QLineEdit *alt = uno ? m_p.TextPL1_height : m_p.TextPL2_height;
    QLineEdit *ele = uno ? m_p.TextPL1_ELEV : m_p.TextPL2_ELEV;
    QLineEdit *dis = uno ? m_p.TextPL1_DIST : m_p.TextPL2_DIST;
    QCheckBox *sed = uno ? m_p.PL1FlgSeated : m_p.PL2FlgSeated;
    QCheckBox *sta = uno ? m_p.PL1FlgStanding : m_p.PL2FlgStanding;
    QWidget *marker = uno ? static_cast<QWidget *>(m_p.PL1_OFF) : static_cast<QWidget *>(m_p.PL2_off);
    DatiVenue &v = m_s.venue;
    const auto abilita = [&](bool on) {
        for (QWidget *w : {static_cast<QWidget *>(len), static_cast<QWidget *>(alt), static_cast<QWidget *>(ele),
                           static_cast<QWidget *>(dis), static_cast<QWidget *>(sed), static_cast<QWidget *>(sta)})
            w->setEnabled(on);
        marker->setVisible(!on);
    };
    if (box->isChecked()) {
        const double f = fattore();
        (uno ? v.pl1Lunghezza : v.pl2Lunghezza) = valore(len) / f;
        (uno ? v.pl1Altezza : v.pl2Altezza) = valore(alt) / f;
        (uno ? v.pl1Elevazione : v.pl2Elevazione) = valore(ele) / f;
        (uno ? v.pl1Distanza : v.pl2Distanza) = valore(dis) / f;
        (uno ? v.pl1Attivo : v.pl2Attivo) = true;
        if (venueBalconyInters()) {
            box->setChecked(false);
            return;
        }
        abilita(true);
    } else {
        // The end that reached onto this plane comes back to the floor's
        // end, or the other plane's: never to or before the begin. The box
        // is ticked again without a second run of this handler.
        if (const auto m = spegnimentoSenzaZona(plane)) {
            messageBox(*m);
            rimettiSpunta(box, true);
            return;
        }
        abilita(false);
        (uno ? v.pl1Attivo : v.pl2Attivo) = false;
    }
    if (!uno && teatroSiApplica()) {
        spingiFineCopertura();
        m_p.togliAvvisoCopertura();
        return;
    }
    aggiornaRangeCopertura();
    m_p.ricalcola();
}

void VenueInputs::FlgSeated_Click(QCheckBox *clicked, QCheckBox *partner)
{
    imposta(partner, !clicked->isChecked());
    m_p.ricalcola();
}

} // namespace qlx
