// Ctrl+S and opening an export file, as the user meets them: what is
// written, what the drawing becomes, what the prompt and status lines say,
// and that Undo takes an opening back.

#include "editor_fixture.h"
#include "fake_environment.h"

#include "export/cad_export.h"
#include "export/cad_import.h"
#include "model/store_invariants.h"
#include "shell/command_table.h"
#include "shell/drawing_files.h"
#include "shell/program_end.h"
#include "shell/section_documents.h"
#include "shell/undo_commands.h"

#include <functional>
#include <map>

namespace vrex {
namespace {

using support::Points;

// The export file's path for this fixture: with HOME set to /home/ann below, Ctrl+S and Write &&
// End are expected to write exactly this key of the files map.
const std::string ExportPath = "/home/ann/My Documents/Vrex-CAD-float.csv";
// The file the open dialog's answer names; it sits in the export file's folder, which is also
// where the open dialog is expected to start.
const std::string OpenPath = "/home/ann/My Documents/kept.csv";

// Every service the commands reach is replaced by an in-memory fake: files live in a map, dialog
// questions and form prompts are recorded, and ending the program only bumps a counter. A test
// steers the outcome through writeFailure, answer and saveAnswer.
class DrawingFiles : public support::EditorTest {
protected:
    DrawingFiles()
    {
        editor.services.environment = support::environmentOf({{"HOME", "/home/ann"}});
        // While writeFailure holds a reason, nothing is stored and that reason is returned as the
        // error; nullopt both stores the content and reports success.
        editor.services.writeWholeFile = [this](const std::string& path, const std::string& content) {
            if (!writeFailure)
                files[path] = content;
            return writeFailure;
        };
        // Each read is counted so a test can prove no file was touched. A path not in the map
        // gives no content, a reason, and true in the third field.
        editor.services.readFileStart = [this](const std::string& path, std::size_t maxBytes) {
            ++reads;
            const auto file = files.find(path);
            if (file == files.end())
                return FileStart{std::nullopt, "No such file or directory", true};
            // At most maxBytes + 1 characters come back, so a file one byte past the limit still
            // arrives long enough for the reader to see it is too large.
            return FileStart{file->second.substr(0, maxBytes + 1), {}};
        };
        // Each question is recorded, and the reply is whatever answer holds; nullopt is a
        // cancelled dialog.
        editor.services.chooseFileToOpen = [this](const FileQuestion& question) {
            questions.push_back(question);
            return answer;
        };
        // Ending only counts, so a test can check whether Write && End ended the program and still
        // go on running.
        editor.services.exitProgram = [this] { ++ended; };
        // Asked to save the changes first, the user answers saveAnswer.
        editor.services.askForm = [this](const FormQuestion& question) {
            // A nullopt saveAnswer is a cancelled form: the command stops before any file dialog.
            asked.push_back(question.prompt);
            return saveAnswer;
        };
    }

    // Lines are read 1-based through CadLineCount, so the whole drawing can be compared as a list
    // of vertex lists.
    std::vector<Points> drawing() const
    {
        std::vector<Points> lines;
        for (int i = 1; i <= editor.store.CadLineCount; ++i)
            lines.push_back(lineVertices(i));
        return lines;
    }

    // The text of a drawing, as the writer would write it.
    static std::string exportOf(const std::vector<Points>& lines)
    {
        // A fresh store keeps the text dependent only on the given lines, never on the fixture's
        // editor.
        PolylineStore store;
        for (const Points& line : lines)
            support::addLine(store, line);
        return buildCadExportText(store);
    }

