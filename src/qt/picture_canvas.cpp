#include "qt/picture_canvas.h"

#include "plotting/span_raster.h"
#include "qt/picture_reader.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vrex::qt {

namespace {

// The core's buttons are 1 left, 2 right, 4 middle: Qt's own flag values,
// passed through as they are.
static_assert(Qt::LeftButton == 1 && Qt::RightButton == 2 && Qt::MiddleButton == 4);
static_assert(sizeof(QRgb) == sizeof(std::uint32_t));

// The stored pixel of an opaque colour on the RGB32 image.
QRgb opaquePixel(Long color) { return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

QColor fromRgbLong(Long color) { return QColor::fromRgb(opaquePixel(color)); }

} // namespace

PictureCanvas::PictureCanvas(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderWidth);
    setMouseTracking(true);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

template <typename Draw>
void PictureCanvas::paint(Draw&& draw)
{
    if (passPainter_) {
        draw(*passPainter_);
        settleVectorUnit();
        return;
    }
    forgetDrawn(); // drawn outside a pass
    fitImage();
    QPainter painter(&image_);
    draw(painter);
    painter.end();
    settleVectorUnit();
    update(drawingArea());
}

template <typename Draw>
void PictureCanvas::paintScreen(Draw&& draw)
{
    if (screen_.isNull())
        return;
    if (screenPainter_) {
        draw(*screenPainter_);
        return;
    }
    forgetDrawn();
    QPainter painter(&screen_);
    draw(painter);
}

// The centre of canvas pixel v falls at (v + 0.5) * ratio on the screen; the
// screen pixel that holds it stands for it, so that every canvas pixel maps
// to a whole screen pixel and a line keeps one width along its length.
double PictureCanvas::onScreen(int v) const { return std::floor((v + 0.5) * screenRatio_); }

int PictureCanvas::widthOnScreen(int width) const
{
    return std::max(1, static_cast<int>(std::lround(std::max(width, 1) * screenRatio_)));
}

void PictureCanvas::BeginPass()
{
    fitImage();
    steps_.clear();
    recording_ = true;
    pass_.width = image_.width();
    pass_.height = image_.height();
}

void PictureCanvas::EndPass()
{
    if (!recording_)
        return;
    recording_ = false;
    fitImage();
    fitBackdrops();
    if (drawnKnown_ && steps_ == drawnSteps_) {
        pass_ = {};
        return; // the same pixels: nothing to draw, nothing to repaint
    }
    const QPoint current = current_;
    const int width = drawWidth_;
    if (!screen_.isNull())
        screenPainter_.emplace(&screen_);
    passPainter_.emplace(&image_);
    // The painter has detached the image; these are the bits it paints.
    pass_.bits = reinterpret_cast<std::uint32_t*>(image_.bits());
    pass_.stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    for (const PassStep& step : steps_)
        drawStep(step);
    pass_ = {};
    passPainter_.reset();
    screenPainter_.reset();
    current_ = current;
    drawWidth_ = width;
    drawnSteps_.swap(steps_);
    drawnKnown_ = true;
    update(drawingArea()); // one repaint per pass
}

void PictureCanvas::drawStep(const PassStep& step)
{
    drawWidth_ = step.width;
    switch (step.kind) {
    case PassStep::Kind::Cls: clsNow(); break;
    case PassStep::Kind::Point: pointNow(step.to.x(), step.to.y()); break;
    case PassStep::Kind::Line: lineNow(step.from, step.to, step.color); break;
    case PassStep::Kind::Label:
        labelNow(step.to.x(), step.to.y(), QString::fromStdString(step.text), step.color);
        break;
    }
}

void PictureCanvas::SetTints(const std::vector<Tint>& tints)
{
    if (tints == tints_)
        return;
    tints_ = tints;
    forgetDrawn();
}

void PictureCanvas::forgetDrawn()
{
    drawnKnown_ = false;
    clearedTo_ = 0;
}

void PictureCanvas::markDrawn(QRect area)
{
    // Only a clear to a backdrop copies back, and only what it knows of.
    if (clearedTo_ == 0)
        return;
    const int top = std::max(area.top(), 0);
    const int bottom = std::min(area.bottom(), int(drawnRows_.size()) - 1);
    const int left = std::max(area.left(), 0);
    const int right = std::min(area.right(), image_.width() - 1);
    for (int y = top; y <= bottom; ++y) {
        auto& [first, last] = drawnRows_[std::size_t(y)];
        first = std::min(first, left);
        last = std::max(last, right);
    }
}

// A superset of the pixels a line of that width may touch: its box when it
// is short or flat, else row by row.
void PictureCanvas::markLine(QPoint from, QPoint to, int width)
{
    if (clearedTo_ == 0)
        return;
    const int pad = std::max(width, 1) / 2 + 2;
    if (from.y() > to.y())
        std::swap(from, to);
    const int rows = to.y() - from.y();
    if (rows <= 4 * pad || std::abs(to.x() - from.x()) <= 4 * pad) {
        markDrawn(QRect(QPoint(std::min(from.x(), to.x()) - pad, from.y() - pad),
                        QPoint(std::max(from.x(), to.x()) + pad, to.y() + pad)));
        return;
    }
    const auto xAt = [&](int y) {
        y = std::clamp(y, from.y(), to.y());
        return from.x() + static_cast<int>((qint64(to.x() - from.x()) * (y - from.y())) / rows);
    };
    for (int y = from.y() - pad; y <= to.y() + pad; ++y) {
        const int a = xAt(y - pad - 1);
        const int b = xAt(y + pad + 1);
        markDrawn(QRect(QPoint(std::min(a, b) - pad, y), QPoint(std::max(a, b) + pad, y)));
    }
}

const QPen& PictureCanvas::penFor(Long color)
{
    if (penWidth_ != drawWidth_ || penColor_ != color) {
        pen_ = QPen(fromRgbLong(color));
        pen_.setWidth(drawWidth_ <= 1 ? 0 : drawWidth_);
        pen_.setCapStyle(Qt::SquareCap);
        pen_.setJoinStyle(Qt::MiterJoin);
        penColor_ = color;
        penWidth_ = drawWidth_;
    }
    return pen_;
}

void PictureCanvas::Cls()
{
    current_ = QPoint(0, 0);
    if (recording_) {
        steps_.push_back({PassStep::Kind::Cls, {}, {}, drawWidth_, 0, {}});
        return;
    }
    clsNow();
}

void PictureCanvas::clsNow()
{
    fitImage();
    fitBackdrops();
    paintScreen([this](QPainter& p) {
        if (screenBackdrop_.isNull())
            p.fillRect(screen_.rect(), palette().color(QPalette::Base));
        else
            p.drawImage(0, 0, screenBackdrop_);
    });
    // Within a pass the painter paints the same memory: the backdrop goes
    // there in one copy, as cheap as the fill it stands for.
    // Only the rows drawn on since the last clear differ from the backdrop.
    if (pass_.bits && !backdrop_.isNull() && backdrop_.size() == image_.size() &&
        backdrop_.bytesPerLine() == image_.bytesPerLine()) {
        const auto stride = static_cast<std::size_t>(pass_.stride);
        const auto* from = reinterpret_cast<const std::uint32_t*>(backdrop_.constBits());
        if (clearedTo_ == backdrop_.cacheKey() && drawnRows_.size() == std::size_t(image_.height())) {
            for (std::size_t y = 0; y < drawnRows_.size(); ++y) {
                const auto [first, last] = drawnRows_[y];
                if (first <= last)
                    std::memcpy(pass_.bits + y * stride + std::size_t(first), from + y * stride + std::size_t(first),
                                std::size_t(last - first + 1) * sizeof(QRgb));
            }
        } else {
            std::memcpy(pass_.bits, from, static_cast<std::size_t>(backdrop_.sizeInBytes()));
        }
        clearedTo_ = backdrop_.cacheKey();
        drawnRows_.assign(std::size_t(image_.height()), {image_.width(), -1});
    } else {
        paint([this](QPainter& p) {
            if (backdrop_.isNull())
                p.fillRect(image_.rect(), palette().color(QPalette::Base));
            else
                p.drawImage(0, 0, backdrop_);
        });
        clearedTo_ = 0;
    }
    if (!tints_.empty()) {
        paintScreen([this](QPainter& p) {
            p.save();
            p.scale(screenRatio_, screenRatio_);
            drawTints(p);
            p.restore();
        });
        paint([this](QPainter& p) { drawTints(p); });
    }
    current_ = QPoint(0, 0);
}

void PictureCanvas::drawTints(QPainter& p) const
{
    // Light enough that the picture shows through and the lines stay on top.
    constexpr int TintAlpha = 150;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (const Tint& tint : tints_) {
        QPolygonF ring;
        for (const auto& [x, y] : tint.ring)
            ring << QPointF(x + 0.5, y + 0.5); // a pixel's centre, where the lines run
        QColor color = fromRgbLong(tint.color);
        color.setAlpha(TintAlpha);
        p.setBrush(color);
        p.drawPolygon(ring);
    }
    QFont face = font();
    face.setPixelSize(LabelPixelSize);
    p.setFont(face);
    p.setPen(QColor(60, 60, 60)); // dark on every light tint, whatever the theme
    const QFontMetrics metrics(face);
    for (const Tint& tint : tints_) {
        const QString words = QString::fromStdString(tint.label);
        const int width = metrics.horizontalAdvance(words);
        p.drawText(QPointF(tint.labelX + 0.5 - width / 2.0, tint.labelY + 0.5 + metrics.ascent() / 2.0), words);
    }
    p.restore();
}

vrex::Canvas::PictureRead PictureCanvas::LoadPicture(const std::string& path)
{
    const double ratio = std::max(1.0, devicePixelRatioF());
    const QSize area = drawingArea().size();
    const QSize fitIn(int(std::ceil(area.width() * ratio)), int(std::ceil(area.height() * ratio)));
    FittedPicture fitted = readFittedPicture(path, fitIn, MaxPicturePixels);
    if (fitted.read.fault != PictureFault::None)
        return fitted.read;
    constexpr std::size_t KeptPictures = 4;
    if (pictures_.size() >= KeptPictures && !pictures_.contains(path)) {
        for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
            if (!backdropPath_ || it->first != *backdropPath_) {
                pictures_.erase(it);
                break;
            }
    }
    pictures_[path] = std::move(fitted.image);
    // A picture read again may differ: the backdrop is made anew.
    if (backdropPath_ == path) {
        backdrop_ = screenBackdrop_ = QImage();
        forgetDrawn();
    }
    return fitted.read;
}

void PictureCanvas::SetBackdrop(const std::optional<std::string>& path, vrex::Wash wash)
{
    if (path == backdropPath_ && wash == backdropWash_)
        return;
    if (path && !pictures_.contains(*path))
        LoadPicture(*path); // brought back by Undo or Redo after it was let go
    backdropPath_ = path;
    backdropWash_ = wash;
    backdrop_ = screenBackdrop_ = QImage();
    forgetDrawn();
}

QImage PictureCanvas::composeBackdrop(QSize size) const
{
    QImage out(size, QImage::Format_RGB32);
    out.fill(palette().color(QPalette::Base));
    const auto picture = backdropPath_ ? pictures_.find(*backdropPath_) : pictures_.end();
    if (picture == pictures_.end() || backdropWash_ == vrex::Wash::Hidden)
        return out;
    const QSize drawn = fittedSize(picture->second.size(), size);
    const QRect target(QPoint((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (backdropWash_ == vrex::Wash::Washed) {
        // Toward white: black becomes a light grey, a little darker than
        // the silver of the lines not selected, so those stay readable too.
        p.fillRect(out.rect(), Qt::white);
        p.setOpacity(WashedOpacity);
    }
    p.drawImage(target, picture->second);
    return out;
}

void PictureCanvas::fitBackdrops()
{
    if (!backdropPath_) {
        backdrop_ = screenBackdrop_ = QImage();
        return;
    }
    if (backdrop_.size() != image_.size()) {
        backdrop_ = composeBackdrop(image_.size());
        forgetDrawn();
    }
    if (screen_.isNull()) {
        screenBackdrop_ = QImage();
    } else if (screenBackdrop_.size() != screen_.size()) {
        screenBackdrop_ = composeBackdrop(screen_.size());
        forgetDrawn();
    }
}

void PictureCanvas::PSet(int x, int y)
{
    current_ = QPoint(x, y);
    if (recording_) {
        steps_.push_back({PassStep::Kind::Point, {}, current_, drawWidth_, 0, {}});
        return;
    }
    pointNow(x, y);
}

void PictureCanvas::pointNow(int x, int y)
{
    current_ = QPoint(x, y);
    markDrawn(QRect(x - drawWidth_ / 2 - 1, y - drawWidth_ / 2 - 1, drawWidth_ + 2, drawWidth_ + 2));
    fitImage();
    paintScreen([&](QPainter& p) {
        // Centred as on the canvas: the odd pixel of an even side falls above and left.
        const int side = widthOnScreen(drawWidth_);
        const double half = std::floor(side / 2.0);
        p.fillRect(QRectF(onScreen(x) - half, onScreen(y) - half, side, side), QColor::fromRgb(ForePixel));
    });
    // Within a pass the painter paints the same memory, so pixels may go there directly.
    if (pass_.bits && plotPoint(pass_, x, y, drawWidth_, ForePixel))
        return;
    paint([&](QPainter& p) {
        if (drawWidth_ <= 1)
            p.fillRect(x, y, 1, 1, QColor::fromRgb(ForePixel));
        else
            p.fillRect(x - drawWidth_ / 2, y - drawWidth_ / 2, drawWidth_, drawWidth_, QColor::fromRgb(ForePixel));
    });
}

void PictureCanvas::LineTo(int x, int y, Long color)
{
    const QPoint from = current_;
    current_ = QPoint(x, y);
    if (recording_) {
        steps_.push_back({PassStep::Kind::Line, from, current_, drawWidth_, color, {}});
        return;
    }
    lineNow(from, current_, color);
}

void PictureCanvas::lineNow(QPoint from, QPoint to, Long color)
{
    const int x = to.x();
    const int y = to.y();
    current_ = to;
    markLine(from, to, drawWidth_);
    fitImage();
    paintScreen([&](QPainter& p) {
        const int width = widthOnScreen(drawWidth_);
        QPen pen(fromRgbLong(color));
        pen.setWidth(width <= 1 ? 0 : width);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.drawLine(QPointF(onScreen(from.x()), onScreen(from.y())), QPointF(onScreen(x), onScreen(y)));
    });
    if (pass_.bits && plotLine(pass_, from.x(), from.y(), x, y, drawWidth_, opaquePixel(color)))
        return;
    paint([&](QPainter& p) {
        p.setPen(penFor(color));
        p.drawLine(from, to);
    });
}

void PictureCanvas::DrawLabel(int x, int y, const std::string& text, Long color)
{
    if (recording_) {
        steps_.push_back({PassStep::Kind::Label, {}, QPoint(x, y), drawWidth_, color, text});
        return;
    }
    labelNow(x, y, QString::fromStdString(text), color);
}

void PictureCanvas::labelNow(int x, int y, const QString& words, Long color)
{
    QFont face = font();
    face.setPixelSize(LabelPixelSize);
    const QFontMetrics metrics(face);
    const int width = metrics.horizontalAdvance(words);
    const QSize area = drawingArea().size();
    int left = x + LabelGap;
    if (left + width > area.width() && x - LabelGap - width >= 0)
        left = x - LabelGap - width;
    int baseline = y - LabelGap;
    if (baseline - metrics.ascent() < 0)
        baseline = y + LabelGap + metrics.ascent();
    markDrawn(QRect(left - 2, baseline - metrics.ascent() - 2, width + 4, metrics.height() + 4));
    fitImage();
    const auto draw = [&](QPainter& p) {
        p.save();
        p.setFont(face);
        p.setPen(fromRgbLong(color));
        p.drawText(QPoint(left, baseline), words);
        p.restore();
    };
    paintScreen([&](QPainter& p) {
        p.save();
        p.scale(screenRatio_, screenRatio_);
        draw(p);
        p.restore();
    });
    paint(draw);
}

void PictureCanvas::paintEvent(QPaintEvent* event)
{
    const QRect area = drawingArea();
    // A pass repaints the drawing area only, where the border would be clipped away.
    if (!area.contains(event->rect()))
        QFrame::paintEvent(event);
    QPainter painter(this);
    if (!screen_.isNull() && screenRatio_ == devicePixelRatioF()) {
        // One image pixel to one screen pixel.
        painter.drawImage(QRectF(QPointF(area.topLeft()), QSizeF(screen_.size()) / screenRatio_), screen_);
        return;
    }
    const QRect dirty = event->rect().intersected(area);
    painter.drawImage(dirty, image_, dirty.translated(-area.topLeft()));
}

void PictureCanvas::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    fitImage();
}

// A hidden widget gets its resize event only when shown, so drawing on it
// before then sizes the image here.
void PictureCanvas::fitImage()
{
    // A pass's painter holds the images; the next pass fits them. Asked before
    // the widget's margins, which every primitive of a pass would ask again.
    if (passPainter_)
        return;
    const QSize size = drawingArea().size();
    fitScreenImage();
    if (image_.size() == size)
        return;
    forgetDrawn();
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(palette().color(QPalette::Base));
    QPainter(&resized).drawImage(0, 0, image_);
    image_ = resized;
}

// Moved to a screen of another pixel ratio, the screen's image starts as the
// canvas image enlarged until the core next draws.
void PictureCanvas::fitScreenImage()
{
    const double ratio = devicePixelRatioF();
    if (ratio == 1) {
        screen_ = QImage();
        screenRatio_ = 1;
        return;
    }
    const QSize area = drawingArea().size();
    const QSize size(static_cast<int>(std::ceil(area.width() * ratio)),
                     static_cast<int>(std::ceil(area.height() * ratio)));
    if (screen_.size() == size && screenRatio_ == ratio)
        return;
    forgetDrawn();
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(palette().color(QPalette::Base));
    if (screenRatio_ == ratio && !screen_.isNull())
        QPainter(&resized).drawImage(0, 0, screen_);
    else
        QPainter(&resized).drawImage(QRectF(0, 0, area.width() * ratio, area.height() * ratio), image_);
    screen_ = resized;
    screenRatio_ = ratio;
}

void PictureCanvas::deliver(PointerEvent::Kind kind, int button, const QMouseEvent* event)
{
    if (!onPointer)
        return;
    const QPointF at = event->position() - QPointF(drawingArea().topLeft());
    onPointer(PointerEvent{kind, button, at.x(), at.y()});
}

void PictureCanvas::mousePressEvent(QMouseEvent* event)
{
    deliver(PointerEvent::Kind::Down, static_cast<int>(event->button()), event);
}

void PictureCanvas::mouseMoveEvent(QMouseEvent* event)
{
    deliver(PointerEvent::Kind::Move,
            static_cast<int>(event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)), event);
}

void PictureCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    deliver(PointerEvent::Kind::Up, static_cast<int>(event->button()), event);
}

// The second press of a double click comes as this event instead of a press
// (Qt's default would pass it on as one). The canvas has no double click: the
// press is dropped, and its release still comes as an ordinary release.
void PictureCanvas::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void PictureCanvas::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        forgetDrawn(); // the clear's colour
}

void PictureCanvas::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    if (onLeave)
        onLeave();
}

} // namespace vrex::qt
