// Qt Widgets rendering of the control layer: one real window per Form, one
// real widget per control. Program changes reach the widgets through the
// components' observers; real keyboard and mouse input is turned into the
// same user actions the tests call (Edit::keyDown, ListBox::click,
// ComboBox::pick...), so handlers run in the same order as headless.
//
// Start-up:
//     QApplication qapp(argc, argv);
//     vesk::ui::QtRenderer::applyApplicationStyle();
//     vesk::ui::QtRenderer::applyApplicationFont();
//     vesk::ui::Application app;
//     vesk::ui::QtRenderer::adoptScreenSize(app);   // before forms centre
//     app.createForm<MainForm>(); ...
//     vesk::ui::QtRenderer renderer(app);           // after the forms exist
//     return app.run();                              // shows the main form
#pragma once

#include <memory>
#include <string>

class QWidget;

namespace vesk::ui {

class Application;
class Control;
class Edit;
class Form;

class QtRenderer {
public:
    // Builds the windows of every form of app (a QApplication must exist)
    // and installs the event loop into app; with realMessageBoxes also the
    // Qt message service (tests keep the headless one). The application's
    // style gets a layer that opens every drop-down list as a list of its
    // stated lines with a scroll bar, whatever the style would do.
    explicit QtRenderer(Application& app, bool realMessageBoxes = true);
    ~QtRenderer();
    QtRenderer(const QtRenderer&) = delete;
    QtRenderer& operator=(const QtRenderer&) = delete;

    // Shows the main form (same as app.mainForm()->show()).
    void showMainForm();

    // The window of a form / widget of a control (nullptr when unknown).
    QWidget* window(const Form& form) const;
    QWidget* widget(const Control& control) const;

    // The renderer of app, or nullptr.
    static QtRenderer* of(const Application& app);

    // Whether `text` shows whole, without scrolling, in the text box the
    // renderer makes for `edit`: at its size, in its font and margins (text
    // boxes use the condensed face of the window's font). A QApplication
    // must exist.
    static bool showsWhole(const Edit& edit, const std::string& text);

    // Compact application font (DejaVu Sans, 11 px).
    static void applyApplicationFont();
    // The Fusion style, whatever the platform's default: the windows are
    // laid out in pixels for its frames and margins.
    static void applyApplicationStyle();
    // Sets app's screen size from the primary screen.
    static void adoptScreenSize(Application& app);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Renders the form's window (its current state), with any drop-down list
// open over it, to a PNG file, creating a QApplication on the offscreen
// platform and a renderer when none exists.
// Returns false when the file cannot be written.
bool renderToPng(Form& form, const std::string& path);

}  // namespace vesk::ui
