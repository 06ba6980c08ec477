#include "editor_fixture.h"

#include "shell/failure_messages.h"
#include "state/editor.h"

#include <gtest/gtest.h>

#include <string>

namespace vrex {
namespace {

// Every kind of failure in the table gives way to a success of its kind,
// and to no success of another kind.
TEST(FailureMessages, ASuccessTakesBackTheFailureOfItsKindAndNoOther)
{
    for (const AnsweredFailure& row : answeredFailures()) {
        SCOPED_TRACE(std::string(row.failure) + " / " + std::string(row.success));
        support::StartedEditor started;
        Editor& editor = started.editor;
        const std::string prompt = editor.controls.UserMustSee;
        const std::string failure = std::string(row.failure) + "the reason";
        sayFailed(editor, failure);
        sayFailed(editor, failure); // said twice, it still gives back the prompt before it
        saySucceeded(editor, "Copied 3 vertices in feet");
        EXPECT_EQ(editor.controls.UserMustSee, failure);
        for (const AnsweredFailure& other : answeredFailures())
            if (!answers(other.success, failure)) {
                saySucceeded(editor, std::string(other.success) + "x");
                EXPECT_EQ(editor.controls.UserMustSee, failure) << other.success;
            }
        saySucceeded(editor, std::string(row.success) + "the place");
        EXPECT_EQ(editor.controls.UserMustSee, prompt);
        EXPECT_EQ(editor.controls.ConcludingInfo, std::string(row.success) + "the place");
    }
}

// A prompt that replaced the failure (another step began) is left alone.
TEST(FailureMessages, APromptThatReplacedTheFailureStays)
{
    support::StartedEditor started;
    Editor& editor = started.editor;
    sayFailed(editor, "Could not write /x/y.csv: No space left on device");
    editor.controls.UserMustSee = "Generating a new Line";
    saySucceeded(editor, "Written to /x/y.csv");
    EXPECT_EQ(editor.controls.UserMustSee, "Generating a new Line");
}

} // namespace
} // namespace vrex
