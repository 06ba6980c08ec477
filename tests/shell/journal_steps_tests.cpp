// The journal's life as the user and the disk meet it: what is written when,
// what a start finds and says, bringing a drawing back and dropping it, and
// what a clean end removes. The files are a fake that records its calls.

#include "editor_fixture.h"
#include "fake_environment.h"

#include "export/cad_export.h"
#include "export/cad_import.h"
#include "export/section_document.h"
#include "shell/command_table.h"
#include "shell/drawing_files.h"
#include "shell/event_boundary.h"
#include "shell/journal_steps.h"
#include "shell/precise_editing.h"
#include "shell/program_end.h"
#include "shell/undo_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vrex {
namespace {

using support::Points;

// Implements JournalFiles in memory. Each override either records its call or returns a field the
// test sets, so a test chooses what a start finds and then checks what was written, claimed,
// dropped, removed or kept.
struct FakeJournal : JournalFiles {
    // Records the folder the journal was started in; startFailure is returned as the reason it
    // could not start, and nullopt means started.
    std::optional<std::string> start(const std::string& f) override
    {
        folder = f;
        return startFailure;
    }
    std::vector<JournalLeftover> leftovers() override { return found; }
    int leftoversRemoved() override { return removedAtStart; }
    bool anotherCopyRunning() override { return another; }
    // Paths in heldElsewhere count as held by another running copy and are refused; others are
    // recorded in the order claimed.
    bool claim(const std::string& path) override
    {
        if (heldElsewhere.contains(path))
            return false;
        claimed.push_back(path);
        return true;
    }
    // A path with no contents reads as absent, with a reason the bring-back message can show.
    FileStart read(const std::string& path) override
    {
        const auto found = contents.find(path);
        if (found == contents.end())
            return {std::nullopt, "No such file or directory"};
        return {found->second, {}};
    }
    // Every journal text written is kept in order; tests look at the last one.
    void write(const std::string& content) override { writes.push_back(content); }
    void drop(const std::string& path) override { dropped.push_back(path); }
    // A clean end, which removes the journal, and an end that keeps it each have their own
    // counter. Both record which brought-back leftovers they were given.
    void removeAll(const std::vector<std::string>& broughtBack) override
    {
        ++removals;
        removedLeftovers = broughtBack;
    }
    void keep(const std::vector<std::string>& broughtBack) override
    {
        ++keeps;
        removedLeftovers = broughtBack;
    }

    std::optional<std::string> startFailure;
    std::vector<JournalLeftover> found;
    std::map<std::string, std::string> contents;
    std::set<std::string> heldElsewhere;
    std::vector<std::string> claimed;
    // What leftoversRemoved reports, for the notice's count of old journals removed at start.
    int removedAtStart = 0;
    int keeps = 0;
    bool another = false;
    std::string folder;
    std::vector<std::string> writes;
    std::vector<std::string> dropped;
    int removals = 0;
    std::vector<std::string> removedLeftovers;
};

// The export text of the given lines, built in a fresh store.
std::string exportOf(const std::vector<Points>& lines)
{
    PolylineStore store;
    for (const Points& line : lines)
        support::addLine(store, line);
    return buildCadExportText(store);
}

// The lines a journal's text holds, one line of text each, as a test
// compares them; "(not a journal)" for a text that holds none.
std::string linesIn(std::string_view journal)
{
    PolylineStore store;
    // A journal can hold either a section document or export text; looksLikeDocument picks the
    // reader, and a failed read of either kind gives the "(not a journal)" text.
    if (looksLikeDocument(journal)) {
        auto read = readDocumentJson(journal, {}, false, Frame{0, 785, 0, 442, 785, 442, std::nullopt});
        if (!std::holds_alternative<SectionDocument>(read))
            return "(not a journal)";
        store = std::get<SectionDocument>(std::move(read)).store;
    } else {
        auto read = readCadExportText(journal);
        if (!std::holds_alternative<PolylineStore>(read))
            return "(not a journal)";
        store = std::get<PolylineStore>(std::move(read));
    }
    std::string text;
    // One text line per drawing line, listing each vertex as X,Y. Points are reached 1-based
    // through the line's PointIds into CadPoints.
    for (int i = 1; i <= store.CadLineCount; ++i) {
        text += "line " + std::to_string(i) + ":";
        for (int j = 1; j <= store.CadLines[i].PointCount; ++j) {
            const CadPoint& p = store.CadPoints[store.CadLines[i].PointIds[j]];
            text += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
        }
        text += "\n";
    }
    return text;
}

// Expected lines go through the same export and read as the journal, so both sides of a comparison
// are text made the same way.
std::string linesOf(const std::vector<Points>& lines) { return linesIn(exportOf(lines)); }

//  line 1: (100,100)-----(200,150)-----(300,120)
const Points Line1 = {{100, 100}, {200, 150}, {300, 120}};
//  line 2: (400,300)-----(500,350)
const Points Line2 = {{400, 300}, {500, 350}};

// A started editor with a journal whose events all pass the event boundary,
// as the front delivers them.
class Journal : public ::testing::Test {
protected:
    Journal() { wire(); }

