// Column layouts of the eight tables. Each struct names every column of its
// table as a `Column` and every unnamed byte range as an `OpaqueRange`; the
// layout is also, byte for byte, the format of the table's data file.
//
//   db.device.get(DeviceTable::Range, row)
//   db.ship.set(ShipTable::WeaponDevice, row, value, slot)
#pragma once

#include "data/table.h"

namespace vesk {

// A location weapon slot holds a device row 1..999, or this base plus an
// aircraft type.
inline constexpr int AircraftSlotBase = 1000;
// An air group's location holds a location row 1..3999, or this base plus the
// ship the group is aboard.
inline constexpr int ShipLocationBase = 4000;

// Tables are stored column by column: each Column is one block of Rows × width × slots bytes, and
// each offset is where the block before it ends. Names fill 0..19999 (1000 rows × 20 bytes), so
// Type starts at 20000 and LoadCost at 20000 + 2 × 1000 = 22000. Changing a width means every
// later offset must move by the same amount.
struct DeviceTable {
    // Device row numbers are what the weapon slots of the other tables store; a location slot
    // limits them to 1..999, one below this count.
    static constexpr int Rows = 1000;
    // Sum of every width in the struct: 20 for the name, 8 × 2 up to Upgrade, 4 opaque, 6 × 2 from
    // DudRate to BuildRate, then 1 + 2 + 2 + 82. That gives 139, and a file of 139000 bytes.
    static constexpr int BytesPerRow = 139;

    static constexpr Column Name = nameColumn("DeviceTable.Name");
    // Each Column gives its label, the offset of its block, the byte width, whether the value
    // reads as signed, and for slot arrays the number of slots per row.
    static constexpr Column Type{"DeviceTable.Type", 20000, 2, true};
    static constexpr Column LoadCost{"DeviceTable.LoadCost", 22000, 2, true};
    static constexpr Column Range{"DeviceTable.Range", 24000, 2, true};
    static constexpr Column Effect{"DeviceTable.Effect", 26000, 2, true};
    static constexpr Column Penetration{"DeviceTable.Penetration", 28000, 2, true};
    static constexpr Column Accuracy{"DeviceTable.Accuracy", 30000, 2, true};
    static constexpr Column Available{"DeviceTable.Available", 32000, 2, true};
    static constexpr Column Upgrade{"DeviceTable.Upgrade", 34000, 2, true};
    static constexpr Column DudRate{"DeviceTable.DudRate", 40000, 2, true};
    // The one unsigned two-byte column of this table; the sample generator writes gun ceilings up
    // to 45000, past the signed 16-bit limit.
    static constexpr Column Ceiling{"DeviceTable.Ceiling", 42000, 2, false};
    static constexpr Column Armor{"DeviceTable.Armor", 44000, 2, true};
    static constexpr Column AntiArmor{"DeviceTable.AntiArmor", 46000, 2, true};
    static constexpr Column AntiSoft{"DeviceTable.AntiSoft", 48000, 2, true};
    static constexpr Column BuildRate{"DeviceTable.BuildRate", 50000, 2, true};
    // The stamp pair ZeroStamp and SlotStamp is written on row 0 by setSaveStamps, which the
    // sample generator calls for every table.
    static constexpr Column ZeroStamp{"DeviceTable.ZeroStamp", 52000, 1, false};
    // Signed: the sample generator writes values down to -5 here.
    static constexpr Column Pool{"DeviceTable.Pool", 53000, 2, true};
    // Its width differs between tables: two bytes here, four in PilotTable, one in the rest.
    static constexpr Column SlotStamp{"DeviceTable.SlotStamp", 55000, 2, false};

    // An unnamed gap of 4 bytes per row, from 36000 to 36000 + 4 × 1000 = 40000, where DudRate
    // starts.
    static constexpr OpaqueRange Opaque36000{36000, 4};
    // The trailing 82 bytes of every row; the block ends at 139000, the end of the file.
    static constexpr OpaqueRange Opaque57000{57000, 82};

