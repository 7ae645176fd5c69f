#pragma once
// The range of safety factors a legend text of the Detailed Mechanics sheet
// names, read as a user reads it: " OK   (4<=SF<7)" is [4, 7), "SF >=7" is
// [7, inf), " NO  (SF<1.5)" is (-inf, 1.5).
#include <QRegularExpression>
#include <QString>

#include <limits>
#include <optional>

namespace qlx::test {

struct IntervalloSF {
    double da = -std::numeric_limits<double>::infinity(); // included
    double a = std::numeric_limits<double>::infinity();   // excluded
    bool contiene(double v) const { return v >= da && v < a; }
};

inline std::optional<IntervalloSF> intervalloLegenda(QString testo)
{
    testo.remove(QLatin1Char(' '));
    static const QRegularExpression re(
        QStringLiteral(R"(^(?:OK|NO)?\(?(?:([0-9.]+)<=)?SF(?:(>=|<)([0-9.]+))?\)?$)"));
    const QRegularExpressionMatch m = re.match(testo);
    if (!m.hasMatch())
        return std::nullopt;
    IntervalloSF i;
    if (m.capturedLength(1))
        i.da = m.captured(1).toDouble();
    if (m.captured(2) == QLatin1String(">="))
        i.da = m.captured(3).toDouble();
    else if (m.captured(2) == QLatin1String("<"))
        i.a = m.captured(3).toDouble();
    return i;
}

} // namespace qlx::test
