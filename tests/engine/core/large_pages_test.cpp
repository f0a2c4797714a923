#include "engine/core/large_pages.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LargePagesTest, TheSettingsAskForLargePagesOnlyWhereTheyHelpAndOnce) {
    struct Case {
        const char* settings;
        const char* mode;
        std::optional<std::string> wanted;
    };
    const Case cases[] = {
        {nullptr, "always [madvise] never\n", "glibc.malloc.hugetlb=1"},
        {"", "always [madvise] never\n", "glibc.malloc.hugetlb=1"},
        // Other settings are kept.
        {"glibc.malloc.arena_max=2", "always [madvise] never",
         "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        // Already started on them, or told otherwise: no second start.
        {"glibc.malloc.hugetlb=1", "always [madvise] never", std::nullopt},
        {"glibc.malloc.hugetlb=0", "always [madvise] never", std::nullopt},
        // The system gives large pages to all, or to none, or its mode is unknown.
        {nullptr, "[always] madvise never", std::nullopt},
        {nullptr, "always madvise [never]", std::nullopt},
        {nullptr, "", std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(LargePageSettings(each.settings, each.mode), each.wanted)
            << (each.settings ? each.settings : "(none)") << " | " << each.mode;
    }
}

}  // namespace
}  // namespace engine