    // Defined out of line; the sample generator walks a table's opaque ranges through its layout's
    // opaque list.
    static const TableLayout layout;
};

// 2000 rows; names end at 40000. A slot array is one block of slots × width × Rows bytes:
// WeaponDevice spans 20 × 1 × 2000 = 40000 bytes, from 68000 to 108000, and WeaponArmor spans 20 ×
// 2 × 2000 bytes, from 326000 to 406000. The last range ends at 420000 + 43 × 2000 = 506000 = Rows
// × BytesPerRow.
struct ShipClassTable {
    static constexpr int Rows = 2000;
    static constexpr int BytesPerRow = 253;

    static constexpr Column Name = nameColumn("ShipClassTable.Name");
    static constexpr Column Type{"ShipClassTable.Type", 40000, 1, false};
    // Signed, unlike every other hidden column in these layouts; the sample generator fills it
    // with -2000..2000.
    static constexpr Column Hidden42000{"ShipClassTable.Hidden42000", 42000, 2, true};
    static constexpr Column MaxSpeed{"ShipClassTable.MaxSpeed", 46000, 2, true};
    static constexpr Column CruiseSpeed{"ShipClassTable.CruiseSpeed", 50000, 2, true};
    static constexpr Column Maneuver{"ShipClassTable.Maneuver", 54000, 1, false};
    static constexpr Column Endurance{"ShipClassTable.Endurance", 56000, 2, true};
    static constexpr Column Fuel{"ShipClassTable.Fuel", 60000, 2, true};
    static constexpr Column Durability{"ShipClassTable.Durability", 66000, 1, false};
    // One byte per slot, so a class can name only device rows 0..255; the generator keeps class
    // and aircraft slots within rows 1..255.
    static constexpr Column WeaponDevice{"ShipClassTable.WeaponDevice", 68000, 1, false, 20};
    static constexpr Column WeaponCount{"ShipClassTable.WeaponCount", 108000, 1, false, 20};
    static constexpr Column WeaponFacing{"ShipClassTable.WeaponFacing", 148000, 1, false, 20};
    // Follows a 20-byte-per-row gap, Opaque188000, which sits between WeaponFacing and WeaponAmmo.
    static constexpr Column WeaponAmmo{"ShipClassTable.WeaponAmmo", 228000, 1, false, 20};
    static constexpr Column WeaponTurrets{"ShipClassTable.WeaponTurrets", 268000, 1, false, 20};
    static constexpr Column Capacity{"ShipClassTable.Capacity", 308000, 2, true};
    static constexpr Column FirstMonth{"ShipClassTable.FirstMonth", 312000, 1, false};
    static constexpr Column BeltArmor{"ShipClassTable.BeltArmor", 314000, 2, true};
    static constexpr Column DeckArmor{"ShipClassTable.DeckArmor", 318000, 2, true};
    static constexpr Column TowerArmor{"ShipClassTable.TowerArmor", 322000, 2, true};
    // Two bytes per slot, the only two-byte slot array in this table.
    static constexpr Column WeaponArmor{"ShipClassTable.WeaponArmor", 326000, 2, true, 20};
    static constexpr Column FirstYear{"ShipClassTable.FirstYear", 406000, 1, false};
    static constexpr Column BitMap{"ShipClassTable.BitMap", 408000, 2, false};
    static constexpr Column Upgrade{"ShipClassTable.Upgrade", 412000, 2, false};
    static constexpr Column ZeroStamp{"ShipClassTable.ZeroStamp", 416000, 1, false};
    static constexpr Column SlotStamp{"ShipClassTable.SlotStamp", 418000, 1, false};

    // A single byte per row between Fuel and Durability: 64000 + 2000 = 66000.
    static constexpr OpaqueRange Opaque64000{64000, 1};
    static constexpr OpaqueRange Opaque188000{188000, 20};
    static constexpr OpaqueRange Opaque420000{420000, 43};

