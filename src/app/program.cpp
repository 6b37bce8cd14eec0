/*
 * Builds the application and its five forms, and holds two helpers the forms share: the save-first
 * question and exception reporting.
 */
#include "app/program.h"

#include "app/about_form.h"
#include "app/find_form.h"
#include "app/main_form.h"
#include "app/new_directory_form.h"
#include "app/save_as_form.h"

namespace vesk {

Program::Program(SharedState& state, const std::function<void(ui::Application&)>& prepare) : st(state) {
    app.setTitle("Vesk Edit");
    if (prepare) prepare(app);
    // TFMain is created first; the other forms reach it through FMain.
    FMain = &app.createForm<TFMain>(*this);
    FAbout = &app.createForm<TFAbout>();
    FNewDirectory = &app.createForm<TFNewDirectory>(*this);
    FFind = &app.createForm<TFFind>(*this);
    FSaveAs = &app.createForm<TFSaveAs>(*this);
}

Program::~Program() = default;

bool wantsToSaveFirst(const SharedState& st, ui::Form& owner) {
    // Only Yes returns true; No or closing the box returns false, so the caller goes on and the
    // unsaved edits may be lost.
    if (!st.UnsavedChanges) return false;
    return owner.messageBox("Data has changed since last save.  Save First?", "WARNING!",
                            ui::MessageStyle::Question) == ui::MessageResult::Yes;
}

void reportException(ui::Application& app, const std::exception& e) { app.showException(e); }

}  // namespace vesk
