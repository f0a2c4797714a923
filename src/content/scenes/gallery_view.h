#pragma once

namespace game {

/// The zombie gallery, opened by the campaign's zombies button, and the card of one zombie.
void AddGallery();

}  // namespace game
