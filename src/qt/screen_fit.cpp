#include "qt/screen_fit.h"

#include "forms/layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace vrex::qt {

namespace {

constexpr int TwipsPerPixel = 15;

int axisShift(int start, int length, int areaStart, int areaLength)
{
    if (length > areaLength || start < areaStart)
        return areaStart - start;
    const int overhang = (start + length) - (areaStart + areaLength);
    return overhang > 0 ? -overhang : 0;
}

} // namespace

QPoint fitShift(const QRect& frame, const QRect& area)
{
    return {axisShift(frame.left(), frame.width(), area.left(), area.width()),
            axisShift(frame.top(), frame.height(), area.top(), area.height())};
}

void placeOnScreen(QWidget* window, const QMargins& estimate)
{
    const QWindow* handle = window->windowHandle();
    const QMargins margins = handle && !handle->frameMargins().isNull() ? handle->frameMargins() : estimate;
    const QRect frame = window->geometry().marginsAdded(margins);
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    QRect area = screen->availableGeometry();
    // At a scale of fractions, a frame at the area's last logical pixel may
    // round one device pixel past it.
    const double ratio = screen->devicePixelRatio();
    if (ratio != std::floor(ratio))
        area.adjust(0, 0, -1, -1);
    const QPoint shift = fitShift(frame, area);
    if (shift.isNull())
        return;
    // Move by the client area: the frame keeps its margins around it.
    window->setGeometry(window->geometry().translated(shift));
}

double fittingScale(std::span<const QSize> clients, QSize workArea, double systemScale)
{
    double largest = systemScale;
    for (const QSize& client : clients) {
        const QSize framed = client.grownBy(AssumedFrame);
        largest =
            std::min({largest, double(workArea.width()) / framed.width(), double(workArea.height()) / framed.height()});
    }
    if (largest >= systemScale)
        return systemScale;
    // Down to whole hundredths, so that rounding to device pixels cannot
    // push a window back over the edge.
    return std::min(systemScale, std::max(1.0, std::floor(largest * 100) / 100));
}

std::vector<QSize> designedWindowSizes()
{
    std::vector<QSize> sizes;
    for (const vrex::WindowLayout* layout :
         {&vrex::mainWindowLayout(), &vrex::crossSectionLayout(), &vrex::mapLayout(), &vrex::listLayout()})
        sizes.emplace_back(layout->width / TwipsPerPixel, layout->height / TwipsPerPixel);
    return sizes;
}

std::optional<double> scaleFactorToFit()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const double system = screen->devicePixelRatio();
    const QSize workArea = (QSizeF(screen->availableGeometry().size()) * system).toSize();
    const std::vector<QSize> designed = designedWindowSizes();
    const double scale = fittingScale(designed, workArea, system);
    if (scale >= system)
        return std::nullopt;
    // Qt multiplies the system's scale by this factor, and by any the user gave.
    bool given = false;
    double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    if (!given || factor <= 0)
        factor = 1;
    return factor * scale / system;
}

} // namespace vrex::qt
