/*
 * Holds the one list that lamps join while enabled.
 */
#include "engine/render/light.h"

namespace engine {

ActiveList<Light>& Light::Active() {
    static ActiveList<Light> list;
    return list;
}

}  // namespace engine
