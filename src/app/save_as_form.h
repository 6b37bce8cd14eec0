#pragma once

#include "app/program.h"
#include "ui/ui.h"

namespace vesk {

class TFSaveAs : public ui::Form {
public:
    TFSaveAs(ui::Application& app, Program& program);
    Program& program;
};

}  // namespace vesk
