/*
 * Answers questions about the player's progress maps without changing them: `find` leaves a
 * missing key missing, where `operator[]` would add an entry to the saved record.
 */
#include "game_data/player/player_data.h"

namespace game {
namespace {

// A key that is stored as false counts as unmarked, just like an absent one.
bool IsMarked(const std::map<int, bool>& marks, int key) {
    const auto found = marks.find(key);
    return found != marks.end() && found->second;
}

}  // namespace

bool KeyActivity::CheckClaimedWave(int chapter, int wave) const {
    const auto found = waveClaimed.find(chapter);
    return found != waveClaimed.end() && IsMarked(found->second, wave);
}

bool KeyActivity::CheckClaimedCampaign(int chapter) const {
    return IsMarked(chapterClaimed, chapter);
}

int KeySkillTree::GetTotalSkillPoints(std::string_view stat) const {
    const auto found = totalSkillPoints.find(stat);
    return found == totalSkillPoints.end() ? 0 : found->second;
}

}  // namespace game