    static const TableLayout layout;
};

// 10000 rows; names end at 200000, and a one-byte gap, Opaque200000, comes before ExpNight. The
// file is 246 × 10000 = 2460000 bytes and ends with Opaque2170000.
struct ShipTable {
    static constexpr int Rows = 10000;
    static constexpr int BytesPerRow = 246;

    static constexpr Column Name = nameColumn("ShipTable.Name");
    static constexpr Column ExpNight{"ShipTable.ExpNight", 210000, 1, false};
    static constexpr Column ExpDay{"ShipTable.ExpDay", 220000, 1, false};
    // Holds a LocationTable row in two signed bytes, as does TaskForce.
    static constexpr Column BaseLocation{"ShipTable.BaseLocation", 230000, 2, true};
    static constexpr Column TaskForce{"ShipTable.TaskForce", 250000, 2, true};
    // The ship's own copy of its class's weapon slots, with the same widths as in ShipClassTable
    // (one byte, two for WeaponArmor), so the generator copies them slot for slot.
    static constexpr Column WeaponDevice{"ShipTable.WeaponDevice", 270000, 1, false, 20};
    static constexpr Column WeaponCount{"ShipTable.WeaponCount", 470000, 1, false, 20};
    static constexpr Column WeaponFacing{"ShipTable.WeaponFacing", 670000, 1, false, 20};
    static constexpr Column WeaponAmmo{"ShipTable.WeaponAmmo", 870000, 1, false, 20};
    static constexpr Column WeaponTurrets{"ShipTable.WeaponTurrets", 1070000, 1, false, 20};
    static constexpr Column WeaponArmor{"ShipTable.WeaponArmor", 1270000, 2, true, 20};
    static constexpr Column Fuel{"ShipTable.Fuel", 1670000, 2, false};
    // On a fleet head row, the number of rows in that fleet's block; head rows carry a name but no
    // ClassIndex.
    static constexpr Column BlockCount{"ShipTable.BlockCount", 1690000, 2, true};
    static constexpr Column Fires{"ShipTable.Fires", 1710000, 2, true};
    static constexpr Column Damage{"ShipTable.Damage", 1730000, 2, true};
    static constexpr Column Flooding{"ShipTable.Flooding", 1750000, 2, true};
    static constexpr Column Captain{"ShipTable.Captain", 1800000, 2, false};
    // A ShipClassTable row; it is 0 on head rows.
    static constexpr Column ClassIndex{"ShipTable.ClassIndex", 1820000, 2, true};
    static constexpr Column Nationality{"ShipTable.Nationality", 1840000, 1, false};
    static constexpr Column Delay{"ShipTable.Delay", 1870000, 4, true};
    // Like Delay, four bytes and signed; the generator stores 0 or a value up to 900.
    static constexpr Column Sunk{"ShipTable.Sunk", 1910000, 4, true};
    static constexpr Column ZeroStamp{"ShipTable.ZeroStamp", 1950000, 1, false};
    // The generator sets this only in slots whose class slot names a device.
    static constexpr Column WeaponDis{"ShipTable.WeaponDis", 1960000, 1, false, 20};
    static constexpr Column SlotStamp{"ShipTable.SlotStamp", 2160000, 1, false};

    static constexpr OpaqueRange Opaque200000{200000, 1};
    static constexpr OpaqueRange Opaque1770000{1770000, 3};
    static constexpr OpaqueRange Opaque1850000{1850000, 2};
    static constexpr OpaqueRange Opaque2170000{2170000, 29};

    static const TableLayout layout;
};

// 250 rows, so any aircraft row fits the single byte of AirGroupTable.AircraftType, and
// AircraftSlotBase plus a row stays at most 1249 in a location slot. Names end at 5000, each of
// the three ten-slot one-byte arrays takes 2500 bytes, and the file is 130 × 250 = 32500 bytes.
struct AircraftTable {
    static constexpr int Rows = 250;
    static constexpr int BytesPerRow = 130;

