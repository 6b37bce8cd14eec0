// A small form whose every event writes a line into a log, shared by the
// headless and the Qt tests: the same user story must leave the same log.
#pragma once

#include <string>
#include <vector>

#include "ui/ui.h"

namespace vesk::ui::test {

using Log = std::vector<std::string>;

class LoggedForm : public Form {
public:
    LoggedForm(Application& app, Log& log, std::string name = "Logged");

    Log& log;
    Panel& panel;
    Edit& edit;      // maxLength 3
    Edit& other;     // no limit
    ComboBox& combo;  // "alpha", "beta", "gamma"
    ListBox& list;   // "line 0" .. "line 9"
    RadioButton& r1;  // on panel, checked
    RadioButton& r2;  // on panel
    RadioButton& r3;  // on the form: another group
    Button& button;
    MainMenu& menu;
    MenuItem& mOpen;
    MenuItem& mDisabled;
    MenuItem& mHidden;      // an invisible menu ...
    MenuItem& mHiddenChild;  // ... and its enabled item

private:
    void bind(Control& c);
};

}  // namespace vesk::ui::test
