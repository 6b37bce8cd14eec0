#include "app/new_directory_form.h"

namespace vesk {

TFNewDirectory::TFNewDirectory(ui::Application& app, Program& prog) : ui::Form(app, "FNewDirectory"), program(prog) {}

}  // namespace vesk
