#include "screens/screen_table.h"

namespace vesk {

std::unique_ptr<Screen> makeDevicesScreen(ScreenHost& host);
std::unique_ptr<Screen> makeClassesScreen(ScreenHost& host);

std::span<const ScreenEntry> screenTable() {
    static const ScreenEntry table[] = {
        {.number = DevicesScreen, .button = "bDevice", .caption = "Devices", .make = makeDevicesScreen},
        {.number = ClassesScreen, .button = "bClasses", .caption = "Classes", .make = makeClassesScreen},
        // The buttons still to come, in their order: Ships, Aircraft, Air
        // Groups, Locations, Pilots, Leaders.
    };
    return table;
}

}  // namespace vesk
