#include <limits>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/spawn_manager.h"
#include "battle/flow/tutorial_hooks.h"
#include "battle/units/unit_wall.h"
#include "end_to_end/board_test.h"
#include "engine/scene/world.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/specials/pipe_end_mine.h"
#include "pipe_board/specials/pipe_end_wall.h"
#include "pipe_board/specials/pipe_mine_ability.h"

namespace test {
namespace {

using namespace game;
using engine::Ref;
using engine::Vec3;
using testing::Each;
using testing::ElementsAre;

constexpr std::int64_t Plenty = 100'000;
constexpr float Never = 1'000'000;

bool Has(const Unit& unit, EffectType type) {
    return std::ranges::any_of(unit.Effects,
                               [&](const auto& effect) { return effect->EffectType == type; });
}

/// The special weapons in the shipped battle, with the shipped numbers. The Start piece feeds only
/// the special piece, and only when a test says so; the zombies stand where the test puts them.
class Specials : public BoardTest {
protected:
    static PipeLineManager& Manager() { return *PipeLineManager::instance; }
    static PipeLine& Special() { return *Manager().GetSlot(4, 2)->pipe; }

    /// Starts a wave of one walker for each place, and stands them there.
    void Fight(const std::string& kind, const std::vector<Vec3>& places, bool withTurret = false) {
        UseWavesOf(static_cast<int>(places.size()));
        std::vector<Placed> pieces = {{"Start", 2, 2}, {"Straight", 3, 2}, {kind, 4, 2}};
        if (withTurret) {
            pieces.push_back({"Straight", 1, 2});
            pieces.push_back({"gatling_turret", 0, 2});
        }
        Open({.pieces = pieces});
        Manager().intervalGenBullet = Never;
        StartWave();
        GameBattleManager::Instance()->baseHP = std::numeric_limits<int>::max();
        ASSERT_TRUE(game->StepUntil([&] { return Battle()["zombies"].size() == places.size(); }, 5))
            << Battle().dump();
        zombies = SpawnManager::GetActiveCreepList();
        for (size_t i = 0; i < places.size(); ++i) Stand(i, places[i]);
        game->Frames();
    }

    void Stand(size_t zombie, Vec3 at) {
        Unit& unit = *zombies.at(zombie);
        unit.isStopped = true;
        unit.SetMaxHP(Plenty);
        unit.SetHP(Plenty);
        unit.Object().SetPosition(at);
    }

    /// One bubble with that much ammunition, up to its arrival.
    void Feed(int ammo) {
        Manager().NumBullet = ammo;
        Manager().StartGenBullet();
        ASSERT_TRUE(game->StepUntil([] { return Manager().RunningBubbles().empty(); }, 10));
    }

    void Charge() { Feed(Special().BulletRequired); }

    std::vector<std::int64_t> Losses() const {
        std::vector<std::int64_t> losses;
        for (const Ref<Unit>& zombie : zombies) losses.push_back(Plenty - zombie->GetHP());
        return losses;
    }

