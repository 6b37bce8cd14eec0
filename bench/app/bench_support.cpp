#include "bench_support.h"

#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <stdexcept>

#include <unistd.h>

#include "data/sample_slot.h"
#include "data/slot_files.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::bench {

namespace {

const std::string& sampleDir() {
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
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("vesk-bench-" + std::to_string(::getpid())), ec);
    }
} removeSample;

QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "vesk-bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        ui::QtRenderer::applyApplicationFont();
        return a;
    }();
    return *app;
}

struct Errors : FileMessages {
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
    QApplication::processEvents();
    if (QWidget* w = qt->renderer->window(main())) w->repaint();
}

void browseRecords(benchmark::State& state, const char* button) {
    LoadedProgram p(state.range(0) != 0);
    p.main().find<ui::Button>(button).click();
    auto& list = p.main().ListBox;
    int row = 0;
    for (auto _ : state) {
        list.click(row);
        p.paint();
        row = (row + 37) % list.count();
    }
}

}  // namespace vesk::bench
