#pragma once
// The Qt front: builds every window from its layout table, turns each Qt
// event into one core handler call, then mirrors the core's control state
// onto the widgets. No behaviour lives here.
//
// Where each of its jobs lives: the windows in window_registry, their place
// on the screen in window_placement, the control state onto the widgets in
// control_mirror, the keys in key_wiring.

#include "qt/control_mirror.h"
#include "qt/magnifier.h"
#include "qt/picture_canvas.h"
#include "qt/region_check_window.h"
#include "qt/window_placement.h"
#include "qt/window_registry.h"
#include "state/editor.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vrex::qt {

class Front : public QObject {
    Q_OBJECT

public:
    // services: the platform's; the front adds showing and closing the windows.
    explicit Front(vrex::Services services);
    ~Front() override;

    // Runs the main window's start-up sequence, which shows the windows.
    void start();
    // Opens an export file as the drawing, as Ctrl+O does with a chosen one.
    void open(const std::string& path);
    // Runs a core operation as one event, as a dialog's OK does: through the
    // event boundary, the controls mirrored after it.
    void perform(const std::function<void(vrex::Editor&)>& operation);

    vrex::Editor& editor() { return *editor_; }
    PictureCanvas& canvas() { return *canvas_; }
    Magnifier& magnifier() { return *magnifier_; }

    // A window by name, built on first request (six exist; four are ever shown).
    QWidget* window(std::string_view name) { return windows_.window(name); }
    // The windows in the order they were shown.
    const std::vector<QPointer<QWidget>>& shownWindows() const { return windows_.shown(); }
    // A control by name: the main window's first, then the other windows' in show order.
    QWidget* findControl(const QString& name) const { return windows_.findControl(name); }

    // Whether the program has ended (its windows closed); no event reaches
    // the core after it.
    bool ended() const { return ended_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Handler>
    void run(Handler&& handler);
    void showWindow(const std::string& name);
    void closeWindows();
    void showInformation(const std::string& title, const std::string& text);
    void showTable(const std::string& title, const std::vector<std::array<std::string, 2>>& rows);

    PictureCanvas* canvas_; // owned by the main window
    Magnifier* magnifier_;  // owned by the canvas
    // A pointer move redraws the magnifier only when the canvas's pacing lets it redraw too.
    bool pointerMoving_ = false;
    WindowRegistry windows_;
    WindowPlacement placement_;
    QWidget* mainWindow_;
    std::unique_ptr<vrex::Editor> editor_;
    std::unique_ptr<ControlMirror> controls_;
    RegionCheckWindow* regionCheck_ = nullptr; // owned by the main window
    bool ended_ = false;
};

} // namespace vrex::qt
