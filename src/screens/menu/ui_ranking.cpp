/*
 * Fetches a leaderboard per tab and draws the answer into pooled rows. OpenTab sets the look of
 * the tabs, notes the awaited board in openType and asks the LeaderboardManager; the answer comes
 * back through OnLeaderboardDataReceived, which compares it with openType, stores the rows and the
 * player's own entry, and then fills both views through FillRow. Because openType is the only link
 * between a request and its answer, it has to change with the open tab and be emptied on closing.
 */
#include "screens/menu/ui_ranking.h"

#include <fmt/core.h>

#include "engine/render/text/rich_text.h"
#include "foundation/helpers/game_utils_extras.h"
#include "foundation/lists/game_load_component_utils.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/player/game_data_manager.h"
#include "screens/kit/icons.h"
#include "screens/kit/optional_widgets.h"
#include "screens/menu/ui_menu_buttons.h"

namespace game {

using namespace engine;
using optional_widgets::Show;

namespace {

// These are positions in a row's listText and listImg, so they must follow the order in which the
// row lists its parts.
enum Text { RankText = 0, NameText = 1, ScoreText = 2 };
enum Picture { FlagImage = 0, MedalImage = 1, BoardImage = 2, AvatarImage = 3 };

constexpr float LoadingLingers = 2;

// A null sprite hides the slot, which matters for reused rows that showed a picture before. `at`
// throws when the row has too few images.
void SetPicture(const UICommonComp& row, int slot, const Sprite* sprite) {
    const Ref<Image>& image = row.listImg.at(slot);
    image->sprite = sprite;
    image->Object().SetActive(sprite != nullptr);
}

}  // namespace

void UIRanking::OnEnable() {
    if (scoreBtn) scoreBtn->OnClick.Add(this, &UIRanking::OnScoreButtonClicked);
    if (levelBtn) levelBtn->OnClick.Add(this, &UIRanking::OnLevelButtonClicked);
}

void UIRanking::OnDisable() {
    if (scoreBtn) scoreBtn->OnClick.Remove(this, &UIRanking::OnScoreButtonClicked);
    if (levelBtn) levelBtn->OnClick.Remove(this, &UIRanking::OnLevelButtonClicked);
}

void UIRanking::LoadUI() {
    Show(uiContent, true);
    OnScoreButtonClicked();
    if (const auto bar = UIMenuButtons::Instance()) bar->HideButton();
}

void UIRanking::HideUI() {
    Show(uiContent, false);
    // No board has an empty type, so an answer that arrives after closing no longer matches and is
    // dropped.
    openType.clear();
    if (const auto bar = UIMenuButtons::Instance()) bar->ShowButton();
}

void UIRanking::OnScoreButtonClicked() {
    OpenTab(ScoreBoard);
}

void UIRanking::OnLevelButtonClicked() {
    OpenTab(LevelBoard);
}

void UIRanking::OpenTab(std::string_view type) {
    // Anything other than ScoreBoard is drawn as the level tab.
    const bool score = type == ScoreBoard;
    Show(scoreTabImg, score);
    Show(levelTabImg, !score);
    if (scoreLabel) scoreLabel->color = score ? selectedColor : unselectedColor;
    if (levelLabel) levelLabel->color = score ? unselectedColor : selectedColor;
    currentRankSprite = CommonIcon(score ? "Icon_Score" : "Icon_Level");
    ShowLoadingState(true, "Loading data...");
    // Set before the request, so that an answer given within the call would already match.
    openType = type;
    const auto boards = LeaderboardManager::Instance();
    if (!boards) return;
    boards->FetchLeaderboard(
        [screen = Ref<UIRanking>(this)](const auto& entries, const auto& answered, bool success,
                                        const auto& error) {
            if (screen) screen->OnLeaderboardDataReceived(entries, answered, success, error);
        },
        type);
}

void UIRanking::OnLeaderboardDataReceived(const std::vector<LeaderboardEntry>& entries,
                                          const std::string& type, bool success,
                                          const std::string& errorMessage) {
    // For example, Score is opened and then Level before the first answer: "score" arrives while
    // openType is "level" and must not fill the level tab.
    if (type != openType) return;
    if (!success) {
        const std::string message = "Error while fetching data: " + errorMessage;
        // The error text comes from outside, so it passes through Literal before reaching the
        // label.
        ShowLoadingState(false, Literal(message));
        LogError("{}", message);
        return;
    }
    RankingBoard board = ReadRankingBoard(entries, type, GameDataManager::PlayerMe());
    // Stored before the two loaders run, since both read these members and take no arguments.
    listData = std::move(board.rows);
    playerData = std::move(board.own);
    LoadUserRanking();
    LoadRankingTable();
    ShowLoadingState(false, "Data loaded successfully");
}

// `name` must already have been through Literal; it is set as given, so that the own row can add
// its suffix.
void UIRanking::FillRow(UICommonComp& row, const LeaderboardData& data, std::string name,
                        const Sprite* avatar) const {
    const bool medal = HasMedal(data.rank);
    const Ref<Label>& rank = row.listText.at(RankText);
    rank->SetText(std::to_string(data.rank));
    // The number and the medal share the place: a rank with a medal hides its number.
    rank->Object().SetActive(!medal);
    const auto sprites = SpriteResourceManager::Instance();
    SetPicture(row, MedalImage, medal && sprites ? sprites->GetRankSprite(data.rank) : nullptr);
    row.listText.at(NameText)->SetText(std::move(name));
    row.listText.at(ScoreText)->SetText(GameUtils::StringThousandSeperator(data.score));
    const bool flag = !data.country.empty() && sprites;
    SetPicture(row, FlagImage, flag ? sprites->GetFlagSprite(data.country) : nullptr);
    SetPicture(row, BoardImage, currentRankSprite);
    SetPicture(row, AvatarImage, avatar);
}

void UIRanking::LoadUserRanking() {
    if (!playerInfo) return;
    playerInfo->Object().SetActive(true);
    // The avatar is taken from the local profile, not from the fetched entry.
    FillRow(*playerInfo, playerData, Literal(playerData.name) + "   (YOU)",
            CommonIcon(GameDataManager::PlayerMe().Profile.avatar));
}

void UIRanking::LoadRankingTable() {
    if (!uiRankContent) return;
    GameLoadComponentUtils::LoadCommon(listData, *uiRankContent, [this](int i, UICommonComp& row) {
        const LeaderboardData& data = listData[static_cast<size_t>(i)];
        FillRow(
            row, data, Literal(data.name),
            CommonIcon(data.avatar.empty() ? DefaultRankAvatar : std::string_view(data.avatar)));
    });
}

void UIRanking::ShowLoadingState(bool isLoading, std::string_view message) {
    Show(uiLoading, isLoading);
    if (statusText) statusText->SetText(std::string(message));
    // A timer left from an earlier answer would otherwise hide the loading view of a newer
    // request: a tab opened one second after an answer would lose it a second later.
    hideLoading.Stop();
    if (!isLoading) hideLoading = StartRoutine(HideLoadingLater());
}

Routine UIRanking::HideLoadingLater() {
    co_await Seconds(LoadingLingers);
    Show(uiLoading, false);
}

}  // namespace game
