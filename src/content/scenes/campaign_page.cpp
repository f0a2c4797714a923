#include "content/scenes/campaign_page.h"

#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game_data/constants/game_layer.h"
#include "game_data/constants/game_tag.h"
#include "screens/menu/ui_campaign.h"
#include "screens/menu/ui_continue_battle.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

/// The island is built to be seen from here, relative to its own middle.
constexpr Vec3 EyeOffset{34.4f, 18.4f, 0};
constexpr Vec3 EyeTarget{0, 0.7f, 0};
constexpr float FieldOfView = 22;
constexpr Vec2 StageSize{1080, 960};
/// The island stands just over the rewards, and a taller screen shows more sky above it.
constexpr float StageBottom = 500;
/// Relative to "enemy_spawner", in the island's own turn (+x toward the turret): the first, where a
/// boss goes, at the back; the second, which may be a boss too, further along the road; the third
/// in front. Spread out so, no one hides another or the map.
const std::vector<Vec3> ZombieSpots{{-1.2f, 0, -2.4f}, {3.4f, 0, -1.8f}, {-0.2f, 0, 1.9f}};

/// The side buttons' rows, and the margin that keeps them off the screen's edges.
constexpr float SideRowTops[] = {390, 570};
constexpr float SideMargin = 24;
constexpr float SideSize = 128;
/// Where every side row comes to rest, 50 to the right of its place.
constexpr float SideRest = 50;

struct SideButton {
    const char* name;
    const char* icon;
    const char* caption;
};

constexpr SideButton LeftButtons[] = {{"BtnDaily", "icon_daily", "Daily"},
                                      {"BtnQuests", "icon_quest", "Quests"}};
constexpr SideButton RightButtons[] = {{"BtnRanking", "icon_cup", "Ranking"},
                                       {"BtnGallery", "icon_zombie", "Zombies"}};

SceneObject& AddStage(UICampaign& campaign, Parent page) {
    RectTransform& viewport =
        AddGroup(page, "Stage", BottomCenter(StageBottom, StageSize.x, StageSize.y)).Rect();

    SceneObject& eye = CreateObject("Camera", EyeOffset);
    eye.tag = GameTag::MainCamera;
    eye.LookAt(EyeTarget);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = FieldOfView;
    camera.viewport = viewport;
    camera.layers = ~MaskOf(GameLayer::Battlefield);
    camera.sortOrder = order::World;

    campaign.mapContainer = CreateObject("MapContainer");
    campaign.enemyPositions = ZombieSpots;
    return viewport.Object();
}

/// A row as wide as the screen, which slides; its button keeps to one edge.
SceneObject& AddSideRow(UICampaign& campaign, Parent front, float top, const SideButton& button,
                        bool left) {
    const Place row{.anchorMin = {0, 1},
                    .anchorMax = {1, 1},
                    .position = {SideRest, -top - SideSize / 2},
                    .sizeDelta = {0, SideSize}};
    SceneObject& holder = AddGroup(front, std::string(button.name) + "Row", row);
    const Place place = left ? At(SideMargin - SideRest, 0, SideSize, SideSize)
                             : AtRight(SideMargin + SideRest, 0, SideSize, SideSize);
    const IconTextButton shortcut =
        AddShortcut(holder, button.name, place, button.icon, button.caption);
    (left ? campaign.sideButtons2 : campaign.sideButtons).push_back(holder);
    return shortcut.body.Object();
}

void AddSideButtons(UICampaign& campaign, Parent front) {
    for (size_t i = 0; i < std::size(SideRowTops); ++i) {
        SceneObject& left = AddSideRow(campaign, front, SideRowTops[i], LeftButtons[i], true);
        SceneObject& dot = AddRedDot(left);
        dot.SetActive(false);
        (i == 0 ? campaign.dailyNotification : campaign.questNotification) = dot;
        AddSideRow(campaign, front, SideRowTops[i], RightButtons[i], false);
    }
}

void AddFightButton(UICampaign& campaign, Parent front) {
    constexpr float Bottom = 240;
    constexpr Vec2 Size{580, 180};
    AddPicture(front, "FightGlow", BottomCenter(Bottom - 60, 920, 300), "glow",
               palette::Brass.WithAlpha(0.45f));
    const TextButton fight =
        AddButton(front, "BtnFight", BottomCenter(Bottom, Size.x, Size.y), Hue::Gold, "FIGHT");
    fight.caption.style.size = 112;
    campaign.fightButton = fight.button.Object();
    campaign.startBattleButton = fight.button;
}

void AddRewards(UICampaign& campaign, Parent front) {
    Image& panel = AddPanel(front, "Rewards", BottomCenter(452, 860, 116), Surface::Dark);
    campaign.rewardsPanel = panel.Object();
    campaign.rewardsText =
        AddText(panel, "Text", Stretched(40, 8, 40, 8), "", text::Counter.Tinted(palette::White));
}

void AddContinueOffer() {
    SceneObject& canvas = CreateCanvas("ContinueBattle", order::Popup);
    auto& offer = canvas.Add<UIContinueBattle>();
    const Popup popup = AddPopup(canvas, "ContinuePopup", {860, 560}, "UNFINISHED");
    AddText(popup.panel, "Story", AcrossTop(120, 160, 70),
            "A battle was left before its end. Take it up where it stopped?",
            text::Paragraph.Sized(40));
    const TextButton carry = AddButton(popup.panel, "BtnContinueBattle", BottomCenter(64, 480, 150),
                                       Hue::Green, "CONTINUE");
    carry.button.OnClick.Add(&offer, &UIContinueBattle::OnClickContinueBattle);
    popup.close.OnClick.Add(&offer, &UIContinueBattle::OnClickClose);
    offer.UIContent = popup.root;
}

}  // namespace

CampaignPage AddCampaignPage() {
    SceneObject& canvas = CreateCanvas("Campaign", order::Backdrop);
    SceneObject& page = AddGroup(canvas, "CampaignPage");
    auto& campaign = page.Add<UICampaign>();
    AddSky(page);
    AddStage(campaign, page);

    // Over the diorama, and moving with the page.
    SceneObject& front = AddGroup(page, "Front");
    front.Add<Canvas>(order::Page);
    const Sign banner = AddRibbon(front, "Banner", TopCenter(200, 840, 132), "");
    campaign.chapterBanner = banner.plate.Object();
    campaign.chapterDescriptionText = banner.label;
    AddSideButtons(campaign, front);
    AddRewards(campaign, front);
    AddFightButton(campaign, front);

    AddContinueOffer();
    return {page};
}

}  // namespace game
