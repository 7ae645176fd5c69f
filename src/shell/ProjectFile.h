#pragma once
// The ".qlx" project file: 73 entries, each a tag line and a value line, in
// Latin-1 with CR LF line ends. Reading and writing are pure functions of
// bytes and entry texts; what the entries mean to the pages is applied by
// the main window's restore.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/Catalogo.h"
#include "platform/TextFile.h"

namespace qlx::progetto {

inline constexpr int kVoci = 73;          // entries 0..72
inline constexpr int kVociVecchie = 63;   // older files stop after entry 62
inline constexpr int kPrimaRiga = 39;     // splay rows k = 1..16 are entries 38 + k
inline constexpr int kRighe = 16;
// The most a project file can hold: its 146 lines, each counted as long as a
// box's text can be plus CR LF (tag lines are far shorter, so this is about
// twice the real most). A larger file is no project and is not read.
inline constexpr qint64 kMaxByte = 2 * kVoci * (kLongestBoxText + 2);

// Entry names as the tag lines carry them ("FormVenue.TextFL_lenght.Text").
QString nomeVoce(int indice);
// "[elem:#_3] FormVenue.TextFL_lenght.Text <- for debug"
QString rigaTag(int indice);

// The whole file for 73 value texts. Line breaks inside a value would shift
// every later entry, so they are dropped.
QByteArray scriviProgetto(const QStringList &valori);

struct LetturaProgetto {
    QStringList voci;          // always 73 entries
    // First entry the file did not reach (the old-file fallback turned it and
    // every later one into "False"); nullopt for a complete file.
    std::optional<int> primaMancante;
};
// Never fails: a short file takes the fallback, extra lines are ignored.
LetturaProgetto leggiProgetto(const QByteArray &dati);

// The reader's separator conversion: `testo` with the file's decimal
// separator turned into the machine's (same length, nothing else touched).
QString convertiSeparatore(const QString &testo, const QString &separatoreMacchina,
                           const QString &separatoreFile);

// What kind of value an entry holds, for the checks before restoring.
enum class Forma { Separatore, Casella, Numero, Riga, Testo, Booleano, Modello, SubLibero, SubSospeso, Intero };
Forma formaVoce(int indice);

inline const QStringList &modelli()
{
    static const QStringList m = catalogo::nomiModelli();
    return m;
}

// One entry that cannot be applied: its index and why, in the user's words.
struct VoceRifiutata {
    int indice = 0;
    QString motivo;
};
// Checks every entry's form after the separator conversion (numbers must
// read in the machine's convention). `subLiberi` / `subSospesi` are the
// subwoofer names the venue page offers (free-standing; flown or stacked).
// The "False" entries of the old-file fallback from `primaMancante` on count
// as missing, never as refused.
QList<VoceRifiutata> controllaVoci(const QStringList &voci, const QString &separatoreMacchina,
                                   const QStringList &subLiberi, const QStringList &subSospesi,
                                   std::optional<int> primaMancante = std::nullopt);

// The running sum of the restored splay rows: after each row the nearest whole
// number of (row + sum), halves to even ("2.5", "2.5" give 2 and then 4).
// Rows that are empty or "ComboBX" are skipped.
int sommaRighe(const QStringList &righe, const QString &separatoreMacchina);

// Messages of the reader and writer.
namespace testi {
inline const char *const kErroreLettura = "Error reaing file: ";
inline const char *const kVecchioFile = "File saved with previous version of the program may have reading problem!";
inline const char *const kFileSistema = "You cannot save on sytem file start.qlx";
inline const char *const kSelezioneSistema = "This file is a system file. You cannot select it.";
inline const char *const kSovrascrivi = "The file already exists. Overwrite?";
inline const char *const kFiltro = "QLX project file (*.qlx)";
inline const char *const kEstensione = "Select a correct file: QLX project file (*.qlx)";
inline const char *const kNuovo = "Opening default project file. Make your modification to standard configuration";
} // namespace testi

} // namespace qlx::progetto
