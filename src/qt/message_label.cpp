/*
 * Shows a message whole when its laid-out text fits the label's visible width and height;
 * otherwise it is elided in the middle to that width, with the full text in the tooltip.
 */
#include "qt/message_label.h"

#include <QFontMetrics>

#include <algorithm>

namespace vrex::qt {

namespace {

// The width of the label's text area that lies inside its window.
int visibleWidth(const QLabel& label)
{
    const QRect text = label.contentsRect();
    const QWidget* window = label.parentWidget();
    if (!window)
        return text.width();
    // The text area's right edge is cut at the window's last column: a window 400 wide, label at x
    // 300, text columns 2 to 199 give min(199, 99) - 2 + 1 = 98.
    return std::max(0, std::min(text.right(), window->width() - 1 - label.x()) - text.left() + 1);
}

} // namespace

void showMessage(QLabel& label, const QString& text)
{
    const int width = visibleWidth(label);
    const QFontMetrics metrics = label.fontMetrics();
    const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    // A near-unbounded height lets the layout report the wrapped text's real height.
    const QRect laidOut = metrics.boundingRect(QRect(0, 0, width, 1 << 20), flags, text);
    if (laidOut.width() <= width && laidOut.height() <= label.contentsRect().height()) {
        label.setText(text);
        // Clears the tooltip a longer earlier message left.
        label.setToolTip(QString());
        return;
    }
    label.setText(metrics.elidedText(text, Qt::ElideMiddle, width));
    label.setToolTip(text);
}

} // namespace vrex::qt
