// The pilots screen: its fill (19,999 list lines and the 3,000 air groups of
// the group list), a record show, and Insert at row 1 with its refresh;
// headless and rendered through Qt on the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "records/record_kinds.h"

namespace vesk::bench {
namespace {

void PilotsFill(benchmark::State& state) { fillScreen(state, "bPilots"); }
BENCHMARK(PilotsFill)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void PilotShow(benchmark::State& state) { browseRecords(state, "bPilots"); }
BENCHMARK(PilotShow)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void PilotInsertAtRow1(benchmark::State& state) { insertAtFirstRow(state, "bPilots", pilotRecords()); }
BENCHMARK(PilotInsertAtRow1)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk::bench
