#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace game {

/// An unfinished board, as the player record keeps it so that the battle can be taken up again.
struct DataPipeBattle {
    /// One saved piece.
    struct PipeData {
        engine::Vec2 pos{0};
        /// Euler angles in degrees.
        engine::Vec3 rot{0};
        /// The name of the piece's kind.
        std::string type;
        int level = 0;

        bool operator==(const PipeData&) const = default;
    };

    int chapter = 0;
    int wave = 0;
    int currentGold = 0;
    int currentRoll = 0;
    /// The pieces on the board.
    std::vector<PipeData> pipeSetupData;
    /// The pieces in the tray.
    std::vector<PipeData> pipeOnCreate;

    /// True when there is no board to restore, whatever the tray holds.
    bool IsNullOrEmpty() const { return pipeSetupData.empty(); }

    bool operator==(const DataPipeBattle&) const = default;
};

}  // namespace game
