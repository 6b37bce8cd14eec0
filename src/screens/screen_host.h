// All a record screen may use of the main window. The main form implements
// it; the screens know nothing else of the application, so they build and
// test without the dialogs, the menus or the file commands.
#pragma once

#include <string>

#include "data/state.h"
#include "ui/ui.h"

namespace vesk {

class WeaponSlots;

class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    // The window the screens add their controls to and find them in, and
    // the owner of their message boxes.
    virtual ui::Form& form() = 0;
    virtual SharedState& state() = 0;

    // The shared list panel: the record list, the number box above it and
    // the caption naming the screen.
    virtual ui::ListBox& recordList() = 0;
    virtual ui::Edit& numberBox() = 0;
    virtual ui::Label& screenLabel() = 0;
    // True while the number box has the focus: showing a record then leaves
    // the box's text alone.
    virtual bool manualEntry() const = 0;

    virtual ui::Button& pasteButton() = 0;
    virtual ui::Button& moveButton() = 0;
    // The weapons panel's page button and the panel itself.
    virtual ui::Button& pageButton() = 0;
    virtual WeaponSlots& weapons() = 0;

    // A record panel at the record area's place, hidden; the screen
    // switch hides every panel made here before it shows a screen's own.
    virtual ui::Panel& addRecordPanel(const std::string& name) = 0;

    // What a screen's controls raise reaches the main form's shared
    // handlers, which pass it to the screen that owns the control (or the
    // current screen). A screen binds each control it creates:
    enum class Binding {
        Name,       // key press marks a change, key release stores the name
        Field,      // key press marks a change, a change stores the value;
                    // Enter or leaving the box after typing commits it
        KeyUpField, // as Field, but the value is stored on key release
        List,       // opening marks a change, a choice reaches the screens
        ModeRadio,  // entering marks a change, a click stores like a field
        SlotEdit,   // weapon-slot box: key press marks, a change stores
        SlotList,   // weapon-slot list: opening marks, a choice stores
    };
    virtual void bind(ui::Control& control, Binding how) = 0;

    // Display operations write controls inside a display; the change events
    // those writes raise store nothing.
    virtual void beginDisplay() = 0;
    virtual void endDisplay() = 0;
    virtual bool displaying() const = 0;
};

class DisplayGuard {
public:
    explicit DisplayGuard(ScreenHost& host) : host_(host) { host_.beginDisplay(); }
    ~DisplayGuard() { host_.endDisplay(); }
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

private:
    ScreenHost& host_;
};

}  // namespace vesk