    // A fresh editor on the same canvas, clock and files.
    void wire()
    {
        // The canvas, clock, vars and files are fixture fields that outlive the editor. A test can
        // therefore replace files or vars and call wire again for a fresh editor on them; the
        // shared pointer is copied into services, so a new fake is only seen after wire.
        editor = Editor{canvas};
        // The clock is read through the fixture on each call, so clock += 1 in a test changes the
        // time the editor sees.
        editor.services.timeOfDay = [this] { return clock; };
        editor.services.environment = support::environmentReading(vars);
        editor.services.journal = files;
        editor.services.exitProgram = [this] { ++ended; };
        // Writes of the export file succeed unless a test swaps this out.
        editor.services.writeWholeFile = [](const std::string&, const std::string&) {
            return std::optional<std::string>{};
        };
    }

    void start()
    {
        // Both run in one event, the journal started after the start-up sequence, as the front
        // delivers them.
        handleEvent(editor, [this] {
            StartUpSequence(editor);
            StartJournal(editor);
        });
    }

    template <typename Handler>
    void event(Handler&& handler)
    {
        // Every helper goes through handleEvent, the event boundary, so journal writes follow
        // events as they would in the running program.
        handleEvent(editor, handler);
    }
    // Button 1 by default; button 2 is used in point editing to delete a vertex.
    void tap(double x, double y, int button = 1)
    {
        event([&] { support::tap(editor, x, y, button); });
    }
    void press(Command command)
    {
        event([&] { runCommand(editor, command); });
    }
    // Button1 begins a line, each point is tapped as a vertex, and Button3 finishes it.
    void addLine(const Points& points)
    {
        press(Command::Button1);
        for (auto [x, y] : points)
            tap(x, y);
        press(Command::Button3);
    }
    std::vector<Points> drawing() const
    {
        std::vector<Points> lines;
        for (int i = 1; i <= editor.store.CadLineCount; ++i)
            lines.push_back(support::vertices(editor, i));
        return lines;
    }
    // The lines of the journal last written.
    std::string lastWritten() const { return files->writes.empty() ? "" : linesIn(files->writes.back()); }

