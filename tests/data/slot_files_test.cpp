/*
 * Checks the slot file layer end to end against real files in a scratch directory. It covers file
 * naming, loading every table of a slot with a fall-back to slot 000 for some kinds, size checks,
 * single-table reads and writes, and saving with fix-ups and stamps. Failures are injected through
 * WriteOptions::failAt. The fixture writes two generated databases with different seeds as slot 30
 * and slot 000, so a table read from either can be told apart, and it fills the in-memory tables
 * with 0xC3 so an untouched table is recognisable. Errors reach RecordedMessages, whose text and
 * caption pairs are compared exactly, and the WriteBlockFile tests call the low-level writer
 * directly on symbolic links.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/fixups.h"
#include "data/numtext.h"
#include "data/sample_slot.h"
#include "data/slot_files.h"
#include "data/support.h"

namespace vesk {
namespace {

using test::RecordedMessages;

// The slot the fixture loads from; its file names carry the three-digit text 030.
constexpr int Slot = 30;
// Seeds for the generated sample databases; they must differ so that the slot's tables and the
// fall-back tables hold different bytes.
constexpr std::uint32_t SlotSeed = 11;
constexpr std::uint32_t BaseSeed = 22;  // slot 000: the fall-back files

// Slot numbers are zero-padded to three digits, and a directory already ending in a slash gets no
// second one, so "/x/" and "/x" give the same file.
TEST(SlotFileNames, StemSlotTextAndSeparator) {
    EXPECT_EQ(slotText(7), "007");
    EXPECT_EQ(slotText(200), "200");
    EXPECT_EQ(dataFilePath("/x", Kind::Ship, 30), "/x/tqs030.dat");
    EXPECT_EQ(dataFilePath("/x/", Kind::Aircraft, 0), "/x/tqa000.dat");
    EXPECT_EQ(dataFilePath("/", Kind::Pilot, 5), "/tqp005.dat");
    EXPECT_EQ(commentFilePath("/x", 26), "/x/scn026.cmt");
}

// Each test gets a fresh directory holding slot 30 and slot 000, plus a shared state pointed at
// slot 30, so a test may change or delete files freely.
class SlotFilesTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // The expected contents, kept beside the state; tests compare loaded and saved bytes against
    // these.
    std::unique_ptr<Database> slotData = std::make_unique<Database>();
    std::unique_ptr<Database> baseData = std::make_unique<Database>();
    std::unique_ptr<SharedState> s = test::makeState(dir.path(), Slot);
    RecordedMessages messages;

    void SetUp() override {
        generateSampleSlot(*slotData, SlotSeed);
        generateSampleSlot(*baseData, BaseSeed);
        // Sync is off only for these setup writes, to keep them fast; nothing checked depends on
        // it.
        WriteOptions fast;
        fast.sync = false;
        ASSERT_TRUE(writeSlotFiles(*slotData, dir.path(), Slot, fast));
        ASSERT_TRUE(writeSlotFiles(*baseData, dir.path(), 0, fast));
        // Memory holds something recognisable, so "unchanged" means something.
        for (Kind k : FileOrder) s->db.table(k).fill(0xC3);
    }

    // The slot defaults to the fixture's slot, and remove asserts that the file existed.
    std::string path(Kind k, int slot = Slot) const { return dataFilePath(dir.path(), k, slot); }
    void remove(Kind k, int slot = Slot) const { ASSERT_TRUE(std::filesystem::remove(path(k, slot))); }
    // Copies the table's bytes so that two tables can be compared with ==.
    static std::vector<std::uint8_t> bytesOf(const Table& t) { return {t.bytes().begin(), t.bytes().end()}; }
};

// The open error of every table, and which of them read slot 000 instead.
struct KindCase {
    Kind kind;
    const char* openText;
    const char* openCaption;
    const char* writeText;
    const char* writeCaption;
    const char* noun;
    // True for aircraft, device and ship class: a missing slot file of these kinds is read from
    // slot 000 instead.
    bool fallsBack;
};
// Open errors carry even caption numbers and write errors the odd number after them, in the order
// of this list.
const KindCase Kinds[] = {
    {Kind::Aircraft, "Cannot open aircraft data file!", "File Error [0]", "Cannot write to aircraft data file!",
     "File Error [1]", "aircraft", true},
    {Kind::Device, "Cannot open device data file!", "File Error [2]", "Cannot write to device data file!",
     "File Error [3]", "device", true},
    {Kind::Location, "Cannot open location data file!", "File Error [4]", "Cannot write to location data file!",
     "File Error [5]", "location", false},
    {Kind::AirGroup, "Cannot open air group data file!", "File Error [6]", "Cannot write to air group data file!",
     "File Error [7]", "air group", false},
    {Kind::ShipClass, "Cannot open ship class data file!", "File Error [8]",
     "Cannot write to ship class data file!", "File Error [9]", "ship class", true},
    {Kind::Ship, "Cannot open ship data file!", "File Error [10]", "Cannot write to ship data file!",
     "File Error [11]", "ship", false},
    {Kind::Pilot, "Cannot open pilot data file!", "File Error [12]", "Cannot write to pilot data file!",
     "File Error [13]", "pilot", false},
    {Kind::Leader, "Cannot open leader data file!", "File Error [14]", "Cannot write to leader data file!",
     "File Error [15]", "leader", false},
};

// A successful load calls the callback once, shows nothing, clears sourceValid on every copy and
// records each slot file's path; only the location table differs from its file, by the load
// fix-ups.
TEST_F(SlotFilesTest, LoadReplacesEveryTableWithTheSlotsFiles) {
    // Set beforehand so the checks below show the load itself clearing them.
    s->copy(Kind::Ship).sourceValid = true;
    s->copy(Kind::Pilot).sourceValid = true;
    int loaded = 0;
    ASSERT_TRUE(LoadAllData(*s, messages, [&] { ++loaded; }));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(loaded, 1);
    for (Kind k : FileOrder) {
        SCOPED_TRACE(std::string(layoutOf(k).name));
        Table expected = slotData->table(k);
        // Loading applies the fix-ups to locations, so the expected table gets them too.
        if (k == Kind::Location) applyLoadFixups(expected);
        EXPECT_TRUE(bytesOf(s->db.table(k)) == bytesOf(expected));
        EXPECT_EQ(s->FilePath[std::size_t(k)], path(k));
        EXPECT_FALSE(s->copy(k).sourceValid);
    }
}

// Each kind in turn is made unopenable in a copy of the files: its slot file is removed and, for
// fall-back kinds, its slot 000 file as well.
TEST_F(SlotFilesTest, AMissingFileStopsTheLoadWithItsMessageAndChangesNothing) {
    for (const KindCase& c : Kinds) {
        SCOPED_TRACE(c.noun);
        // A directory of its own per case, so one removal does not leak into the next kind.
        test::TempDir other;
        auto state = test::makeState(other.path(), Slot);
        for (Kind k : FileOrder) {
            state->db.table(k).fill(0xC3);
            std::filesystem::copy_file(path(k), dataFilePath(other.path(), k, Slot));
            std::filesystem::copy_file(path(k, 0), dataFilePath(other.path(), k, 0));
        }
        std::filesystem::remove(dataFilePath(other.path(), c.kind, Slot));
        if (c.fallsBack) std::filesystem::remove(dataFilePath(other.path(), c.kind, 0));
        // A copy flag that a failed load must leave as it was.
        state->copy(Kind::Device).sourceValid = true;
        // Memory holds 0xC3, so an equal snapshot after the failure shows that no table reached
        // memory from the files read before the failing one.
        const auto before = test::snapshot(state->db);
        RecordedMessages shown;
        bool called = false;

        EXPECT_FALSE(LoadAllData(*state, shown, [&] { called = true; }));
        ASSERT_EQ(shown.shown.size(), 1u);
        EXPECT_EQ(shown.shown[0].first, c.openText);
        EXPECT_EQ(shown.shown[0].second, c.openCaption);
        // The callback runs only after a successful load.
        EXPECT_FALSE(called);
        EXPECT_TRUE(test::snapshot(state->db) == before);
        EXPECT_TRUE(state->copy(Kind::Device).sourceValid);
        // The name last tried; the files after the failed one were not tried.
        EXPECT_EQ(state->FilePath[std::size_t(c.kind)], dataFilePath(other.path(), c.kind, c.fallsBack ? 0 : Slot));
        // Turns true only after the failing kind, so that kind itself is checked by the path test
        // above and only later kinds must have an empty path.
        bool after = false;
        for (Kind k : FileOrder) {
            if (after) {
                EXPECT_EQ(state->FilePath[std::size_t(k)], "");
            }
            after = after || k == c.kind;
        }
    }
}

// Removing just the slot file of a fall-back kind lets the load succeed silently with the seed 22
// table from slot 000, recorded under the slot 000 path.
TEST_F(SlotFilesTest, AircraftDevicesAndClassesFallBackToSlot000) {
    for (const KindCase& c : Kinds) {
        if (!c.fallsBack) continue;
        SCOPED_TRACE(c.noun);
        test::TempDir other;
        auto state = test::makeState(other.path(), Slot);
        for (Kind k : FileOrder) {
            std::filesystem::copy_file(path(k), dataFilePath(other.path(), k, Slot));
            std::filesystem::copy_file(path(k, 0), dataFilePath(other.path(), k, 0));
        }
        std::filesystem::remove(dataFilePath(other.path(), c.kind, Slot));
        RecordedMessages shown;
        ASSERT_TRUE(LoadAllData(*state, shown));
        EXPECT_TRUE(shown.shown.empty());
        // Compared without load fix-ups, since locations never fall back.
        EXPECT_TRUE(bytesOf(state->db.table(c.kind)) == bytesOf(baseData->table(c.kind)));
        EXPECT_EQ(state->FilePath[std::size_t(c.kind)], dataFilePath(other.path(), c.kind, 0));
    }
}

// A directory cannot be opened as a data file. Devices get past it through slot 000, but ships
// have no fall-back and stop the load.
TEST_F(SlotFilesTest, ADirectoryInPlaceOfAFileCountsAsMissing) {
    remove(Kind::Device);
    std::filesystem::create_directory(path(Kind::Device));
    remove(Kind::Ship);
    std::filesystem::create_directory(path(Kind::Ship));
    EXPECT_FALSE(LoadAllData(*s, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "Cannot open ship data file!");  // devices fell back to 000
    // The device path shows that the fall-back was taken before the ship file failed.
    EXPECT_EQ(s->FilePath[std::size_t(Kind::Device)], path(Kind::Device, 0));
}

// Lengths of 12 and one byte too long are tried for every kind, plus empty and one byte short for
// pilots. Each is refused with a message naming the file, its length and the expected block size,
// under the open caption.
TEST_F(SlotFilesTest, AFileOfTheWrongLengthIsRefusedByName) {
    for (const KindCase& c : Kinds) {
        const std::size_t size = layoutOf(c.kind).blockSize();
        std::vector<std::size_t> lengths = {12, size + 1};
        if (c.kind == Kind::Pilot) lengths.insert(lengths.end(), {0, size - 1});  // the last file read
        for (std::size_t length : lengths) {
            SCOPED_TRACE(testing::Message() << c.noun << " length " << length);
            const auto original = test::readWholeFile(path(c.kind));
            auto wrong = original;
            // Growing pads with 0x11 and shrinking truncates; a length of size + 1, for example,
            // keeps the whole block and adds one byte.
            wrong.resize(length, 0x11);
            test::writeWholeFile(path(c.kind), wrong);
            const auto before = test::snapshot(s->db);
            // The fixture's recorder is reused across cases, so it is emptied before the count
            // below.
            messages.shown.clear();

            EXPECT_FALSE(LoadAllData(*s, messages));
            ASSERT_EQ(messages.shown.size(), 1u);
            // A slot file that exists but is wrong does not fall back to 000.
            EXPECT_EQ(messages.shown[0].first, format("Wrong size of %s data file %s: %zu bytes, expected %zu.",
                                                      c.noun, path(c.kind).c_str(), length, size));
            EXPECT_EQ(messages.shown[0].second, c.openCaption);
            EXPECT_TRUE(test::snapshot(s->db) == before);
            // Puts the valid file back so the next case has only its own wrong length.
            test::writeWholeFile(path(c.kind), original);
        }
    }
}

// A load of slot 31 that fails on its ship file must leave slot 30's loaded tables and the ship
// copy flag untouched, even though other slot 31 files were readable.
TEST_F(SlotFilesTest, AFailedLoadKeepsThePreviousSlotIntact) {
    ASSERT_TRUE(LoadAllData(*s, messages));
    const auto loaded = test::snapshot(s->db);
    s->copy(Kind::Ship).sourceValid = true;
    s->CurrentSlot = 31;
    WriteOptions fast;
    fast.sync = false;
    // Slot 31 holds the seed 22 tables, so any of them reaching memory would change the snapshot.
    ASSERT_TRUE(writeSlotFiles(*baseData, dir.path(), 31, fast));
    std::filesystem::remove(path(Kind::Ship, 31));

    EXPECT_FALSE(LoadAllData(*s, messages));
    EXPECT_TRUE(test::snapshot(s->db) == loaded);
    EXPECT_TRUE(s->copy(Kind::Ship).sourceValid);
}

// The single-table reads and writes act on their own kind only.
TEST_F(SlotFilesTest, EachNamedReadAndWriteHandlesItsOwnTable) {
    using Read = bool (*)(SharedState&, FileMessages&);
    using Write = bool (*)(SharedState&, FileMessages&, const WriteOptions&);
    // Pairs each kind with its own read and write function.
    struct Op {
        Kind kind;
        Read read;
        Write write;
    };
    const Op ops[] = {
        {Kind::Aircraft, ReadAircraftFile, WriteAircraftFile},
        {Kind::Device, ReadDevicesFile, WriteDevicesFile},
        {Kind::Location, ReadLocationsFile, WriteLocationsFile},
        {Kind::AirGroup, ReadAirGroupsFile, WriteAirGroupsFile},
        {Kind::ShipClass, ReadShipClassesFile, WriteShipClassesFile},
        {Kind::Ship, ReadShipsFile, WriteShipsFile},
        {Kind::Pilot, ReadPilotsFile, WritePilotsFile},
        {Kind::Leader, ReadLeadersFile, WriteLeadersFile},
    };
    for (const Op& op : ops) {
        SCOPED_TRACE(std::string(layoutOf(op.kind).name));
        const auto before = test::snapshot(s->db);
        ASSERT_TRUE(op.read(*s, messages));
        const auto after = test::snapshot(s->db);
        // For every table, the snapshot is unchanged exactly when it is not the kind just read;
        // before is taken afresh each iteration, so earlier reads do not count.
        for (std::size_t i = 0; i < KindCount; ++i)
            EXPECT_EQ(after[i] == before[i], FileOrder[i] != op.kind) << layoutOf(FileOrder[i]).name;

        // The write goes to CurrentSlot, so slot 50 shows it follows the state and not the slot
        // just read, and FilePath must then name the slot 50 file.
        s->CurrentSlot = 50;
        WriteOptions fast;
        fast.sync = false;
        ASSERT_TRUE(op.write(*s, messages, fast));
        EXPECT_EQ(s->FilePath[std::size_t(op.kind)], path(op.kind, 50));
        // The written bytes equal the memory table after the write.
        EXPECT_TRUE(test::readWholeFile(path(op.kind, 50)) == bytesOf(s->db.table(op.kind)));
        // Restores slot 30 so the next kind's read finds its file.
        s->CurrentSlot = Slot;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Saving slot 30's loaded tables into slot 42 must give files and memory equal to the generated
// slot with load fix-ups, save fix-ups, ship class bitmaps and slot 42 stamps, with no .tmp file
// left behind.
TEST_F(SlotFilesTest, SaveWritesTheSlotWithItsFixupsAndStamps) {
    ASSERT_TRUE(LoadAllData(*s, messages));
    s->CurrentSlot = 42;
    ASSERT_TRUE(SaveAllData(*s, messages));
    EXPECT_TRUE(messages.shown.empty());

    // What the save must have produced: the generated slot with the load
    // and save fix-ups and the stamps applied.
    Database expected = *slotData;
    applyLoadFixups(expected.location);
    applySaveFixups(expected);
    markShipClassBitmaps(expected.shipClass);
    for (Kind k : FileOrder) setSaveStamps(expected.table(k), k, 42);

    for (Kind k : FileOrder) {
        SCOPED_TRACE(std::string(layoutOf(k).name));
        const auto written = test::readWholeFile(path(k, 42));
        EXPECT_TRUE(written == bytesOf(expected.table(k)));
        EXPECT_TRUE(written == bytesOf(s->db.table(k)));  // memory holds the same
        EXPECT_FALSE(std::filesystem::exists(path(k, 42) + ".tmp"));
    }
    // Row 0 carries the stamps: ships and pilots get the slot number, while devices get zero in
    // ZeroStamp.
    EXPECT_EQ(s->db.ship.get(ShipTable::SlotStamp, 0), 42);
    EXPECT_EQ(s->db.pilot.get(PilotTable::SlotStamp, 0), 42);
    EXPECT_EQ(s->db.device.get(DeviceTable::ZeroStamp, 0), 0);
}

// Independent of the fix-up code: the saved files differ from the generated
// slot only in the columns that loading and saving are meant to change, and
// the sample exercises each of them.
TEST_F(SlotFilesTest, RoundTripChangesOnlyTheFixedUpColumns) {
    ASSERT_TRUE(LoadAllData(*s, messages));
    s->CurrentSlot = 42;
    ASSERT_TRUE(SaveAllData(*s, messages));

    // Columns that may differ in every row; any other changed byte counts against the stamp
    // allowance.
    struct Allowed {
        Kind kind;
        std::vector<const Column*> columns;  // all rows
    };
    const Allowed allowed[] = {
        {Kind::Ship, {&ShipTable::BaseLocation}},
        {Kind::Location,
         {&LocationTable::LegacyFuel, &LocationTable::LegacySupply, &LocationTable::Fuel, &LocationTable::Supply,
          &LocationTable::WeaponDevice}},
        {Kind::ShipClass, {&ShipClassTable::BitMap}},
    };
    for (Kind k : FileOrder) {
        SCOPED_TRACE(std::string(layoutOf(k).name));
        const auto written = test::readWholeFile(path(k, 42));
        const auto original = bytesOf(slotData->table(k));
        ASSERT_EQ(written.size(), original.size());
        // Maps each byte offset to the allowed column covering it; span(rows) is the column's
        // length across all rows from its offset.
        std::vector<int> owner(written.size(), -1);  // index into the column list, or -1
        std::vector<const Column*> columns;
        for (const Allowed& a : allowed)
            if (a.kind == k) columns = a.columns;
        for (std::size_t c = 0; c < columns.size(); ++c)
            for (std::uint32_t i = 0; i < columns[c]->span(layoutOf(k).rows); ++i)
                owner[columns[c]->offset + i] = int(c);
        std::vector<int> changes(columns.size(), 0);
        const std::size_t rowZeroStampBytes = 8;  // at most two stamps of four bytes
        std::size_t otherChanges = 0;
        for (std::size_t i = 0; i < written.size(); ++i) {
            if (written[i] == original[i]) continue;
            if (owner[i] >= 0)
                ++changes[std::size_t(owner[i])];
            else
                ++otherChanges;
        }
        // A ship file, for example, may differ anywhere in BaseLocation but in at most 8 other
        // bytes.
        EXPECT_LE(otherChanges, rowZeroStampBytes);
        // Each allowed column must change somewhere, or the sample data would not test it.
        for (std::size_t c = 0; c < columns.size(); ++c)
            EXPECT_GT(changes[c], 0) << "the sample never exercises " << columns[c]->name;
    }
}

// For each write step, a failure on the location file must leave its old slot 40 file whole and no
// .tmp, while the save still writes every other table and reports the one error.
TEST_F(SlotFilesTest, AFailedWriteLeavesTheOldFileAndTheSaveGoesOn) {
    const WriteStep steps[] = {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename};
    for (WriteStep step : steps) {
        SCOPED_TRACE(int(step));
        test::TempDir target;
        // The target slot already holds the other seed's files.
        WriteOptions fast;
        fast.sync = false;
        // Seed 22 files, so the old location file differs from slot 30's loaded one and any damage
        // would show.
        ASSERT_TRUE(writeSlotFiles(*baseData, target.path(), 40, fast));
        std::vector<std::vector<std::uint8_t>> old;
        for (Kind k : FileOrder) old.push_back(test::readWholeFile(dataFilePath(target.path(), k, 40)));

        auto state = test::makeState(dir.path(), Slot);
        RecordedMessages shown;
        ASSERT_TRUE(LoadAllData(*state, shown));
        // Loaded from slot 30, then pointed at the target slot, so the save replaces the seed 22
        // files.
        state->DataDirectory = target.path();
        state->CurrentSlot = 40;
        const auto stampBefore = state->db.location.get(LocationTable::SlotStamp, 0);

        // The third file written (locations) fails at this step.
        WriteOptions failing;
        int opened = 0;
        // Counts opens; once the third has happened, the call for the chosen step returns true to
        // fail it. With step Write, for example, the third Open passes and the Write after it
        // fails.
        failing.failAt = [&](WriteStep at, const std::string&) {
            if (at == WriteStep::Open) ++opened;
            return opened == 3 && at == step;
        };
        EXPECT_FALSE(SaveAllData(*state, shown, failing));
        ASSERT_EQ(shown.shown.size(), 1u);
        EXPECT_EQ(shown.shown[0].first, "Cannot write to location data file!");
        EXPECT_EQ(shown.shown[0].second, "File Error [5]");
        EXPECT_EQ(opened, 8);  // every table was attempted

        for (std::size_t i = 0; i < KindCount; ++i) {
            const Kind k = FileOrder[i];
            SCOPED_TRACE(std::string(layoutOf(k).name));
            const std::string p = dataFilePath(target.path(), k, 40);
            const auto now = test::readWholeFile(p);
            if (k == Kind::Location)
                EXPECT_TRUE(now == old[i]) << "the failed write damaged the old file";
            else
                EXPECT_TRUE(now == bytesOf(state->db.table(k)));
            EXPECT_FALSE(std::filesystem::exists(p + ".tmp"));
        }
        // The stamps go in once the file is open.
        EXPECT_EQ(state->db.location.get(LocationTable::SlotStamp, 0), step == WriteStep::Open ? stampBefore : 40);
    }
}

// A failed open of each kind's file in turn gives that kind's write text and odd caption, once.
TEST_F(SlotFilesTest, EveryTableReportsItsOwnWriteError) {
    ASSERT_TRUE(LoadAllData(*s, messages));
    for (const KindCase& c : Kinds) {
        SCOPED_TRACE(c.noun);
        messages.shown.clear();
        WriteOptions failing;
        failing.sync = false;
        const std::string target = path(c.kind);
        // CurrentSlot is still 30, so the save targets the fixture's own files and only this
        // kind's path fails.
        failing.failAt = [&](WriteStep at, const std::string& p) { return at == WriteStep::Open && p == target; };
        EXPECT_FALSE(SaveAllData(*s, messages, failing));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].first, c.writeText);
        EXPECT_EQ(messages.shown[0].second, c.writeCaption);
    }
}

// Bitmap marking happens before the class file is opened: the type 4 class in row 5 gets BitMap 1
// though the write fails, while the slot stamp keeps its value and no slot 99 class file appears.
TEST_F(SlotFilesTest, ClassBitmapsAreMarkedEvenWhenTheClassFileCannotBeWritten) {
    ASSERT_TRUE(LoadAllData(*s, messages));
    s->db.shipClass.set(ShipClassTable::Type, 5, 4);
    s->db.shipClass.set(ShipClassTable::BitMap, 5, 0);
    const auto stamp = s->db.shipClass.get(ShipClassTable::SlotStamp, 0);
    s->CurrentSlot = 99;
    WriteOptions failing;
    failing.failAt = [](WriteStep at, const std::string& p) {
        // Fails every open whose path contains tqc.
        return at == WriteStep::Open && p.find("tqc") != std::string::npos;
    };
    EXPECT_FALSE(SaveAllData(*s, messages, failing));
    EXPECT_EQ(s->db.shipClass.get(ShipClassTable::BitMap, 5), 1);
    EXPECT_EQ(s->db.shipClass.get(ShipClassTable::SlotStamp, 0), stamp);
    EXPECT_FALSE(std::filesystem::exists(path(Kind::ShipClass, 99)));
}

// The leader file is replaced by a save to the same slot, and its 0640 mode must survive.
TEST_F(SlotFilesTest, AReplacedFileKeepsItsPermissions) {
    ASSERT_EQ(::chmod(path(Kind::Leader).c_str(), 0640), 0);
    ASSERT_TRUE(LoadAllData(*s, messages));
    ASSERT_TRUE(SaveAllData(*s, messages));
    struct stat st {};
    ASSERT_EQ(::stat(path(Kind::Leader).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(SlotFilesTest, AReadOnlyFileIsNotReplaced) {
    // Root ignores the mode bits, so the chmod below would not make the file unwritable.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file; the injected failures cover this path";
    ASSERT_TRUE(LoadAllData(*s, messages));
    const auto old = test::readWholeFile(path(Kind::Ship));
    ASSERT_EQ(::chmod(path(Kind::Ship).c_str(), 0444), 0);
    // A change, so that a replaced ship file would differ from the old bytes.
    s->db.ship.set(ShipTable::Damage, 1, 9);
    EXPECT_FALSE(SaveAllData(*s, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "Cannot write to ship data file!");
    EXPECT_TRUE(test::readWholeFile(path(Kind::Ship)) == old);
}

// Every table's write fails on its own and is reported, so the message count equals KindCount.
TEST_F(SlotFilesTest, ASaveIntoAMissingDirectoryReportsEveryTable) {
    ASSERT_TRUE(LoadAllData(*s, messages));
    s->DataDirectory = dir.file("no/such/dir");
    EXPECT_FALSE(SaveAllData(*s, messages));
    EXPECT_EQ(messages.shown.size(), KindCount);
}

// A data or comment file kept elsewhere and linked into the data directory:
// a save writes through the link, whose target takes the new bytes while the
// link stays; a failed save leaves the target as it was.
TEST(WriteBlockFile, ASaveThroughASymbolicLinkReplacesItsTarget) {
    namespace fs = std::filesystem;
    // Each case builds a different link at data/tqd030.dat and returns the regular file it finally
    // leads to.
    struct Case {
        const char* name;
        // Makes `link` (in data/) lead to a file in store/; returns that file.
        std::function<fs::path(const fs::path& root, const fs::path& link)> makeLink;
        bool targetExists = true;
    };
    const Case cases[] = {
        {"relative link",
         [](const fs::path& root, const fs::path& link) {
             // A relative link target resolves from the link's own directory, data/, hence the
             // ../store prefix.
             fs::create_symlink("../store/tqd030.dat", link);
             return root / "store" / "tqd030.dat";
         }},
        {"absolute link",
         [](const fs::path& root, const fs::path& link) {
             fs::create_symlink(root / "store" / "tqd030.dat", link);
             return root / "store" / "tqd030.dat";
         }},
        {"chain of two links",
         [](const fs::path& root, const fs::path& link) {
             // middle.dat points at real.dat in store/, and the data link points at middle.dat.
             fs::create_symlink("real.dat", root / "store" / "middle.dat");
             fs::create_symlink(root / "store" / "middle.dat", link);
             return root / "store" / "real.dat";
         }},
        {"link to a file not made yet",
         [](const fs::path& root, const fs::path& link) {
             // Nothing exists at the target yet: failed writes must not create it, and the
             // successful write must.
             fs::create_symlink("../store/new.dat", link);
             return root / "store" / "new.dat";
         },
         false},
    };
    const std::vector<std::uint8_t> before(64, 0x11), after(64, 0x22);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir root;
        const fs::path base = root.path();
        fs::create_directories(base / "data");
        fs::create_directories(base / "store");
        const fs::path link = base / "data" / "tqd030.dat";
        const fs::path target = c.makeLink(base, link);
        if (c.targetExists) test::writeWholeFile(target.string(), before);
        // Checks both directories, since a temporary file could be made beside the link or beside
        // the target.
        auto noTemporaryFiles = [&] {
            for (const char* d : {"data", "store"})
                for (const auto& entry : fs::directory_iterator(base / d))
                    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        };

        // A failure at Write or at Rename must leave the link in place, the target's old bytes (or
        // its absence) unchanged, and no .tmp file.
        for (WriteStep step : {WriteStep::Write, WriteStep::Rename}) {
            WriteOptions failing;
            failing.failAt = [step](WriteStep at, const std::string&) { return at == step; };
            EXPECT_FALSE(writeBlockFile(link.string(), after, failing));
            EXPECT_TRUE(fs::is_symlink(link));
            EXPECT_EQ(fs::exists(target), c.targetExists);
            if (c.targetExists) {
                EXPECT_TRUE(test::readWholeFile(target.string()) == before);
            }
            noTemporaryFiles();
        }

        // Default options, so this write goes through.
        ASSERT_TRUE(writeBlockFile(link.string(), after));
        EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
        EXPECT_TRUE(test::readWholeFile(target.string()) == after);
        EXPECT_TRUE(test::readWholeFile(link.string()) == after);
        noTemporaryFiles();
    }
}

// Two links pointing at each other lead to no file; the write fails and replaces neither link.
TEST(WriteBlockFile, ALoopOfLinksIsNotWritten) {
    namespace fs = std::filesystem;
    test::TempDir root;
    const fs::path a = fs::path(root.path()) / "a.dat", b = fs::path(root.path()) / "b.dat";
    fs::create_symlink(b, a);
    fs::create_symlink(a, b);
    EXPECT_FALSE(writeBlockFile(a.string(), std::vector<std::uint8_t>(8, 1)));
    EXPECT_TRUE(fs::is_symlink(a));
    EXPECT_TRUE(fs::is_symlink(b));
}

}  // namespace
}  // namespace vesk
