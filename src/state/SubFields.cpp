/*
 * Keeps the SUB page's input table as a fixed array. It hands the table out whole as a span, or
 * one entry at a time by exact objectName.
 */
#include "state/SubFields.h"

#include <array>
#include <cstring>

namespace qlx {

namespace {

using T = TipoCampo;
using U = UnitaCampo;
using I = IngressiSub;

const auto kCampi = std::to_array<CampoSub>({
    {"distance", T::Numero, &I::distanza, nullptr, U::Lunghezza, 0, 20, "  0- 20", "", "", -1},
    {"distanceM", T::Numero, &I::distanza, nullptr, U::Lunghezza, 0, 20, "  0- 20", "", "", -1},
    {"OpenAngle", T::Numero, nullptr, &I::apertura, U::Angolo, 0, 180, "", "Max opening angle must be >=0 !",
     "Max opening angle 180°!", -1},
    {"Temp", T::Numero, nullptr, &I::temperatura, U::Conteggio, 0, 50, "", "Min temp is 0°C !", "Max temp is 50°C !",
     -1},
    {"SUBNUM", T::Scelta, nullptr, nullptr, U::Conteggio, 1, 20, "", "", "", -1},
    {"CROSSFreq", T::Scelta, &I::crossover, nullptr, U::Conteggio, 80, 110, "", "", "", -1},
});

} // namespace

std::span<const CampoSub> campiSub() { return kCampi; }

const CampoSub *campoSub(const char *nome)
{
    // A linear scan with strcmp, so a match is exact and case-sensitive. The first matching entry
    // wins, and an unknown name gives nullptr.
    for (const CampoSub &c : kCampi)
        if (std::strcmp(c.nome, nome) == 0)
            return &c;
    return nullptr;
}

} // namespace qlx
