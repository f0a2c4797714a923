#pragma once

namespace game {

/// What the special weapons send out, under "Specials/".
///
/// Widgets that point down, to be turned along their flight: rocket, fire_shot, poison_shot, bomb.
/// Widgets that point right: freeze_shot, buff_shot, plane.
/// In the world: car, mine, mine_explosion, fire_zone, poison_zone, and explosion and buff_fx,
/// which are made to be shown at twice the scale.
void RegisterSpecialTemplates();

}  // namespace game
