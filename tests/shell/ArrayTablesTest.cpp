/*
 * Checks switchArrayTables, which flips tabellaAttiva between "STD" and "705" and copies the newly
 * selected set's tabellaJ and angoloDispersione into configAttiva, leaving row and column 0 of the
 * active table alone. Each test starts from filledTables and checks the copy cell by cell with
 * expectActiveIs. Any selector other than those two exact codes must change nothing.
 */
#include "shell/ArrayTables.h"

#include <gtest/gtest.h>

using namespace qlx;

namespace {

TabelleMira filledTables()
{
    TabelleMira t;
    for (int n = 0; n <= 16; ++n)
        for (int c = 0; c <= 3; ++c) {
            // Each cell's value encodes its set, row and column. For example, n = 3, c = 2 gives
            // 132 here and 532 below, and the largest standard value, 263, stays under 500, so a
            // cell copied from the wrong set or the wrong place shows up.
            t.configStd.tabellaJ[n][c] = 100 + n * 10 + c;
            t.config705.tabellaJ[n][c] = 500 + n * 10 + c;
            // Row and column 0 of the active set carry a sentinel that must survive.
            t.configAttiva.tabellaJ[n][c] = (n == 0 || c == 0) ? -7 : 0;
        }
    t.configStd.angoloDispersione = 10;
    t.config705.angoloDispersione = 7.5;
    return t;
}

void expectActiveIs(const TabelleMira &t, const ConfigArray &src)
{
    for (int n = 0; n <= 16; ++n)
        for (int c = 0; c <= 3; ++c) {
            const double want = (n == 0 || c == 0) ? -7 : src.tabellaJ[n][c];
            EXPECT_EQ(t.configAttiva.tabellaJ[n][c], want) << "n=" << n << " c=" << c;
        }
    EXPECT_EQ(t.configAttiva.angoloDispersione, src.angoloDispersione);
}

} // namespace

TEST(SwitchArrayTables, TogglesBetweenTheTwoSetsLeavingRowAndColumnZero)
{
    TabelleMira t = filledTables();
    t.tabellaAttiva = "STD";
    switchArrayTables(t);
    EXPECT_EQ(t.tabellaAttiva, "705");
    expectActiveIs(t, t.config705);

    switchArrayTables(t);
    EXPECT_EQ(t.tabellaAttiva, "STD");
    expectActiveIs(t, t.configStd);
}

TEST(SwitchArrayTables, StartUpSequenceEndsOnTheStandardSet)
{
    TabelleMira t = filledTables();
    t.tabellaAttiva = "705";
    switchArrayTables(t);
    EXPECT_EQ(t.tabellaAttiva, "STD");
    expectActiveIs(t, t.configStd);
}

TEST(SwitchArrayTables, AnyOtherSelectorChangesNothing)
{
    // A null string, a lowercase code and a longer code all fail to match, so the selector must
    // match exactly.
    for (const QString &sel : {QString(), QStringLiteral("std"), QStringLiteral("KAR705")}) {
        TabelleMira t = filledTables();
        t.configAttiva.angoloDispersione = 3;
        t.tabellaAttiva = sel;
        const ConfigArray before = t.configAttiva;
        switchArrayTables(t);
        EXPECT_EQ(t.tabellaAttiva, sel);
        EXPECT_EQ(t.configAttiva.tabellaJ, before.tabellaJ);
        EXPECT_EQ(t.configAttiva.angoloDispersione, 3);
    }
}
