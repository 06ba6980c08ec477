/*
 * Ties a cross section's feet to the canvas's pixels and shows them. The frame holds the feet at
 * the four edges and the canvas size; setFrame is the one place a frame is accepted, and both of
 * its routes reach it. Typed edges go through typedFeet and setFrameFromEdgeTexts. Picked
 * references start with beginFrameClicks, collect four points through frameClick, and end in
 * setFrameFromReferences. The picture behind the drawing and its wash live in the same Section,
 * which is copied, changed and moved back whole. The feet exports and the clipboard copy read the
 * store through the frame. Feet are formatted with as many decimals as the frame's step needs.
 */
#include "shell/section_commands.h"

#include "export/cad_export.h"
#include "export/feet_export.h"
#include "plotting/canvas.h"
#include "plotting/scene.h"
#include "plotting/view.h"
#include "shell/command_buttons.h"
#include "shell/drawing_files.h"
#include "shell/redraw.h"
#include "shell/view_commands.h"
#include "state/editor.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace vrex {

namespace {

// Beyond any cross section, and still exact to a thousandth in a double.
constexpr double LargestFeet = 1e9;

// Indexed by the number of points already taken, 0 to 3, so a refused answer can repeat the prompt
// for the same step.
constexpr const char* ClickPrompts[] = {
    "Click the first point of the lateral axis (1 of 4); Esc cancels",
    "Click the second point of the lateral axis (2 of 4); Esc cancels",
    "Click the first point of the elevation axis (3 of 4); Esc cancels",
    "Click the second point of the elevation axis (4 of 4); Esc cancels",
};

// The reference crosses in red, apart from the black and silver lines.
constexpr Long ReferenceColor = 0x000000FF;
constexpr Integer ReferenceHalf = 6;

// Only spaces and tabs are trimmed, not other whitespace.
std::string trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string folderOfPath(const std::string& path, bool windowsPaths)
{
    // Windows paths split at either slash. The folder keeps its final separator: "C:\a\b.png"
    // gives "C:\a\", and a bare name gives an empty folder.
    const std::size_t cut = path.find_last_of(windowsPaths ? "\\/" : "/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string fileNameOf(const std::string& path, bool windowsPaths)
{
    const std::size_t cut = path.find_last_of(windowsPaths ? "\\/" : "/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool endsWithNoCase(const std::string& text, std::string_view ending)
{
    if (text.size() < ending.size())
        return false;
    // Only the text's characters are lowered, so the ending must be given in lower case:
    // "Plan.DXF" matches ".dxf".
    return std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Why a frame cannot be set, or nothing.
std::optional<std::string> frameFault(const Frame& f)
{
    // Non-finite or oversized edges are reported before equal ones, which would give a zero span
    // and a division by zero in the conversions.
    for (double v : {f.left, f.right, f.top, f.bottom})
        if (!std::isfinite(v) || std::abs(v) > LargestFeet)
            return "feet beyond " + feetText(LargestFeet) + " cannot be set";
    if (f.left == f.right)
        return std::string("the left and right edges cannot have the same lateral distance");
    if (f.top == f.bottom)
        return std::string("the top and bottom edges cannot have the same elevation");
    return std::nullopt;
}

std::string pictureFaultText(const Canvas::PictureRead& read)
{
    using enum Canvas::PictureFault;
    std::string text;
    switch (read.fault) {
    // No fault gives an empty text; every other fault has its own phrase.
    case None: return {};
    case NotRegularFile: text = "not a regular file"; break;
    case Empty: text = "the file is empty"; break;
    case NotPicture: text = "not a picture this program can read"; break;
    case Damaged: text = "the picture is damaged"; break;
    case Unreadable: text = "cannot be read"; break;
    }
    // Any detail the canvas gave is appended in parentheses.
    if (!read.detail.empty())
        text += " (" + read.detail + ")";
    return text;
}

void beginFrameClicks(Editor& editor)
{
    // The clicks restart from none, so a second "Pick four points" discards points from an earlier
    // try.
    editor.frameClicks = {};
    editor.frameClicks.active = true;
    ControlState& c = editor.controls;
    // The four command buttons are off while points are picked; only Cancel stays on.
    for (ButtonState* b : {&c.Button1, &c.Button2, &c.Button3, &c.Button4})
        b->Enabled = false;
    c.Cancel.Enabled = true;
    c.UserMustSee = ClickPrompts[0];
}

// The feet of decimals that one step of the given size resolves.
int decimalsFor(double step)
{
    // A zero, negative or non-finite step falls back to 3 decimals.
    if (!(step > 0) || !std::isfinite(step))
        return 3;
    // The decimals needed to show one step. Example: a step of 0.03 gives ceil(1.52) = 2; a step
    // of 5 gives ceil(-0.7) = 0. The result is kept between 0 and 6.
    return std::clamp(static_cast<int>(std::ceil(-std::log10(step))), 0, 6);
}

std::string fixedText(double value, int decimals)
{
    // The buffer is sized so to_chars cannot run out of room.
    char buffer[400]; // room for any double in fixed notation
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string s(buffer, r.ptr);
    if (s.starts_with('-') && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1); // no "-0.00"
    return s;
}

} // namespace

std::optional<double> typedFeet(std::string_view text)
{
    // Accepts an optional "ft" in any case and a leading '+', which from_chars refuses on its own.
    // Example: " +12.5 Ft " gives 12.5.
    std::string t = trimmed(text);
    if (endsWithNoCase(t, "ft"))
        t = trimmed(std::string_view(t).substr(0, t.size() - 2));
    if (t.starts_with('+'))
        t.erase(0, 1);
    double value = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be a finite number: "12x", an empty text, "ft" alone, "inf" and "nan"
    // all give nothing.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void initialiseFrame(Editor& editor)
{
    // The frame's width and height are the canvas's scale area in pixels; the feet come from the
    // edge labels.
    const Canvas::Scale area = editor.canvas->ScaleArea();
    const ViewState& v = editor.view;
    const ControlState& c = editor.controls;
    // What the labels say, to their last shown digit, rather than the float behind them.
    const auto said = [](const std::string& label, Single value) {
        return typedFeet(label).value_or(static_cast<double>(value));
    };
    // Each edge takes the number its label shows, falling back to the view's float when the label
    // is not a number of feet.
    editor.section.frame = Frame{said(c.CADleft, v.WorldLeft),
                                 said(c.CADright, v.WorldRight),
                                 said(c.CADtop, v.WorldTop),
                                 said(c.CADbottom, v.WorldBottom),
                                 area.width,
                                 area.height};
    // The section as it stands once the frame is set is kept as the starting section.
    editor.sectionAtStart = editor.section;
}

void showFrameOnEdges(Editor& editor)
{
    const Frame& f = editor.section.frame;
    ViewState& v = editor.view;
    // The view holds singles, so the doubles of the frame are narrowed before the labels show
    // them.
    v.WorldLeft = static_cast<Single>(f.left);
    v.WorldRight = static_cast<Single>(f.right);
    v.WorldTop = static_cast<Single>(f.top);
    v.WorldBottom = static_cast<Single>(f.bottom);
    showEdgeLabels(editor);
}

bool setFrame(Editor& editor, const Frame& frame)
{
    // A refused frame leaves the section and labels unchanged, with the reason in the prompt.
    if (const std::optional<std::string> fault = frameFault(frame)) {
        editor.controls.UserMustSee = "Could not set the section's feet: " + *fault;
        return false;
    }
    // Only the frame changes; the picture and wash are copied over.
    Section section = editor.section;
    section.frame = frame;
    editor.section = std::move(section);
    showFrameOnEdges(editor);
    editor.controls.ConcludingInfo = "The section's feet are set";
    return true;
}

bool setFrameFromEdgeTexts(Editor& editor, const std::array<std::string, 4>& texts)
{
    static constexpr const char* Edges[] = {"left", "right", "top", "bottom"};
    std::array<double, 4> feet{};
    // The first edge that is not a number is named in the message, and no edge is set.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<double> value = typedFeet(texts[i]);
        if (!value) {
            editor.controls.UserMustSee = std::string("Could not set the section's feet: the ") + Edges[i] +
                                          " edge's \"" + texts[i] + "\" is not a number of feet";
            return false;
        }
        feet[i] = *value;
    }
    // The existing frame is copied so its pixel width and height stay.
    Frame frame = editor.section.frame;
    frame.left = feet[0];
    frame.right = feet[1];
    frame.top = feet[2];
    frame.bottom = feet[3];
    return setFrame(editor, frame);
}

bool setFrameFromReferences(Editor& editor, const std::array<ReferencePoint, 4>& p)
{
    const auto refuse = [&](const std::string& reason) {
        editor.controls.UserMustSee = "Could not set the section's feet: " + reason;
        return false;
    };
    // Lateral uses the x of points 0 and 1; elevation uses the y of points 2 and 3.
    const double spanX = p[1].x - p[0].x;
    const double spanY = p[3].y - p[2].y;
    // Written as not-at-least so a NaN span is refused too.
    if (!(std::abs(spanX) >= MinReferenceSpan))
        return refuse("the two lateral points are closer than 10 pixels across");
    if (!(std::abs(spanY) >= MinReferenceSpan))
        return refuse("the two elevation points are closer than 10 pixels apart in height");
    if (p[0].feet == p[1].feet)
        return refuse("the two lateral points have the same distance");
    if (p[2].feet == p[3].feet)
        return refuse("the two elevation points have the same elevation");
    Frame frame = editor.section.frame;
    // Feet per pixel on each axis, extended from the reference points to the edges. Example: x=100
    // at 0 ft and x=300 at 50 ft give 0.25 ft a pixel, so left = 0 - 100 * 0.25 = -25, and with
    // width 800 right = -25 + 200 = 175.
    const double perX = (p[1].feet - p[0].feet) / spanX;
    const double perY = (p[3].feet - p[2].feet) / spanY;
    frame.left = p[0].feet - p[0].x * perX;
    frame.right = frame.left + perX * frame.width;
    frame.top = p[2].feet - p[2].y * perY;
    frame.bottom = frame.top + perY * frame.height;
    return setFrame(editor, frame);
}

void SetFramePressed(Editor& editor)
{
    const Frame& f = editor.section.frame;
    const std::optional<FormAnswer> answer = editor.services.askForm(FormQuestion{
        FrameDialogTitle,
        "Type the feet at the canvas's four edges, or pick two points on each axis of the picture and type "
        "their feet.",
        {"Left edge, lateral distance (ft)", "Right edge, lateral distance (ft)", "Top edge, elevation (ft)",
         "Bottom edge, elevation (ft)"},
        {feetText(f.left), feetText(f.right), feetText(f.top), feetText(f.bottom)},
        {"Set the &edges", "&Pick four points..."}});
    if (!answer)
        return;
    // Choice 1 is the second button, "Pick four points"; any other answer sets the edges as typed.
    if (answer->choice == 1) {
        beginFrameClicks(editor);
        return;
    }
    std::array<std::string, 4> texts;
    // Fields the answer lacks stay empty, which typedFeet refuses, so a short answer names that
    // edge as not a number.
    for (std::size_t i = 0; i < 4 && i < answer->texts.size(); ++i)
        texts[i] = answer->texts[i];
    setFrameFromEdgeTexts(editor, texts);
}

void frameClick(Editor& editor, double x, double y)
{
    FrameClicks& clicks = editor.frameClicks;
    // The first two points give the lateral axis, the last two the elevation.
    const bool lateral = clicks.count < 2;
    const Frame& f = editor.section.frame;
    const std::optional<FormAnswer> answer = editor.services.askForm(
        FormQuestion{FrameDialogTitle,
                     lateral ? "The lateral distance at the point clicked" : "The elevation at the point clicked",
                     {lateral ? "Lateral distance (ft)" : "Elevation (ft)"},
                     {feetText(lateral ? lateralFeet(f, x) : elevationFeet(f, y))},
                     {"OK"}});
    // The dialog took the release; the next press must not wait for one.
    editor.mouse.MouseState = MouseMoving;
    if (!answer || answer->texts.empty())
        return;
    // A text that is not feet keeps the count, so the same point is asked for again.
    const std::optional<double> feet = typedFeet(answer->texts.front());
    if (!feet) {
        editor.controls.UserMustSee =
            "\"" + answer->texts.front() + "\" is not a number of feet; " + ClickPrompts[clicks.count];
        return;
    }
    // The second point of each axis is checked against its first, as setFrameFromReferences would
    // refuse it anyway.
    const int at = clicks.count;
    if (at == 1 || at == 3) {
        const ReferencePoint& first = clicks.points[static_cast<std::size_t>(at - 1)];
        const double span = lateral ? x - first.x : y - first.y;
        if (std::abs(span) < MinReferenceSpan) {
            editor.controls.UserMustSee = std::string("This point is closer than 10 pixels ") +
                                          (lateral ? "across" : "in height") + " to the first; " + ClickPrompts[at];
            return;
        }
        // Equal feet would make the feet-per-pixel zero.
        if (*feet == first.feet) {
            editor.controls.UserMustSee = std::string("Both points cannot have the same ") +
                                          (lateral ? "distance" : "elevation") + "; " + ClickPrompts[at];
            return;
        }
    }
    // The point is stored only once it passes the checks, and the count moves on to the next
    // prompt.
    clicks.points[static_cast<std::size_t>(at)] = ReferencePoint{x, y, *feet};
    clicks.count = at + 1;
    // Before the fourth point the redraw shows the red crosses of the points so far.
    if (clicks.count < 4) {
        editor.controls.UserMustSee = ClickPrompts[clicks.count];
        RedrawAfterClick(editor);
        return;
    }
    // The points are copied before the clicks end, so setFrameFromReferences works from its own
    // copy.
    const std::array<ReferencePoint, 4> points = clicks.points;
    endFrameClicks(editor);
    setFrameFromReferences(editor, points);
}

void showBackdrop(Editor& editor)
{
    const Section& s = editor.section;
    // With no picture the canvas gets no path, only the wash.
    editor.canvas->SetBackdrop(s.picture ? std::optional<std::string>(s.picture->path) : std::nullopt, s.wash);
}

void addReferenceMarks(Editor& editor)
{
    const FrameClicks& clicks = editor.frameClicks;
    // A cross for each point taken so far: none before the first click, up to four.
    for (int i = 0; i < clicks.count; ++i) {
        const ReferencePoint& p = clicks.points[static_cast<std::size_t>(i)];
        AddCross(editor.scene, roundToInteger(p.x), roundToInteger(p.y), ReferenceHalf, ReferenceColor);
    }
}

std::string lateralFeetText(const Frame& frame, double feet)
{
    // The lateral decimals come from the frame's lateral step, independent of the elevation's.
    return fixedText(feet, decimalsFor(lateralStep(frame)));
}

std::string elevationFeetText(const Frame& frame, double feet)
{
    return fixedText(feet, decimalsFor(elevationStep(frame)));
}

std::string pointerFeetText(const Frame& frame, double x, double y)
{
    // Two lines, lateral then elevation, each with its own number of decimals.
    return "Lateral " + lateralFeetText(frame, lateralFeet(frame, x)) + " ft\nElevation " +
           elevationFeetText(frame, elevationFeet(frame, y)) + " ft";
}

void showPointerFeet(Editor& editor, double x, double y)
{
    editor.controls.PointerFeet = pointerFeetText(editor.section.frame, x, y);
}

// The pointer's feet are blanked off the canvas so stale feet do not remain.
void PointerLeftCanvas(Editor& editor) { editor.controls.PointerFeet.clear(); }

bool OpenPicture(Editor& editor, const std::string& path)
{
    const auto refuse = [&](const std::string& reason) {
        editor.controls.UserMustSee = "Could not open the picture " + path + ": " + reason;
        return false;
    };
    Canvas& canvas = *editor.canvas;
    // The header is read first so an oversized picture is refused before it is loaded.
    const Canvas::PictureRead header = canvas.ReadPictureHeader(path);
    if (header.fault != Canvas::PictureFault::None)
        return refuse(pictureFaultText(header));
    // Width times height is taken in double so the product cannot overflow an integer.
    if (static_cast<double>(header.width) * header.height > MaxPicturePixels)
        return refuse("larger than 200 megapixels (" + std::to_string(header.width) + " x " +
                      std::to_string(header.height) + ")");
    // Loading may still fail after a good header, so its fault is checked on its own.
    const Canvas::PictureRead loaded = canvas.LoadPicture(path);
    if (loaded.fault != Canvas::PictureFault::None)
        return refuse(pictureFaultText(loaded));
    Section section = editor.section;
    section.picture = SectionPicture{path, loaded.width, loaded.height};
    if (section.wash == Wash::Hidden)
        section.wash = Wash::Washed; // a picture just opened is meant to be seen
    editor.section = std::move(section);
    editor.controls.ConcludingInfo = "Opened the picture " + path;
    RedrawAfterClick(editor);
    return true;
}

void OpenPicturePressed(Editor& editor)
{
    const Services& s = editor.services;
    std::string folder = folderOfPath(cadExportPath(s), s.windowsPaths);
    if (editor.section.picture)
        folder = folderOfPath(editor.section.picture->path, s.windowsPaths);
    if (const std::optional<std::string> path =
            s.chooseFileToOpen(FileQuestion{PictureDialogTitle, folder, PictureDialogFilter}))
        OpenPicture(editor, *path);
}

void StepWash(Editor& editor)
{
    if (!editor.section.picture) {
        editor.controls.ConcludingInfo = "No picture to wash; Ctrl+I opens one";
        return;
    }
    Section section = editor.section;
    // The wash cycles Washed, Full, Hidden, then Washed again; any other value goes to Washed.
    section.wash = section.wash == Wash::Washed ? Wash::Full : section.wash == Wash::Full ? Wash::Hidden : Wash::Washed;
    editor.section = std::move(section);
    editor.controls.ConcludingInfo = std::string("Picture ") + std::string(washName(editor.section.wash));
    RedrawAfterClick(editor);
}

void RemovePicture(Editor& editor)
{
    // Without a picture nothing changes and no message appears.
    if (!editor.section.picture)
        return;
    editor.section = Section{std::nullopt, editor.section.wash, editor.section.frame};
    editor.controls.ConcludingInfo = "Removed the picture";
    RedrawAfterClick(editor);
}

bool exportFeet(Editor& editor, const std::string& path)
{
    // Any path not ending in .dxf is written as CSV here; the pressed command adds .csv when
    // neither ending is given.
    const bool dxf = endsWithNoCase(path, ".dxf");
    std::string bytes;
    // The builders may throw a RuntimeFault; its text is reported and nothing is written.
    try {
        bytes =
            dxf ? buildFeetDxf(editor.store, editor.section.frame) : buildFeetCsv(editor.store, editor.section.frame);
    } catch (const RuntimeFault& fault) {
        editor.controls.UserMustSee = "Could not write " + path + ": " + fault.what();
        return false;
    }
    if (const std::optional<std::string> failure = editor.services.writeWholeFile(path, bytes)) {
        editor.controls.UserMustSee = "Could not write " + path + ": " + *failure;
        return false;
    }
    editor.controls.ConcludingInfo = WrittenToMessage + path;
    return true;
}

void ExportFeetPressed(Editor& editor)
{
    const Services& s = editor.services;
    // The documents folder is preferred, then the folder of the CAD export path.
    std::string folder = s.documentsFolder().value_or(folderOfPath(cadExportPath(s), s.windowsPaths));
    const std::optional<std::string> path =
        s.chooseFileToSave(FileQuestion{ExportFeetDialogTitle, folder, ExportFeetDialogFilter});
    if (!path)
        return;
    std::string chosen = *path;
    // Example: "levels" becomes "levels.csv", while "levels.DXF" keeps its name and is written as
    // DXF.
    if (!endsWithNoCase(chosen, ".csv") && !endsWithNoCase(chosen, ".dxf"))
        chosen += ".csv";
    exportFeet(editor, chosen);
}

void CopyFeetPressed(Editor& editor)
{
    editor.services.copyText(buildFeetTabRows(editor.store, editor.section.frame));
    int vertices = 0;
    // Lines are numbered from 1 to CadLineCount; the count sums their vertices.
    for (int i = 1; i <= editor.store.CadLineCount; ++i)
        vertices += editor.store.CadLines[i].PointCount;
    editor.controls.ConcludingInfo = "Copied " + std::to_string(vertices) + " vertices in feet";
}

std::string sectionPictureName(const Editor& editor)
{
    // Only the file name, split under the platform's path rules; empty without a picture.
    return editor.section.picture ? fileNameOf(editor.section.picture->path, editor.services.windowsPaths) : "";
}

} // namespace vrex
