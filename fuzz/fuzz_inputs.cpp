/*
 * Fuzzer entry point that passes each input's bytes to checkInputs.
 */
#include "fuzz/inputs_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkInputs(data, size);
    return 0;
}
