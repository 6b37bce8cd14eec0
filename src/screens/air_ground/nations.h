// The nationalities a unit can belong to, as the nationality drop-down lists
// of the air groups and leaders screens offer them: item index = stored
// value. Declared once so that the two lists can never disagree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace vesk {

// One list shared by every nationality drop-down; it never changes.
inline const std::shared_ptr<ui::ItemList>& nationItems() {
    static const auto items = std::make_shared<ui::ItemList>(std::vector<std::string>{
        "00 - None",         "01 - IJ Army",   "02 - IJ Navy",     "03 - ?",       "04 - US Navy",
        "05 - US Army",      "06 - US Marines", "07 - Australian", "08 - New Zealand", "09 - British",
        "10 - French",       "11 - Dutch",     "12 - Chinese",     "13 - Soviet",  "14 - Indian",
        "15 - Commonwealth", "16 - Philippines", "17 - N17",       "18 - Canada",  "19 - N19"});
    return items;
}

}  // namespace vesk
