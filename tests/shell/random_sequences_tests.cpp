// Long random event sequences over the whole program, pressing every command
// of the command table. After every event the store keeps its invariants, no
// fault reaches the event boundary, the program is still running, the export
// records of the moment read back as exactly the lines and vertices the store
// holds, no vertex moves but the one picked up (to the pointer, plus what the
// arrow keys added, or onto what snapping takes, or by an arrow key's step),
// nothing changes the lines or the section outside a change of the undo
// history, and undoing every change gives the empty drawing and the section
// the program started with, redoing them all the drawing as it stands.

#include "export_reader.h"
#include "fake_environment.h"
#include "random_events.h"
#include "recording_canvas.h"

#include "export/cad_export.h"
#include "forms/control_names.h"
#include "model/line_edit.h"
#include "model/line_search.h"
#include "model/regions.h"
#include "model/store_invariants.h"
#include "shell/command_buttons.h"
#include "shell/command_table.h"
#include "shell/event_boundary.h"
#include "shell/journal_steps.h"
#include "shell/limit_messages.h"
#include "shell/mouse_input.h"
#include "shell/picture_commands.h"
#include "shell/precise_editing.h"
#include "shell/program_end.h"
#include "shell/startup.h"
#include "shell/undo_commands.h"
#include "shell/view_commands.h"
#include "state/editor.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iomanip>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vrex {
namespace {

using namespace support;

// ------------------------------------------------------------- a session

// Paths the sequences reached (sequences that reached each), so that a
// generator which stops reaching the editing code shows up instead of
// passing quietly.
struct Reached {
    long sequences = 0;
    long pointEditing = 0;
    long dragging = 0;
    long vertexMoved = 0;
    long vertexInserted = 0;
    long vertexDeleted = 0;
    long lineDeleted = 0;
    long zoomApplied = 0;
    long writeRefused = 0;
    long vertexLimit = 0;
    long poolFull = 0;
    long lineLimit = 0;
    long undone = 0;
    long redone = 0;
    long vertexNudged = 0;
    long vertexSnapped = 0;
    long pictureOpened = 0;
    long frameSet = 0;
    long wholeHistory = 0; // the most changes undone and redone at once
    std::array<long, CommandCount> commandsRun{};

    void add(const Reached& r)
    {
        sequences += r.sequences;
        pointEditing += r.pointEditing;
        dragging += r.dragging;
        vertexMoved += r.vertexMoved;
        vertexInserted += r.vertexInserted;
        vertexDeleted += r.vertexDeleted;
        lineDeleted += r.lineDeleted;
        zoomApplied += r.zoomApplied;
        writeRefused += r.writeRefused;
        vertexLimit += r.vertexLimit;
        poolFull += r.poolFull;
        lineLimit += r.lineLimit;
        undone += r.undone;
        redone += r.redone;
        vertexNudged += r.vertexNudged;
        vertexSnapped += r.vertexSnapped;
        pictureOpened += r.pictureOpened;
        frameSet += r.frameSet;
        wholeHistory = std::max(wholeHistory, r.wholeHistory);
        for (std::size_t c = 0; c < commandsRun.size(); ++c)
            commandsRun[c] += r.commandsRun[c];
    }
};

std::ostream& operator<<(std::ostream& os, const Reached& r)
{
    return os << r.sequences << " sequences; reached: point editing " << r.pointEditing << ", dragging " << r.dragging
              << ", vertex moved " << r.vertexMoved << ", inserted " << r.vertexInserted << ", vertex deleted "
              << r.vertexDeleted << ", line deleted " << r.lineDeleted << ", zoom applied " << r.zoomApplied
              << ", write refused " << r.writeRefused << ", 20 vertices " << r.vertexLimit << ", pool full "
              << r.poolFull << ", 43 lines " << r.lineLimit << ", undone " << r.undone << ", redone " << r.redone
              << ", nudged " << r.vertexNudged << ", snapped " << r.vertexSnapped << ", picture opened "
              << r.pictureOpened << ", frame set " << r.frameSet << ", most changes undone at once " << r.wholeHistory;
}

// Vertices in drawing order, each with whether the next one is on the same
// line. Read defensively: anchors must work on whatever a faulty step left.
std::vector<std::pair<Vertex, bool>> drawingVertices(const PolylineStore& s)
{
    std::vector<std::pair<Vertex, bool>> out;
    for (int i = 1; i <= s.CadLineCount && i <= LineSlots; ++i) {
        const CadLine& line = s.CadLines[i];
        for (int j = 1; j <= line.PointCount && j <= LinePointSlots; ++j) {
            const int slot = line.PointIds[j];
            if (slot < 1 || slot > PoolSlots)
                continue;
            out.push_back({{s.CadPoints[slot].X, s.CadPoints[slot].Y}, j < line.PointCount});
        }
    }
    return out;
}

int totalVertices(const PolylineStore& s) { return static_cast<int>(drawingVertices(s).size()); }

// Position of every slot some vertex refers to, by slot number.
using SlotPositions = std::array<std::optional<Vertex>, PoolSlots + 1>;

// Each line's vertices in drawing order, line 1 first.
std::vector<std::vector<Vertex>> lineVertices(const PolylineStore& s)
{
    std::vector<std::vector<Vertex>> out;
    for (Integer i = 1; i <= s.CadLineCount; ++i) {
        std::vector<Vertex>& line = out.emplace_back();
        for (Integer j = 1; j <= s.CadLines[i].PointCount; ++j)
            line.push_back(GetVertex(s, i, j));
    }
    return out;
}

SlotPositions slotPositions(const PolylineStore& s)
{
    SlotPositions out;
    for (int i = 1; i <= s.CadLineCount && i <= LineSlots; ++i) {
        const CadLine& line = s.CadLines[i];
        for (int j = 1; j <= line.PointCount && j <= LinePointSlots; ++j) {
            const int slot = line.PointIds[j];
            if (slot >= 1 && slot <= PoolSlots)
                out[static_cast<std::size_t>(slot)] = Vertex{s.CadPoints[slot].X, s.CadPoints[slot].Y};
        }
    }
    return out;
}

// The slot of the vertex the drag registers name, 0 when they name none.
int namedDragSlot(const Editor& e)
{
    const PointEditState& d = e.pointEdit;
    const PolylineStore& s = e.store;
    if (d.DragLine < 1 || d.DragLine > s.CadLineCount || d.DragPoint < 1 ||
        d.DragPoint > s.CadLines[d.DragLine].PointCount)
        return 0;
    return s.CadLines[d.DragLine].PointIds[d.DragPoint];
}

// Every command a random key may give: all but the end, which would end the
// sequence.
const std::vector<Command>& pressableCommands()
{
    static const std::vector<Command> commands = [] {
        std::vector<Command> out;
        for (const CommandRow& row : commandTable())
            if (row.command != Command::Quit)
                out.push_back(row.command);
        return out;
    }();
    return commands;
}

// Commands that put another section in place: its vertices are not the ones
// before, and its undo history begins afresh.
bool replacesDrawing(Command c)
{
    return c == Command::Open || c == Command::BringBack || c == Command::NewSection || c == Command::CommandMenu;
}

// Turning the larger section off packs the vertices into the designed pool's slots.
bool movesSlots(Command c) { return c == Command::ToggleLargerSection; }

bool isHistoryStep(const Step& s)
{
    return s.kind == Kind::Click && (s.control == Command::Undo || s.control == Command::Redo);
}

// A started editor on a recording canvas, with a clock the steps move and a
// file writer that always fails.
// A canvas that reads one small picture, as a real one reads a file.
class PictureCanvas : public support::RecordingCanvas {
public:
    static constexpr const char* Path = "C:\\Users\\surveyor\\scan.png";
    PictureRead LoadPicture(const std::string& path) override
    {
        return path == Path ? PictureRead{PictureFault::None, {}, 40, 30}
                            : PictureRead{PictureFault::Unreadable, "no such file"};
    }
};

// One leftover of an earlier run to bring back, and a journal written nowhere.
struct SessionJournal : JournalFiles {
    static constexpr const char* Leftover = "C:\\state\\journal-1-1.csv";
    std::optional<std::string> start(const std::string&) override { return std::nullopt; }
    std::vector<JournalLeftover> leftovers() override { return {{Leftover, "1 May 10:00", false}}; }
    int leftoversRemoved() override { return 0; }
    bool anotherCopyRunning() override { return false; }
    bool claim(const std::string&) override { return true; }
    FileStart read(const std::string&) override { return {drawingFile(), {}}; }
    void write(const std::string&) override {}
    void drop(const std::string&) override {}
    void removeAll(const std::vector<std::string>&) override {}
    void keep(const std::vector<std::string>&) override {}

