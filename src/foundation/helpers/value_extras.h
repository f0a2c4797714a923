#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/text.h"

/// General helpers for numbers and texts that the game does not use at present.
namespace game::ExtensionMethods {

/// Maps the first range onto the second, without clamping.
float Remap(float value, float from1, float to1, float from2, float to2);

/// Hands the number to the action and returns what that returns. Throws when the text is no number.
template <class Action>
auto ToInt(std::string_view text, Action actionIfOK, const std::string& valName = "value_name") {
    if (const auto number = engine::ParseInt(text)) return actionIfOK(*number);
    throw std::invalid_argument("Khong the parse int value, attribute name = " + valName);
}

template <class Action>
auto ToFloat(std::string_view text, Action actionIfOK, const std::string& valName = "value_name") {
    if (const auto number = engine::ParseFloat(text)) return actionIfOK(*number);
    throw std::invalid_argument("Khong the parse float value, attribute name = " + valName);
}

/// Whether the key holds "true", whatever its letter case and the blanks around it.
bool IsTrue(const std::map<std::string, std::string>& values, const std::string& key);
/// Throws when the key holds something other than a bool.
bool IsTrue(const std::map<std::string, std::any>& values, const std::string& key);

std::string RemoveWhitespace(std::string text);
/// "[1, 2]", "empty" or "NULL".
std::string ListToString(const std::vector<int>* numbers);

}  // namespace game::ExtensionMethods
