/*
 * Claims and buys in the main menu by tapping what the widgets show, then checks that the tap took
 * effect. Widgets are read afresh after a press, because the screen may have changed. Purchases
 * are checked against the player's record and claims against the screen; a tap without effect
 * throws `Stuck` rather than being repeated. The skill and garage methods leave their tab open, so
 * `BackToCampaign` has to follow them.
 */
#include "autoplay/menu_player.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace autoplay {

using engine::Vec2;
using nlohmann::json;

namespace {

constexpr const char* DailyDot = "BtnDaily/Face/Body/RedDot";
constexpr const char* QuestsDot = "BtnQuests/Face/Body/RedDot";
constexpr const char* DailyPopup = "DailyRewardPopup";
constexpr const char* RewardShow = "RewardClaimPopup/Content/BtnCloseReward";
constexpr const char* QuestsPopup = "QuestsPopup";
constexpr const char* QuestTabs[] = {"TabDaily", "TabWeekly", "TabAchievements"};

/// A popup's entrance, and the refresh after a press.
constexpr double PopupSeconds = 0.6;
/// The pages' slide and the scroll that follows it.
constexpr double SlideSeconds = 0.8;
/// From the press on a quest's claim to its record.
constexpr double QuestClaimSeconds = 1.1;
constexpr double ScrollSettleSeconds = 0.5;
// These bound loops whose end depends on the game. Passing `MostClaims` or `MostUpgrades` throws
// `Stuck`, while reaching `MostSkillSteps` or passing `MostScrolls` merely ends the buying.
constexpr int MostClaims = 60;
constexpr int MostSkillSteps = 80;
constexpr int MostScrolls = 12;
constexpr int MostUpgrades = 40;

/// A swipe up over the skill tree shows rows further down.
constexpr Vec2 SwipeFrom{540, 700};
constexpr Vec2 SwipeTo{540, 1200};

// Returned by value, so what a caller reads is a snapshot that later presses do not change.
json Player(const Screen& screen) {
    return screen.State().at("player");
}

int SkillPoints(const Screen& screen) {
    return Player(screen).at("Currency").at("SkillPoint").get<int>();
}

// A turret "gatling_turret" gives "Turrets/gatling_turret". The folder in front matches the list
// that `ReadGarage` found the card in.
std::string CardPath(const GarageCard& card) {
    return fmt::format("{}/{}", card.turret ? "Turrets" : "Specials", card.kind);
}

}  // namespace

std::optional<Vec2> MenuPlayer::PressableIn(std::string_view within, std::string_view name) const {
    for (const playtest::Widget& widget : screen.Driver().Widgets()) {
        // `within` may stand anywhere in the path, so a popup's name finds the controls at any
        // depth below it. The first match in the order of the list wins.
        if (widget.pressable != true || widget.path.find(within) == std::string::npos) continue;
        if (widget.name == name) return widget.rect.Center();
    }
    return std::nullopt;
}

bool MenuPlayer::QuestsWaiting() const {
    return screen.Shows(QuestsDot);
}

int MenuPlayer::ClaimDaily() {
    if (!screen.Shows(DailyDot)) return 0;
    screen.Press("BtnDaily", PopupSeconds);
    screen.WaitFor([&] { return PressableIn(DailyPopup, "BtnClaim").has_value(); }, PopupSeconds,
                   "the daily reward's BtnClaim, which its red dot promised");
    // The dereference relies on the wait before it, which ends only once the button is found or in
    // `Stuck`.
    screen.Tap(*PressableIn(DailyPopup, "BtnClaim"));
    screen.Driver().Step(PopupSeconds);
    if (screen.Shows("DailyRewardPopup/Panel/BtnClaim")) {
        throw Stuck("The daily reward's BtnClaim was pressed, but it stayed on the screen");
    }
    // The reward's show closes by itself; a tap only shortens it.
    screen.PressIfPressable(RewardShow);
    // Ten times 0.6 allows the show 6 seconds to end, whether or not the tap shortened it. The
    // popup is closed only after that.
    screen.WaitFor([&] { return !screen.Shows(RewardShow); }, PopupSeconds * 10,
                   "the daily reward's show to end");
    Close(DailyPopup);
    return 1;
}

