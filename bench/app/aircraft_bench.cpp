// The aircraft screen: entering it (249 list lines, the 250-line upgrade
// list and the weapons panel's lists) and a record show; headless and
// rendered through Qt on the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace vesk::bench {
namespace {

void AircraftFill(benchmark::State& state) {
    LoadedProgram p(state.range(0) != 0);
    auto& aircraft = p.main().find<ui::Button>("bAircraft");
    for (auto _ : state) {
        aircraft.click();
        p.paint();
    }
}
BENCHMARK(AircraftFill)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void AircraftShow(benchmark::State& state) { browseRecords(state, "bAircraft"); }
BENCHMARK(AircraftShow)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vesk::bench
