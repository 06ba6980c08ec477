#pragma once
// Every window of the program, built from its layout table when first asked
// for (six exist; four are ever shown), and the order they were shown in.

#include "forms/layout.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <string_view>
#include <vector>

namespace vrex::qt {

class WindowRegistry {
public:
    // canvas: the main window's picture box, owned by that window once built.
    explicit WindowRegistry(QWidget* canvas);

    // A window by name, built on first request; nullptr for a name no layout has.
    QWidget* window(std::string_view name);
    // The layout a built window was made from, nullptr for any other object.
    const vrex::WindowLayout* layoutOf(const QObject* window) const;

    void noteShown(QWidget* window) { shown_.emplace_back(window); }
    const std::vector<QPointer<QWidget>>& shown() const { return shown_; }

    // A control by name: the main window's first, then the other windows' in
    // show order.
    QWidget* findControl(const QString& name) const;
    void hideAll();

private:
    struct LazyWindow {
        const vrex::WindowLayout* layout;
        std::unique_ptr<QWidget> window;
    };
    std::vector<LazyWindow> windows_;
    std::vector<QPointer<QWidget>> shown_;
    QWidget* canvas_;
    QWidget* mainWindow_ = nullptr;
};

} // namespace vrex::qt
