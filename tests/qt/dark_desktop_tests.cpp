// A dark desktop: the windows keep the light colours their fixed panels and
// lines were designed beside, so every caption and every line stays readable.
//
// Under a desktop's own dark theme (the desktop test runs this with
// VREX_DESKTOP_PALETTE=1 on a dark GTK theme) the palette is the desktop's;
// otherwise the test gives the program a dark one.

#include "started_front.h"

#include "qt/front.h"
#include "qt/picture_canvas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace vrex::qt {
namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// WCAG's contrast ratio, 1 to 21.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double ReadableContrast = 4.5;

// A dark desktop's colours, as a dark theme sets every role.
QPalette darkPalette()
{
    const QColor face(53, 53, 53);
    QPalette p(Qt::white, face, face.lighter(150), face.darker(150), face.darker(120), Qt::white, QColor(36, 36, 36));
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::ToolTipBase, QColor(20, 20, 20));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    return p;
}

bool desktopPalette() { return qEnvironmentVariable("VREX_DESKTOP_PALETTE") == QLatin1String("1"); }

class DarkDesktop : public ::testing::Test {
protected:
    DarkDesktop()
    {
        if (!desktopPalette())
            QApplication::setPalette(darkPalette());
    }
    ~DarkDesktop() override { QApplication::setPalette(before); }

    void SetUp() override
    {
        // Otherwise the test would pass on a light desktop without proving anything.
        ASSERT_LT(luminance(QApplication::palette().color(QPalette::Window)), 0.1)
            << "the desktop's palette is not dark";
        started.emplace();
    }

    const QPalette before = QApplication::palette();
    std::optional<support::StartedFront> started;
};

// Where a control shows its text: edit fields and lists on the base colour,
// buttons on their face, the rest on their own background or, if they leave
// it unpainted, on the nearest one painted behind them.
QColor colourBehind(const QWidget* w)
{
    const QPalette& p = w->palette();
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractItemView*>(w))
        return p.color(QPalette::Base);
    if (w->inherits("QPushButton"))
        return p.color(QPalette::Button);
    for (const QWidget* at = w; at; at = at->parentWidget())
        if (at->autoFillBackground() || at->isWindow())
            return at->palette().color(at->backgroundRole());
    return p.color(QPalette::Window);
}

QColor textColour(const QWidget* w)
{
    const QPalette& p = w->palette();
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractItemView*>(w))
        return p.color(QPalette::Text);
    if (w->inherits("QPushButton"))
        return p.color(QPalette::ButtonText);
    return p.color(w->foregroundRole());
}

TEST_F(DarkDesktop, EveryShownControlsTextStandsOutFromWhatIsBehindIt)
{
    int checked = 0;
    for (const auto& window : started->front->shownWindows()) {
        ASSERT_TRUE(window);
        for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Disabled controls are exempt, as WCAG has it; the canvas and the
            // turned captions are pictures, checked below.
            if (!w->isVisible() || !w->isEnabled() || w == &started->front->canvas())
                continue;
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->pixmap().isNull())
                continue;
            const QColor text = textColour(w);
            const QColor behind = colourBehind(w);
            EXPECT_GE(contrast(text, behind), ReadableContrast)
                << window->objectName().toStdString() << "." << w->objectName().toStdString() << ": "
                << text.name().toStdString() << " on " << behind.name().toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

TEST_F(DarkDesktop, EditFieldsCanvasAndButtonFacesAreLight)
{
    const QPalette p = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        EXPECT_GT(luminance(p.color(role)), 0.7) << role;
    EXPECT_LT(luminance(p.color(QPalette::Text)), 0.05);
}

TEST_F(DarkDesktop, BlackLinesStandOutOnTheCanvas)
{
    started->click("Button1_NewRenameLeft_8cbn");
    started->tapCanvas(100, 100);
    started->tapCanvas(300, 100);
    started->click("Button3_EditDone_8cbn");
    QApplication::processEvents();
    const QImage& image = started->front->canvas().image();
    // The background is the colour most of the canvas holds.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto [pixel, count] : counts)
        if (count > most)
            std::tie(background, most) = std::tie(pixel, count);
    const QColor line = QColor::fromRgb(image.pixel(200, 100));
    EXPECT_EQ(line, QColor(Qt::black));
    EXPECT_GE(contrast(line, QColor::fromRgb(background)), ReadableContrast)
        << "black on " << QColor::fromRgb(background).name().toStdString();
}

} // namespace
} // namespace vrex::qt
