#include "screens/naval/screen.h"

namespace vesk {

std::unique_ptr<Screen> makeDevicesScreen(TFMain& form);

std::unique_ptr<Screen> makeScreen(int n, TFMain& form) {
    switch (n) {
    case DevicesScreen: return makeDevicesScreen(form);
    default: return nullptr;
    }
}

}  // namespace vesk
