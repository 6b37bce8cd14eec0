// Basics shared by every element of the control layer: the common base
// class, the change notification used by renderers, event signatures,
// key codes and fonts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace vesk::ui {

class Form;

// What changed on a component. Renderers subscribe to these; the headless
// core only calls an observer when one is installed.
enum class Change {
    Text,        // Edit text
    Selection,   // Edit cursor / selected range
    Caption,     // Label, Button, RadioButton, Panel, MenuItem, Form caption
    Items,       // ComboBox switched to another ItemList
    ItemIndex,   // ComboBox / ListBox selected index
    Visible,
    Enabled,
    Geometry,    // left/top/width/height (form: position or client size)
    Checked,     // RadioButton
    Font,
    Hint,
    Style,       // alignment, bevel, border style, icons, stay-on-top, maxLength
    Picture,     // Image drawing
    Focus,       // Form: active control changed
    Children,    // MenuItem / MainMenu: an item was added
};

class Component;

// A renderer's listener. One observer per component; nullptr (the default)
// means the component runs headless and pays only a null-pointer test.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void changed(Component& source, Change what) = 0;
};

// Everything with a name that can raise events: forms, controls, menu items.
class Component {
public:
    explicit Component(std::string name) : name_(std::move(name)) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& name() const { return name_; }

    void setObserver(Observer* observer) { observer_ = observer; }
    Observer* observer() const { return observer_; }

protected:
    void notify(Change what) {
        if (observer_) observer_->changed(*this, what);
    }
    // A property write: a value equal to the one held changes nothing and
    // tells no renderer.
    template <class T, class U>
    void assign(T& field, U&& value, Change what) {
        if (field == value) return;
        field = std::forward<U>(value);
        notify(what);
    }

private:
    std::string name_;
    Observer* observer_ = nullptr;
};

// Event handler signatures. The sender is the component that raised the
// event, so one handler can serve many controls and compare the sender
// with its controls (sender == &someEdit).
using NotifyEvent = std::function<void(Component* sender)>;
// key: the character typed; a handler may replace it or cancel it with 0.
using KeyPressEvent = std::function<void(Component* sender, char& key)>;
// key: virtual key code (see Key), raised for every key released.
using KeyEvent = std::function<void(Component* sender, int key)>;
using CloseQueryEvent = std::function<void(Component* sender, bool& canClose)>;

// Virtual key codes (the classic desktop numbering). Letters use their
// upper-case ASCII code, digits their ASCII code.
namespace Key {
enum : int {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    F1 = 112,
};
}  // namespace Key

// The virtual key that produces character c on a US keyboard ('a' -> 'A',
// '-' -> 189 ...). Used for the key-up of typed characters.
int virtualKeyFor(char c);
// The character a key produces on its own (Backspace 8, Enter 13, Escape
// 27), or 0 for keys that produce none (arrows, Delete, Shift ...).
char characterFor(int key);

// 0xRRGGBB; kDefaultColor lets the renderer use the platform default.
using Color = std::uint32_t;
inline constexpr Color kDefaultColor = 0xFF000000u;

struct Font {
    int pixelSize = 0;  // 0 = the application's default size
    bool bold = false;
    bool italic = false;
    Color color = kDefaultColor;
    bool operator==(const Font&) const = default;
};

enum class Alignment { Left, Center, Right };

}  // namespace vesk::ui
