/*
 * Places vertices precisely: snapping with a magenta mark at the spot a click would take,
 * arrow-key nudges of the held vertex kept inside the canvas, and a dialog that takes lateral and
 * elevation feet. Every conversion goes through the section's frame: feetAt turns a pixel into
 * feet and pixelAt turns feet into a pixel, so on a tilted frame each foot value moves both pixel
 * coordinates. A nudge stores the vertex's offset from the pointer in the drag state. Typed feet
 * either append to the line being added or drop the held vertex, and the message says whether the
 * pixel reached matches the feet typed.
 */
#include "shell/precise_editing.h"

#include "model/line_search.h"
#include "model/point_editing.h"
#include "model/regions.h"
#include "plotting/scene.h"
#include "shell/failure_messages.h"
#include "shell/point_edit_steps.h"
#include "shell/pointer_readout.h"
#include "shell/redraw.h"
#include "shell/vertex_placement.h"
#include "state/affine_frame.h"
#include "state/editor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vrex {

namespace {

// Magenta: apart from the black and silver lines and the red reference crosses.
constexpr Long SnapMarkColor = 0x00FF00FF;
// Half the side of the snap mark's box, in pixels.
constexpr Integer SnapMarkHalf = 6;

// The line a click would add to or move a vertex of: never a target of its own snapping.
std::optional<Integer> placingLine(const Editor& editor)
{
    // The line being added is taken to be the last one, numbered CadLineCount.
    if (editor.modes.AddingLine)
        return editor.store.CadLineCount;
    if (editor.modes.DraggingPoint)
        return editor.pointEdit.DragLine;
    // Neither adding nor dragging, so there is nothing to snap and no mark.
    return std::nullopt;
}

// The last pixel of the drawing area along an axis of the given size.
long lastPixel(double size) { return std::max(0L, static_cast<long>(std::ceil(size)) - 1); }

// Clamps a rounded pixel to 0..lastPixel on each axis; for a width of 800.4, ceil gives 801, so
// the last pixel is 800.
Vertex insideCanvas(const Editor& editor, long x, long y)
{
    const Frame& f = editor.section.frame;
    return {static_cast<Integer>(std::clamp(x, 0L, lastPixel(f.width))),
            static_cast<Integer>(std::clamp(y, 0L, lastPixel(f.height)))};
}

// A key's step stops at the canvas's edge; a vertex already past it (a drop
// outside the canvas can leave one there) goes no further out.
Integer stepWithin(Integer from, int step, double size)
{
    // The sum is done in long before the edge checks. With a width of 800 (last pixel 799), x 795
    // plus a far step of +10 gives 799, while x 805, already past the edge, stays at 805 and is
    // not pulled back.
    long to = long{from} + step;
    if (step < 0 && to < 0)
        to = std::min(long{from}, 0L);
    if (step > 0 && to > lastPixel(size))
        to = std::max(long{from}, lastPixel(size));
    return static_cast<Integer>(to);
}

void nudge(Editor& editor, int dx, int dy)
{
    PointEditState& drag = editor.pointEdit;
    PolylineStore& store = editor.store;
    // With no held vertex, the keys do nothing and say nothing.
    if (!namesVertex(store, drag.DragLine, drag.DragPoint))
        return;
    const Vertex now = GetVertex(store, drag.DragLine, drag.DragPoint);
    const Frame& f = editor.section.frame;
    const Vertex to{stepWithin(now.X, dx, f.width), stepWithin(now.Y, dy, f.height)};
    // Both steps were stopped at the edge.
    if (to == now) {
        editor.controls.ConcludingInfo = "The vertex is at the canvas's edge";
        return;
    }
    MoveSelectedPoint(store, drag, to);
    const Vertex pointer = editor.mouse.OnCanvas;
    // The offset from the pointer's last canvas pixel keeps the vertex where the keys left it,
    // relative to the pointer.
    drag.Offset = {subInteger(to.X, pointer.X), subInteger(to.Y, pointer.Y)};
    // The readout shows the vertex's feet, not the pointer's.
    showPointerFeet(editor, to.X, to.Y);
    editor.controls.ConcludingInfo = "Moved the vertex to pixel " + std::to_string(to.X) + ", " + std::to_string(to.Y);
    RedrawAfterClick(editor);
}

std::string positionText(const Frame& frame, Vertex at)
{
    const FeetPoint feet = feetAt(frame, at.X, at.Y);
    return "lateral " + lateralFeetLabel(frame, feet.lateral) + ", elevation " +
           elevationFeetLabel(frame, feet.elevation);
}

} // namespace