    static constexpr Column Name = nameColumn("AircraftTable.Name");
    static constexpr Column Type{"AircraftTable.Type", 5000, 1, false};
    // Unsigned two bytes; the generator uses the full 0..65535.
    static constexpr Column Hidden5250{"AircraftTable.Hidden5250", 5250, 2, false};
    static constexpr Column MaxAltitude{"AircraftTable.MaxAltitude", 5750, 2, false};
    static constexpr Column MaxSpeed{"AircraftTable.MaxSpeed", 6250, 2, true};
    static constexpr Column CruiseSpeed{"AircraftTable.CruiseSpeed", 6750, 2, true};
    static constexpr Column ClimbRate{"AircraftTable.ClimbRate", 7250, 2, true};
    static constexpr Column Maneuver{"AircraftTable.Maneuver", 7750, 1, false};
    static constexpr Column Endurance{"AircraftTable.Endurance", 8000, 2, true};
    static constexpr Column Armor{"AircraftTable.Armor", 8500, 1, false};
    static constexpr Column Durability{"AircraftTable.Durability", 8750, 1, false};
    // Ten slots per row, half as many as ships and locations; air groups copy them as they are.
    static constexpr Column WeaponDevice{"AircraftTable.WeaponDevice", 9000, 1, false, 10};
    static constexpr Column WeaponCount{"AircraftTable.WeaponCount", 11500, 1, false, 10};
    static constexpr Column WeaponFacing{"AircraftTable.WeaponFacing", 14000, 1, false, 10};
    static constexpr Column MaxLoad{"AircraftTable.MaxLoad", 16500, 2, true};
    static constexpr Column FirstMonth{"AircraftTable.FirstMonth", 17000, 1, false};
    static constexpr Column FirstYear{"AircraftTable.FirstYear", 17250, 1, false};
    static constexpr Column BuildRate{"AircraftTable.BuildRate", 17500, 1, false};
    static constexpr Column BitMap{"AircraftTable.BitMap", 17750, 2, false};
    static constexpr Column Upgrade{"AircraftTable.Upgrade", 18250, 2, false};
    static constexpr Column Pool{"AircraftTable.Pool", 18750, 2, false};
    static constexpr Column Hidden19250{"AircraftTable.Hidden19250", 19250, 2, false};
    static constexpr Column ZeroStamp{"AircraftTable.ZeroStamp", 19750, 1, false};
    static constexpr Column SlotStamp{"AircraftTable.SlotStamp", 20000, 1, false};

    // Trailing 49 bytes per row, from 20250 to 32500.
    static constexpr OpaqueRange Opaque20250{20250, 49};

    static const TableLayout layout;
};

// 3000 rows; names end at 60000 and the file at 130 × 3000 = 390000.
struct AirGroupTable {
    static constexpr int Rows = 3000;
    static constexpr int BytesPerRow = 130;

