// libFuzzer entry: QLX_FUZZ_TARGET names the reader (one program per reader).
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qlx::fuzz::QLX_FUZZ_TARGET(data, size);
    return 0;
}
