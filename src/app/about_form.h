// The About box.
#pragma once

#include "ui/ui.h"

namespace vesk {

class TFAbout : public ui::Form {
public:
    explicit TFAbout(ui::Application& app);
    void bAboutCloseClick(ui::Component* sender);
};

}  // namespace vesk
