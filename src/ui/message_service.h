// Every message box of the program goes through one MessageService, so
// tests can see each box and answer it, and the renderer can show real
// ones.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace vesk::ui {

class Form;

// Style bits (combine one button set with one icon).
namespace MessageStyle {
enum : int {
    Ok = 0x00,
    YesNo = 0x04,
    IconStop = 0x10,
    IconExclamation = 0x30,
    Error = IconStop | Ok,           // 0x10
    Question = IconExclamation | YesNo,  // 0x34
};
}  // namespace MessageStyle

// The button that closed the box.
namespace MessageResult {
enum : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };
}  // namespace MessageResult

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a box owned by owner's window (nullptr: no owner) and returns
    // the button pressed.
    virtual int show(Form* owner, const std::string& text, const std::string& caption, int style) = 0;
};

// Raised by HeadlessMessageService for a Yes/No question that no test
// scripted an answer for, or for a scripted answer that the box does not
// offer.
class UnscriptedMessage : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Records every box and answers from a script.
//  - A box with an OK button only answers OK by itself; it takes a
//    scripted answer only when the next one is OK.
//  - A Yes/No box takes the next scripted answer; with none scripted it
//    throws UnscriptedMessage, so an unexpected question fails the test
//    that caused it.
class HeadlessMessageService : public MessageService {
public:
    struct Shown {
        std::string owner;  // owner form's name, empty for none
        std::string text;
        std::string caption;
        int style = 0;
        int result = 0;
    };

    int show(Form* owner, const std::string& text, const std::string& caption, int style) override;

    void pushAnswer(int result) { answers_.push_back(result); }
    void answerYes() { pushAnswer(MessageResult::Yes); }
    void answerNo() { pushAnswer(MessageResult::No); }
    // Answers scripted but not used yet.
    size_t pendingAnswers() const { return answers_.size(); }

    const std::vector<Shown>& shown() const { return shown_; }
    // The last box shown; throws std::logic_error when none was.
    const Shown& last() const;
    void clear() {
        shown_.clear();
        answers_.clear();
    }

private:
    std::vector<Shown> shown_;
    std::deque<int> answers_;
};

}  // namespace vesk::ui
