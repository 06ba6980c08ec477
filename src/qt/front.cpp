#include "qt/front.h"

#include "forms/control_names.h"
#include "qt/key_wiring.h"
#include "qt/light_palette.h"
#include "shell/control_table.h"
#include "shell/drawing_files.h"
#include "shell/event_boundary.h"
#include "shell/journal_steps.h"
#include "shell/mouse_input.h"
#include "shell/pointer_readout.h"
#include "shell/region_commands.h"
#include "shell/section_documents.h"
#include "shell/startup.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vrex::qt {

namespace {

// A position Qt may round to whole pixels without overflowing.
bool roundable(QPointF at)
{
    constexpr double Limit = 1 << 24;
    return std::isfinite(at.x()) && std::isfinite(at.y()) && std::abs(at.x()) < Limit && std::abs(at.y()) < Limit;
}

// The core faults on a position it cannot hold; one beyond float must not
// even reach the conversion.
Single toSingle(double v)
{
    if (std::isnan(v) || std::abs(v) <= std::numeric_limits<Single>::max())
        return static_cast<Single>(v);
    return v > 0 ? std::numeric_limits<Single>::infinity() : -std::numeric_limits<Single>::infinity();
}

// Before any window is built: the layouts' system colours are read from it.
PictureCanvas* newCanvasInLightPalette()
{
    useLightPalette();
    return new PictureCanvas;
}

} // namespace

Front::Front(vrex::Services services)
    : canvas_(newCanvasInLightPalette()), magnifier_(new Magnifier(*canvas_)), windows_(canvas_),
      mainWindow_(windows_.window(names::MainWindow))
{
    // The program's end is the core's to decide: closing windows is not one.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    mainWindow_->setMouseTracking(true);
    mainWindow_->installEventFilter(this);

    services.showWindow = [this](const std::string& name) { showWindow(name); };
    services.closeWindows = [this] { closeWindows(); };
    services.showInformation = [this](const std::string& title, const std::string& text) {
        showInformation(title, text);
    };
    services.showTable = [this](const std::string& title, const std::vector<std::array<std::string, 2>>& rows) {
        showTable(title, rows);
    };
    if (services.journal) {
        // The writer's thread reports; the core hears it as one more event.
        services.journal->writeFailed = [this](const std::string& reason) {
            QMetaObject::invokeMethod(
                this, [this, reason] { run([&] { JournalNotWritten(*editor_, reason); }); }, Qt::QueuedConnection);
        };
        services.journal->writeRecovered = [this] {
            QMetaObject::invokeMethod(
                this, [this] { run([&] { JournalWriteRecovered(*editor_); }); }, Qt::QueuedConnection);
        };
    }
    editor_ = std::make_unique<vrex::Editor>(*canvas_, std::move(services));

    canvas_->onPointer = [this](const PointerEvent& e) {
        const auto button = static_cast<Integer>(e.button);
        const Single x = toSingle(e.x);
        const Single y = toSingle(e.y);
        pointerMoving_ = e.kind == PointerEvent::Kind::Move;
        run([&] {
            switch (e.kind) {
            case PointerEvent::Kind::Down: CAD8pic_mousedown(*editor_, button, x, y); break;
            case PointerEvent::Kind::Move: CAD8pic_mousemove(*editor_, button, x, y); break;
            case PointerEvent::Kind::Up: CAD8pic_mouseup(*editor_, button, x, y); break;
            }
        });
    };
    canvas_->onLeave = [this] { run([&] { PointerLeftCanvas(*editor_); }); };
    controls_ = std::make_unique<ControlMirror>(windows_);
    for (const BoundControl& bound : controls_->bound())
        if (const std::optional<Command> command = commandClickedBy(bound.row->control))
            connect(bound.button, &QAbstractButton::clicked, this,
                    [this, command] { run([&] { runCommand(*editor_, *command); }); });
    wireKeys(windows_, *controls_, this, [this](Command command) { run([&] { runCommand(*editor_, command); }); });
    regionCheck_ = new RegionCheckWindow(mainWindow_, [this] { run([&] { CloseRegionCheck(*editor_); }); });
}

Front::~Front() = default;

void Front::start()
{
    run([this] {
        StartUpSequence(*editor_);
        StartJournal(*editor_);
    });
}

