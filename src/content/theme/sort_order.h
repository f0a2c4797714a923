#pragma once

/// What lies over what: the sort orders of every scene's canvases and cameras.
namespace game::theme::order {

inline constexpr int Backdrop = -10;
inline constexpr int World = 0;
/// The bars and numbers over the units.
inline constexpr int UnitOverlays = 1;
/// The board, or a menu's pages.
inline constexpr int Page = 10;
/// A menu's screen that covers the pages and lies under the bars.
inline constexpr int Screen = 15;
inline constexpr int Hud = 20;
/// What is dragged or thrown across the board and the HUD.
inline constexpr int Airborne = 30;
/// A popup that opens over another adds to this.
inline constexpr int Popup = 100;
inline constexpr int Toast = 200;
inline constexpr int Tutorial = 300;
inline constexpr int Transition = 400;
/// The showcase operator's panel, over all of the game.
inline constexpr int Operator = 1000;

}  // namespace game::theme::order
