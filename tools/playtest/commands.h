#pragma once

#include <string>
#include <string_view>

namespace playtest {

class Driver;

/// Carries out one line of a script and answers it with one line of JSON, without the line's end.
/// A bad command changes nothing and gets `{"error": "..."}`.
std::string Answer(Driver& driver, std::string_view line);

}  // namespace playtest
