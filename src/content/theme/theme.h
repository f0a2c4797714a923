#pragma once

/// Everything that screens are built from. Each builder takes the parent, the new object's name and
/// its place, and returns the parts that a screen has to wire:
///
///     using namespace game::theme;
///     SceneObject& canvas = engine::CreateCanvas("Canvas");
///     const Popup popup = AddPopup(canvas, "PausePopup", {860, 560}, "PAUSED");
///     AddText(popup.panel, "Hint", AcrossTop(130, 160, 60), "The horde waits.", text::Paragraph);
///     screen.resume = AddButton(popup.panel, "BtnResume", BottomCenter(60, 440, 130), Hue::Green,
///                               "RESUME").button;
///
/// `scene_edit_ui` shows them all.

#include "content/theme/basics.h"
#include "content/theme/buttons.h"
#include "content/theme/cards.h"
#include "content/theme/inputs.h"
#include "content/theme/lists.h"
#include "content/theme/popups.h"
#include "content/theme/readouts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