    std::map<std::string, std::string> files;
    std::optional<std::string> writeFailure;
    std::optional<std::string> answer;
    std::vector<FileQuestion> questions;
    std::vector<std::string> asked;
    // Index 1 of the form is "Don't save", so by default an open goes ahead without writing first.
    std::optional<FormAnswer> saveAnswer = FormAnswer{1, {}}; // "Don't save"
    int reads = 0;
    int ended = 0;
};

//  before: (100,100)-----(200,150)        kept file: (10,20)--(30,40)--(50,60)
//                                                    (-5,0)
const Points Before = {{100, 100}, {200, 150}};
// The second kept line has a single vertex, so opening must bring back a one-vertex line too.
const std::vector<Points> Kept = {{{10, 20}, {30, 40}, {50, 60}}, {{-5, 0}}};

// Ctrl+S in each mode writes what "Write && End" writes and changes nothing
// but the status line.
TEST_F(DrawingFiles, WriteWithoutEndingWritesWhatWriteAndEndWritesAndKeepsTheMode)
{
    using Enter = std::function<void(support::StartedEditor&)>;
    // Each entry takes a fresh editor into a mode before Ctrl+S. The point-editing entry taps
    // (150,120) near the line from (100,100) to (200,150) to choose it, then asserts the mode was
    // reached.
    const std::vector<std::pair<const char*, Enter>> modes = {
        {"idle", [](support::StartedEditor&) {}},
        {"adding a line with one vertex",
         [](support::StartedEditor& s) {
             runCommand(s.editor, Command::Button1);
             s.tap(300, 300);
         }},
        {"point editing",
         [](support::StartedEditor& s) {
             runCommand(s.editor, Command::Button2);
             s.tap(150, 120);
             runCommand(s.editor, Command::Button2);
             runCommand(s.editor, Command::Button3);
             ASSERT_TRUE(s.editor.modes.PointEditing);
         }},
    };
    for (const auto& [name, enter] : modes) {
        SCOPED_TRACE(name);
        // A fresh editor per mode keeps one mode's state out of the next. It takes the fixture's
        // services, whose lambdas capture the fixture, so its writes land in files.
        support::StartedEditor started;
        Editor& e = started.editor;
        e.services = editor.services;
        started.addLine(Before);
        enter(started);
        files.clear();
        // Modes, controls, drawing text and undo count are taken before the write, so the only
        // change allowed afterwards is the status line.
        const ModeFlags modesBefore = e.modes;
        ControlState controlsBefore = e.controls;
        const std::string storeText = buildCadExportText(e.store);
        const std::size_t undoBefore = e.history.undoCount();

        runCommand(e, Command::WriteWithoutEnding);
        EXPECT_EQ(ended, 0);
        ASSERT_EQ(files.count(ExportPath), 1u);
        EXPECT_EQ(files[ExportPath], storeText);
        EXPECT_EQ(e.modes, modesBefore);
        // The single expected difference: ConcludingInfo reads "Written to " followed by the path.
        controlsBefore.ConcludingInfo = "Written to " + ExportPath;
        EXPECT_EQ(e.controls, controlsBefore);
        EXPECT_EQ(buildCadExportText(e.store), storeText);
        EXPECT_EQ(e.history.undoCount(), undoBefore);

        // The bytes are kept before clearing, so Write && End's output can be compared byte for
        // byte.
        const std::string written = files[ExportPath];
        files.clear();
        WriteAndEndPressed(e);
        EXPECT_EQ(files[ExportPath], written) << "the same bytes as Write && End";
        EXPECT_EQ(ended, 1);
        // ended belongs to the fixture, so it is reset for the next mode, which expects 0 after
        // Ctrl+S.
        ended = 0;
    }
}

TEST_F(DrawingFiles, AWriteThatFailsSaysWhyInThePromptLineAsWriteAndEndDoes)
{
    addLine(Before);
    writeFailure = "No space left on device";
    // Built from the controls before the write: the failure goes to the prompt line, and the
    // status line must stay as it was.
    ControlState expected = editor.controls;
    expected.UserMustSee = "Could not write " + ExportPath + ": No space left on device";
    runCommand(editor, Command::WriteWithoutEnding);
    EXPECT_EQ(editor.controls, expected) << "the status line keeps what it said";
    EXPECT_EQ(ended, 0);
    WriteAndEndPressed(editor);
    EXPECT_EQ(editor.controls, expected);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(drawing(), std::vector<Points>{Before});
}

// A failure in the prompt line is true until a write succeeds: then the
// prompt it replaced comes back, in whatever mode the editor is.
TEST_F(DrawingFiles, AWriteThatSucceedsTakesBackTheFailureAnEarlierOneShowed)
{
    addLine(Before);
    // Button1 enters adding a line, whose prompt is the one a later success must restore.
    runCommand(editor, Command::Button1); // adding a line: its prompt is the one to come back
    const std::string adding = editor.controls.UserMustSee;
    writeFailure = "No space left on device";
    runCommand(editor, Command::WriteWithoutEnding);
    // The second failure must not take the first failure's text as the prompt to restore.
    runCommand(editor, Command::WriteWithoutEnding); // twice: the prompt to come back is still the mode's
    ASSERT_NE(editor.controls.UserMustSee, adding);
    writeFailure.reset();
    runCommand(editor, Command::WriteWithoutEnding);
    EXPECT_EQ(editor.controls.UserMustSee, adding);
    EXPECT_EQ(editor.controls.ConcludingInfo, "Written to " + ExportPath);

    // A prompt the editor changed since is left as it is.
    writeFailure = "No space left on device";
    runCommand(editor, Command::WriteWithoutEnding);
    // Cancel replaces the failure with the idle prompt, so the later success finds its failure no
    // longer shown and leaves the prompt alone.
    runCommand(editor, Command::Cancel);
    writeFailure.reset();
    runCommand(editor, Command::WriteWithoutEnding);
    EXPECT_EQ(editor.controls.UserMustSee, "waiting for your next activity");
}

// Another section in place of this one, whose changes are asked about
// first; the section opened has a history of its own.
TEST_F(DrawingFiles, OpeningAsksAboutChangesNotSavedThenReplacesTheSection)
{
    addLine(Before);
    files[OpenPath] = exportOf(Kept);
    answer = OpenPath;
    // With the form cancelled, the file dialog never opens, so questions stays empty and the
    // drawing is untouched.
    saveAnswer.reset(); // cancelled: nothing asked further, nothing opened
    runCommand(editor, Command::Open);
    EXPECT_EQ(asked, (std::vector<std::string>{"The new section has changes not saved. Save them first?"}));
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(drawing(), std::vector<Points>{Before});

    // With "Don't save", the dialog opens once, in the export file's folder, titled for opening a
    // drawing.
    saveAnswer = FormAnswer{1, {}};
    runCommand(editor, Command::Open);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].folder, "/home/ann/My Documents/");
    EXPECT_EQ(questions[0].title, "Open a drawing");
    EXPECT_EQ(drawing(), Kept);
    EXPECT_EQ(checkStoreInvariants(editor.store), "");
    // An export file holds no feet: the prompt says so and how to set them.
    EXPECT_EQ(editor.controls.UserMustSee, "The section's feet are not set: an export file holds the lines alone. "
                                           "Ctrl+K sets them, Ctrl+S saves the section with them");
    EXPECT_EQ(editor.controls.ConcludingInfo, "Opened " + OpenPath);
    // Button2 becomes "Modify a Line" and is enabled, since the opened drawing has lines.
    EXPECT_EQ(editor.controls.Button2, (ButtonState{"Modify a Line", true}));
    EXPECT_TRUE(editor.modes.ReadyForCommand);