    // Two lines, as an export file holds them.
    static std::string drawingFile()
    {
        PolylineStore store;
        for (const auto& line :
             {std::vector<Vertex>{{60, 300}, {400, 280}, {700, 320}}, std::vector<Vertex>{{80, 120}, {380, 150}}}) {
            NewLine(store);
            for (Vertex v : line)
                AppendPoint(store, v);
        }
        return buildCadExportText(store);
    }
};

// A started editor on a recording canvas, with a clock the steps move, a
// writer that always fails for the export file and takes the feet exports,
// and dialogs that answer as a user might.
class Session {
public:
    Session()
    {
        editor.services.timeOfDay = [this] { return static_cast<double>(centis_) / 100.0; };
        editor.services.environment = support::environmentOf({{"USERPROFILE", "C:\\Users\\surveyor"}});
        editor.services.windowsPaths = true;
        editor.services.writeWholeFile = [this](const std::string& path, const std::string& content) {
            if (path.ends_with(".dxf") || path.ends_with("lines.csv")) {
                ++exports_;
                return std::optional<std::string>();
            }
            offered_.push_back(content);
            return std::optional<std::string>("the disk is full");
        };
        editor.services.readFileStart = [](const std::string& path, std::size_t) {
            return path.ends_with("drawing.csv") ? FileStart{SessionJournal::drawingFile(), {}}
                                                 : FileStart{std::nullopt, "No such file or directory", true};
        };
        editor.services.chooseFileToOpen = [this](const FileQuestion& q) -> std::optional<std::string> {
            if (++asked_ % 5 == 0)
                return std::nullopt; // the dialog cancelled
            return q.title == PictureDialogTitle ? std::string(PictureCanvas::Path)
                                                 : std::string("C:\\Users\\surveyor\\drawing.csv");
        };
        editor.services.chooseFileToSave = [this](const FileQuestion&) -> std::optional<std::string> {
            return ++asked_ % 2 == 0 ? "C:\\Users\\surveyor\\lines.csv" : "C:\\Users\\surveyor\\lines.dxf";
        };
        editor.services.askForm = [this](const FormQuestion& q) { return answer(q); };
        editor.services.chooseCommand = [this](const std::vector<std::string>& items) -> std::optional<std::size_t> {
            const std::size_t chosen = static_cast<std::size_t>(++asked_) % (items.size() + 1);
            // The end would end the sequence, and the menu's Undo and Redo are
            // the keys' own, pressed as such; past the last item the menu is
            // dismissed.
            if (chosen >= items.size() || items[chosen].starts_with("End") || items[chosen].starts_with("Undo") ||
                items[chosen].starts_with("Redo"))
                return std::nullopt;
            return chosen;
        };
        editor.services.journal = std::make_shared<SessionJournal>();
        editor.services.exitProgram = [this] { ++endCalls_; };
        StartUpSequence(editor);
        StartJournal(editor);
        lastExport_ = exportText();
        start_ = takeSnapshot(editor.store, editor.section);
        settled_.insert(stateKey(editor.store, editor.section));
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Whether the command may run now, as its row says.
    bool enabled(Command c) const { return mayRun(editor, rowOf(c).rule); }

    // The calls a gesture makes, against the drawing as it stands now.
    std::vector<Step> resolve(const Event& e)
    {
        switch (e.gesture) {
        case Gesture::Click: return {click(e.control)};
        case Gesture::ClickEnabled: {
            std::vector<Command> on;
            for (Command c : {Command::Button1, Command::Button2, Command::Button3, Command::Button4}) {
                if (enabled(c))
                    on.push_back(c);
            }
            if (on.empty())
                return {};
            return {click(on[static_cast<std::size_t>(e.pick) % on.size()])};
        }
        case Gesture::Clock: {
            const long long change = std::max<long long>(e.centis, -centis_); // the clock stops at midnight
            return {advance(static_cast<double>(change) / 100.0)};
        }
        case Gesture::Key: {
            // Any command of the table, whether it may run now or not.
            const std::vector<Command>& commands = pressableCommands();
            return {click(commands[static_cast<std::size_t>(e.pick) % commands.size()])};
        }
        case Gesture::Runnable: {
            std::vector<Command> now;
            for (Command c : pressableCommands())
                if (enabled(c))
                    // A vertex is seldom held: its keys get six chances then.
                    now.insert(now.end(), rowOf(c).rule.when == RunsWhen::VertexHeld ? 6 : 1, c);
            return {click(now[static_cast<std::size_t>(e.pick) % now.size()])};
        }
        default: break;
        }

        double x = 0, y = 0;
        locate(e, x, y);
        const auto at = [this](double px, double py) {
            lastX_ = std::round(px * 4) / 4; // quarters keep the printed steps exact
            lastY_ = std::round(py * 4) / 4;
        };
        at(x, y);
        switch (e.gesture) {
        case Gesture::CanvasMove: return {move(lastX_, lastY_, e.buttons)};
        case Gesture::CanvasDown: return {down(e.buttons, lastX_, lastY_)};
        case Gesture::CanvasUp: return {up(e.buttons, lastX_, lastY_)};
        case Gesture::FormMove: return {formMove(lastX_, lastY_, e.buttons)};
        case Gesture::Tap: return {down(e.buttons, lastX_, lastY_), up(e.buttons, lastX_, lastY_)};
        default: break;
        }
        std::vector<Step> steps;
        const bool drawing = e.gesture == Gesture::DrawLine;
        for (int r = 0; r < (drawing ? e.repeat : 1); ++r) {
            if (drawing)
                steps.push_back(click(Command::Button1));
            for (int k = 0; k < e.count; ++k) {
                at(x + k * e.strideX, y + k * e.strideY);
                steps.push_back(down(e.buttons, lastX_, lastY_));
                steps.push_back(up(e.buttons, lastX_, lastY_));
            }
            if (drawing)
                steps.push_back(click(Command::Button3));
        }
        return steps;
    }

    // Delivers one call through the event boundary; returns what is wrong
    // afterwards, or "".
    std::string deliver(const Step& s)
    {
        // A command that is a change of its own ends an edit under way
        // ("Delete this Line" during a drag): the drawing it finds is where
        // that edit stood.
        if (s.kind == Kind::Click && rowOf(s.control).rule.changes == Changes::OwnChange && editor.history.changeOpen())
            settled_.insert(stateKey(editor.store, editor.section));
        const Before before = takeBefore();
        const auto i = [](int v) { return static_cast<Integer>(v); };
        const auto f = [](double v) { return static_cast<Single>(v); };
        const bool clean = handleEvent(editor, [&] {
            switch (s.kind) {
            case Kind::CanvasMove: CAD8pic_mousemove(editor, i(s.buttons), f(s.x), f(s.y)); break;
            case Kind::CanvasDown: CAD8pic_mousedown(editor, i(s.buttons), f(s.x), f(s.y)); break;
            case Kind::CanvasUp: CAD8pic_mouseup(editor, i(s.buttons), f(s.x), f(s.y)); break;
            case Kind::FormMove: Form_MouseMove(editor, i(s.buttons), f(s.x), f(s.y)); break;
            case Kind::Click: press(s.control); break;
            case Kind::Clock: centis_ = std::max(0LL, centis_ + std::llround(s.seconds * 100)); break;
            }
        });
        canvas.clearLog(); // nothing reads the log here; it only costs time
        if (!clean)
            return "a fault reached the event boundary: " + editor.controls.UserMustSee;

        // In this order: a later check reads what an earlier one found sound.
        using Check = std::string (Session::*)(const Step&, const Before&);
        static constexpr std::pair<const char*, Check> checks[] = {
            {"the program goes on", &Session::programGoesOn},
            {"the store keeps its invariants", &Session::storeSound},
            {"the export reads back as the store", &Session::exportTrue},
            {"only the vertex picked up moves, to the pointer", &Session::onlyThePickedVertexMoves},
            {"a click while a line's points are edited leaves every other line", &Session::onlyTheChosenLineEdited},
            {"a refused write keeps the drawing", &Session::refusedWriteKeepsTheDrawing},
            {"nothing changes the drawing outside a change", &Session::changesRecorded},
            {"the undo history holds the whole way from the start", &Session::historyWhole},
        };
        for (const auto& [name, check] : checks) {
            if (std::string problem = (this->*check)(s, before); !problem.empty())
                return std::string(name) + ": " + problem;
        }
        followTheDrag(s);
        noteReached(s, before);
        return {};
    }

    Reached reached() const
    {
        Reached r = reached_;
        r.sequences = 1;
        return r;
    }

    PictureCanvas canvas;
    Editor editor{canvas};

private:
    // The moment before a step, as the checks compare with it.
    struct Before {
        std::string exportText; // still current: only a delivered call changes the store
        int lines = 0;
        int vertices = 0;
        bool adding = false;
        bool zoomArmed = false;
        bool dragging = false;
        Vertex offset; // what the arrow keys added to the pointer
        bool snapping = false;
        std::size_t offered = 0;
        SlotPositions positions;
        Section section;
        std::size_t undoCount = 0;
        std::size_t redoCount = 0;
        bool changeOpen = false;
        Integer editedLine = NoSelection; // the chosen line while its points are edited
        std::vector<std::vector<Vertex>> lineShapes;
    };

    Before takeBefore()
    {
        return {std::move(lastExport_),
                editor.store.CadLineCount,
                totalVertices(editor.store),
                editor.modes.AddingLine,
                editor.zoom.ZoomArmed,
                editor.modes.DraggingPoint,
                editor.pointEdit.Offset,
                editor.section.snapping,
                offered_.size(),
                slotPositions(editor.store),
                editor.section,
                editor.history.undoCount(),
                editor.history.redoCount(),
                editor.history.changeOpen(),
                editor.modes.PointEditing || editor.modes.DraggingPoint ? editor.store.SelectedLine : NoSelection,
                lineVertices(editor.store)};
    }

    // A press or release on the canvas while a line's points are edited
    // changes that line alone; should its last vertex go, the line goes.
    std::string onlyTheChosenLineEdited(const Step& s, const Before& before)
    {
        if (before.editedLine == NoSelection || (s.kind != Kind::CanvasDown && s.kind != Kind::CanvasUp))
            return {};
        std::vector<std::vector<Vertex>> others = before.lineShapes;
        const auto edited = static_cast<std::size_t>(before.editedLine - 1);
        if (edited >= others.size())
            return "the line being edited, " + std::to_string(before.editedLine) + ", is not in the drawing";
        std::vector<std::vector<Vertex>> now = lineVertices(editor.store);
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(edited));
        if (now.size() == before.lineShapes.size())
            now.erase(now.begin() + static_cast<std::ptrdiff_t>(edited));
        if (now != others)
            return "a line other than line " + std::to_string(before.editedLine) + " changed";
        return {};
    }

