/*
 * Keeps for each layer the set of layers it ignores, written on both sides so that the relation
 * stays symmetric.
 */
#include "engine/physics/layers.h"

#include <array>

namespace engine {
namespace {

std::array<LayerMask, LayerCount> ignoredBy{};

}  // namespace

void SetLayersMeet(int first, int second, bool meet) {
    LayerMask& byFirst = ignoredBy.at(first);
    LayerMask& bySecond = ignoredBy.at(second);
    byFirst = meet ? byFirst & ~MaskOf(second) : byFirst | MaskOf(second);
    bySecond = meet ? bySecond & ~MaskOf(first) : bySecond | MaskOf(first);
}

LayerMask LayersMeeting(int layer) {
    // Testing the mask first keeps a number that is no layer from indexing the array.
    return MaskOf(layer) ? ~ignoredBy[layer] : 0;
}

void detail::LetAllLayersMeet() {
    ignoredBy = {};
}

}  // namespace engine
