/*
 * Creates the HUD's canvas with `UIBattle` on it and fills that component's fields from three
 * sources: the widgets made here, the core's stage and manager, and the panels of the board. The
 * core and the board therefore have to be built first. The fire button is the exception to the
 * canvas, as it hangs from the board's ammunition view. The top panel is handed back so that more
 * can be added to it.
 */
#include "content/scenes/battle_hud.h"

#include "battle/flow/game_battle_manager.h"
#include "battle/overlays/unit_boss_hp_bar.h"
#include "content/scenes/battle_core.h"
#include "content/scenes/board_view.h"
#include "content/theme/buttons.h"
#include "content/theme/readouts.h"
#include "content/theme/sort_order.h"
#include "engine/ui/canvas.h"
#include "screens/battle/hold_trigger.h"
#include "screens/battle/ui_battle.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

/// Darkens the top of the field, so that the counters stand out from any map.
constexpr Color Dusk = Color::Hex(0x5A2A4A, 0.44f);
/// The tray is as wide as the screen, and has to clear it.
constexpr float TrayTravel = 1100;

void AddCounters(UIBattle& hud, SceneObject& panel) {
    // Starts at 240 because `AddBattlePanels` puts two buttons to the left of it, the second of
    // which ends at 208.
    Label& gold = AddCounter(panel, "Gold", At(240, 42, 152, 60), "icon_reward_GO").label;
    gold.style = text::Counter.Golden().style;
    hud.txtGold = gold;

    hud.txtWave = AddPlaque(panel, "Wave", At(407, 23, 306, 101), "").label;

    const LabelledBar base = AddLabelledBar(panel, "BaseHP", At(770, 44, 290, 56), Hue::Red);
    AddIcon(base.track, "Icon", LeftCenter(-42, 84, 84), "icon_heart");
    hud.textBaseHP = base.label;
    hud.imgBaseHP = base.fill;

    const Counter zombies = AddCounter(panel, "ZombiesLeft", At(940, 140, 120, 54), "icon_zombie");
    hud.textZombieRemain = zombies.label;
    hud.tranZombieRemain = zombies.plate.Object();
}

/// On the near verge, where it hides no zombie.
UnitBossHPBar& AddBossBar(SceneObject& canvas) {
    // The top edge is at 810 - 80 = 730 and the bar is 46 tall, so it ends at 776, still within
    // the field.
    const Bar bar =
        AddBar(canvas, "BossBar", TopCenter(BattleViewHeight - 80, 640, 46), Hue::Violet);
    Image& loss = AddStrip(bar.track, "Loss", Stretched(6), "capsule", palette::Cream);
    // As first sibling the strip lies beneath the fill, and its cream shows only where it is
    // longer than the fill.
    loss.Object().SetAsFirstSibling();
    AddText(bar.track, "Text", Stretched(), "BOSS", text::Body.Sized(30));
    AddIcon(bar.track, "Icon", LeftCenter(-44, 80, 80), "icon_skull");

    auto& boss = bar.track.Object().Add<UnitBossHPBar>();
    boss.sprFG_HP = bar.fill;
    boss.sprFG_Damage = loss;
    return boss;
}

void AddFireButton(UIBattle& hud, SceneObject& band) {
    const IconTextButton fire = AddIconTextButton(band, "BtnFreeFire", BottomCenter(54, 752, 192),
                                                  Hue::Red, "icon_aim", "HOLD TO FIRE");
    SceneObject& button = fire.button.Object();
    // Negative insets make the socket larger than the button, by 20 at each side, and as first
    // sibling it stays behind the button's face.
    AddPicture(button, "Socket", Stretched(-20, -14, -20, -18), "fire_socket")
        .Object()
        .SetAsFirstSibling();
    hud.btnFreeFire = fire.button;
    hud.imgFreeFireCharge = AddBar(fire.body, "Charge", BottomCenter(34, 420, 20), Hue::Gold).fill;

    // Firing lasts as long as the finger is down, so the HUD needs both the press and the release,
    // which a click does not tell apart.
    auto& hold = button.Add<HoldTrigger>();
    hold.OnDown.Add(&hud, &UIBattle::OnHoldDown);
    hold.OnUp.Add(&hud, &UIBattle::OnHoldUp);
}

}  // namespace

BattleHudView AddBattleHud(const BattleCore& core, const BoardView& board) {
    SceneObject& canvas = CreateCanvas("Hud", order::Hud);
    auto& hud = canvas.Add<UIBattle>();
    hud.mapContainer = core.world.mapContainer;
    // Read while the scene is being built, so it takes the value that the manager holds at that
    // moment.
    hud.fullBaseHP = core.manager.baseHP;

    // Added before the counters, so that it darkens the field and not them.
    AddPicture(canvas, "Dusk", AcrossTop(0, 260), "fade", Dusk);
    SceneObject& topPanel = AddGroup(canvas, "TopPanel");
    AddCounters(hud, topPanel);
    hud.unitBossHPBar = AddBossBar(canvas);
    AddFireButton(hud, board.ammoView);

    hud.topUIPanel = topPanel;
    hud.btnSell = board.sellButton;
    hud.highlightUIPanel = board.highlightPanel;
    hud.deployUIPanel = board.deployPanel;
    hud.boardUIPanel = board.boardPanel;
    hud.bottomUIPanel = board.bottomPanel;
    hud.bottomUIOffscreenPosition = TrayTravel;
    return {hud, topPanel};
}

}  // namespace game