int MenuPlayer::ClaimQuests() {
    // The screen is opened whether or not the red dot shows; a caller that wants to spare the
    // visit asks `QuestsWaiting` first.
    screen.Press("BtnQuests", PopupSeconds);
    screen.WaitFor([&] { return screen.Shows("QuestsPopup/Panel/Tabs/TabDaily"); }, PopupSeconds,
                   "the quests screen");
    int claims = 0;
    for (const char* tab : QuestTabs) {
        // A tab that cannot be pressed is not an error: whatever the screen shows then is still
        // searched for claims.
        if (const std::optional<Vec2> at = PressableIn(QuestsPopup, tab)) screen.Tap(*at);
        screen.Driver().Step(PopupSeconds);
        claims += ClaimQuestRows();
        // The stars of the week's quests are credited with them, and fill its milestones.
        claims += ClaimMilestones();
    }
    screen.Shot(fmt::format("chapter{}_quests", ChapterOf(screen.State())));
    Close(QuestsPopup);
    return claims;
}

int MenuPlayer::ClaimQuestRows() {
    int claims = 0;
    // Claimable rows come first, and a row that has been claimed cannot be pressed again.
    while (const std::optional<Vec2> at = PressableIn(QuestsPopup, "BtnClaim")) {
        // Counted before the tap, so 60 claims go through and a 61st offer throws. The count
        // starts again for each tab.
        if (++claims > MostClaims) {
            throw Stuck(fmt::format("The quests screen offered more than {} claims", MostClaims));
        }
        screen.Tap(*at);
        // This comes before the step below, since after the refresh another claimable row might
        // lie at the same point and look like a failed claim. A button at a different point
        // belongs to another row and is no failure.
        if (PressableIn(QuestsPopup, "BtnClaim") == at) {
            throw Stuck("A quest's BtnClaim could still be pressed right after its claim");
        }
        screen.Driver().Step(QuestClaimSeconds);
    }
    return claims;
}

int MenuPlayer::ClaimMilestones() {
    int claims = 0;
    // One milestone is tapped per round, the leftmost first, and the list is read again before the
    // next.
    for (std::vector<Vec2> ready = ReadyMilestones(screen.Driver().Widgets()); !ready.empty();
         ready = ReadyMilestones(screen.Driver().Widgets())) {
        if (++claims > MostClaims) {
            throw Stuck(
                fmt::format("The quests screen offered more than {} milestones", MostClaims));
        }
        const size_t before = ready.size();
        screen.Tap(ready.front());
        screen.Driver().Step(PopupSeconds);
        // The number must fall: of three that were ready, at most two may be left after the tap.
        if (ReadyMilestones(screen.Driver().Widgets()).size() >= before) {
            throw Stuck("A star milestone that was ready stayed so after it was pressed");
        }
    }
    return claims;
}

int MenuPlayer::BuySkills() {
    // Without points nothing can be bought, so the tab is not even opened.
    if (SkillPoints(screen) == 0) return 0;
    screen.Press("TabSkills", PopupSeconds);
    screen.Driver().Step(SlideSeconds);
    int bought = 0;
    int scrolls = 0;
    std::vector<int> shownBefore;
    for (int step = 0; step < MostSkillSteps; ++step) {
        const std::vector<SkillRow> rows = ReadSkillTree(screen.Driver().Widgets());
        const SkillMove move = PlanSkills(rows);
        if (move.kind == SkillMove::Kind::Done) break;
        if (move.kind == SkillMove::Kind::ScrollOn) {
            // The ids shown are kept from one swipe to the next. The first swipe is made without a
            // comparison, as there is nothing yet to compare with.
            std::vector<int> shown;
            for (const SkillRow& row : rows) shown.push_back(row.id);
            // A swipe that shows the same rows has met the end of the tree.
            if (++scrolls > MostScrolls || (scrolls > 1 && shown == shownBefore)) break;
            shownBefore = shown;
            screen.Drag(SwipeFrom, SwipeTo);
            screen.Driver().Step(ScrollSettleSeconds);
            continue;
        }
        // `move.id` was taken from these same rows, so the search finds it.
        const auto row = std::ranges::find(rows, move.id, &SkillRow::id);
        // The points are noted before the tap, because the check after it needs both signs of a
        // purchase: the row is owned and the points have gone down.
        const int points = SkillPoints(screen);
        screen.Tap(row->at);
        if (!OwnsSkill(Player(screen), move.id) || SkillPoints(screen) >= points) {
            throw Stuck(fmt::format(
                "Skill{} showed its price in green, but pressing it bought nothing", move.id));
        }
        ++bought;
        screen.Driver().Step(PopupSeconds);
    }
    if (bought > 0) screen.Shot(fmt::format("chapter{}_skills", ChapterOf(screen.State())));
    return bought;
}

