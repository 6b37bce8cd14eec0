// The main window: title screen, screen buttons, the record list with its
// number box, the record panels, the weapons panel, the list-operation
// buttons and the menus; and the handlers that pass each event to the
// current screen.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "data/slot_files.h"
#include "screens/screen_host.h"
#include "ui/ui.h"

namespace vesk {

class Screen;
class WeaponSlots;

// The file layer's error messages as message boxes (stop icon, OK) owned by
// one window.
class MessageBoxFileMessages : public FileMessages {
public:
    explicit MessageBoxFileMessages(ui::Form& owner) : owner_(owner) {}
    void error(const std::string& text, const std::string& caption) override;

private:
    ui::Form& owner_;
};

class TFMain : public ui::Form, public ScreenHost {
public:
    static constexpr int ClientWidth = 782;
    static constexpr int ClientHeight = 549;

    TFMain(ui::Application& app, Program& program);
    ~TFMain() override;

    Program& program;
    SharedState& st;

    // True while the number box has the focus: showing a record then leaves
    // the box's text alone.
    bool ManualEntry = false;

    // ---- handlers bound in the form ----
    void CreateMain(ui::Component* sender);
    void CloseQuery(ui::Component* sender, bool& canClose);
    void mExitClick(ui::Component* sender);
    void ShowAboutForm(ui::Component* sender);
    void FindItem(ui::Component* sender);
    void ClickNewDirectory(ui::Component* sender);
    void SaveAs(ui::Component* sender);
    void SaveFiles(ui::Component* sender);
    void ChangeMade(ui::Component* sender, char& key);
    void DroppedDown(ui::Component* sender);
    // The Update menu: every unit's weapon slots from its type.
    void UpdateAllAircraft(ui::Component* sender);
    void UpdateAllShipWeapons(ui::Component* sender);
    // The Sort menu's one command: the air groups dealt into their order.
    void SortAir(ui::Component* sender);

    void ClickScreenButton(ui::Component* sender);
    void ListBoxClick(ui::Component* sender);
    void ListBoxTextChange(ui::Component* sender);
    void NameChanged(ui::Component* sender, int key);
    void DataChange(ui::Component* sender);
    void DataChanged(ui::Component* sender, int key);
    void DeviceChange(ui::Component* sender);
    void SelectWeaponsData(ui::Component* sender);
    void SelectCharacterData(ui::Component* sender);
    void ClickInsert(ui::Component* sender);
    void ClickRemove(ui::Component* sender);
    void ClickCopy(ui::Component* sender);
    void ClickPaste(ui::Component* sender);
    void ClickMove(ui::Component* sender);
    void EnterManual(ui::Component* sender);
    void ExitManual(ui::Component* sender);
    void ExitListboxText(ui::Component* sender, char& key);
    void NextPage(ui::Component* sender);
    // A field edit committed: Enter pressed in it, or the focus leaving it.
    void FieldCommitted(ui::Component* sender);

    // ---- used by the dialogs and the file layer ----
    // The main window's part of a successful load: screen and list-operation
    // buttons shown, the showing screen refilled (Devices after the first
    // load), list panel shown with the focus on the record list, File > Save
    // and Save As enabled.
    void afterLoad();
    void hideTitleScreen();
    // bPage enabled when the screen showing has twenty weapon slots.
    void enablePageButtonOnTwentySlotScreens();
    // "Vesk Database Editor - " + DataDirectory + separator.
    std::string directoryCaption() const;

    // ---- for the screens ----
    // The screen of number n (1 to 8), or nullptr while it is not built.
    Screen* screen(int n) const;
    Screen* currentScreen() const { return screen(st.CurrentScreen); }
    // The built screens, in the order of their buttons.
    const std::vector<std::unique_ptr<Screen>>& screens() const { return screens_; }

    // ScreenHost
    ui::Form& form() override { return *this; }
    SharedState& state() override { return st; }
    ui::ListBox& recordList() override { return ListBox; }
    ui::Edit& numberBox() override { return ListBoxText; }
    ui::Label& screenLabel() override { return ScreenLabel; }
    bool manualEntry() const override { return ManualEntry; }
    ui::Button& pasteButton() override { return bPaste; }
    ui::Button& moveButton() override { return bMove; }
    ui::Button& pageButton() override { return bPage; }
    WeaponSlots& weapons() override { return *weapons_; }
    ui::Panel& addRecordPanel(const std::string& name) override;
    void bind(ui::Control& control, Binding how) override;
    void beginDisplay() override { ++displaying_; }
    void endDisplay() override { --displaying_; }
    bool displaying() const override { return displaying_ > 0; }

    // Shared controls, looked up once.
    ui::ListBox& ListBox;
    ui::Edit& ListBoxText;
    ui::Label& ScreenLabel;
    ui::Panel& ListPanel;
    ui::Panel& WeaponsPanel;
    ui::Button& bPaste;
    ui::Button& bMove;
    ui::Button& bPage;

    static constexpr std::array<const char*, 7> TitleScreen = {"Image1",   "Label98",  "Label102", "Label104",
                                                               "Label100", "Label101", "Label103"};

private:
    void buildControls();
    void buildMenus();
    void buildTitleScreen();
    // The focused control committed, as leaving it would: a command that
    // takes no focus, or another window, then acts on what was typed.
    void commitFieldBeingTyped();
    // The screen that owns `sender` as its name edit, or nullptr.
    Screen* screenOfNameEdit(ui::Component* sender) const;

    int displaying_ = 0;
    std::vector<ui::Panel*> recordPanels_;
    std::vector<std::unique_ptr<Screen>> screens_;
    std::unique_ptr<WeaponSlots> weapons_;
};

}  // namespace vesk
