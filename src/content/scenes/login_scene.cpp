/*
 * Builds the boot screen: a sky, the logo over it and a loading bar near the bottom, with the iris
 * added last. The `UILoadingLogin` on the canvas gets the percent label and the slider, and moves
 * them with the ease set here. The lasting services are added before any of the widgets.
 */
#include "content/scenes/login_scene.h"

#include "content/scenes/transitions.h"
#include "content/services.h"
#include "content/theme/sort_order.h"
#include "content/theme/theme.h"
#include "engine/ui/slider.h"
#include "screens/boot/ui_loading_login.h"

namespace game {

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 LogoSize{960, 500};
/// The logo's middle, above the screen's.
constexpr float LogoRise = 300;
constexpr float LoadingFromBottom = 260;
constexpr Vec2 TrayOfBar{800, 170};

/// The name in brass, framed by the pipework that it is named after.
void AddLogo(Parent canvas) {
    SceneObject& logo = AddGroup(canvas, "Logo", Centered(LogoSize.x, LogoSize.y, 0, -LogoRise));
    // Added first, so that it lies behind the pipework and the name. At 1300 by 900 it spills past
    // the logo's 960 by 500 on every side.
    AddPicture(logo, "Glow", Centered(1300, 900, 0, -20), "glow",
               palette::Sunlight.WithAlpha(0.5f));
    AddPicture(logo, "Pipework", Stretched(), "logo_pipework");
    AddText(logo, "Name", Centered(740, 190, 0, -50), "BRASSLINE", text::Title.Sized(150).Golden());
}

void AddLoading(UILoadingLogin& screen, Parent canvas) {
    Image& tray =
        AddPanel(canvas, "Loading", BottomCenter(LoadingFromBottom, TrayOfBar.x, TrayOfBar.y),
                 Surface::Dark);
    screen.txtPercent = AddText(tray, "Percent", AcrossTop(18, 60), "0%", text::Counter);
    const Bar bar = AddBar(tray, "LoadingBar", AcrossBottom(30, 56, 40), Hue::Gold);
    auto& slider = bar.track.Object().Add<Slider>();
    slider.fill = bar.fill;
    // The slider only shows progress; the player must not be able to drag it.
    slider.interactable = false;
    screen.loadingBar = slider;
}

}  // namespace

void BuildLoginScene() {
    AddLastingServices();
    SceneObject& canvas = CreateCanvas("Boot", order::Page);
    auto& screen = canvas.Add<UILoadingLogin>();
    screen.ease = Ease::InOutSine;
    AddSky(canvas);
    AddLogo(canvas);
    AddLoading(screen, canvas);
    AddIris();
}

}  // namespace game
