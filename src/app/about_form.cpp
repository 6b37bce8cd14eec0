/*
 * Builds the fixed About dialog: an always-on-top box with three centred, word-wrapped labels laid
 * out from a table, and an Ok button that closes it.
 */
#include "app/about_form.h"

namespace vesk {

TFAbout::TFAbout(ui::Application& app) : ui::Form(app, "FAbout") {
    setCaption("About Vesk Editor");
    setBorderStyle(ui::BorderStyle::Dialog);
    setBorderIcons({false, false, false});
    setAlwaysOnTop(true);
    setClientSize(263, 206);
    struct Line {
        const char* name;
        const char* text;
        int top, height;
        bool bold;
    };
    // Each entry gives a label's name, text, top, height and weight; all the labels share left 12
    // and width 239.
    const Line lines[] = {
        {"lAboutTitle", "Vesk Edit", 16, 20, true},
        {"lAboutVersion", "Scenario database editor, version 1.0", 40, 16, false},
        {"lAboutCaveat",
         "Use of this program may damage your computer, you marriage or your health.  Caveat Emptor.", 76, 64,
         false},
    };
    for (const Line& l : lines) {
        auto& label = add<ui::Label>(nullptr, l.name, 12, l.top, 239, l.height);
        label.setCaption(l.text);
        label.setAlignment(ui::Alignment::Center);
        label.setWordWrap(true);
        label.setBold(l.bold);
    }
    auto& ok = add<ui::Button>(nullptr, "bAboutClose", 94, 160, 75, 25);
    ok.setCaption("Ok");
    ok.setDefault(true);
    // Routes the click through bAboutCloseClick, which closes this form.
    ok.onClick = [this](ui::Component* s) { bAboutCloseClick(s); };
}

void TFAbout::bAboutCloseClick(ui::Component*) { close(); }

}  // namespace vesk
