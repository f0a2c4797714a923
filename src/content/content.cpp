#include "content/content.h"

namespace game {

void RegisterContent() {}

}  // namespace game
