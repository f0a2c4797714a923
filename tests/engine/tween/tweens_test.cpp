/*
 * Checks the easing curves by value, then plays tweens on one box and reads where they take it.
 * Some tweens are finished at once with Complete, others are stepped with Run or Frames and read
 * halfway or until they end. The box is shared within a test, so what one tween leaves behind is
 * where the next one starts. Two small components at the end supply the colour, alpha and text
 * that the remaining tweens change.
 */
#include "engine/tween/tweens.h"

#include "engine/core/random.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TweenMakerTest : public test::EngineTest {
protected:
    /// The box around every position that it takes until the tween ends.
    Bounds Sweep(Tween tween) {
        // The start counts too, so a bound of exactly 0 for a box that starts at 0 means that it
        // did not go past its start on that side.
        Bounds bounds{box.Position(), box.Position()};
        while (tween.IsActive()) {
            Frames();
            bounds.Include({box.Position(), box.Position()});
        }
        return bounds;
    }

    SceneObject& box = CreateObject("Box");
};

TEST(EaseTest, CurvesMatchTheirFormulasAndMeetTheirEnds) {
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},        {Ease::InOutSine, 0.14645f},  {Ease::InQuad, 0.0625f},
        {Ease::OutQuad, 0.4375f},     {Ease::InOutQuad, 0.125f},    {Ease::InCubic, 0.015625f},
        {Ease::InOutCubic, 0.0625f},  {Ease::InBack, -0.06414f},    {Ease::OutBack, 0.81741f},
        {Ease::InOutBack, -0.09968f}, {Ease::OutElastic, 0.70084f}, {Ease::OutBounce, 0.47266f}};
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(EaseValue(ease, 0.25f), value, 1e-4f);
    // The third argument sets the overshoot: 1 + 4 * (-0.5)^3 + 3 * (-0.5)^2 = 1.25.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 3), 1.25f, 1e-4f);

    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        // Picks every third ease, counted from OutSine, so it relies on the order of the
        // enumerators: a new ease must keep the out curves three apart.
        const bool out = i % 3 == static_cast<int>(Ease::OutSine) % 3;
        for (int step = 0; step < 1000; ++step) {
            const float value = EaseValue(ease, step / 1000.0f);
            // Over a step of 0.001 this allows a slope of 50, which leaves room for steep curves
            // but not for a gap where two pieces of one meet.
            ASSERT_NEAR(value, EaseValue(ease, (step + 1) / 1000.0f), 0.05f)
                << "ease " << i << " jumps at " << step;
            // Only an ease in may swing back beyond where it starts.
            if (out) {
                ASSERT_GE(value, -1e-6f) << "ease " << i << " turns back at " << step;
            }
        }
    }
}

TEST_F(TweenMakerTest, RotationsTakeTheWayAskedFor) {
    struct Case {
        Turn turn;
        float to;
        float halfway;
    };
    // Each case turns from 30. Shortest goes back 40 degrees to -10 and is at 10 halfway;
    // Beyond360 takes the numbers literally, so -360 is 390 degrees back and halfway is -165, read
    // as 195; Additive adds 360 to the 30, so halfway is 210.
    for (const Case& c : {Case{Turn::Shortest, 350, 10},
                          {Turn::Beyond360, 350, 190},
                          {Turn::Beyond360, -360, 195},
                          {Turn::Additive, 360, 210}}) {
        box.SetEulerAngles({0, 0, 30});
        const Tween tween = TweenLocalRotate(box, Vec3{0, 0, c.to}, 1, c.turn).Eased(Ease::Linear);
        Run(0.5f);
        EXPECT_NEAR(box.EulerAngles().z, c.halfway, 0.01f);
        // A tween left running would go on turning the box during the next case.
        tween.Kill();
    }
    TweenRotate(box, Euler(0, 90, 0), 1).Complete();
    EXPECT_LT(Distance(box.Forward(), Right), 1e-4f);
}

TEST_F(TweenMakerTest, WorldLocalAndAnchoredMovesUseTheirOwnSpace) {
    box.SetPosition({10, 0, 0});
    SceneObject& child = box.AddChild("Child");
    // The parent stands at x = 10, so world x = 1 is local x = -9. The local move that follows
    // must replace y alone.
    TweenMove(child, {1, 2, 3}, 1).Complete();
    TweenLocalMoveY(child, 5, 1).Complete();
    EXPECT_EQ(child.LocalPosition(), Vec3(-9, 5, 3));

    box.Add<RectTransform>();
    // Both run at the same time on one position, so neither may write the other's axis. Y ends
    // first, and its 8 must outlast the rest of the X move.
    TweenAnchoredMoveX(box, 7, 0.5f);
    TweenAnchoredMoveY(box, 8, 0.25f);
    Run(0.5f);
    EXPECT_EQ(box.Rect().AnchoredPosition(), Vec2(7, 8));
}

TEST_F(TweenMakerTest, AJumpReachesItsHeightAndLands) {
    EXPECT_NEAR(Sweep(TweenJump(box, {4, 0, 0}, 2, 1)).max.y, 2, 1e-3f);
    EXPECT_EQ(box.Position(), Vec3(4, 0, 0));
}