void SetSnapping(Editor& editor, bool on)
{
    editor.section.snapping = on;
    editor.controls.ConcludingInfo =
        on ? "Snapping on: a click takes a vertex or a segment of another line within 6 pixels (S turns it off)"
           : "Snapping off (S turns it on)";
    RedrawAfterClick(editor);
}

void ToggleSnapping(Editor& editor) { SetSnapping(editor, !editor.section.snapping); }

void addSnapMark(Editor& editor)
{
    const std::optional<Integer> line = placingLine(editor);
    // A mark is drawn only while snapping is on, a click would place a vertex, the pointer is over
    // the canvas, and keys have not placed the held vertex.
    if (!editor.section.snapping || !line || editor.mouse.MouseSurface != OverCanvas || placedByKeys(editor))
        return;
    // A dragged vertex snaps from where it is held, not from the bare pointer.
    const Vertex pointer = editor.modes.DraggingPoint ? heldPosition(editor) : mousePosition(editor.mouse);
    const std::optional<SnapTarget> target = FindSnapTarget(editor.store, pointer, *line);
    if (!target) {
        const Section& s = editor.section;
        // With no line to snap to, a point on the model box within SnapReach is marked instead,
        // with a box alone.
        if (const std::optional<Vertex> edge = snapToModelBox(modelBox(s.frame, s.modelBottom), pointer, SnapReach))
            AddBox(editor.scene, edge->X, edge->Y, SnapMarkHalf, SnapMarkColor);
        return;
    }
    // For a segment target, the segment from its point to the next one is drawn 2 wide, as well as
    // the box at the snapped spot.
    if (target->onSegment) {
        const Vertex a = GetVertex(editor.store, target->line, target->point);
        const Vertex b = GetVertex(editor.store, target->line, static_cast<Integer>(target->point + 1));
        AddSegment(editor.scene, a.X, a.Y, b.X, b.Y, SnapMarkColor, 2);
    }
    AddBox(editor.scene, target->at.X, target->at.Y, SnapMarkHalf, SnapMarkColor);
}

void NudgeLeft(Editor& editor) { nudge(editor, -1, 0); }
void NudgeRight(Editor& editor) { nudge(editor, 1, 0); }
void NudgeUp(Editor& editor) { nudge(editor, 0, -1); }
void NudgeDown(Editor& editor) { nudge(editor, 0, 1); }
void NudgeLeftFar(Editor& editor) { nudge(editor, -10, 0); }
void NudgeRightFar(Editor& editor) { nudge(editor, 10, 0); }
void NudgeUpFar(Editor& editor) { nudge(editor, 0, -10); }
void NudgeDownFar(Editor& editor) { nudge(editor, 0, 10); }

