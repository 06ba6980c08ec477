/*
 * Looks up a control-table row's widget by object name in its window and checks that it has the
 * type the row needs. Otherwise it throws std::logic_error naming the window and control; a null
 * window counts as a missing widget.
 */
#include "qt/bound_control.h"

#include <stdexcept>
#include <string>

namespace vrex::qt {

BoundControl bindControl(QWidget* window, const vrex::ControlBinding& row)
{
    const std::string where = std::string(row.window) + " has no " + std::string(row.control);
    QWidget* widget =
        window ? window->findChild<QWidget*>(QString::fromUtf8(row.control.data(), qsizetype(row.control.size())))
               : nullptr;
    if (!widget)
        throw std::logic_error(where);
    BoundControl bound{&row, nullptr, nullptr};
    // A button is needed for a row with a button state, or for a name that commandClickedBy
    // accepts.
    if (row.button || commandClickedBy(row.control)) {
        bound.button = qobject_cast<QAbstractButton*>(widget);
        if (!bound.button)
            throw std::logic_error(where + " button");
    }
    if (row.text) {
        bound.label = qobject_cast<QLabel*>(widget);
        if (!bound.label)
            throw std::logic_error(where + " label");
    }
    return bound;
}

} // namespace vrex::qt
