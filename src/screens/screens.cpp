/*
 * Maps a screen number to a new screen for the devices and classes screens; any other number gets
 * nullptr.
 */
#include "screens/naval/screen.h"

namespace vesk {

std::unique_ptr<Screen> makeDevicesScreen(TFMain& form);
std::unique_ptr<Screen> makeClassesScreen(TFMain& form);

std::unique_ptr<Screen> makeScreen(int n, TFMain& form) {
    switch (n) {
    case DevicesScreen: return makeDevicesScreen(form);
    case ClassesScreen: return makeClassesScreen(form);
    default: return nullptr;
    }
}

}  // namespace vesk
