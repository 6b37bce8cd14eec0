// The nations that ships and locations belong to, by stored value, with
// their names as those screens list them.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "ui/ui.h"

namespace vesk {

inline constexpr std::array<std::string_view, 20> NationalityNames = {
    "none",    "IJ Army", "IJ Navy", "N3",      "US Navy", "US Army",      "US Marines",  "Australian", "New Zealand",
    "British", "French",  "Dutch",   "Chinese", "Soviet",  "Indian",       "Commonwealth", "Philippines", "N17",
    "Canada",  "N19"};

// "%03d- %.20s" of each nation and its name; one list, shared by every
// nationality drop-down.
const std::shared_ptr<ui::ItemList>& nationalityItems();

}  // namespace vesk
