/*
 * Splits each row's kind cell into a base kind, a level and two enum values, then answers price,
 * unlock and upgrade queries from those fields. The post-load step parses a row before it adds
 * that row's entry to the weighted list, because the entry is made of parsed fields. The draw is
 * built last, from the finished list. Lookups scan the rows from the start, except the one by id,
 * which goes through the index.
 */
#include "game_data/config/config_pipe_cost.h"

#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace game {
namespace {

using Row = ConfigPipeCostRecord;

constexpr std::string_view LevelMark = "_lv";

/// The prefix stands twice: once before the message and once in it, as the log has always read.
void LogUnknownKind(std::string_view kind, std::string_view enumName) {
    engine::LogError("{0}{0}{1} not found in {2} enum", "Parse ConfigPipeCostRecord failed: ", kind,
                     enumName);
}

}  // namespace

void ConfigPipeCostRecord::Parse() {
    // A further load parses the rows again, when `pipeType` has lost its level already.
    if (Name.empty()) Name = pipeType;
    if (const auto mark = Name.find(LevelMark); mark != std::string::npos) {
        // "gatling_turret_lv2" has its mark at 14, so the base kind is "gatling_turret" and the
        // suffix is "2".
        pipeType = Name.substr(0, mark);
        const auto suffix = std::string_view(Name).substr(mark + LevelMark.size());
        // The suffix ends at a second mark if there is one: "x_lv2_lv3" gives 2. A suffix that is
        // no number gives level 1.
        level = engine::ParseInt(suffix.substr(0, suffix.find(LevelMark))).value_or(1);
    }

    // Name, base kind and level are set by now, so a row of unknown kind keeps them and still
    // takes part in lookups by text.
    const auto configType = ParseMember<game::PipeConfigType>(pipeType);
    if (!configType) return LogUnknownKind(pipeType, "PipeConfigType");
    PipeConfigType = *configType;

    // A turret's line type comes from its name alone: "gatling_turret" contains "_turret" and
    // becomes `End` without a lookup among the members.
    const bool isTurret = pipeType.find("_turret") != std::string::npos;
    const auto lineType =
        isTurret ? game::PipeLineType::End : ParseMember<game::PipeLineType>(pipeType);
    if (!lineType) return LogUnknownKind(pipeType, "PipeLineType");
    PipeLineType = *lineType;
}

void ConfigPipeCost::RebuildIndex() {
    RebuildIndexByField("id");
    // Loads append rows and this step walks all of them again, so entries left from an earlier
    // load would count twice in the draw.
    listWeightRandoms.clear();
    for (Row& row : MutableRecords()) {
        row.Parse();
        listWeightRandoms.push_back({MemberName(row.PipeConfigType), row.level, row.weightRandom});
    }
    weightRandom = WeightedRandomUtil<>(listWeightRandoms);
}

const Row* ConfigPipeCost::RandomRecord() {
    const ItemWeightRandom& drawn = weightRandom.GetRandomItem();
    // The draw yields a kind and a level, not a row. When two rows share both, their weights add
    // up but the first one is returned.
    return FindFirst(
        [&](const Row& row) { return row.pipeType == drawn.item && row.level == drawn.lv; });
}

const Row* ConfigPipeCost::GetRandomTurret() const {
    const auto turrets =
        FindAll([](const Row& row) { return row.PipeLineType == PipeLineType::End; });
    if (turrets.empty()) return nullptr;
    return turrets[engine::Random().Range(0, static_cast<int>(turrets.size()))];
}

const Row* ConfigPipeCost::GetConfigRecordById(int id) const {
    return GetRecordByIndex("id", id);
}

const Row* ConfigPipeCost::GetConfigByPipeName(std::string_view name) const {
    return FindFirst([&](const Row& row) { return engine::EqualsIgnoreCase(row.Name, name); });
}

const Row* ConfigPipeCost::GetConfigByPipeType(PipeConfigType kind) const {
    return FindFirst([&](const Row& row) { return row.PipeConfigType == kind; });
}

const Row* ConfigPipeCost::GetConfigNextLevel(std::string_view baseKind, int level) const {
    // Widened before adding: the largest int would overflow, while here it gives 2147483648, which
    // no row's level can equal.
    const std::int64_t next = std::int64_t{level} + 1;
    return FindFirst([&](const Row& row) {
        return row.level == next && engine::EqualsIgnoreCase(row.pipeType, baseKind);
    });
}

bool ConfigPipeCost::IsCanLevelUp(std::string_view baseKind, int level) const {
    return GetConfigNextLevel(baseKind, level) != nullptr;
}

int ConfigPipeCost::GetCostByPipeType(PipeLineType kind) const {
    // The two enums are joined by member name. The first row of the matching type sets the cost,
    // whatever its level.
    const auto sameName = ParseMember<PipeConfigType>(MemberName(kind));
    const Row* row = sameName ? GetConfigByPipeType(*sameName) : nullptr;
    return row ? row->cost : 0;
}

int ConfigPipeCost::GetCostByPipePrefab(std::string_view baseKind) const {
    const Row* row = FindByBaseKind(baseKind);
    return row ? row->cost : 0;
}

int ConfigPipeCost::GetUnlockChapterByPipeType(PipeLineType kind) const {
    // Compares the line type itself, not its name, which is why `End` can find a row here.
    const Row* found = FindFirst([&](const Row& row) { return row.PipeLineType == kind; });
    return found ? found->unlock_at_chapter : 0;
}

int ConfigPipeCost::GetUnlockChapterByPipeType(std::string_view baseKind) const {
    const Row* row = FindByBaseKind(baseKind);
    return row ? row->unlock_at_chapter : 0;
}

const Row* ConfigPipeCost::FindByBaseKind(std::string_view baseKind) const {
    // All levels of a piece share one base kind, so file order decides which level's cost and
    // chapter are reported.
    return FindFirst(
        [&](const Row& row) { return engine::EqualsIgnoreCase(row.pipeType, baseKind); });
}

}  // namespace game
