#pragma once

#include <string>

namespace game::Utils {

/// `length / 2` random bytes, each as two upper-case hexadecimal digits.
std::string GenerateRandomHexString(int length);

}  // namespace game::Utils
