/*
 * Generates a complete sample save slot from a seed and writes it out as the slot's data files
 * plus a title file. generateSampleSlot first clears each table, fills its unnamed ranges with
 * random bytes and stamps row 0. The make functions then fill rows from 1 upward, in an order
 * where every reference (device slots, classes, leaders, bases, aircraft, ships, air groups)
 * points into a table already built, chosen through pickNamed. One SampleRandom is passed through
 * every call, so the seed and the order of draws together fix the contents, and adding or moving a
 * draw changes every value after it. The data includes cases such as full-width names, stale bytes
 * after a name's zero, nameless block heads, legacy 16-bit fuel and supply, ship-transfer marks
 * and template references.
 */
#include "data/sample_slot.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "data/fixups.h"
#include "data/formation.h"
#include "data/numtext.h"

namespace vesk {

// Each call adds a fixed odd increment to state_ and runs the sum through two xor-shift-multiply
// rounds (the SplitMix64 mixer), so the seed given to the constructor fixes the whole sequence.
std::uint64_t SampleRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SampleRandom::range(int lo, int hi) {
    // Both ends are inclusive. The span is computed in 64 bits so that hi − lo + 1 cannot overflow
    // int: range(-5, 2000) has a span of 2006 and returns -5 + next() % 2006, which lies in
    // -5..2000.
    const auto span = std::uint64_t(std::int64_t(hi) - std::int64_t(lo) + 1);
    return int(std::int64_t(lo) + std::int64_t(next() % span));
}

namespace {

// Populated row ranges of the generated slot.
constexpr int DeviceRows = 260;    // 1..259; the one-byte slots reach 255
constexpr int AircraftRows = 140;  // 1..139
// Like the two bounds above, these are exclusive: generation and pickNamed cover rows 1..N − 1,
// e.g. ships 1..2399.
constexpr int ClassRows = 320;
constexpr int ShipRows = 2400;
constexpr int AirGroupRows = 900;
constexpr int LeaderRows = 1800;
constexpr int PilotRows = 4000;
// Inclusive LocationTable ranges. Every HQ row gets a name, so units and air groups that draw an
// HQ with rnd.range(HqFirst, HqLast) always hit a named row.
constexpr int BaseFirst = 1, BaseLast = 300;
constexpr int UnitFirst = 301, UnitLast = 700;
constexpr int HqFirst = 701, HqLast = 760;
constexpr int JapaneseTemplates = 90;  // rows 800.. marked 220
constexpr int AlliedTemplates = 90;    // rows 1901.. marked 221
// Task forces also live in LocationTable; ships store one of these rows in TaskForce.
constexpr int TaskForceFirst = 3500, TaskForceLast = 3599;

template <std::size_t N>
std::string_view pick(SampleRandom& rnd, const std::array<std::string_view, N>& list) {
    return list[std::size_t(rnd.range(0, int(N) - 1))];
}

// A name of exactly 20 characters, so the block holds no terminating zero.
std::string fullWidth(std::string name, SampleRandom& rnd) {
    while (name.size() < std::size_t(NameLength)) name += char('A' + rnd.range(0, 25));
    // This also cuts longer names: "Mk 13 Aerial Torp 250 " is 22 characters and keeps its first
    // 20, while "Kongo Class 9 " (14 characters) gains six random capitals.
    name.resize(NameLength);
    return name;
}

void setName(Table& t, int row, const std::string& name, SampleRandom& rnd) {
    // About one name in twenty fills the whole field.
    t.setName(row, rnd.chance(5) ? fullWidth(name + " ", rnd) : name);
}

// Some rows carry stale bytes after the zero that ends a short name.
void scribbleAfterName(Table& t, int row, SampleRandom& rnd) {
    const std::string name = t.name(row);
    // Names sit at offset 0, NameLength bytes per row, so p is row r's name field. Writing starts
    // one past the terminating zero and uses only the values 1..255, so the name still reads the
    // same; a full-width name leaves no room, and nothing is written.
    std::uint8_t* p = t.data() + std::size_t(NameLength) * std::size_t(row);
    for (std::size_t i = name.size() + 1; i < std::size_t(NameLength); ++i) p[i] = std::uint8_t(rnd.range(1, 255));
}

// Unnamed bytes keep whatever the game put there; give most rows some.
void fillOpaque(Table& t, SampleRandom& rnd) {
    // An OpaqueRange is laid out column by column like a Column: the bytes of row r start at
    // offset + bytesPerRow × r. Row 0 is included; the stamps written afterwards live in named
    // columns, so they do not overlap.
    const TableLayout& layout = t.layout();
    for (const OpaqueRange& o : layout.opaque)
        for (int r = 0; r < t.rows(); ++r) {
            if (!rnd.chance(60)) continue;
            std::uint8_t* p = t.data() + o.offset + std::size_t(o.bytesPerRow) * std::size_t(r);
            for (std::uint32_t i = 0; i < o.bytesPerRow; ++i) p[i] = std::uint8_t(rnd.next());
        }
}

// A row in [lo, hi] whose name is set, so that references name real rows.
int pickNamed(SampleRandom& rnd, const Table& t, int lo, int hi) {
    // Up to 100 tries at a named row; after that it returns lo whether or not lo is named, so the
    // result is always a row in range.
    for (int tries = 0; tries < 100; ++tries) {
        const int r = rnd.range(lo, hi);
        if (!t.name(r).empty()) return r;
    }
    return lo;
}

// Row 0 carries the stamps of the slot the data came from.
void stampAsFrom(Table& t, Kind k, int slot) { setSaveStamps(t, k, slot); }

constexpr std::array<std::string_view, 12> GunNames = {
    "14in/45 Gun", "16in/45 Gun", "8in/55 Gun",   "6in/47 Gun",  "5in/38 DP Gun", "3in/50 AA Gun",
    "40mm Bofors", "20mm Oerlikon", "25mm AA Gun", "46cm/45 Gun", "12.7cm/50 Gun", "14cm/50 Gun"};
constexpr std::array<std::string_view, 8> OrdnanceNames = {"Mk 14 Torpedo", "Type 93 Torpedo", "500lb GP Bomb",
                                                           "250kg AP Bomb", "1000lb SAP Bomb", "Depth Charge",
                                                           "Mk 13 Aerial Torp", "60kg Bomb"};
constexpr std::array<std::string_view, 6> SensorNames = {"SC Radar", "SG Radar", "Type 21 Radar",
                                                         "Type 22 Radar", "Sonar", "Hydrophone"};
constexpr std::array<std::string_view, 10> ClassNames = {"Yamato",   "Kongo",   "Fubuki", "Kagero", "Takao",
                                                         "Iowa",     "Fletcher", "Essex", "Gato",   "Cleveland"};
constexpr std::array<std::string_view, 12> ShipNames = {"Akagi",  "Kaga",     "Hiryu",    "Soryu",
                                                        "Nagato", "Mutsu",    "Enterprise", "Hornet",
                                                        "Yorktown", "Saratoga", "Houston",  "Atlanta"};
constexpr std::array<std::string_view, 10> AircraftNames = {
    "A6M2 Zero", "D3A1 Val", "B5N2 Kate", "G4M1 Betty", "Ki-43 Oscar",
    "F4F-4 Wildcat", "SBD-3 Dauntless", "TBF-1 Avenger", "B-17E Fortress", "P-38F Lightning"};
constexpr std::array<std::string_view, 8> PlaceNames = {"Rabaul", "Truk",      "Guadalcanal", "Port Moresby",
                                                        "Lae",    "Espiritu Santo", "Noumea",  "Tulagi"};
constexpr std::array<std::string_view, 10> FamilyNames = {"Yamamoto", "Nagumo",  "Kondo", "Mikawa", "Tanaka",
                                                          "Nimitz",   "Halsey",  "Spruance", "Fletcher", "Kinkaid"};
constexpr std::array<std::string_view, 6> UnitNames = {"Inf Regt", "Inf Div", "Base Force", "Eng Bn", "Marine Bn",
                                                       "AA Regt"};

void makeDevices(Table& d, SampleRandom& rnd) {
    using D = DeviceTable;
    // Row 0 is skipped here and in every make function below, which leaves it to the stamps and
    // opaque bytes.
    for (int r = 1; r < DeviceRows; ++r) {
        if (rnd.chance(4)) continue;  // a blank row here and there
        // r % 3 interleaves the families (rows 3, 6, … are guns; 1, 4, … ordnance; 2, 5, …
        // sensors), and each family draws Type from its own range: 0–8, 9–18 or 19–26.
        const int family = r % 3;
        std::string name;
        int type;
        if (family == 0) {
            name = std::string(pick(rnd, GunNames));
            type = rnd.range(0, 8);
        } else if (family == 1) {
            name = std::string(pick(rnd, OrdnanceNames));
            type = rnd.range(9, 18);
        } else {
            name = std::string(pick(rnd, SensorNames));
            type = rnd.range(19, 26);
        }
        setName(d, r, format("%s %d", name.c_str(), r), rnd);
        d.set(D::Type, r, type);
        d.set(D::LoadCost, r, rnd.range(0, 2000));
        d.set(D::Range, r, rnd.range(0, 40));
        d.set(D::Effect, r, rnd.range(0, 3000));
        d.set(D::Penetration, r, rnd.range(0, 600));
        d.set(D::Accuracy, r, rnd.range(0, 300));
        d.set(D::Available, r, rnd.range(0, 9999));
        // The Upgrade target is any row below DeviceRows, named or not.
        d.set(D::Upgrade, r, rnd.chance(20) ? rnd.range(1, DeviceRows - 1) : 0);
        d.set(D::DudRate, r, rnd.range(0, 40));
        d.set(D::Ceiling, r, family == 0 ? rnd.range(0, 45000) : 0);  // above 32767 on purpose: unsigned
        d.set(D::Armor, r, rnd.range(0, 50));
        d.set(D::AntiArmor, r, rnd.range(0, 200));
        d.set(D::AntiSoft, r, rnd.range(0, 200));
        d.set(D::BuildRate, r, rnd.range(0, 500));
        // Pool is signed, so -5..2000 includes negative values.
        d.set(D::Pool, r, rnd.range(-5, 2000));
    }
}

void fillSlots(Table& t, const Column& device, const Column& count, const Column& facing, int row, int used,
               const Table& devices, SampleRandom& rnd) {
    for (int j = 0; j < used; ++j) {
        // Only slots 0..used − 1 are set; the rest keep the zero from fill(0). Devices stay within
        // rows 1..255 because ship-class and aircraft slots are one byte wide.
        t.set(device, row, pickNamed(rnd, devices, 1, 255), j);
        t.set(count, row, rnd.range(1, 12), j);
        t.set(facing, row, rnd.range(0, 5), j);
    }
}

void makeAircraft(Database& db, SampleRandom& rnd) {
    using A = AircraftTable;
    Table& a = db.aircraft;
    for (int r = 1; r < AircraftRows; ++r) {
        // Tables skip rows at different rates (chance(3) here, chance(4) for devices and classes,
        // chance(2) for leaders and pilots), which is why every reference goes through pickNamed.
        if (rnd.chance(3)) continue;
        // 'a' + r % 26 puts a letter before the row number: row 27 gives, for example, "B5N2 Kate
        // b27".
        setName(a, r, format("%s %c%d", std::string(pick(rnd, AircraftNames)).c_str(), 'a' + r % 26, r), rnd);
        a.set(A::Type, r, rnd.range(0, 12));
        a.set(A::Hidden5250, r, rnd.range(0, 65535));
        a.set(A::MaxAltitude, r, rnd.range(15000, 40000));
        a.set(A::MaxSpeed, r, rnd.range(180, 420));
        a.set(A::CruiseSpeed, r, rnd.range(120, 260));
        a.set(A::ClimbRate, r, rnd.range(500, 3500));
        a.set(A::Maneuver, r, rnd.range(10, 45));
        a.set(A::Endurance, r, rnd.range(150, 1500));
        a.set(A::Armor, r, rnd.range(0, 3));
        a.set(A::Durability, r, rnd.range(5, 60));
        fillSlots(a, A::WeaponDevice, A::WeaponCount, A::WeaponFacing, r, rnd.range(1, 6), db.device, rnd);
        a.set(A::MaxLoad, r, rnd.range(0, 8000));
        a.set(A::FirstMonth, r, rnd.range(1, 12));
        a.set(A::FirstYear, r, rnd.range(36, 45));
        a.set(A::BuildRate, r, rnd.range(0, 200));
        a.set(A::BitMap, r, rnd.range(0, 400));
        a.set(A::Upgrade, r, rnd.chance(30) ? rnd.range(1, AircraftRows - 1) : 0);
        a.set(A::Pool, r, rnd.range(0, 500));
        a.set(A::Hidden19250, r, rnd.range(0, 65535));
    }
}

void makeShipClasses(Database& db, SampleRandom& rnd) {
    using C = ShipClassTable;
    Table& c = db.shipClass;
    for (int r = 1; r < ClassRows; ++r) {
        if (rnd.chance(4)) continue;
        setName(c, r, format("%s Class %d", std::string(pick(rnd, ClassNames)).c_str(), r), rnd);
        // A few classes are typeless, which the bitmap save fix-up leaves alone.
        c.set(C::Type, r, rnd.chance(5) ? 0 : rnd.range(1, 20));
        c.set(C::Hidden42000, r, rnd.range(-2000, 2000));
        c.set(C::MaxSpeed, r, rnd.range(10, 36));
        c.set(C::CruiseSpeed, r, rnd.range(8, 20));
        c.set(C::Maneuver, r, rnd.range(1, 60));
        c.set(C::Endurance, r, rnd.range(2000, 15000));
        c.set(C::Fuel, r, rnd.range(100, 8000));
        c.set(C::Durability, r, rnd.range(5, 250));
        // used is 1..14 of the 20 slots; ammo, turrets and armor are set for the same slots as the
        // devices.
        const int used = rnd.range(1, 14);
        fillSlots(c, C::WeaponDevice, C::WeaponCount, C::WeaponFacing, r, used, db.device, rnd);
        for (int j = 0; j < used; ++j) {
            c.set(C::WeaponAmmo, r, rnd.range(0, 200), j);
            c.set(C::WeaponTurrets, r, rnd.range(0, 4), j);
            c.set(C::WeaponArmor, r, rnd.range(0, 600), j);
        }
        c.set(C::Capacity, r, rnd.chance(20) ? rnd.range(10, 90) : 0);
        c.set(C::FirstMonth, r, rnd.range(1, 12));
        c.set(C::BeltArmor, r, rnd.range(0, 400));
        c.set(C::DeckArmor, r, rnd.range(0, 200));
        c.set(C::TowerArmor, r, rnd.range(0, 500));
        c.set(C::FirstYear, r, rnd.range(30, 45));
        c.set(C::BitMap, r, rnd.chance(30) ? 0 : rnd.range(1, 900));
        c.set(C::Upgrade, r, rnd.chance(15) ? rnd.range(1, ClassRows - 1) : 0);
    }
}

void makeLeaders(Table& o, SampleRandom& rnd) {
    using O = LeaderTable;
    for (int r = 1; r < LeaderRows; ++r) {
        if (rnd.chance(2)) continue;
        setName(o, r, format("%s %c.", std::string(pick(rnd, FamilyNames)).c_str(), 'A' + r % 26), rnd);
        o.set(O::Rank, r, rnd.range(0, 10));
        // All eight one-byte rating columns get a value in 20..99.
        for (const Column* col : {&O::Skill, &O::Morale, &O::Naval, &O::Air, &O::Land, &O::Admin, &O::Aggression,
                                  &O::PoliticalValue})
            o.set(*col, r, rnd.range(20, 99));
        o.set(O::Nationality, r, rnd.range(1, 8));
        o.set(O::Delay, r, rnd.chance(10) ? rnd.range(1, 600) : 0);
        o.set(O::Type, r, rnd.range(0, 4));
    }
}

void makeLocations(Database& db, SampleRandom& rnd) {
    using L = LocationTable;
    Table& l = db.location;
    // randomBase takes the generator as a parameter while leader captures rnd; both draw from the
    // same stream here, since every call passes rnd.
    auto randomBase = [&](SampleRandom& r) { return pickNamed(r, l, BaseFirst, BaseLast); };
    auto leader = [&] { return pickNamed(rnd, db.leader, 1, LeaderRows - 1); };
    // Fields that every kind of location gets. Suffix starts as type × 10; unit rows later
    // overwrite it with type × 10 + 0..9.
    auto common = [&](int r, int type) {
        l.set(L::Type, r, type);
        l.set(L::LocX, r, rnd.range(-50, 220));
        l.set(L::LocY, r, rnd.range(-20, 180));
        l.set(L::Nationality, r, rnd.range(1, 8));
        l.set(L::Suffix, r, type * 10);
        l.set(L::Hidden84000, r, rnd.range(0, 65535));
        l.set(L::Hidden304000, r, rnd.range(0, 65535));
        l.set(L::Hidden460000, r, rnd.range(0, 65535));
        l.set(L::Hidden804000, r, rnd.range(0, 255));
    };
    auto slots = [&](int r, int used) {
        for (int j = 0; j < used; ++j) {
            // Mostly devices; some slots hold aircraft types.
            const int device = rnd.chance(15) ? AircraftSlotBase + pickNamed(rnd, db.aircraft, 1, AircraftRows - 1)
                                              : pickNamed(rnd, db.device, 1, DeviceRows - 1);
            // Aircraft rows are stored offset by AircraftSlotBase: aircraft 37 becomes 1037, which
            // the two-byte location slot can hold.
            l.set(L::WeaponDevice, r, device, j);
            l.set(L::WeaponCount, r, rnd.range(1, 60), j);
            l.set(L::WeaponDis, r, rnd.range(0, 10), j);
        }
    };

    for (int r = BaseFirst; r <= BaseLast; ++r) {
        if (rnd.chance(3)) continue;
        setName(l, r, format("%s %d", std::string(pick(rnd, PlaceNames)).c_str(), r), rnd);
        // Bases are type 0 or 1. HQs (4), task forces (5), and units and templates (2..9) share
        // types, so row ranges, not Type, tell them apart.
        common(r, rnd.range(0, 1));
        l.set(L::Port, r, rnd.range(0, 9));
        l.set(L::PortBuild, r, rnd.range(0, 9));
        l.set(L::Airfield, r, rnd.range(0, 9));
        l.set(L::AirfieldBuild, r, rnd.range(0, 9));
        // Values up to 200000, which need the four-byte Fuel and Supply columns.
        l.set(L::Fuel, r, rnd.range(0, 200000));
        l.set(L::Supply, r, rnd.range(0, 200000));
        l.set(L::Oil, r, rnd.range(0, 50000));
        l.set(L::Resource, r, rnd.range(0, 50000));
        l.set(L::DaySupply, r, rnd.range(0, 500));
        l.set(L::DayFuel, r, rnd.range(0, 500));
        l.set(L::DayOil, r, rnd.range(0, 100));
        l.set(L::DayResource, r, rnd.range(0, 100));
        l.set(L::JVic, r, rnd.range(0, 50));
        l.set(L::AVic, r, rnd.range(0, 50));
        l.set(L::Forts, r, rnd.range(0, 9));
        // Older files keep fuel and supply in the 16-bit columns.
        if (rnd.chance(10)) l.set(L::LegacyFuel, r, rnd.range(1, 65535));
        if (rnd.chance(10)) l.set(L::LegacySupply, r, rnd.range(1, 65535));
        l.set(L::Experience, r, rnd.range(0, 99));
        // A few bases hand their ships on to another base when saved.
        if (rnd.chance(3)) {
            // The mark replaces the experience set just above. BlockCount, otherwise unused on
            // bases, names the receiving base, which randomBase may draw as this very row.
            l.set(L::Experience, r, ShipTransferMark);
            l.set(L::BlockCount, r, randomBase(rnd));
        }
    }

    for (int r = HqFirst; r <= HqLast; ++r) {
        // Row 701 becomes "1 Area HQ" and row 702 "2 Fleet HQ".
        setName(l, r, format("%d %s HQ", r - HqFirst + 1, r % 2 ? "Area" : "Fleet"), rnd);
        common(r, 4);
        l.set(L::Capacity, r, rnd.range(1, 12));
        l.set(L::Leader, r, leader());
        l.set(L::HomeBase, r, randomBase(rnd));
    }

    auto makeTemplates = [&](int first, int count, int mark) {
        // Template rows are never skipped, so every Formation value drawn below names a marked
        // template.
        for (int r = first; r < first + count; ++r) {
            setName(l, r, format("%s Tmpl %d", std::string(pick(rnd, UnitNames)).c_str(), r), rnd);
            common(r, rnd.range(2, 9));
            l.set(L::Capacity, r, mark);
            slots(r, rnd.range(2, 8));
        }
    };
    makeTemplates(JapaneseTemplateFirst, JapaneseTemplates, JapaneseTemplateMark);
    makeTemplates(AlliedTemplateFirst, AlliedTemplates, AlliedTemplateMark);
    // A marked row outside the ranges is never a template.
    l.set(L::Capacity, AlliedTemplateLast + 5, AlliedTemplateMark);

    for (int r = UnitFirst; r <= UnitLast; ++r) {
        // Rows 301, 341, …, 661, ten of them, become block heads.
        if ((r - UnitFirst) % 40 == 0) {
            // A block head: no name, the count of unit rows that belong to it.
            scribbleAfterName(l, r, rnd);
            l.clearNameFirstByte(r);
            l.set(L::BlockCount, r, rnd.range(3, 12));
            continue;
        }
        const int type = rnd.range(2, 9);
        setName(l, r, format("%d %s", r, std::string(pick(rnd, UnitNames)).c_str()), rnd);
        // Only some named units get stale bytes; head rows always do.
        if (rnd.chance(10)) scribbleAfterName(l, r, rnd);
        common(r, type);
        // For example, type 6 gives a suffix of 60..69.
        l.set(L::Suffix, r, type * 10 + rnd.range(0, 9));
        l.set(L::HQ, r, rnd.range(HqFirst, HqLast));
        l.set(L::Leader, r, rnd.chance(50) ? leader() : 0);
        l.set(L::Experience, r, rnd.range(20, 90));
        l.set(L::Morale, r, rnd.range(20, 99));
        l.set(L::Damage, r, rnd.range(0, 30));
        l.set(L::Stance, r, rnd.range(0, 3));
        l.set(L::Retirement, r, rnd.range(0, 3));
        l.set(L::Reaction, r, rnd.range(0, 3));
        l.set(L::Readiness, r, rnd.range(0, 99));
        l.set(L::Fatigue, r, rnd.range(0, 50));
        l.set(L::UnitType, r, rnd.range(0, 20));
        l.set(L::DisabledPercent, r, rnd.range(0, 30));
        l.set(L::Delay, r, rnd.chance(20) ? rnd.range(1, 400) : 0);
        l.set(L::Destination, r, rnd.chance(20) ? randomBase(rnd) : 0);
        l.set(L::DestHexX, r, rnd.range(0, 220));
        l.set(L::DestHexY, r, rnd.range(0, 180));
        l.set(L::LoadUnit, r, rnd.chance(10) ? rnd.range(UnitFirst, UnitLast) : 0);
        l.set(L::TravelTime, r, rnd.range(0, 30));
        l.set(L::Target, r, rnd.chance(10) ? randomBase(rnd) : 0);
        slots(r, rnd.range(1, 12));
        if (rnd.chance(60)) {
            const bool japanese = rnd.chance(50);
            // Draws from the full template range made above, so Formation always names a template
            // row.
            const int t = japanese ? rnd.range(JapaneseTemplateFirst, JapaneseTemplateFirst + JapaneseTemplates - 1)
                                   : rnd.range(AlliedTemplateFirst, AlliedTemplateFirst + AlliedTemplates - 1);
            l.set(L::Formation, r, t);
            // An empty slot with a count takes the template's device.
            if (rnd.chance(40)) l.set(L::WeaponDevice, r, 0, rnd.range(0, 7));
        }
    }

    // All 100 task-force rows are named and are type 5.
    for (int r = TaskForceFirst; r <= TaskForceLast; ++r) {
        setName(l, r, format("TF %d", r - TaskForceFirst + 1), rnd);
        common(r, 5);
        l.set(L::HomeBase, r, randomBase(rnd));
        l.set(L::Leader, r, leader());
    }
}

void makeShips(Database& db, SampleRandom& rnd) {
    using S = ShipTable;
    using C = ShipClassTable;
    Table& s = db.ship;
    const Table& classes = db.shipClass;
    auto randomBase = [&](SampleRandom& r) { return pickNamed(r, db.location, BaseFirst, BaseLast); };
    int r = 1;
    while (r < ShipRows) {
        // Each fleet starts with a head row: no class, the count of its ships.
        const int count = rnd.range(4, 30);
        // Heads go through the same setName, so a fleet head may also get a full-width name.
        setName(s, r, format("-- Fleet %d --", r), rnd);
        s.set(S::BlockCount, r, count);
        // Step past the head; the for loop then covers count rows, so a head at row 1 with count 5
        // owns rows 2..6, and the next head lands on row 7.
        ++r;
        // continue still runs ++i, ++r, so a skipped ship leaves an empty row inside its fleet;
        // the r < ShipRows test can cut the last fleet short of its stated count.
        for (int i = 0; i < count && r < ShipRows; ++i, ++r) {
            if (rnd.chance(3)) continue;
            // The class is drawn first because the weapon slots below are copied from it.
            const int cls = pickNamed(rnd, classes, 1, ClassRows - 1);
            setName(s, r, format("%s %d", std::string(pick(rnd, ShipNames)).c_str(), r), rnd);
            s.set(S::ClassIndex, r, cls);
            s.set(S::ExpNight, r, rnd.range(20, 90));
            s.set(S::ExpDay, r, rnd.range(20, 90));
            s.set(S::BaseLocation, r, randomBase(rnd));
            // Ships in a task force keep a stale base, which a save clears.
            if (rnd.chance(30)) s.set(S::TaskForce, r, rnd.range(TaskForceFirst, TaskForceLast));
            // All 20 class slots are copied, empty ones included, so the ship's slots match its
            // class exactly.
            for (int j = 0; j < C::WeaponDevice.perRow; ++j) {
                s.set(S::WeaponDevice, r, classes.get(C::WeaponDevice, cls, j), j);
                s.set(S::WeaponCount, r, classes.get(C::WeaponCount, cls, j), j);
                s.set(S::WeaponFacing, r, classes.get(C::WeaponFacing, cls, j), j);
                s.set(S::WeaponAmmo, r, classes.get(C::WeaponAmmo, cls, j), j);
                s.set(S::WeaponTurrets, r, classes.get(C::WeaponTurrets, cls, j), j);
                s.set(S::WeaponArmor, r, classes.get(C::WeaponArmor, cls, j), j);
                if (classes.get(C::WeaponDevice, cls, j) != 0) s.set(S::WeaponDis, r, rnd.range(0, 3), j);
            }
            s.set(S::Fuel, r, rnd.range(100, 9000));
            s.set(S::Fires, r, rnd.chance(5) ? rnd.range(1, 20) : 0);
            s.set(S::Damage, r, rnd.chance(10) ? rnd.range(1, 60) : 0);
            s.set(S::Flooding, r, rnd.chance(5) ? rnd.range(1, 30) : 0);
            s.set(S::Captain, r, rnd.chance(40) ? pickNamed(rnd, db.leader, 1, LeaderRows - 1) : 0);
            s.set(S::Nationality, r, rnd.range(1, 8));
            s.set(S::Delay, r, rnd.chance(15) ? rnd.range(1, 900) : 0);
            s.set(S::Sunk, r, rnd.chance(3) ? rnd.range(1, 900) : 0);
        }
    }
}

void makeAirGroups(Database& db, SampleRandom& rnd) {
    using G = AirGroupTable;
    Table& g = db.airGroup;
    const Table& aircraft = db.aircraft;
    auto randomBase = [&](SampleRandom& r) { return pickNamed(r, db.location, BaseFirst, BaseLast); };
    for (int r = 1; r < AirGroupRows; ++r) {
        if (rnd.chance(3)) continue;
        const int a = pickNamed(rnd, aircraft, 1, AircraftRows - 1);
        setName(g, r, format("%d Sentai %d", rnd.range(1, 300), r), rnd);
        g.set(G::Type, r, rnd.range(0, 6));
        g.set(G::AircraftType, r, a);
        g.set(G::Commander, r, rnd.chance(50) ? pickNamed(rnd, db.leader, 1, LeaderRows - 1) : 0);
        g.set(G::HQ, r, rnd.range(HqFirst, HqLast));
        g.set(G::Hidden78000, r, rnd.range(0, 255));
        // Carrier groups sit aboard a ship; the rest at a base.
        g.set(G::Location, r, rnd.chance(25) ? ShipLocationBase + pickNamed(rnd, db.ship, 1, ShipRows - 1) : randomBase(rnd));
        // All ten of the aircraft's slots are copied, so the group carries that type's armament.
        for (int j = 0; j < G::WeaponDevice.perRow; ++j) {
            g.set(G::WeaponDevice, r, aircraft.get(AircraftTable::WeaponDevice, a, j), j);
            g.set(G::WeaponCount, r, aircraft.get(AircraftTable::WeaponCount, a, j), j);
            g.set(G::WeaponFacing, r, aircraft.get(AircraftTable::WeaponFacing, a, j), j);
        }
        g.set(G::Morale, r, rnd.range(30, 99));
        g.set(G::Experience, r, rnd.range(30, 99));
        g.set(G::Ready, r, rnd.range(0, 60));
        g.set(G::Damaged, r, rnd.range(0, 10));
        g.set(G::Nationality, r, rnd.range(1, 8));
        g.set(G::Hidden192000, r, rnd.range(0, 65535));
        g.set(G::Target, r, rnd.chance(20) ? randomBase(rnd) : 0);
        g.set(G::Mission, r, rnd.range(0, 12));
        // Whole thousands from 1000 to 30000, within the unsigned two-byte column.
        g.set(G::Altitude, r, rnd.range(1, 30) * 1000);
        g.set(G::Secondary, r, rnd.range(0, 5));
        g.set(G::NightDay, r, rnd.range(0, 2));
        g.set(G::Search, r, rnd.range(0, 99));
        g.set(G::Max, r, rnd.range(0, 60));
        g.set(G::Delay, r, rnd.chance(20) ? rnd.range(1, 600) : 0);
        g.set(G::Kamikaze, r, rnd.chance(3) ? 1 : 0);
        g.set(G::Upgrade, r, rnd.chance(10) ? rnd.range(1, 200) : 0);
    }
}

void makePilots(Database& db, SampleRandom& rnd) {
    using P = PilotTable;
    Table& p = db.pilot;
    for (int r = 1; r < PilotRows; ++r) {
        if (rnd.chance(2)) continue;
        setName(p, r, format("%s %d", std::string(pick(rnd, FamilyNames)).c_str(), r), rnd);
        p.set(P::Rank, r, rnd.range(0, 10));
        p.set(P::Experience, r, rnd.range(20, 99));
        // Pilots point at air-group rows, so makePilots runs last.
        p.set(P::Group, r, pickNamed(rnd, db.airGroup, 1, AirGroupRows - 1));
        p.set(P::Delay, r, rnd.chance(10) ? rnd.range(1, 600) : 0);
        p.set(P::Command, r, rnd.chance(5) ? pickNamed(rnd, db.leader, 1, LeaderRows - 1) : 0);
    }
}

}  // namespace

void generateSampleSlot(Database& db, std::uint32_t seed) {
    SampleRandom rnd(seed);
    // First pass over all tables in file order: clear every byte, scatter opaque bytes and stamp
    // row 0. These draws come first in the stream, so every value below depends on them as well as
    // on the seed.
    for (Kind k : FileOrder) {
        Table& t = db.table(k);
        t.fill(0);
        fillOpaque(t, rnd);
        stampAsFrom(t, k, 7);
    }
    makeDevices(db.device, rnd);
    // In dependency order: each table refers only to tables made before it.
    makeAircraft(db, rnd);
    makeShipClasses(db, rnd);
    makeLeaders(db.leader, rnd);
    makeLocations(db, rnd);
    // Ships need classes, bases, task forces and leaders; air groups in turn need ship rows for
    // their carrier locations.
    makeShips(db, rnd);
    makeAirGroups(db, rnd);
    makePilots(db, rnd);
}

bool writeSlotFiles(const Database& db, const std::string& dir, int slot, const WriteOptions& options) {
    bool all = true;
    // writeBlockFile is evaluated before && all, so a failed file does not stop the remaining
    // files from being written; the result is false if any write failed.
    for (Kind k : FileOrder) all = writeBlockFile(dataFilePath(dir, k, slot), db.table(k).bytes(), options) && all;
    return all;
}

bool writeSampleSlot(const std::string& dir, int slot, std::uint32_t seed, const std::string& title) {
    Database db;
    generateSampleSlot(db, seed);
    // Sample files are written with sync off and failAt empty.
    if (!writeSlotFiles(db, dir, slot, WriteOptions{.sync = false, .failAt = {}})) return false;
    // The title goes raw into the slot's comment file, with no terminator; if this step fails
    // after the data files were written, those files stay on disk.
    std::FILE* f = std::fopen(commentFilePath(dir, slot).c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(title.data(), 1, title.size(), f) == title.size();
    // fclose is checked as well as fwrite, since buffered bytes may fail to be written only when
    // the file closes.
    return std::fclose(f) == 0 && ok;
}

}  // namespace vesk
