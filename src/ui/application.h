// The application object: owns the forms (the first one created is the
// main form), tracks the active form, the screen size, the message service
// and the end of the program.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/message_service.h"

namespace vesk::ui {

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const std::string& title() const { return title_; }
    void setTitle(std::string t) { title_ = std::move(t); }

    // Creates a form F(Application&, args...): F's constructor builds its
    // controls and binds its events; then the form is registered (the first
    // becomes the main form) and its OnCreate runs.
    template <class F, class... Args>
    F& createForm(Args&&... args) {
        auto form = std::make_unique<F>(*this, std::forward<Args>(args)...);
        F& ref = *form;
        adopt(std::move(form));
        return ref;
    }
    Form* mainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    std::vector<Form*> forms() const;

    // The active window. activate() raises OnDeactivate of the previous
    // form and OnActivate of the new one (nothing when it is already
    // active); nullptr deactivates all.
    Form* activeForm() const { return active_; }
    void activate(Form* form);

    // Used to centre forms; 1920 x 1080 unless a renderer sets the real size.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }

    // Shows the main form, then runs the event loop installed by a renderer
    // (headless: returns at once). Returns 0.
    int run();
    void setEventLoop(std::function<void()> loop) { eventLoop_ = std::move(loop); }
    // Ends the program: set when the main form closes; the renderer's hook
    // leaves its event loop.
    void terminate();
    bool terminated() const { return terminated_; }
    void setTerminateHook(std::function<void()> hook) { terminateHook_ = std::move(hook); }

    // The exception box: the exception's message under the application's
    // title, stop icon, OK.
    void showException(const std::exception& e);

    MessageService& messages() { return *messages_; }
    void setMessageService(std::unique_ptr<MessageService> service);
    // The headless service when it is the one installed (the default).
    HeadlessMessageService* headlessMessages() const;

    // Called when a form stops being visible.
    void formHidden(Form& form);

private:
    void adopt(std::unique_ptr<Form> form);

    std::string title_;
    std::vector<std::unique_ptr<Form>> forms_;
    Form* active_ = nullptr;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    bool terminated_ = false;
    std::function<void()> eventLoop_;
    std::function<void()> terminateHook_;
    std::unique_ptr<MessageService> messages_;
};

}  // namespace vesk::ui
