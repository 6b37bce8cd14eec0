#include <QApplication>
#include <QLayout>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <memory>

#include "ui/application.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::ui {

bool renderToPng(Form& form, const std::string& path) {
    if (!QApplication::instance()) {
        // A program without windows (a test, a tool) gets an offscreen one.
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "vesk";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        QtRenderer::applyApplicationStyle();
        QtRenderer::applyApplicationFont();
    }
    std::unique_ptr<QtRenderer> temporary;
    QtRenderer* renderer = QtRenderer::of(form.application());
    if (!renderer) {
        temporary = std::make_unique<QtRenderer>(form.application(), false);
        renderer = temporary.get();
    }
    QWidget* window = renderer->window(form);
    if (!window) return false;
    window->ensurePolished();
    if (window->layout()) window->layout()->activate();
    window->adjustSize();
    return window->grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace vesk::ui
