// The whole control layer in one include.
//
// A form is a class derived from Form whose constructor builds its controls
// and binds their events:
//
//     struct TFFind : ui::Form {
//         TFFind(ui::Application& app) : Form(app, "TFFind") {
//             setCaption("Find");
//             setClientSize(250, 90);
//             setBorderStyle(ui::BorderStyle::Dialog);
//             auto& text = add<ui::Edit>(nullptr, "FindText", 8, 8, 150, 21);
//             auto& go = add<ui::Button>(nullptr, "bFind", 170, 8, 75, 25);
//             go.setCaption("&Find");
//             go.setDefault(true);
//             go.onClick = [this](ui::Component* sender) { ... };
//         }
//     };
//     ui::Application app;                 // headless until a QtRenderer exists
//     auto& find = app.createForm<TFFind>();  // first created = main form; OnCreate runs
//
// Tests drive it as a user would: find.find<ui::Edit>("FindText").type("12"),
// find.pressEnter(), app.headlessMessages()->answerYes() ... and read the
// boxes shown from app.headlessMessages()->shown().
#pragma once

#include "ui/application.h"
#include "ui/component.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/message_service.h"
