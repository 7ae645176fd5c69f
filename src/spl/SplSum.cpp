#include "spl/SplPrediction.h"

namespace qlx::spl {

std::array<std::vector<double>, kBands> coherentBandSPL(const SumInput &in)
{
    return coherentBandSPLReference(in);
}

} // namespace qlx::spl
