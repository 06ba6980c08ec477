#pragma once
// Failures said in the prompt line and the successes that answer them, in
// one table: a success takes back the failure of its kind still shown, so the
// screen never says a thing failed beside the word that it worked.

#include <span>
#include <string>
#include <string_view>

namespace vrex {

struct Editor;

struct AnsweredFailure {
    std::string_view failure; // how the failure's text begins
    std::string_view success; // how the text of a success that answers it begins
};
std::span<const AnsweredFailure> answeredFailures();
bool answers(std::string_view success, std::string_view failure);

// The failure in the prompt line, the prompt it replaced remembered.
void sayFailed(Editor& editor, std::string text);
// The success in the status line; a failure it answers gives way to the
// prompt that stood before it.
void saySucceeded(Editor& editor, std::string text);

} // namespace vrex
