// The locations screen: entering it (3,999 list lines, 20,000 leaders, the
// base and headquarters lists and 1,250 slot items), a record show, Insert
// and Remove at row 1 with their refresh, and the Remove of a block head
// whose count runs to the table's end; headless and rendered through Qt on
// the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "data/layouts.h"

namespace vesk::bench {
namespace {

void LocationsFill(benchmark::State& state) {
    LoadedProgram p(state.range(0) != 0);
    auto& locations = p.main().find<ui::Button>("bLocations");
    for (auto _ : state) {
        locations.click();
        p.paint();
    }
}
BENCHMARK(LocationsFill)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void LocationShow(benchmark::State& state) { browseRecords(state, "bLocations"); }
BENCHMARK(LocationShow)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Insert then Remove at row 1: each refreshes the record list and both
// location lists. The last row is kept blank so that Insert never refuses.
void LocationInsertRemove(benchmark::State& state) {
    LoadedProgram p(state.range(0) != 0);
    p.main().find<ui::Button>("bLocations").click();
    p.st->db.location.setName(LocationTable::Rows - 1, "");
    p.main().ListBox.click(0);
    auto& insert = p.main().find<ui::Button>("bInsert");
    auto& remove = p.main().find<ui::Button>("bRemove");
    for (auto _ : state) {
        insert.click();
        p.paint();
        remove.click();
        p.paint();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(LocationInsertRemove)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A head at row 1 with count 65,535 takes every row with it in one step.
void LocationRemoveLongBlock(benchmark::State& state) {
    LoadedProgram p(state.range(0) != 0);
    p.main().find<ui::Button>("bLocations").click();
    p.main().ListBox.click(0);
    auto& remove = p.main().find<ui::Button>("bRemove");
    Table& location = p.st->db.location;
    const Table saved = location;
    for (auto _ : state) {
        state.PauseTiming();
        location = saved;
        location.setName(1, "");
        location.set(LocationTable::BlockCount, 1, 65535);
        state.ResumeTiming();
        remove.click();
        p.paint();
    }
}
BENCHMARK(LocationRemoveLongBlock)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk::bench
