/*
 * Toggles the aiming-table set: the current selector picks the other set, which is copied into the
 * active configuration.
 */
#include "shell/ArrayTables.h"

namespace qlx {

namespace {

void copyInto(ConfigArray &dest, const ConfigArray &src)
{
    // Loops start at 1, so row 0 and column 0 of the destination keep their contents.
    for (int n = 1; n <= 16; ++n)
        for (int c = 1; c <= 3; ++c)
            dest.tabellaJ[n][c] = src.tabellaJ[n][c];
    dest.angoloDispersione = src.angoloDispersione;
}

} // namespace

void switchArrayTables(TabelleMira &tabelle)
{
    if (tabelle.tabellaAttiva == QLatin1String("STD")) {
        tabelle.tabellaAttiva = QStringLiteral("705");
        copyInto(tabelle.configAttiva, tabelle.config705);
    } else if (tabelle.tabellaAttiva == QLatin1String("705")) {
        tabelle.tabellaAttiva = QStringLiteral("STD");
        copyInto(tabelle.configAttiva, tabelle.configStd);
    }
}

} // namespace qlx
