/*
 * Builds one fixed light palette from a single grey face, deriving the bevel shades from it, and
 * installs it for the application and its tooltips.
 */
#include "qt/light_palette.h"

#include <QApplication>
#include <QColor>
#include <QToolTip>

namespace vrex::qt {

// Qt's own light defaults, which a desktop without a theme gives: the
// pictures made there stay as they were.
QPalette lightPalette()
{
    const QColor face(239, 239, 239);
    // Shades follow face: darker(150) takes its 239 to about 159, shadow is darker again, and
    // lighter(150) of so light a grey reaches white.
    const QColor light = face.lighter(150);
    const QColor mid = face.darker(130);
    const QColor dark = face.darker(150);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);

    // This constructor fills every colour group alike, so setBrush calls without a group change
    // all three and those naming one change only it.
    QPalette p(Qt::black, face, light, dark, mid, Qt::black, Qt::white);
    p.setBrush(QPalette::Midlight, mid.lighter(110));
    p.setBrush(QPalette::Button, face);
    p.setBrush(QPalette::Shadow, shadow);
    p.setBrush(QPalette::HighlightedText, Qt::white);
    p.setBrush(QPalette::Link, Qt::blue);
    p.setBrush(QPalette::LinkVisited, Qt::magenta);
    p.setBrush(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setBrush(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setBrush(QPalette::ToolTipText, Qt::black);
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);
    p.setBrush(QPalette::PlaceholderText, placeholder);

    p.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    p.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    p.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    p.setBrush(QPalette::Disabled, QPalette::Base, face);
    p.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    p.setBrush(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    const QColor highlight(48, 140, 198);
    // Active and Inactive share the blue, so a selection looks the same when its window loses
    // focus.
    p.setBrush(QPalette::Active, QPalette::Highlight, highlight);
    p.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);
    p.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return p;
}

void useLightPalette()
{
    const QPalette light = lightPalette();
    QApplication::setPalette(light);
    // Tooltips keep a palette of their own, which the application palette alone would not reach.
    QToolTip::setPalette(light);
}

} // namespace vrex::qt
