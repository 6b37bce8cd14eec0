// The weapons panel as aircraft types and air groups use it: ten slots on
// one page, device, count and facing in one-byte columns, the aircraft
// facings, and no Dis, turrets, ammunition or armor ("00" and "NA",
// disabled). Both tables lay out the three slot arrays alike, so the two
// screens differ only in the columns.
#pragma once

#include "screens/weapons_panel.h"

namespace vesk {

// The screen keeps a reference to its config: hold the result in a static.
inline WeaponsConfig aircraftWeapons(Kind kind, const Column& device, const Column& count, const Column& facing) {
    return WeaponsConfig{
        .kind = kind,
        .device = &device,
        .count = &count,
        .facing = &facing,
        .facings = FacingItems::Aircraft,
        .devices = DeviceItems::Devices,
        .twentySlots = false,
        // Ten-slot screens always read "1-10" and "Wpn 1".."Wpn 10", whatever
        // page another screen left behind.
        .captionsOnShow = true,
    };
}

}  // namespace vesk
