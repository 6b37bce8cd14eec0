#pragma once

#include "app/program.h"
#include "ui/ui.h"

namespace vesk {

class TFNewDirectory : public ui::Form {
public:
    TFNewDirectory(ui::Application& app, Program& program);
    Program& program;
};

}  // namespace vesk
