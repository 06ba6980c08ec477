#pragma once
// The magnifier's pixels, written by hand at every move: a spot of the
// picture, each pixel over the background, washed as the canvas washes it,
// drawn as a square of screen pixels without smoothing; boxes and outlines;
// and where a painter's own pixels lie, to write them there once. A scaled,
// blended drawImage, a pen's rectangles and a composed copy cost the
// magnifier several times its move.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>

#include <array>

class QPainter;

namespace vrex::qt {

// A pixel over the background at an opacity (1 shows it full): an opaque
// pixel's three channels are looked up.
class SpotWash {
public:
    SpotWash(QRgb background, double opacity);

    bool sameAs(QRgb background, double opacity) const { return background == background_ && opacity == opacity_; }
    QRgb background() const { return background_; }
    // An ARGB32 pixel, not premultiplied, as shown.
    QRgb operator()(QRgb pixel) const
    {
        if (qAlpha(pixel) == 255)
            return 0xFF000000U | red_[size_t(qRed(pixel))] | green_[size_t(qGreen(pixel))] |
                   blue_[size_t(qBlue(pixel))];
        return blended(pixel);
    }

private:
    QRgb blended(QRgb pixel) const;

    QRgb background_;
    double opacity_;
    int weight_; // of 255
    std::array<QRgb, 256> red_{}, green_{}, blue_{};
};

// Each of spot's pixels washed and drawn as a square side device pixels
// wide, the spot's top left corner at corner, over out (RGB32), the wash's
// background elsewhere.
void magnify(QImage& out, const QImage& spot, QPointF corner, double side, const SpotWash& wash);

// A box of logical pixels filled on out, an image at its own device pixel
// ratio, as fillRect fills it.
void fillBox(QImage& out, const QRect& box, QRgb color);
// A box's outline, width logical pixels wide inside it.
void outline(QImage& out, const QRect& box, QRgb color, int width);

// The pixels p writes for box, when it paints into an image of 32-bit
// pixels, at whole device pixels, with nothing of box clipped: a view onto
// them at the painter's device pixel ratio. Null otherwise.
QImage pixelsUnder(QPainter& p, const QRect& box);

} // namespace vrex::qt
