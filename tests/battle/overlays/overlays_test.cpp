/*
 * Checks what is drawn over a fight, such as bars and floating damage texts, and the short
 * slowdown of time on a hit. The tests change a unit's hit points or ask the spawner for a text,
 * then read the UI components, some at once and some after a run of frames. Overlays are held by
 * refs that turn false once their object is destroyed, so a false ref means that the overlay is
 * gone.
 */
#include "battle/battle_test.h"
#include "battle/overlays/damage_text.h"
#include "battle/overlays/hit_effect.h"
#include "battle/overlays/unit_ammo_bar.h"
#include "battle/overlays/unit_boss_hp_bar.h"
#include "battle/overlays/unit_hp_bar.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/events/game_event_publisher.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class OverlaysTest : public BattleTest {
protected:
    // With 100 hit points a loss reads directly as a fraction of the bar: losing 60 leaves 0.4.
    Ref<UnitCreep> AddZombieOf100HP(Vec3 at = {}) {
        const auto zombie = AddZombie("zombie_walker", at);
        zombie->SetHP(100);
        zombie->UnitStat().SetMaxHP(100);
        return zombie;
    }
};

TEST_F(OverlaysTest, ABarShowsAtTheFirstLossTrailsItAndEndsWithItsUnit) {
    const auto zombie = AddZombieOf100HP();
    const auto bar = zombie->HpBar();
    EXPECT_FALSE(bar->Object().IsActive());

    zombie->DecreaseHP(60);
    EXPECT_TRUE(bar->Object().IsActive());
    EXPECT_FLOAT_EQ(bar->sprFG_HP->fillAmount, 0.4f);
    // The damage strip still shows the state before the blow and catches up within half a second.
    EXPECT_FLOAT_EQ(bar->sprFG_Damage->fillAmount, 1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(bar->sprFG_Damage->fillAmount, 0.4f);
    const Vec2 feet = Camera::Main()->WorldToScreen(zombie->Position());
    EXPECT_LT(glm::distance(Vec2(bar->Position()), feet), 3);

    zombie->IncreaseHP(60);
    // On healing the strip does not trail; it is full at once. The bar stays visible even at full
    // health.
    EXPECT_FLOAT_EQ(bar->sprFG_Damage->fillAmount, 1);
    EXPECT_TRUE(bar->Object().IsActive());

    zombie->OnTakeDamage({}, 100, false);
    EXPECT_FALSE(bar);
}

TEST_F(OverlaysTest, NoBarIsLeftBehindByAUnitThatWentAway) {
    // Close to the base at z = -12.4, so this zombie arrives within the second that follows. The
    // other one is destroyed before it was ever hurt, while its bar is still hidden.
    const auto arriving = AddZombieOf100HP({0, 0, -11});
    arriving->DecreaseHP(10);
    const auto shown = arriving->HpBar();
    const auto cleared = AddZombie();
    const auto hidden = cleared->HpBar();
    Destroy(cleared->Object());

    Run(1);
    EXPECT_FALSE(shown && shown->Object().IsActive());
    EXPECT_FALSE(hidden);
}

TEST_F(OverlaysTest, TheBossBarLetsGoOfTheEarlierBoss) {
    SceneObject& widget = CreateObject("BossBar");
    auto& bar = widget.Add<UnitBossHPBar>();
    bar.sprFG_HP = widget.Add<Image>();
    const auto first = AddZombieOf100HP();
    const auto second = AddZombieOf100HP();
    bar.Init(first);
    bar.Init(second);

    // The bar now belongs to the second boss, so the death of the first must not hide it.
    first->OnTakeDamage({}, 100, false);
    second->DecreaseHP(25);
    EXPECT_TRUE(widget.IsActive());
    EXPECT_FLOAT_EQ(bar.sprFG_HP->fillAmount, 0.75f);
    second->OnTakeDamage({}, 100, false);
    EXPECT_FALSE(widget.IsActive());
}

TEST_F(OverlaysTest, TheAmmunitionCounterShowsWhatItsTurretHolds) {
    const auto bar = AddTurret("gatling_turret", 1, 12)->AmmoBar();
    EXPECT_EQ(bar->txtAmmo->Text(), "12 <sprite name=Bullet>");
}

TEST_F(OverlaysTest, AFloatingTextRisesFadesAndGoesByItselfOrWithTheBattle) {
    const auto zombie = AddZombie();
    Spawner().SpawnTextDamage(zombie, "7");
    const auto text = FindFirst<DamageText>();
    const float start = text->Position().y;
    Run(0.6f);
    EXPECT_GT(text->Position().y, start);
    EXPECT_LT(text->Get<Label>()->color.a, 0.5f);
    Run(1.5f);
    EXPECT_FALSE(text);

    Spawner().SpawnTextDamage(zombie, "8");
    GameEventPublisher::OnEndBattle(false);
    Frames();
    EXPECT_FALSE(FindFirst<DamageText>(Search::All));
    // Runs past the time a text would have lasted, so anything still pending for the removed one
    // would come up here.
    Run(2);
}

// The texts fly in a list of their own; they must look just as a jump and a fade of the tweens.
TEST_F(OverlaysTest, AFloatingTextFliesAsAJumpAndAFadeWouldAlsoWhenItJumpsAgain) {
    const auto zombie = AddZombie();
    // A copy taken before the spawn, so it repeats the number that the text draws for its sideways
    // jump.
    RandomGenerator draws = CosmeticRandom();
    Spawner().SpawnTextDamage(zombie, "7");
    const auto text = FindFirst<DamageText>();
    Label& label = *text->Get<Label>();

    SceneObject& twin = CreateObject("Twin");
    Label& twinLabel = twin.Add<Label>();
    twinLabel.color = label.color;
    const auto start = [&] {
        // The old tweens must go before the twin takes the text's place, or they would go on
        // moving it beside the new ones.
        KillTweensOf(twin);
        twin.SetLocalPosition(text->Object().LocalPosition());
        // One draw per jump, like the text itself; one more or less would put the two out of step.
        const auto dx = static_cast<float>(draws.Range(-5, 5));
        const Vec3 end = twin.LocalPosition() + text->movePosOffset + Right * dx;
        TweenLocalJump(twin, end, text->jumpPower, text->timeJump).Eased(text->ease);
        TweenFade(twinLabel, 0, text->timeJump).Delayed(text->timeJump / 2);
    };
    start();

    for (int frame = 0; frame < 70; ++frame) {
        // Jumps again in mid-flight, so the second flight starts from a place and a fade that are
        // already under way.
        if (frame == 20) {
            text->JumpText();
            start();
        }
        Frames();
        ASSERT_EQ(text->Object().LocalPosition(), twin.LocalPosition()) << frame;
        ASSERT_EQ(label.color.a, twinLabel.color.a) << frame;
    }
    EXPECT_EQ(label.color.a, 0);

    Spawner().SpawnTextDamage(zombie, "8");
    KillAllTweens();
    Frames();
    const auto still = FindFirst<DamageText>();
    EXPECT_EQ(still->Get<Label>()->color.a, 1);
    // Nothing new was scheduled, so the text does not depend on tweens, and killing them all does
    // not disturb it.
    EXPECT_EQ(TweenScheduler::Count(), 0);
}

TEST_F(OverlaysTest, AFloatingTextStopsWithItsLabelAndACopyDoesNotStopTheOriginal) {
    const auto zombie = AddZombie();
    Spawner().SpawnTextDamage(zombie, "7");
    const auto text = FindFirst<DamageText>();
    Frames(3);
    // Takes away just the label. The text object stays, but its flight must end with the label.
    DestroyNow(text->Get<Label>());
    const Vec3 stopped = text->Object().LocalPosition();
    Frames(3);
    EXPECT_EQ(text->Object().LocalPosition(), stopped);
    DestroyNow(text->Object());

    // The next text takes the place that the first one left.
    Spawner().SpawnTextDamage(zombie, "8");
    const auto next = FindFirst<DamageText>();
    Frames(2);
    SceneObject& copy = Instantiate(next->Object(), *next->Object().Parent());
    // The copy was made from a flying text. Destroying it must leave the flight of the original
    // running.
    DestroyNow(copy);
    const Vec3 before = next->Object().LocalPosition();
    Frames(2);
    EXPECT_NE(next->Object().LocalPosition(), before);
    Run(0.4f);
    EXPECT_LT(next->Get<Label>()->color.a, 1);
}

TEST_F(OverlaysTest, AHitStopGivesTheEarlierSpeedBack) {
    if (!HitEffect::IsInstanceValid()) CreateObject("HitEffect").Add<HitEffect>();
    Time::SetScale(2);
    HitEffect::ApplyHitStop(0.2f);
    // Comes during the first stop and is ignored. Otherwise time would still be slow after 0.3
    // seconds, or 0.01 would be taken for the earlier speed and restored instead of 2.
    HitEffect::ApplyHitStop(5);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.01f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Time::Scale(), 2);
}

}  // namespace
}  // namespace test
