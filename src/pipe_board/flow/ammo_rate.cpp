/*
 * Estimates how much ammunition per second an end piece will get, and words it for a label. For
 * each path to the end, it reduces the points to the pieces crossed, works out what one bubble
 * would carry and how long it would take. The amounts are added up, the times are averaged, and
 * the total is converted for the turret before the division. Nothing here changes the board.
 */
#include "pipe_board/flow/ammo_rate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "foundation/helpers/saturating.h"
#include "game_data/config/config_hero.h"
#include "pipe_board/pipe_x2.h"

namespace game {
namespace {

/// The bubble speed at which the estimate counts one second for a piece.
constexpr double OnePiecePerSecond = 6;
constexpr float WholeRateTolerance = 0.000001f;
/// The least difference that counts, as a multiple of the smallest positive float.
constexpr float LeastDifference = 8 * std::numeric_limits<float>::denorm_min();

std::vector<PieceGain> GainsOf(const BoardJoints& joints) {
    std::vector<PieceGain> gains;
    for (const BoardJoints::Piece& piece : joints.pieces) {
        gains.push_back(GainOf(*piece.pipe));
    }
    return gains;
}

// A path lists points, so one piece appears as several in a row, such as opening, mid point and
// opening. A gain is added only when the piece changes, because a doubler counted three times
// would give eightfold ammunition.
std::vector<PieceGain> GainsAlong(const Path& path, const BoardJoints& joints,
                                  const std::vector<PieceGain>& gains) {
    std::vector<PieceGain> along;
    along.reserve(gains.size());
    BoardJoints::Index last = BoardJoints::None;
    for (const BoardJoints::Index point : path) {
        const BoardJoints::Index piece = joints.points[point].piece;
        if (piece != last) along.push_back(gains[piece]);
        last = piece;
    }
    return along;
}

double TravelTime(int pieceCount, const FlowSettings& flow) {
    // The first and last pieces take no time, but at least one piece is counted. At speed 3 and
    // interval 1, six pieces take 6 / 3 * 4 + 1 = 9 seconds, and two pieces take 3.
    return OnePiecePerSecond / flow.bubbleSpeed * std::max(pieceCount - 2, 1) + flow.interval;
}

float Converted(int ammo, const ConfigHeroRecord* turret) {
    const int require = turret ? turret->bulletRequire : 1;
    const int convert = turret ? turret->bulletConvert : 1;
    // Fractions are kept: 12 bullets at 5 required and 2 converted give 4.8. A requirement of zero
    // or less gives 0 in place of a division by zero.
    const float conversions = require > 0 ? static_cast<float>(ammo) / require : 0;
    const float real = convert * conversions;
    engine::LogInfo(
        "Real Ammo: {0} - Total Num Bullet: {1} - Bullet Require: {2} - Bullet Convert: {3}", real,
        ammo, require, convert);
    return real;
}

}  // namespace

PieceGain GainOf(const PipeLine& piece) {
    return {dynamic_cast<const Pipe_x2*>(&piece) != nullptr, piece.level()};
}

int CalculateAmmoForPath(std::span<const PieceGain> pieces, int startAmmo) {
    int ammo = startAmmo;
    // Writing i + 1 on the left keeps an empty span from wrapping the unsigned size. Starting with
    // 2, a level 3 piece, a doubler and a level 1 piece give 4, 8 and 8.
    for (size_t i = 1; i + 1 < pieces.size(); ++i) {
        ammo = SaturatingAdd(ammo, pieces[i].doubles ? ammo : std::max(pieces[i].level, 1) - 1);
    }
    return ammo;
}

float EstimateAmmoPerSecond(const BoardPaths& paths, const PipeLine& end,
                            const FlowSettings& flow) {
    const std::vector<Path>& toEnd = paths.To(end);
    if (toEnd.empty()) return 0;

    const std::vector<PieceGain> gains = GainsOf(paths.Joints());
    int ammo = 0;
    double seconds = 0;
    for (const Path& path : toEnd) {
        const std::vector<PieceGain> along = GainsAlong(path, paths.Joints(), gains);
        ammo = SaturatingAdd(ammo, CalculateAmmoForPath(along, flow.baseAmmo));
        seconds += TravelTime(static_cast<int>(along.size()), flow);
    }
    // Two paths that bring 4 and 6 in 3 and 5 seconds give 10 / 4 = 2.5 for an end without a
    // turret.
    return Converted(ammo, end.configTurret) / static_cast<float>(seconds / toEnd.size());
}

std::string AmmoRateText(float rate) {
    const float whole = std::nearbyint(rate);
    // The tolerance grows with the rate, since floats lie further apart as they get larger. The
    // lower bound is needed at a rate of 0, where the strict comparison would otherwise fail and
    // print "0.00/s".
    const float tolerance =
        std::max(WholeRateTolerance * std::max(std::abs(rate), std::abs(whole)), LeastDifference);
    const bool isWhole = std::abs(whole - rate) < tolerance;
    return isWhole ? fmt::format("{:.0f}/s", whole) : fmt::format("{:.2f}/s", rate);
}

}  // namespace game
