/*
 * Checks what the battle keeps and announces as units come and go: the lists of live units, the
 * notices of bosses and new zombies, and the floating texts. FakeScreens takes the place of two
 * screen interfaces and records the calls it gets, so it has to be registered before the zombies
 * are added. The text tests read the labels under each layer through TextsUnder.
 */
#include "battle/battle_test.h"
#include "battle/flow/battle_ports.h"
#include "battle/flow/tutorial_hooks.h"
#include "engine/ui/label.h"
#include "game_data/config/config_enemy.h"
#include "game_data/player/game_data_manager.h"

namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using SpawnManagerTest = test::BattleTest;

// Keeps the order in which the labels are found, and the ElementsAre checks depend on it.
std::vector<std::string> TextsUnder(Ref<SceneObject> parent) {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : parent->GetAllInChildren<Label>()) {
        texts.push_back(label->Text());
    }
    return texts;
}

// One component serves both interfaces, so each is registered with the same object. Calls that no
// test asks about do nothing.
struct FakeScreens : Component, BattleHud, NewZombieNotice {
    void ShowBottomPanel() override {}
    void ShowBossHP(Unit& boss) override { bosses.push_back(boss.Properties().PrefabName); }
    void HideBossHP() override {}
    void NotifyNewZombie(const ConfigEnemyRecord& zombie) override {
        notices.push_back(zombie.prefab);
    }

    std::vector<std::string> bosses, notices;
};

TEST_F(SpawnManagerTest, TheLiveListsKeepNoDestroyedUnit) {
    const auto sold = AddTurret("gatling_turret");
    const auto removed = AddTurret("canon_turret");
    EXPECT_TRUE(Battle().DesSpawnTurret(sold));
    // The other turret is still in the list, so this fails as not found. Once the list is empty,
    // the same call reports that no turret is left.
    EXPECT_FALSE(Battle().DesSpawnTurret(sold));
    EXPECT_TRUE(Logged("Turret not found!"));

    DestroyNow(Ref<SceneObject>(removed->Object()));
    DestroyNow(Ref<SceneObject>(AddZombie()->Object()));
    EXPECT_TRUE(SpawnManager::GetActiveHeroList().empty());
    EXPECT_TRUE(SpawnManager::GetActiveCreepList().empty());
    EXPECT_FALSE(Battle().DesSpawnTurret(removed));
    EXPECT_TRUE(Logged("No turret left!"));
}

TEST_F(SpawnManagerTest, AnnouncesBossesAndUnseenKindsOutsideTheTutorial) {
    auto& screens = CreateObject("Screens").Add<FakeScreens>();
    Supplier<BattleHud>::Register(screens);
    Supplier<NewZombieNotice>::Register(screens);
    // Marks the rat as already announced, so only the boss counts as new further down.
    GameDataManager::PlayerMe().Data.KeyActivity.notifiedZombies.insert("zombie_rat");

    // A new player has the battle tutorial pending.
    TutorialHooks& tutorial = *TutorialHooks::Find();
    ASSERT_TRUE(tutorial.isTut);
    // Added while the tutorial is on, so this unseen kind must leave no notice.
    AddZombie("zombie_walker");
    tutorial.isTut = false;
    AddZombie("zombie_rat");
    AddZombie("zombie_Boss");
    // The notice carries the spelling of the config record, while the boss bar gets the name as
    // spawned. A lookup that minded the capital letter would not find the record.
    EXPECT_THAT(screens.notices, ElementsAre("zombie_boss"));
    EXPECT_THAT(screens.bosses, ElementsAre("zombie_Boss"));
}

TEST_F(SpawnManagerTest, AmmunitionTextsOfOneTurretAddUp) {
    const auto first = AddTurret("gatling_turret");
    const auto second = AddTurret("gatling_turret");
    Spawner().SpawnTextAmmo(first, "+2 <sprite name=Bullet>");
    Spawner().SpawnTextAmmo(first, "+3 <sprite name=Bullet>");
    // Puts both turrets in one place, so that texts can only be told apart by their turret: 2 and
    // 3 add up to 5, and the 1 stays separate.
    second->Object().SetPosition(first->Position());
    Spawner().SpawnTextAmmo(second, "+1 <sprite name=Bullet>");
    EXPECT_THAT(TextsUnder(Spawner().contentTextAmmo),
                ElementsAre("+5 <sprite name=Bullet>", "+1 <sprite name=Bullet>"));
}

TEST_F(SpawnManagerTest, TextsGoToTheirLayersAndRemoveThemselves) {
    const auto zombie = AddZombie();
    Spawner().SpawnTextDamage(zombie, 12000, true);
    Spawner().SpawnTextDamage(zombie, 7, false, "#");
    Spawner().SpawnTextInfoPosUI({500, 500, 0}, "+1", Color::Hex(0xFFC233));
    EXPECT_THAT(TextsUnder(Spawner().contentTextDamageCrit), ElementsAre("12000"));
    // The prefix goes before the number, and the colour becomes a tag around the text. Both land
    // in the ordinary layer, in the order they were spawned.
    EXPECT_THAT(TextsUnder(Spawner().contentTextDamage),
                ElementsAre("#7", "<color=#FFC233>+1</color>"));
    // Long enough for the texts to finish and remove themselves without any call from here.
    Run(2.2f);
    EXPECT_EQ(Spawner().contentTextDamage->ChildCount(), 0);
}

}  // namespace
