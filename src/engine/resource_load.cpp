/*
 * Starts resource loads and completes them from the frame loop. Worker threads only read files;
 * templates are looked up and callbacks run inside `Update`.
 */
#include "engine/resource_load.h"

#include <chrono>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

// Keeps a load alive until it completes, even if its caller lets go of it.
std::vector<std::shared_ptr<ResourceLoad>> pending;

}  // namespace

void ResourceLoad::AddCompleted(std::function<void(ResourceLoad&)> callback) {
    if (!callback) return;
    if (done) {
        Guarded(nullptr, "a resource load's completion", [&] { callback(*this); });
        return;
    }
    completed.push_back(std::move(callback));
}

void ResourceLoad::Complete() {
    // Set before the callbacks run, so that one added by a callback runs at once instead of
    // joining a list that was already taken.
    done = true;
    for (const auto& callback : std::exchange(completed, {})) {
        Guarded(nullptr, "a resource load's completion", [&] { callback(*this); });
    }
}

std::shared_ptr<ResourceLoad> LoadResourceInBackground(std::string_view path) {
    auto load = std::make_shared<ResourceLoad>(std::string(path));
    // A template takes precedence over a file of the same path. With neither, `reading` stays
    // invalid and `Update` treats the load as ready.
    if (!HasTemplate(path) && FindResource(path)) {
        load->reading = std::async(std::launch::async,
                                   [file = std::string(path)] { return FindResourceText(file); });
    }
    pending.push_back(load);
    return load;
}

void ResourceLoads::Update() {
    // Loads that complete here may start others, which wait for the next frame.
    std::vector<std::shared_ptr<ResourceLoad>> due;
    std::erase_if(pending, [&](const std::shared_ptr<ResourceLoad>& load) {
        const bool ready =
            !load->reading.valid() ||
            load->reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (ready) due.push_back(load);
        return ready;
    });
    for (const auto& load : due) {
        if (load->reading.valid()) {
            try {
                // `get` rethrows what the worker threw. The load still completes, without text.
                load->text = load->reading.get();
            } catch (const std::exception& error) {
                LogError("The resource \"{}\" could not be read: {}", load->path, error.what());
            }
        } else {
            load->asset = FindTemplate(load->path);
        }
        load->Complete();
    }
}

void ResourceLoads::Reset() {
    for (const auto& load : pending) {
        // Waits explicitly because a caller may still hold the load, in which case clearing the
        // list would not end its reading. No callbacks run.
        if (load->reading.valid()) load->reading.wait();
    }
    pending.clear();
}

}  // namespace engine
