#pragma once
// Readers of the program's configuration files: unit.ini, arraycfg.ini,
// array705.ini and PROJECT/QLX_opt.inf. No widget is touched: each reader
// writes the project state and returns what the page must show or switch,
// with the texts of the messages to show (OK only, in order).
//
// Numbers are read in the machine's convention and, for files written with
// the other separator, in that one too. A value that is not a number, or a
// table entry outside 0 <= t < N, keeps the previous value and is reported
// once per file (one message listing every bad line).
#include "state/ProjectState.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace qlx {

// unit.ini in the program's folder: created with "1" when missing; first line
// 1 = metric, any other number = imperial. Writes s.unita and
// s.pagine.percorsoFile.
struct LetturaUnita {
    bool creato = false;
    QStringList messaggi;
};
LetturaUnita leggiUnita(const QString &cartellaProgramma, ProjectState &s);
// The line unit.ini holds for `u`: "1" metric, "2" imperial.
QString rigaUnita(const UnitaMisura &u);
// The same reading of unit.ini's bytes (s.unita only).
LetturaUnita leggiUnitaDati(const QByteArray &dati, ProjectState &s);

// arraycfg.ini / array705.ini.
struct LetturaTabelle {
    bool trovato = false;
    std::optional<bool> mostraDebug;      // arraycfg.ini only: Debug, Command2, Label31, angP_text
    std::optional<bool> mostraAlgOptions; // engine strip AlgOptions
    std::optional<QString> testoAngP;     // new text of angP_text
    QStringList messaggi;
};
// Reads into s.tabelle.configStd (and s.pagine.percorsoFile).
LetturaTabelle leggiArrayCfg(const QString &cartellaProgramma, ProjectState &s);
// Reads into s.tabelle.config705.
LetturaTabelle leggiArray705(const QString &cartellaProgramma, ProjectState &s);
// The same readings of a file's bytes.
LetturaTabelle leggiArrayCfgDati(const QByteArray &dati, ProjectState &s);
LetturaTabelle leggiArray705Dati(const QByteArray &dati, ProjectState &s);

// Field k (1..3) of a row text such as "2-3-4-": the number before the k-th
// minus sign. 0 for a field never closed and for k outside 1..3; nullopt
// when the field is closed but its text is not a number.
std::optional<int> leggiCampoTerna(const QString &testo, int k);

// PROJECT/QLX_opt.inf: abilita = state of ArrayFLG_SUSP / ArrayFLG_STACK;
// empty when the file is missing or unreadable (the boxes stay as they are).
struct LetturaOpzioni {
    std::optional<bool> abilitaInstallazione;
    QStringList messaggi;
};
LetturaOpzioni leggiOpzioni(const QString &cartellaProgramma);
LetturaOpzioni leggiOpzioniDati(const QByteArray &dati);

// The machine's decimal separator as separatore_calc finds it.
QString separatoreCalc();

namespace testiFile {
inline const char *const kArrayCfgMancante = "error: arraycfg.ini not present contact qlx!";
inline const char *const kArray705Mancante = "error: arra705.ini not present contact qlx!";
inline const char *const kOpzioniMancante = "Error reading QLX_opt.inf file";
} // namespace testiFile

} // namespace qlx
