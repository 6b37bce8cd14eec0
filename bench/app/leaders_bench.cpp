// The leaders screen: its fill (19,999 list lines; the three lists are
// fixed), a record show, and Insert at row 1 with its refresh of 19,999
// lines; headless and rendered through Qt on the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "records/record_kinds.h"

namespace vesk::bench {
namespace {

void LeadersFill(benchmark::State& state) { fillScreen(state, "bLeaders"); }
BENCHMARK(LeadersFill)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void LeaderShow(benchmark::State& state) { browseRecords(state, "bLeaders"); }
BENCHMARK(LeaderShow)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void LeaderInsertAtRow1(benchmark::State& state) { insertAtFirstRow(state, "bLeaders", leaderRecords()); }
BENCHMARK(LeaderInsertAtRow1)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk::bench
