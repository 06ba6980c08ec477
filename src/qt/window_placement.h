#pragma once
// Where a shown window stands: inside the screen's work area when it is
// shown, and again once the window manager has framed it with other margins
// than were assumed.

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <map>
#include <span>

namespace vrex::qt {

class WindowPlacement : public QObject {
public:
    // Places window and shows it. shownBefore: the windows already shown,
    // whose frame is the best guess of this one's until it is framed.
    void show(QWidget* window, std::span<const QPointer<QWidget>> shownBefore);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QPointer<QWidget> widget;
        QMargins margins; // the frame margins it was last placed with
    };
    std::map<const QWindow*, Placed> placed_;
};

} // namespace vrex::qt
