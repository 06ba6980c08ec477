#include "qt/magnifier_pixels.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace vrex::qt {

namespace {

// a and b mixed, b's weight w of 255 * 255, rounded.
int mix(int a, int b, int w) { return (a * (65025 - w) + b * w + 32512) / 65025; }

} // namespace

// A painter's opacity as its raster engine weighs a picture's pixels: in
// 256ths, then in 255ths.
SpotWash::SpotWash(QRgb background, double opacity)
    : background_(background), opacity_(opacity), weight_(qRound(opacity * 256) * 255 >> 8)
{
    for (int c = 0; c < 256; ++c) {
        red_[size_t(c)] = QRgb(mix(qRed(background), c, 255 * weight_)) << 16;
        green_[size_t(c)] = QRgb(mix(qGreen(background), c, 255 * weight_)) << 8;
        blue_[size_t(c)] = QRgb(mix(qBlue(background), c, 255 * weight_));
    }
}

QRgb SpotWash::blended(QRgb pixel) const
{
    const int w = qAlpha(pixel) * weight_;
    return qRgb(mix(qRed(background_), qRed(pixel), w), mix(qGreen(background_), qGreen(pixel), w),
                mix(qBlue(background_), qBlue(pixel), w));
}

void magnify(QImage& out, const QImage& spot, QPointF corner, double side, const SpotWash& wash)
{
    const QImage in = spot.format() == QImage::Format_RGB32 || spot.format() == QImage::Format_ARGB32
                          ? spot
                          : spot.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = wash.background();
    const int width = out.width();
    // Where each of the spot's columns and rows starts on out, clipped to it:
    // the first device pixel whose middle lies past its leading edge (one
    // whose middle lies on an edge belongs to the pixel before, as QPainter
    // has it).
    const auto startsOf = [side](int count, double from, int limit) {
        std::vector<int> starts(static_cast<size_t>(count) + 1);
        for (int i = 0; i <= count; ++i)
            starts[size_t(i)] = std::clamp(int(std::floor(from + i * side - 0.5)) + 1, 0, limit);
        return starts;
    };
    const std::vector<int> columns = startsOf(in.width(), corner.x(), width);
    const std::vector<int> rows = startsOf(in.height(), corner.y(), out.height());
    auto* bits = reinterpret_cast<QRgb*>(out.bits());
    const qsizetype stride = out.bytesPerLine() / qsizetype(sizeof(QRgb));
    const auto fillRows = [&](int from, int to) {
        for (int y = from; y < to; ++y)
            std::fill(bits + y * stride, bits + y * stride + width, background);
    };
    fillRows(0, rows.front());
    // Each row of the spot worked out once, a run of pixels per pixel of
    // it, and copied down its square.
    for (int j = 0; j < in.height(); ++j) {
        if (rows[size_t(j)] == rows[size_t(j) + 1])
            continue;
        QRgb* first = bits + rows[size_t(j)] * stride;
        const auto* source = reinterpret_cast<const QRgb*>(in.constScanLine(j));
        std::fill(first, first + columns.front(), background);
        for (size_t i = 0; i + 1 < columns.size(); ++i)
            std::fill(first + columns[i], first + columns[i + 1], wash(source[i]));
        std::fill(first + columns.back(), first + width, background);
        for (int y = rows[size_t(j)] + 1; y < rows[size_t(j) + 1]; ++y)
            std::memcpy(bits + y * stride, first, size_t(width) * sizeof(QRgb));
    }
    fillRows(rows.back(), out.height());
}

void fillBox(QImage& out, const QRect& box, QRgb color)
{
    const qreal ratio = out.devicePixelRatio();
    // Edges rounded to the nearest device pixel, as a painter fills a box.
    const QRect device = QRect(QPoint(qRound(box.left() * ratio), qRound(box.top() * ratio)),
                               QPoint(qRound((box.right() + 1) * ratio) - 1, qRound((box.bottom() + 1) * ratio) - 1))
                             .intersected(out.rect());
    auto* bits = reinterpret_cast<QRgb*>(out.bits());
    const qsizetype stride = out.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int y = device.top(); y <= device.bottom(); ++y)
        std::fill(bits + y * stride + device.left(), bits + y * stride + device.right() + 1, color);
}

void outline(QImage& out, const QRect& box, QRgb color, int width)
{
    fillBox(out, QRect(box.left(), box.top(), box.width(), width), color);
    fillBox(out, QRect(box.left(), box.bottom() + 1 - width, box.width(), width), color);
    fillBox(out, QRect(box.left(), box.top() + width, width, box.height() - 2 * width), color);
    fillBox(out, QRect(box.right() + 1 - width, box.top() + width, width, box.height() - 2 * width), color);
}

QImage pixelsUnder(QPainter& p, const QRect& box)
{
    QPaintEngine* engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return {};
    auto* image = static_cast<QImage*>(engine->paintDevice());
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return {};
    const QTransform transform = p.deviceTransform();
    const QRectF mapped = transform.mapRect(QRectF(box));
    const QRect device = mapped.toRect();
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22() || QRectF(device) != mapped ||
        !image->rect().contains(device))
        return {};
    const QRegion clip = engine->systemClip();
    if (!clip.isEmpty() && clip.intersected(device) != QRegion(device))
        return {};
    // Not scanLine(): that would copy an image that is shared.
    QImage view(const_cast<uchar*>(image->constScanLine(device.top())) + device.left() * qsizetype(sizeof(QRgb)),
                device.width(), device.height(), image->bytesPerLine(), format);
    view.setDevicePixelRatio(transform.m11());
    return view;
}

} // namespace vrex::qt