    // The section as undo keeps it: snapping is a setting, and undo leaves it be.
    Section keptSection(Section section) const
    {
        section.snapping = false;
        return section;
    }

    // A step that alters the lines or the section, other than Undo and Redo,
    // records a change, or works inside one that is open.
    std::string changesRecorded(const Step& s, const Before& before)
    {
        if (isHistoryStep(s))
            return {};
        // Another section, with a history of its own: where its undo leads back.
        const UndoHistory& h = editor.history;
        if (s.kind == Kind::Click && replacesDrawing(s.control) && h.undoCount() == 0 && h.redoCount() == 0 &&
            !h.changeOpen()) {
            start_ = takeSnapshot(editor.store, editor.section);
            settled_.clear();
            return {};
        }
        const bool altered =
            lastExport_ != before.exportText || !(keptSection(editor.section) == keptSection(before.section));
        if (!altered || before.changeOpen || editor.history.changeOpen() ||
            editor.history.undoCount() != before.undoCount)
            return {};
        return "the drawing changed and no change of the undo history holds it";
    }

    // With no change open: every change undone gives the drawing and section
    // of the start, and all of them redone again the drawing as it stands.
    std::string historyWhole(const Step&, const Before& before)
    {
        if (editor.history.changeOpen())
            return {};
        settled_.insert(stateKey(editor.store, editor.section));
        // A step that changed neither the drawing nor the history leaves the
        // answer as it was after the step before: not worth walking again.
        const UndoHistory& h = editor.history;
        if (before.exportText == lastExport_ && before.section == editor.section && !before.changeOpen &&
            before.undoCount == h.undoCount() && before.redoCount == h.redoCount())
            return {};
        PolylineStore store = editor.store;
        Section section = editor.section;
        UndoHistory history = editor.history;
        std::size_t undone = 0;
        while (history.undo(store, section)) {
            ++undone;
            // Each step back lands where the user once stood, not inside an edit.
            if (!settled_.contains(stateKey(store, section)))
                return "an undo gave a drawing that never stood with no edit under way: " + buildCadExportText(store);
        }
        // A drawing of a larger section since turned off is out of reach: the walk stops short of it.
        if (!history.undoBeyond(store.limits) && !sameDrawing(start_, store, section))
            return "undoing every change did not give back the start: " + buildCadExportText(store);
        // As many as were undone: what an earlier Undo left to redo stays undone.
        for (std::size_t k = 0; k < undone; ++k)
            history.redo(store, section);
        if (!sameDrawing(takeSnapshot(editor.store, editor.section), store, section))
            return "redoing every change did not give back the drawing: " + buildCadExportText(store);
        reached_.wholeHistory = std::max<long>(reached_.wholeHistory, static_cast<long>(editor.history.undoCount()));
        return {};
    }

