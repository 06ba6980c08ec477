#include "shell/program_end.h"

#include "editor_fixture.h"
#include "fake_environment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vrex {
namespace {

class ProgramEnd : public support::EditorTest {
protected:
    ProgramEnd()
    {
        editor.services.environment = support::environmentOf({{"HOME", "/home/ann"}});
        editor.services.writeWholeFile = [this](const std::string&, const std::string&) {
            ++writes;
            return writeResult;
        };
        editor.services.exitProgram = [this] { ++ended; };
        addLine({{120, 45}, {300, 60}});
    }

    std::optional<std::string> writeResult;
    int writes = 0;
    int ended = 0;
};

TEST_F(ProgramEnd, WriteAndEndEndsOnlyOnceTheFileIsWrittenAndSaysWhyNot)
{
    writeResult = "Permission denied";
    WriteAndEndPressed(editor);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(editor.controls.UserMustSee,
              "Could not write /home/ann/My Documents/Vrex-CAD-float.csv: Permission denied");
    EXPECT_EQ(lineVertices(1), (support::Points{{120, 45}, {300, 60}}));

    writeResult.reset();
    WriteAndEndPressed(editor);
    EXPECT_EQ(writes, 2); // the export file alone: the section has a document of its own
    EXPECT_EQ(ended, 1);
}

TEST_F(ProgramEnd, EndLeavesAtOnceWithoutWriting)
{
    const std::string prompt = editor.controls.UserMustSee;
    EndPressed(editor);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(editor.controls.UserMustSee, prompt);
}

// A larger section beyond the designed export file: refused with the reason
// and how to keep the drawing, whichever command writes the file; nothing is
// written, nothing ends, the drawing stays.
TEST_F(ProgramEnd, TheExportFileRefusesALargerDrawingBeyondItsLimitsAndKeepsEverything)
{
    runCommand(editor, Command::ToggleLargerSection);
    addLine(support::row(25, 10, 100)); // 27 vertices with line 1's two; line 2 has 25
    const std::string status = editor.controls.ConcludingInfo;
    for (Command command : {Command::WriteAndEnd, Command::WriteWithoutEnding}) {
        SCOPED_TRACE(rowOf(command).name);
        runCommand(editor, command);
        EXPECT_EQ(writes, 0);
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(editor.controls.UserMustSee,
                  "Not written: the export file takes at most 43 lines, 20 vertices a line and 55 in all; line 2 "
                  "has 25 vertices. Ctrl+S keeps it all in the section document");
        EXPECT_EQ(editor.controls.ConcludingInfo, status);
        EXPECT_EQ(lineVertices(2), support::row(25, 10, 100));
        EXPECT_EQ(editor.store.limits, LargerLimits);
    }
    // Within the designed limits, a larger section writes as any other.
    runCommand(editor, Command::Undo);
    ASSERT_EQ(editor.store.CadLineCount, 1);
    runCommand(editor, Command::WriteAndEnd);
    EXPECT_EQ(writes, 1); // the export file alone
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace vrex
