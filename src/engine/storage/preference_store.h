#pragma once

#include <string>
#include <string_view>

#include "engine/storage/save_store.h"

namespace engine {

/// Numbers and texts by key, kept as safely as a save. A getter gives its fallback when the key is
/// missing or holds something that its type cannot express.
class PreferenceStore : private SaveStore {
public:
    using SaveStore::SaveStore;

    float GetFloat(std::string_view key, float fallback = 0) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;

    /// A value that is not finite is logged and ignored.
    void SetFloat(std::string_view key, float value);
    void SetInt(std::string_view key, int value);
    void SetText(std::string_view key, std::string_view value);

    using SaveStore::Delete;
    using SaveStore::Flush;
    using SaveStore::FlushAndWait;
    using SaveStore::Has;
};

}  // namespace engine
