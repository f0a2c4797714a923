#pragma once

#include <filesystem>

namespace bake {

/// Reads every model, then fills `folder` with the portraits that the resources under Portraits/
/// list in place of the pictures in it. Throws `ResourceError` at the first fault.
void BakePortraits(const std::filesystem::path& folder);

}  // namespace bake
