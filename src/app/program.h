// The program: the application object and its five forms, created in order
// at start and alive until the end.
#pragma once

#include <functional>

#include "data/slot_files.h"
#include "data/state.h"
#include "ui/ui.h"

namespace vesk {

class TFMain;
class TFAbout;
class TFNewDirectory;
class TFFind;
class TFSaveAs;

struct Program {
    // Sets the application title and creates the five forms in order; the
    // first, TFMain, becomes the main form and runs CreateMain.
    // `prepare` runs on the application before any form is created (the
    // renderer tells it the real screen size there).
    explicit Program(SharedState& st, const std::function<void(ui::Application&)>& prepare = {});
    ~Program();

    SharedState& st;
    ui::Application app;
    TFMain* FMain = nullptr;
    TFAbout* FAbout = nullptr;
    TFNewDirectory* FNewDirectory = nullptr;
    TFFind* FFind = nullptr;
    TFSaveAs* FSaveAs = nullptr;

    // How File > Save and Save As write their files; tests make steps fail.
    WriteOptions writeOptions;
};

// Asked before unsaved changes would be lost (closing the program, loading
// a slot over them): "Save First?" with Yes and No, owned by `owner`. True
// when the user answers Yes, to save before going on; false, asking
// nothing, when no change is unsaved.
bool wantsToSaveFirst(const SharedState& st, ui::Form& owner);

// Shows the exception in the application's exception box.
void reportException(ui::Application& app, const std::exception& e);

}  // namespace vesk