    static constexpr Column Name = nameColumn("AirGroupTable.Name");
    static constexpr Column Type{"AirGroupTable.Type", 60000, 1, false};
    // An AircraftTable row, in one byte.
    static constexpr Column AircraftType{"AirGroupTable.AircraftType", 63000, 1, false};
    static constexpr Column Commander{"AirGroupTable.Commander", 66000, 2, false};
    static constexpr Column HQ{"AirGroupTable.HQ", 72000, 2, false};
    static constexpr Column Hidden78000{"AirGroupTable.Hidden78000", 78000, 1, false};
    // Unsigned two bytes holding either a location row or ShipLocationBase plus a ship row. Ship
    // 812 is stored as 4812, and the largest value, 4000 + 9999 = 13999, still fits.
    static constexpr Column Location{"AirGroupTable.Location", 81000, 2, false};
    // The generator copies these slot for slot from the group's aircraft row.
    static constexpr Column WeaponDevice{"AirGroupTable.WeaponDevice", 87000, 1, false, 10};
    static constexpr Column WeaponCount{"AirGroupTable.WeaponCount", 117000, 1, false, 10};
    static constexpr Column WeaponFacing{"AirGroupTable.WeaponFacing", 147000, 1, false, 10};
    static constexpr Column Morale{"AirGroupTable.Morale", 177000, 1, false};
    static constexpr Column Experience{"AirGroupTable.Experience", 180000, 1, false};
    static constexpr Column Ready{"AirGroupTable.Ready", 183000, 1, false};
    static constexpr Column Damaged{"AirGroupTable.Damaged", 186000, 1, false};
    static constexpr Column Nationality{"AirGroupTable.Nationality", 189000, 1, false};
    static constexpr Column Hidden192000{"AirGroupTable.Hidden192000", 192000, 2, false};
    static constexpr Column Target{"AirGroupTable.Target", 198000, 2, false};
    static constexpr Column Mission{"AirGroupTable.Mission", 204000, 1, false};
    static constexpr Column Altitude{"AirGroupTable.Altitude", 207000, 2, false};
    static constexpr Column Secondary{"AirGroupTable.Secondary", 213000, 1, false};
    static constexpr Column NightDay{"AirGroupTable.NightDay", 216000, 1, false};
    static constexpr Column Search{"AirGroupTable.Search", 219000, 1, false};
    static constexpr Column Max{"AirGroupTable.Max", 222000, 1, false};
    static constexpr Column Delay{"AirGroupTable.Delay", 225000, 4, true};
    static constexpr Column ZeroStamp{"AirGroupTable.ZeroStamp", 237000, 1, false};
    // Signed one byte; the generator writes only 0 or 1.
    static constexpr Column Kamikaze{"AirGroupTable.Kamikaze", 240000, 1, true};
    static constexpr Column Upgrade{"AirGroupTable.Upgrade", 243000, 1, false};
    static constexpr Column SlotStamp{"AirGroupTable.SlotStamp", 246000, 1, false};

    static constexpr OpaqueRange Opaque249000{249000, 47};

    static const TableLayout layout;
};

// 20000 rows of 65 bytes: the 20-byte name, five signed four-byte columns, two stamps (one and
// four bytes) and 20 opaque bytes. Names end at 400000 and the file at 1300000.
struct PilotTable {
    static constexpr int Rows = 20000;
    static constexpr int BytesPerRow = 65;

    static constexpr Column Name = nameColumn("PilotTable.Name");
    static constexpr Column Rank{"PilotTable.Rank", 400000, 4, true};
    static constexpr Column Experience{"PilotTable.Experience", 480000, 4, true};
    // An AirGroupTable row in the generated data.
    static constexpr Column Group{"PilotTable.Group", 560000, 4, true};
    static constexpr Column Delay{"PilotTable.Delay", 640000, 4, true};
    static constexpr Column Command{"PilotTable.Command", 720000, 4, true};
    static constexpr Column ZeroStamp{"PilotTable.ZeroStamp", 800000, 1, false};
    static constexpr Column SlotStamp{"PilotTable.SlotStamp", 820000, 4, false};

    static constexpr OpaqueRange Opaque900000{900000, 20};

    static const TableLayout layout;
};

// 20000 rows of 43 bytes: the 20-byte name, nine one-byte columns from Rank through Nationality
// (400000..580000), a two-byte gap, the four-byte Delay, three one-byte columns, a one-byte
// SlotStamp and four opaque bytes.
struct LeaderTable {
    static constexpr int Rows = 20000;
    static constexpr int BytesPerRow = 43;