    // The open began a new history, so Undo cannot bring Before back.
    runCommand(editor, Command::Undo);
    EXPECT_EQ(drawing(), Kept) << "the section before is not this one's history";

    // The lines opened are the user's to edit: a vertex appended to a new line.
    addLine({{7, 8}});
    // The new line lands after the opened ones, and the store must still pass its invariant check.
    EXPECT_EQ(drawing().back(), (Points{{7, 8}}));
    EXPECT_EQ(checkStoreInvariants(editor.store), "");
}

TEST_F(DrawingFiles, ARefusedFileLeavesTheDrawingAndTheHistoryAsTheyWere)
{
    addLine(Before);
    std::string damaged = exportOf(Kept);
    damaged.replace(damaged.find("30  40"), 6, "30 40");
    // One byte past MaxCadExportBytes, made of spaces only, so it is refused for its size alone.
    const std::string tooLarge(MaxCadExportBytes + 1, ' ');
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::string prompt;
    };
    const std::vector<Case> cases = {
        {"damaged", damaged,
         "Could not open " + OpenPath + ": record 13: vertex 2 of line 1: expected two spaces after X"},
        {"missing", std::nullopt, "Could not open " + OpenPath + ": No such file or directory"},
        {"too large", tooLarge, "Could not open " + OpenPath + ": larger than any drawing's export file (65536 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Erasing first leaves the "missing" case with no file from the case before.
        files.erase(OpenPath);
        if (c.file)
            files[OpenPath] = *c.file;
        // A snapshot and the undo count prove a refusal leaves both the store and the history
        // unchanged.
        const DrawingSnapshot before = takeSnapshot(editor.store);
        const std::size_t undoBefore = editor.history.undoCount();
        ControlState expected = editor.controls;
        expected.UserMustSee = c.prompt;
        // The dialog's reply is set in each case, so the open reaches the read every time.
        answer = OpenPath;
        runCommand(editor, Command::Open);
        EXPECT_EQ(editor.controls, expected);
        EXPECT_TRUE(sameDrawing(before, editor.store));
        EXPECT_EQ(editor.history.undoCount(), undoBefore);
    }
}

