// The record screens, one row each: adding a screen means its own files,
// its record kind, one row here and its tests.
#pragma once

#include <memory>
#include <span>

#include "screens/screen.h"

namespace vesk {

struct ScreenEntry {
    int number;           // CurrentScreen value
    const char* button;   // the screen button along the top edge
    const char* caption;  // the button's caption
    std::unique_ptr<Screen> (*make)(ScreenHost& host);
};

// In the order of the buttons, left to right.
std::span<const ScreenEntry> screenTable();

}  // namespace vesk