    static constexpr Column Name = nameColumn("LeaderTable.Name");
    static constexpr Column Rank{"LeaderTable.Rank", 400000, 1, false};
    static constexpr Column Skill{"LeaderTable.Skill", 420000, 1, false};
    static constexpr Column Morale{"LeaderTable.Morale", 440000, 1, false};
    static constexpr Column Naval{"LeaderTable.Naval", 460000, 1, false};
    static constexpr Column Air{"LeaderTable.Air", 480000, 1, false};
    static constexpr Column Land{"LeaderTable.Land", 500000, 1, false};
    static constexpr Column Admin{"LeaderTable.Admin", 520000, 1, false};
    static constexpr Column Aggression{"LeaderTable.Aggression", 540000, 1, false};
    static constexpr Column Nationality{"LeaderTable.Nationality", 560000, 1, false};
    // The only wide column in the table, four bytes and signed.
    static constexpr Column Delay{"LeaderTable.Delay", 620000, 4, true};
    static constexpr Column ZeroStamp{"LeaderTable.ZeroStamp", 700000, 1, false};
    static constexpr Column PoliticalValue{"LeaderTable.PoliticalValue", 720000, 1, false};
    static constexpr Column Type{"LeaderTable.Type", 740000, 1, false};
    static constexpr Column SlotStamp{"LeaderTable.SlotStamp", 760000, 1, false};

    static constexpr OpaqueRange Opaque580000{580000, 2};
    static constexpr OpaqueRange Opaque780000{780000, 4};

    static const TableLayout layout;
};

// 4000 rows of 326 bytes, 1304000 bytes in all. Rows 1..3999 are what a location reference holds,
// since ShipLocationBase is 4000, and the generator divides them into bases, units, HQs, templates
// and task forces by row range.
struct LocationTable {
    static constexpr int Rows = 4000;
    static constexpr int BytesPerRow = 326;

