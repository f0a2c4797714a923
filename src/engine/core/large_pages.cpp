#include "engine/core/large_pages.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "engine/core/memory.h"

namespace engine {
namespace {

constexpr const char* Settings = "GLIBC_TUNABLES";
constexpr std::string_view LargePagesSetting = "glibc.malloc.hugetlb";
constexpr const char* SystemModeFile = "/sys/kernel/mm/transparent_hugepage/enabled";

}  // namespace

std::optional<std::string> LargePageSettings(const char* settings, std::string_view systemMode) {
    // Pages on request only: the mode file marks the chosen mode with brackets.
    if (systemMode.find("[madvise]") == std::string_view::npos) return std::nullopt;
    const std::string_view now = settings ? settings : "";
    if (now.find(LargePagesSetting) != std::string_view::npos) return std::nullopt;
    std::string wanted(now);
    if (!wanted.empty()) wanted += ':';
    wanted += LargePagesSetting;
    wanted += "=1";
    return wanted;
}

void StartOnLargePages(const char* const* argv) {
    // Under the address sanitiser the heap is the sanitiser's, and the setting does nothing.
    if constexpr (AddressSanitized) return;
#ifdef __GLIBC__
    std::ifstream modeFile(SystemModeFile);
    const std::string mode{std::istreambuf_iterator<char>(modeFile), {}};
    const char* const had = std::getenv(Settings);
    const std::string before = had ? had : "";
    const std::optional<std::string> wanted = LargePageSettings(had, mode);
    if (!wanted || !argv || !argv[0]) return;
    if (setenv(Settings, wanted->c_str(), 1) != 0) return;
    // The arguments are only read, as the call's own contract says.
    execv("/proc/self/exe", const_cast<char* const*>(argv));
    // Still here: go on as the program is, and leave the settings as they were for its children.
    if (had) {
        setenv(Settings, before.c_str(), 1);
    } else {
        unsetenv(Settings);
    }
#else
    (void)argv;
#endif
}

}  // namespace engine
