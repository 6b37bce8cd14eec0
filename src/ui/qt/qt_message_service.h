// Message boxes as real QMessageBoxes owned by the owner form's window.
#pragma once

#include <functional>

#include "ui/message_service.h"

class QWidget;

namespace vesk::ui {

class QtMessageService : public MessageService {
public:
    // windowOf: the window of a form (nullptr for none).
    explicit QtMessageService(std::function<QWidget*(Form*)> windowOf) : windowOf_(std::move(windowOf)) {}
    int show(Form* owner, const std::string& text, const std::string& caption, int style) override;

private:
    std::function<QWidget*(Form*)> windowOf_;
};

}  // namespace vesk::ui
