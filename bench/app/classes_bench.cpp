// The ship classes screen: entering it (1,999 list lines, 49 ship types and
// the weapons panel's lists), a record show, and the page button; headless
// and rendered through Qt on the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace vesk::bench {
namespace {

void ClassesFill(benchmark::State& state) { fillScreen(state, "bClasses"); }
BENCHMARK(ClassesFill)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ClassShow(benchmark::State& state) { browseRecords(state, "bClasses"); }
BENCHMARK(ClassShow)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void ClassNextPage(benchmark::State& state) {
    LoadedProgram p(state.range(0) != 0);
    p.main().find<ui::Button>("bClasses").click();
    p.main().ListBox.click(11);
    auto& page = p.main().bPage;
    for (auto _ : state) {
        page.click();
        p.paint();
    }
}
BENCHMARK(ClassNextPage)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vesk::bench
