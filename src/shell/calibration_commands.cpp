/*
 * Runs the reference-point clicks. PickCalibrationPointsPressed seeds editor.frameClicks from the
 * section's saved points, and each canvas press then goes to calibrationClick, which places a
 * point being moved, opens askKeptPoint for a point within NearPoint pixels, or opens askNewPoint.
 * The dialogs check both feet, and for the "set the feet" choice they trial-fit the whole set with
 * frameFromCalibration, so a set that gives no frame is refused on the first field with the
 * reason. finish and setFrameFromCalibration then end the clicks, apply the frame and store the
 * points, and addCalibrationMarks draws the points on each pass.
 */
#include "shell/calibration_commands.h"

#include "plotting/scene.h"
#include "shell/command_buttons.h"
#include "shell/frame_commands.h"
#include "shell/redraw.h"
#include "state/editor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <variant>

namespace vrex {

namespace {

// finish appends the next prompt after this prefix and the reason; setFrameFromCalibration gives
// only the prefix and the reason.
constexpr const char* NotSet = "Could not set the section's feet: ";
constexpr const char* NotFeet = "not a number of feet";
constexpr const char* FieldLabels[] = {"Lateral distance (ft)", "Elevation (ft)"};
constexpr const char* SetChoiceNew = "Add it and &set the feet";
constexpr const char* SetChoiceKept = "Keep it and &set the feet";

// Red crosses, as the two-axis clicks are marked, a point being moved in blue.
constexpr Long MarkColor = 0x000000FF;
constexpr Long MovingColor = 0x00FF0000;
constexpr Integer MarkHalf = 6;
// A click this near a marked point is on it.
constexpr double NearPoint = 6;

// Only a count of exactly one is singular: pointsText(0) gives "0 points".
std::string pointsText(std::size_t n) { return std::to_string(n) + (n == 1 ? " point" : " points"); }

std::string nextPrompt(const FrameClicks& clicks)
{
    const std::size_t n = clicks.calibration.size();
    // A point waiting for its new place takes precedence over the count; calibrationClick sets
    // moving back to -1 once it is placed.
    if (clicks.moving >= 0)
        return "Click where point " + std::to_string(clicks.moving + 1) + " goes; Esc cancels";
    // The prompt numbers from one: with two points it asks for "point 3".
    if (n < 3)
        return "Click point " + std::to_string(n + 1) +
               " and type both its feet (three or more set the feet); Esc cancels";
    return "Click another point, or on a marked one to change, move or remove it; Esc cancels";
}

// The point's residual under the map of all the points (none given: the
// largest alone), or why they give no map yet. Short enough for the
// prompt line.
std::string residualsSaid(const std::vector<CalibrationPoint>& points, std::optional<std::size_t> point)
{
    const std::variant<AffineFit, std::string> fit = fitAffine(points);
    // With fewer than three points a failed fit says nothing, so say() adds no parentheses; from
    // three on, the reason is shown.
    if (const auto* reason = std::get_if<std::string>(&fit))
        return points.size() < 3 ? std::string() : "no map yet: " + *reason;
    const AffineFit& f = std::get<AffineFit>(fit);
    std::string largest = "largest residual " + residualText(f.largest);
    // No point, or an index past the residuals, gives only the largest.
    if (!point || *point >= f.residuals.size())
        return largest;
    return "residual " + residualText(f.residuals[*point]) + ", " + largest;
}

void say(Editor& editor, const std::string& done, std::optional<std::size_t> point = std::nullopt)
{
    // With point 3 added and a fit, this reads "Point 3 added (residual R, largest residual L). "
    // followed by the next prompt, R and L formatted by residualText.
    const std::string residuals = residualsSaid(editor.frameClicks.calibration, point);
    editor.controls.UserMustSee =
        done + (residuals.empty() ? "" : " (" + residuals + ")") + ". " + nextPrompt(editor.frameClicks);
}

std::optional<FieldRefusal> feetRefusal(const FormAnswer& typed, const std::string& sign, CalibrationPoint& point)
{
    // Fields are parsed in order and each is written into point as soon as it parses, so a bad
    // elevation is refused as field 1 with the lateral feet already written.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::optional<double> feet = i < typed.texts.size() ? typedFeet(typed.texts[i], sign) : std::nullopt;
        if (!feet)
            return FieldRefusal{i, NotFeet};
        (i == 0 ? point.lateral : point.elevation) = *feet;
    }
    return std::nullopt;
}

// The marked point a click at (x, y) is on, if any.
std::optional<std::size_t> pointNear(const std::vector<CalibrationPoint>& points, double x, double y)
{
    std::optional<std::size_t> nearest;
    // Starting at NearPoint admits only points within 6 pixels; because of <=, a later point at an
    // equal distance wins, so of two points in the same place the higher index is chosen.
    double best = NearPoint;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double d = std::hypot(points[i].x - x, points[i].y - y);
        if (d <= best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

// The points set as the frame, the clicks ended; or the reason, the clicks going on.
void finish(Editor& editor)
{
    // A copy, since endFrameClicks resets editor.frameClicks and with it the list.
    const std::vector<CalibrationPoint> points = editor.frameClicks.calibration;
    // This fit only decides whether the clicks may end; setFrameFromCalibration fits again and
    // applies the result.
    const std::variant<Frame, std::string> frame = frameFromCalibration(editor.section.frame, points);
    if (const auto* reason = std::get_if<std::string>(&frame)) {
        editor.controls.UserMustSee = NotSet + *reason + ". " + nextPrompt(editor.frameClicks);
        return;
    }
    endFrameClicks(editor);
    setFrameFromCalibration(editor, points);
}

// A new point's dialog: both feet, then added, or added and the feet set.
void askNewPoint(Editor& editor, double x, double y)
{
    FrameClicks& clicks = editor.frameClicks;
    const std::string& sign = editor.services.decimalSign;
    // The fields open with the feet the present frame gives at the click, so accepting them
    // unchanged agrees with that frame.
    const FeetPoint here = feetAt(editor.section.frame, x, y);
    const std::size_t number = clicks.calibration.size() + 1;
    // The validator below captures point by reference and writes the typed feet into it.
    CalibrationPoint point{x, y, here.lateral, here.elevation};
    const std::optional<FormAnswer> answer = editor.services.askForm(
        FormQuestion{CalibrationTitle,
                     "Both feet at the point clicked (point " + std::to_string(number) + ")",
                     {FieldLabels[0], FieldLabels[1]},
                     {withDecimalSign(feetText(here.lateral), sign), withDecimalSign(feetText(here.elevation), sign)},
                     {"&Add the point", SetChoiceNew},
                     [&](const FormAnswer& typed) -> std::optional<FieldRefusal> {
                         if (std::optional<FieldRefusal> refusal = feetRefusal(typed, sign, point))
                             return refusal;
                         // Choice 1 is SetChoiceNew; only it needs the trial fit.
                         if (typed.choice != 1)
                             return std::nullopt;
                         // The trial works on a copy, leaving the list of clicks as it was until
                         // the dialog is answered.
                         std::vector<CalibrationPoint> all = clicks.calibration;
                         all.push_back(point);
                         const std::variant<Frame, std::string> frame = frameFromCalibration(editor.section.frame, all);
                         if (const auto* reason = std::get_if<std::string>(&frame))
                             return FieldRefusal{0, *reason};
                         return std::nullopt;
                     },
                     {}});
    // Parsing the returned answer again writes its feet into point, whatever answer the validator
    // saw last.
    if (!answer || feetRefusal(*answer, sign, point))
        return;
    clicks.calibration.push_back(point);
    if (answer->choice == 1) {
        finish(editor);
        return;
    }
    // number - 1 is the new point's index, so its own residual is shown.
    say(editor, "Point " + std::to_string(number) + " added", number - 1);
}

// A marked point's dialog: its feet again, then kept, removed or moved.
void askKeptPoint(Editor& editor, std::size_t index)
{
    FrameClicks& clicks = editor.frameClicks;
    const std::string& sign = editor.services.decimalSign;
    // A copy: the list changes only when the point is removed or its feet are taken.
    CalibrationPoint point = clicks.calibration[index];
    const std::string number = std::to_string(index + 1);
    const std::optional<FormAnswer> answer = editor.services.askForm(
        FormQuestion{CalibrationTitle,
                     "Point " + number + ", at canvas pixel " + shortestText(point.x) + ", " + shortestText(point.y) +
                         ": keep it with the feet below, remove it, or move it to the next click",
                     {FieldLabels[0], FieldLabels[1]},
                     {withDecimalSign(feetText(point.lateral), sign), withDecimalSign(feetText(point.elevation), sign)},
                     {"&Keep it", SetChoiceKept, "&Remove it", "&Move it"},
                     [&](const FormAnswer& typed) -> std::optional<FieldRefusal> {
                         // Choice 2 removes the point, so its fields need not hold feet.
                         if (typed.choice == 2)
                             return std::nullopt;
                         if (std::optional<FieldRefusal> refusal = feetRefusal(typed, sign, point))
                             return refusal;
                         if (typed.choice != 1)
                             return std::nullopt;
                         std::vector<CalibrationPoint> all = clicks.calibration;
                         all[index] = point;
                         const std::variant<Frame, std::string> frame = frameFromCalibration(editor.section.frame, all);
                         if (const auto* reason = std::get_if<std::string>(&frame))
                             return FieldRefusal{0, *reason};
                         return std::nullopt;
                     },
                     {}});
    if (!answer)
        return;
    if (answer->choice == 2) {
        // Erasing renumbers every later point one down, which the redraw shows.
        clicks.calibration.erase(clicks.calibration.begin() + static_cast<std::ptrdiff_t>(index));
        say(editor, "Point " + number + " removed");
        RedrawAfterClick(editor);
        return;
    }
    if (feetRefusal(*answer, sign, point))
        return;
    clicks.calibration[index] = point;
    if (answer->choice == 1) {
        finish(editor);
        return;
    }
    if (answer->choice == 3) {
        // The next press is taken by the moving branch of calibrationClick, whatever point it
        // lands near.
        clicks.moving = static_cast<int>(index);
        editor.controls.UserMustSee = nextPrompt(clicks);
        RedrawAfterClick(editor);
        return;
    }
    say(editor, "Point " + number + " kept", index);
}

} // namespace

std::string residualText(double feet)
{
    char buffer[64];
    // Fixed notation with three decimals: 1.5 becomes "1.500" before the unit is added.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, feet, std::chars_format::fixed, 3);
    return withFeetUnit(std::string(buffer, r.ptr));
}

bool setFrameFromCalibration(Editor& editor, const std::vector<CalibrationPoint>& points)
{
    const std::variant<Frame, std::string> frame = frameFromCalibration(editor.section.frame, points);
    if (const auto* reason = std::get_if<std::string>(&frame)) {
        editor.controls.UserMustSee = NotSet + *reason;
        return false;
    }
    // When applyFrame refuses, the points are not stored and the prompt stays as applyFrame left
    // it.
    if (!applyFrame(editor, std::get<Frame>(frame)))
        return false;
    editor.section.calibration = points;
    // The frame now comes from the points, so the section's references are dropped.
    editor.section.references.clear();
    const std::vector<double> residuals = residualsUnder(editor.section.frame, points);
    // In the prompt line too: the release of the click that set it writes over the other line.
    editor.controls.UserMustSee = "The section's feet are set from " + pointsText(points.size()) +
                                  "; the largest residual is " + residualText(*std::ranges::max_element(residuals));
    editor.controls.ConcludingInfo = editor.controls.UserMustSee;
    return true;
}

void PickCalibrationPointsPressed(Editor& editor)
{
    // Clearing first leaves nothing from an earlier run, such as a point being moved.
    editor.frameClicks = {};
    FrameClicks& clicks = editor.frameClicks;
    clicks.active = true;
    clicks.withBothFeet = true;
    // The clicks work on a copy, so cancelling leaves section.calibration unchanged.
    clicks.calibration = editor.section.calibration;
    ControlState& c = editor.controls;
    for (ButtonState* b : {&c.Button1, &c.Button2, &c.Button3, &c.Button4})
        b->Enabled = false;
    c.Cancel.Enabled = true;
    if (clicks.calibration.empty())
        c.UserMustSee = nextPrompt(clicks);
    else
        say(editor, "The " + pointsText(clicks.calibration.size()) + " the feet were set from are marked");
    RedrawAfterClick(editor);
}

void calibrationClick(Editor& editor, double x, double y)
{
    FrameClicks& clicks = editor.frameClicks;
    if (clicks.moving >= 0) {
        const auto index = static_cast<std::size_t>(clicks.moving);
        clicks.calibration[index].x = x;
        clicks.calibration[index].y = y;
        clicks.moving = -1;
        say(editor, "Point " + std::to_string(index + 1) + " moved", index);
    } else if (const std::optional<std::size_t> near = pointNear(clicks.calibration, x, y)) {
        askKeptPoint(editor, *near);
    } else if (clicks.calibration.size() >= MostCalibrationPoints) {
        editor.controls.UserMustSee = "No more than " + pointsText(MostCalibrationPoints) + ". " + nextPrompt(clicks);
    } else {
        askNewPoint(editor, x, y);
    }
    // The dialog took the release; the next press must not wait for one.
    editor.mouse.MouseState = MouseMoving;
    // finish may have ended the clicks, and endFrameClicks has then redrawn already.
    if (editor.frameClicks.active)
        RedrawAfterClick(editor);
}

void addCalibrationMarks(Editor& editor)
{
    const FrameClicks& clicks = editor.frameClicks;
    // Marks are drawn only for clicks begun with withBothFeet set, as PickCalibrationPointsPressed
    // sets it.
    if (!clicks.active || !clicks.withBothFeet)
        return;
    for (std::size_t i = 0; i < clicks.calibration.size(); ++i) {
        const CalibrationPoint& p = clicks.calibration[i];
        // moving is -1 when no point moves, which no index matches.
        const bool moving = static_cast<int>(i) == clicks.moving;
        AddCross(editor.scene, roundToInteger(p.x), roundToInteger(p.y), MarkHalf, moving ? MovingColor : MarkColor);
    }
}

} // namespace vrex
