#include "screens/screen_table.h"

namespace vesk {

std::unique_ptr<Screen> makeDevicesScreen(ScreenHost& host);
std::unique_ptr<Screen> makeClassesScreen(ScreenHost& host);
std::unique_ptr<Screen> makeLocationsScreen(ScreenHost& host);

std::span<const ScreenEntry> screenTable() {
    static const ScreenEntry table[] = {
        {.number = DevicesScreen, .button = "bDevice", .caption = "Devices", .make = makeDevicesScreen},
        {.number = ClassesScreen, .button = "bClasses", .caption = "Classes", .make = makeClassesScreen},
        {.number = LocationsScreen, .button = "bLocations", .caption = "Locations", .make = makeLocationsScreen},
        // The buttons still to come, in their order: Ships, Aircraft, Air
        // Groups, Pilots, Leaders (Locations before Pilots).
    };
    return table;
}

}  // namespace vesk
