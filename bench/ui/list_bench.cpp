// Filling the record list with 20,000 lines and painting it, against the
// same lines put into a QListWidget one item each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QListWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ui/qt/qt_renderer.h"
#include "ui/ui.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLines = 20000;

// Mean milliseconds of one fill and paint of the ListBox, for the ratio.
double listBoxMs = 0;

// Row 7 gives "007- Pilot Name Here". Rows of four or five digits print all their digits, and the
// buffer leaves room for them.
std::string lineOf(int row) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%03d- %.20s", row, "Pilot Name Here");
    return buf;
}

struct ListForm : vesk::ui::Form {
    // The list fills the whole 196 by 486 client area, the same size the QListWidget baseline is
    // given.
    explicit ListForm(vesk::ui::Application& app) : Form(app, "Bench"), list(add<vesk::ui::ListBox>(nullptr, "ListBox", 0, 0, 196, 486)) {
        setClientSize(196, 486);
    }
    vesk::ui::ListBox& list;
};

void settle() {
    // Several rounds of events let showing and first layout finish before timing starts.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void BM_ListBoxFillAndPaint(benchmark::State& state) {
    vesk::ui::Application app;
    ListForm& form = app.createForm<ListForm>();
    vesk::ui::QtRenderer renderer(app, false);
    form.show();
    settle();
    QWidget* view = renderer.widget(form.list);
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // The timed span covers the whole fill between beginUpdate and endUpdate, the selection,
        // and grab(), which renders the widget into a pixmap.
        form.list.beginUpdate();
        form.list.clear();
        form.list.lines().reserve(kLines);
        for (int row = 1; row <= kLines; ++row) form.list.add(lineOf(row));
        form.list.endUpdate();
        form.list.setItemIndex(0);
        QPixmap shot = view->grab();
        benchmark::DoNotOptimize(shot);
        totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    // Stored for the QListWidget benchmark's ratio. It stays 0 unless this benchmark has run
    // first.
    listBoxMs = totalMs / static_cast<double>(state.iterations());
    state.counters["fill_paint_ms"] = listBoxMs;
    // 1 when the mean fill and paint is under 16 ms, else 0.
    state.counters["under_16ms"] = listBoxMs < 16.0 ? 1 : 0;
}
BENCHMARK(BM_ListBoxFillAndPaint)->Unit(benchmark::kMillisecond);

void BM_QListWidgetFillAndPaint(benchmark::State& state) {
    QListWidget widget;
    widget.resize(196, 486);
    widget.show();
    settle();
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        widget.clear();
        // One QListWidgetItem per line, with each string converted to a QString.
        for (int row = 1; row <= kLines; ++row) widget.addItem(QString::fromStdString(lineOf(row)));
        widget.setCurrentRow(0);
        QPixmap shot = widget.grab();
        benchmark::DoNotOptimize(shot);
        totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    const double ms = totalMs / static_cast<double>(state.iterations());
    state.counters["fill_paint_ms"] = ms;
    // ListBox time over QListWidget time (run after the ListBox benchmark).
    if (listBoxMs > 0) state.counters["listbox_ratio"] = listBoxMs / ms;
}
BENCHMARK(BM_QListWidgetFillAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Chooses offscreen only when the environment names no platform, and does so before
    // QApplication is built.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Lives for the whole run, so every benchmark's widgets have an application.
    QApplication qapp(argc, argv);
    vesk::ui::QtRenderer::applyApplicationFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
