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
#include "pictures.h"
#include "screens/screen_table.h"

namespace vesk::apptest {

// A directory holding generated slots 30 and 31 (and the slot-000 files),
// written once per test run.
const std::filesystem::path& sampleDirectory();

// A QApplication on the offscreen platform, in the window's font.
void ensureQApplication();
// Whether `text` shows whole in the text box the window draws for `box`.
bool showsWhole(const ui::Edit& box, const std::string& text);
using ::vesk::test::pngPath;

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
    ui::Edit& edit(const std::string& name) { return find<ui::Edit>(name); }
    ui::ComboBox& combo(const std::string& name) { return find<ui::ComboBox>(name); }
    void click(const std::string& button) { find<ui::Button>(button).click(); }

    // Weapon-slot controls by family and panel row: slotEdit("w_DN", 3).
    ui::Edit& slotEdit(const char* family, int k) { return edit(family + std::to_string(k)); }
    ui::ComboBox& slotList(const char* family, int k) { return combo(family + std::to_string(k)); }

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

    // Saves the slot, runs `browse`, saves again into another directory and
    // expects the same files, byte for byte, and no change marked.
    void expectBrowsingSavesTheSameFiles(const std::function<void()>& browse);

    // The bytes of every table, to compare before and after.
    std::vector<std::uint8_t> snapshot() const;
    // A value typed into a field edit, what its column then holds, and what
    // the edit reads once the record is shown again.
    struct FieldCase {
        const char* control;
        const Column* column;
        const char* typed;
        std::int64_t stored;
        const char* shown;
    };
    // Selects `row` of the current screen's `table`, types every case, then
    // shows the next row and `row` again.
    void expectTypedFields(Table& table, int row, std::span<const FieldCase> cases);

    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    SharedState& st = *state;
    std::unique_ptr<Program> program;
};

// A parameterised test's name for a screen: its caption's letters.
std::string screenTestName(const ::testing::TestParamInfo<ScreenEntry>& info);

}  // namespace vesk::apptest
