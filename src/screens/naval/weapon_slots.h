// The weapons panel: ten slot rows shared by the five screens that show
// weapon slots.
#pragma once

namespace vesk {

class TFMain;

class WeaponSlots {
public:
    explicit WeaponSlots(TFMain& form);
    // "Wpn 1".."Wpn 10" for base 0, "Wpn 11".."Wpn 20" for base 10.
    void writeSlotLabels(int base);

private:
    TFMain& form_;
};

}  // namespace vesk
