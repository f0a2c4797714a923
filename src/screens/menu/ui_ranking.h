#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/lists/ui_common_comp.h"
#include "game_data/web/leaderboard_manager.h"
#include "screens/menu/profile_rules.h"

namespace game {

/// The leaderboards: a tab for the campaign's chapters ("score") and one for account levels
/// ("level"). Opening a tab fetches its board and lists it with ranks, medals, names, scores, flags
/// and avatars, and pins the player's own row at the foot. The tab bar hides while it is open.
/// Names come from outside and are shown as written. A row and the own row hold text 0 the rank,
/// text 1 the name and text 2 the score, image 0 the flag, image 1 the medal, image 2 the board's
/// icon and image 3 the avatar.
class UIRanking : public engine::Component {
public:
    static constexpr std::string_view ScoreBoard = "score";
    static constexpr std::string_view LevelBoard = "level";

    engine::Ref<engine::SceneObject> uiContent;
    engine::Ref<engine::Button> scoreBtn;
    engine::Ref<engine::Button> levelBtn;
    engine::Ref<engine::SceneObject> scoreTabImg;
    engine::Ref<engine::SceneObject> levelTabImg;
    /// The tab buttons' captions.
    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Label> levelLabel;
    engine::Color selectedColor = engine::colors::White;
    engine::Color unselectedColor = engine::colors::White;
    /// Both may be absent.
    engine::Ref<engine::SceneObject> uiLoading;
    engine::Ref<engine::Label> statusText;
    engine::Ref<engine::SceneObject> uiRankContent;
    engine::Ref<UICommonComp> playerInfo;

    std::vector<LeaderboardData> listData;
    LeaderboardData playerData;
    const engine::Sprite* currentRankSprite = nullptr;

    void LoadUI();
    void HideUI();
    void OnScoreButtonClicked();
    void OnLevelButtonClicked();
    /// An answer for a tab that is no longer open is dropped.
    void OnLeaderboardDataReceived(const std::vector<LeaderboardEntry>& entries,
                                   const std::string& type, bool success,
                                   const std::string& errorMessage);
    void LoadUserRanking();
    void LoadRankingTable();
    void ShowLoadingState(bool isLoading, std::string_view message);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OpenTab(std::string_view type);
    void FillRow(UICommonComp& row, const LeaderboardData& data, std::string name,
                 const engine::Sprite* avatar) const;
    engine::Routine HideLoadingLater();

    /// The tab whose board is awaited or shown.
    std::string openType;
    engine::RoutineHandle hideLoading;
};

}  // namespace game
