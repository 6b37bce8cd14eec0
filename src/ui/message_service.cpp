/*
 * Implements the headless message service: each box is recorded with its owner's name, then
 * answered from the queue of scripted answers.
 */
#include "ui/message_service.h"

#include "ui/form.h"

namespace vesk::ui {

int HeadlessMessageService::show(Form* owner, const std::string& text, const std::string& caption, int style) {
    shown_.push_back({owner ? owner->name() : std::string(), text, caption, style, 0});
    Shown& box = shown_.back();
    // The low four bits pick the button set: Question (0x34) & 0x0F = 0x04, YesNo.
    const int buttons = style & 0x0F;
    if (buttons == MessageStyle::Ok) {
        // An OK box answers itself; a scripted OK is used up if it is next.
        if (!answers_.empty() && answers_.front() == MessageResult::Ok) answers_.pop_front();
        return box.result = MessageResult::Ok;
    }
    if (answers_.empty())
        throw UnscriptedMessage("unscripted message box \"" + caption + "\": " + text);
    const int answer = answers_.front();
    // The answer is checked before it is removed, so a rejected answer stays queued; other button
    // sets accept any answer.
    if (buttons == MessageStyle::YesNo && answer != MessageResult::Yes && answer != MessageResult::No)
        throw UnscriptedMessage("scripted answer " + std::to_string(answer) + " to a Yes/No box \"" + caption + "\"");
    answers_.pop_front();
    return box.result = answer;
}

const HeadlessMessageService::Shown& HeadlessMessageService::last() const {
    if (shown_.empty()) throw std::logic_error("no message box was shown");
    return shown_.back();
}

}  // namespace vesk::ui
