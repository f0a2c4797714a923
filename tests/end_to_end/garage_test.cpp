/*
 * Plays the garage tab of the real game: turret and special cards, their popups, and what an
 * upgrade costs, changes and saves. A test shapes the fixture's `player`, OpenGarage writes it as
 * the save and goes to the tab, and taps then drive the popups. Edits to `player` after that don't
 * reach the running game; those go through Live. Screen texts and sprites show the result at once,
 * while stored values are read after Quit. The last two tests leave the garage, one for a battle
 * and one for the pipes popup.
 */
#include <nlohmann/json.hpp>

#include "end_to_end/board_test.h"
#include "engine/scene/world.h"
#include "game_data/config/config_bonus_pipe.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/game_data_manager.h"
#include "game_data/player/item_inventory_data.h"
#include "game_data/player/player_json.h"
#include "pipe_board/pipe_line.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/tile_pipe.h"
#include "screens/menu/ui_garage_item_info.h"
#include "screens/menu/ui_menu_buttons.h"

namespace test {
namespace {

namespace ItemHero = game::ItemHero;
using game::ItemInventoryData;
using nlohmann::json;

/// A tab's slide, a popup's refresh or a count-up.
constexpr double ShortWait = 0.6;

// In the order of the cards, which is also the order in which the popup's BtnNext goes through
// them.
const std::vector<std::string> FirstItems = {"End_rocket", "End_car", "End_mine", "End_freeze"};

class GarageTest : public BoardTest {
protected:
    GarageTest() {
        player.Data.KeyTutorial = {.tutorialLevelUpTurret = true, .tutorialBattle = true};
    }

    // Tier is written as given and is not derived from the level: level 4 without a fourth
    // argument is stored as tier 1. The id must name a turret of the inventory, as the entry is
    // dereferenced unchecked.
    void SetTurret(std::string_view id, int level, int shards, int tier = 1) {
        ItemInventoryData& turret = *player.Inventory.GetItemInstance(id);
        ItemHero::SetLevel(turret, level);
        ItemHero::SetShards(turret, shards);
        ItemHero::SetTier(turret, tier);
    }

    /// Saves `player`, opens the main menu and goes to the garage.
    void OpenGarage() {
        // The save has to exist before Start, which builds the game on the folder.
        folder.Write("save.json", SaveFileOf(player));
        Start("scene_main_menu");
        game->Step(SettleSeconds);
        game->Tap("TabGarage");
        game->Step(ShortWait);
    }

    // Waits after the tap so that the popup has filled in before a test reads it.
    void Open(std::string_view card) {
        game->Tap(card);
        game->Step(ShortWait);
    }
    void Press(std::string_view control) {
        game->Tap(control);
        game->Step(ShortWait);
    }

    // Follows the convention of Text: "" for a widget without a sprite, "hidden" for one that is
    // not on the screen.
    std::string Sprite(std::string_view widget) const {
        const auto found = game->Find(widget);
        return found ? found->sprite.value_or("") : "hidden";
    }
    /// Whether the box of one widget starts where that of the other, on its left, ends.
    bool RightOf(std::string_view widget, std::string_view left) const {
        // Boxes that just touch pass. Both widgets must be on the screen, because neither result
        // is tested before use.
        return game->Find(widget)->rect.min.x >= game->Find(left)->rect.Max().x;
    }
    // Stricter than Shows: a button can be drawn and still refuse a press, as the arrows do at the
    // ends of a list.
    bool Pressable(std::string_view control) const {
        return game->FindPressable(control).has_value();
    }

    /// Of a card's parts: "gatling_turret/Face/Card/Title".
    static std::string Turret(std::string_view id, std::string_view part = {}) {
        return Part(fmt::format("Turrets/{}/Face/Card", id), part);
    }
    static std::string Item(std::string_view id, std::string_view part = {}) {
        return Part(fmt::format("Specials/{}/Face/Card", id), part);
    }
    // Adds the slash only when there is a part, so Turret("canon_turret") is the path of the card
    // itself, whose sprite is its background.
    static std::string Part(std::string whole, std::string_view part) {
        return part.empty() ? whole : whole + "/" + std::string(part);
    }
    // The popup's name goes in twice: "TurretInfo" and "Title/Text" give
    // "TurretInfo/TurretInfoPopup/Panel/Title/Text".
    static std::string Popup(std::string_view popup, std::string_view part) {
        return fmt::format("{0}/{0}Popup/Panel/{1}", popup, part);
    }
    static std::string TurretInfo(std::string_view part) { return Popup("TurretInfo", part); }
    static std::string ItemInfo(std::string_view part) { return Popup("ItemInfo", part); }

