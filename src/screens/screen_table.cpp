/*
 * Lists the record screens in button order, each row with its screen number, button name, caption
 * and factory. A caller builds a screen by passing the host to the row's make.
 */
#include "screens/screen_table.h"

namespace vesk {

// Declared here so the table below can hold their addresses.
std::unique_ptr<Screen> makeDevicesScreen(ScreenHost& host);
std::unique_ptr<Screen> makeClassesScreen(ScreenHost& host);
std::unique_ptr<Screen> makeShipsScreen(ScreenHost& host);
std::unique_ptr<Screen> makeAircraftScreen(ScreenHost& host);
std::unique_ptr<Screen> makeAirGroupsScreen(ScreenHost& host);
std::unique_ptr<Screen> makePilotsScreen(ScreenHost& host);
std::unique_ptr<Screen> makeLeadersScreen(ScreenHost& host);

std::span<const ScreenEntry> screenTable() {
    // Function-local static: it is built once on the first call and kept for the program's life,
    // so the span returned over it stays valid.
    static const ScreenEntry table[] = {
        {.number = DevicesScreen, .button = "bDevice", .caption = "Devices", .make = makeDevicesScreen},
        {.number = ClassesScreen, .button = "bClasses", .caption = "Classes", .make = makeClassesScreen},
        {.number = ShipsScreen, .button = "bShips", .caption = "Ships", .make = makeShipsScreen},
        {.number = AircraftScreen, .button = "bAircraft", .caption = "Aircraft", .make = makeAircraftScreen},
        {.number = AirGroupsScreen, .button = "bAirGroups", .caption = "Air Groups", .make = makeAirGroupsScreen},
        // Locations goes after Air Groups.
        {.number = PilotsScreen, .button = "bPilots", .caption = "Pilots", .make = makePilotsScreen},
        {.number = LeadersScreen, .button = "bLeaders", .caption = "Leaders", .make = makeLeadersScreen},
    };
    return table;
}

}  // namespace vesk
