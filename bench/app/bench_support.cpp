/*
 * Builds whole programs loaded from a sample slot, optionally rendered by an offscreen Qt
 * renderer, and runs the shared benchmark loops over them. The sample directory and the
 * QApplication are made lazily on first use and shared by every LoadedProgram in the process, and
 * a static object deletes the directory at exit.
 */
#include "bench_support.h"

#include <QApplication>
#include <QWidget>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <unistd.h>

#include "data/sample_slot.h"
#include "data/slot_files.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::bench {

namespace {

const std::string& sampleDir() {
    // Runs once, on the first call. The process id keeps concurrent runs apart, and a throw leaves
    // the static unset so the next call tries again.
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("vesk-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        if (!writeSampleSlot(d.string(), 30, 30, "Benchmark slot")) throw std::runtime_error("cannot write sample");
        return d.string();
    }();
    return dir;
}

struct RemoveSample {
    ~RemoveSample() {
        std::error_code ec;
        // The error_code overload keeps this exit-time cleanup from throwing, even when no sample
        // was ever written.
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("vesk-bench-" + std::to_string(::getpid())), ec);
    }
} removeSample;

QApplication& qtApplication() {
    // QApplication keeps references to argc and argv, so they must stay alive and are static.
    static int argc = 1;
    static char name[] = "vesk-bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // Set before the QApplication is constructed, which is when Qt picks its platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        ui::QtRenderer::applyApplicationFont();
        return a;
    }();
    return *app;
}

struct Errors : FileMessages {
    // Turns any load error into an exception, so a failed load ends the benchmark instead of
    // timing a partial program.
    void error(const std::string& text, const std::string&) override { throw std::runtime_error(text); }
};

}  // namespace

struct LoadedProgram::Qt {
    std::unique_ptr<ui::QtRenderer> renderer;
};

LoadedProgram::LoadedProgram(bool rendered) : st(std::make_unique<SharedState>()) {
    if (rendered) qtApplication();
    program = std::make_unique<Program>(*st);
    if (rendered) {
        qt = std::make_unique<Qt>();
        qt->renderer = std::make_unique<ui::QtRenderer>(program->app);
        qt->renderer->showMainForm();
    }
    st->DataDirectory = sampleDir();
    st->CurrentSlot = 30;
    Errors errors;
    LoadAllData(*st, errors, [&] { main().afterLoad(); });
    main().hideTitleScreen();
    paint();
}

LoadedProgram::~LoadedProgram() = default;

void LoadedProgram::paint() {
    if (!qt) return;
    // Delivers pending events, then repaint() paints at once, so each timed iteration includes the
    // paint.
    QApplication::processEvents();
    if (QWidget* w = qt->renderer->window(main())) w->repaint();
}

QWidget* LoadedProgram::widget(const ui::Control& control) const { return qt->renderer->widget(control); }

void browseRecords(benchmark::State& state, const char* button) {
    LoadedProgram p(state.range(0) != 0);
    p.main().find<ui::Button>(button).click();
    auto& list = p.main().ListBox;
    int row = 0;
    for (auto _ : state) {
        list.click(row);
        p.paint();
        // Steps 37 rows and wraps: with 100 lines it shows rows 0, 37, 74, 11, 48 and so on. The
        // list must not be empty.
        row = (row + 37) % list.count();
    }
}

void fillScreen(benchmark::State& state, const char* button) {
    LoadedProgram p(state.range(0) != 0);
    auto& screen = p.main().find<ui::Button>(button);
    for (auto _ : state) {
        screen.click();
        p.paint();
    }
}

void insertAtFirstRow(benchmark::State& state, const char* button, const RecordKind& records) {
    LoadedProgram p(state.range(0) != 0);
    Database& db = p.st->db;
    Table& table = db.table(records.kind);
    // Zeroes the last row of every carried column, then snapshots the whole database, so each
    // timed insert starts from the same data.
    for (const Column* c : records.carried) std::memset(table.at(*c, table.rows() - 1), 0, c->bytesPerRow());
    const auto saved = std::make_unique<Database>(db);
    p.main().find<ui::Button>(button).click();
    p.main().ListBox.click(0);
    auto& insert = p.main().find<ui::Button>("bInsert");
    for (auto _ : state) {
        insert.click();
        p.paint();
        state.PauseTiming();
        db = *saved;
        state.ResumeTiming();
    }
}

}  // namespace vesk::bench
