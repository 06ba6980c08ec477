#include "qt/magnifier.h"

#include "qt/picture_canvas.h"
#include "qt/picture_reader.h"
#include "state/editor.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace vrex::qt {

namespace {

// As the canvas draws them: the chosen line near-black, the others silver.
const QColor ChosenColor = QColor(0x20, 0x20, 0x20);
const QColor OtherColor = QColor(0xC0, 0xC0, 0xC0);
const QColor CrossColor = QColor(0xFF, 0x00, 0x00);

// Each of spot's pixels drawn as a square side device pixels wide, the
// spot's top left corner at corner, over out (RGB32, background elsewhere):
// what QPainter draws without smoothing, a row of the spot worked out once
// and copied down its square.
void magnify(QImage& out, const QImage& spot, QPointF corner, double side, QRgb background)
{
    const int width = out.width();
    std::vector<int> column(size_t(width), -1);
    for (int x = 0; x < width; ++x)
        if (const double at = std::floor((x + 0.5 - corner.x()) / side); at >= 0 && at < spot.width())
            column[size_t(x)] = int(at);
    int before = -1;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const double at = std::floor((y + 0.5 - corner.y()) / side);
        const int from = at >= 0 && at < spot.height() ? int(at) : -1;
        if (from >= 0 && from == before) {
            std::memcpy(row, out.constScanLine(y - 1), size_t(width) * sizeof(QRgb));
            continue;
        }
        before = from;
        if (from < 0) {
            std::fill(row, row + width, background);
            continue;
        }
        const auto* source = reinterpret_cast<const QRgb*>(spot.constScanLine(from));
        for (int x = 0; x < width; ++x)
            row[x] = column[size_t(x)] >= 0 ? source[column[size_t(x)]] : background;
    }
}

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
    // At the screen's own pixels, so that a scaled screen shows the picture's pixels sharp.
    const qreal ratio = devicePixelRatioF();
    if (shown_.size() != QSize(Side, Side) * ratio) {
        shown_ = QImage(QSize(Side, Side) * ratio, QImage::Format_RGB32);
        shown_.setDevicePixelRatio(ratio);
    }
    const QRgb background = canvas_.palette().color(QPalette::Base).rgb();
    bool pictureDrawn = false;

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
            if (washed || spot.hasAlphaChannel()) {
                // Over the background, washed as the canvas washes it.
                QImage over(spot.size(), QImage::Format_RGB32);
                over.fill(background);
                QPainter wash(&over);
                wash.setOpacity(washed ? PictureCanvas::WashedOpacity : 1.0);
                wash.drawImage(0, 0, spot);
                wash.end();
                spot = over;
            } else {
                spot.convertTo(QImage::Format_RGB32);
            }
            // Each of the picture's pixels a square, on the screen's own pixels.
            magnify(shown_, spot,
                    QPointF(middle + (got.left() - cx) * perPicture, middle + (got.top() - cy) * perPicture) * ratio,
                    perPicture * ratio, background);
            pictureDrawn = true;
        }
    }
    if (!pictureDrawn)
        shown_.fill(background);
    QPainter p(&shown_);

    // Only what falls inside the magnifier, in canvas pixels: at 4x on a
    // scan a few canvas pixels across, of a section of thousands of vertices.
    const double span = middle / canvasPixel_ + 4;
    const QRectF seen(at.X - span, at.Y - span, 2 * span, 2 * span);
    const vrex::PolylineStore& store = editor.store;
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const vrex::CadLine& line = store.CadLines[i];
        const QColor color = i == store.SelectedLine ? ChosenColor : OtherColor;
        const QPen segmentPen(color, 2);
        const QPen vertexPen(color, 1);
        for (int j = 1; j <= line.PointCount; ++j) {
            const vrex::CadPoint& v = store.CadPoints[line.PointIds[j]];
            const QPointF here(v.X, v.Y);
            if (j > 1) {
                const vrex::CadPoint& u = store.CadPoints[line.PointIds[j - 1]];
                const QPointF before(u.X, u.Y);
                if (seen.intersects(QRectF(before, here).normalized().adjusted(-1, -1, 1, 1))) {
                    p.setPen(segmentPen);
                    p.drawLine(fromCanvas(u.X + 0.5, u.Y + 0.5), fromCanvas(v.X + 0.5, v.Y + 0.5));
                }
            }
            if (seen.contains(here)) {
                p.setPen(vertexPen);
                p.drawRect(QRectF(fromCanvas(v.X + 0.5, v.Y + 0.5) - QPointF(3, 3), QSizeF(6, 6)));
            }
        }
    }

    // The canvas pixel a click takes: outlined, with a cross through it.
    p.setPen(QPen(CrossColor, 1));
    const QPointF corner = fromCanvas(at.X, at.Y);
    p.drawRect(QRectF(corner, QSizeF(canvasPixel_, canvasPixel_)));
    const double reach = std::max(12.0, canvasPixel_);
    p.drawLine(QPointF(middle - reach, middle), QPointF(middle - canvasPixel_ / 2, middle));
    p.drawLine(QPointF(middle + canvasPixel_ / 2, middle), QPointF(middle + reach, middle));
    p.drawLine(QPointF(middle, middle - reach), QPointF(middle, middle - canvasPixel_ / 2));
    p.drawLine(QPointF(middle, middle + canvasPixel_ / 2), QPointF(middle, middle + reach));
    // Held, its edge says so in the cross's colour, twice as wide.
    p.setPen(m.held ? QPen(CrossColor, 2) : QPen(canvas_.palette().color(QPalette::WindowText), 1));
    p.drawRect(m.held ? QRectF(1, 1, Side - 2, Side - 2) : QRectF(0, 0, Side - 1, Side - 1));
}

void Magnifier::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.drawImage(rect(), shown_);
}

} // namespace vrex::qt
