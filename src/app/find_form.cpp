#include "app/find_form.h"

namespace vesk {

TFFind::TFFind(ui::Application& app, Program& prog) : ui::Form(app, "FFind"), program(prog) {}

}  // namespace vesk
