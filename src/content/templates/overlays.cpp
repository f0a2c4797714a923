/*
 * Builds the bars and the floating texts that are drawn over the units, and registers a builder
 * for each under "Overlays/". A builder lays out plain widgets, then adds a component to the same
 * root and hands it its colours, timings and, for the bars, the widgets that it drives. The
 * floating texts share one builder and differ by a row in a constant table, so a new one needs no
 * more than a new row.
 */
#include "content/templates/overlays.h"

#include "battle/overlays/damage_text.h"
#include "battle/overlays/unit_ammo_bar.h"
#include "battle/overlays/unit_hp_bar.h"
#include "content/theme/basics.h"
#include "engine/scene/templates.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr Color ZombieGreen = Color::Hex(0x7BE83F);
constexpr Color DefenderBlue = Color::Hex(0x62C6FF);
constexpr Color Salmon = Color::Hex(0xFF8069);
constexpr Color Venom = Color::Hex(0xD08BFF);

/// Where the ammunition counter stands, from its turret's foot.
constexpr Vec2 BehindTurret{-92, 22};

// The root has no size, so the frame centred on it sits on the very point where the bar is put.
void BuildHPBar(SceneObject& root, Color healthy) {
    root.Add<RectTransform>().SetSize(Vec2{0});
    Image& frame = AddStrip(root, "Frame", Centered(56, 14), "capsule", palette::Ink);

    auto& bar = root.Add<UnitHPBar>();
    bar.frame = frame.Object();
    // Added before the fill, so it lies under it and shows just where the fill leaves it
    // uncovered.
    bar.sprFG_Damage = AddStrip(frame, "Loss", Stretched(3), "capsule", palette::Cream);
    bar.sprFG_HP = AddStrip(frame, "Fill", Stretched(3), "capsule", healthy);
    bar.healthyColor = healthy;
    bar.woundedColor = palette::Brass;
    bar.dyingColor = palette::Red;
}

void BuildAmmoBar(SceneObject& root) {
    root.Add<RectTransform>().SetSize(Vec2{0});
    // `Centered` counts y downwards and `BehindTurret` upwards, hence the sign: 22 goes in as -22
    // and the pill stands above the foot.
    const Place place = Centered(88, 42, BehindTurret.x, -BehindTurret.y);
    Image& rim = AddStrip(root, "Pill", place, "capsule", palette::Ink);
    AddStrip(rim, "Face", Stretched(4), "capsule", palette::Navy);

    auto& bar = root.Add<UnitAmmoBar>();
    bar.txtAmmo = AddText(rim, "Count", Stretched(8, 0, 2, 0), "", text::Body.Sized(27));
    bar.stockedColor = palette::White;
    bar.lowColor = Salmon;
}

struct FloatingText {
    std::string_view name;
    TextLook look;
    /// Where it is drawn, from the point that it is put at.
    Vec2 lift;
    /// Where it has jumped to when it is gone.
    Vec2 travel;
    float tilt = 0;
};

// The calls in the table return changed copies, so a row starts from this look and states what
// differs.
constexpr TextLook Number = text::Body.Sized(34).Overflowing();

constexpr FloatingText FloatingTexts[] = {
    {"txtDamagePrefab", Number.Tinted(Salmon), {30, 36}, {16, 30}},
    {"txtDamagePrefabPlayer", Number, {-40, 40}, {-20, 30}},
    {"txtDamageCritPrefab", Number.Sized(58).Golden(), {0, 100}, {0, 44}, 8},
    {"txtDamagePoisonPrefab", Number.Tinted(Venom), {0, 70}, {0, 36}},
    {"txtHealPrefab", Number.Tinted(palette::Green), {0, 90}, {0, 40}},
    // It stays near, so that the next gain can be added to it.
    {"txtAmmoPrefab", Number.Sized(27).Tinted(palette::Cyan), {-14, 16}, {0, 24}},
};

void BuildFloatingText(SceneObject& root, const FloatingText& text) {
    constexpr Vec2 Size{200, 60};
    auto& rect = root.Add<RectTransform>();
    rect.SetSize(Size);
    // Moves the pivot instead of the text, so that the root can be put right on its point. A lift
    // of {30, 36} gives a pivot of {0.35, -0.1}, which leaves the middle of the 200 by 60 box 30
    // to the right and 36 above.
    rect.SetPivot(0.5f - text.lift / Size);
    root.SetLocalEulerAngles({0, 0, text.tilt});
    root.Add<Label>("", text.look.style).color = text.look.color;

    auto& motion = root.Add<DamageText>();
    motion.ease = Ease::OutQuad;
    motion.timeJump = 0.5f;
    motion.timeDuration = 0.75f;
    motion.movePosOffset = {text.travel, 0};
    motion.jumpPower = 16;
}

}  // namespace

void RegisterOverlayTemplates() {
    RegisterTemplate("Overlays/unitHPBarPlayerPrefab",
                     [](SceneObject& root) { BuildHPBar(root, DefenderBlue); });
    RegisterTemplate("Overlays/unitHPBarEnemyPrefab",
                     [](SceneObject& root) { BuildHPBar(root, ZombieGreen); });
    RegisterTemplate("Overlays/unitAmmoBarPlayerPrefab", BuildAmmoBar);
    for (const FloatingText& text : FloatingTexts) {
        // The builder may keep a reference to its row, because the table is static and outlives
        // this loop.
        RegisterTemplate("Overlays/" + std::string(text.name),
                         [&text](SceneObject& root) { BuildFloatingText(root, text); });
    }
}

}  // namespace game
