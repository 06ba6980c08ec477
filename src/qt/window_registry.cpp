/*
 * Keeps one entry per layout from allWindowLayouts() and builds each window through buildWindow
 * only when window() first asks for it by name, owning it from then on. The constructor builds the
 * main window at once, so findControl can search it first and then the windows recorded by
 * noteShown, in the order they were noted.
 */
#include "qt/window_registry.h"

#include "forms/control_names.h"
#include "qt/form_builder.h"

namespace vrex::qt {

namespace {

QWidget* childNamed(QWidget* window, const QString& name)
{
    return window ? window->findChild<QWidget*>(name) : nullptr;
}

} // namespace

WindowRegistry::WindowRegistry(QWidget* canvas) : canvas_(canvas)
{
    for (const WindowLayout* layout : allWindowLayouts())
        windows_.push_back(LazyWindow{layout, nullptr});
    mainWindow_ = window(names::MainWindow);
}

QWidget* WindowRegistry::window(std::string_view name)
{
    for (LazyWindow& w : windows_) {
        if (w.layout->name != name)
            continue;
        // Only the main window is built with the canvas; every other layout gets nullptr.
        if (!w.window)
            w.window.reset(buildWindow(*w.layout, name == names::MainWindow ? canvas_ : nullptr));
        return w.window.get();
    }
    return nullptr;
}

const WindowLayout* WindowRegistry::layoutOf(const QObject* window) const
{
    for (const LazyWindow& w : windows_)
        if (w.window && w.window.get() == window)
            return w.layout;
    return nullptr;
}

QWidget* WindowRegistry::findControl(const QString& name) const
{
    if (QWidget* c = childNamed(mainWindow_, name))
        return c;
    // shown_ holds QPointers, so a noted window destroyed since reads as null, and childNamed then
    // gives nullptr.
    for (const auto& w : shown_)
        if (w != mainWindow_)
            if (QWidget* c = childNamed(w, name))
                return c;
    return nullptr;
}

void WindowRegistry::hideAll()
{
    for (LazyWindow& w : windows_)
        if (w.window)
            w.window->hide();
}

} // namespace vrex::qt
