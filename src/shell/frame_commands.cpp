/*
 * Sets the frame that maps the canvas to feet, either from feet typed for the four edges or from
 * four reference clicks. SetFramePressed shows a form whose validator, edgesRefusal, refuses
 * unusable edges before the dialog closes. Choice 0 goes on to setFrameFromEdgeTexts, and choice 1
 * starts the clicks kept in editor.frameClicks. Each frameClick asks the feet at its point and
 * stores it, and the fourth hands all four to setFrameFromReferences. Both paths end in
 * applyFrame, which checks the frame, stores it and rewrites the view's world edges and labels.
 */
#include "shell/frame_commands.h"

#include "plotting/canvas.h"
#include "plotting/scene.h"
#include "shell/command_buttons.h"
#include "shell/failure_messages.h"
#include "shell/redraw.h"
#include "shell/view_commands.h"
#include "state/editor.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vrex {

namespace {

// Indexed by frameClicks.count, or by the click's index when a point is asked again, so index 0 to
// 3 is the click that comes next.
constexpr const char* ClickPrompts[] = {
    "Click the first point of the lateral axis (1 of 4); Esc cancels",
    "Click the second point of the lateral axis (2 of 4); Esc cancels",
    "Click the first point of the elevation axis (3 of 4); Esc cancels",
    "Click the second point of the elevation axis (4 of 4); Esc cancels",
};

// NotSet starts every refusal message here, and NotFeet is both a field's refusal and the tail of
// the edge-text message.
constexpr const char* NotSet = "Could not set the section's feet: ";
constexpr const char* NotFeet = "not a number of feet";

// The reference crosses in red, apart from the black and silver lines.
constexpr Long ReferenceColor = 0x000000FF;
// Passed to AddCross with each point as the size of its mark.
constexpr Integer ReferenceHalf = 6;

// The frame comes by value, so the caller's frame is untouched; its width and height are kept and
// only the four edges change, in the order left, right, top, bottom.
Frame withEdges(Frame frame, const std::array<double, 4>& feet)
{
    frame.map.reset(); // typed edges take any tilt away
    frame.left = feet[0];
    frame.right = feet[1];
    frame.top = feet[2];
    frame.bottom = feet[3];
    return frame;
}

// Why the edges typed in the dialog cannot be set, beside the field to mend.
std::optional<FieldRefusal> edgesRefusal(const Editor& editor, const std::vector<std::string>& texts)
{
    // A field that is missing from texts counts as not feet, and the first unreadable field is the
    // one refused.
    std::array<double, 4> feet{};
    for (std::size_t i = 0; i < feet.size(); ++i) {
        const std::optional<double> value =
            i < texts.size() ? typedFeet(texts[i], editor.services.decimalSign) : std::nullopt;
        if (!value)
            return FieldRefusal{i, NotFeet};
        feet[i] = *value;
    }
    // The typed edges are checked as they would replace the current frame's edges, by the same
    // check applyFrame uses.
    std::optional<std::string> fault = frameFault(withEdges(editor.section.frame, feet));
    if (!fault)
        return std::nullopt;
    // When any edge's size is over LargestFeet, the fault is put beside the first such field.
    for (std::size_t i = 0; i < feet.size(); ++i)
        if (std::abs(feet[i]) > LargestFeet)
            return FieldRefusal{i, *std::move(fault)};
    // Otherwise the right field is blamed when left equals right, and the bottom field in every
    // other case. For example, left 0 and right 0 blame field 1; left 0, right 100, top 50 and
    // bottom 50 blame field 3.
    return FieldRefusal{feet[0] == feet[1] ? 1U : 3U, *std::move(fault)};
}

// Resets the clicks to none, rests the four command buttons and leaves Cancel as the way out while
// the prompt asks for the first point.
void beginFrameClicks(Editor& editor)
{
    editor.frameClicks = {};
    editor.frameClicks.active = true;
    ControlState& c = editor.controls;
    for (ButtonState* b : {&c.Button1, &c.Button2, &c.Button3, &c.Button4})
        b->Enabled = false;
    c.Cancel.Enabled = true;
    c.UserMustSee = ClickPrompts[0];
}

} // namespace