    UnitList zombies;

private:
    void UseWavesOf(int zombieCount) {
        std::string waves = "idx\tchapter\twave\tenemies\tgoldStart\thard_pipe\n";
        for (int wave = 1; wave <= 5; ++wave) {
            waves += fmt::format(
                "{0}\t1\t{0}\t[{{\"unit\":\"zombie_walker\",\"level\":1,\"num\":{1},"
                "\"interval\":0.01}}]\t0\t\n",
                wave, zombieCount);
        }
        folder.Write("Configs/Share/ConfigChapterWave", waves);
    }
};

TEST_F(Specials, ThePieceFiresOnceFullThenCoolsDownAndStartsFromNothing) {
    Fight("End_rocket", {{0, 0, 4}});
    PipeLine& rocket = Special();
    rocket.BulletRequired = 10;
    Feed(4);
    Feed(4);
    EXPECT_EQ(rocket.CountBulletThrough, 8);
    EXPECT_FLOAT_EQ(rocket.img_progressBar->fillAmount, 0.2f);
    EXPECT_FALSE(Played("vfxa_shoot_rocket02"));

    Feed(4);
    EXPECT_TRUE(rocket.StartColdown);
    EXPECT_TRUE(Played("vfxa_shoot_rocket02"));
    Feed(4);
    EXPECT_EQ(rocket.CountBulletThrough, 12) << "Ammunition in the cooldown is lost";

    game->Step(rocket.countdown);
    EXPECT_FALSE(rocket.StartColdown);
    EXPECT_EQ(rocket.CountBulletThrough, 0) << "Nothing is carried over";
    EXPECT_EQ(Losses()[0], rocket.Damage);
}

TEST_F(Specials, TheRocketBlastsTheMostCrowdedCell) {
    // The first stands alone in its cell; the other two share the cell around (0, 0, 5).
    Fight("End_rocket", {{-5, 0, -5}, {0, 0, 5}, {1, 0, 5.5f}});
    Charge();
    game->Step(2);
    const std::int64_t blast = Special().Damage;
    EXPECT_THAT(Losses(), ElementsAre(0, blast, blast));
    EXPECT_TRUE(Played("explode"));
}

TEST_F(Specials, TheCarRunsTheWholeLaneOnTheLineWhereTheWalkEnds) {
    // The walk from the base's end of the lane steps to the first and then to the second, which
    // is nearer to the first than the first was to its start. The third is the one nearest to the
    // base, but farther from the second.
    Fight("End_car", {{-4, 0, 0}, {2, 0, 2}, {-4, 0, -8}, {2, 0, 12}});
    Charge();
    game->Step(6);
    const std::int64_t hit = Special().Damage;
    EXPECT_THAT(Losses(), ElementsAre(0, hit, 0, hit));
}

TEST_F(Specials, ThePlaneDropsAllItsBombsAlongTheLane) {
    // The walk ends at z = 3, so the bombs fall at z = 1, 6 and 11, each 4 wide.
    Fight("End_plane", {{0, 0, -2}, {0, 0, 3}, {0, 0, 8}});
    Charge();
    game->Step(5);
    EXPECT_EQ(TimesPlayed("explode"), 3);
    const std::int64_t bomb = Special().Damage;
    EXPECT_THAT(Losses(), ElementsAre(bomb, 2 * bomb, 2 * bomb));
    EXPECT_TRUE(Played("plane_engine"));
}

TEST_F(Specials, TheFreezeStopsAndHurtsEveryZombie) {
    Fight("End_freeze", {{0, 0, 0}, {3, 0, 6}, {-3, 0, 10}});
    Charge();
    ASSERT_TRUE(game->StepUntil([&] { return zombies[0]->IsStunned(); }, 4));
    EXPECT_THAT(Losses(), Each(Special().Damage));
    for (const Ref<Unit>& zombie : zombies) EXPECT_TRUE(zombie->IsStunned());
    EXPECT_TRUE(Played("freeze"));
}

TEST_F(Specials, FireHitsAndBurnsWherePoisonOnlyPoisons) {
    // On landing the fire's hit comes before its burn's first tick; a poison of 7 s ticks at once,
    // and nothing else hurts.
    for (const auto& [kind, effect] :
         {std::pair{"End_fire", EffectType::Burn}, {"End_poison", EffectType::Poison}}) {
        PlayEarlier([&] {
            Fight(kind, {{1, 0, 4}});
            Charge();
            ASSERT_TRUE(game->StepUntil([&] { return Has(*zombies[0], effect); }, 4)) << kind;
            EXPECT_EQ(Losses()[0], Special().Damage) << kind;
        });
    }
}

TEST_F(Specials, MinesLieBeforeTheBaseUntilAZombieStepsOnOneOrTheWaveEnds) {
    Fight("End_mine", {{0, 0, 10}});
    Charge();
    game->Step(1.2);
    const auto mines = PipeEnd_Mine::listMineAbility;
    ASSERT_EQ(mines.size(), 3u);
    EXPECT_EQ(TimesPlayed("vfxa_explosion_sparkle2"), 3);
    const Vec3 base = GameBattleManager::Instance()->basePlayer->Position();
    for (const Ref<PipeMineAbility>& mine : mines) {
        const Vec3 at = mine->Position();
        EXPECT_FLOAT_EQ(at.y, 0);
        EXPECT_NEAR(at.x, base.x, 6);
        EXPECT_NEAR(at.z, base.z + 6, 2.5);
    }

    Stand(0, mines[0]->Position());
    game->Step(0.2);
    EXPECT_EQ(Losses()[0], Special().Damage);
    EXPECT_FALSE(mines[0]->Object().IsActive());
    EXPECT_TRUE(Played("vfxa_explosion_poof"));

    SkipWave();
    EXPECT_TRUE(PipeEnd_Mine::listMineAbility.empty());
    for (const Ref<PipeMineAbility>& mine : mines) EXPECT_FALSE(mine->Object().IsActive());
}

TEST_F(Specials, AWallStandsOnceInAWaveAndTakesTheBlows) {
    Fight("End_wall", {{0, 0, 4}});
    auto& piece = static_cast<PipeEnd_Wall&>(Special());
    Charge();
    Charge();
    game->Step(1);
    const auto walls = engine::FindAll<UnitWall>();
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0]->GetHP(), piece.Damage);
    EXPECT_FLOAT_EQ(walls[0]->Position().y, 0);
    EXPECT_TRUE(Played("sfx_boss_rocket_explosion"));

    zombies[0]->isStopped = false;
    EXPECT_TRUE(game->StepUntil([&] { return walls[0]->GetHP() < piece.Damage; }, 15));
    EXPECT_EQ(Battle()["baseHP"], std::numeric_limits<int>::max());

    SkipWave();
    EXPECT_TRUE(engine::FindAll<UnitWall>().empty());
    StartWave();
    Charge();
    EXPECT_EQ(engine::FindAll<UnitWall>().size(), 1u);
}

TEST_F(Specials, TheBuffSpeedsUpTheTurrets) {
    Fight("End_buff_speed", {{0, 0, 10}}, true);
    const auto turret = SpawnManager::GetActiveHeroList().at(0);
    Charge();
    EXPECT_TRUE(game->StepUntil([&] { return Has(*turret, EffectType::AtkSpeed); }, 4));
    EXPECT_TRUE(Played("vfxa_explosion_frost"));
}

TEST_F(Specials, TheBattleTutorialsRocketStartsEachSetupHalfCharged) {
    Fight("End_rocket", {{0, 0, 4}});
    // The player has finished both tutorials, so the director does nothing by itself.
    TutorialHooks& director = *TutorialHooks::Find();
    director.IsTutBattle = true;
    Special().BulletRequired = 5;
    SkipWave();
    EXPECT_EQ(Special().CountBulletThrough, 2);
}

}  // namespace
}  // namespace test
