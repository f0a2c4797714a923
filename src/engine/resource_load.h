#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// A resource that loads in the background: the template of that path, or else the text of the
/// resource file. It completes at one point of a later frame, on the main thread, never inside the
/// call that started it; a template is built then, a file is read on a worker thread meanwhile. A
/// path with neither, or a file that cannot be read, completes with nothing.
class ResourceLoad {
public:
    explicit ResourceLoad(std::string path) : path(std::move(path)) {}

    const std::string& Path() const { return path; }
    bool IsDone() const { return done; }
    float Progress() const { return done ? 1.0f : 0.0f; }
    /// In the order in which they were added; at once when the load is done already. What one
    /// throws is reported as a failure, and the next still runs.
    void AddCompleted(std::function<void(ResourceLoad&)> callback);

    /// Empty unless it found a template.
    Template Asset() const { return asset; }
    /// Null unless it found a file.
    const std::string* Text() const { return text ? &*text : nullptr; }

private:
    friend struct ResourceLoads;
    friend std::shared_ptr<ResourceLoad> LoadResourceInBackground(std::string_view path);

    void Complete();

    std::string path;
    bool done = false;
    Template asset;
    std::optional<std::string> text;
    std::future<std::optional<std::string>> reading;
    std::vector<std::function<void(ResourceLoad&)>> completed;
};

/// Starts loading the resource at `path`. Never null.
std::shared_ptr<ResourceLoad> LoadResourceInBackground(std::string_view path);

/// For the frame loop.
struct ResourceLoads {
    /// Completes the loads that are ready.
    static void Update();
    /// Abandons every load, after its reading has ended.
    static void Reset();
};

}  // namespace engine
