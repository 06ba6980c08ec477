// The Tab key's reading order: rows top to bottom, within a row left to
// right, by the designed positions rather than the table's order.

#include "forms/reading_order.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace vrex {
namespace {

using enum ControlKind;

std::vector<std::string_view> names(std::span<const ControlLayout> controls)
{
    std::vector<std::string_view> out;
    for (const ControlLayout* c : readingOrder(controls))
        out.push_back(c->name);
    return out;
}

TEST(ReadingOrder, RowsTopToBottomAndEachRowLeftToRight)
{
    // Listed as built; drawn:   [a]  [b]        (b a little lower, same row)
    //                           [c ....... list]
    //                           [d]
    const ControlLayout controls[] = {
        {.name = "d", .kind = TextBox, .left = 0, .top = 900, .width = 600, .height = 300},
        {.name = "b", .kind = CommandButton, .left = 900, .top = 30, .width = 600, .height = 270},
        {.name = "label", .kind = Label, .left = 0, .top = 0, .width = 300, .height = 300},
        {.name = "list", .kind = ListBox, .left = 900, .top = 450, .width = 600, .height = 300},
        {.name = "a", .kind = CommandButton, .left = 0, .top = 0, .width = 600, .height = 300},
        {.name = "c", .kind = ComboBox, .left = 0, .top = 480, .width = 600, .height = 300},
    };
    EXPECT_EQ(names(controls), (std::vector<std::string_view>{"a", "b", "c", "list", "d"}));
}

TEST(ReadingOrder, ATallControlTakesTheColumnBesideItIntoItsRowTopToBottom)
{
    // A tall list beside a column: the column follows the list, top to
    // bottom. A control of no height still gets its turn.
    const ControlLayout controls[] = {
        {.name = "tall", .kind = ListBox, .left = 0, .top = 0, .width = 600, .height = 3000},
        {.name = "lower", .kind = CheckBox, .left = 900, .top = 1800, .width = 600, .height = 300},
        {.name = "beside", .kind = OptionButton, .left = 900, .top = 300, .width = 600, .height = 300},
        {.name = "below", .kind = CommandButton, .left = 2000, .top = 3300, .width = 600, .height = 300},
        {.name = "flat", .kind = CommandButton, .left = 0, .top = 3300, .width = 600, .height = 0},
    };
    EXPECT_EQ(names(controls), (std::vector<std::string_view>{"tall", "beside", "lower", "flat", "below"}));
}

TEST(ReadingOrder, OnlyControlsThatTakeTheFocusAreVisited)
{
    for (ControlKind kind : {Label, Image, Shape, Line, PictureBox})
        EXPECT_FALSE(takesFocus(kind));
    for (ControlKind kind : {CommandButton, TextBox, ComboBox, ListBox, CheckBox, OptionButton})
        EXPECT_TRUE(takesFocus(kind));
}

} // namespace
} // namespace vrex
