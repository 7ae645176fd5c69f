/*
 * Tests turning doubles into text and back, in both fixed strings and the machine locale. Written
 * text has no exponent, at most 15 significant digits, and only the separator it was written with.
 * Parsing refuses malformed input. Rounding is half-to-even, and narrowing to 16 or 32 bits either
 * reports overflow or clamps to the nearest limit.
 */
#include "platform/NumberText.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

using namespace qlx;

namespace {
// Sets the default locale for one scope. It restores the C locale afterwards so later tests see
// '.' as the separator.
struct LocaleGuard {
    explicit LocaleGuard(const QLocale &l) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(QLocale::c()); }
};
} // namespace

TEST(NumberText, PlainTextTable)
{
    // Each value with its expected text under '.' and ','. For example, 1234567890123456789 keeps
    // 15 significant digits and pads with zeros, and 0.1 + 0.2 prints as 0.3.
    struct Case { double v; const char *dot; const char *comma; };
    const Case cases[] = {
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {60.0, "60", "60"},
        {-8.0, "-8", "-8"},
        {29.17, "29.17", "29,17"},
        {3.28083, "3.28083", "3,28083"},
        {60.0 / 3.28083, "18.2880551567744", "18,2880551567744"},
        {1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
        {2.50, "2.5", "2,5"},
        {-0.5, "-0.5", "-0,5"},
        {123456789012345.0, "123456789012345", "123456789012345"},
        {1e-5, "0.00001", "0,00001"},
        {4.44089209850063e-14, "0.0000000000000444089209850063", "0,0000000000000444089209850063"},
        {-1.5e20, "-150000000000000000000", "-150000000000000000000"},
        {1234567890123456789.0, "1234567890123460000", "1234567890123460000"},
        {0.1 + 0.2, "0.3", "0,3"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(numText(c.v, '.').toStdString(), c.dot) << c.v;
        EXPECT_EQ(numText(c.v, ',').toStdString(), c.comma) << c.v;
    }
}

// Whatever the program writes, a box reads back: the text parses under the
// separator it was written with, names the value to 15 significant digits,
// and writing the parsed value again gives the same text.
TEST(NumberText, EveryWrittenTextParsesBack)
{
    const double max = std::numeric_limits<double>::max();
    const double minNormal = std::numeric_limits<double>::min();
    const double denormal = std::numeric_limits<double>::denorm_min();
    // Extremes of the double range, denormals, and values whose 16th digit matters. They check
    // that no exponent ever appears and that every text survives a round trip.
    const double values[] = {max, -max, std::nextafter(max, 0.0), 1.7976931348623150e308, 1e308,
                             9.99999999999999999e307, minNormal, -minNormal, denormal, -denormal,
                             4.44089209850063e-14, 1e-300, 1e22, 123456789.123456789, 0.1 + 0.2,
                             -1.0 / 3.0, 2.0 / 3.0, 999999999999999.5, 0.9999999999999999,
                             9.999999999999999e-5, 5e-324 * 3, 65535.0, -32768.0};
    for (const QChar sep : {QChar('.'), QChar(',')}) {
        for (const double v : values) {
            const QString text = numText(v, sep);
            EXPECT_FALSE(text.contains(QLatin1Char('E')) || text.contains(QLatin1Char('e'))) << text.toStdString();
            EXPECT_FALSE(text.contains(sep == QChar('.') ? QChar(',') : QChar('.'))) << text.toStdString();
            const auto back = parseNumber(text, sep);
            ASSERT_TRUE(back.has_value()) << text.toStdString();
            EXPECT_EQ(std::signbit(*back), std::signbit(v)) << text.toStdString();
            // A relative error of 1e-14 matches 15 significant digits. The floor at denorm_min
            // lets the smallest denormals, whose relative error can be large, pass when they are
            // off by at most one step.
            const double tolerance = std::max(std::fabs(v) * 1e-14, denormal);
            EXPECT_LE(std::fabs(*back - v), tolerance) << text.toStdString();
            // Writing the parsed value again must give the same text, so a value read from a box
            // and saved does not drift.
            EXPECT_EQ(numText(*back, sep), text);
        }
    }
}

TEST(NumberText, FollowsMachineSeparator)
{
    {
        LocaleGuard g(QLocale(QLocale::Italian, QLocale::Italy));
        EXPECT_EQ(decimalSeparator(), QChar(','));
        EXPECT_EQ(numText(1.5), QStringLiteral("1,5"));
        EXPECT_EQ(parseNumber(QStringLiteral("1,5")).value(), 1.5);
        // Under a ',' locale a dot is refused, not taken as a thousands separator.
        EXPECT_FALSE(parseNumber(QStringLiteral("1.5")).has_value());
    }
    EXPECT_EQ(decimalSeparator(), QChar('.'));
    EXPECT_EQ(numText(1.5), QStringLiteral("1.5"));
    EXPECT_FALSE(parseNumber(QStringLiteral("1,5")).has_value());
}

TEST(NumberText, ParseRefusesWhatIsNoNumber)
{
    // These cover blanks, a lone separator or sign, doubled separators or signs, stray letters,
    // the other separator, an exponent with no digits, and an inner space.
    for (const char *bad : {"", " ", ".", "-", "1..2", "1.2.3", "12a", "a12", "1,5", "1e", "--1", "1 2"})
        EXPECT_FALSE(parseNumber(QString::fromLatin1(bad), '.').has_value()) << bad;
    struct Good { const char *t; double v; };
    // Surrounding spaces, a bare leading or trailing separator, a plus sign and exponent form are
    // all accepted.
    for (const Good &g : {Good{"60", 60}, Good{" 3.5 ", 3.5}, Good{"-8", -8}, Good{".5", 0.5},
                          Good{"5.", 5}, Good{"+2", 2}, Good{"1E-05", 1e-5}, Good{"-0", 0}})
        EXPECT_DOUBLE_EQ(parseNumber(QString::fromLatin1(g.t), '.').value(), g.v) << g.t;
}

TEST(NumberText, AnySeparatorForDataFiles)
{
    EXPECT_DOUBLE_EQ(parseNumberAnySep(QStringLiteral("29.17")).value(), 29.17);
    EXPECT_DOUBLE_EQ(parseNumberAnySep(QStringLiteral("29,17")).value(), 29.17);
    // Either separator is accepted, but a text mixing both is refused.
    EXPECT_FALSE(parseNumberAnySep(QStringLiteral("29,1.7")).has_value());
    EXPECT_FALSE(parseNumberAnySep(QStringLiteral("abc")).has_value());
}

TEST(NumberText, RoundHalfEven)
{
    struct Case { double v; int d; double want; };
    // Ties go to the even neighbour: 0.125 at two places gives 0.12, 0.375 gives 0.38, and 2.5
    // gives 2 while 3.5 gives 4.
    const Case cases[] = {
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2},
        {-3.5, 0, -4}, {2.4999, 0, 2}, {2.51, 0, 3}, {1.25, 1, 1.2}, {1.35, 1, 1.4},
        {-0.4, 0, 0}, {7.0, 0, 7},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(roundHalfEven(c.v, c.d), c.want) << c.v << " @" << c.d;
    // -0.4 rounds to a positive zero, not -0.
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.4)));
}

