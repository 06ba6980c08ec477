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

} // namespace
} // namespace vrex
