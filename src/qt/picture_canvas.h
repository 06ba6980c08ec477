#pragma once
// The canvas CAD8pic: a sunken 2-pixel frame around a QImage that keeps what
// is drawn (persistent drawing); paintEvent only copies the image. On a
// screen whose pixels are not the canvas's, a second image keeps the same
// picture drawn at the screen's own pixels, and that one is shown.

#include "plotting/canvas.h"
#include "plotting/span_raster.h"

#include <QFrame>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vrex::qt {

// A canvas mouse event in the core's terms: drawing-area pixels, buttons as
// 1 left, 2 right, 4 middle.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    int button = 0;
    double x = 0;
    double y = 0;
};

class PictureCanvas final : public QFrame, public vrex::Canvas {
    Q_OBJECT

public:
    // The fore colour, which the program never changes.
    static constexpr QRgb ForePixel = 0xFF000000;
    static constexpr int BorderWidth = 2;
    // How much of a washed picture shows over white.
    static constexpr double WashedOpacity = 0.3;

    explicit PictureCanvas(QWidget* parent = nullptr);

    std::function<void(const PointerEvent&)> onPointer;
    // The pointer has left the canvas.
    std::function<void()> onLeave;

    // Drawing area in widget coordinates.
    QRect drawingArea() const { return contentsRect(); }
    // The picture in canvas pixels, whatever the screen.
    const QImage& image() const { return image_; }
    // What the screen shows, at its own pixels; null while they are the canvas's.
    const QImage& screenImage() const { return screen_; }

    void Cls() override;
    void PSet(int x, int y) override;
    void LineTo(int x, int y, Long color) override;
    void SetDrawWidth(int width) override { drawWidth_ = width; }
    void DrawLabel(int x, int y, const std::string& text, Long color) override;
    // How far a label stands from its point: clear of a vertex's marker.
    static constexpr int LabelGap = 6;
    static constexpr int LabelPixelSize = 12;
    int DrawWidth() const override { return drawWidth_; }
    double ScaleLeft() const override { return 0; }
    double ScaleTop() const override { return 0; }
    // Asked for every primitive; within a pass the image has the drawing area's size.
    double ScaleWidth() const override { return recording_ ? pass_.width : drawingArea().width(); }
    double ScaleHeight() const override { return recording_ ? pass_.height : drawingArea().height(); }
    // The interface's default, but here the four calls are direct: the class is final.
    Scale ScaleArea() const override { return {ScaleLeft(), ScaleTop(), ScaleWidth(), ScaleHeight()}; }
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    // A pass is noted as it goes and drawn at its end; one that notes what
    // the last drew neither draws nor repaints, since the pixels would be the
    // same (a pointer moving with nothing dragged).
    void BeginPass() override;
    void EndPass() override;
    // The next pass draws even when it notes what the last drew: what the
    // benchmarks of a pass time.
    void drawNextPass() { drawnKnown_ = false; }

    PictureRead LoadPicture(const std::string& path) override;
    void SetBackdrop(const std::optional<std::string>& path, vrex::Wash wash) override;
    // Other tints under the same lines are other pixels: the next pass draws.
    void SetTints(const std::vector<Tint>& tints) override;
    // What Cls paints, in canvas pixels; null without a picture shown.
    const QImage& backdrop() const { return backdrop_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One primitive of a pass, as it was asked for.
    struct PassStep {
        enum class Kind : std::uint8_t { Cls, Point, Line, Label };
        Kind kind = Kind::Cls;
        QPoint from;
        QPoint to;
        int width = 1;
        Long color = 0;
        std::string text;
        bool operator==(const PassStep&) const = default;
    };
    void drawStep(const PassStep& step);
    void clsNow();
    void pointNow(int x, int y);
    void lineNow(QPoint from, QPoint to, Long color);
    void labelNow(int x, int y, const QString& words, Long color);
    // The images no longer show what the last pass drew.
    void forgetDrawn();
    // Rows a pass has drawn on since the backdrop was last copied in whole,
    // so that the next clear copies back only those.
    void markDrawn(QRect area);
    void markLine(QPoint from, QPoint to, int width);

    // The pass's painter, or a short-lived one for a primitive outside a pass.
    template <typename Draw>
    void paint(Draw&& draw);
    // The same on the screen's image, in its pixels, where there is one.
    template <typename Draw>
    void paintScreen(Draw&& draw);
    // Keeps the images the size of the drawing area, the drawing kept.
    void fitImage();
    void fitScreenImage();
    // A canvas pixel's centre, and a pen width, in the screen's pixels.
    double onScreen(int v) const;
    int widthOnScreen(int width) const;
    const QPen& penFor(Long color);
    void deliver(PointerEvent::Kind kind, int button, const QMouseEvent* event);

    // The backdrops for the canvas's and the screen's pixels, made again when
    // the picture, its wash or the images' sizes change.
    void fitBackdrops();
    QImage composeBackdrop(QSize size) const;
    // The regions' tints and names, in canvas pixels, over the backdrop.
    void drawTints(QPainter& p) const;
    std::vector<Tint> tints_;

    // Pictures read at the screen's pixels, by path; the newest few, so that
    // Undo and Redo between pictures do not read them again.
    std::map<std::string, QImage> pictures_;
    std::optional<std::string> backdropPath_;
    vrex::Wash backdropWash_ = vrex::Wash::Washed;
    QImage backdrop_;
    QImage screenBackdrop_;

    QImage image_;
    bool recording_ = false;
    std::vector<PassStep> steps_;
    // What the images show, when they show a pass's steps and nothing else.
    std::vector<PassStep> drawnSteps_;
    bool drawnKnown_ = false;
    // The backdrop the canvas image was last cleared to (0: none known), and
    // each row's span drawn over since, first and last column.
    qint64 clearedTo_ = 0;
    std::vector<std::pair<int, int>> drawnRows_;
    std::optional<QPainter> passPainter_;
    QImage screen_;
    double screenRatio_ = 1;
    std::optional<QPainter> screenPainter_;
    // The pass's pixels, fetched once the painter holds the image; no bits outside a pass.
    vrex::PixelBuffer pass_;
    // The last line pen, kept so that a run of lines of one colour and width
    // makes no pen of its own.
    QPen pen_;
    Long penColor_ = 0;
    int penWidth_ = -1;
    QPoint current_{0, 0};
    int drawWidth_ = 1;
};

} // namespace vrex::qt
