#include "app/save_as_form.h"

namespace vesk {

TFSaveAs::TFSaveAs(ui::Application& app, Program& prog) : ui::Form(app, "FSaveAs"), program(prog) {}

}  // namespace vesk

#include "app/main_form.h"

namespace vesk {

void TFMain::SaveFiles(ui::Component*) {}

}  // namespace vesk
