/*
 * Builds the form that both the headless and the Qt tests drive. The constructor creates the
 * controls and menu items, gives them their starting captions, items and state, and then installs
 * handlers that each append a line of the form "name.event" or "name.event:detail" to the shared
 * log. The tests compare these logs.
 */
#include "ui/ui_fixture.h"

namespace vesk::ui::test {

namespace {
// Keeps log lines readable: a backspace keypress is logged as "edit.keypress:BS", not as a raw
// control character.
std::string printable(char c) { return c == '\r' ? "CR" : c == '\b' ? "BS" : std::string(1, c); }
}  // namespace

// Members are initialised in the order the header declares them. So panel exists before r1 and r2
// are placed on it, and "mFile", which the mOpen initializer creates, exists before mDisabled's
// find looks it up.
LoggedForm::LoggedForm(Application& app, Log& log_, std::string name)
    : Form(app, std::move(name)),
      log(log_),
      panel(add<Panel>(nullptr, "panel", 200, 10, 180, 80)),
      edit(add<Edit>(nullptr, "edit", 10, 10, 80, 20)),
      other(add<Edit>(nullptr, "other", 10, 40, 80, 20)),
      combo(add<ComboBox>(nullptr, "combo", 10, 70, 120, 20)),
      list(add<ListBox>(nullptr, "list", 10, 100, 150, 70)),
      r1(add<RadioButton>(&panel, "r1", 5, 5, 100, 20)),
      r2(add<RadioButton>(&panel, "r2", 5, 30, 100, 20)),
      r3(add<RadioButton>(nullptr, "r3", 200, 100, 100, 20)),
      button(add<Button>(nullptr, "button", 200, 140, 75, 25)),
      menu(mainMenu()),
      mOpen(menu.add("mFile", "&File").add("mOpen", "&Open")),
      mDisabled(find<MenuItem>("mFile").add("mDisabled", "&Disabled")),
      mHidden(menu.add("mHidden", "&Hidden")),
      mHiddenChild(mHidden.add("mHiddenChild", "&Child")) {
    setCaption("Logged form");
    setClientSize(400, 200);
    // With a limit of 3, typing "abcd" exercises input past the maximum length.
    edit.setMaxLength(3);
    for (const char* s : {"alpha", "beta", "gamma"}) combo.add(s);
    for (int i = 0; i < 10; ++i) list.add("line " + std::to_string(i));
    panel.setCaption("");
    panel.setBevel(Panel::Bevel::Lowered);
    r1.setCaption("One");
    r2.setCaption("Two");
    r3.setCaption("Three");
    r1.setChecked(true);
    button.setCaption("&Go");
    mDisabled.setEnabled(false);
    mHidden.setVisible(false);

    // Runs after every control is added, so each one logs its enter and exit events.
    for (Control* c : controls()) bind(*c);
    for (Edit* e : {&edit, &other}) {
        e->onChange = [this](Component* s) { log.push_back(s->name() + ".change:" + static_cast<Edit*>(s)->text()); };
        e->onKeyPress = [this](Component* s, char& k) { log.push_back(s->name() + ".keypress:" + printable(k)); };
        e->onKeyUp = [this](Component* s, int k) { log.push_back(s->name() + ".keyup:" + std::to_string(k)); };
    }
    // Reads the text when the handler runs, so choosing index 1 logs "combo.change:beta".
    combo.onChange = [this](Component* s) { log.push_back(s->name() + ".change:" + combo.text()); };
    combo.onDropDown = [this](Component* s) { log.push_back(s->name() + ".dropdown"); };
    // Logs the index after the click, e.g. "list.click:3".
    list.onClick = [this](Component* s) { log.push_back(s->name() + ".click:" + std::to_string(list.itemIndex())); };
    list.onDoubleClick = [this](Component* s) { log.push_back(s->name() + ".dblclick"); };
    for (RadioButton* r : {&r1, &r2, &r3})
        r->onClick = [this](Component* s) { log.push_back(s->name() + ".click"); };
    button.onClick = [this](Component* s) { log.push_back(s->name() + ".click"); };
    for (MenuItem* m : {&mOpen, &mDisabled, &mHiddenChild})
        m->onClick = [this](Component* s) { log.push_back(s->name() + ".click"); };
    onShow = [this](Component* s) { log.push_back(s->name() + ".show"); };
    onActivate = [this](Component* s) { log.push_back(s->name() + ".activate"); };
    onDeactivate = [this](Component* s) { log.push_back(s->name() + ".deactivate"); };
}

void LoggedForm::bind(Control& c) {
    c.onEnter = [this](Component* s) { log.push_back(s->name() + ".enter"); };
    c.onExit = [this](Component* s) { log.push_back(s->name() + ".exit"); };
}

}  // namespace vesk::ui::test
