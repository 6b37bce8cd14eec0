// The whole control layer in one include.
#pragma once

#include "ui/application.h"
#include "ui/component.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/message_service.h"
