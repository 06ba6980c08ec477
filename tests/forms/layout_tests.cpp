// Checks on the layout tables that the form builder cannot make: a control
// looked up by name must be the only one of that name, every position must
// land on a whole pixel, and nothing built on the main window may be hidden.

#include "forms/key_bindings.h"
#include "forms/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace vrex {
namespace {

TEST(WindowLayouts, NamesAreUniqueWithinEachWindowAndAcrossWindows)
{
    std::set<std::string_view> windows;
    for (const WindowLayout* layout : allWindowLayouts()) {
        SCOPED_TRACE(std::string(layout->name));
        EXPECT_TRUE(windows.insert(layout->name).second);
        std::set<std::string_view> names;
        for (const ControlLayout& c : layout->controls)
            EXPECT_TRUE(names.insert(c.name).second) << "twice: " << c.name;
    }
    EXPECT_EQ(windows.size(), 6u);
}

TEST(WindowLayouts, EveryPositionAndSizeIsAWholeNumberOfPixels)
{
    const auto whole = [](int twips) { return twips % TwipsPerPixel == 0; };
    for (const WindowLayout* layout : allWindowLayouts()) {
        SCOPED_TRACE(std::string(layout->name));
        EXPECT_TRUE(whole(layout->left) && whole(layout->top) && whole(layout->width) && whole(layout->height));
        for (const ControlLayout& c : layout->controls)
            EXPECT_TRUE(whole(c.left) && whole(c.top) && whole(c.width) && whole(c.height)) << c.name;
    }
}

// A key whose window or button the tables lack would be dead: the program
// finds both by these names.
TEST(WindowLayouts, EveryWindowAndButtonTheKeysNameIsLaidOut)
{
    const auto layoutNamed = [](std::string_view name) -> const WindowLayout* {
        for (const WindowLayout* layout : allWindowLayouts())
            if (layout->name == name)
                return layout;
        return nullptr;
    };
    for (const KeyBinding& row : keyTable()) {
        const WindowLayout* window = layoutNamed(row.window);
        ASSERT_NE(window, nullptr) << row.window;
        if (row.command != KeyCommand::ClickButton)
            continue;
        const auto& controls = window->controls;
        const auto button = std::find_if(controls.begin(), controls.end(),
                                         [&](const ControlLayout& c) { return c.name == row.button; });
        ASSERT_NE(button, controls.end()) << row.button << " in " << row.window;
        EXPECT_EQ(button->kind, ControlKind::CommandButton) << row.button;
    }
}

TEST(WindowLayouts, EveryControlOfTheMainWindowIsAtLeastPartlyInsideItsClientArea)
{
    const WindowLayout& main = mainWindowLayout();
    for (const ControlLayout& c : main.controls) {
        EXPECT_LT(c.left, main.width) << c.name;
        EXPECT_LT(c.top, main.height) << c.name;
        EXPECT_GT(c.left + c.width, 0) << c.name;
        EXPECT_GT(c.top + c.height, 0) << c.name;
        EXPECT_GT(c.width, 0) << c.name;
        EXPECT_GT(c.height, 0) << c.name;
    }
}

} // namespace
} // namespace vrex
