// What the player sees of the tutorial: the bubbles, the hand, the spotlight, and the lock.

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "tutorial/tutorial_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view PressHint = "btn_press_text";
constexpr std::string_view ClickAnimation = "Click_Animation";
constexpr float TypingSeconds = 0.5f;
constexpr float SpotlightSeconds = 0.5f;
/// Every spotlight closes in from here.
constexpr Vec2 WholeScreen{2, 2};
constexpr float HandRestSeconds = 1;
constexpr float HandMoveSeconds = 1;
constexpr float HandPassSeconds = 2;
/// Below this, the hand would hang off the screen's bottom edge, so it points down from above.
constexpr float HandReach = 280;
/// The glove reaches this far right of its fingertip; nearer the right edge, it comes from the
/// left.
constexpr float HandWidth = 140;

/// Names that no lock takes.
constexpr std::string_view Spared[] = {"buff", "btn_close", "mercenary", "cancel", "ok"};

// Both values are fractions of the screen, as `GetUIRectUV` gives them.
void SetHole(Material& material, Vec2 centre, Vec2 size) {
    material.SetProperty("_HoleCenter", Vec4{centre, 0, 0});
    material.SetProperty("_HoleSize", Vec4{size, 0, 0});
}

void PlaceHand(SceneObject& hand, Vec2 point) {
    hand.SetPosition({point, 0});
    // On a screen 1080 wide the hand is mirrored beyond x = 940. Both signs are set on each call,
    // so a flip from an earlier place does not linger.
    const bool nearRightEdge = point.x > Screen::Width - HandWidth;
    hand.SetLocalScale({nearRightEdge ? -1 : 1, point.y < HandReach ? -1 : 1, 1});
}

void Play(const SceneObject& hand, Animator::Repeat repeat) {
    if (const Ref<Animator> animator = hand.Get<Animator>()) animator->Play(ClickAnimation, repeat);
}

}  // namespace

// The allowed name must match whole, but a spared part may sit anywhere in the name, and case
// counts: "btn_ok_2" stays usable through "ok".
bool StaysUnlocked(std::string_view name, std::string_view allowedName) {
    if (name == allowedName) return true;
    return std::ranges::any_of(Spared, [name](std::string_view part) {
        return name.find(part) != std::string_view::npos;
    });
}

ScreenFractions GetUIRectUV(const RectTransform& rect) {
    const Rect corners = rect.WorldRect();
    const Vec2 bottomLeft = corners.min;
    const Vec2 topRight = corners.Max();
    const Vec2 screen = Screen::Size();
    // On a 1080 by 1920 screen, a rectangle from (270, 480) to (810, 960) has its centre at (0.5,
    // 0.375) and a size of (0.5, 0.25).
    return {(bottomLeft + topRight) / 2.0f / screen, glm::abs(topRight - bottomLeft) / screen};
}

void TutorialManager::SetTextConversation(const ConversationData& line, bool isConver) {
    const Ref<Label> label = line.isTop ? txtConversation1 : txtConversation;
    const Ref<SceneObject> shown = line.isTop ? conversationParent1 : conversationParent;
    const Ref<SceneObject> hidden = line.isTop ? conversationParent : conversationParent1;
    if (hidden) hidden->SetActive(false);
    if (shown) {
        shown->SetActive(true);
        // Only a conversation goes on at a tap, so only then does the bubble take one.
        const TutorialBattleData* step = CurrentStep();
        const bool tappable = step && step->type == TutorialBattleType::IsConversation;
        for (const Ref<Button>& button : shown->GetAllInChildren<Button>(Search::All)) {
            button->interactable = tappable;
        }
    }
    if (!label) return;
    // Typing left over from the previous line would go on writing into the same label.
    KillTweensOf(*label);
    label->SetText("");
    TweenText(*label, line.text, TypingSeconds).Eased(Ease::Linear).InRealTime();
    const Ref<SceneObject> parent = label->Object().Parent();
    const Ref<SceneObject> hint = parent ? parent->Find(PressHint) : Ref<SceneObject>{};
    // `isConver` governs the hint alone; whether the bubble takes a tap was decided above from the
    // step's type.
    if (hint) hint->SetActive(isConver);
}

void TutorialManager::Spotlight(const RectTransform& rect) {
    const ScreenFractions element = GetUIRectUV(rect);
    OpenSpotlight(element.centre, element.size, true);
}

