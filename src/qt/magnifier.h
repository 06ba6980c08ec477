#pragma once
// The magnifier: a square over a corner of the canvas, the corner away from
// the pointer, so that it covers no other control and never the pixel under
// the pointer. It shows, around the pointer, the picture at its own
// resolution read from its file (qt/magnifier_source.h), washed as the
// canvas shows it unless asked to show it full, the lines and their
// vertices, and a cross on the canvas pixel a click would take. Held (H),
// it stands still and takes one click inside it, passed on to the canvas at
// the place it shows there, to a fraction of a canvas pixel.

#include "qt/magnifier_source.h"
#include "qt/picture_canvas.h"
#include "state/vertex.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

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

    // What it shows, one pixel a logical pixel.
    const QImage& shown() const { return shown_; }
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
    void compose(const vrex::Editor& editor, vrex::Vertex at);
    void pass(PointerEvent::Kind kind, const QMouseEvent* event);

    PictureCanvas& canvas_;
    MagnifierSource source_;
    QImage shown_;
    double canvasPixel_ = 1;
    vrex::Vertex at_; // the canvas pixel at the cross, as last drawn
    bool held_ = false;
    bool clicking_ = false; // a press it passed on, until its release
};

} // namespace vrex::qt
