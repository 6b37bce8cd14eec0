// The devices screen: its fill, a record show, and Insert at row 1 with its
// whole refresh; headless and rendered through Qt on the offscreen platform.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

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

void DeviceInsertAtRow1(benchmark::State& state) {
    LoadedProgram p(state.range(0) != 0);
    Table& devices = p.st->db.device;
    for (const Column* c : deviceRecords().carried) std::memset(devices.at(*c, 999), 0, c->bytesPerRow());
    Database& db = p.st->db;
    const Database saved = db;
    p.main().ListBox.click(0);
    auto& insert = p.main().find<ui::Button>("bInsert");
    for (auto _ : state) {
        insert.click();
        p.paint();
        state.PauseTiming();
        db = saved;
        state.ResumeTiming();
    }
}
BENCHMARK(DeviceInsertAtRow1)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk::bench

