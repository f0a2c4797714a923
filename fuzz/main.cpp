// The fuzzer's entry into one reader, which BRASSLINE_FUZZ_ENTRY names.

#include <cstddef>
#include <cstdint>

#include "entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BRASSLINE_FUZZ_ENTRY({reinterpret_cast<const char*>(data), size});
    return 0;
}
