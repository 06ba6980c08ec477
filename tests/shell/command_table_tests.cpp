// The command table: every command has its row, its words and its keys; the
// menu and F1's list are read from it; and a command runs only when its row
// says it may, its changes bracketed as one change of the undo history.

#include "editor_fixture.h"
#include "recording_canvas.h"

#include "forms/control_names.h"
#include "forms/layout.h"
#include "shell/command_buttons.h"
#include "shell/command_table.h"
#include "shell/control_table.h"
#include "shell/drawing_files.h"
#include "state/editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vrex {
namespace {

const WindowLayout* layoutNamed(std::string_view name)
{
    for (const WindowLayout* layout : allWindowLayouts())
        if (layout->name == name)
            return layout;
    return nullptr;
}

// A command without a row, a caption, a function, or a way to give it (a key
// or a button) could not be given; a key's window or button the forms lack
// would be dead.
TEST(CommandTable, EveryCommandHasOneRowWithItsWordsKeysAndFunction)
{
    std::set<Command> seen;
    std::set<std::string> keysOfMain;
    for (const CommandRow& row : commandTable()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(seen.insert(row.command).second) << "a second row";
        EXPECT_FALSE(row.name.empty());
        EXPECT_FALSE(row.caption.empty());
        EXPECT_NE(row.run, nullptr);
        EXPECT_TRUE(!row.keys.empty() || !row.button.empty()) << "neither a key nor a button";
        if (!row.keys.empty()) {
            EXPECT_FALSE(row.windows.empty()) << "keys without a window";
        }
        for (std::string_view window : row.windows) {
            const WindowLayout* layout = layoutNamed(window);
            ASSERT_NE(layout, nullptr) << window;
            if (window != row.windows.front())
                continue;
            if (!row.button.empty() && row.rule.when == RunsWhen::ButtonEnabled) {
                const auto& controls = layout->controls;
                const auto button = std::find_if(controls.begin(), controls.end(),
                                                 [&](const ControlLayout& c) { return c.name == row.button; });
                ASSERT_NE(button, controls.end()) << row.button;
                EXPECT_EQ(button->kind, ControlKind::CommandButton);
            }
        }
        for (std::string_view window : row.windows)
            for (std::string_view key : row.keys)
                EXPECT_TRUE(keysOfMain.insert(std::string(window) + " " + std::string(key)).second)
                    << key << " given twice in " << window;
    }
    EXPECT_EQ(static_cast<int>(seen.size()), CommandCount);
}

// The menu lists every command of the menu with its keys and runs the one
// chosen; F1's list names every key of the main window with what it does.
TEST(CommandTable, TheMenuAndTheKeyListAreReadFromIt)
{
    // Two columns, headed; a row per command with keys, in the table's order.
    const std::vector<std::array<std::string, 2>> list = keyListRows();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front(), (std::array<std::string, 2>{"Key", "What it does"}));
    std::size_t at = 1;
    for (const CommandRow& row : commandTable()) {
        if (row.keys.empty())
            continue;
        ASSERT_LT(at, list.size()) << row.caption;
        EXPECT_EQ(list[at][0], keysText(row.command));
        EXPECT_EQ(list[at][1], row.caption);
        for (std::string_view key : row.keys)
            EXPECT_NE(list[at][0].find(key == "Del" ? "Delete" : std::string(key)), std::string::npos) << key;
        ++at;
    }
    EXPECT_EQ(at, list.size());
    const auto hasRow = [&list](const std::string& keys, const std::string& does) {
        return std::find(list.begin(), list.end(), std::array<std::string, 2>{keys, does}) != list.end();
    };
    EXPECT_TRUE(hasRow("Shift+Left", "Move the picked-up vertex 10 pixels left"));
    EXPECT_TRUE(hasRow("2", "the second command button (Modify a Line, Select this Line)"));

    support::StartedEditor started;
    Editor& editor = started.editor;
    std::vector<std::string> shown;
    std::string copied;
    editor.services.chooseCommand = [&](const std::vector<std::string>& items) {
        shown = items;
        const auto copy = std::find(items.begin(), items.end(), "Copy lines in feet\tCtrl+Shift+C");
        return std::optional<std::size_t>(static_cast<std::size_t>(copy - items.begin()));
    };
    editor.services.copyText = [&](const std::string& text) { copied = text; };
    runCommand(editor, Command::CommandMenu);
    const auto inMenu =
        std::count_if(commandTable().begin(), commandTable().end(), [](const CommandRow& row) { return row.inMenu; });
    ASSERT_EQ(static_cast<long>(shown.size()), inMenu);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Redo\tCtrl+Shift+Z or Ctrl+Y"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Type a position...\tP"), shown.end());
    EXPECT_EQ(copied, "line\tvertex\tlateral_ft\televation_ft\tname\tkind\n");
}