TEST_F(DrawingFiles, OpeningWorksOnlyWhileIdleAndACancelledDialogChangesNothing)
{
    addLine(Before);
    files[OpenPath] = exportOf(Kept);

    const ControlState idle = editor.controls;
    // answer is still nullopt, so this is a cancelled dialog; the controls and drawing must not
    // change.
    runCommand(editor, Command::Open); // the dialog cancelled
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(editor.controls, idle);
    EXPECT_EQ(drawing(), std::vector<Points>{Before});

    answer = OpenPath;
    // Each entry leaves the editor busy with a command, where Open must be refused.
    const std::vector<std::pair<const char*, std::function<void()>>> busy = {
        {"adding a line", [this] { runCommand(editor, Command::Button1); }},
        {"choosing a line", [this] { runCommand(editor, Command::Button2); }},
        {"point editing",
         [this] {
             runCommand(editor, Command::Button2);
             tap(150, 120);
             runCommand(editor, Command::Button2);
             runCommand(editor, Command::Button3);
         }},
    };
    for (const auto& [name, enter] : busy) {
        SCOPED_TRACE(name);
        ResetCommandState(editor);
        enter();
        const ControlState controls = editor.controls;
        const ModeFlags modes = editor.modes;
        // runCommand returns false when refused. That holds both for the plain command and for one
        // whose handler would open OpenPath directly.
        EXPECT_FALSE(runCommand(editor, Command::Open));
        EXPECT_FALSE(runCommand(editor, Command::Open, [&] { OpenDrawingFile(editor, OpenPath); }));
        // The one question is the cancelled dialog from before the busy cases; reads stays 0, so
        // no file was read.
        EXPECT_EQ(questions.size(), 1u) << "no dialog";
        EXPECT_EQ(reads, 0);
        // Only the status line changes: it says when the command works.
        ControlState said = controls;
        // The refusal is said in the status line, naming the command and when it works.
        said.ConcludingInfo = "Open a section works only when no command is under way";
        EXPECT_EQ(editor.controls, said);
        EXPECT_EQ(editor.modes, modes);
    }
}

} // namespace
} // namespace vrex