    // The lines and the section but for snapping, which undo leaves be.
    static std::string stateKey(const PolylineStore& store, const Section& section)
    {
        std::ostringstream key;
        key << std::setprecision(17) << buildCadExportText(store) << '|'
            << (section.picture ? section.picture->path : "-") << '|' << washName(section.wash) << '|'
            << section.frame.left << ' ' << section.frame.right << ' ' << section.frame.top << ' '
            << section.frame.bottom;
        return key.str();
    }

    // What a dialog of the program is answered, in turn: one of a few
    // answers, or Cancel.
    std::optional<FormAnswer> answer(const FormQuestion& q)
    {
        const int turn = ++asked_;
        if (turn % 7 == 0)
            return std::nullopt;
        if (q.labels.size() == 4) { // the frame's four edges, or its reference clicks
            if (turn % 3 == 0)
                return FormAnswer{1, q.texts};
            static const std::vector<std::string> edges[] = {
                {"0", "1200", "100", "-20"}, {"-50 ft", "+750.5", "12", "-3"}, {"5", "5", "1", "2"}};
            return FormAnswer{0, edges[turn % 3]};
        }
        if (q.labels.size() == 2) { // a position typed in feet
            static const std::vector<std::string> positions[] = {
                {"100", "50"}, {"-1e6", "3"}, {"7.25 ft", "not feet"}, {"400", "-10"}};
            return FormAnswer{0, positions[turn % 4]};
        }
        // A reference click's feet.
        static const std::string feet[] = {"0", "250", "12.5", "feet", "250"};
        return FormAnswer{0, {feet[turn % 5]}};
    }

    std::string programGoesOn(const Step&, const Before&)
    {
        return endCalls_ != 0 ? "it ended although the file could not be written" : "";
    }

