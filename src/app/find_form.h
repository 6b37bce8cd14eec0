// The Find dialog: searches the names of the current screen's table while
// the user types and shows the first record found, as a click on its line
// would.
#pragma once

#include "app/program.h"
#include "ui/ui.h"

namespace vesk {

class TFFind : public ui::Form {
public:
    TFFind(ui::Application& app, Program& program);
    Program& program;

    void ShowForm(ui::Component* sender);
    void Change(ui::Component* sender);
    void KeyUp(ui::Component* sender, int key);
    void FormClosed(ui::Component* sender);

private:
    ui::Edit& searchItem_;
};

}  // namespace vesk
