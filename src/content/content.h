#pragma once

namespace game {

/// Makes every scene and template of the game known to the running engine. It builds none of them.
void RegisterContent();

}  // namespace game