    std::string storeSound(const Step&, const Before&) { return checkStoreInvariants(editor.store); }

    // The export records of the moment read back as exactly the lines and
    // vertices the store holds; kept for the next step's comparisons.
    std::string exportTrue(const Step&, const Before&)
    {
        try {
            lastExport_ = buildCadExportText(editor.store);
        } catch (const RuntimeFault& fault) {
            return std::string("building it faulted: ") + fault.what();
        }
        ExportedDrawing file;
        if (std::string bad = readExport(lastExport_, file); !bad.empty())
            return "unreadable: " + bad;
        return compareWithStore(file, editor.store);
    }

    // Only the vertex picked up moves, only while it is dragged, and only to
    // the pointer. Slots never move between vertices, so a slot names one
    // vertex for as long as it stays in the drawing. Undo and Redo put
    // vertices back where they were; the properties below pin them.
    std::string onlyThePickedVertexMoves(const Step& s, const Before& before)
    {
        if (isHistoryStep(s) || (s.kind == Kind::Click && (replacesDrawing(s.control) || movesSlots(s.control))))
            return {};
        const bool typed = s.kind == Kind::Click && s.control == Command::TypePosition;
        const SlotPositions positions = slotPositions(editor.store);
        for (int slot = 1; slot <= PoolSlots; ++slot) {
            const auto& was = before.positions[static_cast<std::size_t>(slot)];
            const auto& now = positions[static_cast<std::size_t>(slot)];
            if (!was || !now || (was->X == now->X && was->Y == now->Y))
                continue;
            const std::string moved = "the vertex in slot " + std::to_string(slot) + " moved from " +
                                      std::to_string(was->X) + "," + std::to_string(was->Y) + " to " +
                                      std::to_string(now->X) + "," + std::to_string(now->Y);
            if (!before.dragging || slot != dragSlot_)
                return moved + ", but the vertex picked up is " +
                       (before.dragging && dragSlot_ ? "in slot " + std::to_string(dragSlot_) : std::string("none"));
            if (typed)
                continue; // to the feet typed, wherever they fall
            if (const std::optional<Vertex> step = nudgeStep(s)) {
                if (!movedByStep(*was, *now, *step))
                    return moved + ", not by the arrow key's step";
                reached_.vertexNudged = 1;
                continue;
            }
            const Vertex held = heldAt(before.offset);
            if (now->X == held.X && now->Y == held.Y)
                continue;
            std::optional<Vertex> taken;
            if (before.snapping) {
                // A line's vertex or segment first; else the model box's sides and bottom.
                const std::optional<SnapTarget> onLine = FindSnapTarget(editor.store, held, dragLineOf(slot));
                const Section& section = editor.section;
                taken = onLine ? std::optional<Vertex>(onLine->at)
                               : snapToModelBox(modelBox(section.frame, section.modelBottom), held, SnapReach);
            }
            if (!taken || taken->X != now->X || taken->Y != now->Y)
                return moved + ", not to the pointer plus the keys' offset " + std::to_string(before.offset.X) + "," +
                       std::to_string(before.offset.Y) + (before.snapping ? " nor onto what snapping takes" : "");
            reached_.vertexSnapped = 1;
        }
        return {};
    }

    Vertex heldAt(Vertex offset) const
    {
        return {static_cast<Integer>(editor.mouse.MouseX + offset.X),
                static_cast<Integer>(editor.mouse.MouseY + offset.Y)};
    }

    int dragLineOf(int slot) const
    {
        for (int l = 1; l <= editor.store.CadLineCount; ++l)
            for (int j = 1; j <= editor.store.CadLines[l].PointCount; ++j)
                if (editor.store.CadLines[l].PointIds[j] == slot)
                    return l;
        return 0;
    }

    static std::optional<Vertex> nudgeStep(const Step& s)
    {
        if (s.kind != Kind::Click)
            return std::nullopt;
        switch (s.control) {
        case Command::NudgeLeft: return Vertex{-1, 0};
        case Command::NudgeRight: return Vertex{1, 0};
        case Command::NudgeUp: return Vertex{0, -1};
        case Command::NudgeDown: return Vertex{0, 1};
        case Command::NudgeLeftFar: return Vertex{-10, 0};
        case Command::NudgeRightFar: return Vertex{10, 0};
        case Command::NudgeUpFar: return Vertex{0, -10};
        case Command::NudgeDownFar: return Vertex{0, 10};
        default: return std::nullopt;
        }
    }

    // The whole step, or as much of it as leaves the vertex inside the
    // canvas; nothing along the other axis.
    bool movedByStep(Vertex was, Vertex now, Vertex step) const
    {
        const Frame& f = editor.section.frame;
        const auto along = [](int from, int to, int full, double size) {
            const int last = static_cast<int>(std::ceil(size)) - 1;
            if (full == 0)
                return to == from;
            const int whole = from + full;
            return to == whole || (to == (full < 0 ? 0 : last) && to * full < whole * full && (to - from) * full > 0);
        };
        return along(was.X, now.X, step.X, f.width) && along(was.Y, now.Y, step.Y, f.height);
    }

    std::string refusedWriteKeepsTheDrawing(const Step& s, const Before& before)
    {
        if (s.kind != Kind::Click || s.control != Command::WriteAndEnd)
            return {};
        // A larger section beyond the export file's limits is refused before any writing.
        if (exportLimitsFault(editor.store)) {
            if (offered_.size() != before.offered)
                return "the writer was offered a drawing beyond the export file's limits";
        } else if (offered_.size() != before.offered + 1 || offered_.back() != lastExport_) {
            return "the writer was not offered the export of the drawing";
        }
        if (lastExport_ != before.exportText)
            return "the drawing changed";
        reached_.writeRefused = 1;
        return {};
    }

    // A click that leaves a drag going has picked up the vertex the drag
    // registers name (or kept the one it had).
    void followTheDrag(const Step& s)
    {
        if (!editor.modes.DraggingPoint)
            dragSlot_ = 0;
        else if (s.kind == Kind::CanvasDown)
            dragSlot_ = namedDragSlot(editor);
    }

