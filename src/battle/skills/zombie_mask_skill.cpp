#include "battle/skills/zombie_mask_skill.h"

#include <algorithm>
#include <limits>

#include "battle/effects/effect_applier.h"
#include "battle/skills/skill_fx.h"
#include "engine/core/workers.h"

namespace game {

using namespace engine;

namespace {

/// How many clouds one piece of the search ahead takes.
constexpr std::size_t CloudsPerPiece = 4;

/// The clouds that have been left, until their copies end.
struct Clouds {
    std::vector<Zombie_mask_skill*> left;
    /// The look of the crowd that was last searched ahead.
    std::uint64_t searched = 0;
    std::vector<Zombie_mask_skill*> due;
};

Clouds& TheClouds() {
    // Never destroyed, as a copy may end late.
    static Clouds* const clouds = new Clouds;
    return *clouds;
}

}  // namespace

Zombie_mask_skill::~Zombie_mask_skill() {
    std::erase(TheClouds().left, this);
}

void Zombie_mask_skill::Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) {
    Skill::Init(owner, std::move(targets), std::move(onCompleted));
    TimeCooldown = std::numeric_limits<float>::max();
    enabled = false;
    boosted.clear();
    owner.OnUnitDestroyed.Add(this, &Zombie_mask_skill::LeaveCloud);
}

void Zombie_mask_skill::DoUpdate(float deltaTime) {
    Skill::DoUpdate(deltaTime);
    if (enabled) BoostNewcomers();
}

void Zombie_mask_skill::Release() {
    LeaveOwner();
    if (!enabled) Exit();
}

void Zombie_mask_skill::LeaveCloud() {
    if (std::ranges::find(TheClouds().left, this) == TheClouds().left.end()) {
        TheClouds().left.push_back(this);
    }
    cloudCenter = Owner->Position();
    if (Duration > 0) ShowSkillFx(&GamePrefabUtils::poisonFx, Duration, cloudCenter + Up, 2);
    enabled = true;
    TimeCooldown = Duration;
}

void Zombie_mask_skill::BoostNewcomers() {
    const Ref<GamePrefabUtils> prefabs = GamePrefabUtils::Instance();
    const Template fumes = prefabs ? prefabs->poisonFx : Template{};
    if (const UnitCrowd* crowd = UnitCrowd::Current()) {
        const std::uint64_t look = crowd->LookNumber();
        if (std::exchange(TheClouds().searched, look) != look) SearchAhead(*crowd);
        if (std::exchange(ahead.look, 0) == look && ahead.center == cloudCenter &&
            ahead.owner == Owner.Get()) {
            for (std::size_t i = 0; i < ahead.allies.size(); ++i) {
                Boost(*ahead.allies[i], ahead.numbers[i], fumes);
            }
            return;
        }
    }
    const auto isNew = [this](std::uint32_t number) { return !WasBoosted(number); };
    const UnitList allies = AlliesWithin(cloudCenter, boostRange, isNew, &numbers);
    for (std::size_t i = 0; i < allies.size(); ++i) Boost(*allies[i], numbers[i], fumes);
}

void Zombie_mask_skill::Boost(Unit& ally, std::uint32_t number, Template fumes) {
    // One with two colliders is there twice.
    if (WasBoosted(number)) return;
    if (number / 64 >= boosted.size()) boosted.resize(number / 64 + 1, 0);
    boosted[number / 64] |= std::uint64_t{1} << (number % 64);
    EffectApplier::ApplySpeed(ally, speedBoostAmount, speedBoostDuration, fumes);
}

void Zombie_mask_skill::SearchAhead(const UnitCrowd& crowd) {
    Clouds& clouds = TheClouds();
    clouds.due.clear();
    for (Zombie_mask_skill* cloud : clouds.left) {
        if (!cloud->enabled || cloud->IsCompleted) continue;
        cloud->ahead.look = crowd.LookNumber();
        cloud->ahead.center = cloud->cloudCenter;
        cloud->ahead.owner = cloud->Owner.Get();
        clouds.due.push_back(cloud);
    }
    ForEachInParallel(clouds.due.size(), CloudsPerPiece, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) clouds.due[i]->Search(crowd);
    });
}

void Zombie_mask_skill::Search(const UnitCrowd& crowd) {
    ahead.allies.clear();
    ahead.numbers.clear();
    const auto isNew = [this](std::uint32_t number) { return !WasBoosted(number); };
    const auto isAlly = [this](const UnitCrowd::Member& member) {
        return IsAlly(member, ahead.owner);
    };
    for (const UnitCrowd::Member* ally :
         crowd.Meeting(ahead.center, boostRange, isNew, isAlly, ahead.room)) {
        ahead.allies.push_back(ally->unit);
        ahead.numbers.push_back(ally->number);
    }
}

bool Zombie_mask_skill::WasBoosted(std::uint32_t number) const {
    return number / 64 < boosted.size() && (boosted[number / 64] >> (number % 64) & 1) != 0;
}

}  // namespace game
