#pragma once

#include <span>
#include <string>

#include "pipe_board/paths/board_paths.h"

/// The estimate of the ammunition that an end piece will get, as its label shows it in a setup
/// phase. It is a guide for the player, not a forecast of the flow: see `CalculateAmmoForPath`.
namespace game {

/// What the estimate needs to know of a piece.
struct PieceGain {
    bool doubles = false;
    int level = 1;
};

PieceGain GainOf(const PipeLine& piece);

struct FlowSettings {
    int baseAmmo = 1;
    float bubbleSpeed = 1;
    /// Seconds between two releases.
    float interval = 1;
};

/// What a bubble of `startAmmo` carries after the pieces between the first and the last. Unlike
/// the flow, this leaves out a doubler's own level.
int CalculateAmmoForPath(std::span<const PieceGain> pieces, int startAmmo);

/// In the turret's own ammunition for a turret end; 0 for an end without a path.
float EstimateAmmoPerSecond(const BoardPaths& paths, const PipeLine& end, const FlowSettings& flow);

/// "2/s" for a whole rate, "1.25/s" for any other.
std::string AmmoRateText(float rate);

}  // namespace game
