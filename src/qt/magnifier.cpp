#include "qt/magnifier.h"

#include "qt/magnifier_pixels.h"
#include "qt/picture_canvas.h"
#include "qt/picture_reader.h"
#include "state/editor.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vrex::qt {

namespace {

// As the canvas draws them: the chosen line near-black, the others silver.
const QColor ChosenColor = QColor(0x20, 0x20, 0x20);
const QColor OtherColor = QColor(0xC0, 0xC0, 0xC0);
const QColor CrossColor = QColor(0xFF, 0x00, 0x00);

} // namespace

Magnifier::Magnifier(PictureCanvas& canvas) : QWidget(&canvas), canvas_(canvas)
{
    setObjectName(QStringLiteral("Magnifier"));
    // The canvas under it keeps every press and move.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It paints every pixel of itself: the canvas under it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Side, Side);
    hide();
}

void Magnifier::place(double x, double y)
{
    // The corner across from the pointer's quarter of the drawing area.
    const QRect area = canvas_.drawingArea();
    const bool left = x >= area.width() / 2.0;
    const bool top = y >= area.height() / 2.0;
    move(left ? area.left() + Margin : area.right() + 1 - Margin - Side,
         top ? area.top() + Margin : area.bottom() + 1 - Margin - Side);
}

void Magnifier::follow(const vrex::Editor& editor)
{
    const vrex::MouseRegisters& mouse = editor.mouse;
    const bool held = editor.magnifier.held && isVisible();
    if (held != held_) {
        held_ = held;
        // Held, the magnifier takes the clicks over it; else the canvas under it does.
        setAttribute(Qt::WA_TransparentForMouseEvents, !held);
        setCursor(held ? Qt::CrossCursor : Qt::ArrowCursor);
    }
    if (held) {
        compose(editor, at_); // stands still: the lines may still change under it
        update();
        return;
    }
    if (!editor.magnifier.on || mouse.MouseSurface != vrex::OverCanvas) {
        hide();
        return;
    }
    place(mouse.OnCanvas.X, mouse.OnCanvas.Y);
    compose(editor, mouse.OnCanvas);
    show(); // the canvas's only child: above its drawing
    update();
}

QPointF Magnifier::canvasPlaceAt(QPointF point) const
{
    const double middle = Side / 2.0;
    return QPointF(at_.X + (point.x() - middle) / canvasPixel_, at_.Y + (point.y() - middle) / canvasPixel_);
}

void Magnifier::pass(PointerEvent::Kind kind, const QMouseEvent* event)
{
    // The press lets the magnifier go; its moves and release still belong to it.
    if (kind == PointerEvent::Kind::Down)
        clicking_ = held_;
    if ((!held_ && !clicking_) || !canvas_.onPointer)
        return;
    const QPointF place = canvasPlaceAt(event->position());
    const auto button = static_cast<int>(kind == PointerEvent::Kind::Move ? event->buttons() : event->button());
    if (kind == PointerEvent::Kind::Up)
        clicking_ = false;
    canvas_.onPointer(PointerEvent{kind, button, place.x(), place.y()});
}

void Magnifier::mousePressEvent(QMouseEvent* event) { pass(PointerEvent::Kind::Down, event); }

void Magnifier::mouseMoveEvent(QMouseEvent* event) { pass(PointerEvent::Kind::Move, event); }

void Magnifier::mouseReleaseEvent(QMouseEvent* event) { pass(PointerEvent::Kind::Up, event); }

