#pragma once

namespace game {

/// What the player can spend. A setter raises the currency's game event when the total changes; it
/// neither saves nor keeps the total above zero. Copying and loading raise nothing.
class PlayerCurrency {
public:
    int Gold() const { return gold; }
    int Gem() const { return gem; }
    int SkillPoint() const { return skillPoint; }
    /// The gold of the battle in progress.
    int GoldBattle() const { return goldBattle; }

    void SetGold(int total);
    void SetGem(int total);
    void SetSkillPoint(int total);
    void SetGoldBattle(int total);

    bool operator==(const PlayerCurrency&) const = default;

private:
    friend struct SavedFields;

    int gold = 0;
    int gem = 0;
    int skillPoint = 0;
    int goldBattle = 0;
};

}  // namespace game
