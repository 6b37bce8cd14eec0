// The main form's menu and button commands that open the dialogs.
#include "app/find_form.h"
#include "app/main_form.h"
#include "app/new_directory_form.h"
#include "app/save_as_form.h"

namespace vesk {

void TFMain::ClickNewDirectory(ui::Component*) {
    program.FNewDirectory->show();
    setCaption(directoryCaption());
}

void TFMain::SaveAs(ui::Component*) { program.FSaveAs->show(); }

void TFMain::FindItem(ui::Component*) { program.FFind->show(); }

}  // namespace vesk
