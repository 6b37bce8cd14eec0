#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <vector>

#include "ui/application.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::ui {

namespace {

// The drop-down lists open over the window: separate windows of their own,
// which a grab of the form's window leaves out.
std::vector<QWidget*> openPopups(QWidget& window) {
    std::vector<QWidget*> popups;
    for (QComboBox* combo : window.findChildren<QComboBox*>())
        if (QWidget* popup = combo->view()->window(); popup != &window && popup->isVisible()) popups.push_back(popup);
    return popups;
}

}  // namespace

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
    const std::vector<QWidget*> popups = openPopups(*window);
    if (popups.empty()) return window->grab().save(QString::fromStdString(path), "PNG");

    // The window with its open lists drawn where they are on the screen,
    // the picture grown where a list reaches beyond the window.
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    QRect area = window->rect();
    for (QWidget* popup : popups) area |= QRect(popup->mapToGlobal(QPoint(0, 0)) - origin, popup->size());
    QPixmap picture(area.size());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(-area.topLeft(), window->grab());
    for (QWidget* popup : popups)
        painter.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - origin - area.topLeft(), popup->grab());
    painter.end();
    return picture.save(QString::fromStdString(path), "PNG");
}

}  // namespace vesk::ui
