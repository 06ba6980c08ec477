/*
 * Drives the real front as a user would, with Qt events sent straight to its widgets; sendEvent
 * delivers each at once, so the handlers have run on return.
 */
#include "front_gestures.h"

#include "qt/front.h"
#include "qt/picture_canvas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

namespace vrex {

void clickButton(qt::Front& front, std::string_view name)
{
    // A name that finds no control, or one that is not a button, clicks nothing and reports
    // nothing.
    if (auto* button = qobject_cast<QAbstractButton*>(
            front.findControl(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))))
        button->click();
}

void tapCanvas(qt::Front& front, QPointF at)
{
    qt::PictureCanvas& canvas = front.canvas();
    // The caller's point is within the drawing area; the events want widget coordinates.
    at += QPointF(canvas.drawingArea().topLeft());
    const QPointF global = canvas.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &release);
}

} // namespace vrex
