#pragma once
// The drawing surface the program draws on, with a picture box's semantics:
// a current position, a pen width and a fore colour live in the canvas.

#include "state/numbers.h"
#include "state/section.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vrex {

class Canvas {
public:
    virtual ~Canvas() = default;

    // Clears to the back colour; the current position goes to the top-left corner.
    virtual void Cls() = 0;
    // One point in the fore colour at the current pen width; it becomes the current position.
    virtual void PSet(int x, int y) = 0;
    // A line from the current position in the given colour; (x, y) becomes the current position.
    virtual void LineTo(int x, int y, Long color) = 0;
    virtual void SetDrawWidth(int width) = 0;
    // Text in the given colour beside the point (x, y), clear of a vertex's
    // marker: above it and to its right, or to its left or below where the
    // text would leave the drawing area. A canvas without a face draws none.
    virtual void DrawLabel(int /*x*/, int /*y*/, const std::string& /*text*/, Long /*color*/) {}
    virtual int DrawWidth() const = 0;

    // Drawing area in pixels.
    virtual double ScaleLeft() const = 0;
    virtual double ScaleTop() const = 0;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    // All four at once: every primitive asks, so a canvas may answer in one call.
    struct Scale {
        double left;
        double top;
        double width;
        double height;
    };
    virtual Scale ScaleArea() const { return {ScaleLeft(), ScaleTop(), ScaleWidth(), ScaleHeight()}; }
    // Outer size of the control, border included, in the window's pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // A drawing pass is bracketed so that a real canvas paints with one
    // painter and repaints the screen once.
    virtual void BeginPass() {}
    virtual void EndPass() {}

    // The picture to trace, drawn under the scene by every Cls: fitted into
    // the drawing area keeping its proportions, centred. A canvas that cannot
    // show pictures refuses them all.
    enum class PictureFault {
        None,
        NotRegularFile,
        Empty,
        NotPicture,
        Damaged,
        Unreadable,
        TooLarge,
        CutShort,    // the file ends before its pixels do, and nothing of them can be read
        OutOfMemory, // reading it needs more memory than there is, or than a picture may take
    };
    struct PictureRead {
        PictureFault fault = PictureFault::None;
        std::string detail; // the system's words, when it has any
        int width = 0;      // the picture's own size, pixels, as it is drawn (turned upright)
        int height = 0;
        // Read, but its file ends before its pixels do: what is missing is drawn grey.
        bool cutShort = false;
    };
    // A picture larger than this is refused from its header, before its pixels are read.
    static constexpr double MaxPicturePixels = 200e6;
    // The picture read in one open of its file: its size from the header
    // (TooLarge, with that size, beyond MaxPicturePixels), then its pixels at
    // the size they are drawn, kept for SetBackdrop.
    virtual PictureRead LoadPicture(const std::string&) { return {PictureFault::Unreadable, "no pictures here"}; }
    // What the next Cls draws under the scene; nothing: the bare canvas.
    virtual void SetBackdrop(const std::optional<std::string>& /*path*/, Wash /*wash*/) {}

    // Areas tinted under the scene and over the picture, each with its name
    // written inside it; drawn by every Cls after the backdrop. None: nothing.
    struct Tint {
        std::vector<std::pair<double, double>> ring; // canvas pixels
        Long color = 0;                              // &H00BBGGRR
        std::string label;
        double labelX = 0;
        double labelY = 0;
        bool operator==(const Tint&) const = default;
    };
    virtual void SetTints(const std::vector<Tint>& /*tints*/) {}

    // The pen width LineToPoint last set here, so that a run of lines of one
    // width sets it once. Kept by the primitives; the canvas never reads it.
    Integer LastDrawWidth = 0;
};

} // namespace vrex