    // Only HOME is set, so the journal folder is /home/ann/.local/state/vrex-graphics.
    std::map<std::string, std::string> vars{{"HOME", "/home/ann"}};
    std::shared_ptr<FakeJournal> files = std::make_shared<FakeJournal>();
    double clock = 36000;
    int ended = 0;
    support::RecordingCanvas canvas;
    Editor editor{canvas};
};

// An absolute XDG_STATE_HOME replaces HOME/.local/state, and a relative one is ignored. No HOME,
// or an empty one, gives no folder. With Windows paths only LOCALAPPDATA counts, so HOME alone
// gives none.
TEST(JournalFolderLocks, FollowsTheStateFolderOfTheSystem)
{
    struct Case {
        std::map<std::string, std::string> vars;
        bool windows;
        std::optional<std::string> folder;
    };
    const Case cases[] = {
        {{{"HOME", "/home/ann"}}, false, "/home/ann/.local/state/vrex-graphics"},
        {{{"HOME", "/home/ann"}, {"XDG_STATE_HOME", "/var/ann"}}, false, "/var/ann/vrex-graphics"},
        // A relative one is to be ignored.
        {{{"HOME", "/home/ann"}, {"XDG_STATE_HOME", "state"}}, false, "/home/ann/.local/state/vrex-graphics"},
        {{}, false, std::nullopt},
        {{{"HOME", ""}}, false, std::nullopt},
        {{{"LOCALAPPDATA", "C:\\Users\\ann\\AppData\\Local"}, {"HOME", "/home/ann"}},
         true,
         "C:\\Users\\ann\\AppData\\Local\\vrex-graphics"},
        {{{"HOME", "/home/ann"}}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        Services services;
        services.environment = support::environmentOf(c.vars);
        services.windowsPaths = c.windows;
        EXPECT_EQ(journalFolder(services), c.folder) << (c.folder ? *c.folder : "(none)");
    }
}

TEST_F(Journal, AStartWithNoLeftoverIsTheStartWithoutAJournal)
{
    // An editor started without a journal: with no leftover, the journal's start must leave the
    // controls exactly as this one has them.
    support::StartedEditor plain;
    start();
    EXPECT_EQ(files->folder, "/home/ann/.local/state/vrex-graphics");
    EXPECT_EQ(editor.controls, plain.editor.controls);
    EXPECT_TRUE(files->writes.empty()) << "nothing changed yet";
}

// Every kind of change replaces the journal with the drawing as it stands,
// a line being added with the vertices clicked so far; what changes nothing
// writes nothing.
TEST_F(Journal, EveryChangeAndOnlyAChangeIsWrittenAsTheSection)
{
    start();
    // A move changes nothing, so nothing is written.
    event([&] { support::move(editor, 50, 50); });
    EXPECT_TRUE(files->writes.empty());

    press(Command::Button1);
    tap(100, 100);
    tap(200, 150);
    EXPECT_EQ(lastWritten(), linesOf({{{100, 100}, {200, 150}}})) << "the line being added, so far";
    tap(300, 120);
    // Each tapped vertex was written already, so finishing the line must add no write.
    const std::size_t afterClicks = files->writes.size();
    press(Command::Button3);
    EXPECT_EQ(files->writes.size(), afterClicks) << "finishing the line changed nothing more";
    EXPECT_EQ(lastWritten(), linesOf({Line1}));

    press(Command::Button1);
    tap(400, 300);
    press(Command::Cancel);
    EXPECT_EQ(lastWritten(), linesOf({Line1})) << "a cancelled line is gone from the journal too";

    addLine(Line2);
    EXPECT_EQ(lastWritten(), linesOf({Line1, Line2}));
    // Undo and Redo each change the drawing and so each rewrite the journal.
    event([&] { runCommand(editor, Command::Undo); });
    EXPECT_EQ(lastWritten(), linesOf({Line1}));
    event([&] { runCommand(editor, Command::Redo); });
    EXPECT_EQ(lastWritten(), linesOf({Line1, Line2}));

    // Line 1 deleted: select it, then "Delete this Line".
    press(Command::Button2);
    tap(150, 130);
    press(Command::Button2);
    press(Command::Button4);
    EXPECT_EQ(lastWritten(), linesOf({Line2}));

    // Choosing and cancelling leave the write count as it was.
    const std::size_t before = files->writes.size();
    press(Command::Button2);
    press(Command::Cancel);
    EXPECT_EQ(files->writes.size(), before) << "choosing and cancelling changes nothing";
}

TEST_F(Journal, AVertexMovedInPointEditingIsWrittenWhereItIsDropped)
{
    start();
    addLine(Line1);
    press(Command::Button2);
    tap(150, 130);
    press(Command::Button2);
    press(Command::Button3);
    tap(295, 122, 2); // deletes (300,120)
    EXPECT_EQ(lastWritten(), linesOf({{{100, 100}, {200, 150}}}));
    clock += 1;
    // The clock is moved before this tap and before the move that follows, so each comes at its
    // own time of day.
    tap(199, 149); // picks (200,150)
    clock += 1;
    event([&] { support::move(editor, 230, 170); });
    tap(240, 140); // drops
    // The vertex goes where the dropping tap is, (240,140), not where the last move was,
    // (230,170).
    EXPECT_EQ(lastWritten(), linesOf({{{100, 100}, {240, 140}}}));
}

TEST_F(Journal, AJournalThatCannotBeWrittenIsSaidOnceAndTheProgramGoesOn)
{
    start();
    addLine(Line1);
    // The failure goes to the status line. A later move clears the status line, but JournalNotice
    // keeps the text.
    event([&] { JournalNotWritten(editor, "No space left on device"); });
    EXPECT_EQ(editor.controls.ConcludingInfo, "Could not write the journal of the drawing: No space left on device");
    event([&] { support::move(editor, 230, 170); });
    EXPECT_EQ(editor.controls.JournalNotice, "Could not write the journal of the drawing: No space left on device")
        << "the notice keeps what the next move takes from the status line";
    editor.controls.ConcludingInfo = "later";
    // The same failure again, with the status line since changed to "later", is not said a second
    // time.
    event([&] { JournalNotWritten(editor, "No space left on device"); });
    EXPECT_EQ(editor.controls.ConcludingInfo, "later");
    addLine(Line2);
    EXPECT_EQ(drawing(), (std::vector<Points>{Line1, Line2}));
    // Later changes are still written after a failed write.
    EXPECT_EQ(lastWritten(), linesOf({Line1, Line2})) << "later changes are still tried";
}

TEST_F(Journal, NoStateFolderIsSaidAtTheFirstChangeOnce)
{
    struct Case {
        std::map<std::string, std::string> vars;
        std::optional<std::string> startFailure;
        std::string said;
        bool windows = false;
    };
    // No HOME, no LOCALAPPDATA with Windows paths, and a folder that start refuses. Each must be
    // said only at the first change, with the reason.
    const Case cases[] = {
        {{}, std::nullopt, "Could not keep a journal of the drawing: no state folder (HOME is not set)"},
        {{{"HOME", "C:\\Users\\ann"}},
         std::nullopt,
         "Could not keep a journal of the drawing: no state folder (LOCALAPPDATA is not set)",
         true},
        {{{"HOME", "/home/ann"}},
         "Permission denied",
         "Could not keep a journal of the drawing in /home/ann/.local/state/vrex-graphics: Permission denied"},
    };
    for (const Case& c : cases) {
        // vars and the fake are replaced, then wire builds an editor on them; without wire the
        // editor would still hold the old fake.
        vars = c.vars;
        files = std::make_shared<FakeJournal>();
        files->startFailure = c.startFailure;
        wire();
        editor.services.windowsPaths = c.windows;
        start();
        // A bare start says nothing, since no change is at stake yet.
        EXPECT_NE(editor.controls.ConcludingInfo, c.said) << "not said before anything is at stake";
        press(Command::Button1); // the new line is the first change
        EXPECT_EQ(editor.controls.ConcludingInfo, c.said);
        editor.controls.ConcludingInfo = "later";
        press(Command::Cancel);
        EXPECT_EQ(editor.controls.ConcludingInfo, "later") << "said once";
        EXPECT_EQ(editor.controls.JournalNotice, c.said) << "and kept in the notice";
        EXPECT_TRUE(files->writes.empty());
        // With no journal started, Quit neither removes nor keeps one.
        press(Command::Quit);
        EXPECT_EQ(files->removals + files->keeps, 0);
    }
}

TEST_F(Journal, ACleanEndRemovesTheJournalAndAnyOtherEndLeavesIt)
{
    start();
    addLine(Line1);
    // The first Write && End has its write fail; it must neither end nor remove the journal, which
    // still holds the only copy of the drawing.
    vars["USERPROFILE"] = "/nonexistent";
    editor.services.writeWholeFile = [](const std::string&, const std::string&) {
        return std::optional<std::string>{"No such file or directory"};
    };
    press(Command::WriteAndEnd);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(files->removals, 0) << "the drawing is nowhere else";

    editor.services.writeWholeFile = [](const std::string&, const std::string&) {
        return std::optional<std::string>{};
    };
    // Once the write succeeds, the program ends and the journal is removed exactly once.
    press(Command::WriteAndEnd);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(files->removals, 1);
}

// END loses nothing: a drawing with changes never written to the export
// file nor opened from it keeps its journal for the next start.
TEST_F(Journal, EndKeepsTheJournalOnlyOfADrawingWithChangesNotWritten)
{
    // Each case runs its steps and then Quit. kept says whether the journal must be kept (keeps 1)
    // or removed (removals 1).
    struct Case {
        const char* what;
        std::function<void()> before;
        bool kept;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, false},
        {"a line drawn", [this] { addLine(Line1); }, true},
        {"drawn, then written",
         [this] {
             addLine(Line1);
             press(Command::WriteWithoutEnding);
         },
         false},
        {"written, then drawn again",
         [this] {
             addLine(Line1);
             press(Command::WriteWithoutEnding);
             addLine(Line2);
         },
         true},
        {"opened from a file", [this] { event([&] { OpenDrawing(editor, "/a.csv", exportOf({Line1})); }); }, false},
        // Snapping is how the user works, not work to lose.
        {"snapping turned on", [this] { press(Command::ToggleSnapping); }, false},
        {"written, then snapping turned on",
         [this] {
             addLine(Line1);
             press(Command::WriteWithoutEnding);
             press(Command::ToggleSnapping);
         },
         false},
        {"snapping on, then a line drawn",
         [this] {
             press(Command::ToggleSnapping);
             addLine(Line1);
         },
         true},
        {"a write that failed",
         [this] {
             addLine(Line1);
             editor.services.writeWholeFile = [](const std::string&, const std::string&) {
                 return std::optional<std::string>{"No space left on device"};
             };
             press(Command::WriteWithoutEnding);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fake and editor per case keep the counts from earlier cases out; ended is reset
        // at the end of the loop.
        files = std::make_shared<FakeJournal>();
        wire();
        start();
        c.before();
        press(Command::Quit);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(files->keeps, c.kept ? 1 : 0);
        EXPECT_EQ(files->removals, c.kept ? 0 : 1);
        ended = 0;
    }
}

TEST_F(Journal, ASecondCopySaysSoInTheStatusLine)
{
    // The fake reports another running copy. The start must say that both copies write the same
    // export file.
    files->another = true;
    vars["USERPROFILE"] = "/home/ann";
    start();
    EXPECT_EQ(editor.controls.ConcludingInfo,
              "Another copy is running; both write /home/ann/My Documents/Vrex-CAD-float.csv");
}

// Two leftovers are found, newest first: journal-7-2 holds Line1 and Line2, journal-5-1 holds
// Line2. The form answers "Don't save", so bringing one back replaces the screen without asking
// further.
class Leftovers : public Journal {
protected:
    Leftovers()
    {
        files->found = {
            {"/s/journal-7-2.csv", "2024-05-14 10:32"},
            {"/s/journal-5-1.csv", "2024-05-13 09:00"},
        };
        files->contents = {
            {"/s/journal-7-2.csv", exportOf({Line1, Line2})},
            {"/s/journal-5-1.csv", exportOf({Line2})},
        };
        // Asked about the drawing on the screen, the user lets it go.
        editor.services.askForm = [](const FormQuestion&) { return std::optional<FormAnswer>(FormAnswer{1, {}}); };
    }
};

TEST_F(Leftovers, TheNewestIsOfferedInANoticeThatStaysUntilTheUserActs)
{
    start();
    const std::string notice = editor.controls.JournalNotice;
    // The notice names the newest leftover, 2 lines, with its time and 1 older one. The prompt
    // line stays the start-up's own.
    EXPECT_EQ(notice, "A drawing was kept from a run that did not end: 2 lines, last changed 2024-05-14 10:32. "
                      "Ctrl+R brings it back, Ctrl+D drops it. Older ones: 1.");
    EXPECT_EQ(editor.controls.UserMustSee, "waiting for your next activity") << "the start-up as designed";
    addLine(Line1);
    event([&] { runCommand(editor, Command::Undo); });
    // Drawing and Undo leave the notice as it was, and nothing is dropped until the user acts.
    EXPECT_EQ(editor.controls.JournalNotice, notice);
    EXPECT_TRUE(files->dropped.empty());
}

// The drawing on the screen, never saved, is asked about first; not saved,
// it gives way to the one brought back, which begins a history of its own.
TEST_F(Leftovers, BringingBackAsksAboutChangesNotSavedReplacesTheSectionThenOffersTheNextOne)
{
    start();
    addLine({{10, 10}, {20, 20}});
    std::vector<std::string> asked;
    std::optional<FormAnswer> answer;
    // The form's answer starts as nullopt, so the first bring-back is cancelled and the drawing
    // stays.
    editor.services.askForm = [&](const FormQuestion& q) {
        asked.push_back(q.prompt);
        return answer;
    };
    event([&] { runCommand(editor, Command::BringBack); });
    EXPECT_EQ(asked, (std::vector<std::string>{"The new section has changes not saved. Save them first?"}));
    EXPECT_EQ(drawing(), (std::vector<Points>{{{10, 10}, {20, 20}}})) << "cancelled: as it was";
    answer = FormAnswer{1, {}}; // "Don't save"
    event([&] { runCommand(editor, Command::BringBack); });
    EXPECT_EQ(drawing(), (std::vector<Points>{Line1, Line2}));
    // The drawing brought back is written to this run's journal at once.
    EXPECT_EQ(lastWritten(), linesOf({Line1, Line2})) << "this run's journal holds it now";
    // The next older leftover, journal-5-1 with 1 line, is offered now, with no older count left
    // to give.
    EXPECT_EQ(editor.controls.JournalNotice, "A drawing was kept from a run that did not end: 1 line, last changed "
                                             "2024-05-13 09:00. Ctrl+R brings it back, Ctrl+D drops it.");
    EXPECT_TRUE(editor.controls.Button2.Enabled) << "the lines can be modified";
    EXPECT_TRUE(files->dropped.empty()) << "kept until a clean end";

    event([&] { runCommand(editor, Command::Undo); });
    EXPECT_EQ(drawing(), (std::vector<Points>{Line1, Line2})) << "the section before is not this one's history";

    // The drop takes the one on offer, journal-5-1, and clears the notice. A second drop and a
    // bring-back then find nothing to act on.
    event([&] { runCommand(editor, Command::DropLeftover); });
    EXPECT_EQ(files->dropped, (std::vector<std::string>{"/s/journal-5-1.csv"}));
    EXPECT_EQ(editor.controls.JournalNotice, "");
    event([&] { runCommand(editor, Command::DropLeftover); });
    event([&] { runCommand(editor, Command::BringBack); });
    EXPECT_EQ(files->dropped.size(), 1U) << "nothing more to drop";
    EXPECT_EQ(drawing(), (std::vector<Points>{Line1, Line2}));

    // Claims follow the order of offering: the newest at start, the next only when it came to be
    // offered.
    EXPECT_EQ(files->claimed, (std::vector<std::string>{"/s/journal-7-2.csv", "/s/journal-5-1.csv"}))
        << "each held only once offered";
    press(Command::Quit);
    // The drawing brought back was never written to the export file, so Quit keeps the journal and
    // passes the one brought back.
    EXPECT_EQ(files->keeps, 1) << "what came back was never written";
    EXPECT_EQ(files->removedLeftovers, (std::vector<std::string>{"/s/journal-7-2.csv"}));
}

TEST_F(Leftovers, BringingBackWaitsForTheEditorToBeIdle)
{
    start();
    press(Command::Button1);
    tap(10, 10);
    event([&] { runCommand(editor, Command::BringBack); });
    // While a line is being added, bringing back does nothing: the one-vertex line stays and the
    // mode is unchanged.
    EXPECT_EQ(drawing(), (std::vector<Points>{{{10, 10}}}));
    EXPECT_TRUE(editor.modes.AddingLine);
    press(Command::Button3);
    // Once Button3 finishes the line, bringing back replaces the drawing, with "Don't save"
    // answered by the fixture's form.
    event([&] { runCommand(editor, Command::BringBack); });
    EXPECT_EQ(drawing(), (std::vector<Points>{Line1, Line2}));
}

TEST_F(Leftovers, AJournalThatCannotBeReadIsRefusedAndStaysOffered)
{
    // The newest leftover gets a header followed by a record the reader cannot take. It is still
    // offered, described as a journal that cannot be read.
    files->contents["/s/journal-7-2.csv"] = "X,Y,Line,CADoCode\r\nsomething else\r\n";
    start();
    EXPECT_EQ(editor.controls.JournalNotice,
              "A drawing was kept from a run that did not end: a journal that cannot be read, last changed "
              "2024-05-14 10:32. Ctrl+R brings it back, Ctrl+D drops it. Older ones: 1.");
    addLine(Line1);
    event([&] { runCommand(editor, Command::BringBack); });
    // Bringing it back is refused: the drawing stays, and the prompt names record 2 and the
    // journal's path. Dropping it still works.
    EXPECT_EQ(drawing(), (std::vector<Points>{Line1}));
    EXPECT_TRUE(editor.controls.UserMustSee.starts_with("Could not bring back the drawing: record 2 cannot be read ("))
        << editor.controls.UserMustSee;
    EXPECT_TRUE(editor.controls.UserMustSee.ends_with(") in /s/journal-7-2.csv")) << editor.controls.UserMustSee;
    event([&] { runCommand(editor, Command::DropLeftover); });
    EXPECT_EQ(files->dropped, (std::vector<std::string>{"/s/journal-7-2.csv"}));
}

// A journal cut in the middle of a record (a full disk, a power cut): its
// whole lines come back, and the user is told how much.
TEST_F(Leftovers, AJournalCutMidRecordBringsBackItsWholeLinesAndSaysHowMany)
{
    const std::string whole = exportOf({Line1, Line2});
    const std::size_t cut =
        whole.find("InLine               Point", whole.find("CADline=2")) + 30; // in line 2's first vertex
    files->contents["/s/journal-7-2.csv"] = whole.substr(0, cut);
    start();
    EXPECT_EQ(editor.controls.JournalNotice,
              "A drawing was kept from a run that did not end: 1 of 2 lines could be read, last changed "
              "2024-05-14 10:32. Ctrl+R brings it back, Ctrl+D drops it. Older ones: 1.");
    event([&] { runCommand(editor, Command::BringBack); });
    // Only the whole first line comes back; the prompt gives the counts and the record first, and
    // the status line repeats the counts with the time.
    EXPECT_EQ(drawing(), (std::vector<Points>{Line1}));
    // The counts and the record first, where shortening in the middle cannot reach.
    EXPECT_TRUE(editor.controls.UserMustSee.starts_with("1 of 2 lines could be read; record 18 cannot be read ("))
        << editor.controls.UserMustSee;
    EXPECT_EQ(editor.controls.ConcludingInfo, "Brought back 1 of 2 lines last changed 2024-05-14 10:32");
    event([&] { runCommand(editor, Command::Undo); });
    // The partial drawing is a section of its own, so Undo does not take it away.
    EXPECT_EQ(drawing(), (std::vector<Points>{Line1})) << "a section of its own, with its own history";
}

TEST_F(Leftovers, OneAnotherCopyHoldsIsPassedOverAndTheNoticeSaysWhatEndKeptAndWhatStartRemoved)
{
    // The newest leftover is held by another copy, so it is passed over for journal-5-1. That one
    // is marked as from a run that ended without writing, and the start reports 4 old journals
    // removed.
    files->heldElsewhere = {"/s/journal-7-2.csv"};
    files->found[1].endedWithoutWriting = true;
    files->removedAtStart = 4;
    start();
    EXPECT_EQ(editor.controls.JournalNotice,
              "A drawing was kept from a run that ended without writing: 1 line, last changed 2024-05-13 09:00. "
              "Ctrl+R brings it back, Ctrl+D drops it. 4 older ones were removed; the newest 10 are kept.");
    event([&] { runCommand(editor, Command::BringBack); });
    EXPECT_EQ(drawing(), (std::vector<Points>{Line2}));
}

// What the notice says of a failed journal write stays only while it is true.
// Snapping turned on in a new section, then the run killed: its journal
// holds nothing to bring back, and is dropped rather than offered; a journal
// with lines behind it is offered.
TEST_F(Journal, AJournalOfNothingButSnappingIsDroppedNotOffered)
{
    start();
    press(Command::ToggleSnapping);
    // Turning snapping on is the only change, and it is written once; that text becomes the newest
    // leftover of the next start.
    ASSERT_EQ(files->writes.size(), 1U) << "snapping is kept in the journal";
    const std::string snappingOnly = files->writes.back();

    files->found = {{"/s/journal-9-1.csv", "2024-05-15 08:00"}, {"/s/journal-5-1.csv", "2024-05-13 09:00"}};
    files->contents = {{"/s/journal-9-1.csv", snappingOnly}, {"/s/journal-5-1.csv", exportOf({Line2})}};
    // A fresh editor on the same fake, now with two leftovers found.
    wire();
    start();
    // The snapping-only journal is dropped at start, and the one with a line behind it is offered.
    EXPECT_EQ(files->dropped, std::vector<std::string>{"/s/journal-9-1.csv"});
    EXPECT_EQ(editor.controls.JournalNotice,
              "A drawing was kept from a run that did not end: 1 line, last changed 2024-05-13 09:00. "
              "Ctrl+R brings it back, Ctrl+D drops it.");
}

TEST_F(Journal, TheNoticeDropsAJournalFailureOnceAWriteSucceedsAndSaysTheNextOneAgain)
{
    start();
    addLine(Line1);
    event([&] { JournalNotWritten(editor, "No space left on device"); });
    ASSERT_EQ(editor.controls.JournalNotice, "Could not write the journal of the drawing: No space left on device");
    // A recovered write clears the failure from the notice.
    event([&] { JournalWriteRecovered(editor); });
    EXPECT_EQ(editor.controls.JournalNotice, "");
    editor.controls.ConcludingInfo = "later";
    // After a recovery, the next failure is said again even though the status line was changed to
    // "later", unlike a repeat of a failure still shown in the notice.
    event([&] { JournalNotWritten(editor, "Disk quota exceeded"); });
    EXPECT_EQ(editor.controls.ConcludingInfo, "Could not write the journal of the drawing: Disk quota exceeded");
}

} // namespace
} // namespace vrex
