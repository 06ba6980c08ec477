#pragma once
// The magnifier: a square over a corner of the canvas, the corner away from
// the pointer, so that it covers no other control and never the pixel under
// the pointer. It shows, around the pointer, the picture at its own
// resolution read from its file (qt/magnifier_source.h), washed as the
// canvas shows it unless asked to show it full, the lines and their
// vertices, and a cross on the canvas pixel a click would take. Held (H),
// it stands still and takes one click inside it, passed on to the canvas at
// the place it shows there, to a fraction of a canvas pixel. Its pixels are
// written where the screen's lie (qt/magnifier_pixels.h), once a move.

#include "qt/magnifier_pixels.h"
#include "qt/magnifier_source.h"
#include "qt/picture_canvas.h"
#include "state/vertex.h"

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace vrex {
struct Editor;
}

namespace vrex::qt {

class Magnifier final : public QWidget {
    Q_OBJECT

public:
    static constexpr int Side = 200; // logical pixels
    static constexpr int Margin = 4;

    explicit Magnifier(PictureCanvas& canvas);

    // Shown or hidden, placed and drawn again for the editor as it is now.
    void follow(const vrex::Editor& editor);

    // What it shows, at the screen's own pixels.
    QImage shown() const;
    // Screen pixels to one canvas pixel, as last drawn.
    double canvasPixelSide() const { return canvasPixel_; }
    const MagnifierSource& source() const { return source_; }
    // The drawing-area place a point of the magnifier shows, in canvas
    // pixels, unrounded: its middle is the middle of the pixel at its cross.
    QPointF canvasPlaceAt(QPointF point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void place(double x, double y);
    // What it shows for the editor with the pointer's canvas pixel at,
    // worked out once a move; drawOn draws it at out's own pixels, its
    // lines through p, a painter on the same pixels.
    void compose(const vrex::Editor& editor, vrex::Vertex at);
    void drawOn(QImage& out, QPainter& p) const;
    void pass(PointerEvent::Kind kind, const QMouseEvent* event);

    PictureCanvas& canvas_;
    MagnifierSource source_;
    struct Segment {
        QLineF line;
        bool chosen;
    };
    struct MarkedVertex {
        QPoint middle;
        bool chosen;
    };
    // The picture's pixels around the pointer, its top left corner on the
    // magnifier and how wide one of them is shown, and how they are washed.
    QImage spot_;
    QPointF spotCorner_;
    double spotSide_ = 1;
    std::optional<SpotWash> wash_;
    // What of the lines falls inside it; kept from move to move, not allocated anew.
    std::vector<Segment> segments_;
    std::vector<MarkedVertex> vertices_;
    QRgb background_ = 0;
    QRgb edge_ = 0;
    int edgeWidth_ = 1;
    double canvasPixel_ = 1;
    vrex::Vertex at_; // the canvas pixel at the cross, as last drawn
    bool held_ = false;
    bool clicking_ = false; // a press it passed on, until its release
};

} // namespace vrex::qt
