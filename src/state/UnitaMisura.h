#pragma once
// The unit system the design is shown in. The state always holds metres and
// kilograms; this type is the one place that knows what the user sees
// instead: the factors, the conversions and the units' names.
//
// Usage:
//   const UnitaMisura &u = state.unita;
//   box->setText(numText(u.metriMostrati(metri)));
//   label->setText(QStringLiteral("Total Mass ") + u.didascaliaMassa());  // "[kg]" / "[lb]"
//   double metri = u.metriDaMostrati(valoreNelBox);
#include <QString>

namespace qlx {

enum class SistemaUnita {
    NonScelto,  // before unit.ini is read
    Metrico,    // metres, kilograms
    Imperiale,  // feet, pounds
};

class UnitaMisura {
public:
    static constexpr double kPiediPerMetro = 3.28083;
    static constexpr double kLibbrePerChilo = 2.20462;

    constexpr UnitaMisura() = default;
    constexpr explicit UnitaMisura(SistemaUnita sistema) : m_sistema(sistema) {}
    static constexpr UnitaMisura metrica() { return UnitaMisura(SistemaUnita::Metrico); }
    static constexpr UnitaMisura imperiale() { return UnitaMisura(SistemaUnita::Imperiale); }

    constexpr SistemaUnita sistema() const { return m_sistema; }
    constexpr bool scelta() const { return m_sistema != SistemaUnita::NonScelto; }
    // Neither is true before a system is chosen.
    constexpr bool inMetri() const { return m_sistema == SistemaUnita::Metrico; }
    constexpr bool inPiedi() const { return m_sistema == SistemaUnita::Imperiale; }

    // Display units per metre and per kilogram. Before a system is chosen
    // they are 1, so nothing shown is scaled and nothing divides by zero.
    constexpr double fattoreLunghezza() const { return inPiedi() ? kPiediPerMetro : 1.0; }
    constexpr double fattoreMassa() const { return inPiedi() ? kLibbrePerChilo : 1.0; }

    // The factors handed to the drawing controls: 0 before a system is
    // chosen, which the controls take as "write label texts as they come".
    constexpr double fattoreLunghezzaControlli() const { return scelta() ? fattoreLunghezza() : 0.0; }
    constexpr double fattoreMassaControlli() const { return scelta() ? fattoreMassa() : 0.0; }

    constexpr double metriMostrati(double metri) const { return metri * fattoreLunghezza(); }
    constexpr double metriDaMostrati(double mostrati) const { return mostrati / fattoreLunghezza(); }
    constexpr double kgMostrati(double kg) const { return kg * fattoreMassa(); }

    // "m" / "ft", "kg" / "lb"; metric before a system is chosen.
    QString nomeLunghezza() const { return inPiedi() ? QStringLiteral("ft") : QStringLiteral("m"); }
    QString nomeMassa() const { return inPiedi() ? QStringLiteral("lb") : QStringLiteral("kg"); }
    // The same in brackets, as captions carry them: "[m]" / "[ft]", "[kg]" / "[lb]".
    QString didascaliaLunghezza() const { return QLatin1Char('[') + nomeLunghezza() + QLatin1Char(']'); }
    QString didascaliaMassa() const { return QLatin1Char('[') + nomeMassa() + QLatin1Char(']'); }

    friend constexpr bool operator==(UnitaMisura, UnitaMisura) = default;

private:
    SistemaUnita m_sistema = SistemaUnita::NonScelto;
};

} // namespace qlx
