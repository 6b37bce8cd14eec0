// The ships screen: entering it (9,999 list lines, 2,000 classes, 20,000
// leaders, 4,000 locations and the weapons panel's lists), a record show,
// and the Remove of a fleet head whose count runs past the table; headless
// and rendered through Qt on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include "bench_support.h"
#include "data/layouts.h"
#include "screens/screen.h"

namespace vesk::bench {
namespace {

void ShipsFill(benchmark::State& state) {
    LoadedProgram p(state.range(0) != 0);
    Screen& ships = *p.main().screen(ShipsScreen);
    for (auto _ : state) {
        ships.fill();
        p.paint();
    }
}
BENCHMARK(ShipsFill)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ShipShow(benchmark::State& state) { browseRecords(state, "bShips"); }
BENCHMARK(ShipShow)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Opening the captain list, twenty thousand leaders, as a user does: the
// popup must not measure every line.
void OpenCaptainList(benchmark::State& state) {
    LoadedProgram p(true);
    p.main().find<ui::Button>("bShips").click();
    p.paint();
    auto* list = static_cast<QComboBox*>(p.widget(p.main().find<ui::ComboBox>("s_cCaptain")));
    for (auto _ : state) {
        list->showPopup();
        QApplication::processEvents();
        list->hidePopup();
    }
}
BENCHMARK(OpenCaptainList)->Unit(benchmark::kMillisecond);

// One shift of every carried column and one scan of the air groups, however
// large the count.
void ShipRemoveHeadOfLargestBlock(benchmark::State& state) {
    LoadedProgram p(state.range(0) != 0);
    p.main().find<ui::Button>("bShips").click();
    Database& db = p.st->db;
    db.ship.set(ShipTable::ClassIndex, 20, 0);
    db.ship.set(ShipTable::BlockCount, 20, 32767);
    const Database saved = db;
    p.main().ListBox.click(19);
    auto& remove = p.main().find<ui::Button>("bRemove");
    for (auto _ : state) {
        remove.click();
        p.paint();
        state.PauseTiming();
        db = saved;
        state.ResumeTiming();
    }
}
BENCHMARK(ShipRemoveHeadOfLargestBlock)->ArgName("qt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk::bench
