// The Array Configuration page's unit captions: each names the unit of its
// figure in the design's unit system.
#include "rigging/FormArrayConfig.h"

#include "mechanics/RiggingEngine.h"

#include <QLabel>

namespace qlx {

void FormArrayConfig::impostaEtichetteImperiali()
{
    mostraDidascalie();
}

QString FormArrayConfig::testoDidascalia(const QString &nome, const UnitaMisura &u) const
{
    const TestoDidascalia &d = m_testiDidascalie.at(nome);
    const QString unita = d.grandezza == Grandezza::Massa ? u.didascaliaMassa() : u.didascaliaLunghezza();
    return d.testo.isEmpty() ? unita : d.testo + QLatin1Char(' ') + unita;
}

void FormArrayConfig::mostraDidascalie()
{
    const UnitaMisura link = rig::unitaCarichiLink(m_state.venue.codiceModello, m_state.unita);
    // A stack's total load is its Total Mass, in kilograms as that one is.
    const bool massaStack = !m_state.venue.flagSospeso;
    for (auto &[nome, lab] : didascalie) {
        const bool carichiLink = nome.startsWith(QLatin1String("boxRLL")) || nome.startsWith(QLatin1String("boxFLL"));
        const bool metrica = massaStack && nome == QLatin1String("TextTotLoad");
        lab->setText(testoDidascalia(nome, carichiLink ? link : metrica ? UnitaMisura::metrica() : m_state.unita));
    }
}

} // namespace qlx
