/*
 * Builds the settings popup and a separate language panel, both hidden, and hooks them to the top
 * bar's button. AddSettings puts one UISetting on the popup's canvas, and the helpers hand it the
 * widgets it works with: avatar, name, player ID and two sliders. Clicks then reach that component
 * through LoadUI and OnClickedLanguage, while the OK and close buttons are tied straight to the
 * popup roots.
 */
#include "content/scenes/settings_view.h"

#include "content/scenes/menu_bars.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "screens/menu/ui_setting.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 SettingsSize{900, 1120};
constexpr Vec2 LanguageSize{760, 560};
constexpr float RowHeight = 120;
constexpr float IconSide = 72;

struct Volume {
    const char* name;
    const char* icon;
    const char* caption;
    float top;
};

// The tops leave a gap of 20 between the rows: Music runs from 390 to 390 + 120 = 510, and Sounds
// starts at 530.
constexpr Volume Music{"Music", "icon_music", "Music", 390};
constexpr Volume Sounds{"Sounds", "icon_sound", "Sounds", 530};

void AddProfileSummary(UISetting& settings, Parent panel) {
    Image& box = AddPanel(panel, "Summary", AcrossTop(120, 200, 44), Surface::Dark);
    Image& frame = AddPanel(box, "Avatar", LeftCenter(24, 156, 156), Surface::Avatar);
    settings.imgAvatar = AddIcon(frame, "Picture", Stretched(14), "");
    settings.textDisplayName = AddText(box, "Name", At(204, 36, 560, 64), "", text::Heading.Left());
    settings.txtPlayerID = AddText(box, "PlayerID", At(204, 110, 560, 48), "", text::Muted.Left());
}

// Caption and slider share a row 900 - 2 * 44 = 812 wide: the caption ends at 116 + 200 = 316 and
// the slider starts at 812 - 32 - 440 = 340, so widening either uses up those 24 units.
Slider& AddVolume(Parent panel, const Volume& volume) {
    Image& row = AddPanel(panel, volume.name, AcrossTop(volume.top, RowHeight, 44));
    AddIcon(row, "Icon", LeftCenter(28, IconSide, IconSide), volume.icon);
    AddText(row, "Caption", LeftCenter(116, 200, 64), volume.caption, text::Counter.Left());
    return AddSlider(row, "Slider", RightCenter(32, 440, 88));
}

SceneObject& AddLanguagePanel(SceneObject& canvas) {
    const Popup popup = AddPopup(canvas, "Language", LanguageSize, "LANGUAGE");
    Image& english = AddPanel(popup.panel, "English", AcrossTop(150, 120, 60), Surface::Cream);
    AddIcon(english, "Globe", LeftCenter(24, IconSide, IconSide), "icon_globe");
    // The side insets of 120 clear both icons, which reach 24 + 72 = 96 in from their edges.
    AddText(english, "Name", Stretched(120, 0, 120, 0), "English", text::Print.Sized(40).Left());
    AddIcon(english, "Chosen", RightCenter(24, IconSide, IconSide), "icon_check");
    SceneObject& root = popup.root;
    Button& done =
        AddButton(popup.panel, "BtnLanguageDone", BottomCenter(56, 400, 130), Hue::Green, "OK")
            .button;
    CloseOnClick(done, root);
    CloseOnClick(popup.close, root);
    root.SetActive(false);
    return root;
}

}  // namespace

void AddSettings(const TopBar& top) {
    SceneObject& canvas = CreateCanvas("Settings", order::Popup);
    auto& settings = canvas.Add<UISetting>();
    const Popup popup = AddPopup(canvas, "SettingsPopup", SettingsSize, "SETTINGS");
    settings.uiContent = popup.root;
    AddProfileSummary(settings, popup.panel);
    settings.sliderMusic = AddVolume(popup.panel, Music);
    settings.sliderSFX = AddVolume(popup.panel, Sounds);
    AddIconTextButton(popup.panel, "BtnLanguage", BottomCenter(250, 560, 140), Hue::Blue,
                      "icon_globe", "LANGUAGE")
        .button.OnClick.Add(&settings, &UISetting::OnClickedLanguage);
    Button& done =
        AddButton(popup.panel, "BtnSettingsDone", BottomCenter(64, 400, 140), Hue::Green, "OK")
            .button;
    CloseOnClick(done, popup.root);
    CloseOnClick(popup.close, popup.root);
    // Only the popup's root is switched off, so the canvas that carries the UISetting stays
    // active.
    popup.root.SetActive(false);

    // One step above the settings' own order, so the language panel lies over the open popup.
    settings.uiLanguage = AddLanguagePanel(CreateCanvas("LanguagePanel", order::Popup + 1));
    // The top bar must already hold a BtnSettings with a Button, as both lookups are used
    // unchecked.
    top.slider.FindDescendant("BtnSettings")
        ->Get<Button>()
        ->OnClick.Add(&settings, &UISetting::LoadUI);
}

}  // namespace game
