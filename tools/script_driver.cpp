/*
 * Drives the program's Qt front from a text script, one command per line, with no person at the
 * keyboard. runScript reads lines, splitWords cuts them into words, and Session executes them. A
 * Session command either sends made-up mouse and key input to the windows, runs an editor command
 * with the script's answer in place of its dialog, or prints state to the output stream. Session
 * replaces the platform services: the time of day comes from a clock the script sets, file, form
 * and command-choice questions get no answer, and information messages are dropped. A refused or
 * overlong line stops the run with a message naming its line and exit code 2, and the program
 * ending stops it with "ended" and 0.
 */
#include "script_driver.h"

#include "plotting/view.h"
#include "qt/bound_control.h"
#include "qt/front.h"
#include "qt/platform_services.h"
#include "shell/calibration_commands.h"
#include "shell/command_table.h"
#include "shell/control_table.h"
#include "shell/drawing_files.h"
#include "shell/feet_exports.h"
#include "shell/frame_commands.h"
#include "shell/larger_section.h"
#include "shell/magnifier_commands.h"
#include "shell/picture_commands.h"
#include "shell/precise_editing.h"
#include "shell/region_commands.h"
#include "shell/section_documents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vrex::tools {

namespace {

// The time of day a session starts with, returned to the editor until a clock or advance line
// changes it.
constexpr double StartClock = 36000;
// Bound on the magnitude of every number argument; being below the largest int, it lets the
// whole-number checks below cast to int without overflow.
constexpr double LargestNumber = 1e9;
constexpr std::size_t MaxLineBytes = 4096;

// Thrown for any refused line; runScript catches it, prints the reason after the line number, and
// returns 2.
struct BadLine {
    std::string reason;
};

// Ten significant digits: enough to check a map by, and the same on every build.
std::string significant(double v)
{
    std::ostringstream text;
    // The comparison is also true for -0.0, so both zeros print as 0; in the default float format
    // the precision counts significant digits, e.g. 1/3 prints 0.3333333333.
    text << std::setprecision(10) << (v == 0 ? 0.0 : v); // never "-0"
    return text.str();
}

// Wraps the UTF-8 bytes in double quotes, putting a backslash before each quote or backslash: the
// text a "b\c prints as "a \"b\\c".
std::string quoted(const QString& text)
{
    std::string out = "\"";
    for (char c : text.toStdString()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// Owns the Qt front for one run and turns each split line into input, an editor command or printed
// state.
class Session {
public:
    explicit Session(std::ostream& out) : out_(out)
    {
        vrex::Services services = vrex::qt::makePlatformServices();
        // The lambda captures this, so the front reads clock_ at each call; clock and advance
        // lines change what it sees.
        services.timeOfDay = [this] { return clock_; };
        // A script reads the same on every machine, whatever its number format.
        services.decimalSign = ".";
        // No one answers a file dialog in a script: it is cancelled, where a
        // real one would wait for ever.
        services.chooseFileToOpen = [](const vrex::FileQuestion&) { return std::optional<std::string>{}; };
        services.chooseFileToSave = [](const vrex::FileQuestion&) { return std::optional<std::string>{}; };
        services.askForm = [](const vrex::FormQuestion&) { return std::optional<vrex::FormAnswer>{}; };
        services.chooseCommand = [](const std::vector<std::string>&) { return std::optional<std::size_t>{}; };
        services.showInformation = [](const std::string&, const std::string&) {};
        front_ = std::make_unique<vrex::qt::Front>(std::move(services));
        // Events queued by start are delivered here, so the first script line meets windows
        // already set up.
        front_->start();
        QApplication::processEvents();
    }

    bool ended() const { return front_->ended(); }

    // Expects at least one word, since runScript skips empty lines; the first word picks the
    // command, and the numbers it takes all pass through number().
    void execute(const std::vector<std::string>& words)
    {
        const std::string& command = words[0];
        if (command == "clock") {
            expectArgs(words, 1, 1);
            // clock sets the time outright, and advance adds to it: clock 100 then advance 5
            // leaves 105.
            clock_ = number(words[1]);
        } else if (command == "advance") {
            expectArgs(words, 1, 1);
            clock_ += number(words[1]);
        } else if (command == "move") {
            expectArgs(words, 2, 3);
            // The optional fourth word is a mask of held buttons, as Qt numbers them (left 1,
            // right 2, middle 4): move 10 20 3 moves with left and right held.
            const int buttons = words.size() > 3 ? button(words[3]) : 0;
            canvasMouse(QEvent::MouseMove, point(words), Qt::NoButton, buttons);
        } else if (command == "down" || command == "up" || command == "tap") {
            expectArgs(words, 3, 3);
            const int b = button(words[3]);
            // down sends only the press, up only the release, and tap both; a release carries no
            // held buttons.
            if (command != "up")
                canvasMouse(QEvent::MouseButtonPress, point(words), b, b);
            // A press that ends the program gets no release, since the front has ended.
            if (command != "down" && !ended())
                canvasMouse(QEvent::MouseButtonRelease, point(words), b, 0);
        } else if (command == "dtap") {
            expectArgs(words, 3, 3);
            // The word must name exactly one button, because a double click is made of one
            // button's presses.
            doubleClick(point(words), singleButton(words[3]));
        } else if (command == "formmove") {
            expectArgs(words, 2, 2);
            QWidget* main = front_->window(vrex::names::MainWindow);
            // Coordinates are the main window's own, with no drawing-area offset as canvas
            // commands have.
            sendMouse(main, QEvent::MouseMove, point(words), Qt::NoButton, 0);
        } else if (command == "click") {
            expectArgs(words, 1, 1);
            QWidget* control = front_->findControl(QString::fromStdString(words[1]));
            if (!control)
                throw BadLine{"no control named " + words[1]};
            // QTest clicks the control at its centre.
            QTest::mouseClick(control, Qt::LeftButton);
        } else if (command == "key") {
            expectArgs(words, 1, 1);
            typeOnMainWindow(keySequence(words[1]));
        } else if (command == "dump") {
            expectArgs(words, 0, 0);
            dump();
        } else if (command == "windows") {
            expectArgs(words, 0, 0);
            listWindows();
        } else if (command == "snapshot") {
            expectArgs(words, 1, 1);
            // Saves the canvas's current image, not a grab of its widget.
            if (!front_->canvas().image().save(QString::fromStdString(words[1]), "PNG"))
                throw BadLine{"cannot write " + words[1]};
        } else if (command == "grab") {
            expectArgs(words, 2, 2);
            QWidget* w = front_->window(words[1]);
            if (!w)
                throw BadLine{"no window named " + words[1]};
            if (!w->grab().save(QString::fromStdString(words[2]), "PNG"))
                throw BadLine{"cannot write " + words[2]};
        } else if (command == "picture") {
            expectArgs(words, 1, 1);
            give(vrex::Command::OpenPicture, [&](vrex::Editor& editor) { vrex::OpenPicture(editor, words[1]); });
        } else if (command == "frame") {
            expectArgs(words, 4, 4);
            // The words go to the program as typed, so that it refuses them as it refuses the dialog's.
            const std::array<std::string, 4> texts{words[1], words[2], words[3], words[4]};
            give(vrex::Command::SetFrame, [&](vrex::Editor& editor) { vrex::setFrameFromEdgeTexts(editor, texts); });
        } else if (command == "calibrate") {
            expectArgs(words, 12, 12);
            // Four points of three numbers each: point i takes words 3i+1 to 3i+3, e.g. the third
            // point words 7, 8 and 9.
            std::array<vrex::ReferencePoint, 4> points;
            for (std::size_t i = 0; i < 4; ++i)
                points[i] = {number(words[3 * i + 1]), number(words[3 * i + 2]), number(words[3 * i + 3])};
            give(vrex::Command::SetFrame, [&](vrex::Editor& editor) { vrex::setFrameFromReferences(editor, points); });
        } else if (command == "calibrate-points") {
            expectArgs(words, 4, 4 * vrex::MostCalibrationPoints + 4);
            // expectArgs bounds the count, and this requires whole groups of four: 8 arguments
            // give two points, 6 are refused.
            if ((words.size() - 1) % 4 != 0)
                throw BadLine{"calibrate-points takes X Y LATERAL ELEVATION for each point"};
            std::vector<vrex::CalibrationPoint> points;
            // The bound i + 3 < size keeps all four reads of a group inside words.
            for (std::size_t i = 1; i + 3 < words.size(); i += 4)
                points.push_back({number(words[i]), number(words[i + 1]), number(words[i + 2]), number(words[i + 3])});
            give(vrex::Command::PickCalibrationPoints,
                 [&](vrex::Editor& editor) { vrex::setFrameFromCalibration(editor, points); });
        } else if (command == "export-feet") {
            expectArgs(words, 1, 1);
            give(vrex::Command::ExportFeet, [&](vrex::Editor& editor) { vrex::exportFeetTo(editor, words[1]); });
        } else if (command == "section") {
            expectArgs(words, 0, 0);
            printSection();
        } else if (command == "snap") {
            expectArgs(words, 1, 1);
            if (words[1] != "on" && words[1] != "off")
                throw BadLine{"snap takes on or off"};
            const bool on = words[1] == "on";
            give(vrex::Command::ToggleSnapping, [&](vrex::Editor& editor) { vrex::SetSnapping(editor, on); });
        } else if (command == "magnifier") {
            expectArgs(words, 1, 1);
            if (words[1] == "on" || words[1] == "off") {
                const bool on = words[1] == "on";
                give(vrex::Command::ToggleMagnifier, [&](vrex::Editor& editor) { vrex::setMagnifier(editor, on); });
            } else {
                // A number that is not exactly on or off is taken as a power; 3 gives power 3, and
                // 2.5 is refused.
                const double power = number(words[1]);
                if (power != std::floor(power))
                    throw BadLine{"magnifier takes on, off or a whole number"};
                give(vrex::Command::MagnifierLarger,
                     [&](vrex::Editor& editor) { vrex::setMagnifierPower(editor, static_cast<int>(power)); });
            }
        } else if (command == "larger") {
            expectArgs(words, 1, 1);
            if (words[1] != "on" && words[1] != "off")
                throw BadLine{"larger takes on or off"};
            const bool on = words[1] == "on";
            give(vrex::Command::ToggleLargerSection, [&](vrex::Editor& editor) { vrex::SetLargerSection(editor, on); });
        } else if (command == "type-position") {
            expectArgs(words, 2, 2);
            // As typed in the dialog, so that the program refuses them as it refuses the dialog's.
            give(vrex::Command::TypePosition,
                 [&](vrex::Editor& editor) { vrex::placeAtTypedFeet(editor, words[1], words[2]); });
        } else if (command == "save") {
            expectArgs(words, 1, 1);
            give(vrex::Command::SaveAs, [&](vrex::Editor& editor) { vrex::saveSectionTo(editor, words[1]); });
        } else if (command == "open") {
            expectArgs(words, 1, 1);
            give(vrex::Command::Open, [&](vrex::Editor& editor) { vrex::OpenDrawingFile(editor, words[1]); });
        } else if (command == "name-line") {
            // The rest of the line, its words joined by one space: a name may hold several.
            std::string text;
            for (std::size_t i = 1; i < words.size(); ++i)
                text += (i > 1 ? " " : "") + words[i];
            // The last bar splits, so a name may hold bars but a kind may not: name-line top of
            // rock|fault gives the name "top of rock" and kind "fault". Several blanks between
            // words become one, unless the words are quoted.
            const std::size_t bar = text.rfind('|');
            if (bar == std::string::npos)
                throw BadLine{"name-line takes NAME|KIND"};
            const std::string name = text.substr(0, bar);
            const std::string kind = text.substr(bar + 1);
            give(vrex::Command::NameLine, [&](vrex::Editor& editor) { vrex::nameChosenLine(editor, name, kind); });
        } else if (command == "regions") {
            expectArgs(words, 0, 0);
            // Prints directly, not through give, as it only reads the editor.
            out_ << vrex::regionsListing(front_->editor());
        } else if (command == "model-bottom") {
            expectArgs(words, 1, 1);
            // As typed in the dialog, so that the program refuses it as it refuses the dialog's.
            give(vrex::Command::ModelBottom, [&](vrex::Editor& editor) { vrex::setModelBottom(editor, words[1]); });
        } else if (command == "name-region") {
            // Counted here instead of by expectArgs, since the name after X and Y may be any
            // number of words, but at least one.
            if (words.size() < 4)
                throw BadLine{"name-region takes X Y NAME"};
            const double x = number(words[1]);
            const double y = number(words[2]);
            // A whole number within LargestNumber fits an int, so the casts below are exact.
            if (x != std::floor(x) || y != std::floor(y))
                throw BadLine{"name-region takes a whole pixel"};
            // The rest of the line, its words joined by one space: a name may hold several.
            std::string name;
            for (std::size_t i = 3; i < words.size(); ++i)
                name += (i > 3 ? " " : "") + words[i];
            give(vrex::Command::NameRegion, [&](vrex::Editor& editor) {
                vrex::nameRegionAt(editor, static_cast<int>(x), static_cast<int>(y), name);
            });
        } else if (command == "export-model") {
            expectArgs(words, 1, 1);
            give(vrex::Command::ExportModel, [&](vrex::Editor& editor) { vrex::exportModelTo(editor, words[1]); });
        } else {
            throw BadLine{"unknown command " + command};
        }
        // Lets the events this command caused be handled before the next line reads or acts on the
        // windows.
        QApplication::processEvents();
    }

private:
    static void expectArgs(const std::vector<std::string>& words, std::size_t least, std::size_t most)
    {
        // Counts the words after the command; a refusal reads, e.g., "move takes 2 to 3
        // arguments", or "dump takes 0 arguments" when least equals most.
        const std::size_t given = words.size() - 1;
        if (given < least || given > most)
            throw BadLine{words[0] + " takes " + std::to_string(least) +
                          (least == most ? "" : " to " + std::to_string(most)) + " arguments"};
    }

    // Refused here, before anything converts it to an int, a float or a Qt
    // position: a number that is not finite, or one beyond any pixel or second
    // a script can mean.
    static double number(const std::string& word)
    {
        std::size_t used = 0;
        double value = 0;
        try {
            // stod may read only a prefix, which used records; 12px reads 12 with used 2, refused
            // below.
            value = std::stod(word, &used);
        } catch (const std::out_of_range&) {
            throw BadLine{"number out of range: " + word};
        } catch (const std::exception&) {
            // Any other failure, such as a word with no digits, leaves used at 0, so the size
            // check below refuses it.
            used = 0;
        }
        if (used != word.size())
            throw BadLine{"not a number: " + word};
        // stod accepts inf and nan, which this check refuses.
        if (!std::isfinite(value))
            throw BadLine{"not a finite number: " + word};
        if (std::abs(value) > LargestNumber)
            throw BadLine{"number out of range: " + word};
        return value;
    }

    static int button(const std::string& word)
    {
        const double b = number(word);
        // A whole number from 0 to 7, i.e. any mask of the three buttons, 0 meaning none.
        if (b != static_cast<int>(b) || b < 0 || b > 7)
            throw BadLine{"not a button: " + word};
        return static_cast<int>(b);
    }

    static Qt::MouseButton singleButton(const std::string& word)
    {
        const int b = button(word);
        // Only the values 1, 2 and 4, one button each; 3 is refused here though button() allows
        // it.
        if (b != Qt::LeftButton && b != Qt::RightButton && b != Qt::MiddleButton)
            throw BadLine{"not one button: " + word};
        return static_cast<Qt::MouseButton>(b);
    }

    // A command given as its dialog's answer: under the command's own rule,
    // as the key or the menu would give it.
    template <typename Body>
    void give(vrex::Command command, Body&& body)
    {
        // The body runs inside runCommand under the given command, so the editor applies that
        // command's own rule around it, as it would for the key or menu.
        front_->perform([&](vrex::Editor& editor) { vrex::runCommand(editor, command, [&] { body(editor); }); });
    }

    static QKeySequence keySequence(const std::string& word)
    {
        // PortableText reads names such as Ctrl+S whatever the platform's language; a string it
        // cannot read gives an empty sequence.
        const QKeySequence keys = QKeySequence::fromString(QString::fromStdString(word), QKeySequence::PortableText);
        if (keys.isEmpty())
            throw BadLine{"not a key: " + word};
        // Each key of a sequence of several, e.g. Ctrl+K, Ctrl+C, is checked, since QTest types
        // them in turn.
        for (int k = 0; k < keys.count(); ++k) {
            if (keys[k].key() == Qt::Key_unknown)
                throw BadLine{"not a key: " + word};
            if (!typeable(keys[k].key()))
                throw BadLine{"not a key the driver can type: " + word};
        }
        return keys;
    }

    // QTest types printable ASCII and the named keys of a PC keyboard; any
    // other key ends the process in a QTest assertion.
    static bool typeable(Qt::Key key)
    {
        // Each pair is an inclusive range of key codes; the last holds a single key.
        const struct {
            int first;
            int last;
        } keys[] = {{Qt::Key_Space, Qt::Key_AsciiTilde}, {Qt::Key_Escape, Qt::Key_Clear},
                    {Qt::Key_Home, Qt::Key_PageDown},    {Qt::Key_Shift, Qt::Key_ScrollLock},
                    {Qt::Key_F1, Qt::Key_Direction_L},   {Qt::Key_Direction_R, Qt::Key_Direction_R}};
        return std::any_of(std::begin(keys), std::end(keys),
                           [key](const auto& range) { return key >= range.first && key <= range.last; });
    }

    // As a user types: to whatever control of the main window has the focus.
    void typeOnMainWindow(const QKeySequence& keys)
    {
        QWidget* main = front_->window(vrex::names::MainWindow);
        // Activation goes through the window system, so events are processed before the focus
        // widget is read.
        if (QApplication::activeWindow() != main) {
            main->activateWindow();
            QApplication::processEvents();
        }
        QWidget* focus = main->focusWidget();
        // Falls back to the main window itself when no control in it has the focus.
        QTest::keySequence(focus ? focus : main, keys);
    }

    // Words 1 and 2 as x and y, so every command using it has validated both.
    static QPointF point(const std::vector<std::string>& words) { return {number(words[1]), number(words[2])}; }

    void canvasMouse(QEvent::Type type, QPointF at, int button, int buttons)
    {
        auto& canvas = front_->canvas();
        // Script coordinates start at the drawing area's top-left corner: with that corner at
        // (8,30), tap 5 5 1 arrives at canvas position (13,35).
        sendMouse(&canvas, type, at + QPointF(canvas.drawingArea().topLeft()), button, buttons);
    }

    // Two clicks at one place, as a window system reports them: to the main
    // window, not the canvas, so that Qt itself decides from the desktop's
    // double-click interval and distance that the second press is a double
    // click, and the window delivers it as one.
    void doubleClick(QPointF at, Qt::MouseButton button)
    {
        auto& canvas = front_->canvas();
        QWidget* main = front_->window(vrex::names::MainWindow);
        QWindow* window = main->windowHandle();
        // Mapped into main-window coordinates, because the events enter at the window as a window
        // system's would.
        const QPointF local = canvas.mapTo(main, at + QPointF(canvas.drawingArea().topLeft()));
        const QPointF global = window->mapToGlobal(local);
        // Milliseconds on QTest's clock, which only goes forward; the pause
        // after the pair keeps the next pair's first press from joining it.
        int& stamp = QTest::lastMouseTimestamp;
        // Both presses carry the same stamp, so they fall within any double-click interval; the
        // loop stops if the first click ends the program.
        ++stamp;
        for (int click = 0; click < 2 && !ended(); ++click) {
            qt_handleMouseEvent(window, local, global, button, button, QEvent::MouseButtonPress, Qt::NoModifier, stamp);
            qt_handleMouseEvent(window, local, global, Qt::NoButton, button, QEvent::MouseButtonRelease, Qt::NoModifier,
                                stamp);
        }
        // With an interval of 400 ms the next press comes at least 401 ms later, outside the
        // interval.
        stamp += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
    }

    static void sendMouse(QWidget* target, QEvent::Type type, QPointF local, int button, int buttons)
    {
        // The global position is derived from the target, so widgets reading either position
        // agree.
        QMouseEvent event(type, local, target->mapToGlobal(local), static_cast<Qt::MouseButton>(button),
                          static_cast<Qt::MouseButtons>(buttons), Qt::NoModifier);
        // sendEvent delivers straight to the target at once, without the window's double-click
        // detection, which is why doubleClick goes another way.
        QApplication::sendEvent(target, &event);
    }

    // The main window's mirrored controls, read from the widgets in the table's order.
    void dump()
    {
        QWidget* main = front_->window(vrex::names::MainWindow);
        for (const vrex::ControlBinding& row : vrex::controlTable()) {
            // Only main-window rows that have a button or text widget are read.
            if (row.window != vrex::names::MainWindow || !(row.button || row.text))
                continue;
            const vrex::qt::BoundControl control = vrex::qt::bindControl(main, row);
            if (control.label && control.label->isHidden())
                continue; // not seen, not printed
            if (row.role == vrex::LabelRole::Readout)
                continue; // not of the designed window
            out_ << row.control << ' ';
            if (control.label)
                out_ << quoted(control.label->text()) << '\n';
            else
                out_ << (control.button->isEnabled() ? "on" : "off") << ' ' << quoted(control.button->text()) << '\n';
        }

        const vrex::PolylineStore& store = front_->editor().store;
        out_ << "lines " << store.CadLineCount << '\n';
        for (int i = 1; i <= store.CadLineCount; ++i) {
            const vrex::CadLine& line = store.CadLines[i];
            out_ << "line " << i << ':';
            for (int j = 1; j <= line.PointCount; ++j) {
                const vrex::CadPoint& p = store.CadPoints[line.PointIds[j]];
                out_ << ' ' << p.X << ',' << p.Y;
            }
            out_ << '\n';
        }
    }

    void printSection()
    {
        const vrex::Editor& editor = front_->editor();
        const vrex::Section& s = editor.section;
        if (s.picture)
            out_ << "picture " << vrex::sectionPictureName(editor) << ' ' << s.picture->width << 'x'
                 << s.picture->height << ' ' << vrex::washName(s.wash) << '\n';
        else
            out_ << "picture none\n";
        // A view with unit factor 1 and no suffix, so edgeLabels formats the frame's edges as
        // plain numbers, narrowed to vrex::Single as the view holds them.
        vrex::ViewState edges;
        edges.UnitFactor = 1;
        edges.UnitSuffix = "";
        edges.WorldLeft = static_cast<vrex::Single>(s.frame.left);
        edges.WorldRight = static_cast<vrex::Single>(s.frame.right);
        edges.WorldTop = static_cast<vrex::Single>(s.frame.top);
        edges.WorldBottom = static_cast<vrex::Single>(s.frame.bottom);
        const vrex::EdgeLabels labels = vrex::edgeLabels(edges);
        out_ << "frame " << labels.left << ' ' << labels.right << ' ' << labels.top << ' ' << labels.bottom << '\n';
        if (s.frame.map) {
            const vrex::AffineMap& m = *s.frame.map;
            out_ << "map";
            // The six coefficients with significant, so the printed map stays the same from build
            // to build.
            for (double v : {m.a, m.b, m.c, m.d, m.e, m.f})
                out_ << ' ' << significant(v);
            const std::vector<double> residuals = vrex::residualsUnder(s.frame, s.calibration);
            out_ << "\nresidual "
                 << vrex::feetText(residuals.empty() ? 0 : *std::max_element(residuals.begin(), residuals.end()))
                 << '\n';
        }
    }

    void listWindows()
    {
        for (const auto& w : front_->shownWindows()) {
            // Null and hidden windows are skipped; the rest print name, quoted title and size.
            if (!w || !w->isVisible())
                continue;
            out_ << w->objectName().toStdString() << ' ' << quoted(w->windowTitle()) << ' ' << w->width() << 'x'
                 << w->height() << '\n';
        }
        QWidget* active = QApplication::activeWindow();
        // none when the application has no active window.
        out_ << "active " << (active ? active->objectName().toStdString() : std::string("none")) << '\n';
    }

    std::ostream& out_;
    // Read by the time-of-day service; set and moved only by clock and advance lines.
    double clock_ = StartClock;
    // Declared last, so it is destroyed first, while clock_ still exists for any time-of-day call
    // during teardown.
    std::unique_ptr<vrex::qt::Front> front_;
};

// Words apart by blanks; a word in double quotes may hold blanks (a path
// such as "My Documents/x.csv"), a quote in it written as two.
std::vector<std::string> splitWords(const std::string& line)
{
    // A # anywhere, inside quotes too, begins a comment, so everything from it on is dropped.
    const std::string text = line.substr(0, line.find('#'));
    std::vector<std::string> words;
    std::size_t at = 0;
    while (true) {
        // A carriage return counts as a blank, so a script with CRLF line ends splits as one with
        // LF.
        at = text.find_first_not_of(" \t\r", at);
        if (at == std::string::npos)
            break;
        std::string word;
        if (text[at] == '"') {
            for (++at;; ++at) {
                if (at >= text.size())
                    throw BadLine{"a quoted word without its closing quote"};
                if (text[at] == '"') {
                    // Two quotes inside a quoted word stand for one: "say ""hi""" gives say "hi".
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        word += '"';
                        ++at;
                        continue;
                    }
                    // The word ends at its closing quote, and the next begins right after, so "a"b
                    // gives the words a and b.
                    ++at;
                    break;
                }
                word += text[at];
            }
        } else {
            const std::size_t end = text.find_first_of(" \t\r", at);
            // An unquoted word runs to the next blank; a quote inside it is kept as written.
            word = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? text.size() : end;
        }
        words.push_back(std::move(word));
    }
    return words;
}

// One line of the script, at most MaxLineBytes long: a longer line is
// refused unread, so that a script with no line ends (/dev/zero) cannot fill
// the memory.
enum class LineRead { Line, End, TooLong };

// Returns Line for each newline, even on an empty line, and for a last line with no newline; End
// only when the stream ends before any byte.
LineRead readLine(std::istream& script, std::string& line)
{
    line.clear();
    for (auto c = script.get(); c != std::istream::traits_type::eof(); c = script.get()) {
        if (c == '\n')
            return LineRead::Line;
        // Checked before appending and after the newline test, so a line of exactly MaxLineBytes
        // followed by a newline is still read whole.
        if (line.size() == MaxLineBytes)
            return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
    return line.empty() ? LineRead::End : LineRead::Line;
}

} // namespace

// Returns 0 when the script runs out or the program ends, and 2 for a refused line, a line too
// long or a failed read.
int runScript(std::istream& script, std::ostream& out, std::ostream& err)
{
    Session session(out);
    std::string line;
    int number = 0;
    for (LineRead read = readLine(script, line); read != LineRead::End; read = readLine(script, line)) {
        ++number;
        if (read == LineRead::TooLong) {
            // Flushing out before writing to err keeps the error after earlier output when both
            // streams go to the same place.
            out.flush();
            err << "line " << number << ": longer than " << MaxLineBytes << " bytes\n";
            return 2;
        }
        try {
            const std::vector<std::string> words = splitWords(line);
            // A blank or comment-only line does nothing, though it still counts in the line
            // numbers.
            if (words.empty())
                continue;
            session.execute(words);
        } catch (const BadLine& bad) {
            out.flush();
            err << "line " << number << ": " << bad.reason << '\n';
            return 2;
        }
        if (session.ended()) {
            // The rest of the script is left unread once the program has ended.
            out << "ended\n";
            return 0;
        }
    }
    if (script.bad()) {
        out.flush();
        // The failed read was of the line after the last one counted, hence number + 1.
        err << "line " << number + 1 << ": cannot read the script\n";
        return 2;
    }
    return 0;
}

} // namespace vrex::tools
