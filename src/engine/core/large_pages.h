#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The battle reads tens of thousands of small objects scattered over a heap of a few hundred
/// megabytes. On ordinary pages most of those reads also miss the processor's cache of
/// addresses; on large pages the whole heap fits in it, and a busy frame is much quicker.
/// Where the system hands out large pages only on request, the C library asks for them when a
/// setting in the environment says so, and it reads that setting only as the program starts.
///
/// So a program calls this first thing in `main`: when the request is worth making and not yet
/// made, the program starts itself again with the setting added, with the same arguments and
/// process. Otherwise, or when it cannot start again, it returns and the program runs on as it is.
void StartOnLargePages(const char* const* argv);

/// The environment's value for the C library's settings that asks for large pages, given the one
/// that it has now (null for none) and the system's mode for large pages, as its settings file
/// reads ("always [madvise] never"). Nothing when the program is best left as it is: the system
/// gives large pages to all or to none, or the settings already say what to do.
std::optional<std::string> LargePageSettings(const char* settings, std::string_view systemMode);

}  // namespace engine
