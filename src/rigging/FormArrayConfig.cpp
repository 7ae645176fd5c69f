/*
 * Runs the Array Configuration page's splay editor and cluster view, working on the shared
 * ProjectState that m_state refers to. Key and focus events on the grid box, the angle combos and
 * the sum box are filtered here: the grid box accepts only numeric keys, and combo values can only
 * be picked from the list. The combos hold one row each, and the array's rows come after the flown
 * subwoofers' rows. A pick is checked against its neighbours and written to editor.combo. The page
 * then recomputes the sum, the geometry and the cluster drawing, and finally reruns the rigging
 * through baricentro2. Auto and manual modes decide whether the combos are shown and whether the
 * computed rows replace the edited ones.
 */
#include "rigging/FormArrayConfig.h"
#include "rigging/ArrayPageLocal.h"

#include "controls/Cluster.h"
#include "controls/LazyPicture.h"
#include "presets/CabinetGeometry.h"
#include "platform/Catalogo.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "rigging/ArrayArtwork.h"
#include "mechanics/RiggingEngine.h"
#include "aiming/SplayEditor.h"
#include "shell/ProjectFile.h"
#include "state/ArrayFields.h"
#include "state/VenueFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>
#include <functional>

namespace qlx {

namespace {

using arraypage::kBianco;
using arraypage::sfondo;
using arraypage::testoColore;

// Yellow marks the focused entry box, and it is the background of a sum that misses its target.
const QColor kGiallo(255, 255, 0);

// The coverage angles read as the page's other angles do: the figure, then "°".
QString testoCopertura(int gradi) { return QString::number(gradi) + QChar(0x00B0); }
// Strips the degree sign before reading the whole number, so "42°" reads as 42.
int valoreCopertura(const QLineEdit *e) { return splay::valoreIntero(e->text().remove(QChar(0x00B0))); }

} // namespace

// m_state is a reference, so the caller's ProjectState must outlive the page.
FormArrayConfig::FormArrayConfig(ProjectState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("FormArrayConfig"));
    setWindowTitle(QStringLiteral("Array Configuration"));
    buildUi();
}

FormArrayConfig::~FormArrayConfig() = default;

// The count of rows that come before the array: flown subwoofers in a flown design, none in a
// stack. A negative count reads as 0. With 3 flown subs, the array's first cabinet is combo 4.
int FormArrayConfig::s() const
{
    return m_state.venue.flagSospeso ? std::max(0, m_state.venue.numSubSospesi) : 0;
}

int FormArrayConfig::n() const
{
    return m_state.venue.numeroCasse;
}

QChar FormArrayConfig::sep() const
{
    return decimalSeparator();
}