void Magnifier::compose(const vrex::Editor& editor, vrex::Vertex at)
{
    const vrex::MagnifierState& m = editor.magnifier;
    const vrex::Section& section = editor.section;
    at_ = at;
    const QSize area = canvas_.drawingArea().size();
    background_ = canvas_.palette().color(QPalette::Base).rgb();
    edge_ = m.held ? CrossColor.rgb() : canvas_.palette().color(QPalette::WindowText).rgb();
    edgeWidth_ = m.held ? 2 : 1;
    spot_ = QImage();

    // Where the picture lies on the canvas, and how many of its pixels a canvas pixel holds.
    double perCanvas = 1;
    QRectF placed;
    QSize own;
    if (section.picture) {
        own = source_.size(section.picture->path);
        if (!own.isEmpty()) {
            const QSize drawn = fittedSize(own, area);
            // Where the canvas puts it, to the whole pixel.
            const QPoint corner((area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2);
            placed = QRectF(QPointF(corner), QSizeF(drawn));
            perCanvas = own.width() / placed.width();
        }
    }
    canvasPixel_ = m.power * std::max(1.0, perCanvas);
    // A canvas coordinate, and a picture one, on the magnifier: the pointer's
    // pixel in the middle.
    const double middle = Side / 2.0;
    const auto fromCanvas = [&](double x, double y) {
        return QPointF(middle + (x - at.X - 0.5) * canvasPixel_, middle + (y - at.Y - 0.5) * canvasPixel_);
    };

    const bool showPicture = m.pictureFull || section.wash != vrex::Wash::Hidden;
    if (!own.isEmpty() && showPicture) {
        const double perPicture = canvasPixel_ / perCanvas; // screen pixels to one of the picture's
        const double cx = (at.X + 0.5 - placed.left()) * perCanvas;
        const double cy = (at.Y + 0.5 - placed.top()) * perCanvas;
        const double half = middle / perPicture;
        const QRect wanted(QPoint(int(std::floor(cx - half)), int(std::floor(cy - half))),
                           QPoint(int(std::ceil(cx + half)), int(std::ceil(cy + half))));
        QImage spot = source_.spot(section.picture->path, wanted);
        if (!spot.isNull()) {
            const QRect got = wanted.intersected(QRect(QPoint(0, 0), own));
            const bool washed = section.wash == vrex::Wash::Washed && !m.pictureFull;
            const double opacity = washed ? PictureCanvas::WashedOpacity : 1.0; // as the canvas washes
            if (!wash_ || !wash_->sameAs(background_, opacity))
                wash_.emplace(background_, opacity);
            spot_ = std::move(spot);
            spotCorner_ = QPointF(middle + (got.left() - cx) * perPicture, middle + (got.top() - cy) * perPicture);
            spotSide_ = perPicture;
        }
    }

    // Only what falls inside the magnifier, in canvas pixels: at 4x on a
    // scan a few canvas pixels across, of a section of thousands of vertices.
    const double span = middle / canvasPixel_ + 4;
    const QRectF seen(at.X - span, at.Y - span, 2 * span, 2 * span);
    const vrex::PolylineStore& store = editor.store;
    segments_.clear();
    vertices_.clear();
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const vrex::CadLine& line = store.CadLines[i];
        const bool chosen = i == store.SelectedLine;
        for (int j = 1; j <= line.PointCount; ++j) {
            const vrex::CadPoint& v = store.CadPoints[line.PointIds[j]];
            const QPointF here(v.X, v.Y);
            if (j > 1) {
                const vrex::CadPoint& u = store.CadPoints[line.PointIds[j - 1]];
                const QPointF before(u.X, u.Y);
                if (seen.intersects(QRectF(before, here).normalized().adjusted(-1, -1, 1, 1)))
                    segments_.push_back(
                        {QLineF(fromCanvas(u.X + 0.5, u.Y + 0.5), fromCanvas(v.X + 0.5, v.Y + 0.5)), chosen});
            }
            if (seen.contains(here))
                vertices_.push_back({fromCanvas(v.X + 0.5, v.Y + 0.5).toPoint(), chosen});
        }
    }
}

void Magnifier::drawOn(QImage& out, QPainter& p) const
{
    // Each of the picture's pixels a square, on the screen's own pixels.
    const qreal ratio = out.devicePixelRatio();
    if (spot_.isNull())
        out.fill(background_);
    else
        magnify(out, spot_, spotCorner_ * ratio, spotSide_ * ratio, *wash_);
    const QPen segmentPens[] = {QPen(OtherColor, 2), QPen(ChosenColor, 2)};
    for (const Segment& segment : segments_) {
        p.setPen(segmentPens[segment.chosen]);
        p.drawLine(segment.line);
    }
    for (const MarkedVertex& vertex : vertices_)
        outline(out, QRect(vertex.middle - QPoint(3, 3), QSize(7, 7)), (vertex.chosen ? ChosenColor : OtherColor).rgb(),
                1);

    // The canvas pixel a click takes: outlined, with a cross through it.
    const double middle = Side / 2.0;
    const QPointF corner(middle - canvasPixel_ / 2, middle - canvasPixel_ / 2);
    const int side = int(std::lround(canvasPixel_));
    const QRgb cross = CrossColor.rgb();
    outline(out, QRect(corner.toPoint(), QSize(side + 1, side + 1)), cross, 1);
    const int reach = std::max(12, side);
    const int mid = Side / 2;
    const int inner = side / 2;
    fillBox(out, QRect(mid - reach, mid, reach - inner + 1, 1), cross);
    fillBox(out, QRect(mid + inner, mid, reach - inner + 1, 1), cross);
    fillBox(out, QRect(mid, mid - reach, 1, reach - inner + 1), cross);
    fillBox(out, QRect(mid, mid + inner, 1, reach - inner + 1), cross);
    // Held, its edge says so in the cross's colour, twice as wide.
    outline(out, QRect(0, 0, Side, Side), edge_, edgeWidth_);
}

QImage Magnifier::shown() const
{
    const qreal ratio = devicePixelRatioF();
    QImage image(QSize(Side, Side) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    drawOn(image, p);
    return image;
}

void Magnifier::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    QImage pixels = pixelsUnder(p, rect());
    if (!pixels.isNull()) {
        drawOn(pixels, p);
        return;
    }
    p.drawImage(0, 0, shown());
}

} // namespace vrex::qt