void Front::open(const std::string& path)
{
    // As Ctrl+O's answer: one change that Undo takes back.
    run([&] { runCommand(*editor_, Command::Open, [&] { OpenDrawingFile(*editor_, path); }); });
}

void Front::perform(const std::function<void(vrex::Editor&)>& operation)
{
    run([&] { operation(*editor_); });
}

template <typename Handler>
void Front::run(Handler&& handler)
{
    if (ended_)
        return;
    const Single pacedAt = editor_->mouse.LastRedrawTime;
    handleEvent(*editor_, handler);
    if (!ended_) {
        controls_->mirror(editor_->controls);
        regionCheck_->show(editor_->regionView);
        if (!pointerMoving_ || editor_->mouse.LastRedrawTime != pacedAt)
            magnifier_->follow(*editor_);
    }
    pointerMoving_ = false;
}

void Front::showWindow(const std::string& name)
{
    QWidget* w = window(name);
    if (!w)
        return;
    w->installEventFilter(this);
    placement_.show(w, shownWindows());
    windows_.noteShown(w);
    if (const WindowLayout* layout = windows_.layoutOf(w); layout && !layout->firstFocus.empty())
        if (QWidget* first = w->findChild<QWidget*>(
                QString::fromUtf8(layout->firstFocus.data(), static_cast<qsizetype>(layout->firstFocus.size()))))
            first->setFocus(Qt::OtherFocusReason);
    if (w == mainWindow_) {
        w->raise();
        w->activateWindow();
    }
}

// Not modal: the drawing stays at hand while the box is read.
void Front::showInformation(const std::string& title, const std::string& text)
{
    auto* box = new QMessageBox(QMessageBox::Information, QString::fromStdString(title), QString::fromStdString(text),
                                QMessageBox::Ok, mainWindow_);
    box->setObjectName(QStringLiteral("InformationBox"));
    box->setTextFormat(Qt::PlainText); // a path may hold a "<"
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

// Not modal either; a table, so that each key stands in one column and what
// it does in the next, whatever the face.
void Front::showTable(const std::string& title, const std::vector<std::array<std::string, 2>>& rows)
{
    if (rows.empty())
        return;
    auto* dialog = new QDialog(mainWindow_);
    dialog->setObjectName(QStringLiteral("TableWindow"));
    dialog->setWindowTitle(QString::fromStdString(title));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* table = new QTableWidget(int(rows.size() - 1), 2, dialog);
    table->setHorizontalHeaderLabels({QString::fromStdString(rows[0][0]), QString::fromStdString(rows[0][1])});
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (int c = 0; c < 2; ++c)
            table->setItem(int(r - 1), c, new QTableWidgetItem(QString::fromStdString(rows[r][std::size_t(c)])));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus); // nothing in it to act on
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
    // Every row at once where the screen has room; else it scrolls.
    const int width =
        table->horizontalHeader()->length() + table->frameWidth() * 2 + table->verticalScrollBar()->sizeHint().width();
    const int height =
        table->horizontalHeader()->height() + table->verticalHeader()->length() + table->frameWidth() * 2;
    table->setMinimumWidth(width);
    const QScreen* screen = mainWindow_->screen();
    const int room = screen ? screen->availableGeometry().height() * 4 / 5 : height;
    table->setMinimumHeight(std::min(height, room - buttons->sizeHint().height()));
    dialog->setModal(false);
    dialog->show();
}

void Front::closeWindows()
{
    ended_ = true;
    windows_.hideAll();
}

bool Front::eventFilter(QObject* watched, QEvent* event)
{
    // The windows without a close box do not just close: the core decides
    // what a close request on each does (the main window's ends the program).
    if (event->type() == QEvent::Close) {
        const WindowLayout* layout = windows_.layoutOf(watched);
        if (layout && layout->border == WindowBorder::FixedNoControlBox) {
            event->ignore();
            if (const Handler handler = closeRequestHandler(layout->name))
                run([&] { handler(*editor_); });
            return true;
        }
    }
    if (watched == mainWindow_ && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPointF at = move->position();
        // Moves over a control reach the window too; only the bare surface counts.
        if (roundable(at) && mainWindow_->childAt(at.toPoint()))
            return QObject::eventFilter(watched, event);
        const auto buttons =
            static_cast<Integer>(move->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
        run([&] { Form_MouseMove(*editor_, buttons, toSingle(at.x()), toSingle(at.y())); });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vrex::qt
