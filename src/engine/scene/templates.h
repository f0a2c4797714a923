#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// Templates by resource path, such as "Models/Zombie/zombie_rat". Letter case is ignored.
namespace engine {

/// `build` fills in a root that is named after the last part of the path. It runs at the first
/// load, and may load other templates.
void RegisterTemplate(std::string_view path, std::function<void(SceneObject& root)> build);

/// Every load of one path gives the same object. A missing template is reported as a failure and
/// gives an empty reference.
Template LoadTemplate(std::string_view path);
/// For a template that may be absent: that is no failure.
Template FindTemplate(std::string_view path);
/// Whether a template is registered there, without building it.
bool HasTemplate(std::string_view path);
/// Every registered path, sorted.
std::vector<std::string> TemplatePaths();

namespace detail {
void ForgetTemplates();
}

}  // namespace engine
