/*
 * Works out Tab order from the designed positions alone. takesFocus filters the table, and
 * readingOrder sorts the survivors by top and then by left. It then cuts them into rows, each led
 * by the topmost control still left, and sorts each row by left. The result holds pointers into
 * the caller's span, so it must not outlive that span.
 */
#include "forms/reading_order.h"

#include <algorithm>

namespace vrex {

bool takesFocus(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CommandButton:
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: return true;
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::Shape:
    case ControlKind::Line:
    case ControlKind::PictureBox: return false;
    }
    // Reached only for a value outside the named enumerators, which counts as not taking the
    // focus.
    return false;
}

std::vector<const ControlLayout*> readingOrder(std::span<const ControlLayout> controls)
{
    std::vector<const ControlLayout*> pending;
    for (const ControlLayout& c : controls)
        if (takesFocus(c.kind))
            pending.push_back(&c);
    // Stable, so that controls at one place keep their table order.
    std::ranges::stable_sort(pending, [](const ControlLayout* a, const ControlLayout* b) {
        return a->top != b->top ? a->top < b->top : a->left < b->left;
    });

    std::vector<const ControlLayout*> ordered;
    ordered.reserve(pending.size());
    auto rowStart = pending.begin();
    while (rowStart != pending.end()) {
        const ControlLayout& first = **rowStart;
        // Twice the middle, to stay in whole twips.
        auto rowEnd = std::stable_partition(rowStart, pending.end(), [&](const ControlLayout* c) {
            // With a first control at top 1470 and height 330, the bound is 3600. A control at top
            // 1485 and height 285 gives 3255, so it joins the row; one at top 1890 gives at least
            // 3780, so it starts a later row.
            return 2 * c->top + c->height < 2 * (first.top + first.height);
        });
        // A first control of zero or negative height fails its own test. Without this step
        // rowStart never advances and the loop never ends.
        if (rowEnd == rowStart) // a control of no height is a row of its own
            ++rowEnd;
        std::stable_sort(rowStart, rowEnd,
                         [](const ControlLayout* a, const ControlLayout* b) { return a->left < b->left; });
        ordered.insert(ordered.end(), rowStart, rowEnd);
        rowStart = rowEnd;
    }
    return ordered;
}

} // namespace vrex
