// A whole program, headless, over generated sample slots.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "app/main_form.h"
#include "app/program.h"
#include "data/state.h"

namespace vesk::apptest {

// A directory holding generated slots 30 and 31 (and the slot-000 files),
// written once per test run.
const std::filesystem::path& sampleDirectory();

class AppTest : public ::testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    TFMain& main() { return *program->FMain; }
    ui::HeadlessMessageService& messages() { return *program->app.headlessMessages(); }
    template <class T>
    T& find(const std::string& name) {
        return main().find<T>(name);
    }

    // The record list, its number box, and a click on the line of `row`.
    ui::ListBox& list() { return main().ListBox; }
    ui::Edit& box() { return main().ListBoxText; }
    void select(int row) { list().click(row - 1); }

    // Loads a slot of the sample directory as the load dialog does on success.
    void loadSlot(int slot = 30);
    // Clicks the screen button `button` ("bDevice"...).
    void showScreen(const std::string& button);
    // A panel's controls lie inside it, do not overlap, and every label's
    // caption fits its width in the font the window shows it with.
    void expectTidyPanel(const std::string& panel);

    // The bytes of every table, to compare before and after.
    std::vector<std::uint8_t> snapshot() const;

    // A number typed into a field edit, and what its column then holds.
    struct TypedCase {
        const char* control;
        const Column* column;
        const char* typed;
        std::int64_t stored;
    };
    // Types each case into its edit and checks the column in `row` of `table`.
    void expectTypedStored(const Table& table, int row, std::span<const TypedCase> cases);

    // Names the last row of the current screen's table "Last" and expects
    // an Insert at row 5 to be refused with a message naming it, changing
    // nothing.
    void expectInsertRefusedForTheLastRow(Table& table);

    // Saves the slot, runs `browse`, saves again into another directory and
    // expects the same bytes in every file and UnsavedChanges still clear.
    void expectBrowsingSavesTheSameFiles(const std::function<void()>& browse);

    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    SharedState& st = *state;
    std::unique_ptr<Program> program;
};

}  // namespace vesk::apptest
