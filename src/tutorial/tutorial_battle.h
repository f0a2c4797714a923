#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game_data/constants/enum_names.h"

namespace game {

enum class TutorialType { Battle, LevelUpTurret };

constexpr std::array<std::string_view, 2> MemberNames(TutorialType) {
    return {"Battle", "LevelUpTurret"};
}

/// What a step waits for: nothing (the tutorial stays on it), a tap on its bubble, a click on a
/// control, or a drag of one thing onto another.
enum class TutorialBattleType { None, IsConversation, IsClick, IsDrag };

constexpr std::array<std::string_view, 4> MemberNames(TutorialBattleType) {
    return {"None", "IsConversation", "IsClick", "IsDrag"};
}

/// One line of guide text.
struct ConversationData {
    /// May hold the label's tags.
    std::string text;
    /// The top bubble, else the bottom one.
    bool isTop = false;

    bool operator==(const ConversationData&) const = default;
};

/// One step of a tutorial.
struct TutorialBattleData {
    /// Only the first line is ever shown.
    std::vector<ConversationData> textConversation;
    /// The object that the step is about: the control to press, the piece to drag. Under a lock it
    /// is the one control left usable.
    std::string btnForceClick;
    /// Where a drag goes; for a forced drop, the name that the board's tiles share.
    std::string btnForceClickTo;
    TutorialBattleType type = TutorialBattleType::None;
    /// Kept with the step, but nothing reads it.
    bool isShowHand = false;
    /// The step begins by locking every control but `btnForceClick`.
    bool isForceClick = false;
    /// Picks the step's own logic; empty for the plain behaviour of its type.
    std::string FunctionCheck;
    /// A screen element to show in the spotlight; empty for none.
    std::string SpotlightObjectName;
    /// For a click step on a screen that may not be there: when no usable control of that name
    /// turns up within a second, the step is passed over.
    bool skipIfMissing = false;

    bool operator==(const TutorialBattleData&) const = default;
};

/// A whole tutorial, as authored.
struct TutorialBattle {
    TutorialType tutorialType = TutorialType::Battle;
    std::vector<TutorialBattleData> listTutorialBattleData;

    bool operator==(const TutorialBattle&) const = default;
};

/// Reads a tutorial written as JSON, with the records' field names as members and the enumerations
/// by name. A member that is absent keeps its default; one that is unknown is an error, so that a
/// misspelt name is caught. Throws `engine::ResourceError` with the source's name and the reason.
TutorialBattle ParseTutorialBattle(std::string_view text, std::string_view sourceName);
/// The tutorial in that resource, such as "Tutorials/Battle".
TutorialBattle LoadTutorialBattle(std::string_view path);

}  // namespace game