void TutorialManager::WideSpotlight(const RectTransform& rect) {
    const ScreenFractions element = GetUIRectUV(rect);
    const Vec2 centre{element.centre.x, element.centre.y - 0.5f * element.size.x};
    // Runs in game time, unlike `Spotlight`, so it does not close in while the time scale is 0.
    OpenSpotlight(centre, {element.size.x, 3 * element.size.y}, false);
}

void TutorialManager::OpenSpotlight(Vec2 centre, Vec2 size, bool realTime) {
    if (!SpotlightMaterial) return;
    // The hole is opened wide before the overlay is shown, so the previous hole never appears
    // first.
    SetHole(*SpotlightMaterial, centre, WholeScreen);
    if (UISpotLight) UISpotLight->SetActive(true);
    // Two running tweens would both write the hole's size.
    spotlightTween.Kill();
    spotlightTween = TweenValue(*this, WholeScreen, size, SpotlightSeconds,
                                [material = SpotlightMaterial](Vec2 now) {
                                    // Only the size is animated; the centre stays where `SetHole`
                                    // put it.
                                    material->SetProperty("_HoleSize", Vec4{now, 0, 0});
                                })
                         .Eased(Ease::OutQuad)
                         .InRealTime(realTime);
}

void TutorialManager::ShowHandOn(Vec3 position) {
    if (!handGuide) return;
    PlaceHand(*handGuide, Vec2{position});
    handGuide->SetActive(true);
    handPoint = Vec2{position};
    dragFrom = nullptr;
    dragTo = nullptr;
    Play(*handGuide, Animator::Repeat::Loop);
}

// The ends are taken by value because the routine outlives the call that starts it.
Routine TutorialManager::DragDemonstration(Ref<SceneObject> from, Ref<SceneObject> to) {
    dragFrom = from;
    dragTo = to;
    // The hand must be active before this begins, or the loop ends at once. Hiding the hand later
    // ends it at the next pass.
    while (handGuide && handGuide->ActiveSelf() && from && to) {
        PlaceHand(*handGuide, Vec2{from->Position()});
        Play(*handGuide, Animator::Repeat::Once);
        co_await Seconds(HandRestSeconds);
        // Objects may have gone during the wait. `from` is not needed for the move, so it is
        // checked again only by the loop.
        if (!handGuide || !to) co_return;
        // The callback holds its own handle, since it does not run until the move is over.
        const Ref<SceneObject> hand = handGuide;
        TweenMove(*hand, to->Position(), HandMoveSeconds).Eased(Ease::Linear).OnComplete([hand] {
            if (!hand) return;
            KillTweensOf(*hand);
            Play(*hand, Animator::Repeat::Once);
        });
        // Counted from the start of the move: one second to travel and one for the tap. With the
        // rest before it, a pass takes three seconds.
        co_await Seconds(HandPassSeconds);
    }
}

void TutorialManager::LockAllBtns(std::string_view allowedName) {
    // Starting unlocked makes the two lists hold just this lock's controls.
    UnlockAllBtns();
    std::vector<Ref<Button>> buttons = FindAll<Button>();
    // Of several buttons with the allowed name, the one that `FindAll` lists last is therefore the
    // one kept.
    std::ranges::reverse(buttons);
    bool allowedKept = false;
    for (const Ref<Button>& button : buttons) {
        // The bubbles must stay usable, whatever the lock.
        if (button->Object().IsUnder(Object())) continue;
        btnsGet.push_back(button);
        const std::string& name = button->Object().name;
        // The second branch tests the name again because `StaysUnlocked` accepts the allowed name,
        // and would spare its namesakes too.
        if (name == allowedName && !allowedKept) {
            allowedKept = true;
        } else if (name == allowedName || !StaysUnlocked(name, allowedName)) {
            button->SetEnabled(false);
        }
    }
    for (const Ref<ScrollView>& scroll : FindAll<ScrollView>()) {
        // The spared names do not count for scroll views: only an exact match is left alone, and
        // all namesakes are.
        if (scroll->Object().name == allowedName) continue;
        scroll->SetEnabled(false);
        scrollRects.push_back(scroll);
    }
}

void TutorialManager::UnlockAllBtns() {
    // What was locked in a scene that has gone since is passed over.
    for (const Ref<Button>& button : btnsGet) {
        if (button) button->SetEnabled(true);
    }
    for (const Ref<ScrollView>& scroll : scrollRects) {
        if (scroll) scroll->SetEnabled(true);
    }
    // With the lists empty, a second unlock does nothing.
    btnsGet.clear();
    scrollRects.clear();
}

}  // namespace game
