#pragma once

namespace game {

class UIFadeScene;
class UIScreenCloseEffect;

/// The iris, over everything else. A scene entered behind a closed iris shows it closed at once.
UIFadeScene& AddIris();
/// The curtain, which opens by itself when the scene starts.
UIScreenCloseEffect& AddCurtain();

}  // namespace game
