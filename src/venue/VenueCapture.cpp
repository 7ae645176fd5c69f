// Input capture into the project state and the one-step undo.
#include "venue/FormVenue.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "venue/VenueInputs.h"
#include "venue/VenueWidgets.h"
#include "state/VenueFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace qlx {

namespace {
QString shownText(const QObject *obj)
{
    if (auto *e = qobject_cast<const QLineEdit *>(obj))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(obj))
        return comboText(c);
    if (auto *l = qobject_cast<const QLabel *>(obj))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(obj))
        return b->text();
    return QString();
}

// A check box as the project file keeps it.
QString flagFile(const QCheckBox *b)
{
    return b && b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void writeText(QObject *obj, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(obj))
        e->setText(text);
    else if (auto *c = qobject_cast<QComboBox *>(obj))
        setComboText(c, text);
    else if (auto *l = qobject_cast<QLabel *>(obj))
        l->setText(text);
}
} // namespace

void FormVenue::tracciaModifica(QObject *obj, const QString &prop, const QString &valRipristino)
{
    ultimaModifica.modProprieta = prop;
    if (prop == QLatin1String("Tag"))
        ultimaModifica.modTestoTag = shownText(obj);
    ultimaModifica.modValRipristino = valRipristino;
    ultimaModifica.modOggetto = obj;
    ultimaModifica.modOrigine = QStringLiteral("LoadVenueDATA");
    m_recordIniziale = !m_primaCatturaFatta;
}

QString *FormVenue::sceltaAccettata(const QObject *combo)
{
    IngressiVenue &a = m_state.ingressiVenue;
    const std::pair<const QObject *, QString *> scelte[] = {
        {ComboArrayNumber, &a.numeroCasse}, {ComboSubNumber, &a.subLiberi}, {ComboSubModel2, &a.subModello},
        {ComboSubN, &a.subNumero},          {ComboTextStageAngle, &a.angoloStage},
    };
    for (const auto &[c, membro] : scelte)
        if (c == combo)
            return membro;
    return nullptr;
}

void FormVenue::togliAvvisoCopertura()
{
    setTextColour(TextCOV_end, QPalette::Text, Qt::black);
    cov_warning->setVisible(false);
}

void FormVenue::mostraAvvisoCopertura()
{
    setTextColour(TextCOV_end, QPalette::Text, Qt::red);
    cov_warning->setVisible(true);
}

void FormVenue::captureLength(QLineEdit *box, double &variable, UnitaCampo unita)
{
    // An edit the field's check has not seen yet is no value: the variable
    // keeps the one last accepted, and nothing is recorded.
    if (inputs && !inputs->confermato(box))
        return;
    const auto typed = parseNumber(box->text());
    if (!typed) {
        // Not a number: the variable keeps its value. The record lets a later
        // undo put the stored value back into the box.
        tracciaModifica(box, QStringLiteral("Text"), numText(mostrato(variable, unita, m_state.unita)));
        m_unreadable << box->objectName();
        return;
    }
    m_reportedUnreadable.remove(box->objectName());
    const double value = inStato(*typed, unita, m_state.unita);
    if (value != variable) {
        tracciaModifica(box, QStringLiteral("Text"), numText(mostrato(variable, unita, m_state.unita)));
        variable = value;
    }
}

void FormVenue::captureFlag(QCheckBox *box, bool &flag)
{
    const bool checked = box->checkState() == Qt::Checked;
    if (checked != flag) {
        tracciaModifica(box, QStringLiteral("Value"), flagText(flag));
        flag = checked;
    }
}

void FormVenue::captureModel()
{
    DatiVenue &v = m_state.venue;
    const catalogo::CodiceModello codice = m_state.ingressiVenue.modello;
    if (codice != v.codiceModello) {
        tracciaModifica(ComboArrayModel, QStringLiteral("Tag"), catalogo::nomeModello(v.codiceModello));
        v.codiceModello = codice;
    }
}

