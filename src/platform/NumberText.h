#pragma once
// Numbers as the user sees them: plain decimal text in the machine's
// regional settings, and the banker's rounding the whole program uses.
#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

namespace qlx {

// The machine's decimal separator (from QLocale(), so tests can switch it).
QChar decimalSeparator();

// Plain number text: no grouping, at most 15 significant digits, no trailing
// zeros, no separator for whole numbers, never "-0".
QString numText(double v);
QString numText(double v, QChar sep);

// Strict parse of a plain number text with the given separator (default: the
// machine's). Leading/trailing blanks are allowed; anything else that is not
// part of a number makes the parse fail. Never a silent 0.
std::optional<double> parseNumber(const QString &text);
std::optional<double> parseNumber(const QString &text, QChar sep);

// For data files written with "." read on a machine that uses "," (or the
// other way round): accepts either separator.
std::optional<double> parseNumberAnySep(const QString &text);

// Round half to even at d decimals (Round(0.125, 2) = 0.12, Round(2.5) = 2).
double roundHalfEven(double v, int decimals = 0);

// Whole-number stores for the values kept in 16 and 32 bits (cabinet counts,
// the controls' persisted integers): round half to even; nullopt when the
// value does not fit (or is not finite).
std::optional<int16_t> toInt16(double v);
std::optional<int32_t> toInt32(double v);

// The same stores for values whose range the caller has already bounded
// (pixel coordinates, counts): a value beyond the type holds its nearest
// limit and NaN stores 0, never undefined behaviour.
int16_t toInt16Saturated(double v);
int32_t toInt32Saturated(double v);

} // namespace qlx
