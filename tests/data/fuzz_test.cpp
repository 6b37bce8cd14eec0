// Random bytes as every data file: whatever a file holds, loading, saving and
// the formation search must stay inside the tables (run under the sanitizer
// build to make that visible).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "data/formation.h"
#include "data/sample_slot.h"
#include "data/slot_files.h"
#include "data/support.h"

namespace vesk {
namespace {

constexpr int Slot = 77;

void randomFill(SampleRandom& rnd, std::uint8_t* out, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t v = rnd.next();
        for (int b = 0; b < 8; ++b) out[i + std::size_t(b)] = std::uint8_t(v >> (8 * b));
    }
    for (; i < n; ++i) out[i] = std::uint8_t(rnd.next());
}

bool sameBytes(const std::vector<std::vector<std::uint8_t>>& before, const Database& db) {
    for (std::size_t i = 0; i < KindCount; ++i) {
        const auto now = db.table(FileOrder[i]).bytes();
        if (!std::equal(now.begin(), now.end(), before[i].begin(), before[i].end())) return false;
    }
    return true;
}

// Biases some bytes towards the values the fix-ups and searches look for, so
// random files reach their branches: template marks, the 234 mark, formations
// near the table's end, aircraft types past the table.
void seedInterestingValues(Database& db, SampleRandom& rnd) {
    using L = LocationTable;
    for (int i = 0; i < 60; ++i) db.location.set(L::Capacity, rnd.range(780, 2240), rnd.chance(50) ? 220 : 221);
    for (int i = 0; i < 400; ++i) {
        db.location.set(L::Experience, rnd.range(0, L::Rows - 1), 234);
        db.location.set(L::Formation, rnd.range(0, L::Rows - 1), rnd.range(3990, 4010));
        db.location.set(L::Formation, rnd.range(0, L::Rows - 1), rnd.range(780, 2240));
        db.airGroup.set(AirGroupTable::AircraftType, rnd.range(0, AirGroupTable::Rows - 1), rnd.range(245, 255));
        db.ship.set(ShipTable::BaseLocation, rnd.range(0, ShipTable::Rows - 1), rnd.range(-2, 4001));
    }
}

TEST(FuzzTest, RandomFilesLoadSaveAndSearchWithinBounds) {
    test::TempDir dir;
    auto s = test::makeState(dir.path(), Slot);
    test::RecordedMessages messages;
    WriteOptions fast;
    fast.sync = false;
    auto db = std::make_unique<Database>();

    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        SampleRandom rnd(seed);
        for (Kind k : FileOrder) randomFill(rnd, db->table(k).data(), db->table(k).size());
        seedInterestingValues(*db, rnd);
        ASSERT_TRUE(writeSlotFiles(*db, dir.path(), Slot, fast));

        messages.shown.clear();
        ASSERT_TRUE(LoadAllData(*s, messages));
        ResetAirGroupDefaults(s->db);
        ASSERT_TRUE(SaveAllData(*s, messages, fast));
        EXPECT_TRUE(messages.shown.empty());
        for (int r = 0; r < LocationTable::Rows; ++r) {
            FindJapaneseFormation(s->db, r);
            FindAlliedFormation(s->db, r);
            const auto f = s->db.location.get(LocationTable::Formation, r);
            ASSERT_TRUE(f == 0 || (f >= JapaneseTemplateFirst && f <= JapaneseTemplateLast) ||
                        (f >= AlliedTemplateFirst && f <= AlliedTemplateLast))
                << "row " << r << " formation " << f;
        }

        // A file of a random wrong length is refused and changes nothing.
        const Kind k = FileOrder[std::size_t(rnd.range(0, int(KindCount) - 1))];
        const std::size_t size = layoutOf(k).blockSize();
        std::size_t length = std::size_t(rnd.range(0, int(size) * 2));
        if (length == size) ++length;
        std::vector<std::uint8_t> wrong(length);
        randomFill(rnd, wrong.data(), wrong.size());
        test::writeWholeFile(dataFilePath(dir.path(), k, Slot), wrong);
        const auto before = test::snapshot(s->db);
        EXPECT_FALSE(LoadAllData(*s, messages));
        EXPECT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(sameBytes(before, s->db));
    }
}

}  // namespace
}  // namespace vesk
