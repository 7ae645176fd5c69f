// The main window's project commands: save, save as, open, new and the
// restore of a read project into the venue and array pages; the unit switch
// and printing the page on screen.
#include "shell/AppInfo.h"
#include "app/FormMDIControllo.h"
#include "shell/ProjectFile.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"
#include "pages/FormSubForm.h"
#include "aiming/SplayEditor.h"
#include "rigging/FormArrayConfig.h"
#include "state/ArrayFields.h"
#include "state/VenueFields.h"
#include "presets/SubDelay.h"
#include "venue/FormVenue.h"
#include "venue/VenueInputs.h"
#include "inputs/ConfigFiles.h"
#include "inputs/VenueCheck.h"
#include "inputs/VenueRules.h"
#include "mechanics/RiggingEngine.h"
#include "venue/VenueWidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>

namespace qlx {

using namespace progetto;

namespace {

// Where each venue-page entry lives; entries of other kinds are handled apart.
struct VoceControllo {
    int indice;
    const char *nome;
};

// The venue page's entries up to the model (from its input table): numeric
// text boxes, restored before any check box so the boxes' handlers see the
// file's values, and the check boxes, restored in entry order.
QList<VoceControllo> vociVenue(TipoCampo tipo)
{
    QList<VoceControllo> out;
    for (const CampoVenue &c : campiVenue())
        if (c.tipo == tipo && c.voceProgetto >= 0 && c.voceProgetto < 29)
            out.append({c.voceProgetto, c.nome});
    return out;
}

const QList<VoceControllo> &testiVenue()
{
    static const QList<VoceControllo> v = vociVenue(TipoCampo::Numero);
    return v;
}

const QList<VoceControllo> &caselleVenue()
{
    static const QList<VoceControllo> v = vociVenue(TipoCampo::Spunta);
    return v;
}

// The subwoofer choices the venue page's lists can show.
const QStringList &nomiSubLiberi()
{
    static const QStringList n = sceltePossibiliSubLiberi();
    return n;
}
const QStringList &nomiSubSospesi()
{
    static const QStringList n = sceltePossibiliSubSospesi();
    return n;
}

bool mancante(const QString &v)
{
    return v.isEmpty() || v == QLatin1String("False");
}

QString percorsoCanonico(const QString &path)
{
    const QFileInfo fi(path);
    if (fi.exists())
        return fi.canonicalFilePath();
    const QString dir = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return dir.isEmpty() ? fi.absoluteFilePath() : dir + QLatin1Char('/') + fi.fileName();
}

// A length or height of the venue page: read in the unit set now.
bool voceLunghezza(int i)
{
    for (const CampoVenue &c : campiVenue())
        if (c.voceProgetto == i)
            return c.unita == UnitaCampo::Lunghezza || c.unita == UnitaCampo::Altezza;
    return false;
}

// What an entry holds after the Open, as its box shows it: a check box
// checked or not, a switch enabled or not, a number with its unit, a text.
QString contenutoVoce(int i, const QString &voce, const UnitaMisura &unita)
{
    switch (formaVoce(i)) {
    case Forma::Casella:
        return voce == QLatin1String("1") ? QStringLiteral("checked") : QStringLiteral("unchecked");
    case Forma::Booleano:
        return voce == QLatin1String("True") ? QStringLiteral("enabled") : QStringLiteral("disabled");
    case Forma::Testo:
        return QStringLiteral("\"%1\"").arg(textExcerpt(voce));
    default:
        break;
    }
    if (voce.isEmpty())
        return QStringLiteral("empty");
    return voceLunghezza(i) ? textExcerpt(voce) + QLatin1Char(' ') + unita.nomeLunghezza() : textExcerpt(voce);
}

// The one message of an opened file: the older-layout notice when the file
// ended early, then every entry that could not be applied, the first few
// named, each with what its box holds now (`ora`, the project's entries after
// the Open). A refused length may only be a file of the other unit: the
// message says which unit the numbers were read in.
QString messaggioApertura(const QString &path, bool corto, QList<VoceRifiutata> problemi, const UnitaMisura &unita,
                          const QStringList &ora)
{
    constexpr int kElencati = 12;
    QStringList parti;
    if (corto)
        parti << QLatin1String(testi::kVecchioFile);
    if (!problemi.isEmpty()) {
        std::stable_sort(problemi.begin(), problemi.end(),
                         [](const VoceRifiutata &a, const VoceRifiutata &b) { return a.indice < b.indice; });
        QStringList righe;
        righe << QStringLiteral("Project file %1: %2 could not be applied; %3 now:")
                     .arg(QDir::toNativeSeparators(path),
                          problemi.size() == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(problemi.size()),
                          problemi.size() == 1 ? QStringLiteral("it is named with what its box holds")
                                               : QStringLiteral("each is named with what its box holds"));
        for (int k = 0; k < problemi.size() && k < kElencati; ++k) {
            const int i = problemi[k].indice;
            const QString didascalia = didascaliaVoce(i);
            righe << QStringLiteral("entry %1 (%2, now %3): %4")
                         .arg(i)
                         .arg(didascalia.isEmpty() ? nomeVoce(i) : didascalia, contenutoVoce(i, ora.value(i), unita),
                              problemi[k].motivo);
        }
        if (problemi.size() > kElencati)
            righe << QStringLiteral("... and %1 more entries.").arg(problemi.size() - kElencati);
        if (std::any_of(problemi.cbegin(), problemi.cend(), [](const VoceRifiutata &r) { return voceLunghezza(r.indice); }))
            righe << QStringLiteral("A project file holds no unit: its lengths were read in %1, the unit set now.")
                         .arg(unita.inPiedi() ? QStringLiteral("feet") : QStringLiteral("metres"));
        parti << righe.join(QLatin1Char('\n'));
    }
    return parti.join(QStringLiteral("\n\n"));
}

// The coverage ranges the file's venue gives its boxes, as the page rebuilds
// them when the venue changes: the end reaches the far end of the floor or
// of a plane that is on, the begin 3 to 90.
EsitoCopertura rangeCoperturaVoci(const QStringList &voci, const QString &sepM, double fattore)
{
    const auto numero = [&](int i) { return parseNumber(convertiSeparatore(voci[i], sepM, voci[0])).value_or(0.0); };
    const auto piano = [&](int flag, int distanza, int lunghezza) {
        return PianoCampi{voci[flag] == QLatin1String("1"), numero(distanza), numero(lunghezza)};
    };
    return aggiornaRangeCopertura(numero(3), piano(6, 12, 9), piano(13, 19, 16), numero(21),
                                  QLatin1String(campoVenue("TextCOV_end")->range), fattore,
                                  voci[68] == QLatin1String("1"));
}

// The file's venue as the page stands once it is applied: every number in
// the unit set now, the coverage ranges its venue gives, the balconies it
// switches on, its model and count.
FotoVenue fotoVoci(const QStringList &voci, const QString &sepM, double fattore)
{
    const auto numero = [&](int i) { return parseNumber(convertiSeparatore(voci[i], sepM, voci[0])); };
    FotoVenue f;
    f.fattore = fattore;
    for (const CampoVenue &c : campiVenue())
        if (c.tipo == TipoCampo::Numero && c.voceProgetto >= 0)
            if (const auto v = numero(c.voceProgetto))
                f.valori.insert(QLatin1String(c.nome), *v);
    const EsitoCopertura copertura = rangeCoperturaVoci(voci, sepM, fattore);
    f.range.insert(QStringLiteral("TextCOV_end"), copertura.rangeFine);
    f.range.insert(QStringLiteral("TextCOV_begin"), copertura.rangeInizio);
    // A begin past the planes' reach pushes them past it all the same, each
    // box's range lifted to hold it: a plane saved there is read back.
    if (const auto inizio = numero(20)) {
        const int spinto = toInt32Saturated((*inizio + 1) / fattore);
        for (const char *nome : {"TextPL1_DIST", "TextPL2_DIST"}) {
            const auto lim = leggiRange(QLatin1String(campoVenue(nome)->range));
            if (lim && spinto > lim->max)
                f.range.insert(QLatin1String(nome), componiRange(lim->min, spinto));
        }
    }
    f.pl1Attivo = voci[6] == QLatin1String("1");
    f.pl2Attivo = voci[13] == QLatin1String("1");
    if (const ModelloArray *m = modelloPerNome(voci[29])) {
        f.altezzaCassaCm = m->altezzaCassaCm;
        f.offsetFlybar = m->offsetFlybar;
    }
    f.numeroCasse = static_cast<int>(roundHalfEven(numero(30).value_or(0.0), 0));
    return f;
}

// The entries of a read file, each judged as the venue page judges it typed
// into its box with the file's other values around it: the same check, the
// same messages. A refused value takes its default (through `rifiuta`)
// before a later check reads it, as a refused box shows its stored value
// again. Each box's own range is judged first, so that no check against
// another box reads a value that box will refuse.
void controllaComeDigitate(QStringList &voci, const QString &sepM, const UnitaMisura &unita, const QSet<int> &gia,
                           const std::function<void(int, const QString &)> &rifiuta)
{
    const double f = unita.fattoreLunghezza();
    const auto testo = [&](int i) { return convertiSeparatore(voci[i], sepM, voci[0]); };
    const auto nome = [](int i) {
        for (const CampoVenue &c : campiVenue())
            if (c.voceProgetto == i && c.tipo != TipoCampo::Abilitato)
                return QString::fromLatin1(c.nome);
        return QString();
    };
    // The refusal names the value as read, in the unit set now.
    const auto prova = [&](int i, const QStringList &messaggi) {
        if (messaggi.isEmpty())
            return false;
        QString valore = textExcerpt(voci[i]);
        if (voceLunghezza(i))
            valore += QLatin1Char(' ') + unita.nomeLunghezza();
        rifiuta(i, valore + QStringLiteral(", ") + messaggi.join(QLatin1Char(' ')));
        return true;
    };
    const auto daGiudicare = [&](int i) { return !gia.contains(i) && !(i >= kVociVecchie && mancante(voci[i])); };
    const auto giudica = [&](int i, const FotoVenue &foto) {
        return daGiudicare(i) && prova(i, giudicaVoce(nome(i), testo(i), foto).messaggi);
    };
    const auto soloRange = [&](int i) {
        return daGiudicare(i) && prova(i, giudicaRange(nome(i), testo(i), fotoVoci(voci, sepM, f)).messaggi);
    };

    // Each box's own range. The coverage's ranges follow the venue, and the
    // array heights are judged against the array below.
    for (const CampoVenue &c : campiVenue()) {
        const int i = c.voceProgetto;
        if (i < 0 || !*c.range || c.tipo == TipoCampo::Abilitato || i == 20 || i == 21 || i == 26 || i == 28)
            continue;
        soloRange(i);
    }

    // The floor and the balconies against each other. The floor's rise goes
    // first: a floor that cuts a balcony is refused there, and the flat floor
    // of its default cuts none.
    giudica(4, fotoVoci(voci, sepM, f));
    for (const CampoVenue &c : campiVenue())
        if (c.lunghezza && c.voceProgetto >= 0 && c.voceProgetto < 20 && c.voceProgetto != 4)
            giudica(c.voceProgetto, fotoVoci(voci, sepM, f));

    // Coverage: the end within the venue, the begin before the end.
    const auto rifiutaFine = [&](bool refused) {
        if (!refused)
            return;
        // The default end may lie past a shorter venue: the page cuts it there.
        if (const auto taglio = rangeCoperturaVoci(voci, sepM, f).fineTagliata)
            voci[21] = numText(*taglio);
    };
    rifiutaFine(soloRange(21));
    giudica(20, fotoVoci(voci, sepM, f));
    rifiutaFine(giudica(21, fotoVoci(voci, sepM, f)));

    const ModelloArray *modello = modelloPerNome(voci[29]);
    if (!modello)
        return;
    // A model never stacked offers only the flown installation; the page
    // lays that model out flown only when the model changes, so the file's
    // boxes must already say flown.
    if (modello->ultimoStack == 0) {
        const auto soloSospeso = [&](int i, const char *atteso) {
            if (gia.contains(i) || voci[i] == QLatin1String(atteso))
                return;
            rifiuta(i, QStringLiteral("%1, the %2 is always flown").arg(textExcerpt(voci[i]), modello->nome));
            voci[i] = QLatin1String(atteso);
        };
        soloSospeso(22, "1");
        soloSospeso(23, "0");
    }
    // The installation as the page lays it out: the two boxes act as one
    // choice, written flown first, so the stacked box's value decides when
    // the file's two disagree.
    const bool sospeso = voci[23] != QLatin1String("1") || modello->ultimoStack == 0;

    // The count: one the model's list offers for the installation.
    if (!gia.contains(30)) {
        const QStringList offerti = numeriOfferti(*modello, sospeso);
        const auto n = parseNumber(testo(30));
        if (!n || !offerti.contains(QString::number(*n))) {
            rifiuta(30, QStringLiteral("%1, not offered for %2 %3: the list holds %4 to %5")
                            .arg(textExcerpt(voci[30]), modello->nome,
                                 sospeso ? QStringLiteral("suspended") : QStringLiteral("stacked"), offerti.first(),
                                 offerti.last()));
            voci[30] = modello->defaultSosp;
        }
    }

    // The array's heights, both of them (the one the mode hides comes into
    // force with the mode): flown, they must hang the count; stacked, the
    // model's least count, which is what a switch to flown can always show.
    FotoVenue foto = fotoVoci(voci, sepM, f);
    if (!sospeso)
        foto.numeroCasse = modello->primoSosp;
    giudica(26, foto);
    giudica(28, foto);
}

} // namespace

QString FormMDIControllo::startProjectPath() const
{
    return QDir(programDir()).filePath(QStringLiteral("PROJECT/start.qlx"));
}

bool FormMDIControllo::isSystemProject(const QString &path) const
{
    return !path.isEmpty() && percorsoCanonico(path) == percorsoCanonico(startProjectPath());
}

QStringList FormMDIControllo::raccogliVoci() const
{
    const ProjectState &s = m_state;
    // Before the venue page first fills the state there is only the start-up project.
    if (s.ingressiVenue.voci.isEmpty())
        return m_vociDefault.size() == kVoci ? m_vociDefault : QStringList(kVoci);
    QStringList v(kVoci);
    v[0] = s.pagine.separatoreDecimale.isEmpty() ? QString(decimalSeparator()) : s.pagine.separatoreDecimale;
    for (const CampoVenue &c : campiVenue())
        if (c.voceProgetto >= 0)
            v[c.voceProgetto] = s.ingressiVenue.voce(c.voceProgetto);
    // With the classic theatre the box shows a token length; the real one
    // waits in the state and is what the file keeps.
    if (v[campoVenue("Check_theater")->voceProgetto] == QLatin1String("1"))
        v[campoVenue("TextPL1_lenght")->voceProgetto] = s.ingressiVenue.lunghezzaTeatro;

    for (const CampoArray &c : campiArray())
        v[c.voceProgetto] = c.leggi(s);

    v[59] = s.info.fonicoProgetto;
    v[60] = s.info.nomeProgetto;
    v[61] = s.info.dataProgetto;
    v[62] = s.info.noteProgetto;
    return v;
}

bool FormMDIControllo::progettoModificato() const
{
    return !m_vociRiferimento.isEmpty() && raccogliVoci() != m_vociRiferimento;
}

bool FormMDIControllo::saveProjectFile(const QString &path)
{
    if (isSystemProject(path)) {
        messageBox(QLatin1String(testi::kFileSistema));
        return false;
    }
    const QStringList voci = raccogliVoci();
    QString errore;
    if (!writeFileBytes(path, scriviProgetto(voci), &errore)) {
        messageBox(QStringLiteral("The project could not be saved to %1: %2. The file there, if any, is unchanged.")
                       .arg(QDir::toNativeSeparators(path), errore),
                   MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    m_state.pagine.percorsoProgetto = path;
    impostaCaption(path);
    m_vociRiferimento = voci;
    return true;
}

bool FormMDIControllo::cartellaDelProgramma(const QString &cartella) const
{
    const QString progetti = percorsoCanonico(QFileInfo(startProjectPath()).absolutePath());
    const QString c = percorsoCanonico(cartella);
    return c == progetti || c.startsWith(progetti + QLatin1Char('/'));
}

void FormMDIControllo::ricordaCartella(const QString &file)
{
    // A file of the PROJECT folder (the start project above all) leaves the
    // folder last used elsewhere in place.
    const QString cartella = QFileInfo(file).absolutePath();
    if (!cartellaDelProgramma(cartella))
        m_cartellaUsata = cartella;
}

QString FormMDIControllo::cartellaProposta() const
{
    if (!m_cartellaUsata.isEmpty() && QFileInfo(m_cartellaUsata).isDir() && !cartellaDelProgramma(m_cartellaUsata))
        return m_cartellaUsata;
    const QString utente = userFilesFolder();
    return cartellaDelProgramma(utente) ? QDir::homePath() : utente;
}

bool FormMDIControllo::saveProjectAs()
{
    FileDialogRequest req;
    req.title = QStringLiteral("Save Project As");
    req.directory = cartellaProposta();
    req.filter = QLatin1String(testi::kFiltro);
    // The question is asked below, on the name as completed with ".qlx".
    req.confirmOverwrite = false;
    QString nome = saveFileDialog(this, req);
    if (nome.isEmpty())
        return false;
    ricordaCartella(nome);
    // A name typed without its extension may still be the default project.
    if (!nome.endsWith(QLatin1String(".qlx")) && !isSystemProject(nome))
        nome += QStringLiteral(".qlx");
    if (isSystemProject(nome)) {
        messageBox(QLatin1String(testi::kSelezioneSistema));
        return false;
    }
    m_state.pagine.percorsoFile = nome;
    if (QFileInfo::exists(nome) &&
        messageBox(QLatin1String(testi::kSovrascrivi), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return false;
    if (!saveProjectFile(nome))
        return false;
    menuItem(QStringLiteral("secondoF_40"))->setEnabled(true);
    return true;
}

void FormMDIControllo::openProjectFile()
{
    FileDialogRequest req;
    req.title = QStringLiteral("Open Project");
    req.directory = cartellaProposta();
    req.filter = QLatin1String(testi::kFiltro);
    const QString nome = openFileDialog(this, req);
    if (nome.isEmpty())
        return;
    ricordaCartella(nome);
    if (!nome.endsWith(QLatin1String(".qlx"))) {
        messageBox(QLatin1String(testi::kEstensione));
        return;
    }
    if (!loadProjectFile(nome))
        return;
    mostraPaginaVenue();
    menuItem(QStringLiteral("secondoF_40"))->setEnabled(!isSystemProject(nome));
}

void FormMDIControllo::newProject()
{
    messageBox(QLatin1String(testi::kNuovo));
    const QString path = startProjectPath();
    if (loadProjectFile(path)) {
        m_state.pagine.percorsoProgetto = path;
        mostraPaginaVenue();
    }
    openProjectInfo();
}

bool FormMDIControllo::loadProjectFile(const QString &path)
{
    const bool file = QFileInfo(path).isFile();
    const FileBytes letti = file ? readFileBytes(path, kMaxByte) : FileBytes{};
    if (letti.fault == FileBytes::Fault::TooLarge) {
        messageBox(QStringLiteral("The file %1 cannot be a project file: %2. It was not opened.")
                       .arg(QDir::toNativeSeparators(path), letti.reason),
                   MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (!file || !letti.ok()) {
        messageBox(QLatin1String(testi::kErroreLettura) + path);
        return false;
    }
    const QByteArray &dati = letti.bytes;
    // A file of line ends alone holds no entry at all: nothing to restore.
    if (std::all_of(dati.begin(), dati.end(), [](char c) { return c == '\r' || c == '\n'; })) {
        messageBox(QStringLiteral("Project file %1 cannot be opened: %2. The project is unchanged.")
                       .arg(QDir::toNativeSeparators(path),
                            dati.isEmpty() ? QStringLiteral("the file is empty")
                                           : QStringLiteral("the file holds only empty lines")),
                   MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    loadVenuePage();
    LetturaProgetto lettura = leggiProgetto(dati);
    // The start project holds the start-up design in metres. In feet that
    // design is what the page starts with (its defaults in whole feet): read
    // as feet, the metre figures would be another design, partly out of range.
    // The project information (entries 59-62) is the file's in either unit.
    if (!m_state.unita.inMetri() && isSystemProject(path) && m_vociDefault.size() == kVoci)
        for (int i = 0; i < kVoci; ++i)
            if (i < 59 || i > 62)
                lettura.voci[i] = m_vociDefault[i];

    // Every entry that cannot be applied keeps its start-up default and is
    // named in the one message of this file.
    const QString sepM = m_state.pagine.separatoreDecimale.isEmpty() ? QString(decimalSeparator())
                                                                       : m_state.pagine.separatoreDecimale;
    QStringList voci = lettura.voci;
    QList<VoceRifiutata> problemi;
    QSet<int> gia;
    auto rifiuta = [&](int i, const QString &motivo) {
        problemi.append({i, motivo});
        gia.insert(i);
        voci[i] = m_vociDefault.value(i);
        if (i == 0)
            voci[0] = sepM;
    };
    for (const VoceRifiutata &r : controllaVoci(voci, sepM, nomiSubLiberi(), nomiSubSospesi(), lettura.primaMancante))
        rifiuta(r.indice, r.motivo);
    // Entries up to 62 that the file did not reach; the later ones have
    // defaults of their own for files of the older layout.
    if (lettura.primaMancante)
        for (int i = *lettura.primaMancante; i < kVociVecchie; ++i)
            rifiuta(i, QStringLiteral("missing: the file ends before it"));
    // Every number as the venue page would take it typed, in the unit set now.
    controllaComeDigitate(voci, sepM, m_state.unita, gia, rifiuta);
    applicaVoci(path, voci, &problemi);
    const QString avviso = messaggioApertura(path, lettura.primaMancante.has_value(), problemi, m_state.unita,
                                             raccogliVoci());
    if (!avviso.isEmpty())
        messageBox(avviso, MsgButtons::Ok, MsgIcon::Exclamation);
    return true;
}

namespace {

// The entries of a read file as the restore steps take them: numbers in the
// user's own decimal separator, older files' missing entries as defaults.
struct VociLette {
    const QStringList &voci;
    QString sepUtente;
    QString sepFile;

    QString numero(int i) const { return convertiSeparatore(voci[i], sepUtente, sepFile); }
    bool uno(int i) const { return voci[i] == QLatin1String("1"); }
    bool vero(int i) const { return voci[i] == QLatin1String("True"); }
    bool manca(int i) const { return mancante(voci[i]); }
    QString oppure(int i, const QString &predefinito, bool comeNumero) const
    {
        return manca(i) ? predefinito : (comeNumero ? numero(i) : voci[i]);
    }
};

const QString &nessunSub()
{
    static const QString n = QStringLiteral("- no sub -");
    return n;
}

// Step 1: the numbers, which the choices' handlers read but never write. A
// theatre option left on would, when switched off, put the previous design's
// plane length back over the file's: it goes off first.
void ripristinaNumeri(FormVenue &venue, const VociLette &v)
{
    if (venue.Check_theater->isChecked())
        venue.Check_theater->setChecked(false);
    for (const auto &c : testiVenue())
        venue.findChild<QLineEdit *>(QLatin1String(c.nome))->setText(v.numero(c.indice));
    venue.TextSP_H1->setText(v.oppure(72, QStringLiteral("1"), true));
}

// Step 2: the choices that lay the page out, each handler once, in the order
// they depend on: the installation fills the count and subwoofer lists the
// model's handler narrows; the subwoofer models need the count.
void ripristinaScelte(FormVenue &venue, VenueInputs &in, const VociLette &v, QList<VoceRifiutata> *problemi)
{
    venue.ArrayFLG_SUSP->setChecked(v.uno(22));
    venue.ArrayFLG_STACK->setChecked(v.uno(23));
    setComboText(venue.ComboArrayModel, v.voci[29]);
    in.ComboArrayModel_Click();
    setComboText(venue.ComboArrayNumber, v.numero(30));
    // The count is the file's from here on: the subwoofer limits below are
    // checked against it, not against the model's default count.
    venue.stato().ingressiVenue.numeroCasse = v.numero(30);
    // A subwoofer the model's lists do not offer would switch on what the
    // page hides for that model: say so and keep none.
    auto scelta = [&](QComboBox *combo, int i) {
        const QString t = v.oppure(i, nessunSub(), false);
        if (t != nessunSub() && !comboItems(combo).contains(t)) {
            problemi->append({i, QStringLiteral("\"%1\" is not offered for this model").arg(textExcerpt(t))});
            return nessunSub();
        }
        return t;
    };
    const QString libero = scelta(venue.ComboSubModel, 31);
    const QString sospeso = scelta(venue.ComboSubModel2, 69);
    setComboText(venue.ComboSubModel, libero);
    if (libero != nessunSub())
        in.ComboSubModel_Click();
    setComboText(venue.ComboSubModel2, sospeso);
    if (sospeso != nessunSub())
        in.ComboSubModel2_Click();
}

// Step 3: every other value, written once; each handler applies its own
// value (and its partner's) only.
void ripristinaValori(FormVenue &venue, VenueInputs &in, const VociLette &v, QList<VoceRifiutata> *problemi)
{
    for (const auto &c : caselleVenue())
        if (c.indice != 22 && c.indice != 23)
            venue.findChild<QCheckBox *>(QLatin1String(c.nome))->setChecked(v.uno(c.indice));
    venue.SubFLG_inD->setChecked(v.uno(32));
    venue.SubFLG_outD->setChecked(v.uno(33));
    // The flown subwoofers' switch: the file keeps whether each half may be
    // used and which one is on ("Falso" from older files reads as False).
    venue.abilita(venue.SuspSUBYes, v.vero(63));
    venue.abilita(venue.SuspSUBNo, !v.manca(65) && v.vero(65));
    venue.SuspSUBYes->setChecked(!v.manca(64) && v.uno(64));
    venue.SuspSUBNo->setChecked(v.manca(66) || v.uno(66));
    // A subwoofer count the page's list does not offer could reach the state
    // by no pick: say so and keep the list's first. (A file may hold any
    // number here: one past an int holds its limit.)
    const auto offerto = [&](QComboBox *combo, int i, const QString &t) {
        if (comboItems(combo).contains(t))
            return t;
        problemi->append({i, QStringLiteral("\"%1\" is not offered for this model").arg(textExcerpt(t))});
        return QStringLiteral("1");
    };
    const int subN = v.manca(67) ? 0 : toInt32Saturated(std::trunc(parseNumber(v.numero(67)).value_or(0)));
    const bool conSubN = comboText(venue.ComboSubModel2) != nessunSub();
    setComboText(venue.ComboSubN, v.manca(67) || !conSubN ? QStringLiteral("1")
                                                          : offerto(venue.ComboSubN, 67, QString::number(subN)));
    in.ComboSubN_Click();
    const bool conLiberi = comboText(venue.ComboSubModel) != nessunSub();
    const QString liberi = v.oppure(70, QStringLiteral("1"), true);
    setComboText(venue.ComboSubNumber, conLiberi ? offerto(venue.ComboSubNumber, 70, liberi) : QStringLiteral("1"));
    in.ComboSubNumber_Click();
    venue.Check_theater->setChecked(!v.manca(68) && v.uno(68));
    setComboText(venue.ComboTextStageAngle, v.oppure(71, QStringLiteral("0"), true));
    in.ComboTextStageAngle_Click();
    in.invio(venue.TextSP_H1);
}

// The array page's entries, into the state through its table; the page, when
// it exists, lays itself out from the state afterwards. True when the file
// held splay rows.
bool ripristinaArray(ProjectState &s, const VociLette &v)
{
    QStringList vociArray = v.voci.mid(kPrimaVoceArray, kUltimaVoceArray - kPrimaVoceArray + 1);
    vociArray[kRigaGriglia - kPrimaVoceArray] = v.numero(kRigaGriglia);
    bool righeLette = false;
    for (int k = 0; k < kRighe; ++k) {
        QString &r = vociArray[kPrimaRiga + k - kPrimaVoceArray];
        if (!r.isEmpty() && r != QLatin1String("ComboBX")) {
            r = v.numero(kPrimaRiga + k);
            righeLette = true;
        }
    }
    // A row the file leaves empty is empty: the previous design's angle must
    // not stay in it.
    for (const CampoArray &c : campiArray()) {
        const QString &t = vociArray[c.voceProgetto - kPrimaVoceArray];
        c.scrivi(s, c.tipo == TipoCampo::Scelta && t == QLatin1String("ComboBX") ? QString() : t);
    }
    return righeLette;
}

} // namespace

void FormMDIControllo::applicaVoci(const QString &path, QStringList voci, QList<VoceRifiutata> *problemi)
{
    loadVenuePage();
    auto *venue = qobject_cast<FormVenue *>(page(QStringLiteral("FormVenue")));
    auto *ac = qobject_cast<FormArrayConfig *>(page(QStringLiteral("FormArrayConfig")));
    ProjectState &s = m_state;
    s.pagine.flagApertura = QStringLiteral("apertura");
    s.pagine.separatoreFile = voci[0];
    const VociLette v{voci,
                      s.pagine.separatoreDecimale.isEmpty() ? QString(decimalSeparator()) : s.pagine.separatoreDecimale,
                      s.pagine.separatoreFile};

    // Every recompute a handler asks for waits for the one run at the end,
    // and a refusal there keeps the restored values.
    venue->ricalcoloSospeso = true;
    venue->ricalcoloRinviato = false;
    venue->undoMuto = true;
    s.ingressiVenue.azzeraRange();
    // The coverage boxes take the ranges of the file's venue, those its
    // numbers were checked against.
    const EsitoCopertura copertura = rangeCoperturaVoci(voci, v.sepUtente, s.unita.fattoreLunghezza());
    s.ingressiVenue.impostaRange(QStringLiteral("TextCOV_end"), copertura.rangeFine);
    s.ingressiVenue.impostaRange(QStringLiteral("TextCOV_begin"), copertura.rangeInizio);

    // No handler runs after a value it would reset has been written.
    ripristinaNumeri(*venue, v);
    ripristinaScelte(*venue, *venue->inputs, v, problemi);
    ripristinaValori(*venue, *venue->inputs, v, problemi);
    const bool righeLette = ripristinaArray(s, v);
    // A pick point the design does not offer goes, as on every road that
    // changes the design; the file's choice is named.
    const bool rear = !s.meccanica.flagFront;
    const bool duePunti = !s.meccanica.flag1PP;
    rig::lasciaScelteNonOfferte(s);
    const QString progetto = catalogo::nomeModello(s.venue.codiceModello) +
                             (s.venue.flagSospeso ? QStringLiteral(" suspended") : QStringLiteral(" stacked"));
    if (rear && s.meccanica.flagFront)
        problemi->append({56, QStringLiteral("1, REAR is not offered for %1").arg(progetto)});
    if (duePunti && s.meccanica.flag1PP)
        problemi->append({58, QStringLiteral("1, 2 p.p. is not offered for %1").arg(progetto)});

    s.info.fonicoProgetto = voci[59];
    s.info.nomeProgetto = voci[60];
    s.info.dataProgetto = voci[61] == QLatin1String("init") ? todayShortDate() : voci[61];
    s.info.noteProgetto = voci[62];

    venue->ricalcoloSospeso = false;
    // A flown count the coverage check refuses goes back to the count a pick
    // of the model shows, never to the last design's: the run puts the state
    // back, the list follows it and the design is aimed again with it.
    const QString numeroFile = comboText(venue->ComboArrayNumber);
    if (const ModelloArray *m = modelloPerCodice(s.venue.codiceModello); m && s.venue.flagSospeso)
        s.venue.numeroCassePrec =
            static_cast<int>(parseNumber(venue->inputs->numeroSospeso(*m, m->defaultSosp)).value_or(m->primoSosp));
    venue->ricalcola();
    if (s.venue.flagSospeso && parseNumber(numeroFile) != std::optional<double>(s.venue.numeroCasse)) {
        problemi->append(
            {30, QStringLiteral("%1, a low cabs' number for the coverage angle").arg(textExcerpt(numeroFile))});
        const QString numero = QString::number(s.venue.numeroCasse);
        setComboText(venue->ComboArrayNumber, numero);
        s.ingressiVenue.numeroCasse = numero;
        venue->ricalcola();
    }
    // The count and installation are the file's now: the marker follows them.
    venue->inputs->segnaGrid();
    // Without rows in the file the editor takes the angles just computed.
    if (!righeLette)
        splay::righeCalcolate(s, s.venue.flagSospeso ? std::max(0, s.venue.numSubSospesi) : 0, decimalSeparator());
    if (ac)
        ac->disponiIngressi();
    venue->undoMuto = false;
    venue->ultimaModifica = UltimaModifica{};
    // Every restored box stands as written, confirmed, whether or not its
    // text changed: the state holds what was opened.
    venue->accettaVoci();

    // A project starts with no stack judged and no subwoofer delay loaded.
    s.stack = {};
    if (auto *sub = qobject_cast<FormSubForm *>(page(QStringLiteral("FormSubForm"))))
        sub->resetClick();
    else
        azzeraRitardoSub(s);
    s.pagine.percorsoProgetto = path;
    impostaCaption(path);
    m_vociRiferimento = raccogliVoci();
}

// ---------------------------------------------------------------------------
// Unit switch

bool FormMDIControllo::scriviUnita(const UnitaMisura &unita)
{
    const QString path = QDir(programDir()).filePath(QStringLiteral("unit.ini"));
    m_state.pagine.percorsoFile = path;
    QString errore;
    if (!writeTextLines(path, {rigaUnita(unita)}, &errore)) {
        messageBox(QStringLiteral("The unit setting could not be written to %1: %2. The program keeps its current "
                                  "unit.")
                       .arg(QDir::toNativeSeparators(path), errore),
                   MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    messageBox(QStringLiteral("The application must be restarted"));
    close();
    return true;
}

bool FormMDIControllo::setUnitImperial()
{
    return scriviUnita(UnitaMisura::imperiale());
}

bool FormMDIControllo::setUnitSI()
{
    return scriviUnita(UnitaMisura::metrica());
}

void FormMDIControllo::secondoO_Click()
{
    const bool metrico = m_state.unita.inMetri();
    const QString domanda = metrico ? QStringLiteral("Switch to English units?")
                                    : QStringLiteral("Switch to International System units?");
    if (messageBox(domanda, MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Unit Switching")) != MsgResult::Yes)
        return;
    if (progettoModificato()) {
        const MsgResult r = messageBox(
            QStringLiteral("The project has changed since it was last saved. Save it before the program closes?"),
            MsgButtons::YesNoCancel, MsgIcon::Question, QStringLiteral("Unit Switching"));
        if (r == MsgResult::Cancel)
            return;
        if (r == MsgResult::Yes) {
            const QString path = m_state.pagine.percorsoProgetto;
            const bool salvato = path.isEmpty() || isSystemProject(path) ? saveProjectAs() : saveProjectFile(path);
            if (!salvato)
                return;
        }
    }
    if (metrico)
        setUnitImperial();
    else
        setUnitSI();
}

// ---------------------------------------------------------------------------
// Print Screen

void FormMDIControllo::aggiornaStampaSchermo()
{
    const QString &f = m_state.pagine.formAttivo;
    menuItem(QStringLiteral("secondoF_60"))
        ->setEnabled(f != QLatin1String("FormSubForm") && f != QLatin1String("FormReport"));
}

bool FormMDIControllo::stampaSchermo()
{
    static const QHash<QString, QString> pagine{
        {QStringLiteral("FormVenue"), QStringLiteral("FormVenue")},
        {QStringLiteral("ARRAY"), QStringLiteral("FormArrayConfig")},
        {QStringLiteral("FormMeccanica"), QStringLiteral("FormMeccanica")},
        {QStringLiteral("FormSpl"), QStringLiteral("FormSpl")},
        {QStringLiteral("FormProcessor"), QStringLiteral("FormProcessor")},
    };
    QWidget *w = page(pagine.value(m_state.pagine.formAttivo));
    if (!w)
        return false;
    const PrintOutcome out = printWidget(*w);
    if (!out.printed) {
        tellPrintFailure(out);
        return false;
    }
    tellPrintedFile(out);
    return true;
}

} // namespace qlx
