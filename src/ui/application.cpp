/*
 * Owns the forms in creation order, the first being the main form, and tracks the active one. A
 * null message service is replaced by a headless one.
 */
#include "ui/application.h"

namespace vesk::ui {

Application::Application() : messages_(std::make_unique<HeadlessMessageService>()) {}

Application::~Application() = default;

std::vector<Form*> Application::forms() const {
    std::vector<Form*> result;
    result.reserve(forms_.size());
    for (const auto& f : forms_) result.push_back(f.get());
    return result;
}

void Application::adopt(std::unique_ptr<Form> form) {
    forms_.push_back(std::move(form));
    // OnCreate runs after registration, so inside it the first form is already the main form.
    forms_.back()->fireCreate();
}

void Application::activate(Form* form) {
    if (form == active_ || (form && !form->visible())) return;
    Form* old = active_;
    active_ = form;
    if (old) old->deactivated();
    // active_ changes before the old form hears of it; if that handler activates another form,
    // this form's activation is skipped.
    if (form && active_ == form) form->activated();
}

void Application::formHidden(Form& form) {
    if (active_ != &form) return;
    Form* main = mainForm();
    // Falls back to the main form only when it is a different, visible form; otherwise nothing is
    // active.
    activate(main && main != &form && main->visible() ? main : nullptr);
}

int Application::run() {
    if (Form* main = mainForm(); main && !terminated_) main->show();
    if (eventLoop_ && !terminated_) eventLoop_();
    return 0;
}

void Application::terminate() {
    terminated_ = true;
    if (terminateHook_) terminateHook_();
}

void Application::showException(const std::exception& e) {
    messages().show(active_, e.what(), title_, MessageStyle::Error);
}

void Application::setMessageService(std::unique_ptr<MessageService> service) {
    messages_ = service ? std::move(service) : std::make_unique<HeadlessMessageService>();
}

HeadlessMessageService* Application::headlessMessages() const {
    return dynamic_cast<HeadlessMessageService*>(messages_.get());
}

}  // namespace vesk::ui