// Returning true swallows the event. Every other path falls through to the base filter.
bool FormArrayConfig::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (watched == TEXTBoxGrd_change) {
            const QString testo = ke->text();
            const int key = ke->key();
            // Return, Enter and Tab confirm the grid angle and are swallowed, so Tab does not move
            // focus first; confermaGriglia places the focus itself.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
                confermaGriglia();
                return true;
            }
            if (key == Qt::Key_Backspace)
                return false;
            // A single digit, the locale's decimal separator or a minus sign reaches the box.
            if (testo.size() == 1 && (testo[0].isDigit() || testo[0] == sep() || testo[0] == QLatin1Char('-')))
                return false;
            if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End)
                return false;
            // Any other key, such as a letter, is dropped.
            return true;
        }
        // Combos: a value can only be picked from the list.
        for (int k = 1; k <= 20; ++k)
            if (watched == ComboBX[size_t(k)] || watched == ComboBX[size_t(k)]->lineEdit())
                if (!ke->text().isEmpty() || ke->key() == Qt::Key_Delete)
                    return true;
    } else if (t == QEvent::FocusIn) {
        // Entering the sum box rebuilds the combos' lists from the accepted values.
        if (watched == TEXTSUM) {
            aggiornaListe();
        } else if (watched == TEXTBoxGrd_change) {
            sfondo(TEXTBoxGrd_change, kGiallo);
        } else {
            for (int k = 1; k <= 20; ++k) {
                if (watched == ComboBX[size_t(k)])
                    sfondo(ComboBX[size_t(k)]->lineEdit(), kGiallo);
                // Focus on a computed-angle text moves to the Auto box. The singleShot(0) defers
                // the move until the current focus change has finished.
                if (watched == TEXTANG[size_t(k)] && m_state.pagine.formAttivo != QLatin1String("FormVenue")
                    && ArrayFlgAuto->isEnabled() && ArrayFlgAuto->isVisible())
                    QTimer::singleShot(0, ArrayFlgAuto, [this] { ArrayFlgAuto->setFocus(); });
            }
        }
    } else if (t == QEvent::FocusOut) {
        if (watched == TEXTBoxGrd_change)
            sfondo(TEXTBoxGrd_change, kBianco);
        for (int k = 1; k <= 20; ++k)
            if (watched == ComboBX[size_t(k)])
                sfondo(ComboBX[size_t(k)]->lineEdit(), kBianco);
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Load and lists

void FormArrayConfig::Form_Load()
{
    // Only the first call fills the combos; later calls change nothing.
    if (m_loaded)
        return;
    m_loaded = true;
    caricaAngoli();
    mostraNotaSplay();
}

void FormArrayConfig::caricaAngoli()
{
    QStringList segnaposto;
    // Placeholder entries 0, 2, … 24 (13 items) go into combos 1 to 16 only. mostraRighe and
    // aggiornaListe clear and refill them later.
    for (int v = 0; v <= 24; v += 2)
        segnaposto << QString::number(v);
    for (int k = 1; k <= 16; ++k) {
        ComboBX[size_t(k)]->addItems(segnaposto);
    }
}

std::optional<double> FormArrayConfig::angolo(const QString &testo) const
{
    return parseNumber(testo, sep());
}

QString FormArrayConfig::testoAngolo(const std::optional<double> &v) const
{
    return v ? numText(*v, sep()) : QString();
}

void FormArrayConfig::setComboValue()
{
    // righeCalcolate writes the computed rows into the state and returns their sum. An empty
    // result means the array does not fit the rows.
    const std::optional<int> somma = splay::righeCalcolate(m_state, s(), sep());
    // Only shows the grid box; it is never hidden here.
    if (flgMan_change->isChecked())
        TEXTBoxGrd_change->show();
    TEXTBoxGrd_change->setText(testoAngolo(m_state.editor.griglia));
    if (!somma) {
        // Every row starts empty and hidden; an array that does not fit shows none.
        for (int k = 1; k <= 20; ++k) {
            ComboBX[size_t(k)]->clear();
            ComboBX[size_t(k)]->setEditText(QString());
            ComboBX[size_t(k)]->hide();
        }
        return;
    }
    mostraRighe();
    // Target and current take the same computed sum, so coloraSomma finds them equal.
    TEXTtarget->setText(testoCopertura(*somma));
    TEXTSUM->setText(testoCopertura(*somma));
    coloraSomma();
}

void FormArrayConfig::mostraRighe()
{
    const int N = n();
    const int S = s();
    const bool sospeso = m_state.venue.flagSospeso;
    const bool manuale = m_state.editor.manuale;
    const catalogo::CodiceModello mod = m_state.venue.codiceModello;
    // The array fits when it has a cabinet and the subs plus cabinets take at most 20 rows. For
    // example, S=3 and N=18 give 21, so no row gets a list.
    const bool entra = N >= 1 && S + N <= 20;
    const QStringList splayList = entra ? splay::listaSplay(mod, sep()) : QStringList();
    for (int k = 1; k <= 20; ++k) {
        QComboBox *c = ComboBX[size_t(k)];
        c->clear();
        // The array's rows offer the model's splays, a stacked array's base row its tilts.
        if (entra && k > S && k <= S + N)
            c->addItems(!sospeso && k == S + N ? splay::listaBase(mod, sep()) : splayList);
        // Each combo shows the editor's stored value as text even when that value is not among its
        // items.
        c->setEditText(testoAngolo(m_state.editor.combo[size_t(k)]));
        // A row is shown only in manual mode and only when rigaDelProgetto counts it as part of
        // the design.
        c->setVisible(manuale && splay::rigaDelProgetto(sospeso, N, S, k));
    }
    if (!entra)
        return;
    for (QLabel *l : gridLabel)
        l->hide();
    // A flown design uses label 0, and a stack uses the label for its size: N=8 shows
    // gridLabel[7].
    gridLabel[sospeso ? 0 : size_t(N - 1)]->show();
    // The grid option is disabled only for a stack in manual mode.
    flgMan_change->setEnabled(!(manuale && !sospeso));
}

void FormArrayConfig::disponiIngressi()
{
    // Pushes the state into the option boxes, their visibility and the rows. The state is only
    // read here.
    const EditorSplay &ed = m_state.editor;
    const TestMeccanico &t = m_state.meccanica;
    {
        // The boxes show the state; their handlers would only write it back.
        const QSignalBlocker b1(ArrayFlgAuto), b2(ArrayFlgManual), b3(flgMan_saf), b4(flgMan_change),
            b5(ArrayFlgFRONT), b6(ArrayFlgREAR), b7(ArrayFlg_1P), b8(ArrayFlg_2P);
        ArrayFlgAuto->setChecked(!ed.manuale);
        ArrayFlgManual->setChecked(ed.manuale);
        flgMan_saf->setChecked(ed.sicurezza);
        flgMan_change->setChecked(ed.grigliaAttiva);
        ArrayFlgFRONT->setChecked(t.flagFront);
        ArrayFlgREAR->setChecked(!t.flagFront);
        ArrayFlg_1P->setChecked(t.flag1PP);
        ArrayFlg_2P->setChecked(!t.flag1PP);
    }
    // The manual-only options are shown exactly when the editor is manual.
    for (QWidget *w : {static_cast<QWidget *>(textMan_opt), static_cast<QWidget *>(flgMan_saf),
                       static_cast<QWidget *>(flgMan_change)})
        w->setVisible(ed.manuale);
    TEXTBoxGrd_change->setVisible(ed.manuale && ed.grigliaAttiva);
    TEXTBoxGrd_change->setText(testoAngolo(ed.griglia));
    mostraRighe();
    // Target and Current alike: the rows as they stand are the design.
    QStringList righe;
    // The sum is taken over the rows as stored in the design's fields. The page's decimal
    // separator is used, or the locale's when the page has none.
    for (int k = 1; k <= kRigheFile; ++k)
        righe << campoArrayVoce(kRigaGriglia + k)->leggi(m_state);
    const QString somma = testoCopertura(progetto::sommaRighe(
        righe, m_state.pagine.separatoreDecimale.isEmpty() ? QString(decimalSeparator())
                                                           : m_state.pagine.separatoreDecimale));
    TEXTtarget->setText(somma);
    TEXTSUM->setText(somma);
    coloraSomma();
    mostraFigurePresa();
}

// Each flybar picture depends on the model, front/rear and one or two pick points. The pick-point
// frame shows only for a single pick point.
void FormArrayConfig::mostraFigurePresa()
{
    const bool front = m_state.meccanica.flagFront;
    const bool due = !m_state.meccanica.flag1PP;
    const bool kar703 = m_state.venue.codiceModello == catalogo::Kar703;
    const bool kar701 = m_state.venue.codiceModello == catalogo::Kar701;
    Picture1[1]->setVisible(kar703 && !front);
    PictFRONT_2p->setVisible(kar703 && due && front);
    PictREAR_2p->setVisible(kar703 && due && !front);
    Picture1_701A->setVisible(kar701 && !due);
    Picture2_701A->setVisible(kar701 && due);
    Frame1pp->setVisible(!due);
}

// Clearing the target as well makes coloraSomma return the sum box to plain black on white.
void FormArrayConfig::hideAngleCombos()
{
    for (int k = 1; k <= 20; ++k)
        ComboBX[size_t(k)]->hide();
    TEXTBoxGrd_change->hide();
    TEXTtarget->setText(QString());
    TEXTSUM->setText(QString());
    coloraSomma();
}

void FormArrayConfig::aggiornaListe()
{
    // Lists back and each combo's accepted value as its text, on the same rows
    // as the filling (shifted by the flown subwoofers).
    const int N = n();
    const int S = s();
    const bool sospeso = m_state.venue.flagSospeso;
    const catalogo::CodiceModello mod = m_state.venue.codiceModello;
    // Same fit rule as mostraRighe. A design that does not fit leaves the combos untouched.
    if (N < 1 || S + N > 20)
        return;
    const QStringList splayList = splay::listaSplay(mod, sep());
    if (splayList.isEmpty())
        return;
    // A stack clears every combo. A flown design refills only the array's rows and leaves the
    // subwoofer rows as they are.
    if (!sospeso)
        for (int k = 1; k <= 20; ++k)
            ComboBX[size_t(k)]->clear();
    for (int i = 1; i <= N; ++i) {
        const int riga = S + i;
        QComboBox *c = ComboBX[size_t(riga)];
        // In a stack the last cabinet is the base row, and it offers the model's tilts instead of
        // its splays.
        const bool base = !sospeso && i == N;
        const QStringList lista = base ? splay::listaBase(mod, sep()) : splayList;
        c->clear();
        c->addItems(lista);
        const std::optional<double> &v = m_state.editor.combo[size_t(riga)];
        QString testo;
        if (lista.isEmpty()) {
            testo = testoAngolo(v); // the KAR705-A base row has no list: it keeps its tilt
        } else if (v) {
            for (const QString &e : lista)
                if (angolo(e) == v)
                    testo = e;
        }
        c->setEditText(testo);
    }
}

// ---------------------------------------------------------------------------
// Modes and options

void FormArrayConfig::ArrayFlgAuto_Click()
{
    const bool auto_ = ArrayFlgAuto->isChecked();
    // The partner box is updated with its signals blocked, so this handler does not run a second
    // time.
    if (ArrayFlgManual->isChecked() == auto_) {
        // The partner box follows; its own handler finds the pair settled.
        QSignalBlocker b(ArrayFlgManual);
        ArrayFlgManual->setChecked(!auto_);
    }
    m_state.editor.manuale = !auto_;
    if (auto_) {
        // The value 100 records that the message was shown once; later switches stay silent.
        if (flagMsgAuto != 100) {
            messageBox(QStringLiteral("Now switching to - Auto MODE - each angles will be recovered to caluated values"));
            flagMsgAuto = 100;
        }
        textMan_opt->hide();
        // Auto mode always runs with safety on and the grid change off.
        flgMan_saf->setChecked(true);
        flgMan_change->setChecked(false);
        flgMan_saf->hide();
        flgMan_change->hide();
        // The computed rows come back and the rigging follows them: nothing
        // of the manual run stays on the page.
        setComboValue();
        hideAngleCombos();
        aggiornaGeometria();
        aggiornaCluster();
        baricentro2();
    } else {
        flgMan_change->setChecked(false);
        if (flagMsgManual != 100) {
            messageBox(QStringLiteral("Now switching to - Manual MODE - You can select each cab's angle checking total SUM"));
            flagMsgManual = 100;
        }
        textMan_opt->show();
        flgMan_saf->show();
        flgMan_change->show();
        setComboValue();
    }
}

void FormArrayConfig::ArrayFlgManual_Click()
{
    // Settles the pair and then runs the Auto handler, which does all the work for both
    // directions.
    const bool manuale = ArrayFlgManual->isChecked();
    if (ArrayFlgAuto->isChecked() == manuale) {
        {
            QSignalBlocker b(ArrayFlgAuto);
            ArrayFlgAuto->setChecked(!manuale);
        }
        ArrayFlgAuto_Click();
    }
}

void FormArrayConfig::flgMan_saf_Click()
{
    m_state.editor.sicurezza = flgMan_saf->isChecked();
    // The "Tag" property records which warning was shown. After "pressed2" neither warning appears
    // again; the "Original value" notice appears on every switch to safety on.
    const QString tag = flgMan_saf->property("Tag").toString();
    if (flgMan_saf->isChecked()) {
        if (tag != QLatin1String("pressed") && tag != QLatin1String("pressed2")) {
            messageBox(QStringLiteral("Now switching to safety-manual mode. Each cab's angle must be continous!"),
                       MsgButtons::Ok, MsgIcon::Exclamation);
            flgMan_saf->setProperty("Tag", QStringLiteral("pressed"));
        }
        messageBox(QStringLiteral("Original value are going to be charged"), MsgButtons::Ok, MsgIcon::Information);
        setComboValue();
        updateAngleSum();
        aggiornaGeometria();
        aggiornaCluster2();
        baricentro2();
    } else if (tag != QLatin1String("pressed2")) {
        messageBox(QStringLiteral("Now switching to non safety-manual mode. You can enter even non continous values"),
                   MsgButtons::Ok, MsgIcon::Exclamation);
        flgMan_saf->setProperty("Tag", QStringLiteral("pressed2"));
    }
}

void FormArrayConfig::flgMan_change_Click()
{
    // Enabling the grid box starts it at the computed top angle, calcolati[1].
    m_state.editor.grigliaAttiva = flgMan_change->isChecked();
    if (flgMan_change->isChecked()) {
        TEXTBoxGrd_change->show();
        m_state.editor.griglia = m_state.editor.calcolati[1];
        TEXTBoxGrd_change->setText(testoAngolo(m_state.editor.griglia));
        return;
    }
    // Turning the grid off reverts to the computed top angle. Sum, geometry and drawing follow,
    // and the rigging reruns only for a flown design.
    TEXTBoxGrd_change->hide();
    updateAngleSum();
    aggiornaGeometria();
    aggiornaCluster2();
    if (m_state.venue.flagSospeso)
        baricentro2();
}

// ---------------------------------------------------------------------------
// Picks

namespace {

// Takes a snapshot of rows 1 to 20: the whole-number value and whether the combo is shown. Index 0
// is not used.
splay::Colonna colonna(const std::array<QComboBox *, 21> &combo, const EditorSplay &ed)
{
    splay::Colonna c;
    for (int k = 1; k <= 20; ++k) {
        c.valore[size_t(k)] = splay::valoreIntero(ed.combo[size_t(k)]);
        c.visibile[size_t(k)] = !combo[size_t(k)]->isHidden();
    }
    return c;
}

} // namespace

// The candidate text replaces row k in the snapshot, so it is judged against the other rows'
// accepted values.
bool FormArrayConfig::testVal(int k)
{
    splay::Colonna c = colonna(ComboBX, m_state.editor);
    c.valore[size_t(k)] = splay::valoreIntero(ComboBX[size_t(k)]->currentText());
    const splay::EsitoTestVal e = splay::testVal(m_state.venue.codiceModello, flgMan_saf->isChecked(),
                                                 m_state.venue.flagSospeso, k, n(), s(), c);
    if (e.erroreControllo)
        messageBox(QStringLiteral("warning: error testVal control"));
    return e.accetta;
}

void FormArrayConfig::ComboBX_Click(int k)
{
    // Indexes outside 1 to 20 are ignored.
    if (k < 1 || k > 20)
        return;
    QComboBox *c = ComboBX[size_t(k)];
    const std::optional<double> v = angolo(c->currentText());
    // Text that does not parse is reported as 0° in the message.
    if (!v || !testVal(k)) {
        messageBox(QStringLiteral("You can't enter ") + numText(v.value_or(0)) + QStringLiteral("°, angle value for #")
                   + QString::number(k) + QStringLiteral(" cab. You have to use a nearest value! "));
        // The refused text never stays: the box shows the accepted value again.
        c->setEditText(testoAngolo(m_state.editor.combo[size_t(k)]));
        return;
    }
    // Only an accepted value is stored. The sum, the stack's angles, the geometry, the drawing and
    // the rigging are then refreshed in that order from the new row.
    m_state.editor.combo[size_t(k)] = v;
    updateAngleSum();
    if (!m_state.venue.flagSospeso)
        storeStackAngles();
    aggiornaGeometria();
    aggiornaCluster2();
    baricentro2();
}

void FormArrayConfig::updateAngleSum()
{
    const splay::Colonna c = colonna(ComboBX, m_state.editor);
    // The current sum comes from the snapshot, so hidden rows count as sommaCorrente decides.
    const int somma = splay::sommaCorrente(n(), s(), !m_state.venue.flagSospeso, !ComboBX[1]->isHidden(), c);
    TEXTSUM->setText(testoCopertura(somma));
    coloraSomma();
}

void FormArrayConfig::coloraSomma()
{
    // Without a target there is nothing to compare: the box is plain.
    if (TEXTtarget->text().isEmpty()) {
        testoColore(TEXTSUM, Qt::black, kBianco);
        return;
    }
    QFont f = TEXTSUM->font();
    f.setBold(true);
    TEXTSUM->setFont(f);
    if (valoreCopertura(TEXTtarget) == valoreCopertura(TEXTSUM))
        testoColore(TEXTSUM, Qt::black, kBianco);
    else
        testoColore(TEXTSUM, QColor(255, 0, 0), kGiallo);
}

void FormArrayConfig::storeStackAngles()
{
    // Copies a stack's rows into the angle tables in reverse order. With N=4, rows S+1 to S+3 go
    // to angoliOut[4], [3] and [2], and the base row S+4 goes to angoliCalc[1]. Empty rows store
    // 0.
    const int N = n();
    const int S = s();
    if (N < 1 || S + N > 20)
        return;
    // The reversal on this loop is the index N-i+1 worked through above.
    for (int i = 1; i <= N - 1; ++i)
        m_state.angoli.angoliOut[size_t(N - i + 1)] = m_state.editor.combo[size_t(S + i)].value_or(0);
    m_state.angoli.angoliCalc[1] = m_state.editor.combo[size_t(S + N)].value_or(0);
}

void FormArrayConfig::confermaGriglia()
{
    // An empty box, or a refused angle, brings the computed grid angle back.
    std::optional<double> griglia = m_state.editor.calcolati[1];
    const QString testo = TEXTBoxGrd_change->text();
    if (!testo.isEmpty()) {
        aggiornaGeometria();
        // angoloGriglia returns nothing for text that is not a number or lies outside the range in
        // the message.
        if (const auto v = splay::angoloGriglia(testo, sep()))
            griglia = v;
        else // out of range or no number at all
            messageBox(QStringLiteral("Value range [-45°, 45]"), MsgButtons::Ok, MsgIcon::Exclamation);
    }
    m_state.editor.griglia = griglia;
    TEXTBoxGrd_change->setText(testoAngolo(griglia));
    aggiornaGeometria();
    updateAngleSum();
    aggiornaCluster2();
    baricentro2();
    // Focus goes to row 1 when it is shown, otherwise to row S+2 when that exists and is shown.
    if (!ComboBX[1]->isHidden())
        ComboBX[1]->setFocus();
    else if (s() + 2 <= 20 && !ComboBX[size_t(s() + 2)]->isHidden())
        ComboBX[size_t(s() + 2)]->setFocus();
}

void FormArrayConfig::baricentro2()
{
    // The rigging run also checks the hole and refreshes the load boxes and markers.
    calcolaRigging();
}

// ---------------------------------------------------------------------------
// Cluster view and geometry

namespace {

void colori(Cluster *c)
{
    c->setBackColor(int(winRgb(255, 255, 255)));
    c->setForeColor(0);
    c->setScaleColor(0);
    c->setTextColor(0);
    c->setOutLineColor(int(winRgb(0, 0, 255)));
    c->setTextColor(int(winRgb(255, 155, 0)));
}

void scriviAngoli(Cluster *c, const std::vector<float> &angoli)
{
    for (size_t i = 0; i < angoli.size(); ++i) {
        c->setIdx(int(i));
        c->setAngle(angoli[i]);
    }
}

} // namespace

// Draws the computed angles with the stage tilt, the stacked subs and the model.
void FormArrayConfig::aggiornaCluster()
{
    const auto &v = m_state.venue;
    Cluster1->setInclinazione(int(roundHalfEven(v.angoloStage)));
    Cluster1->setSubStkN(m_state.sub.numSubStack);
    colori(Cluster1);
    // No subwoofer stands under a stack of none, whatever model was picked last.
    Cluster1->setSubStkTYP(catalogo::numeroSub(m_state.sub.numSubStack > 0 ? m_state.sub.tipoSubStack
                                                                             : catalogo::NessunSub));
    Cluster1->setArrModel(catalogo::numeroModello(v.codiceModello));
    Cluster1->setClusterType(v.flagSospeso ? QStringLiteral("Flown") : QStringLiteral("Stacked"));
    scriviAngoli(Cluster1, splay::angoliCalcolati(m_state));
    Cluster1->setNCluster(v.numeroCasse);
    Cluster1->Draw();
}

// Draws the angles as edited, with the top angle chosen as below.
void FormArrayConfig::aggiornaCluster2()
{
    const auto &v = m_state.venue;
    const auto &ed = m_state.editor;
    colori(Cluster1);
    Cluster1->setArrModel(catalogo::numeroModello(v.codiceModello));
    Cluster1->setClusterType(v.flagSospeso ? QStringLiteral("Flown") : QStringLiteral("Stacked"));
    std::array<float, 21> combo{};
    for (int k = 1; k <= 20; ++k)
        combo[size_t(k)] = float(ed.combo[size_t(k)].value_or(0));
    Cluster1->setIdx(0);
    // The angle already at index 0 is kept only when the grid is active but empty.
    float top = Cluster1->Angle();
    // An active grid with 5° gives a top of -5. With the grid off, the negated computed top angle
    // is used, or 0 when none exists.
    if (ed.grigliaAttiva) {
        if (ed.griglia)
            top = float(-*ed.griglia);
    } else {
        top = float(-ed.calcolati[1].value_or(0));
    }
    scriviAngoli(Cluster1, splay::angoliEditati(v.flagSospeso, v.numeroCasse, s(), top, combo));
    Cluster1->setNCluster(v.numeroCasse);
    Cluster1->setClusterType(v.flagSospeso ? QStringLiteral("Flown") : QStringLiteral("Stacked"));
    Cluster1->Draw();
}

void FormArrayConfig::aggiornaGeometria()
{
    const auto angoli = geo::caricaAngoliDEF(geo::righeDaEditore(m_state.editor), m_state.venue);
    // When angles or positions cannot be worked out, the earlier LCP texts and cluster scales stay
    // as they were.
    if (!angoli)
        return;
    m_state.geometria.angoliCasse = *angoli;
    const auto pos = geo::coordinate_cabs_centro(m_state.geometria, m_state.venue, m_state.unita);
    if (!pos)
        return;
    // A stack's lowest point is where it stands, not the end of a chain hung
    // from the venue's suspension height: the design's one figure.
    const std::optional<double> lcp = m_state.venue.flagSospeso ? std::nullopt : geo::lcpProgetto(m_state);
    // A flown design shows the LCP text from the position calculation.
    const QString lcpTesto = lcp ? geo::testoLcpMetri(*lcp, m_state.unita) : pos->lcpTesto;
    Text_LCP1->setText(lcpTesto);
    TextLCP2->setText(lcpTesto);
    Cluster1->setArrayScaleX(pos->arrayScaleX);
    Cluster1->setArrayScaleY(pos->arrayScaleY);
    Cluster1->setArrayXn(pos->arrayXn);
}

void FormArrayConfig::passaAdAuto()
{
    ArrayFlgAuto->setChecked(true);
}

// ---------------------------------------------------------------------------
// Banner, hooks, print

void FormArrayConfig::timerOn()
{
    TimerARRAY->start();
}

void FormArrayConfig::timerOff()
{
    TimerARRAY->stop();
}

bool FormArrayConfig::warningBlinking() const
{
    return banner.isBlinking();
}

void FormArrayConfig::registraAngoliCalcolati(ProjectState &s, const QStringList &righe)
{
    // Row k takes righe[k-1]. Rows past the end of the list, or text that does not parse, are left
    // empty.
    for (int k = 1; k <= 20; ++k)
        s.editor.calcolati[size_t(k)] = k - 1 < righe.size() ? parseNumber(righe[k - 1]) : std::nullopt;
}

void FormArrayConfig::scriviAngoliCalcolati(const QStringList &righe)
{
    registraAngoliCalcolati(m_state, righe);
    mostraAngoliCalcolati();
}

void FormArrayConfig::mostraAngoliCalcolati()
{
    for (int k = 1; k <= 20; ++k)
    {
        const std::optional<double> &v = m_state.editor.calcolati[size_t(k)];
        // A row with no computed angle shows "--".
        TEXTANG[size_t(k)]->setText(v ? numText(*v, sep()) : QStringLiteral("--"));
    }
    mostraNotaSplay();
}

void FormArrayConfig::mostraNotaSplay()
{
    const QString nota = m_state.mira.notaSplay();
    notaSplay->setText(nota);
    // The note is hidden when it has no text.
    notaSplay->setVisible(!nota.isEmpty());
}

void FormArrayConfig::applicaNotizia(const NotiziaPaginaArray &n)
{
    // Only the fields the notice carries are applied; the other widgets keep their state.
    if (n.hideSubVisible)
        HideSub->setVisible(*n.hideSubVisible);
    if (n.flgManSafEnabled)
        flgMan_saf->setEnabled(*n.flgManSafEnabled);
    if (n.flgManChangeEnabled)
        flgMan_change->setEnabled(*n.flgManChangeEnabled);
    if (n.label10)
        Label10->setText(*n.label10);
}

void FormArrayConfig::applicaDisegni(const NotiziaDisegni &n)
{
    if (n.nSub)
        Cluster1->setNSub(float(*n.nSub));
}

void FormArrayConfig::scriviConsiglioSub(const std::optional<QString> &modello, const std::optional<QString> &numero,
                                         const std::optional<QString> &posizione)
{
    // Each subwoofer box changes only when its value is given.
    if (modello)
        TextSUB_Model->setText(*modello);
    if (numero)
        TEXTSub_number->setText(*numero);
    if (posizione)
        TEXTSub_pos->setText(*posizione);
}

void FormArrayConfig::Command4_Click()
{
    printPage(*this);
}

} // namespace qlx