TEST(NumberText, WholeNumberStores)
{
    // Storing rounds half-to-even first, so 2.5 gives 2. -32768.4 rounds into range, while 32767.6
    // rounds to 32768, which overflows and gives no value.
    EXPECT_EQ(toInt16(2.5).value(), 2);
    EXPECT_EQ(toInt16(-32768.4).value(), -32768);
    EXPECT_FALSE(toInt16(32767.6).has_value());
    EXPECT_FALSE(toInt16(std::nan("")).has_value());
    EXPECT_EQ(toInt32(70000.5).value(), 70000);
    EXPECT_FALSE(toInt32(3e9).has_value());
}

TEST(NumberText, SaturatedStoresHoldTheNearestLimit)
{
    // Anything out of range, infinities included, clamps to the nearest limit, and NaN gives 0.
    // 40000 fits 32 bits but clamps to 32767 in 16.
    struct Case { double v; int16_t s16; int32_t s32; };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {2.5, 2, 2}, {-3.5, -4, -4}, {1e10, 32767, 2147483647}, {-1e10, -32768, -2147483648},
        {inf, 32767, 2147483647}, {-inf, -32768, -2147483648}, {std::nan(""), 0, 0},
        {40000.0, 32767, 40000}, {-2147483648.4, -32768, -2147483648},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(toInt16Saturated(c.v), c.s16) << c.v;
        EXPECT_EQ(toInt32Saturated(c.v), c.s32) << c.v;
    }
}