    /// The card names in the order in which they are drawn.
    std::vector<std::string> Cards(std::string_view section) const {
        std::vector<std::string> names;
        const std::string parent = fmt::format("Content/{}", section);
        for (const playtest::Widget& widget : game->Widgets()) {
            const auto at = widget.path.rfind('/');
            // Keeps direct children only. For ".../Content/Turrets/canon_turret" the path up to
            // the last slash ends with the parent, while for the Face inside that card it ends
            // with the card's name.
            if (widget.path.substr(0, at).ends_with(parent)) names.push_back(widget.name);
        }
        return names;
    }

    // The dot on the tab bar, which is separate from the RedDot on each card.
    bool GarageDot() const {
        return game::UIMenuButtons::Instance()->notificationGarage->IsActive();
    }
    // The player inside the running game. Changes made here count at once for the game's own
    // checks, but a card or popup shows them only when it is built again.
    static game::ClientDataPlayer& Live() { return game::GameDataManager::PlayerMe(); }

    /// The stored fields of an inventory entry.
    json SavedEntry(std::string_view list, std::string_view id) const {
        // Copied into a local so that the loop doesn't run over part of a temporary. Saved reads
        // the file, so call this after Quit, when the file is complete.
        const json entries = Saved()["Inventory"][list];
        for (const json& entry : entries) {
            if (entry["itemId"] == id) return entry["customData"];
        }
        // A missing entry gives JSON null, which makes the comparison in the test fail with a
        // readable message.
        return nullptr;
    }
};

TEST_F(GarageTest, ANewPlayerHasEveryTurretAtLevelOneAndTheFirstOnesUnlocked) {
    OpenGarage();
    // Each tab has its own currency bar, so this pair tells that the tab really changed.
    EXPECT_TRUE(Shows("GarageCurrency/Gems"));
    EXPECT_FALSE(Shows("CampaignCurrency/Gems"));
    EXPECT_THAT(
        Cards("Turrets"),
        testing::ElementsAre("gatling_turret", "canon_turret", "shotgun_turret", "flame_turret",
                             "tesla_turret", "laser_turret", "missile_turret", "sniper_turret"));
    const std::vector<std::string> specials = Cards("Specials");
    // Stops the test if there are fewer, since the next line takes the first four by iterator.
    // Further specials may follow them.
    ASSERT_GE(specials.size(), FirstItems.size());
    EXPECT_EQ(std::vector(specials.begin(), specials.begin() + 4), FirstItems);

    EXPECT_EQ(Text(Turret("gatling_turret", "Title")), "GATLING");
    EXPECT_EQ(Text(Turret("gatling_turret", "Level/Number")), "1");
    EXPECT_EQ(Text(Turret("gatling_turret", "Foot/Shards/Text")), "0/5");
    EXPECT_EQ(Sprite(Turret("gatling_turret", "Window/Picture")), "gatling_turret_lv1");
    EXPECT_EQ(Sprite(Turret("gatling_turret")), "card_blue");
    EXPECT_FALSE(Shows(Turret("gatling_turret", "Window/Lock")));

    // A locked card loses its colour and its level but still counts shards.
    EXPECT_EQ(Sprite(Turret("canon_turret")), "card_grey");
    EXPECT_TRUE(Shows(Turret("canon_turret", "Window/Lock")));
    EXPECT_FALSE(Shows(Turret("canon_turret", "Level")));
    EXPECT_EQ(Text(Turret("canon_turret", "Foot/Shards/Text")), "0/5");

    EXPECT_EQ(Sprite(Item("End_car")), "card_teal");
    EXPECT_FALSE(Shows(Item("End_car", "Window/Lock")));
    EXPECT_EQ(Sprite(Item("End_mine")), "card_grey");
    EXPECT_TRUE(Shows(Item("End_mine", "Window/Lock")));
    EXPECT_FALSE(Shows("RedDot")) << "A new player can afford nothing";
    EXPECT_FALSE(GarageDot());
}

TEST_F(GarageTest, ALatePlayersCardsShowTheirTiersTheTopLevelAndWhatCanBeUpgraded) {
    // Far enough for every turret to be unlocked, the Sniper included, which needs chapter 12.
    player.Statistic.LevelMap = 20;
    player.Currency.SetGem(1'234'567);
    // Four cases for the shard bar: the top level, exactly enough (120 of 120), one too few (34 of
    // 35), and a count far above the need that has to fit beside its icon.
    SetTurret("gatling_turret", 25, 9'999, 3);
    SetTurret("canon_turret", 24, 120, 3);
    SetTurret("shotgun_turret", 7, 34, 2);
    SetTurret("flame_turret", 24, 99'999, 3);
    player.Data.KeySkillTree.unlockedItems = {"End_rocket", "End_car",        "End_mine",
                                              "End_freeze", "End_fire",       "End_wall",
                                              "End_poison", "End_buff_speed", "End_plane"};
    OpenGarage();
    // The top level shows MAX and no dot however many shards are left, here 9,999.
    EXPECT_EQ(Text(Turret("gatling_turret", "Foot/Shards/Text")), "MAX");
    EXPECT_EQ(game->Find(Turret("gatling_turret", "Foot/Shards/Fill"))->fill, 1);
    EXPECT_FALSE(Shows(Turret("gatling_turret", "RedDot")));
    EXPECT_EQ(Sprite(Turret("gatling_turret", "Window/Picture")), "gatling_turret_lv3");
    EXPECT_EQ(Text(Turret("gatling_turret", "Level/Number")), "25");

    EXPECT_EQ(Text(Turret("canon_turret", "Foot/Shards/Text")), "120/120");
    EXPECT_TRUE(Shows(Turret("canon_turret", "RedDot")));
    EXPECT_EQ(Text(Turret("shotgun_turret", "Foot/Shards/Text")), "34/35");
    EXPECT_FALSE(Shows(Turret("shotgun_turret", "RedDot")));
    // Enough shards turn the bar green, with an arrow, and the top level keeps it gold.
    for (const auto& [id, fill, icon] : {std::tuple{"canon_turret", "fill_green", "icon_up"},
                                         {"shotgun_turret", "fill_gold", "icon_shard"},
                                         {"gatling_turret", "fill_gold", "icon_shard"}}) {
        EXPECT_EQ(Sprite(Turret(id, "Foot/Shards/Fill")), fill) << id;
        EXPECT_EQ(Sprite(Turret(id, "Foot/Shards/Icon")), icon) << id;
    }
    EXPECT_EQ(Sprite(Turret("shotgun_turret", "Window/Picture")), "shotgun_turret_lv2");
    for (const std::string& id : Cards("Turrets")) {
        EXPECT_EQ(Sprite(Turret(id)), "card_blue") << id;
        EXPECT_FALSE(Shows(Turret(id, "Window/Lock"))) << id;
    }
    EXPECT_TRUE(Shows(Item("End_rocket", "RedDot")));
    EXPECT_TRUE(GarageDot());
    // Gems are written out in full, without separators or a short form.
    EXPECT_EQ(Text("GarageCurrency/Gems/Text"), "1234567");

    // Large numbers shrink beside their icon and their caption rather than run under them.
    EXPECT_EQ(Text(Turret("flame_turret", "Foot/Shards/Text")), "99999/120");
    EXPECT_TRUE(RightOf(Turret("flame_turret", "Foot/Shards/Text"),
                        Turret("flame_turret", "Foot/Shards/Icon")));
    Open("gatling_turret");
    // The green part is the gain over level 1: 24 levels at 30 each make 720.
    EXPECT_EQ(Text(TurretInfo("MaxHP/Text")), "300 <color=green>+720");
    for (const std::string stat : {"Damage", "MaxHP", "AttackRange"}) {
        EXPECT_TRUE(RightOf(TurretInfo(stat + "/Text"), TurretInfo(stat + "/Caption"))) << stat;
    }
}

TEST_F(GarageTest, ATurretLevelIsBoughtWithGemsAndShardsAndSaved) {
    // One level costs 100 gems and 5 shards here, so 150 and 7 leave 50 and 2. That is too little
    // for the next level at 200 and 10, which is why both dots go out.
    SetTurret("gatling_turret", 1, 7);
    player.Currency.SetGem(150);
    // The daily list has never been read: the upgrade counts all the same.
    player.Data.KeyActivity.achievementQuestProgress = {{313, 3}};
    OpenGarage();
    EXPECT_TRUE(GarageDot());
    EXPECT_TRUE(Shows(Turret("gatling_turret", "RedDot")));

    Open("gatling_turret");
    EXPECT_EQ(Text(TurretInfo("Title/Text")), "Gatling");
    EXPECT_EQ(Text(TurretInfo("Price/GemCost/Text")), "100");
    EXPECT_EQ(Text(TurretInfo("Price/ShardCost/Text")), "5");
    EXPECT_EQ(Text(TurretInfo("Damage/Text")), "20");
    Press("BtnUpgrade");
    EXPECT_EQ(Text("ToastText"), "Upgrade Gatling to level 2");
    EXPECT_TRUE(Played("SFX_Menu_EquipGear"));
    // The log holds the level and shards from before the purchase.
    EXPECT_TRUE(Logged("Upgrade Gatling - 1 - 7"));
    EXPECT_EQ(Text(TurretInfo("Window/Level/Number")), "2");
    EXPECT_EQ(Text(TurretInfo("Shards/Bar/Text")), "2/10");
    EXPECT_EQ(Text(TurretInfo("Price/GemCost/Text")), "200");
    EXPECT_EQ(Text(TurretInfo("Damage/Text")), "20 <color=green>+2");
    EXPECT_EQ(Text(TurretInfo("MaxHP/Text")), "300 <color=green>+30");
    EXPECT_EQ(Text("GarageCurrency/Gems/Text"), "50");
    EXPECT_FALSE(GarageDot());
    // The card behind the popup was rebuilt at once.
    EXPECT_EQ(Text(Turret("gatling_turret", "Level/Number")), "2");
    EXPECT_FALSE(Shows(Turret("gatling_turret", "RedDot")));

    Quit();
    const json saved = Saved();
    EXPECT_EQ(saved["Currency"]["Gem"], 50);
    // Custom data holds its numbers as strings, so "2" is expected and not 2.
    EXPECT_EQ(SavedEntry("listHeroes", "gatling_turret"),
              json({{"lv", "2"}, {"shards", "2"}, {"tier", "1"}}));
    // The daily count starts from nothing and becomes 1, while the achievement goes from 3 to 4.
    // Their number keys are strings in the saved JSON.
    EXPECT_EQ(saved["Data"]["KeyActivity"]["questDailyProgress"]["106"], 1);
    EXPECT_EQ(saved["Data"]["KeyActivity"]["achievementQuestProgress"]["313"], 4);
}

TEST_F(GarageTest, TheLevelThatReachesATierBuysItWhenTheRestPaysForIt) {
    // The level takes 20 of the 45 shards, and the remaining 25 are exactly what the tier takes.
    SetTurret("gatling_turret", 4, 45);
    SetTurret("canon_turret", 4, 20);
    // The cannon is locked before chapter 2, and a locked turret has no upgrade button.
    player.Statistic.LevelMap = 2;
    // 900 pays for the Gatling, 400 for its level and 500 for its tier, and the other 400 is the
    // price of the cannon's level.
    player.Currency.SetGem(900 + 400);
    OpenGarage();
    Open("gatling_turret");
    EXPECT_THAT(Text(TurretInfo("Tiers/Rows/TierRow/Level/Text")), "LV.0");
    Press("BtnUpgrade");
    EXPECT_EQ(Text(TurretInfo("Window/Tier/Text")), "Tier 2");
    EXPECT_EQ(Sprite(TurretInfo("Window/Portrait")), "gatling_turret_lv2");
    // The 25 on the right is what level 6 needs; the 0 shows that the tier was paid from the same
    // shards.
    EXPECT_EQ(Text(TurretInfo("Shards/Bar/Text")), "0/25");
    EXPECT_EQ(Live().Currency.Gem(), 400);

    // 400 gems and 20 shards buy the cannon's level, but leave nothing for its tier.
    Press("BtnNext");
    EXPECT_EQ(Text(TurretInfo("Title/Text")), "Cannon");
    Press("BtnUpgrade");
    EXPECT_EQ(Text(TurretInfo("Window/Level/Number")), "5");
    EXPECT_EQ(Text(TurretInfo("Window/Tier/Text")), "Tier 1");
    EXPECT_EQ(Live().Currency.Gem(), 0);

    Press("BtnClose");
    EXPECT_FALSE(Shows(TurretInfo("Title")));
    EXPECT_EQ(Sprite(Turret("gatling_turret", "Window/Picture")), "gatling_turret_lv2");
    // The picture follows the tier and not the level: the cannon is at level 5 as well but keeps
    // its first one.
    EXPECT_EQ(Sprite(Turret("canon_turret", "Window/Picture")), "canon_turret_lv1");
    Quit();
    EXPECT_EQ(SavedEntry("listHeroes", "gatling_turret"),
              json({{"lv", "5"}, {"shards", "0"}, {"tier", "2"}}));
    EXPECT_EQ(SavedEntry("listHeroes", "canon_turret"),
              json({{"lv", "5"}, {"shards", "0"}, {"tier", "1"}}));
}

TEST_F(GarageTest, RefusalsChargeNothingAndSayWhy) {
    player.Statistic.LevelMap = 20;
    SetTurret("gatling_turret", 1, 0);
    // 125 shards and 2,500 gems would pay the price at this level, so in the last case only the
    // top level stands in the way.
    SetTurret("canon_turret", 25, 125, 3);
    OpenGarage();

    struct Case {
        const char* card;
        int gems;
        const char* refusal;
        bool money;
    };
    // Gems are tested before shards, and the top level after both.
    const Case cases[] = {{"gatling_turret", 99, "Not enough gem", true},
                          {"gatling_turret", 100, "Not enough shards", true},
                          {"canon_turret", 2499, "Not enough gem", true},
                          {"canon_turret", 2500, "Hero max level", false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} with {} gems", each.card, each.gems));
        // Set on the live player because the game is already running, and before the card is
        // opened.
        Live().Currency.SetGem(each.gems);
        Open(each.card);
        // The count covers the whole run, so only the difference belongs to this press. The
        // refusal at the top level is not about money and must stay silent.
        const int before = TimesPlayed("not_enough_money");
        Press("BtnUpgrade");
        EXPECT_EQ(Text("ToastText"), each.refusal);
        EXPECT_EQ(TimesPlayed("not_enough_money") - before, each.money ? 1 : 0);
        EXPECT_EQ(Live().Currency.Gem(), each.gems);
        Press("BtnClose");
    }
    EXPECT_FALSE(Played("SFX_Menu_EquipGear"));
    EXPECT_EQ(Live().Inventory.GetHeroData("canon_turret").level, 25);
    EXPECT_EQ(Text(Turret("canon_turret", "Foot/Shards/Text")), "MAX");
    Quit();
    // `player` still holds what was saved at the start, so this shows that no refusal touched a
    // level or a shard. Only the inventory is compared, since the loop itself changed the gems.
    EXPECT_EQ(Saved()["Inventory"], json::parse(game::PlayerToJson(player))["Inventory"]);
}

TEST_F(GarageTest, ALockedTurretShowsItsChapterAndTheNeighboursCanBeUpgraded) {
    player.Currency.SetGem(500);
    OpenGarage();
    Open("canon_turret");
    // A locked turret has neither price nor button; the line with its chapter appears instead.
    EXPECT_FALSE(Shows("BtnUpgrade"));
    EXPECT_FALSE(Shows(TurretInfo("Price")));
    EXPECT_EQ(Text(TurretInfo("Lock/Text")), "Unlock at Chapter 2");
    EXPECT_TRUE(Pressable("BtnNext"));

    Press("BtnBack");
    EXPECT_EQ(Text(TurretInfo("Title/Text")), "Gatling");
    // The Gatling has no shards here, yet the button can be pressed: what is lacking is told after
    // the press, not by a disabled button.
    EXPECT_TRUE(Pressable("BtnUpgrade"));
    EXPECT_FALSE(Shows(TurretInfo("Lock")));
    EXPECT_FALSE(Pressable("BtnBack")) << "The first turret has none before it";

    // Seven steps lead from the first of the eight turrets to the last.
    for (int i = 1; i < 8; ++i) Press("BtnNext");
    EXPECT_EQ(Text(TurretInfo("Title/Text")), "Sniper");
    EXPECT_EQ(Text(TurretInfo("Lock/Text")), "Unlock at Chapter 12");
    EXPECT_FALSE(Pressable("BtnNext"));

    // The dimmed backdrop closes it too, and the garage is rebuilt.
    Live().Inventory.GetItemInstance("sniper_turret")->customData["shards"] = "3";
    game->Tap({540, 40});
    game->Step(ShortWait);
    EXPECT_FALSE(Shows(TurretInfo("Title")));
    EXPECT_EQ(Text(Turret("sniper_turret", "Foot/Shards/Text")), "3/5");
}

TEST_F(GarageTest, ASpecialPieceIsUpgradedForGemsOnceTheSkillTreeHasUnlockedIt) {
    // Enough for two levels, at 100 and 200, with 50 left over for the third press to be refused.
    player.Currency.SetGem(350);
    OpenGarage();
    Open("End_rocket");
    EXPECT_EQ(Text(ItemInfo("Title/Text")), "Rocket");
    EXPECT_EQ(Text(ItemInfo("Window/Level/Text")), "LV.1");
    EXPECT_EQ(Text(ItemInfo("Damage/Caption")), "Damage");
    EXPECT_EQ(Text(ItemInfo("Damage/Text")), "120");
    EXPECT_EQ(Text(ItemInfo("Ammo/Text")), "12");
    EXPECT_EQ(Text(ItemInfo("Cost/Text")), "20");
    // The button's text keeps its line break and its sprite tag, so the comparison includes both.
    EXPECT_EQ(Text("UpgradeCost"), "UPGRADE \n100 <sprite name=GE>");
    EXPECT_TRUE(Logged("ItemSlotData Found: End_rocket - 1"));

    Press("BtnUpgrade");
    EXPECT_EQ(Text("ToastText"), "Upgrade Rocket to level 2");
    EXPECT_EQ(Text(ItemInfo("Window/Level/Text")), "LV.2");
    EXPECT_EQ(Text(ItemInfo("Damage/Text")), "120 <color=green>+18</color>");
    EXPECT_EQ(Text("UpgradeCost"), "UPGRADE \n200 <sprite name=GE>");
    // The gems left after paying, 350 - 100 = 250, and then the price.
    EXPECT_TRUE(Logged("Item Rocket - level 2 upgraded. Gems: 250/100"));
    Press("BtnUpgrade");
    EXPECT_EQ(Text(ItemInfo("Window/Level/Text")), "LV.3");
    Press("BtnUpgrade");
    EXPECT_EQ(Text("ToastText"), "Not enough gem");
    // The two purchases before it must not have played the sound, as the count covers the whole
    // run.
    EXPECT_EQ(TimesPlayed("not_enough_money"), 1);
    EXPECT_EQ(Live().Currency.Gem(), 50);

    Press("BtnNext");
    EXPECT_EQ(Text(ItemInfo("Title/Text")), "Runaway Car");
    Press("BtnNext");
    EXPECT_EQ(Text(ItemInfo("Title/Text")), "Minefield");
    // Special pieces are opened by the skill tree, so the text names no chapter, unlike that of a
    // turret.
    EXPECT_EQ(Text(ItemInfo("Lock/Text")), "Upgrade skill to unlock");
    EXPECT_FALSE(Shows("BtnUpgrade"));
    EXPECT_FALSE(Shows(ItemInfo("Window/Level")));

    Press("BtnClose");
    EXPECT_EQ(game::UIMenuButtons::Instance()->notificationGarage->IsActive(), false);
    Quit();
    EXPECT_EQ(Saved()["Currency"]["Gem"], 50);
    // A special piece stores a level only, with no shards or tier.
    EXPECT_EQ(SavedEntry("listItems", "End_rocket"), json({{"lv", "3"}}));
}

TEST_F(GarageTest, AnUpgradeMakesTheTurretAndThePieceStrongerInTheNextBattle) {
    SetTurret("gatling_turret", 4, 45);
    // 900 takes the Gatling to level 5 and tier 2, and 100 takes the rocket to level 2.
    player.Currency.SetGem(900 + 100);
    OpenGarage();
    Open("gatling_turret");
    Press("BtnUpgrade");
    Press("BtnClose");
    Open("End_rocket");
    Press("BtnUpgrade");
    Press("BtnClose");

    game->Tap("TabCampaign");
    game->Step(ShortWait);
    game->Tap("BtnFight");
    // The scene changes behind the curtain, and the battle then needs its own time to settle.
    game->Step(CurtainSeconds + SettleSeconds);
    ASSERT_EQ(Scene(), "scene_battle");

    const json start = *std::ranges::find_if(Board()["tiles"], [](const json& tile) {
        // An empty tile has a null piece, which must be ruled out before its type is read.
        return !tile["piece"].is_null() && tile["piece"]["type"] == "Start";
    });
    const int column = start["column"];
    const int row = start["row"];
    // Takes the neighbour at the lower index, or the one at the higher index when the start piece
    // is at the edge: column 3 gives 2, and column 0 gives 1. The row works alike, so both targets
    // stay on the board and apart from each other.
    const int beside = column > 0 ? column - 1 : column + 1;
    const int below = row > 0 ? row - 1 : row + 1;
    Offer({"gatling_turret", "End_rocket"});
    Drag(OfferAt(0), TileAt(beside, row));
    Drag(OfferAt(1), TileAt(column, below));
    const auto rocket = game::PipeLineManager::instance->GetSlot(column, below)->pipe;
    // Stops here if the drag placed nothing, since the next line dereferences the pipe.
    ASSERT_TRUE(rocket);
    // Base damage and the gain of one level, the same 120 and 18 that the garage popup showed.
    EXPECT_EQ(rocket->Damage, 120 + 18);

    StartWave();
    const json turrets = Battle()["turrets"];
    // The rocket is a piece on the board but is not counted among the turrets.
    ASSERT_EQ(turrets.size(), 1u);
    // Level 5 is four levels above the first, so 300 + 120 = 420.
    EXPECT_EQ(turrets[0]["hp"], 300 + 4 * 30) << "Level 5";
    EXPECT_TRUE(engine::FindObject("gatling_turret_lv2")) << "Tier 2";
}

TEST_F(GarageTest, ThePipesPopupStepsThroughItsListAndShowsTheUnlockChapter) {
    // No save is written, so the fixture's `player` plays no part here.
    Start("scene_edit_ui");
    game->Step(SettleSeconds);
    game::UIGarageItemInfo& popup = *game::UIGarageItemInfo::Instance();
    const auto& rows = game::GameConfigManager::ConfigBonusPipe().Records();
    // Opens the popup directly with a single record. Without a list there is nothing to step to,
    // so both arrows must be off.
    popup.LoadUI(&rows.front());
    game->Frames();
    EXPECT_EQ(Text(Popup("PipeInfo", "Title/Text")), "Doubler");
    EXPECT_EQ(Text(Popup("PipeInfo", "Cost/Text")), "25<sprite name=GO>");
    EXPECT_FALSE(Pressable("BtnNext")) << "No list has been given";
    EXPECT_FALSE(Pressable("BtnBack"));
    Press("BtnClose");

    // This button opens the popup with its list, beginning at the first pipe.
    Press("BtnPipes");
    EXPECT_FALSE(Pressable("BtnBack"));
    Press("BtnNext");
    EXPECT_EQ(Text(Popup("PipeInfo", "Title/Text")), "Coin Press");
    EXPECT_FALSE(Pressable("BtnNext")) << "The last pipe";
    EXPECT_TRUE(Pressable("BtnBack"));

    // The open popup doesn't change by itself; stepping back loads the first pipe again, and that
    // is when the lock is worked out.
    Live().Statistic.LevelMap = 0;
    Press("BtnBack");
    EXPECT_EQ(Text(Popup("PipeInfo", "Lock/Text")), "Unlock at Chapter 1");
    EXPECT_FALSE(Shows(Popup("PipeInfo", "Cost")));
    game->Tap({540, 40});
    game->Step(ShortWait);
    EXPECT_FALSE(Shows(Popup("PipeInfo", "Title")));
}

}  // namespace
}  // namespace test
