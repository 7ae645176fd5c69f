#include "platform/NumberText.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace qlx;

namespace {
struct LocaleGuard {
    explicit LocaleGuard(const QLocale &l) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(QLocale::c()); }
};
} // namespace

TEST(NumberText, PlainTextTable)
{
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
        {1e-5, "1E-05", "1E-05"},
        {0.1 + 0.2, "0.3", "0,3"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(numText(c.v, '.').toStdString(), c.dot) << c.v;
        EXPECT_EQ(numText(c.v, ',').toStdString(), c.comma) << c.v;
    }
}

TEST(NumberText, FollowsMachineSeparator)
{
    {
        LocaleGuard g(QLocale(QLocale::Italian, QLocale::Italy));
        EXPECT_EQ(decimalSeparator(), QChar(','));
        EXPECT_EQ(numText(1.5), QStringLiteral("1,5"));
        EXPECT_EQ(parseNumber(QStringLiteral("1,5")).value(), 1.5);
        EXPECT_FALSE(parseNumber(QStringLiteral("1.5")).has_value());
    }
    EXPECT_EQ(decimalSeparator(), QChar('.'));
    EXPECT_EQ(numText(1.5), QStringLiteral("1.5"));
    EXPECT_FALSE(parseNumber(QStringLiteral("1,5")).has_value());
}

TEST(NumberText, ParseRefusesWhatIsNoNumber)
{
    for (const char *bad : {"", " ", ".", "-", "1..2", "1.2.3", "12a", "a12", "1,5", "1e", "--1", "1 2"})
        EXPECT_FALSE(parseNumber(QString::fromLatin1(bad), '.').has_value()) << bad;
    struct Good { const char *t; double v; };
    for (const Good &g : {Good{"60", 60}, Good{" 3.5 ", 3.5}, Good{"-8", -8}, Good{".5", 0.5},
                          Good{"5.", 5}, Good{"+2", 2}, Good{"1E-05", 1e-5}, Good{"-0", 0}})
        EXPECT_DOUBLE_EQ(parseNumber(QString::fromLatin1(g.t), '.').value(), g.v) << g.t;
}

TEST(NumberText, AnySeparatorForDataFiles)
{
    EXPECT_DOUBLE_EQ(parseNumberAnySep(QStringLiteral("29.17")).value(), 29.17);
    EXPECT_DOUBLE_EQ(parseNumberAnySep(QStringLiteral("29,17")).value(), 29.17);
    EXPECT_FALSE(parseNumberAnySep(QStringLiteral("29,1.7")).has_value());
    EXPECT_FALSE(parseNumberAnySep(QStringLiteral("abc")).has_value());
}

TEST(NumberText, RoundHalfEven)
{
    struct Case { double v; int d; double want; };
    const Case cases[] = {
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2},
        {-3.5, 0, -4}, {2.4999, 0, 2}, {2.51, 0, 3}, {1.25, 1, 1.2}, {1.35, 1, 1.4},
        {-0.4, 0, 0}, {7.0, 0, 7},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(roundHalfEven(c.v, c.d), c.want) << c.v << " @" << c.d;
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.4)));
}

TEST(NumberText, WholeNumberStores)
{
    EXPECT_EQ(toInt16(2.5).value(), 2);
    EXPECT_EQ(toInt16(-32768.4).value(), -32768);
    EXPECT_FALSE(toInt16(32767.6).has_value());
    EXPECT_FALSE(toInt16(std::nan("")).has_value());
    EXPECT_EQ(toInt32(70000.5).value(), 70000);
    EXPECT_FALSE(toInt32(3e9).has_value());
}
