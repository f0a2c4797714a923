/*
 * Turns a skill's text into an object of the matching class. The first line names the kind, which
 * picks the class, and each later line sets one field, tried first among the settings common to
 * all skills and then among the kind's own. The Read overloads choose the format by the field's
 * type, so a setting needs only its name and its field. LoadSkill is the entry for resources and
 * turns a ResourceError into a report and a null result.
 */
#include "battle/skills/skill_reader.h"

#include <cmath>

#include "battle/skills/zombie_drinker_skill.h"
#include "battle/skills/zombie_fat_skill.h"
#include "battle/skills/zombie_mask_skill.h"
#include "battle/skills/zombie_medic_skill.h"
#include "battle/skills/zombie_monster_skill.h"
#include "battle/skills/zombie_soldier_skill.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"
#include "engine/storage/text_reader.h"

namespace game {

using namespace engine;

namespace {

constexpr float MaxNumber = 1'000'000;
constexpr float MaxCount = 100;

void Read(TextReader& reader, float& number) {
    number = reader.Number();
    // Both limits are allowed and negative numbers are not, which holds for every float setting
    // and for each part of a vector.
    if (number < 0 || number > MaxNumber) {
        reader.Fail(fmt::format("expected a number from 0 to {:.0f}", MaxNumber));
    }
}

void Read(TextReader& reader, int& count) {
    const float number = reader.Number();
    // 2.5 fails because its floor is 2, and 101 fails for its size. Testing before the cast
    // matters, as converting a float that does not fit an int is undefined.
    if (number < 0 || number > MaxCount || number != std::floor(number)) {
        reader.Fail(fmt::format("expected a whole number from 0 to {:.0f}", MaxCount));
    }
    count = static_cast<int>(number);
}

void Read(TextReader& reader, bool& flag) {
    flag = reader.Accept("true");
    // "false" is looked for only when "true" was not there, and `flag` is then already false.
    if (!flag && !reader.Accept("false")) reader.FailExpecting("true or false");
}

void Read(TextReader& reader, std::string& name) {
    name = reader.Word("a name");
}

void Read(TextReader& reader, Vec3& vector) {
    for (int axis = 0; axis < 3; ++axis) Read(reader, vector[axis]);
}

void Read(TextReader& reader, std::vector<UnitName>& names) {
    // Takes names up to the end of the line, so a line without names adds nothing. They are
    // appended: a second line of this setting extends the list, where for other types it replaces
    // the value.
    while (!reader.AtLineEnd()) {
        const bool gatling = reader.Accept("Gatling");
        if (!gatling && !reader.Accept("None")) reader.FailExpecting("Gatling or None");
        names.push_back(gatling ? UnitName::Gatling : UnitName::None);
    }
}

/// Reads the line into `field` if it sets `name`.
template <class Value>
bool Setting(TextReader& reader, std::string_view name, Value& field) {
    // A refusal has to leave the reader where it was, because the callers try one name after
    // another on the same line.
    if (!reader.Accept(name)) return false;
    Read(reader, field);
    return true;
}

// The chain stops at the first name that matches, so a line sets one field. False means that no
// name matched, and not that a value was bad.
bool CommonSetting(TextReader& reader, Skill& skill) {
    return Setting(reader, "icon", skill.icon) ||
           Setting(reader, "persistence", skill.persistence) ||
           Setting(reader, "Duration", skill.Duration);
}

bool OwnSetting(TextReader& reader, Zombie_drinker_skill& skill) {
    return Setting(reader, "boostRange", skill.boostRange) ||
           Setting(reader, "speedBoostAmount", skill.speedBoostAmount);
}

bool OwnSetting(TextReader& reader, Zombie_fat_skill& skill) {
    return Setting(reader, "zombie_name", skill.zombie_name) ||
           Setting(reader, "numSpawn", skill.numSpawn) ||
           Setting(reader, "scale_model", skill.scale_model) ||
           Setting(reader, "spawnRadius", skill.spawnRadius);
}

bool OwnSetting(TextReader& reader, Zombie_mask_skill& skill) {
    return Setting(reader, "boostRange", skill.boostRange) ||
           Setting(reader, "speedBoostAmount", skill.speedBoostAmount) ||
           Setting(reader, "speedBoostDuration", skill.speedBoostDuration);
}

bool OwnSetting(TextReader& reader, Zombie_medic_skill& skill) {
    return Setting(reader, "value", skill.value) ||
           Setting(reader, "effectRange", skill.effectRange) ||
           Setting(reader, "effectDuration", skill.effectDuration);
}

bool OwnSetting(TextReader& reader, Zombie_monster_skill& skill) {
    return Setting(reader, "atkSpeedBoostAmount", skill.atkSpeedBoostAmount);
}

bool OwnSetting(TextReader& reader, Zombie_soldier_skill& skill) {
    return Setting(reader, "decreaseDamageUnitNames", skill.decreaseDamageUnitNames) ||
           Setting(reader, "decreaseDamageValue", skill.decreaseDamageValue) ||
           Setting(reader, "scaleShield", skill.scaleShield);
}

// Kind is kept as the static type because it selects the OwnSetting overload. A new kind needs
// such an overload and a branch in ReadSkill. Fields that the text leaves out keep the defaults of
// their class.
template <class Kind>
std::shared_ptr<Skill> ReadKind(TextReader& reader) {
    const auto skill = std::make_shared<Kind>();
    while (reader.NextLine()) {
        // For a mask skill, "boostRange 3" is refused by the common settings and then taken by its
        // own. A name that neither knows is an error, so a misspelt setting does not pass
        // unnoticed.
        if (!CommonSetting(reader, *skill) && !OwnSetting(reader, *skill)) {
            reader.FailExpecting("a setting of this kind of skill");
        }
    }
    return skill;
}

}  // namespace

std::shared_ptr<Skill> ReadSkill(std::string_view text, std::string sourceName) {
    TextReader reader(text, std::move(sourceName));
    // Moves to the first line, which has to read like "kind medic". ReadKind goes on from the line
    // after it.
    reader.NextLine();
    reader.Expect("kind");
    if (reader.Accept("drinker")) return ReadKind<Zombie_drinker_skill>(reader);
    if (reader.Accept("fat")) return ReadKind<Zombie_fat_skill>(reader);
    if (reader.Accept("mask")) return ReadKind<Zombie_mask_skill>(reader);
    if (reader.Accept("medic")) return ReadKind<Zombie_medic_skill>(reader);
    if (reader.Accept("monster")) return ReadKind<Zombie_monster_skill>(reader);
    if (reader.Accept("soldier")) return ReadKind<Zombie_soldier_skill>(reader);
    reader.FailExpecting("drinker, fat, mask, medic, monster or soldier");
}

std::shared_ptr<Skill> LoadSkill(std::string_view path) {
    try {
        const std::optional<std::string> text = FindResourceText(path);
        // A missing text gives null without a report, unlike a broken one, which is reported
        // below. Callers have to test for null in both cases.
        return text ? ReadSkill(*text, std::string(path)) : nullptr;
    } catch (const ResourceError& error) {
        ReportFailure("A skill cannot be used: {}", error.what());
        return nullptr;
    }
}

}  // namespace game
