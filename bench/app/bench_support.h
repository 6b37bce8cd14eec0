// A whole program over a generated sample slot, for the benchmarks; with or
// without its Qt rendering on the offscreen platform.
#pragma once

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/main_form.h"
#include "app/program.h"
#include "data/state.h"
#include "records/record_ops.h"

class QWidget;

namespace vesk::bench {

struct LoadedProgram {
    // Loads generated slot 30; with `rendered`, builds the Qt windows and
    // shows the main form.
    explicit LoadedProgram(bool rendered);
    ~LoadedProgram();

    TFMain& main() { return *program->FMain; }
    // Paints the main window now (no-op when not rendered).
    void paint();
    // The Qt widget of a control (rendered programs only).
    QWidget* widget(const ui::Control& control) const;

    std::unique_ptr<SharedState> st;
    std::unique_ptr<Program> program;
    struct Qt;
    std::unique_ptr<Qt> qt;
};

// Clicks one list line after another (every 37th, wrapping) on the screen of
// `button`, painting after each: the cost of showing a record.
void browseRecords(benchmark::State& state, const char* button);

// Clicks the button of a screen again and again: its whole fill, with the
// panels it shows, and a paint.
void fillScreen(benchmark::State& state, const char* button);

// Insert at the first row of the screen of `button`, with its whole refresh
// and a paint; the table is restored between runs, outside the timing. The
// last row is blanked first so that the insert is not refused.
void insertAtFirstRow(benchmark::State& state, const char* button, const RecordKind& records);

}  // namespace vesk::bench
