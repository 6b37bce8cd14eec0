// Vesk Edit: starts the application with its five forms and runs it.
#include <QApplication>

#include <exception>
#include <memory>

#include "app/program.h"
#include "ui/qt/qt_message_service.h"
#include "ui/qt/qt_renderer.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    vesk::ui::QtRenderer::applyApplicationStyle();
    vesk::ui::QtRenderer::applyApplicationFont();
    vesk::SharedState& st = vesk::state();
    try {
        vesk::Program program(st, [](vesk::ui::Application& app) { vesk::ui::QtRenderer::adoptScreenSize(app); });
        vesk::ui::QtRenderer renderer(program.app);
        try {
            program.app.run();
        } catch (const std::exception& e) {
            vesk::reportException(program.app, e);
        }
    } catch (const std::exception& e) {
        // The forms could not be built: show the exception in a box of its own.
        vesk::ui::Application fallback;
        fallback.setTitle("Vesk Edit");
        fallback.setMessageService(
            std::make_unique<vesk::ui::QtMessageService>([](vesk::ui::Form*) { return nullptr; }));
        vesk::reportException(fallback, e);
    }
    return 0;
}
