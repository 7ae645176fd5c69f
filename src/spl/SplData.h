#pragma once
// The SPL model data: box geometry and level, band levels and the size and
// throw corrections of the three predicted models, plus the physical
// constants the prediction takes from the data file rather than from code.
#include "platform/Catalogo.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace qlx::spl {

// Model columns of every per-model table, as the catalogue orders them.
enum ModelColumn {
    Col705 = catalogo::colonnaSpl(catalogo::Kar705),
    Col703 = catalogo::colonnaSpl(catalogo::Kar703),
    Col701 = catalogo::colonnaSpl(catalogo::Kar701),
};

constexpr int kBands = 7;
constexpr int kSplIniLines = 416;

struct ParametriSPL {
    // (parameter, model column): 0 front height m, 1 radiating length m,
    // 2 unused, 3 box level dB.
    double boxData[4][3] = {};
    double bandLevel701[kBands] = {};
    double bandLevel703[kBands] = {};
    double bandLevel705[kBands] = {};
    double sizeCorr701[4][kBands] = {};
    double throwCorr701[3][kBands] = {};
    double sizeCorr703[4][kBands] = {};
    double throwCorr703[3][kBands] = {};
    double sizeCorr705[4][kBands] = {};
    double throwCorr705[4][kBands] = {}; // kept, not applied
    double soundSpeed = 0.0;
    double piValue = 0.0;
    double eValue = 0.0;
    // Element b (1..7) is the centre frequency of band b; element 0 unused.
    QVector<int16_t> bandFreq = QVector<int16_t>(kBands + 1, 0);
    bool splIniLoaded = false;
};

struct SplIniRead {
    bool ok = false;
    QString error; // a sentence for the user when !ok
    ParametriSPL data;
};

// Reads one SPL.ini into a fresh record. Never touches the process table.
SplIniRead readSplIni(const QString &path);
// The same reading of the file's bytes; `path` only names the file in messages.
SplIniRead parseSplIni(const QByteArray &bytes, const QString &path);

// The process-wide record shared by every Venue control.
const ParametriSPL &parametriSPL();

// Loads SPL.ini into the process record unless it was loaded already.
// A failed read leaves the record exactly as it was and returns false with
// the reason; the next call tries again.
bool caricaSPLini(const QString &path, QString *error = nullptr);

// Replaces the band-frequency table (element 0 unused), as the host's
// band array arrives.
void valorizzaF(const QVector<int16_t> &freq);

// Path of SPL.ini in the given folder.
QString splIniPath(const QString &folder);

// Forgets the loaded record (tests only: a fresh process).
void resetParametriSPLForTests();

} // namespace qlx::spl
