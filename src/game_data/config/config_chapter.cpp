/*
 * Indexes the chapters by number and unpacks each row's heroes, split at semicolons, and its
 * rewards, held as JSON.
 */
#include "game_data/config/config_chapter.h"

#include "engine/core/text.h"

namespace game {

void ConfigChapterRecord::Parse() {
    const auto names = engine::Split(heroes, ';');
    ListHeroes = std::vector<std::string>(names.begin(), names.end());
    ListRewards = ParseRewardListCell(rewards);
    ListRewardWave = ParseRewardsByWaveCell(rewardwave);
}

const ConfigChapterRecord* ConfigChapter::GetChapterRecord(int chapter) const {
    return GetRecordByIndex("chapter", chapter);
}

void ConfigChapter::RebuildIndex() {
    RebuildIndexByField("chapter");
    // A malformed cell throws out of this loop, so the rows after it stay unparsed.
    for (ConfigChapterRecord& row : MutableRecords()) row.Parse();
}

}  // namespace game
