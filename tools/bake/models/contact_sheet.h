#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace bake {

struct SheetOptions {
    /// Paths under Models/; a folder stands for all that it holds.
    std::vector<std::string> models;
    float turn = 35;
    float pitch = 19;
    /// The width of one picture.
    int size = 320;
    int columns = 6;
    /// A row of frames for each of these.
    std::vector<std::string> clips;
    /// A picture for each level of detail.
    bool levels = false;
    /// From the battle's camera, with the model where and as it is.
    bool battle = false;
};

/// Pictures of models side by side, for whoever edits them. Prints their triangle counts too.
engine::Picture ContactSheet(const SheetOptions& options);

}  // namespace bake
