#include "venue/VenueInputs.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Palettes.h"
#include "state/VenueFields.h"
#include "shell/ProgramShell.h"
#include "venue/FormVenue.h"
#include "inputs/VenueCheck.h"
#include "inputs/VenueRules.h"
#include "venue/VenueInputsDetail.h"
#include "venue/VenueWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace qlx {

namespace {

const QColor kGiallo(255, 255, 0);
const QColor kBianco(255, 255, 255);
const QColor kRosso(255, 0, 0);

void sfondo(QWidget *w, const QColor &c)
{
    // A box that is off keeps the style's grey, whatever it was painted
    // while on: a plane switched off looks the same whoever typed in it.
    QPalette p = w->palette();
    for (const auto g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, c);
        p.setColor(g, QPalette::Button, c);
    }
    applicaPalette(w, p);
    if (auto *cb = qobject_cast<QComboBox *>(w); cb && cb->lineEdit())
        applicaPalette(cb->lineEdit(), p);
}

} // namespace

using namespace venueInputsDetail;

VenueInputs::VenueInputs(FormVenue &page)
    : QObject(&page), m_p(page), m_s(page.stato())
{
    setObjectName(QStringLiteral("VenueInputs"));
    // The boxes the user types numbers into: those with a range to check.
    for (const CampoVenue &c : campiVenue())
        if (c.tipo == TipoCampo::Numero)
            if (auto *field = qobject_cast<QLineEdit *>(m_p.control(QString::fromLatin1(c.nome)))) {
                m_caselle.append({field->objectName(), field});
                if (*c.range)
                    attachField(field);
            }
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
    connect(m_p.newALG, &QCheckBox::toggled, this, [this] { m_p.ricalcola(); });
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
        const QStringList m = giudicaRange(field->objectName(), QStringLiteral("?"), foto()).messaggi;
        messageBox(m.isEmpty() ? QStringLiteral("Insert a correct value!") : m.join(QLatin1Char(' ')));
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

void VenueInputs::coloraInizio()
{
    QLineEdit *f = m_p.TextCOV_begin;
    // The window's focus box, also while a message holds the activation.
    const bool visitato = f->window()->focusWidget() == f;
    sfondo(f, m_p.inizioSpostato ? kRosso : (visitato ? kGiallo : kBianco));
}

void VenueInputs::confermaInCorso()
{
    auto *field = qobject_cast<QLineEdit *>(m_campoFocus);
    if (!field || field != QApplication::focusWidget() || m_invioInCorso > 0)
        return;
    if (field->text() != m_controllotesto)
        invio(field);
}

void VenueInputs::focusUscito(QWidget *w)
{
    sfondo(w, w == m_p.TextCOV_begin && m_p.inizioSpostato ? kRosso : kBianco);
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

FotoVenue VenueInputs::foto() const
{
    FotoVenue f;
    f.fattore = fattore();
    for (const auto &[nome, box] : m_caselle) {
        f.valori.insert(nome, valore(box));
        f.range.insert(nome, rangeDi(box));
    }
    const QString angolo = m_p.ComboTextStageAngle->objectName();
    f.range.insert(angolo, m_s.ingressiVenue.range(angolo));
    f.pl1Attivo = m_s.venue.pl1Attivo;
    f.pl2Attivo = m_s.venue.pl2Attivo;
    f.numeroCasse = conteggioArrotondato(comboText(m_p.ComboArrayNumber));
    f.altezzaCassaCm = m_s.modello.altezzaCassaCm;
    f.offsetFlybar = m_s.modello.offsetFlybar;
    return f;
}

QStringList VenueInputs::altezzaNonRegge(bool autoH, int numero) const
{
    FotoVenue f = foto();
    f.numeroCasse = numero;
    const QLineEdit *box = autoH ? m_p.TextMS_P : m_p.TEXT_manualH;
    return giudicaVoce(box->objectName(), numText(valore(box)), f).messaggi;
}

QStringList VenueInputs::altezzeNonReggono(int numero, const ModelloArray *m) const
{
    FotoVenue f = foto();
    f.numeroCasse = numero;
    if (m) {
        f.altezzaCassaCm = m->altezzaCassaCm;
        f.offsetFlybar = m->offsetFlybar;
    }
    for (const QLineEdit *box : {m_p.TextMS_P, m_p.TEXT_manualH}) {
        const GiudizioVoce g = giudicaVoce(box->objectName(), numText(valore(box)), f);
        if (!g.ok)
            return g.messaggi;
    }
    return {};
}

GiudizioVoce VenueInputs::giudica(const QString &campo, const QString &testo)
{
    const GiudizioVoce g = giudicaVoce(campo, testo, foto());
    for (const QString &m : g.messaggi)
        messageBox(m);
    return g;
}

GiudizioVoce VenueInputs::giudica(QLineEdit *field)
{
    return giudica(field->objectName(), field->text());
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
        invioPiano(field, m_s.venue.*c->lunghezza);
    else if (field == m_p.TextCOV_begin)
        invioCOVBegin();
    else if (field == m_p.TextCOV_end)
        invioCOVEnd();
    else if (field == m_p.TextMT_H)
        invioMTH();
    else if (field == m_p.TextMS_P || field == m_p.TEXT_manualH)
        invioSospensione(field, m_s.venue.*c->lunghezza);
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

} // namespace qlx
