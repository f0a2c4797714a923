#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

/// The main menu's top bar: the player's name, account level with its experience bar, gems, skill
/// points and avatar. It follows the changes of these values, counting the numbers up, and shows
/// the currency group that fits the open tab. Every widget may be absent.
class UIUserInfo : public ManualSingletonMono<UIUserInfo> {
public:
    engine::Ref<engine::Label> textUsername;
    engine::Ref<engine::Label> textLevel;
    /// "{exp} / {needed}". The count-up reads its number back from the part before "/".
    engine::Ref<engine::Label> textLevelProgress;
    /// The two labels of a pair always show the same number, the first of which a count-up reads.
    engine::Ref<engine::Label> textGemOwned;
    engine::Ref<engine::Label> garage_textGemOwned;
    engine::Ref<engine::Label> textSkillPointOwned;
    engine::Ref<engine::Label> skill_textSkillPointOwned;
    /// Its `fillAmount`, 0 to 1.
    engine::Ref<engine::Image> sliderLevelProgress;
    engine::Ref<engine::Image> imgAvatar;
    /// Each show operation leaves exactly one of these visible.
    engine::Ref<engine::SceneObject> campaignCurrency;
    engine::Ref<engine::SceneObject> skillsCurrency;
    engine::Ref<engine::SceneObject> garageCurrency;

    /// For the quest screen, which animates them after a claim.
    engine::Ref<engine::Label> TextLevel() const { return textLevel; }
    engine::Ref<engine::Label> TextLevelProgress() const { return textLevelProgress; }
    engine::Ref<engine::Image> SliderLevelProgress() const { return sliderLevelProgress; }

    /// Fills every widget from the player record.
    void LoadUI();
    void Subscribe();
    void Unsubscribe();

    void OnGemChanged(int value);
    void OnSkillPointChanged(int value);
    void OnChangedNameProfile(const std::string& name);
    void OnChangedAvatar(const std::string& avatar);
    /// Raised after every experience reward, whether the level changed or not.
    void OnLevelUp(int lv);

    void ShowCampaignCurrency();
    void ShowSkillsCurrency();
    void ShowGarageCurrency();

private:
    void OnStart() override;
    void UnregisterInstance() override;

    void CountUp(const engine::Ref<engine::Label>& from, const engine::Ref<engine::Label>& mate,
                 int to);
    void ShowOnly(const engine::Ref<engine::SceneObject>& group);

    engine::TweenList tweens;
};

}  // namespace game