// A tooltip names the keys of the command its control gives.
// F1's list says what a button's key does by the captions the button shows:
// every caption it names is one that button really shows on the way through
// adding, choosing and editing a line.
TEST(CommandTable, AButtonsRowNamesOnlyCaptionsThatButtonShows)
{
    support::StartedEditor started;
    Editor& editor = started.editor;
    std::map<Command, std::set<std::string>> shown;
    const auto note = [&] {
        const ControlState& c = editor.controls;
        for (auto [command, button] :
             {std::pair{Command::Button1, &c.Button1}, std::pair{Command::Button2, &c.Button2},
              std::pair{Command::Button3, &c.Button3}, std::pair{Command::Button4, &c.Button4}})
            shown[command].insert(button->Caption);
    };
    const auto press = [&](Command command) {
        runCommand(editor, command);
        note();
    };
    note();
    press(Command::Button1);
    started.tap(100, 100);
    started.tap(200, 200);
    press(Command::Button3);
    press(Command::Button2);
    started.tap(150, 140);
    note();
    press(Command::Button2);
    press(Command::Button3);
    press(Command::Button3);
    for (Command command : {Command::Button1, Command::Button2, Command::Button3, Command::Button4}) {
        const std::string_view caption = rowOf(command).caption;
        const std::size_t open = caption.find(" (");
        ASSERT_NE(open, std::string_view::npos) << caption;
        std::string_view names = caption.substr(open + 2, caption.size() - open - 3);
        while (!names.empty()) {
            const std::size_t comma = names.find(", ");
            const std::string_view name = names.substr(0, comma);
            if (name != "...") {
                EXPECT_TRUE(shown[command].contains(std::string(name))) << caption << ": " << name;
            }
            names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 2);
        }
    }
}

TEST(CommandTable, TooltipsNameTheKeysOfTheirCommand)
{
    const auto tipOf = [](std::string_view control) {
        for (const ControlBinding& row : controlTable())
            if (row.control == control)
                return controlToolTip(row);
        return std::string("no such control");
    };
    EXPECT_EQ(tipOf(names::Button1), "Key: 1");
    EXPECT_EQ(tipOf(names::Button3), "Keys: 3, Return or Enter");
    EXPECT_EQ(tipOf(names::Button4), "Keys: 4 or Delete");
    EXPECT_EQ(tipOf(names::CancelButton), "Key: Esc");
    EXPECT_EQ(tipOf(names::EndButton).rfind("Key: Ctrl+Q. Ends at once without writing", 0), 0u);
    EXPECT_EQ(tipOf(names::WriteAndEndButton), "Writes the file and ends; Ctrl+Shift+W writes it and goes on");
    EXPECT_EQ(tipOf(names::ZoomOutButton), "");

    // Prompts that name a key name the table's.
    EXPECT_NE(std::string(FeetNotSetMessage).find(keysText(Command::SetFrame) + " sets them"), std::string::npos);
    EXPECT_NE(std::string(FeetNotSetMessage).find(keysText(Command::Save) + " saves"), std::string::npos);
    EXPECT_NE(std::string(SectionFileBesideAdvice).find(keysText(Command::Save) + " saves"), std::string::npos);
}

class CommandRules : public support::EditorTest {};

// Every command that changes the drawing or the section and waits for the
// editor to be idle is refused while a line is being added, and while a
// vertex is held: it changes nothing, the history neither, and the status
// line says when it works.
TEST_F(CommandRules, ACommandThatWaitsForIdleIsRefusedDuringAnEditWithTheReason)
{
    addLine({{100, 100}, {200, 150}, {300, 200}});
    editor.section.picture = SectionPicture{"scan.png", 40, 30}; // something to wash and remove
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"adding a line",
         [&] {
             runCommand(editor, Command::Button1);
             tap(400, 300);
         }},
        {"a vertex held",
         [&] {
             runCommand(editor, Command::Button2);
             tap(150, 150);
             runCommand(editor, Command::Button2);
             runCommand(editor, Command::Button3);
             tap(200, 150);
             ASSERT_TRUE(editor.modes.DraggingPoint);
         }},
    };
    for (const auto& [name, enter] : edits) {
        ResetCommandState(editor);
        enter();
        for (const CommandRow& row : commandTable()) {
            if (row.rule.when != RunsWhen::Idle)
                continue;
            SCOPED_TRACE(std::string(name) + ": " + std::string(row.name));
            const DrawingSnapshot before = takeSnapshot(editor.store, editor.section);
            const std::size_t changes = editor.history.undoCount();
            const ModeFlags modes = editor.modes;
            EXPECT_FALSE(runCommand(editor, row.command));
            EXPECT_TRUE(sameDrawing(before, editor.store, editor.section));
            EXPECT_EQ(editor.history.undoCount(), changes);
            EXPECT_TRUE(editor.history.changeOpen()) << "the edit goes on";
            EXPECT_EQ(editor.modes, modes);
            EXPECT_EQ(editor.controls.ConcludingInfo, refusedText(row.caption, row.rule.when));
        }
    }
    EXPECT_EQ(refusedText(rowOf(Command::StepWash).caption, RunsWhen::Idle),
              "Wash the picture works only when no command is under way");
    EXPECT_EQ(refusedText(rowOf(Command::NudgeLeft).caption, RunsWhen::VertexHeld),
              "Move the picked-up vertex 1 pixel left works only with a vertex picked up");
}

//  line 1: (100,100)       the line being added when Ctrl+H comes
// As a new user found it: the wash's own change landed inside the line being
// added, and the second undo brought the half-made line back.
TEST_F(CommandRules, UndoNeverBringsBackAHalfMadeLine)
{
    editor.section.picture = SectionPicture{"scan.png", 40, 30};
    runCommand(editor, Command::Button1);
    tap(100, 100);
    runCommand(editor, Command::StepWash);
    runCommand(editor, Command::Button3);
    runCommand(editor, Command::Undo);
    EXPECT_EQ(editor.store.CadLineCount, 0);
    runCommand(editor, Command::Undo);
    EXPECT_EQ(editor.store.CadLineCount, 0);
    EXPECT_EQ(editor.section.wash, Wash::Washed) << "the wash never ran";
}

} // namespace
} // namespace vrex
