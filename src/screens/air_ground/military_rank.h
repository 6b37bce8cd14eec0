// The ranks of pilots and leaders, one list for both screens: the item
// index is the stored rank.
#pragma once

#include <memory>

#include "ui/ui.h"

namespace vesk {

inline constexpr int MilitaryRankCount = 53;

// Shared by every rank drop-down, built once.
const std::shared_ptr<ui::ItemList>& MilitaryRank();

}  // namespace vesk
