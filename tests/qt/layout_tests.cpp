// The form builder on real widgets: every window of every layout table comes
// out with its controls named, placed, captioned and coloured as designed.

#include "forms/layout.h"
#include "qt/form_builder.h"
#include "qt/layout_color.h"
#include "qt/line_control.h"
#include "qt/picture_canvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vrex::qt {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Layout tables store positions at 15 units per pixel, and integer division truncates, so 1815
// becomes 121 and 14 becomes 0.
QRect pixelRect(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Takes ownership of the raw window that buildWindow returns, so each window is deleted when the
// test scope ends; the canvas pointer is passed through unchanged.
std::unique_ptr<QWidget> build(const WindowLayout& layout, PictureCanvas* canvas = nullptr)
{
    return std::unique_ptr<QWidget>(buildWindow(layout, canvas));
}

// The widget class that stands for each kind.
bool isOfKind(QWidget* w, ControlKind kind)
{
    switch (kind) {
    case ControlKind::CommandButton: return qobject_cast<QPushButton*>(w);
    // Labels and images are both QLabel, so the test tells them apart only by whether a pixmap is
    // set; a captioned image would count as neither.
    case ControlKind::Label: {
        auto* label = qobject_cast<QLabel*>(w);
        return label && label->pixmap().isNull();
    }
    case ControlKind::TextBox: return qobject_cast<QLineEdit*>(w);
    // A combo box only counts when it is editable, because a read-only QComboBox cannot show text
    // that is not one of its items.
    case ControlKind::ComboBox: {
        auto* combo = qobject_cast<QComboBox*>(w);
        return combo && combo->isEditable();
    }
    // A list box must start with no model or an empty model, and it must take only one selected
    // row.
    case ControlKind::ListBox: {
        auto* list = qobject_cast<QListView*>(w);
        return list && (!list->model() || list->model()->rowCount() == 0) &&
               list->selectionMode() == QAbstractItemView::SingleSelection;
    }
    case ControlKind::CheckBox: return qobject_cast<QCheckBox*>(w);
    case ControlKind::OptionButton: return qobject_cast<QRadioButton*>(w);
    case ControlKind::Image: {
        auto* label = qobject_cast<QLabel*>(w);
        return label && !label->pixmap().isNull();
    }
    // QLabel derives from QFrame, so labels are excluded explicitly; a shape is a one-pixel box
    // that leaves its background unfilled.
    case ControlKind::Shape: {
        auto* frame = qobject_cast<QFrame*>(w);
        return frame && !qobject_cast<QLabel*>(w) && frame->frameShape() == QFrame::Box && frame->lineWidth() == 1 &&
               !frame->autoFillBackground();
    }
    case ControlKind::Line: return dynamic_cast<LineControl*>(w);
    // Any sunken frame passes here, so the picture box is recognised by its shadow alone.
    case ControlKind::PictureBox: {
        auto* frame = qobject_cast<QFrame*>(w);
        return frame && frame->frameShadow() == QFrame::Sunken;
    }
    }
    // Reached only for a kind value outside the listed enumerators.
    return false;
}

QString shownText(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return QString();
}

QString expectedText(const ControlLayout& c)
{
    QString text = qs(c.caption);
    // QLabel has no mnemonics, so it must hold the caption as displayed;
    // buttons keep "&&" and Qt shows one "&".
    if (c.kind == ControlKind::Label)
        text.replace("&&", "&");
    return text;
}

// The metric match of the designed face that the program depends on.
const QString MetricMatch = QStringLiteral("Liberation Sans");

// Font families can be listed with a bracketed foundry suffix, as in "Liberation Sans [Foo]". The
// part before " [" is compared without regard to case, so any foundry's copy is found.
bool installed(const QString& family)
{
    for (const QString& listed : QFontDatabase::families())
        if (listed.section(" [", 0, 0).compare(family, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Text in a control asking for the designed face is laid out with the widths
// the forms were designed for: those of the metric match, whatever foundry
// the font system lists it with, and never those of the platform's fallback.
void expectDesignedWidths(const QWidget& control, const ControlLayout& c)
{
    if (!installed(MetricMatch) || installed(qs(c.fontName)))
        return; // the designed face itself, or no match to compare with
    QFont match(MetricMatch);
    match.setPointSizeF(c.fontSize);
    match.setBold(c.bold);
    // The sample mixes capitals, lower case, spaces, a hyphen and digits, so a fallback face is
    // unlikely to match the total advance by chance.
    const QString sample = QStringLiteral("Generating a new Line - click to add line points 0123456789");
    // Exact equality is intended: the control's font must resolve to the metric match itself, not
    // to a face of similar width.
    EXPECT_DOUBLE_EQ(QFontMetricsF(control.font()).horizontalAdvance(sample),
                     QFontMetricsF(match).horizontalAdvance(sample));
}

TEST(FormBuilder, EveryWindowHoldsEveryControlOfItsTableAsDesigned)
{
    for (const WindowLayout* layout : allWindowLayouts()) {
        SCOPED_TRACE(std::string(layout->name));
        auto canvas = layout->name == "CAD8frm" ? new PictureCanvas : nullptr;
        auto window = build(*layout, canvas);

        EXPECT_EQ(window->objectName(), qs(layout->name));
        EXPECT_EQ(window->windowTitle(), qs(layout->caption));
        EXPECT_TRUE(window->isWindow());
        EXPECT_EQ(window->geometry(), pixelRect(layout->left, layout->top, layout->width, layout->height));
        const Qt::WindowFlags flags = window->windowFlags();
        switch (layout->border) {
        case WindowBorder::FixedNoControlBox:
            // A fixed border pins both the minimum and maximum size to the built size, so the user
            // cannot resize the window.
            EXPECT_EQ(window->minimumSize(), window->size());
            EXPECT_EQ(window->maximumSize(), window->size());
            EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
            EXPECT_TRUE(flags & Qt::WindowTitleHint);
            EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
            break;
        case WindowBorder::Sizable:
            // A sizable window only needs some room to resize; its exact limits are not checked.
            EXPECT_NE(window->minimumSize(), window->maximumSize());
            EXPECT_FALSE(flags & Qt::CustomizeWindowHint); // the full set of title-bar buttons
            break;
        case WindowBorder::SizableCloseOnly:
            EXPECT_NE(window->minimumSize(), window->maximumSize());
            EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
            EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
            break;
        }
        // With the default colour the palette is left as it is, so only a non-default colour is
        // checked. The expected value is resolved against a fresh QPalette.
        if (layout->backColor != DefaultColor) {
            EXPECT_TRUE(window->autoFillBackground());
            EXPECT_EQ(window->palette().color(QPalette::Window), layoutColor(layout->backColor, QPalette()));
        }

        // Nothing more than the table: every direct child is one of its controls.
        EXPECT_EQ(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
                  qsizetype(layout->controls.size()));

        for (const ControlLayout& c : layout->controls) {
            SCOPED_TRACE(std::string(c.name));
            QWidget* w = findControl(window.get(), qs(c.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->parentWidget(), window.get());
            EXPECT_TRUE(isOfKind(w, c.kind));
            EXPECT_EQ(shownText(w), expectedText(c));
            if (c.kind == ControlKind::Line) {
                auto* line = dynamic_cast<LineControl*>(w);
                ASSERT_NE(line, nullptr);
                // For a line, the four layout fields hold the endpoints rather than a box. Left
                // and top give the start, and width and height give the end; each is divided by 15
                // as in pixelRect.
                const QPoint from(c.left / 15, c.top / 15), to(c.width / 15, c.height / 15);
                EXPECT_EQ(line->from(), from);
                EXPECT_EQ(line->to(), to);
                EXPECT_EQ(line->lineWidth(), c.lineWidth);
                // The widget's box must enclose both endpoints, or the line would be clipped when
                // painted.
                EXPECT_TRUE(w->geometry().contains(from) && w->geometry().contains(to));
            } else {
                EXPECT_EQ(w->geometry(), pixelRect(c.left, c.top, c.width, c.height));
            }
            EXPECT_EQ(w->isEnabled(), c.enabled);
            EXPECT_EQ(w->property("tag").toString(), qs(c.tag));
            // Background colour is checked only on labels; other kinds may ignore it.
            if (c.kind == ControlKind::Label && c.backColor != DefaultColor) {
                EXPECT_TRUE(w->autoFillBackground());
                EXPECT_EQ(w->palette().color(QPalette::Window), layoutColor(c.backColor, QPalette()));
            }
            if (c.kind == ControlKind::CheckBox) {
                // Right-to-left layout is how the box ends up on the right of the caption.
                EXPECT_EQ(w->layoutDirection(), c.boxAtRight ? Qt::RightToLeft : Qt::LeftToRight);
            }
            // An empty font name means the control keeps the default font, so its size and weight
            // are not compared.
            if (!c.fontName.empty()) {
                EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.fontSize);
                EXPECT_EQ(w->font().bold(), c.bold);
                expectDesignedWidths(*w, c);
            }
        }
        if (canvas) {
            EXPECT_EQ(findControl(window.get(), "CAD8pic"), canvas);
        }
    }
}

// The text as painted when mnemonics are processed, the way buttons draw it.
QImage painted(const QString& text, int flags)
{
    QImage image(200, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), flags, text);
    return image;
}

TEST(FormBuilder, DoubledAmpersandShowsAsOneAndMakesNoAccessKey)
{
    auto panel = build(crossSectionLayout());
    auto* end = qobject_cast<QPushButton*>(findControl(panel.get(), "End8cbn"));
    ASSERT_NE(end, nullptr);
    // The button keeps the doubled ampersand, and Qt turns it into one "&" when drawing.
    EXPECT_EQ(end->text(), "Write && End");
    // An empty sequence means Alt plus any letter of the caption does not trigger the button.
    EXPECT_TRUE(QKeySequence::mnemonic(end->text()).isEmpty());
    // Drawing the text with mnemonic processing must give the same pixels as drawing a literal
    // single "&" without it. An underline or a second ampersand would break the equality.
    EXPECT_EQ(painted(end->text(), Qt::TextShowMnemonic), painted("Write & End", 0));

    auto* label = qobject_cast<QLabel*>(findControl(panel.get(), "Label10"));
    ASSERT_NE(label, nullptr);
    // With no buddy, the label keeps the single ampersand as text.
    EXPECT_EQ(label->buddy(), nullptr); // so QLabel draws its text literally
    EXPECT_EQ(label->text(), "Calculate & Plotting");
}

TEST(FormBuilder, UnitCombosOfferTheFiveUnitsWithNoneChosenAndShowTheirText)
{
    auto map = build(mapLayout());
    const QStringList units{"feet", "meters", "lat/long", "estimated feet from lat/long",
                            "estimated meters from lat/long"};
    for (const auto& [name, text] : {std::pair{"Combo1", "pick units"}, std::pair{"Combo2", "cross sections"}}) {
        SCOPED_TRACE(name);
        auto* combo = qobject_cast<QComboBox*>(findControl(map.get(), name));
        ASSERT_NE(combo, nullptr);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        EXPECT_EQ(items, units);
        // No item is chosen, yet the editable combo still shows its own text in the edit field,
        // which is what currentText returns.
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_EQ(combo->currentText(), text);
    }
}

TEST(FormBuilder, AxisCaptionImagesShowDarkTurnedTextOnThePanelColourAtTheControlsSize)
{
    struct Case {
        const WindowLayout& layout;
        const char* name;
        QSize size;
    };
    // The expected sizes are pixel sizes of each control's box, so each image must be drawn at its
    // control's size rather than scaled.
    const Case cases[] = {
        {mainWindowLayout(), "Image2", QSize(19, 91)},
        {mapLayout(), "Image1", QSize(19, 89)},
        {mapLayout(), "Image2", QSize(18, 69)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = build(c.layout);
        auto* label = qobject_cast<QLabel*>(findControl(window.get(), c.name));
        ASSERT_NE(label, nullptr);
        const QImage image = label->pixmap().toImage();
        EXPECT_EQ(image.size(), c.size);

        const QColor panel = layoutColor(PanelColor, QPalette());
        // The top-left corner is background, so the image must be filled with the panel colour,
        // not left transparent or white.
        EXPECT_EQ(image.pixelColor(0, 0), panel);
        QRect ink;
        // Collects the bounding box of every pixel darker than grey 96, which is the text's ink.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 96)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isNull()) << "no dark text";
        // Turned text runs along the height.
        EXPECT_GT(ink.height(), 3 * ink.width());
        EXPECT_GT(ink.height(), image.height() / 2);
        // The whole caption fits: no ink at either end of its run.
        EXPECT_GT(ink.top(), 0);
        // Ink touching the first or last row would mean the caption ran past the image and was
        // cut.
        EXPECT_LT(ink.bottom(), image.height() - 1);
    }
}

} // namespace
} // namespace vrex::qt