void FormVenue::captureCount()
{
    DatiVenue &v = m_state.venue;
    const auto count = parseNumber(comboText(ComboArrayNumber));
    const auto whole = count ? toInt16(*count) : std::nullopt;
    if (!whole) {
        tracciaModifica(ComboArrayNumber, QStringLiteral("Text"), QString::number(v.numeroCasse));
        m_unreadable << ComboArrayNumber->objectName();
        return;
    }
    m_reportedUnreadable.remove(ComboArrayNumber->objectName());
    if (*whole != v.numeroCasse) {
        tracciaModifica(ComboArrayNumber, QStringLiteral("Text"), QString::number(v.numeroCasse));
        v.numeroCasse = *whole;
    }
}

void FormVenue::LoadVenueDATA()
{
    DatiVenue &v = m_state.venue;
    m_unreadable.clear();
    const bool autoH = SuspFLG_Auto->checkState() == Qt::Checked;
    // Each entry is read while the choices captured before it allow.
    const auto attivo = [&v, autoH](QuandoCattura q) {
        switch (q) {
        case QuandoCattura::Sempre: return true;
        case QuandoCattura::Piano1: return v.pl1Attivo;
        case QuandoCattura::Piano2: return v.pl2Attivo;
        // A stack's chain starts from the height its boxes hold too: read
        // under a stack as well, the state follows a file or a New that
        // wrote them, never the last flown design's heights.
        case QuandoCattura::SospesoAuto: return autoH;
        case QuandoCattura::SospesoManuale: return !autoH;
        case QuandoCattura::Appoggiato: return !v.flagSospeso;
        case QuandoCattura::Mai: return false;
        }
        return false;
    };

    for (const CampoVenue &c : campiVenue()) {
        if (!attivo(c.cattura))
            continue;
        QWidget *w = control(QString::fromLatin1(c.nome));
        if (c.flag) {
            if (auto *box = qobject_cast<QCheckBox *>(w))
                captureFlag(box, v.*c.flag);
            if (c.flag == &DatiVenue::flagSospeso)
                v.flagStack = !v.flagSospeso;
        } else if (c.lunghezza) {
            if (auto *box = qobject_cast<QLineEdit *>(w))
                captureLength(box, v.*c.lunghezza, c.unita);
            // The array hangs from the flybar: its top is below the suspension point.
            if (c.lunghezza == &DatiVenue::puntoSospMax)
                v.altezzaSospensione = v.puntoSospMax - m_state.modello.offsetFlybar;
        } else if (w == ComboArrayNumber) {
            // Flown, the stack height is the array's lowest point.
            if (v.flagSospeso)
                v.altezzaStack = m_state.mira.altezzaHcb;
            captureModel();
            captureCount();
        }
    }

    togliAvvisoCopertura();
    accettaVoci();

    m_primaCatturaFatta = true;
    reportUnreadable();
}

void FormVenue::accettaVoce(const CampoVenue &c, QWidget *w)
{
    QString t;
    switch (c.tipo) {
    case TipoCampo::Numero: {
        // A typed text becomes a value only through its field's check; an
        // empty box is a refusal waiting to be filled back.
        auto *box = qobject_cast<QLineEdit *>(w);
        if (!box || (inputs && !inputs->confermato(box)) || box->text().isEmpty())
            return;
        t = box->text();
        break;
    }
    case TipoCampo::Spunta:
        t = flagFile(qobject_cast<QCheckBox *>(w));
        break;
    case TipoCampo::Abilitato:
        // The control's own switch, whatever its frame's.
        t = w->testAttribute(Qt::WA_ForceDisabled) ? QStringLiteral("False") : QStringLiteral("True");
        break;
    case TipoCampo::Scelta:
        if (auto *combo = qobject_cast<QComboBox *>(w))
            t = comboText(combo);
        break;
    }
    m_state.ingressiVenue.voci.insert(c.voceProgetto, t);
}

void FormVenue::accettaVoci()
{
    for (const auto &[c, w] : m_vociControlli)
        accettaVoce(*c, w);
}

void FormVenue::accettaVociDi(const QWidget *w)
{
    for (const auto &[c, controllo] : m_vociControlli)
        if (controllo == w)
            accettaVoce(*c, controllo);
}

void FormVenue::abilita(QWidget *w, bool on)
{
    w->setEnabled(on);
    accettaVociDi(w);
}

