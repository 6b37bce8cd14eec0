/*
 * Writes the ten weapon-slot captions as "Wpn " plus base + k for k from 1 to 10, skipping any
 * label the form lacks.
 */
#include "screens/naval/weapon_slots.h"

#include "app/main_form.h"

namespace vesk {

WeaponSlots::WeaponSlots(TFMain& form) : form_(form) {}

void WeaponSlots::writeSlotLabels(int base) {
    for (int k = 1; k <= 10; ++k)
        if (auto* l = form_.tryFind<ui::Label>("w_L" + std::to_string(k))) l->setCaption("Wpn " + std::to_string(base + k));
}

}  // namespace vesk