void TypePositionPressed(Editor& editor)
{
    const Frame& f = editor.section.frame;
    // The dialog starts from the pointer's canvas pixel, or from the held vertex while one is
    // being dragged.
    Vertex start = editor.mouse.OnCanvas;
    if (editor.modes.DraggingPoint && namesVertex(editor.store, editor.pointEdit.DragLine, editor.pointEdit.DragPoint))
        start = GetVertex(editor.store, editor.pointEdit.DragLine, editor.pointEdit.DragPoint);
    const std::string& sign = editor.services.decimalSign;
    const FeetPoint startFeet = feetAt(f, start.X, start.Y);
    // The fields are filled with the start pixel's feet, written with the user's decimal sign.
    const std::optional<FormAnswer> answer = editor.services.askForm(FormQuestion{
        TypePositionTitle,
        "The vertex goes to the canvas pixel nearest the feet typed.",
        {"Lateral distance (ft)", "Elevation (ft)"},
        {withDecimalSign(lateralFeetText(f, startFeet.lateral), sign),
         withDecimalSign(elevationFeetText(f, startFeet.elevation), sign)},
        {"OK"},
        [&](const FormAnswer& typed) -> std::optional<FieldRefusal> {
            std::array<double, 2> feet{};
            // A missing field or a field that is not a number is refused by its index, so the
            // dialog can mark that field.
            for (std::size_t i = 0; i < 2; ++i) {
                const std::optional<double> value =
                    i < typed.texts.size() ? typedFeet(typed.texts[i], sign) : std::nullopt;
                if (!value)
                    return FieldRefusal{i, "not a number of feet"};
                feet[i] = *value;
            }
            // Through the one map: on a tilted frame each pixel takes both feet.
            const CanvasPoint at = pixelAt(f, feet[0], feet[1]);
            // Both feet are mapped together first, then each pixel is checked on its own against
            // 0..width or 0..height, with both ends included.
            for (std::size_t i = 0; i < 2; ++i) {
                const double pixel = i == 0 ? at.x : at.y;
                // Written as a negation so that a NaN pixel is refused too.
                if (!(pixel >= 0 && pixel <= (i == 0 ? f.width : f.height)))
                    return FieldRefusal{i, "outside the canvas, which runs from " +
                                               (i == 0 ? withDecimalSign(lateralFeetText(f, f.left), sign) + " to " +
                                                             withDecimalSign(lateralFeetLabel(f, f.right), sign)
                                                       : withDecimalSign(elevationFeetText(f, f.top), sign) + " to " +
                                                             withDecimalSign(elevationFeetLabel(f, f.bottom), sign))};
            }
            return std::nullopt;
        },
        {}});
    // The dialog may have taken a release; the next press must not wait for one.
    editor.mouse.MouseState = MouseMoving;
    // Cancelled, or fewer than two texts: nothing is placed.
    if (!answer || answer->texts.size() < 2)
        return;
    // The texts are parsed again there, so this path and any other caller share one check and one
    // message.
    placeAtTypedFeet(editor, answer->texts[0], answer->texts[1]);
}

bool placeAtTypedFeet(Editor& editor, const std::string& lateral, const std::string& elevation)
{
    const std::string& sign = editor.services.decimalSign;
    const std::optional<double> x = typedFeet(lateral, sign);
    const std::optional<double> y = typedFeet(elevation, sign);
    if (!x || !y) {
        // Names the lateral text if that failed, otherwise the elevation text.
        sayFailed(editor, "Could not place the vertex: \"" + (x ? elevation : lateral) + "\" is not a number of feet");
        return false;
    }
    const Frame& f = editor.section.frame;
    const CanvasPoint to = pixelAt(f, *x, *y);
    const double px = to.x;
    const double py = to.y;
    // The edges themselves are inside: their feet stand for the last pixel.
    if (!(px >= 0 && px <= f.width && py >= 0 && py <= f.height)) {
        sayFailed(editor, "Could not place the vertex at lateral " +
                              withFeetUnit(withDecimalSign(shortestText(*x), sign)) + ", elevation " +
                              withFeetUnit(withDecimalSign(shortestText(*y), sign)) +
                              ": outside the canvas, which runs from lateral " +
                              withDecimalSign(lateralFeetText(f, f.left), sign) + " to " +
                              withDecimalSign(lateralFeetLabel(f, f.right), sign) + " and from elevation " +
                              withDecimalSign(elevationFeetText(f, f.top), sign) + " to " +
                              withDecimalSign(elevationFeetLabel(f, f.bottom), sign));
        return false;
    }
    // Rounded to the nearest pixel, then clamped. On a width of 800, a position exactly on the
    // right edge rounds to 800 and is clamped to 799.
    const Vertex at = insideCanvas(editor, std::lround(px), std::lround(py));

    // A drop has nothing to refuse it, so only an append can fail.
    bool placed = true;
    if (editor.modes.AddingLine)
        placed = AddLineVertex(editor, at);
    else
        dropVertexAt(editor, at);
    // The redraw happens even when the append was refused, and before the result is reported.
    RedrawAfterClick(editor);
    if (!placed)
        return false;
    const std::string stands = positionText(f, at);
    // Exact but for the rounding of the frame's own arithmetic.
    const auto same = [](double a, double b) {
        // A relative tolerance with a floor of 1, so feet near zero are compared to within 1e-9
        // absolutely.
        return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
    };
    const FeetPoint standsAt = feetAt(f, at.X, at.Y);
    // A typed position that falls between pixels lands on the nearest one, and the message says
    // so.
    if (!same(standsAt.lateral, *x) || !same(standsAt.elevation, *y))
        saySucceeded(editor, "The vertex stands at " + stands + ", the pixel nearest the position typed");
    else
        saySucceeded(editor, "Put the vertex at " + stands);
    return true;
}

} // namespace vrex
