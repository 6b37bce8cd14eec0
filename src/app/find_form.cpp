#include "app/find_form.h"

#include "app/main_form.h"
#include "screens/screen.h"

namespace vesk {

namespace {

ui::Edit& buildFindForm(TFFind& f) {
    f.setCaption("Find  Item");
    f.setBorderStyle(ui::BorderStyle::Dialog);
    f.setBorderIcons({true, false, false});
    f.setAlwaysOnTop(true);
    f.setClientSize(330, 140);
    auto& label = f.add<ui::Label>(nullptr, "Label1", 24, 32, 282, 16);
    label.setCaption("Please type text for which to search:");
    auto& search = f.add<ui::Edit>(nullptr, "SearchItem", 24, 60, 282, 21);
    search.setMaxLength(40);
    return search;
}

}  // namespace

TFFind::TFFind(ui::Application& app, Program& prog)
    : ui::Form(app, "FFind"), program(prog), searchItem_(buildFindForm(*this)) {
    onShow = [this](ui::Component* s) { ShowForm(s); };
    onDeactivate = [this](ui::Component* s) { FormClosed(s); };
    searchItem_.onChange = [this](ui::Component* s) { Change(s); };
    searchItem_.onKeyUp = [this](ui::Component* s, int key) { KeyUp(s, key); };
}

// Every showing starts with an empty text, which finds row 0 (whose name is
// normally empty) and shows it with no line selected: also the first
// showing, whose text is empty already and so raises no change.
void TFFind::ShowForm(ui::Component* sender) {
    const bool wasEmpty = searchItem_.text().empty();
    searchItem_.setText("");
    if (wasEmpty) Change(sender);
}

void TFFind::Change(ui::Component* sender) {
    TFMain& main = *program.FMain;
    Screen* screen = main.currentScreen();
    if (!screen) return;
    const int row = findRow(*screen, searchItem_.text());
    if (row < 0) return;
    main.ListBox.setItemIndex(row - 1);
    screen->showRecord(sender);
}

void TFFind::KeyUp(ui::Component*, int key) {
    if (key == 13) close();
}

void TFFind::FormClosed(ui::Component*) { program.FMain->ListBox.focus(); }

}  // namespace vesk
