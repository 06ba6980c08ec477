/*
 * A tool window that lists the core's region check lines beside the main window. The core drives
 * it through show, called with each new view: the view's flag shows or hides it, and the list is
 * rebuilt only when the lines differ from those last shown. It is placed once, on its first
 * showing; later showings leave it wherever the user moved it. Closing it, by its button or its
 * frame, reports to the owner through onClose.
 */
#include "qt/region_check_window.h"

#include "shell/region_commands.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vrex::qt {

RegionCheckWindow::RegionCheckWindow(QWidget* mainWindow, std::function<void()> onClose)
    : QWidget(mainWindow, Qt::Window | Qt::Tool), mainWindow_(mainWindow), list_(new QListWidget(this)),
      onClose_(std::move(onClose))
{
    setObjectName(QStringLiteral("RegionCheckWindow"));
    setWindowTitle(QString::fromUtf8(RegionCheckTitle));
    list_->setObjectName(QStringLiteral("RegionCheckList"));
    list_->setWordWrap(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(420, 260);
}

void RegionCheckWindow::show(const vrex::RegionView& view)
{
    if (!view.checkShown) {
        if (isVisible())
            hide();
        return;
    }
    // Comparing with the kept copy avoids clearing the list on every event, which would lose the
    // user's selection and scroll position.
    if (view.checkLines != shownLines_) {
        shownLines_ = view.checkLines;
        list_->clear();
        for (const std::string& line : shownLines_)
            list_->addItem(QString::fromStdString(line));
    }
    // Already open: left where it is, so the user's own moves survive.
    if (isVisible())
        return;
    if (!placed_) {
        // Beside the main window, on the side with more room, narrowed to
        // it when need be; over the canvas's right edge only when neither
        // side has room for a readable list.
        placed_ = true;
        constexpr int Narrowest = 240;
        const QRect main = mainWindow_->frameGeometry();
        const QScreen* screen = mainWindow_->screen();
        const QRect room = screen ? screen->availableGeometry() : main;
        const int rightRoom = room.right() - main.right();
        const int leftRoom = main.left() - room.left();
        // The width the window manager adds around the client area, which can be zero while the
        // window has no frame yet.
        const int frame = frameGeometry().width() - width();
        const int best = std::max(rightRoom, leftRoom) - frame;
        if (best >= Narrowest)
            resize(std::min(width(), best), height());
        // E.g. right room 300, left room 100, frame 16: best is 284, the width becomes min(420,
        // 284) = 284, and the window sits just right of the main one.
        int left = rightRoom >= leftRoom ? main.right() + 1 : main.left() - frameGeometry().width();
        if (best < Narrowest)
            left = room.right() - frameGeometry().width();
        // Clamped so that its left and top edges stay inside the available area.
        move(std::max(room.left(), left), std::max(room.top(), main.top()));
    }
    QWidget::show();
}

void RegionCheckWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (onClose_)
        onClose_();
}

} // namespace vrex::qt
