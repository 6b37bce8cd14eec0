#include "records/air_group_sort.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "data/layouts.h"

namespace vesk {

namespace {

using G = AirGroupTable;

bool pilotHasExperience(const Table& pilot, int row) { return pilot.get(PilotTable::Experience, row) > 0; }

// Aircraft roles in the order their groups are dealt: jet fighter, fighter,
// fighter bomber, night fighter, dive bomber, torpedo bomber, float-fighter,
// float-plane, recon, level bomber, patrol, transport. Electronic warfare
// (7) is not dealt.
constexpr std::array<int, 12> RoleOrder = {6, 0, 1, 2, 3, 12, 11, 10, 5, 4, 9, 8};
constexpr int NationalityCount = 19;

int roleRank(std::int64_t role) {
    for (std::size_t i = 0; i < RoleOrder.size(); ++i)
        if (RoleOrder[i] == role) return int(i);
    return -1;
}

bool lowSide(std::int64_t nationality) { return nationality >= 0 && nationality <= 2; }

}  // namespace

AirGroupSortResult sortAirGroups(SharedState& st, const RecordKind& groups) {
    Table& t = st.db.airGroup;
    const Table& aircraft = st.db.aircraft;
    std::vector<const Column*> moved(groups.carried.begin(), groups.carried.end());
    moved.push_back(&G::Hidden192000);
    moved.push_back(&G::ZeroStamp);

    auto empty = [&](int g) {
        for (const Column* c : moved) {
            const std::uint8_t* p = t.at(*c, g);
            if (std::any_of(p, p + c->bytesPerRow(), [](std::uint8_t b) { return b != 0; })) return false;
        }
        return true;
    };

    // One key per taken group, sorted; rows 0 (none) and the fixed slot
    // stay outside the sort.
    struct Key {
        int rank;
        std::int64_t nationality, type;
        int row;
        auto operator<=>(const Key&) const = default;
    };
    std::vector<Key> taken;
    std::vector<int> untakenLow, untakenHigh;
    for (int g = 1; g < t.rows(); ++g) {
        // An empty row holds no group, even where its zeros would read as
        // one that could be dealt.
        if (g == AirGroupFixedSlot || empty(g)) continue;
        const std::int64_t nat = t.get(G::Nationality, g);
        const std::int64_t a = t.get(G::AircraftType, g);
        int rank = -1;
        if (a >= 0 && a < aircraft.rows() && aircraft.get(AircraftTable::MaxSpeed, int(a)) > 0)
            rank = roleRank(aircraft.get(AircraftTable::Type, int(a)));
        if (rank >= 0 && nat < NationalityCount && t.get(G::Delay, g) != 9999) {
            taken.push_back({rank, nat, a, g});
        } else {
            // Not dealt, but not lost: placed after the dealt groups of its side.
            (lowSide(nat) ? untakenLow : untakenHigh).push_back(g);
        }
    }
    std::sort(taken.begin(), taken.end());

    std::vector<int> newRow(std::size_t(t.rows()), 0);
    newRow[AirGroupFixedSlot] = AirGroupFixedSlot;
    int low = 1, high = AirGroupHighSideFirst;
    auto place = [&](int g, bool lowGroup) {
        int& next = lowGroup ? low : high;
        if (!lowGroup && next == AirGroupFixedSlot) ++next;
        newRow[std::size_t(g)] = next++;
    };
    for (const Key& k : taken) place(k.row, lowSide(k.nationality));
    for (int g : untakenLow) place(g, true);
    for (int g : untakenHigh) place(g, false);
    if (low > AirGroupHighSideFirst) return AirGroupSortResult::LowSideFull;
    if (high > t.rows()) return AirGroupSortResult::HighSideFull;

    // Dealt through a scratch block of the same layout; rows left over are
    // emptied. The fixed slot keeps its bytes.
    Table sorted(G::layout);
    for (int g = 1; g < t.rows(); ++g) {
        const int to = newRow[std::size_t(g)];
        if (to == 0 || g == AirGroupFixedSlot) continue;
        for (const Column* c : moved) std::memcpy(sorted.at(*c, to), t.at(*c, g), c->bytesPerRow());
    }
    for (int row = 1; row < t.rows(); ++row) {
        if (row == AirGroupFixedSlot) continue;
        for (const Column* c : moved) std::memcpy(t.at(*c, row), sorted.at(*c, row), c->bytesPerRow());
    }

    // The kind's references (the pilots' group numbers) follow the groups,
    // but only for pilots with experience: the others keep their numbers,
    // whatever became of the group.
    std::vector<ReferenceRule> rules(groups.references.begin(), groups.references.end());
    for (ReferenceRule& r : rules)
        if (r.table == Kind::Pilot) r.rowHolds = pilotHasExperience;
    renumberByMap(st, rules, t.rows(), newRow);

    // The copy source names a slot, no longer the copied group.
    st.copy(Kind::AirGroup).sourceValid = false;
    st.UnsavedChanges = true;
    return AirGroupSortResult::Sorted;
}

}  // namespace vesk