    void noteReached(const Step& s, const Before& before)
    {
        const ModeFlags& m = editor.modes;
        const std::string& prompt = editor.controls.UserMustSee;
        const int vertices = totalVertices(editor.store);
        const bool historyStep = isHistoryStep(s);
        reached_.undone |= historyStep && editor.controls.ConcludingInfo == UndoneMessage;
        reached_.redone |= historyStep && editor.controls.ConcludingInfo == RedoneMessage;
        if (historyStep)
            return;
        reached_.pointEditing |= m.PointEditing;
        reached_.dragging |= m.DraggingPoint;
        reached_.vertexInserted |= s.kind == Kind::CanvasDown && !before.adding && vertices > before.vertices;
        reached_.vertexDeleted |= s.kind == Kind::CanvasDown && vertices < before.vertices;
        reached_.vertexMoved |= vertices == before.vertices && editor.store.CadLineCount == before.lines &&
                                lastExport_ != before.exportText;
        reached_.lineDeleted |= editor.store.CadLineCount < before.lines;
        reached_.zoomApplied |= before.zoomArmed && !editor.zoom.ZoomArmed && editor.mouse.MouseButton == 1;
        reached_.vertexLimit |= prompt.rfind("too many Line points", 0) == 0;
        reached_.poolFull |= prompt == PoolFullMessage;
        reached_.pictureOpened |= editor.section.picture.has_value();
        reached_.frameSet |= !(editor.section.frame == start_.section.frame);
        reached_.lineLimit |= prompt.rfind("Too many general Lines", 0) == 0;
    }

    void press(Command c)
    {
        const CommandRow& row = rowOf(c);
        if (mayRun(editor, row.rule))
            reached_.commandsRun[static_cast<std::size_t>(c)] = 1;
        // A handler run while its button is off: as a click a widget should
        // have swallowed, still inside the undo bracket.
        if (!obeyButtons && row.rule.when == RunsWhen::ButtonEnabled)
            runAsEdit(
                editor, [&] { row.run(editor); }, row.rule.changes);
        else
            runCommand(editor, c);
    }

    std::string exportText() const
    {
        try {
            return buildCadExportText(editor.store);
        } catch (const RuntimeFault& fault) {
            return std::string("fault: ") + fault.what();
        }
    }