// Each entry follows its control as the program or a confirmed edit changes
// it, whether or not a recompute follows.
void FormVenue::collegaVoci()
{
    for (const CampoVenue &c : campiVenue()) {
        QWidget *w = control(QString::fromLatin1(c.nome));
        if (c.voceProgetto < 0 || !w)
            continue;
        m_vociControlli.emplace_back(&c, w);
        const auto segui = [this, campo = &c, w] { accettaVoce(*campo, w); };
        if (auto *box = qobject_cast<QLineEdit *>(w))
            connect(box, &QLineEdit::textChanged, this, segui);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            connect(combo, &QComboBox::currentTextChanged, this, segui);
        else if (auto *check = qobject_cast<QCheckBox *>(w); check && c.tipo == TipoCampo::Spunta)
            connect(check, &QCheckBox::toggled, this, segui);
    }
    accettaVoci();
}

// One message for the texts of this capture that are not numbers, leaving out
// those already reported while they stay the same.
void FormVenue::reportUnreadable()
{
    QStringList lines;
    for (const QString &name : std::as_const(m_unreadable)) {
        QWidget *w = control(name);
        const QString text = shownText(w);
        if (m_reportedUnreadable.value(name, QStringLiteral("\x01")) == text)
            continue;
        m_reportedUnreadable.insert(name, text);
        lines << QStringLiteral("\"%1\" (%2)").arg(text, name);
    }
    m_unreadable.clear();
    if (lines.isEmpty())
        return;
    messageBox(QStringLiteral("Not a number: %1. The previous value is kept.").arg(lines.join(QStringLiteral(", "))),
               MsgButtons::Ok, MsgIcon::Exclamation);
}

bool FormVenue::ripristinoSenzaZona() const
{
    const UltimaModifica &u = ultimaModifica;
    const QObject *obj = u.modOggetto.data();
    if (u.modProprieta != QLatin1String("Text") || (obj != TextCOV_begin && obj != TextCOV_end))
        return false;
    const auto v = parseNumber(u.modValRipristino);
    const auto altro = parseNumber(obj == TextCOV_begin ? TextCOV_end->text() : TextCOV_begin->text());
    if (!v || !altro)
        return false;
    return obj == TextCOV_begin ? !(*v < *altro) : !(*altro < *v);
}

void FormVenue::ripristinaModifica()
{
    // An undo whose rerun fails again would put the rejected value back, and
    // so on for ever: one undo per outermost recompute.
    if (m_undoDone || undoMuto)
        return;
    // The first capture compares with the zero state: putting such a value
    // back (a cabinet count of "0") would restore something never accepted.
    if (m_recordIniziale)
        return;
    // The record may be older than the refused run, which may have clipped
    // the end to a plane: a begin put back at or past that end, or an end at
    // or before the begin, would leave no zone to aim at. Nothing is put back.
    if (ripristinoSenzaZona())
        return;
    ++m_pipelineDepth;
    m_undoDone = true;

    UltimaModifica &u = ultimaModifica;
    QObject *obj = u.modOggetto.data();
    if (obj) {
        if (u.modProprieta == QLatin1String("Text")) {
            const auto v = parseNumber(u.modValRipristino);
            if (v && *v == std::floor(*v) && *v >= 1 && *v <= 20) {
                writeText(obj, numText(*v));
                if (TextFL_lenght->isVisible() && TextFL_lenght->isEnabled())
                    TextFL_lenght->setFocus();
            } else {
                writeText(obj, u.modValRipristino);
            }
        } else if (u.modProprieta == QLatin1String("Value")) {
            if (auto *b = qobject_cast<QCheckBox *>(obj))
                b->setChecked(u.modValRipristino == QLatin1String("True"));
        } else if (u.modProprieta == QLatin1String("Caption")) {
            writeText(obj, u.modValRipristino);
        } else if (u.modProprieta == QLatin1String("Tag")) {
            if (obj == ComboArrayModel)
                m_state.ingressiVenue.modello = catalogo::codiceModello(u.modValRipristino);
            else if (QString *accettata = sceltaAccettata(obj))
                *accettata = u.modValRipristino;
            writeText(obj, u.modTestoTag);
        }
    }
    if (u.modOrigine == QLatin1String("LoadVenueDATA"))
        ricalcola();

    if (--m_pipelineDepth == 0)
        m_undoDone = false;
}

} // namespace qlx