// Runs once at start-up, before any frame exists, so the frame comes from the edge labels and the
// canvas's drawing area, with no tilt.
void initialiseFrame(Editor& editor)
{
    const Canvas::Scale area = editor.canvas->ScaleArea();
    const ViewState& v = editor.view;
    const ControlState& c = editor.controls;
    // What the labels say, to their last shown digit, rather than the float behind them.
    const auto said = [](const std::string& label, Single value) {
        // typedFeet gets no decimal sign here, and an unreadable label falls back to the view's
        // value. For example, a label "12.5" over a stored 12.4999 gives 12.5.
        return typedFeet(label).value_or(static_cast<double>(value));
    };
    editor.section.frame = Frame{said(c.CADleft, v.WorldLeft),
                                 said(c.CADright, v.WorldRight),
                                 said(c.CADtop, v.WorldTop),
                                 said(c.CADbottom, v.WorldBottom),
                                 area.width,
                                 area.height,
                                 std::nullopt};
    // The section as it starts, kept for BringBackLeftover when a leftover has no section record
    // of its own.
    editor.sectionAtStart = editor.section;
}

void showFrameOnEdges(Editor& editor)
{
    const Frame& f = editor.section.frame;
    ViewState& v = editor.view;
    // The frame's doubles are narrowed to the view's Single edges before the labels are rewritten
    // from them.
    v.WorldLeft = static_cast<Single>(f.left);
    v.WorldRight = static_cast<Single>(f.right);
    v.WorldTop = static_cast<Single>(f.top);
    v.WorldBottom = static_cast<Single>(f.bottom);
    showEdgeLabels(editor);
    editor.zoom.LabelsZoomed = false;
}

// A refused frame leaves the section and the labels as they were and puts the reason in the status
// line.
bool applyFrame(Editor& editor, const Frame& frame)
{
    if (const std::optional<std::string> fault = frameFault(frame)) {
        sayFailed(editor, NotSet + *fault);
        return false;
    }
    editor.section.frame = frame;
    showFrameOnEdges(editor);
    saySucceeded(editor, "The section's feet are set");
    return true;
}

// The message names the first unreadable edge, for example: the top edge's "abc" is not a number
// of feet.
bool setFrameFromEdgeTexts(Editor& editor, const std::array<std::string, 4>& texts)
{
    static constexpr const char* Edges[] = {"left", "right", "top", "bottom"};
    std::array<double, 4> feet{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<double> value = typedFeet(texts[i], editor.services.decimalSign);
        if (!value) {
            sayFailed(editor, std::string(NotSet) + "the " + Edges[i] + " edge's \"" + texts[i] + "\" is " + NotFeet);
            return false;
        }
        feet[i] = *value;
    }
    if (!applyFrame(editor, withEdges(editor.section.frame, feet)))
        return false;
    // References and calibration are cleared only once the frame is applied, so a refused frame
    // keeps them.
    editor.section.references.clear();
    editor.section.calibration.clear();
    return true;
}

// frameFromReferences returns either the new frame or the reason it cannot be made, and the reason
// gets the same prefix as applyFrame's.
bool setFrameFromReferences(Editor& editor, const std::array<ReferencePoint, 4>& points)
{
    const std::variant<Frame, std::string> frame = frameFromReferences(editor.section.frame, points);
    if (const auto* reason = std::get_if<std::string>(&frame)) {
        sayFailed(editor, NotSet + *reason);
        return false;
    }
    if (!applyFrame(editor, std::get<Frame>(frame)))
        return false;
    // The four points are kept in the order clicked: two lateral, then two elevation.
    editor.section.references.assign(points.begin(), points.end());
    editor.section.calibration.clear();
    return true;
}

// The fields start at the current edges, written with the user's decimal sign. The validator runs
// on each answer, so the edges are refused in the dialog and not after it.
void SetFramePressed(Editor& editor)
{
    const Frame& f = editor.section.frame;
    const std::string& sign = editor.services.decimalSign;
    const std::optional<FormAnswer> answer = editor.services.askForm(FormQuestion{
        FrameDialogTitle,
        "Type the feet at the canvas's four edges, or pick two points on each axis of the picture and type "
        "their feet.",
        {"Left edge, lateral distance (ft)", "Right edge, lateral distance (ft)", "Top edge, elevation (ft)",
         "Bottom edge, elevation (ft)"},
        {withDecimalSign(feetText(f.left), sign), withDecimalSign(feetText(f.right), sign),
         withDecimalSign(feetText(f.top), sign), withDecimalSign(feetText(f.bottom), sign)},
        {"Set the &edges", "&Pick four points..."},
        [&editor](const FormAnswer& typed) -> std::optional<FieldRefusal> {
            if (typed.choice == 1) // the points are picked: the edges typed are not taken
                return std::nullopt;
            return edgesRefusal(editor, typed.texts);
        },
        {}});
    if (!answer)
        return;
    if (answer->choice == 1) {
        beginFrameClicks(editor);
        return;
    }
    // A short answer leaves the missing edges as empty strings, which setFrameFromEdgeTexts then
    // judges.
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < 4 && i < answer->texts.size(); ++i)
        texts[i] = answer->texts[i];
    setFrameFromEdgeTexts(editor, texts);
}

