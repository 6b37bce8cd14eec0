// The picture of the main window's title screen, drawn by our own code.
#pragma once

#include "ui/controls.h"

namespace vesk {

ui::Picture titlePicture(int width, int height);

}  // namespace vesk
