#pragma once

#include <span>
#include <string_view>

#include "engine/core/input_source.h"

/// The keyboard and the pointer as the game reads them. "Down" and "up" hold for the one frame in
/// which it happened, both at once after a very short tap; "held" is the state after that frame's
/// events. Losing focus releases everything.
namespace engine::Input {

bool KeyHeld(Key key);
bool KeyDown(Key key);
bool KeyUp(Key key);

/// -1, 0 or 1: "Horizontal" from A, D and the side arrows, "Vertical" from S, W and the other two.
/// Any other name throws `std::invalid_argument`.
float Axis(std::string_view name);

/// In screen units, from the bottom left.
Vec2 PointerPosition();
bool PointerHeld();
bool PointerDown();
bool PointerUp();
/// Notches turned in this frame, positive away from the player.
float Wheel();

/// For the widgets.
namespace widgets {
/// This frame's events in order. Presses and releases of the pointer alternate, and a loss of focus
/// while it is held is preceded by a `Cancel`.
std::span<const InputEvent> Events();
/// The UTF-8 text typed in this frame.
std::string_view TypedText();
/// Set while an input field has the focus: keys then show in `Events` alone. One pressed meanwhile
/// stays hidden afterwards, so the Escape that leaves a field does not also close its screen.
void CaptureKeys(bool captured);
bool KeysCaptured();
}  // namespace widgets

/// For the frame loop.
namespace loop {
/// `source` may be null, and must last until the next reset.
void Reset(InputSource* source);
void BeginFrame();
}  // namespace loop

}  // namespace engine::Input
