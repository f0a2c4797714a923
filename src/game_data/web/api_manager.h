#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

/// General JSON requests, and the web service's change of name. The game does not use them yet.
class APIManager : public ManualSingletonMono<APIManager> {
public:
    /// Gets the reply's body, or the error. May be empty.
    using Action = std::function<void(const std::string&)>;

    std::string apiChangeName = "https://localhost:9611/api/kx/changedisplayname";

    /// The caller starts these two.
    static engine::Routine GetRequest(std::string url, Action onSuccess, Action onError);
    static engine::Routine PostRequest(std::string url, std::string json, Action onSuccess,
                                       Action onError);

    /// Leaves the player's record as it is.
    void RequestChangeName(std::string_view newName, Action onSuccess, Action onError);
};

}  // namespace game
