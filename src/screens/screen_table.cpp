#include "screens/screen_table.h"

namespace vesk {

std::unique_ptr<Screen> makeDevicesScreen(ScreenHost& host);
std::unique_ptr<Screen> makeClassesScreen(ScreenHost& host);
std::unique_ptr<Screen> makeAircraftScreen(ScreenHost& host);

std::span<const ScreenEntry> screenTable() {
    static const ScreenEntry table[] = {
        {.number = DevicesScreen, .button = "bDevice", .caption = "Devices", .make = makeDevicesScreen},
        {.number = ClassesScreen, .button = "bClasses", .caption = "Classes", .make = makeClassesScreen},
        {.number = AircraftScreen, .button = "bAircraft", .caption = "Aircraft", .make = makeAircraftScreen},
        // The buttons still to come, in their order: Ships (before Aircraft),
        // Air Groups, Locations, Pilots, Leaders.
    };
    return table;
}

}  // namespace vesk