    void locate(const Event& e, double& x, double& y) const
    {
        const auto vs = drawingVertices(editor.store);
        switch (e.anchor) {
        case Anchor::Absolute:
            x = e.a;
            y = e.b;
            return;
        case Anchor::Vertex:
            if (!vs.empty()) {
                const Vertex v = vs[static_cast<std::size_t>(e.pick) % vs.size()].first;
                x = v.X + e.a;
                y = v.Y + e.b;
                return;
            }
            break;
        case Anchor::Segment: {
            std::vector<std::size_t> starts;
            for (std::size_t k = 0; k + 1 < vs.size(); ++k) {
                if (vs[k].second)
                    starts.push_back(k);
            }
            if (!starts.empty()) {
                const std::size_t k = starts[static_cast<std::size_t>(e.pick) % starts.size()];
                x = (vs[k].first.X + vs[k + 1].first.X) / 2.0 + e.a;
                y = (vs[k].first.Y + vs[k + 1].first.Y) / 2.0 + e.b;
                return;
            }
            break;
        }
        case Anchor::LineBox: {
            // The vertices of one line are a run of vs ending in a "last on its line" mark.
            std::vector<std::pair<std::size_t, std::size_t>> lines;
            for (std::size_t k = 0, first = 0; k < vs.size(); ++k) {
                if (!vs[k].second) {
                    lines.push_back({first, k});
                    first = k + 1;
                }
            }
            if (!lines.empty()) {
                const auto [first, last] = lines[static_cast<std::size_t>(e.pick) % lines.size()];
                int minX = vs[first].first.X, maxX = minX, minY = vs[first].first.Y, maxY = minY;
                for (std::size_t k = first; k <= last; ++k) {
                    minX = std::min<int>(minX, vs[k].first.X);
                    maxX = std::max<int>(maxX, vs[k].first.X);
                    minY = std::min<int>(minY, vs[k].first.Y);
                    maxY = std::max<int>(maxY, vs[k].first.Y);
                }
                x = minX + e.a * (maxX - minX);
                y = minY + e.b * (maxY - minY);
                return;
            }
            break;
        }
        case Anchor::LastPointer: break;
        }
        // Nothing to aim at yet: stay near the pointer.
        const bool offsets = e.anchor != Anchor::LineBox;
        x = lastX_ + (offsets ? e.a : 0);
        y = lastY_ + (offsets ? e.b : 0);
    }

public:
    // False: a command button's handler runs even while the button is off.
    bool obeyButtons = true;

private:
    std::string lastExport_;
    DrawingSnapshot start_;
    std::set<std::string> settled_; // every drawing that stood with no edit under way
    int asked_ = 0;
    int exports_ = 0;
    int dragSlot_ = 0;           // slot of the vertex picked up, while a drag lasts
    long long centis_ = 3600000; // 10:00 in the morning
    int endCalls_ = 0;
    std::vector<std::string> offered_;
    double lastX_ = 392;
    double lastY_ = 221;
    Reached reached_;
};

// Changes undone and redone at once, by what they did to the line count.
struct ChangesChecked {
    long linesAdded = 0;
    long linesRemoved = 0;
    long linesKept = 0;
};

// With changes given, each change a step completes is undone at once, then
// redone, so that the sequence carries on with the drawing it made.
void runSequence(const std::vector<Event>& events, bool honourDisabled, Reached* reached,
                 ChangesChecked* changes = nullptr)
{
    Session session;
    session.obeyButtons = honourDisabled;
    std::vector<Step> delivered;
    const auto fail = [&](const std::string& problem) {
        std::ostringstream os;
        os << problem << "\nafter the steps:\n" << listSteps(delivered);
        RC_FAIL(os.str());
    };
    const auto deliver = [&](const Step& step) {
        delivered.push_back(step);
        if (const std::string problem = session.deliver(step); !problem.empty())
            fail(problem);
    };
    // The export text stands for the drawing: every line and vertex, in order.
    const auto drawing = [&] { return buildCadExportText(session.editor.store); };
    // The drawing when no change was under way: no line being added, no drag.
    std::string settled = drawing();
    for (const Event& e : events) {
        for (const Step& step : session.resolve(e)) {
            // A disabled button ignores its click; any other command's own
            // rule refuses it, which the checks hold to as well.
            if (honourDisabled && step.kind == Kind::Click &&
                rowOf(step.control).rule.when == RunsWhen::ButtonEnabled && !session.enabled(step.control))
                continue;
            const bool draggingBefore = session.editor.modes.DraggingPoint;
            const std::string drawingBefore = changes ? drawing() : std::string();
            deliver(step);
            if (!changes || session.editor.modes.AddingLine || session.editor.modes.DraggingPoint)
                continue;
            // "Delete this Line" during a drag (offered again by "Select this
            // Line") completes two changes: the drag cut short, then the delete.
            if (draggingBefore && step.kind == Kind::Click && step.control == Command::Button4)
                settled = drawingBefore;
            const std::string now = drawing();
            // Another section in place begins a history of its own: nothing to undo into.
            const bool anotherSection = step.kind == Kind::Click && replacesDrawing(step.control);
            if (!isHistoryStep(step) && !anotherSection && now != settled) {
                const int linesAfter = session.editor.store.CadLineCount;
                deliver(click(Command::Undo));
                if (drawing() != settled)
                    fail("Undo right after a change did not give back the drawing before it");
                const int linesBefore = session.editor.store.CadLineCount;
                deliver(click(Command::Redo));
                if (drawing() != now)
                    fail("Redo right after an Undo did not give back the drawing before the Undo");
                (linesAfter > linesBefore   ? changes->linesAdded
                 : linesAfter < linesBefore ? changes->linesRemoved
                                            : changes->linesKept)++;
            }
            settled = drawing();
        }
    }
    if (reached)
        reached->add(session.reached());
}

// ------------------------------------------------------------ properties

// RapidCheck sets how many runs a property gets only through its detail
// namespace, which is not its public interface; both properties whose run
// count matters go through here. Fails the test with RapidCheck's report of
// the shrunk case; returns how many runs passed.
int checkProperty(const char* id, const char* description, int minRuns, const std::function<void()>& property)
{
    rc::detail::TestParams params = rc::detail::configuration().testParams;
    params.maxSuccess = std::max(params.maxSuccess, minRuns);
    params.maxSize = MaxEvents;
    rc::detail::TestMetadata metadata;
    metadata.id = id;
    metadata.description = description;
    const auto result = rc::detail::checkTestable(property, metadata, params);
    std::ostringstream message;
    rc::detail::printResultMessage(result, message);
    EXPECT_TRUE(result.is<rc::detail::SuccessResult>()) << message.str();
    return result.is<rc::detail::SuccessResult>() ? result.get<rc::detail::SuccessResult>().numSuccess : 0;
}

// The run count is set here rather than left to RC_PARAMS, so that CI always
// sees at least 2000 sequences; a seed given in RC_PARAMS still applies.
TEST(RandomSequences, TwoThousandSequencesKeepTheStoreSoundAndTheExportTrue)
{
    Reached reached;
    const int runs = checkProperty("RandomSequences/TwoThousandSequencesKeepTheStoreSoundAndTheExportTrue",
                                   "event sequences, disabled buttons ignoring their clicks", MinSequences,
                                   [&reached] { runSequence(*eventSequence(), true, &reached); });
    ASSERT_GE(runs, MinSequences);
    std::cout << reached << "\n";
    // A generator that no longer reaches the editing code would pass quietly.
    EXPECT_GT(reached.dragging, 0);
    EXPECT_GT(reached.vertexMoved, 0);
    EXPECT_GT(reached.vertexInserted, 0);
    EXPECT_GT(reached.vertexDeleted, 0);
    EXPECT_GT(reached.lineDeleted, 0);
    EXPECT_GT(reached.undone, 0);
    EXPECT_GT(reached.redone, 0);
    EXPECT_GT(reached.vertexNudged, 0);
    EXPECT_GT(reached.vertexSnapped, 0);
    EXPECT_GT(reached.pictureOpened, 0);
    EXPECT_GT(reached.frameSet, 0);
    // Every command ran, from the table, with its own rule holding. The keys
    // of a held vertex share the few sequences that hold one: as many as the
    // table has commands, a given one of them can miss 2,000 sequences by
    // chance, so together they must run, and move a vertex (above).
    long heldKeysRun = 0;
    for (Command c : pressableCommands()) {
        const long run = reached.commandsRun[static_cast<std::size_t>(c)];
        if (rowOf(c).rule.when == RunsWhen::VertexHeld)
            heldKeysRun += run;
        else
            EXPECT_GT(run, 0) << rowOf(c).name << " never ran";
    }
    EXPECT_GT(heldKeysRun, 0);
}

// A disabled button normally swallows its click; the core must stay sound
// when a handler runs anyway.
RC_GTEST_PROP(RandomSequences, HandlersCalledWhileDisabledKeepTheStoreSound, ())
{
    runSequence(*eventSequence(), false, nullptr);
}

// Every change a step completes (a finished line, a deleted line, a drop, a
// right-click delete, a drag cut short) is undone at once and redone: Undo
// gives back the drawing before the change, Redo the drawing before the Undo.
TEST(RandomSequences, UndoAndRedoRightAfterEachChangeGiveBackTheDrawingsBeforeThem)
{
    ChangesChecked changes;
    // Edits of vertices are the rarest changes: enough runs that they come up.
    const int runs = checkProperty("RandomSequences/UndoAndRedoRightAfterEachChangeGiveBackTheDrawingsBeforeThem",
                                   "event sequences, each change undone and redone at once", 400,
                                   [&changes] { runSequence(*eventSequence(), true, nullptr, &changes); });
    ASSERT_GT(runs, 0);
    std::cout << "changes undone and redone: " << changes.linesAdded << " adding a line, " << changes.linesRemoved
              << " removing one, " << changes.linesKept << " keeping the lines\n";
    EXPECT_GT(changes.linesAdded, 0);
    EXPECT_GT(changes.linesRemoved, 0);
    EXPECT_GT(changes.linesKept, 0);
}

// ------------------------------------------------------ regression cases

// Delivers the steps of a case one by one, stopping at the first problem.
void expectSound(const std::vector<Step>& steps)
{
    Session session;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const std::string problem = session.deliver(steps[k]);
        ASSERT_EQ(problem, "") << "at step " << k + 1 << ": " << steps[k];
    }
}

