#include "qt/window_placement.h"

#include "qt/screen_fit.h"

#include <QEvent>

namespace vrex::qt {

void WindowPlacement::show(QWidget* window, std::span<const QPointer<QWidget>> shownBefore)
{
    // Until the window manager frames it, assume the frame of a window already shown.
    QMargins estimate;
    for (const auto& other : shownBefore)
        if (other && other->windowHandle())
            estimate = other->windowHandle()->frameMargins();
    placeOnScreen(window, estimate);
    window->show();
    if (QWindow* handle = window->windowHandle()) {
        placed_[handle] = Placed{window, estimate};
        handle->installEventFilter(this);
    }
}

// Once the window manager has framed a window, its real frame decides
// whether it fits the screen; a frame that never changes is placed once.
bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose) {
        auto* handle = qobject_cast<QWindow*>(watched);
        auto placed = placed_.find(handle);
        if (placed != placed_.end() && placed->second.margins != handle->frameMargins()) {
            placed->second.margins = handle->frameMargins();
            if (placed->second.widget)
                placeOnScreen(placed->second.widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vrex::qt
