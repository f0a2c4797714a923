#include "content/scenes/tutorial_view.h"

#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"
#include "tutorial/tutorial_manager.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr float Margin = 36;
constexpr float BubbleHeight = 236;
/// Below the battle's counters and the menu's top bar.
constexpr float TopBubbleTop = 196;
/// Above the battle's tray and the menu's tab bar.
constexpr float BottomBubbleBottom = 340;
constexpr float SpeakerSide = 164;
constexpr float HintHeight = 40;
constexpr TextLook SpeechText = text::Print.Sized(40).Wrapped().Left();
constexpr TextLook HintText = text::Print.Sized(26).Right().Tinted(palette::Brown.WithAlpha(0.7f));

/// A tap anywhere on it goes on. Its label, and the hint beside the label, are what the director
/// fills.
Label& AddBubble(TutorialManager& director, SceneObject& bubble) {
    const Pressable press = AddPressable(bubble, "BtnBubble", Stretched());
    press.button.OnClick.Add(&director, &TutorialManager::OnClickConversation);
    // It takes no tap while a step waits for something else, yet it looks the same.
    press.button.disabledTint = palette::White;
    AddPanel(press.face, "Panel", Stretched(), Surface::Cream);
    Image& speaker =
        AddPanel(press.face, "Speaker", LeftCenter(24, SpeakerSide, SpeakerSide), Surface::Avatar);
    AddIcon(speaker, "Portrait", Stretched(12), "swordman");
    SceneObject& words =
        AddGroup(press.face, "Words", Stretched(SpeakerSide + 48, 22, 32, 16 + HintHeight));
    Label& label = AddText(words, "Text", Stretched(), "", SpeechText);
    AddText(words, "btn_press_text", AcrossBottom(-HintHeight, HintHeight), "TAP TO GO ON",
            HintText);
    bubble.SetActive(false);
    return label;
}

/// The fingertip is where the hand stands, so that it points at the spot it is put on.
SceneObject& AddHand(SceneObject& home) {
    SceneObject& hand = AddGroup(home, "HandGuide", Centered(0, 0));
    AddPicture(hand, "Ripple", Centered(150, 150), "ring", palette::Brass);
    SceneObject& grip = AddGroup(hand, "Grip", Centered(0, 0));
    const Sprite* glove = LoadSprite("hand_guide");
    AddPicture(grip, "Glove", At(-62, -14, glove->size.x, glove->size.y), "hand_guide");
    auto& animator = hand.Add<Animator>();
    animator.realTime = true;
    animator.AddClip(LoadClip("Tutorials/hand"));
    hand.SetActive(false);
    return hand;
}

/// A bad tutorial is left out, rather than counted as done.
void LoadTutorials(TutorialManager& director) {
    try {
        director.tutorialBattle = LoadTutorialBattle("Tutorials/Battle");
        director.upgradeTurret = LoadTutorialBattle("Tutorials/LevelUpTurret");
    } catch (const ResourceError& error) {
        ReportFailure("The tutorials are left out: {}", error.what());
        director.IsDisableTutorial = true;
    }
}

}  // namespace

void AddTutorialDirector() {
    if (TutorialManager::Instance) return;
    SceneObject& canvas = CreateCanvas("Tutorial", order::Tutorial);
    auto& director = canvas.Add<TutorialManager>();
    LoadTutorials(director);

    const auto spotlight = std::make_shared<Material>(Material{.shading = Shading::Spotlight});
    Image& veil = AddPicture(canvas, "Spotlight", Stretched(), {}, palette::Dim);
    veil.material = spotlight;
    veil.Object().SetActive(false);
    director.SpotlightMaterial = spotlight;
    director.UISpotLight = veil.Object();

    SceneObject& bottom =
        AddGroup(canvas, "BottomBubble", AcrossBottom(BottomBubbleBottom, BubbleHeight, Margin));
    director.conversationParent = bottom;
    director.txtConversation = AddBubble(director, bottom);
    SceneObject& top = AddGroup(canvas, "TopBubble", AcrossTop(TopBubbleTop, BubbleHeight, Margin));
    director.conversationParent1 = top;
    director.txtConversation1 = AddBubble(director, top);

    SceneObject& home = AddGroup(canvas, "HandHome");
    director.handGuideParent = home;
    director.handGuide = AddHand(home);
}

}  // namespace game