//  line 1:  A(100,100)-----B(200,150)-----C(300,120)
// B is picked up; "Select this Line" and "Edit a line point" are pressed
// during the drag; a right click deletes A, and the same click drops: C, not
// B, jumps to the click.
TEST(RandomSequencesFound, DeletingAnEarlierVertexDuringADragMovesOnlyThePickedVertex)
{
    expectSound({
        click(Command::Button1), down(1, 100, 100),       up(1, 100, 100),   down(1, 200, 150),
        up(1, 200, 150),         down(1, 300, 120),       up(1, 300, 120),   click(Command::Button3),
        click(Command::Button2), down(1, 250, 130),       up(1, 250, 130), // inside the box: line 1 on offer
        click(Command::Button2), click(Command::Button3), down(1, 198, 146), up(1, 198, 146), // picks B up
        click(Command::Button2), click(Command::Button3), down(2, 110, 105), up(2, 110, 105), // deletes A, drops
    });
}

// As RapidCheck shrank it: a vertex inserted during point editing is being
// dragged (line 1, position 4); "Done point editing" does nothing during the
// drag, "Select this Line" and "Edit a line point" turn point editing on
// again, and a right click deletes vertex 2 of line 1. The drop then moves the
// vertex that slid into position 4 (212,101) instead of the one picked up.
TEST(RandomSequencesFound, RightClickDeleteDuringAnInsertDragMovesOnlyThePickedVertex)
{
    expectSound({
        click(Command::Button1), down(1, 392, 221),       up(1, 392, 221),         down(1, 332, 181),
        up(1, 332, 181),         down(1, 272, 141),       up(1, 272, 141),         down(1, 212, 101),
        up(1, 212, 101),         down(1, 152, 61),        up(1, 152, 61),          click(Command::Button3),
        click(Command::Button1), down(1, 390, 221),       up(1, 390, 221),         down(1, 330, 223.5),
        up(1, 330, 223.5),       click(Command::Button3), click(Command::Button2), down(3, 154.5, 62.5),
        click(Command::Button2), click(Command::Button3), down(1, 392, 221),       up(1, 392, 221),
        down(1, 331.25, 223),    up(1, 331.25, 223),      down(1, 271.25, 198.75), up(1, 271.25, 198.75),
        down(1, 211.25, 174.5),  up(1, 211.25, 174.5),    click(Command::Button3), click(Command::Button2),
        click(Command::Button3), down(2, 358, 199),
    });
}

// As RapidCheck shrank it, from the property that ignores enabled states (the
// one click on a disabled button, Button1, does nothing). A vertex inserted
// at (360,222) is being dragged; "Edit a line point" turns point editing on
// during the drag, and a right click nearest the middle of segment 2-3
// deletes that segment's first vertex: the dragged one itself. The drop then
// moves the vertex that slid into its position, (330,224).
TEST(RandomSequencesFound, DeletingTheDraggedVertexMovesNoOtherVertex)
{
    expectSound({
        click(Command::Button1), down(1, 390, 221),       up(1, 390, 221),         down(1, 330, 223.5),
        up(1, 330, 223.5),       click(Command::Button3), click(Command::Button2), move(390, 219.5, 3),
        down(2, 384, 221.5),     click(Command::Button2), up(0, 330, 221),         click(Command::Button3),
        down(1, 360, 221.5),     click(Command::Button2), click(Command::Button1), down(2, -200, -200),
        up(2, -200, -200),       click(Command::Button3), down(2, 341, 221.5),
    });
}

// As RapidCheck shrank it: a vertex is picked up, "Select this Line" offers
// "Delete this Line" during the drag, and a click on the canvas takes the
// offer back but leaves the button enabled. Pressed then, it does nothing, so
// the drag, inserted vertex and all, stays one change: Undo after the drop
// gives back the drawing before the drag, not the inserted vertex.
TEST(RandomSequencesFound, AStaleDeleteThisLineDuringADragLeavesTheDragOneChange)
{
    Session session;
    const auto deliverAll = [&](const std::vector<Step>& steps) {
        for (const Step& step : steps)
            ASSERT_EQ(session.deliver(step), "") << step;
    };
    deliverAll({
        click(Command::Button1), down(1, 386, 215),       up(1, 386, 215),         down(1, 326, 175),
        up(1, 326, 175),         click(Command::Button3), click(Command::Undo),    click(Command::Redo),
        click(Command::Button2), down(1, 354, 193),       up(1, 354, 193),         click(Command::Button2),
        click(Command::Button3), down(1, 354, 187),       up(1, 354, 187),         down(5, 348, 187),
        click(Command::Undo),    click(Command::Redo),    click(Command::Button2), move(326, 175),
    });
    const std::string beforeDrag = buildCadExportText(session.editor.store);
    deliverAll({down(1, 327.25, 187), up(1, 327.25, 187), click(Command::Button4), down(0, 386, 215)});
    ASSERT_FALSE(session.editor.modes.DraggingPoint);
    ASSERT_NE(buildCadExportText(session.editor.store), beforeDrag);
    deliverAll({click(Command::Undo)});
    EXPECT_EQ(buildCadExportText(session.editor.store), beforeDrag);
}

} // namespace
} // namespace vrex
