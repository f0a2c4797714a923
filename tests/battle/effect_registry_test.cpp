/*
 * Checks the registry that files effects under unit handles, without a scene or a real unit. Enter
 * opens the entry of a handle, Find gives it back or null, and First searches an entry by kind in
 * the order of adding. An entry keeps the kinds beside the effects, so the two must stay in step
 * through Rename and Remove.
 */
#include "battle/effects/effect_registry.h"

#include <gtest/gtest.h>

namespace {

using namespace game;
using engine::Handle;

SharedEffect Made(EffectType kind) {
    const auto effect = std::make_shared<Effect>(engine::Ref<Unit>{});
    effect->EffectType = kind;
    return effect;
}

TEST(EffectRegistryTest, TwoTenantsOfOneSlotKeepTheirOwnEntries) {
    EffectRegistry registry;
    // Both handles share the 7 and differ in the second number, which alone must keep their
    // entries apart.
    const Handle older{7, 1}, newer{7, 2};
    const SharedEffect burn = Made(EffectType::Burn), slow = Made(EffectType::Slow);
    registry.Enter(older).Add(burn);
    registry.Enter(newer).Add(slow);
    EXPECT_EQ(registry.Find(older)->First(EffectType::Burn), burn);
    EXPECT_EQ(registry.Find(newer)->First(EffectType::Burn), nullptr);
    registry.Erase(older);
    EXPECT_EQ(registry.Find(older), nullptr);
    EXPECT_EQ(registry.Find(newer)->First(EffectType::Slow), slow);
    EXPECT_FALSE(registry.Empty());
    registry.Erase(newer);
    EXPECT_TRUE(registry.Empty());
    // An empty entry still counts.
    registry.Enter(Handle{3, 1});
    EXPECT_FALSE(registry.Empty());
}

TEST(EffectRegistryTest, TheFirstRegisteredOfAKindIsFoundAndARenameIsSeen) {
    EffectRegistry registry;
    const Handle unit{2, 1};
    const SharedEffect first = Made(EffectType::Speed), second = Made(EffectType::Speed);
    EffectRegistry::Entry& entry = registry.Enter(unit);
    entry.Add(first);
    entry.Add(second);
    EXPECT_EQ(entry.First(EffectType::Speed), first);
    first->EffectType = EffectType::ModifyStat;
    // Without this call the entry would go on listing the effect under its former kind.
    registry.Rename(*first);
    EXPECT_EQ(entry.First(EffectType::Speed), second);
    EXPECT_EQ(entry.First(EffectType::ModifyStat), first);
    entry.Remove(1);
    EXPECT_EQ(entry.First(EffectType::Speed), nullptr);
}

TEST(EffectRegistryTest, KindsPastTheFirstFewShiftAlongWithTheirEffects) {
    EffectRegistry registry;
    EffectRegistry::Entry& entry = registry.Enter(Handle{4, 1});
    std::vector<SharedEffect> made;
    for (int kind = 1; kind <= 9; ++kind) {
        made.push_back(Made(static_cast<EffectType>(kind)));
        entry.Add(made.back());
    }
    // The higher index goes first, so the second removal is not shifted. Kinds 1 to 9 lose 3 and
    // then 1, and kind 9 moves from index 8 to 6.
    entry.Remove(2);
    entry.Remove(0);
    for (std::size_t index = 0; index < entry.effects.size(); ++index) {
        EXPECT_EQ(entry.KindAt(index), entry.effects[index]->EffectType);
    }
    EXPECT_EQ(entry.First(static_cast<EffectType>(9)), made[8]);
    EXPECT_EQ(entry.First(static_cast<EffectType>(3)), nullptr);
}

}  // namespace
