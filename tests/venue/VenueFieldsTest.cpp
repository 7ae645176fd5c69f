// The venue page's input table against the page it describes: a name that
// does not match a control, a default outside its own range or a project
// entry used twice would silently lose a value in capture, undo or the file.
#include "VenueFixture.h"

#include "platform/NumberText.h"
#include "state/VenueFields.h"
#include "inputs/VenueRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <set>

namespace qlx::testing {
namespace {

using VenueFields = VenuePage;

TEST_F(VenueFields, EveryEntryIsAControlOfItsKindWithItsStartingValues)
{
    writeFile("unit.ini", "1\r\n");
    page = std::make_unique<FormVenue>(state, dir.path()); // as built, before the start-up
    int previous = 0;
    std::set<int> entries;
    for (const CampoVenue &c : campiVenue()) {
        QWidget *w = page->control(QString::fromLatin1(c.nome));
        ASSERT_TRUE(w) << c.nome;
        switch (c.tipo) {
        case TipoCampo::Numero: {
            auto *e = qobject_cast<QLineEdit *>(w);
            ASSERT_TRUE(e) << c.nome;
            EXPECT_EQ(state.ingressiVenue.range(e->objectName()), QString::fromLatin1(c.range)) << c.nome;
            const double def = QString::fromLatin1(c.predefinito).toDouble();
            EXPECT_EQ(parseNumber(e->text()), def) << c.nome;
            if (*c.range) {
                EXPECT_TRUE(entroRange(def, QString::fromLatin1(c.range), 1.0)) << c.nome;
            }
            break;
        }
        case TipoCampo::Spunta:
        case TipoCampo::Abilitato:
            EXPECT_TRUE(qobject_cast<QCheckBox *>(w)) << c.nome;
            break;
        case TipoCampo::Scelta:
            EXPECT_TRUE(qobject_cast<QComboBox *>(w)) << c.nome;
            break;
        }
        if (c.voceProgetto >= 0) {
            EXPECT_TRUE(entries.insert(c.voceProgetto).second) << c.nome;
            EXPECT_GT(c.voceProgetto, previous) << c.nome; // file order is capture order
            previous = c.voceProgetto;
        }
        EXPECT_EQ(campoVenue(c.nome)->nome, c.nome);
    }
    EXPECT_EQ(campoVenue("NoSuchBox"), nullptr);
}

// Between a box and the state: lengths follow the unit, angles and counts do not,
// and no unit chosen yet never divides by zero.
TEST(VenueFieldUnits, ShownAndStoredValues)
{
    const UnitaMisura metri = UnitaMisura::metrica(), piedi = UnitaMisura::imperiale(), nessuna{};
    struct Caso { UnitaCampo u; UnitaMisura m; double stato, mostra; };
    const Caso casi[] = {
        {UnitaCampo::Lunghezza, metri, 45, 45},
        {UnitaCampo::Lunghezza, piedi, 45, 45 * 3.28083},
        {UnitaCampo::Altezza, piedi, 2, 2 * 3.28083},
        {UnitaCampo::Angolo, piedi, -12, -12},
        {UnitaCampo::Conteggio, piedi, 6, 6},
        {UnitaCampo::Lunghezza, nessuna, 7, 7},
    };
    for (const Caso &c : casi) {
        EXPECT_DOUBLE_EQ(mostrato(c.stato, c.u, c.m), c.mostra);
        EXPECT_DOUBLE_EQ(inStato(c.mostra, c.u, c.m), c.stato);
    }
}

// Lengths and masses written straight from the state (totals, defaults, the
// corrected coverage) show in the chosen unit, and as metric before one is chosen.
TEST(VenueFieldUnits, LengthsAndMassesShownFromTheState)
{
    const UnitaMisura metri = UnitaMisura::metrica(), piedi = UnitaMisura::imperiale(), nessuna{};
    struct Caso { UnitaMisura m; double valore, metriVisti, kgVisti; };
    const Caso casi[] = {
        {metri, 120, 120, 120},
        {piedi, 120, 120 * 3.28083, 120 * 2.20462},
        {nessuna, 120, 120, 120},
    };
    for (const Caso &c : casi) {
        EXPECT_DOUBLE_EQ(c.m.metriMostrati(c.valore), c.metriVisti);
        EXPECT_DOUBLE_EQ(c.m.kgMostrati(c.valore), c.kgVisti);
    }
}

} // namespace
} // namespace qlx::testing
