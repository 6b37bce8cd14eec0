// The air groups screen: entering it (2,999 list lines, 250 aircraft types,
// 20,000 leaders, the locations and the weapons panel's lists), and a show
// that moves the place between a base and a ship, swapping the place list;
// headless and rendered through Qt on the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "data/layouts.h"

namespace vesk::bench {
namespace {

void AirGroupsFill(benchmark::State& state) {
    LoadedProgram p(state.range(0) != 0);
    // The current group aboard a ship, so that the fill lists the ships too.
    p.st->db.airGroup.set(AirGroupTable::Location, 1, ShipLocationBase + 12);
    auto& airGroups = p.main().find<ui::Button>("bAirGroups");
    for (auto _ : state) {
        airGroups.click();
        p.paint();
    }
}
BENCHMARK(AirGroupsFill)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void AirGroupShow(benchmark::State& state) { browseRecords(state, "bAirGroups"); }
BENCHMARK(AirGroupShow)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void AirGroupShowChangingMode(benchmark::State& state) {
    LoadedProgram p(state.range(0) != 0);
    Table& groups = p.st->db.airGroup;
    groups.set(AirGroupTable::Location, 1, 12);
    groups.set(AirGroupTable::Location, 2, ShipLocationBase + 12);
    p.main().find<ui::Button>("bAirGroups").click();
    auto& list = p.main().ListBox;
    int line = 0;
    for (auto _ : state) {
        line = 1 - line;
        list.click(line);
        p.paint();
    }
}
BENCHMARK(AirGroupShowChangingMode)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vesk::bench
