#include "foundation/helpers/utils.h"

#include <fmt/core.h>

#include "engine/core/random.h"

namespace game::Utils {

std::string GenerateRandomHexString(int length) {
    engine::RandomGenerator random = engine::Random().Fork();
    std::string digits;
    for (int i = 0; i < length / 2; ++i) digits += fmt::format("{:02X}", random.Range(0, 256));
    return digits;
}

}  // namespace game::Utils
