/*
 * Ends an entry that found its reader at fault, after printing the reason.
 */
#include <cstdio>
#include <cstdlib>

#include "entries.h"

namespace fuzz {

void Require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "Fault: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
