// The pilot kind: no table names a pilot, so the operations move pilot rows
// and nothing else; the stamps and the trailing bytes stay with their row.
#include <gtest/gtest.h>

#include <memory>

#include "data/layouts.h"
#include "records/record_kinds.h"
#include "row_model.h"

namespace vesk {
namespace {

using namespace recordtest;
using P = PilotTable;

// The last pilot row: the tests blank its carried columns so that an Insert, which pushes this row
// off, is allowed.
constexpr int LastPilot = P::Rows - 1;

struct PilotRecords : ::testing::Test {
    // db binds to st->db, so st must stay declared before db; otherwise the reference would bind
    // into an object not yet constructed.
    std::unique_ptr<SharedState> st = std::make_unique<SharedState>();
    Database& db = st->db;
};

TEST_F(PilotRecords, OperationsMoveOnlyTheCarriedPilotColumns) {
    const RecordKind& rk = pilotRecords();
    struct Case {
        const char* op;
        int p;
        int source;  // for Move
    };
    // Moves go both ways: down the table (10 to 20) and from the last row up to row 1.
    const Case cases[] = {{"insert", 1, 0},         {"insert", 5, 0},  {"insert", LastPilot, 0},
                          {"remove", 1, 0},         {"remove", 5, 0},  {"remove", LastPilot, 0},
                          {"move", 20, 10},         {"move", 1, LastPilot}};
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.op << " " << c.p);
        // A fresh seed per case gives each run different bytes, so a wrongly moved byte is
        // unlikely to match its model by chance.
        randomFill(db, seed++);
        blankRow(db.pilot, rk, LastPilot);
        // e is a full copy taken before the operation. Only e's pilot table is modelled, so
        // sameBytes also shows that no other table changed.
        auto e = std::make_unique<Database>(db);
        const std::string op = c.op;
        if (op == "insert") {
            modelInsert(e->pilot, rk, c.p);
            ASSERT_EQ(insertRows(*st, rk, c.p), InsertResult::Inserted);
        } else if (op == "remove") {
            modelRemove(e->pilot, rk, c.p);
            ASSERT_TRUE(removeRows(*st, rk, c.p));
        } else {
            modelMove(e->pilot, rk, c.source, c.p);
            // Move acts on the copied row, so the source is copied first.
            copyRow(*st, rk, c.source);
            ASSERT_TRUE(moveRow(*st, rk, c.p));
        }
        EXPECT_TRUE(sameBytes(*e, db));
    }
}

TEST_F(PilotRecords, TheCopyHoldsNameAndFiveWholeNumbers) {
    db.pilot.setName(10, "Sakai");
    const std::int64_t values[] = {52, -1, 4000, 123456, 20000};
    const Column* columns[] = {&P::Rank, &P::Experience, &P::Group, &P::Delay, &P::Command};
    for (int i = 0; i < 5; ++i) db.pilot.set(*columns[i], 10, values[i]);
    copyRow(*st, pilotRecords(), 10);
    // The buffer holds the name plus four bytes for each of the five numbers: NameLength + 20.
    EXPECT_EQ(st->copy(Kind::Pilot).buffer.size(), std::size_t(NameLength + 5 * 4));
    pasteRow(*st, pilotRecords(), 30);
    EXPECT_EQ(db.pilot.name(30), "Sakai");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(db.pilot.get(*columns[i], 30), values[i]) << columns[i]->name;
}

TEST_F(PilotRecords, InsertRefusesToDropANonBlankLastPilot) {
    struct Case {
        const char* what;
        const Column* column;
        std::int64_t value;
        InsertResult result;
    };
    const Case cases[] = {
        {"a name", &P::Name, 0, InsertResult::WouldDropRow},
        {"a command", &P::Command, -1, InsertResult::WouldDropRow},
        {"a group", &P::Group, 3, InsertResult::WouldDropRow},
        {"only a stamp", &P::SlotStamp, 31, InsertResult::Inserted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        blankRow(db.pilot, pilotRecords(), LastPilot);
        // The name column is text, so it is written through setName and the case's value is not
        // used.
        if (c.column->isText)
            db.pilot.setName(LastPilot, "Last");
        else
            db.pilot.set(*c.column, LastPilot, c.value);
        // A non-blank carried column in the last row refuses an Insert at 5, while a stamp alone
        // does not stop it.
        EXPECT_EQ(insertRows(*st, pilotRecords(), 5), c.result);
        // SlotStamp is not carried, so blankRow does not clear it; it is reset here so the next
        // case starts clean.
        db.pilot.set(P::SlotStamp, LastPilot, 0);
    }
}

}  // namespace
}  // namespace vesk
