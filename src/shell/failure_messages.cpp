#include "shell/failure_messages.h"

#include "state/editor.h"

#include <algorithm>
#include <utility>

namespace vrex {

namespace {

// The first row whose failure begins a text decides its kind, so a row for a
// narrower failure stands above a wider one ("Could not open the picture"
// above "Could not open").
constexpr AnsweredFailure Answered[] = {
    {"Could not set the section's feet: ", "The section's feet are set"},
    {"Could not open the picture ", "Opened the picture "},
    {"Could not open ", "Opened "},
    {"Could not write ", "Written to "},
    {"Not written: ", "Written to "},
    {"Could not save ", "Saved "},
    {"Could not place the vertex", "Put the vertex at "},
    {"Could not place the vertex", "The vertex stands at "},
};

} // namespace

std::span<const AnsweredFailure> answeredFailures() { return Answered; }

bool answers(std::string_view success, std::string_view failure)
{
    // A failure's kind is the first row its text begins; a success answers
    // through the rows whose success begins it most narrowly ("Opened the
    // picture" rather than "Opened").
    const auto failed =
        std::ranges::find_if(Answered, [&](const auto& row) { return failure.starts_with(row.failure); });
    std::size_t narrowest = 0;
    for (const AnsweredFailure& row : Answered)
        if (success.starts_with(row.success))
            narrowest = std::max(narrowest, row.success.size());
    return failed != std::end(Answered) && std::ranges::any_of(Answered, [&](const AnsweredFailure& row) {
               return row.failure == failed->failure && row.success.size() == narrowest &&
                      success.starts_with(row.success);
           });
}

void sayFailed(Editor& editor, std::string text)
{
    PromptFailure& failure = editor.promptFailure;
    ControlState& c = editor.controls;
    if (failure.shown.empty() || c.UserMustSee != failure.shown)
        failure.promptBefore = c.UserMustSee;
    c.UserMustSee = std::move(text);
    failure.shown = c.UserMustSee;
}

void saySucceeded(Editor& editor, std::string text)
{
    PromptFailure& failure = editor.promptFailure;
    ControlState& c = editor.controls;
    if (!failure.shown.empty() && c.UserMustSee == failure.shown && answers(text, failure.shown)) {
        c.UserMustSee = failure.promptBefore;
        failure = {};
    }
    c.ConcludingInfo = std::move(text);
}

} // namespace vrex
