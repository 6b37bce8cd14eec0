// The devices screen: its fill, a record show, and Insert at row 1 with its
// whole refresh; headless and rendered through Qt on the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "screens/screen.h"
#include "records/record_kinds.h"

namespace vesk::bench {
namespace {

void DevicesFill(benchmark::State& state) {
    LoadedProgram p(state.range(0) != 0);
    Screen& devices = *p.main().screen(DevicesScreen);
    for (auto _ : state) {
        devices.fill();
        p.paint();
    }
}
BENCHMARK(DevicesFill)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void DeviceShow(benchmark::State& state) { browseRecords(state, "bDevice"); }
BENCHMARK(DeviceShow)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void DeviceInsertAtRow1(benchmark::State& state) { insertAtFirstRow(state, "bDevice", deviceRecords()); }
BENCHMARK(DeviceInsertAtRow1)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk::bench