    static constexpr Column Name = nameColumn("LocationTable.Name");
    static constexpr Column Type{"LocationTable.Type", 80000, 1, false};
    static constexpr Column Hidden84000{"LocationTable.Hidden84000", 84000, 2, false};
    static constexpr Column LocX{"LocationTable.LocX", 92000, 2, true};
    static constexpr Column LocY{"LocationTable.LocY", 100000, 2, true};
    // Two bytes per slot, unlike ship and aircraft slots, which lets AircraftSlotBase plus an
    // aircraft row fit: aircraft 37 is stored as 1037. Its 20 slots span 20 × 2 × 4000 = 160000
    // bytes, from 108000 to 268000.
    static constexpr Column WeaponDevice{"LocationTable.WeaponDevice", 108000, 2, false, 20};
    // Unit block heads keep the count of their unit rows here. On bases marked with
    // ShipTransferMark in Experience, the generator stores the receiving base row here instead.
    static constexpr Column BlockCount{"LocationTable.BlockCount", 268000, 2, false};
    // One byte; template rows carry their template mark here.
    static constexpr Column Capacity{"LocationTable.Capacity", 276000, 1, false};
    static constexpr Column Damage{"LocationTable.Damage", 280000, 2, true};
    // Two-byte fuel and supply, kept alongside the four-byte Fuel and Supply further on; the
    // generator sets them nonzero on some bases.
    static constexpr Column LegacyFuel{"LocationTable.LegacyFuel", 288000, 2, false};
    static constexpr Column LegacySupply{"LocationTable.LegacySupply", 296000, 2, false};
    static constexpr Column Hidden304000{"LocationTable.Hidden304000", 304000, 2, false};
    static constexpr Column HQ{"LocationTable.HQ", 328000, 2, false};
    static constexpr Column Leader{"LocationTable.Leader", 336000, 2, false};
    static constexpr Column Suffix{"LocationTable.Suffix", 344000, 2, false};
    // One byte; besides experience, a base may hold ShipTransferMark here.
    static constexpr Column Experience{"LocationTable.Experience", 352000, 1, false};
    static constexpr Column Morale{"LocationTable.Morale", 356000, 1, false};
    static constexpr Column Port{"LocationTable.Port", 364000, 1, false};
    static constexpr Column PortBuild{"LocationTable.PortBuild", 368000, 1, false};
    static constexpr Column Airfield{"LocationTable.Airfield", 372000, 1, false};
    static constexpr Column AirfieldBuild{"LocationTable.AirfieldBuild", 376000, 1, false};
    static constexpr Column Hidden460000{"LocationTable.Hidden460000", 460000, 2, false};
    static constexpr Column Nationality{"LocationTable.Nationality", 468000, 1, false};
    // Counts that parallel WeaponDevice slot by slot, two bytes each; a slot with a count but
    // device 0 takes the device of the unit's template (Formation).
    static constexpr Column WeaponCount{"LocationTable.WeaponCount", 472000, 2, false, 20};
    static constexpr Column WeaponDis{"LocationTable.WeaponDis", 632000, 2, false, 20};
    static constexpr Column Stance{"LocationTable.Stance", 792000, 1, false};
    static constexpr Column Retirement{"LocationTable.Retirement", 796000, 1, false};
    static constexpr Column Reaction{"LocationTable.Reaction", 800000, 1, false};
    static constexpr Column Hidden804000{"LocationTable.Hidden804000", 804000, 1, false};
    static constexpr Column PortDamage{"LocationTable.PortDamage", 808000, 1, false};
    static constexpr Column ServiceDamage{"LocationTable.ServiceDamage", 812000, 1, false};
    static constexpr Column RunwayDamage{"LocationTable.RunwayDamage", 816000, 1, false};
    // Hex coordinates in unsigned two bytes, whereas LocX and LocY are signed and may be negative.
    static constexpr Column DestHexX{"LocationTable.DestHexX", 820000, 2, false};
    static constexpr Column DestHexY{"LocationTable.DestHexY", 828000, 2, false};
    static constexpr Column Destination{"LocationTable.Destination", 836000, 2, false};
    static constexpr Column HomeBase{"LocationTable.HomeBase", 844000, 2, false};
    static constexpr Column Delay{"LocationTable.Delay", 852000, 4, true};
    static constexpr Column DaySupply{"LocationTable.DaySupply", 868000, 2, false};
    static constexpr Column DayFuel{"LocationTable.DayFuel", 876000, 2, false};
    static constexpr Column DayOil{"LocationTable.DayOil", 884000, 2, false};
    static constexpr Column DayResource{"LocationTable.DayResource", 892000, 2, false};
    static constexpr Column ZeroStamp{"LocationTable.ZeroStamp", 900000, 1, false};
    static constexpr Column TravelTime{"LocationTable.TravelTime", 904000, 1, false};
    static constexpr Column Fatigue{"LocationTable.Fatigue", 908000, 1, false};
    static constexpr Column Forts{"LocationTable.Forts", 912000, 1, false};
    // A template row; the generator draws it from the two template ranges.
    static constexpr Column Formation{"LocationTable.Formation", 916000, 2, false};
    static constexpr Column JVic{"LocationTable.JVic", 924000, 2, false};
    static constexpr Column AVic{"LocationTable.AVic", 932000, 2, false};
    static constexpr Column UnitType{"LocationTable.UnitType", 940000, 1, false};
    static constexpr Column DisabledPercent{"LocationTable.DisabledPercent", 944000, 1, false};
    static constexpr Column LoadUnit{"LocationTable.LoadUnit", 948000, 2, false};
    static constexpr Column Readiness{"LocationTable.Readiness", 956000, 1, false};
    static constexpr Column Target{"LocationTable.Target", 960000, 2, false};
    // Four signed bytes; the generator stores up to 200000, beyond what any two-byte column can
    // hold.
    static constexpr Column Fuel{"LocationTable.Fuel", 968000, 4, true};
    static constexpr Column Supply{"LocationTable.Supply", 984000, 4, true};
    static constexpr Column Oil{"LocationTable.Oil", 1000000, 4, true};
    static constexpr Column Resource{"LocationTable.Resource", 1016000, 4, true};
    static constexpr Column SlotStamp{"LocationTable.SlotStamp", 1032000, 1, false};

    static constexpr OpaqueRange Opaque312000{312000, 4};
    static constexpr OpaqueRange Opaque360000{360000, 1};
    static constexpr OpaqueRange Opaque380000{380000, 20};
    // Trailing 67 bytes per row, ending at 1036000 + 67 × 4000 = 1304000.
    static constexpr OpaqueRange Opaque1036000{1036000, 67};

    static const TableLayout layout;
};
}  // namespace vesk
