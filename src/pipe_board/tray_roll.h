#pragma once

#include <vector>

/// Which price rows the tray offers.
namespace game {

struct ClientDataPlayer;
struct ConfigPipeCostRecord;

using PriceRows = std::vector<const ConfigPipeCostRecord*>;

/// A weighted draw among the rows that are not locked. Null, with an error in the log, when it
/// finds none.
const ConfigPipeCostRecord* DrawUnlockedRow(const ClientDataPlayer& player);

/// The offers that a roll must make, by slot: the wave's own on the first roll of a setup phase,
/// unless a pending tutorial has a list for that wave. The tutorial's list is used up by the call.
PriceRows TakeForcedRows(bool firstRoll, int wave);

}  // namespace game
