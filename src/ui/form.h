// A top-level window: owns its controls (created with add<T>()) and its
// menu, tracks the focused control and raises the window events.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "ui/component.h"
#include "ui/controls.h"

namespace vesk::ui {

class Application;

enum class BorderStyle {
    None,
    Single,    // fixed size, caption bar
    Dialog,    // fixed size dialog frame
    Sizeable,
};

struct BorderIcons {
    bool systemMenu = true;
    bool minimize = true;
    bool maximize = true;
    bool operator==(const BorderIcons&) const = default;
};

// Thrown by Form::find for a missing or mistyped name.
class ControlNotFound : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Form : public Component {
public:
    // Frame sizes used to compute the outer width()/height() from the client
    // area (the classic desktop metrics).
    static constexpr int kFrameWidth = 3;
    static constexpr int kCaptionHeight = 19;
    static constexpr int kMenuHeight = 19;

    Form(Application& app, std::string name);
    ~Form() override;

    Application& application() const { return app_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);

    int left() const { return left_; }
    int top() const { return top_; }
    void setPosition(int left, int top);
    // Places the form in the middle of the application's screen: half the
    // screen less half the form's outer size, each halving cut toward zero.
    void centreOnScreen();
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    void setClientSize(int width, int height);
    // Outer size: client area plus frame, caption bar and menu bar.
    int width() const;
    int height() const;

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle s);
    const BorderIcons& borderIcons() const { return borderIcons_; }
    void setBorderIcons(const BorderIcons& icons);
    bool alwaysOnTop() const { return alwaysOnTop_; }
    void setAlwaysOnTop(bool on);

    // Modeless show: when hidden, becomes visible (OnShow); then becomes the
    // active form (OnDeactivate of the previous one, OnActivate), also when
    // it was already visible but not active. The first activation focuses
    // the first control in tab order that can take the focus when none has
    // it.
    void show();
    // Hides without asking; the main form becomes active again when it is
    // visible and this form was active.
    void hide();
    // OnCloseQuery first; when allowed, hides the form, and for the main
    // form ends the application. Returns whether the form closed.
    bool close();
    bool visible() const { return visible_; }
    bool active() const;

    // Focus within this form. setFocus raises OnExit on the control that
    // had the focus and OnEnter on the new one; it does nothing (false) for
    // a control of another form or one that cannot take the focus.
    // Activating another window moves no focus and raises neither.
    Control* activeControl() const { return activeControl_; }
    bool setFocus(Control* control);

    // The default / cancel buttons (the first showing, enabled button with
    // the flag), or nullptr.
    Button* defaultButton() const;
    Button* cancelButton() const;
    // User actions: Enter / Escape pressed in this window, reaching the
    // focused control (or the default / cancel button when none has focus).
    void pressEnter();
    void pressEscape();
    // Enter / Escape as dialog keys: a focused button takes Enter itself;
    // otherwise the default (Enter) or cancel (Escape) button is pressed.
    // Returns whether a button took the key.
    bool dialogKey(int key);
    // Tab / Shift+Tab: focuses the next (previous) control after from that
    // can take the focus, in tab order, wrapping around.
    void selectNext(Control* from, bool forward = true);
    // The tab order is the creation order until a group of controls is
    // given an order of its own: they are walked in the order listed, in
    // the places they held among themselves, so what comes before the first
    // of them and after the last stays. Throws std::logic_error for a
    // control of another form or one listed twice.
    void setTabOrder(const std::vector<Control*>& group);

    // Creates a control on this form (parent nullptr) or on a panel of it.
    // Names must be unique within the form; the empty name is allowed for
    // controls nobody looks up.
    template <class T>
    T& add(Panel* parent, std::string name, int left, int top, int width, int height) {
        auto control = std::make_unique<T>(*this, parent, std::move(name));
        T& ref = *control;
        adopt(std::move(control));
        ref.setBounds(left, top, width, height);
        return ref;
    }

    // Looks up a control or menu item by name. find() throws ControlNotFound
    // when the name is unknown or names a component of another type.
    template <class T>
    T& find(const std::string& name) const {
        if (T* found = tryFind<T>(name)) return *found;
        throw ControlNotFound("form " + this->name() + ": no " + typeid(T).name() + " named '" + name + "'");
    }
    template <class T>
    T* tryFind(const std::string& name) const {
        return dynamic_cast<T*>(findComponent(name));
    }
    Component* findComponent(const std::string& name) const;

    // Controls in creation order.
    const std::vector<Control*>& controls() const { return order_; }

    // The menu bar, created on first use.
    MainMenu& mainMenu(const std::string& name = "MainMenu1");
    MainMenu* menu() const { return menu_.get(); }

    // A message box owned by this window, through the application's
    // message service. Returns the button pressed (see message_service.h).
    int messageBox(const std::string& text, const std::string& caption, int style);

    NotifyEvent onCreate;
    NotifyEvent onShow;
    NotifyEvent onActivate;
    NotifyEvent onDeactivate;
    CloseQueryEvent onCloseQuery;

    // Used by the control layer itself.
    void registerName(Component& c);
    void fireCreate();
    void activated();    // by Application
    void deactivated();  // by Application

private:
    void adopt(std::unique_ptr<Control> control);

    Application& app_;
    std::string caption_;
    int left_ = 0, top_ = 0;
    int clientWidth_ = 0, clientHeight_ = 0;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    BorderIcons borderIcons_;
    bool alwaysOnTop_ = false;
    bool visible_ = false;
    bool everActivated_ = false;
    Control* activeControl_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> order_;
    std::vector<Control*> tabOrder_;
    std::unordered_map<std::string, Component*> names_;
    std::unique_ptr<MainMenu> menu_;
};

}  // namespace vesk::ui
