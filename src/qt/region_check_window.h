#pragma once
// The check of the regions in a window of its own, kept open beside the
// canvas while the user mends what it lists; it shows the core's list as it
// stands after every event.

#include "state/region_view.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QListWidget;

namespace vrex::qt {

class RegionCheckWindow : public QWidget {
public:
    // onClose: the user closed it; the core forgets its marks.
    RegionCheckWindow(QWidget* mainWindow, std::function<void()> onClose);

    // Shown, hidden and filled as the view says.
    void show(const vrex::RegionView& view);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* mainWindow_;
    QListWidget* list_;
    std::vector<std::string> shownLines_;
    std::function<void()> onClose_;
    bool placed_ = false;
};

} // namespace vrex::qt
