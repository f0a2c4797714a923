#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace game {

struct ConfigSkillTreeRecord;
class UICommonComp;

/// The main menu's skill-tree tab, where skill points buy the rows of `ConfigSkillTree`: nodes that
/// add to the bonuses that the battle reads, and stages that unlock special pieces for the tray and
/// the garage. Row object i of `skillRect` always shows table row i, and every load rebuilds them
/// all from the table and the player record. Opened, the tab scrolls to the first node that was
/// still for sale when it was last loaded, or to the last row.
///
/// The parts of a row, a `UICommonComp`:
///
/// | slot     | content                                                                    |
/// |----------|----------------------------------------------------------------------------|
/// | object 0 | node view, holding object 1, the node's bought mark                        |
/// | object 2 | stage view, holding object 3, the stage's bought mark, and object 6        |
/// | object 4 | shown with nodes only                                                      |
/// | object 5 | coming-soon view                                                           |
/// | object 6 | the stage's pieces; child 0 is the template: image 0 icon, text 0 name     |
/// | image 0  | node frame: sprite 0 for sale later, 4 for sale now, 1 bought              |
/// | image 1  | node icon                                                                  |
/// | image 2  | stage frame: sprite 2 for sale later, 5 for sale now, 3 bought             |
/// | text 0   | node price or bonus; text 1 stage price or "UNLOCKED"                      |
/// | button 0 | buys the node; button 1 buys the stage                                     |
///
/// A root row sets none of these but hides objects 0, 4 and 5: it shows what the template shows.
class UISkillTree : public engine::Component {
public:
    engine::Ref<engine::SceneObject> uiContent;
    /// The list's content; child 0 is the row template.
    engine::Ref<engine::SceneObject> skillRect;
    engine::Ref<engine::SceneObject> viewport;
    engine::Ref<engine::ScrollView> scrollRect;
    /// Laid behind the rows from 50 below the content's top to 50 above its bottom. The content's
    /// layout must ignore them.
    engine::Ref<engine::SceneObject> left_vertical;
    engine::Ref<engine::SceneObject> middle_vertical;
    engine::Ref<engine::SceneObject> right_vertical;
    /// The totals of "atk", "hp", "speed", "defense", "income" and "luck". Each may be absent.
    engine::Ref<engine::Label> dmgText;
    engine::Ref<engine::Label> hpText;
    engine::Ref<engine::Label> speedText;
    engine::Ref<engine::Label> defenseText;
    engine::Ref<engine::Label> incomeText;
    engine::Ref<engine::Label> luckText;
    /// The pulse of a buy button that the player can press with success.
    float pulseDuration = 1;
    float pulseScale = 1.1f;
    engine::Vec3 originalScale{1};
    /// Where the next opening of the tab scrolls to.
    engine::Ref<engine::SceneObject> targetItem;

    /// Shows the tab and rebuilds it.
    void LoadUI();
    /// Gives every row its entry in the player's record, and saves.
    void LoadSkillTree();
    /// Sums the bought rows' points, saves, and shows the totals.
    void LoadTotalSkillPoints();
    void LoadSkillNode(int i, engine::SceneObject& row);
    /// Both refuse with a toast and change nothing, or buy and rebuild the tab.
    void OnClickedUnlockSkill(int i, const engine::Ref<engine::Button>& button);
    void OnClickedUnlockStage(int i, const engine::Ref<engine::Button>& button,
                              bool isUnlockAllSkillStage);
    /// Two frames from now, when the rows are laid out.
    void ScrollTo(engine::Ref<engine::SceneObject> row);
    void SetupVerticalLayout();

private:
    void OnEnable() override;
    void OnDisable() override;

    void LoadNode(const ConfigSkillTreeRecord& row, UICommonComp& view, int i);
    void LoadStage(const ConfigSkillTreeRecord& row, UICommonComp& view, int i);
    void Pulse(engine::Button& button);
    void RestScale(const engine::Ref<engine::Button>& button) const;
    void SetupRect(engine::SceneObject& line, int siblingIndex);
    void MoveLinesOut();
    engine::Routine delayedScroll(engine::Ref<engine::SceneObject> row);

    engine::TweenList listTween;
};

}  // namespace game
