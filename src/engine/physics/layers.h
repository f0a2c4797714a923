#pragma once

#include <cstdint>

namespace engine {

/// A set of the objects' layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr int LayerCount = 32;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

/// The set of that one layer; empty for a number that is no layer.
constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < LayerCount ? LayerMask{1} << layer : 0;
}

/// Says whether triggers notice contacts between the two layers. In a new runtime all layers meet.
/// Queries go by their own masks. Throws for a number that is no layer.
void SetLayersMeet(int first, int second, bool meet);
LayerMask LayersMeeting(int layer);

namespace detail {
void LetAllLayersMeet();
}

}  // namespace engine
