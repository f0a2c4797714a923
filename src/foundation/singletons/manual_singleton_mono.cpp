/*
 * Writes the shared warning, naming the class whose object the scene has to contain.
 */
#include "foundation/singletons/manual_singleton_mono.h"

namespace game {

void WarnOfMissingObject(std::string_view className) {
    engine::LogWarning("Khong tim thay Object chua mono nay. Phai add san object nay vao scene {}",
                       className);
}

}  // namespace game
