#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "autoplay/board_plan.h"
#include "engine/core/math.h"
#include "playtest/widgets.h"

namespace autoplay {

/// A card of the garage as it shows.
struct GarageCard {
    /// The piece that it stands for: "gatling_turret", "End_rocket".
    std::string kind;
    bool turret = false;
    bool locked = false;
    /// Its red dot: what the player holds pays for the next level.
    bool affordable = false;
    /// A turret's shards pay for its next level, which there is. Special pieces take gems alone,
    /// so theirs always do.
    bool enoughShards = false;
};

/// The garage's cards among the widgets, in the order in which they are drawn.
std::vector<GarageCard> ReadGarage(const std::vector<playtest::Widget>& widgets);

/// The kind to upgrade next, or none. Only the kinds that the bot has used count, the most used
/// first, and a turret before a special piece used as much. The first of them that is paid for is
/// bought; but a turret that has its shards and waits only for gems keeps the gems for itself from
/// those ranked after it.
std::optional<std::string> PickUpgrade(const std::vector<GarageCard>& cards, const EndUse& used);

/// A row of the skill tree as it shows: a node that adds to a bonus, or a stage that unlocks
/// special pieces.
struct SkillRow {
    enum class State { Bought, ForSale, Later };

    int id = 0;
    bool stage = false;
    State state = State::Later;
    /// The centre of its button.
    engine::Vec2 at{0};
};

/// The rows whose button and price show, in the order in which they are drawn. The root row, which
/// sells nothing, has neither.
std::vector<SkillRow> ReadSkillTree(const std::vector<playtest::Widget>& widgets);

/// The next thing to do on the skill tree.
struct SkillMove {
    enum class Kind {
        /// Press the button of row `id`.
        Buy,
        /// Every row shown is bought: what is for sale lies further down.
        ScrollOn,
        Done,
    };
    Kind kind = Kind::Done;
    int id = 0;
};

/// Buys what is for sale, a stage before the nodes, since it brings new pieces, and otherwise the
/// earliest row; scrolls on while every row shown is bought; is done once a row shown waits for
/// more points or an earlier row.
SkillMove PlanSkills(const std::vector<SkillRow>& rows);

/// The centres of the week's star milestones that are ready to claim, left to right.
std::vector<engine::Vec2> ReadyMilestones(const std::vector<playtest::Widget>& widgets);

/// The level of a turret or special piece in the `player` member of the state: 1 until bought.
int OwnedLevel(const nlohmann::json& player, std::string_view kind);
/// Whether the `player` member of the state holds the skill-tree row as bought.
bool OwnsSkill(const nlohmann::json& player, int id);

}  // namespace autoplay
