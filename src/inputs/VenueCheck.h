#pragma once
// The one check of a venue box's text: what the page says when the text is
// entered into its box, with the page's other values around it. Typing, an
// opened project, the height-mode, plane, model and installation switches all
// judge a box through it, so no road keeps a value another road refuses.
//
// Usage:
//   FotoVenue f = ...;                       // the page's values, display units
//   const GiudizioVoce g = giudicaVoce("TextMS_P", "4", f);
//   if (!g.ok) for (const QString &m : g.messaggi) show(m);
#include "inputs/VenueRules.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace qlx {

// The venue page as a box's check sees it.
struct FotoVenue {
    double fattore = 1.0;          // display units per metre
    // Every numeric box's value in display units, by objectName. A box not
    // listed stands for its table default.
    QHash<QString, double> valori;
    // The ranges in force, by objectName; a box not listed has its table's.
    QHash<QString, QString> range;
    bool pl1Attivo = false;
    bool pl2Attivo = false;
    // What a flown array's heights must hold: the count, and the model's
    // cabinet height and flybar offset.
    int numeroCasse = 0;
    double altezzaCassaCm = 0.0;
    double offsetFlybar = 0.0;

    double valore(const QString &campo) const;
    QString rangeDi(const QString &campo) const;
};

struct GiudizioVoce {
    bool ok = false;
    // The messages the page shows for a refused text, in its order; none
    // for an empty box, which is refused without a word.
    QStringList messaggi;
    std::optional<double> valore;  // the number read, display units
};

// The whole check of a text typed into `campo`: its range in force, then the
// checks against the other boxes (the floor's end against the coverage, the
// balconies against the floor and each other, the coverage begin against its
// end, a flown height against the count it must hold).
GiudizioVoce giudicaVoce(const QString &campo, const QString &testo, const FotoVenue &f);
// Its own range only, before the other boxes are known to be sound.
GiudizioVoce giudicaRange(const QString &campo, const QString &testo, const FotoVenue &f);

// The refusal of a flown height that cannot hang the count.
QString messaggioAltezzaBassa();

// The counts the model's list offers while flown or stacked.
QStringList numeriOfferti(const ModelloArray &m, bool sospeso);

} // namespace qlx
