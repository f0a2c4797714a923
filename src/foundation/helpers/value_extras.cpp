/*
 * Stateless helpers for numbers, string maps and lists. In both lookups a missing key counts as
 * false, not as an error.
 */
#include "foundation/helpers/value_extras.h"

namespace game::ExtensionMethods {

float Remap(float value, float from1, float to1, float from2, float to2) {
    // Remap(5, 0, 10, 0, 100) gives 0.5 * 100 + 0 = 50. from1 and to1 must differ, as their
    // difference is the divisor.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

bool IsTrue(const std::map<std::string, std::string>& values, const std::string& key) {
    const auto entry = values.find(key);
    return entry != values.end() && engine::EqualsIgnoreCase(engine::Trim(entry->second), "true");
}

bool IsTrue(const std::map<std::string, std::any>& values, const std::string& key) {
    const auto entry = values.find(key);
    return entry != values.end() && std::any_cast<bool>(entry->second);
}

std::string RemoveWhitespace(std::string text) {
    // Trim judges each letter alone, so the same characters count as blank here as in IsTrue.
    std::erase_if(text, [](char letter) { return engine::Trim({&letter, 1}).empty(); });
    return text;
}

std::string ListToString(const std::vector<int>* numbers) {
    if (!numbers) return "NULL";
    if (numbers->empty()) return "empty";
    std::string text;
    for (const int number : *numbers) text += (text.empty() ? "[" : ", ") + std::to_string(number);
    return text + "]";
}

}  // namespace game::ExtensionMethods
