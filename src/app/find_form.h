#pragma once

#include "app/program.h"
#include "ui/ui.h"

namespace vesk {

class TFFind : public ui::Form {
public:
    TFFind(ui::Application& app, Program& program);
    Program& program;
};

}  // namespace vesk
