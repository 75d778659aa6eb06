#include "fuzz/soundfile_check.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto violations = checkSoundFile(data, size);
    for (const std::string& violation : violations)
        std::fprintf(stderr, "violated: %s\n", violation.c_str());
    // A violation is a crash to the fuzzer, which keeps the input.
    if (!violations.empty())
        std::abort();
    return 0;
}
