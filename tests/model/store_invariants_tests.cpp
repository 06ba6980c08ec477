/*
 * Checks that checkStoreInvariants returns an empty string for a sound store, and otherwise a
 * message starting with the number of the invariant that broke. Each case builds two lines through
 * an Editor, one with 2 vertices and one with 3. It then corrupts a single field of the store and
 * compares only the start of the message.
 */
#include "model/store_invariants.h"

#include "drawing_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace vrex {
namespace {

TEST(StoreInvariants, CheckNamesTheBrokenInvariant)
{
    struct Case {
        const char* expected;
        std::function<void(PolylineStore&)> corrupt;
    };
    const Case cases[] = {
        {"", [](PolylineStore&) {}},
        {"invariant 1", [](PolylineStore& s) { s.CadLineCount = 44; }},
        {"invariant 2", [](PolylineStore& s) { s.CadLines[2].PointCount = 21; }},
        {"invariant 3", [](PolylineStore& s) { s.CadLines[1].PointIds[2] = 9; }},
        {"invariant 3", [](PolylineStore& s) { s.CadPoints[2].InUse = false; }},
        {"invariant 4", [](PolylineStore& s) { s.CadLines[2].PointIds[1] = 1; }},
        {"invariant 5", [](PolylineStore& s) { s.CadPoints[30].InUse = true; }},
        {"invariant 6", [](PolylineStore& s) { s.CadLines[2].PointCount = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Editor editor;
        support::addLine(editor, {{1, 1}, {2, 2}});
        support::addLine(editor, {{3, 3}, {4, 4}, {5, 5}});
        c.corrupt(editor.store);
        const std::string message = checkStoreInvariants(editor.store);
        // An empty expected text marks the untouched store, which must pass. For the others, rfind
        // at position 0 tests that the message begins with the expected words, so the detail after
        // the number may change freely.
        if (*c.expected == '\0')
            EXPECT_EQ(message, "");
        else
            EXPECT_EQ(message.rfind(c.expected, 0), 0u) << message;
    }
}

} // namespace
} // namespace vrex