TEST_F(TweenMakerTest, APunchSwingsBackAsFarAsItsElasticityAndComesToRest) {
    const Bounds elastic = Sweep(TweenPunchPosition(box, Right, 2, 3, 1));
    EXPECT_NEAR(elastic.max.x, 1, 0.02f);
    EXPECT_LT(elastic.min.x, -0.5f);
    // Without elasticity the box must not pass its start at all. The exact 0 also needs the punch
    // before it to have ended exactly where it began.
    EXPECT_EQ(Sweep(TweenPunchPosition(box, Right, 2, 3, 0)).min.x, 0);

    const Bounds recoil = Sweep(TweenPunchPosition(box, -Forward, 0.2f, 1));
    EXPECT_NEAR(recoil.min.z, -1, 0.02f);
    EXPECT_EQ(recoil.max.z, 0);
    EXPECT_EQ(box.Position(), Vec3(0));
}

TEST_F(TweenMakerTest, ScalesPunchesAndShakesChangeOnlyTheirOwnValue) {
    TweenScale(box, 2, 1).Complete();
    TweenScaleX(box, 3, 1).Complete();
    EXPECT_EQ(box.LocalScale(), Vec3(3, 2, 2));
    // The cases below measure growth from a scale of 1 and expect y to stay there.
    box.SetLocalScale(1);

    // `make` starts the tween, `read` tells how far the value is from rest, and `strength` is the
    // furthest that it may get.
    struct Case {
        const char* name;
        std::function<Tween()> make;
        std::function<float()> read;
        float strength;
    };
    // The signed difference from 0 makes a swing to 359 degrees count as -1 and not as a reach of
    // 359.
    const auto turn = [&] { return DeltaAngle(0, box.LocalEulerAngles().z); };
    const auto growth = [&] { return box.LocalScale().x - 1; };
    const Case cases[] = {
        {"punch rotation",
         [&] {
             return TweenPunchRotation(box, {0, 0, 30}, 1);
         },
         turn, 30},
        {"shake rotation",
         [&] {
             return TweenShakeRotation(box, {0, 0, 30}, 1);
         },
         turn, 30},
        {"punch scale",
         [&] {
             return TweenPunchScale(box, {0.5f, 0, 0}, 1);
         },
         growth, 0.5f},
        {"shake scale",
         [&] {
             return TweenShakeScale(box, {0.5f, 0, 0}, 1);
         },
         growth, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tween tween = c.make();
        float reach = 0;
        while (tween.IsActive()) {
            Frames();
            reach = std::max(reach, std::abs(c.read()));
            EXPECT_EQ(box.Position(), Vec3(0));
        }
        EXPECT_GT(reach, c.strength / 2);
        EXPECT_LE(reach, c.strength + 1e-3f);
        EXPECT_NEAR(c.read(), 0, 1e-4f);
        EXPECT_EQ(box.LocalScale().y, 1);
    }
}

TEST_F(TweenMakerTest, AShakeKeepsToItsStrengthAndLeavesTheRulesRandomAlone) {
    // A copy of the generator as it is before the shake. If the shake drew even one number from
    // the shared one, the next bits of the two would differ.
    RandomGenerator untouched = Random();
    const Bounds bounds = Sweep(TweenShakePosition(box, {10, 5, 0}, 1));
    // The furthest distance on each axis, whichever way it went: x between -9 and 7 gives 9.
    const Vec3 reach = glm::max(bounds.max, -bounds.min);
    EXPECT_GT(Length(reach), 4);
    // The strength is 0 along z, so this also demands that z does not move.
    EXPECT_TRUE(glm::all(glm::lessThanEqual(reach, Vec3{10, 5, 0})));
    EXPECT_EQ(box.Position(), Vec3(0));
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

struct Sign : Component {
    Color color;
    std::string text;
    const std::string& Text() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
};

// Has both a colour and an alpha of its own. A fade must change `alpha` and leave the colour's
// opacity alone, which the exact comparison with Red verifies.
struct FadingSign : Sign {
    float alpha = 1;
};

TEST_F(TweenMakerTest, ChangesColoursAlphasNumbersAndTexts) {
    Sign& sign = box.Add<Sign>();
    FadingSign& fading = box.Add<FadingSign>();
    int count = 0;
    TweenFade(sign, 0, 1);
    TweenText(sign, "abcd", 1);
    TweenFade(fading, 0, 1);
    TweenColor(fading, colors::Red, 0.5f);
    TweenValue(box, 0, 9, 1, [&](int value) { count = value; });
    // Halfway through, the default ease has covered three quarters: alphas fall from 1 to 0.25,
    // three of four letters are typed, and 9 * 0.75 = 6.75 is rounded to 7.
    Run(0.5f);
    EXPECT_NEAR(sign.color.a, 0.25f, 1e-3f);
    EXPECT_EQ(sign.text, "abc");
    EXPECT_NEAR(fading.alpha, 0.25f, 1e-3f);
    EXPECT_EQ(fading.color, colors::Red);
    EXPECT_EQ(count, 7);
}

TEST(TypedPartTest, NeverCutsACharacterOrATag) {
    // Four letters count here: é, 日, < and x. A complete tag takes no step of its own but comes
    // along with the letter before it, while the < that no > closes is typed like a letter.
    const std::string text = "é<b>日</b><x";
    const char* parts[] = {"", "é<b>", "é<b>日</b>", "é<b>日</b><", "é<b>日</b><x"};
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(TypedPart(text, i / 4.0f), parts[i]);
}

}  // namespace
}  // namespace engine