void frameClick(Editor& editor, double x, double y)
{
    FrameClicks& clicks = editor.frameClicks;
    // at is the index of this click. Clicks 0 and 1 are lateral and clicks 2 and 3 are elevations,
    // and the field starts at the feet the current frame gives at the point.
    const bool lateral = clicks.count < 2;
    const Frame& f = editor.section.frame;
    const std::string& sign = editor.services.decimalSign;
    const int at = clicks.count;
    const std::optional<FormAnswer> answer = editor.services.askForm(FormQuestion{
        FrameDialogTitle,
        lateral ? "The lateral distance at the point clicked" : "The elevation at the point clicked",
        {lateral ? "Lateral distance (ft)" : "Elevation (ft)"},
        {withDecimalSign(feetText(lateral ? feetAt(f, x, y).lateral : feetAt(f, x, y).elevation), sign)},
        {"OK"},
        [&](const FormAnswer& typed) -> std::optional<FieldRefusal> {
            const std::optional<double> feet = typed.texts.empty() ? std::nullopt : typedFeet(typed.texts[0], sign);
            if (!feet)
                return FieldRefusal{0, NotFeet};
            // At the second point of an axis, a value equal to the first point's feet is refused
            // inside the dialog.
            if ((at == 1 || at == 3) && *feet == clicks.points[static_cast<std::size_t>(at - 1)].feet)
                return FieldRefusal{0, std::string("the first point has the same ") +
                                           (lateral ? "distance" : "elevation")};
            return std::nullopt;
        },
        {}});
    // The dialog took the release; the next press must not wait for one.
    editor.mouse.MouseState = MouseMoving;
    if (!answer || answer->texts.empty())
        return;
    // The answer is read again, because a refusal here must put the current prompt back without
    // moving on.
    const std::optional<double> feet = typedFeet(answer->texts.front(), sign);
    if (!feet) {
        editor.controls.UserMustSee =
            "\"" + answer->texts.front() + "\" is not a number of feet; " + ClickPrompts[clicks.count];
        return;
    }
    // At the second point of an axis, the span is measured in pixels along that axis only. A
    // refusal leaves count as it was, so the same point is asked again.
    if (at == 1 || at == 3) {
        const ReferencePoint& first = clicks.points[static_cast<std::size_t>(at - 1)];
        const double span = lateral ? x - first.x : y - first.y;
        if (std::abs(span) < MinReferenceSpan) {
            editor.controls.UserMustSee = std::string("This point is closer than 10 pixels ") +
                                          (lateral ? "across" : "in height") + " to the first; " + ClickPrompts[at];
            return;
        }
        if (*feet == first.feet) {
            editor.controls.UserMustSee = std::string("Both points cannot have the same ") +
                                          (lateral ? "distance" : "elevation") + "; " + ClickPrompts[at];
            return;
        }
    }
    // The point is stored at its own index and count moves on by one. The prompts and the redraw
    // show the next click until there are four.
    clicks.points[static_cast<std::size_t>(at)] = ReferencePoint{x, y, *feet};
    clicks.count = at + 1;
    if (clicks.count < 4) {
        editor.controls.UserMustSee = ClickPrompts[clicks.count];
        RedrawAfterClick(editor);
        return;
    }
    // The points are copied before endFrameClicks runs, so setFrameFromReferences does not depend
    // on what it does to frameClicks.
    const std::array<ReferencePoint, 4> points = clicks.points;
    endFrameClicks(editor);
    setFrameFromReferences(editor, points);
}

// Only the count points clicked so far are marked, each rounded to whole canvas units.
void addReferenceMarks(Editor& editor)
{
    const FrameClicks& clicks = editor.frameClicks;
    for (int i = 0; i < clicks.count; ++i) {
        const ReferencePoint& p = clicks.points[static_cast<std::size_t>(i)];
        AddCross(editor.scene, roundToInteger(p.x), roundToInteger(p.y), ReferenceHalf, ReferenceColor);
    }
}

} // namespace vrex
