/*
 * Writes doubles as plain decimal text and reads such text back strictly, and rounds half to even
 * for the whole-number conversions. numText builds its text from a fifteen-significant-digit
 * scientific form. Every parseNumber variant goes through parseWith. toInt16 and toInt32 round
 * with roundHalfEven and then check the range; their saturated forms turn a failure into the
 * nearer limit. decimalSeparator reads QLocale() at each call, so a default always follows the
 * locale current at that moment.
 */
#include "platform/NumberText.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <limits>

namespace qlx {

QChar decimalSeparator()
{
    const QString dp = QLocale().decimalPoint();
    return dp.isEmpty() ? QChar('.') : dp.at(0);
}

QString numText(double v)
{
    return numText(v, decimalSeparator());
}

QString numText(double v, QChar sep)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (v == 0.0)
        return QStringLiteral("0");
    // Fifteen significant digits and the power of ten, then written out as a
    // plain decimal: no exponent ever, so every text reads back in a box.
    char buf[64];
    // One digit, the point and 14 more: 0.1 gives "1.00000000000000e-01", which becomes digits "1"
    // and exponent -1, written "0.1".
    std::snprintf(buf, sizeof buf, "%.14e", v);
    // Near the largest double, rounding to fifteen digits can give a text that strtod reads as
    // infinity.
    if (!std::isfinite(std::strtod(buf, nullptr))) {
        // Rounding up carried past the largest double: cut the digits
        // instead, so the text still names a number the parser accepts.
        std::snprintf(buf, sizeof buf, "%.20e", v);
        char *e = std::strchr(buf, 'e');
        const char *mantissaStart = buf + (buf[0] == '-' ? 1 : 0);
        // Past the sign, "d." and 14 digits take 16 characters; moving the exponent and its
        // terminator there truncates the surplus digits instead of rounding them.
        char *cut = const_cast<char *>(mantissaStart) + 16; // "d." and 14 digits
        std::memmove(cut, e, std::strlen(e) + 1);
    }
    const char *p = buf;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::string digits;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p);
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // Trailing zeros go, but one digit always stays.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    // 1234.5 has digits "12345" and exponent 3, so whole is 4 and the text is "1234.5"; 1e20 has
    // digits "1" and whole 21, so it gets 20 zeros appended.
    if (exponent >= 0) {
        const size_t whole = size_t(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole);
            out += '.';
            out += digits.substr(whole);
        }
    } else {
        // 0.00125 has exponent -3, so the text is "0." followed by two zeros and then "125".
        out += "0.";
        out.append(size_t(-exponent - 1), '0');
        out += digits;
    }
    QString s = QString::fromLatin1(out.data(), qsizetype(out.size()));
    s.replace(QLatin1Char('.'), sep);
    return s;
}

namespace {
// Copies the accepted characters into a text for the C locale, with '.' as the point: an optional
// sign, ASCII digits with at most one separator, then an optional exponent that must carry digits.
std::optional<double> parseWith(const QString &text, QChar sep, bool anySep)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QByteArray plain;
    plain.reserve(t.size());
    int i = 0;
    const int n = int(t.size());
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))
        plain.append(char(t[i++].toLatin1()));
    int digits = 0;
    bool seenSep = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            plain.append(char(c.toLatin1()));
            ++digits;
        } else if (!seenSep && (c == sep || (anySep && (c == QLatin1Char('.') || c == QLatin1Char(','))))) {
            plain.append('.');
            seenSep = true;
        } else {
            break;
        }
    }
    // Only digits before any exponent count, so "-" or "." alone fails while ".5" passes.
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
        plain.append('e');
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            plain.append(char(t[i++].toLatin1()));
        int expDigits = 0;
        for (; i < n && t[i].isDigit() && t[i].unicode() < 128; ++i, ++expDigits)
            plain.append(char(t[i].toLatin1()));
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    // -0.0 compares equal to 0.0, so it comes back as plain 0.
    return v == 0.0 ? 0.0 : v;
}
} // namespace

std::optional<double> parseNumber(const QString &text)
{
    return parseWith(text, decimalSeparator(), false);
}

std::optional<double> parseNumber(const QString &text, QChar sep)
{
    return parseWith(text, sep, false);
}

std::optional<double> parseNumberAnySep(const QString &text)
{
    return parseWith(text, QLatin1Char('.'), true);
}

double roundHalfEven(double v, int decimals)
{
    if (!std::isfinite(v))
        return v;
    // Scale first, then look for the half: 0.125 scales to exactly 12.5 and
    // goes to 12; a value whose scaling lands on an exact half (2.675 gives
    // 267.5) counts as a half too.
    // Whole numbers (the drawing code's every coordinate) skip the power.
    const double scale = decimals == 0 ? 1.0 : std::pow(10.0, decimals);
    const double x = v * scale;
    // Doubles of magnitude from 2^52 up have no fraction, so there is nothing to round and v comes
    // back unchanged.
    if (!std::isfinite(x) || std::fabs(x) >= 4.5e15)
        return v;
    const double fl = std::floor(x);
    const double diff = x - fl;
    double r;
    if (diff > 0.5)
        r = fl + 1.0;
    else if (diff < 0.5)
        r = fl;
    else
        r = std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
    const double out = r / scale;
    return out == 0.0 ? 0.0 : out;
}

std::optional<int16_t> toInt16(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = roundHalfEven(v, 0);
    // The check comes after rounding: 32767.4 rounds to 32767 and fits, while 32767.5 rounds to
    // 32768 and fails.
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> toInt32(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = roundHalfEven(v, 0);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(r);
}

int16_t toInt16Saturated(double v)
{
    if (std::isnan(v))
        return 0;
    if (const auto i = toInt16(v))
        return *i;
    // NaN is already handled above, so only infinities and out-of-range values reach this line,
    // and each goes to the limit on its sign's side.
    return v > 0 ? std::numeric_limits<int16_t>::max() : std::numeric_limits<int16_t>::min();
}

int32_t toInt32Saturated(double v)
{
    if (std::isnan(v))
        return 0;
    if (const auto i = toInt32(v))
        return *i;
    return v > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

} // namespace qlx