int MenuPlayer::UpgradeGarage(const EndUse& used) {
    // `PickUpgrade` passes over kinds without use, so with none used the visit could buy nothing.
    if (used.empty()) return 0;
    screen.Press("TabGarage", PopupSeconds);
    screen.Driver().Step(SlideSeconds);
    int bought = 0;
    for (;;) {
        const std::vector<GarageCard> cards = ReadGarage(screen.Driver().Widgets());
        const std::optional<std::string> pick = PickUpgrade(cards, used);
        if (!pick) break;
        // The 41st pick throws before it is bought; up to 40 upgrades are made in one visit.
        if (++bought > MostUpgrades) {
            throw Stuck(fmt::format("The garage went on offering upgrades past {}", MostUpgrades));
        }
        // The pick comes from `cards`, so the search finds it, and the card passed on stays valid
        // until the round ends. The next round reads the garage again, since a purchase can change
        // what is affordable.
        Upgrade(*std::ranges::find(cards, *pick, &GarageCard::kind));
    }
    if (bought > 0) screen.Shot(fmt::format("chapter{}_garage", ChapterOf(screen.State())));
    return bought;
}

void MenuPlayer::Upgrade(const GarageCard& card) {
    const std::string_view popup = card.turret ? "TurretInfoPopup" : "ItemInfoPopup";
    screen.Press(CardPath(card), PopupSeconds);
    screen.WaitFor([&] { return PressableIn(popup, "BtnUpgrade").has_value(); }, PopupSeconds,
                   fmt::format("the BtnUpgrade of {}", card.kind));
    // A piece without a record counts as level 1, so its first upgrade must bring the record to 2
    // or more to pass the check below.
    const int level = OwnedLevel(Player(screen), card.kind);
    screen.Tap(*PressableIn(popup, "BtnUpgrade"));
    screen.Driver().Step(PopupSeconds);
    if (OwnedLevel(Player(screen), card.kind) <= level) {
        throw Stuck(fmt::format(
            "The garage showed the next level of {} as paid for, but BtnUpgrade left it at {}",
            card.kind, level));
    }
    // The popup must be gone before the next card is pressed on the garage beneath it.
    Close(popup);
}

void MenuPlayer::Close(std::string_view popup) {
    // The close button may not be pressable yet while the popup is still changing, so it is waited
    // for rather than tapped at once.
    screen.WaitFor([&] { return PressableIn(popup, "BtnClose").has_value(); }, PopupSeconds,
                   fmt::format("the BtnClose of {}", popup));
    screen.Tap(*PressableIn(popup, "BtnClose"));
    screen.WaitFor([&] { return !screen.Shows(popup); }, PopupSeconds * 2,
                   fmt::format("{} to close", popup));
}

void MenuPlayer::BackToCampaign() {
    // The wait for the slide is spent only if the tab was pressed, so a call that finds nothing to
    // press costs no game time here.
    if (screen.PressIfPressable("TabCampaign")) screen.Driver().Step(SlideSeconds);
}

}  // namespace autoplay
