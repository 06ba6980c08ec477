/*
 * Draws the style's focus frame, inset one pixel, over the viewport after the list view's own
 * painting while the list has focus, and repaints the viewport on each focus change so the frame
 * appears and goes.
 */
#include "qt/list_box.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace vrex::qt {

void ListBox::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    viewport()->update();
}

} // namespace vrex::qt
