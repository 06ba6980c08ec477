// A large scan under the lines: what it adds to a drawing pass, and what
// opening it costs against decoding it whole, as a reader without the drawn
// size would.

#include "bench_scene.h"

#include "plotting/scene.h"
#include "qt/picture_canvas.h"
#include "shell/picture_commands.h"
#include "shell/startup.h"
#include "state/editor.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace vrex {
namespace {

// A 6000 x 4000 JPEG, made once for the process: a scan's size, with detail
// everywhere so that the decoder cannot skip through flat blocks.
const std::string& bigJpeg()
{
    static QTemporaryDir folder;
    static const std::string path = [] {
        QImage scan(6000, 4000, QImage::Format_RGB32);
        QPainter p(&scan);
        QLinearGradient sky(0, 0, 6000, 4000);
        sky.setColorAt(0, Qt::white);
        sky.setColorAt(1, QColor(120, 90, 60));
        p.fillRect(scan.rect(), sky);
        p.setPen(QPen(Qt::black, 3));
        for (int i = 0; i < 4000; i += 37)
            p.drawLine(0, i, 6000, (i * 7) % 4000);
        p.end();
        const QString file = folder.filePath("scan.jpg");
        scan.save(file, "JPEG", 90);
        return file.toStdString();
    }();
    return path;
}

struct PictureSetUp {
    explicit PictureSetUp(bool withPicture)
    {
        canvas.resize(789, 446);
        StartUpSequence(editor);
        ready = canvas.image().size() == QSize(785, 442) && addBenchScene(editor) &&
                (!withPicture || OpenPicture(editor, bigJpeg()));
    }
    qt::PictureCanvas canvas;
    Editor editor{canvas};
    bool ready = false;
};

void scenePasses(benchmark::State& state, bool withPicture)
{
    PictureSetUp s(withPicture);
    if (!s.ready) {
        state.SkipWithError("the canvas, the scene or the picture is not as intended");
        return;
    }
    for (auto _ : state) {
        Editor& e = s.editor;
        BuildScene(e.scene, e.store, e.palette, e.modes.SelectMode);
        showBackdrop(e);
        DrawScene(e.scene, e.markerUnits, s.canvas);
        benchmark::DoNotOptimize(s.canvas.image().constBits());
    }
}

void BM_ScenePassWithPicture(benchmark::State& state) { scenePasses(state, true); }
BENCHMARK(BM_ScenePassWithPicture)->Unit(benchmark::kMicrosecond);

void BM_ScenePassWithoutPicture(benchmark::State& state) { scenePasses(state, false); }
BENCHMARK(BM_ScenePassWithoutPicture)->Unit(benchmark::kMicrosecond);

// Opening as the user does: header, the read at the drawn size, the change
// and the redraw; each time another picture, so nothing is taken from before.
void BM_OpenPicture(benchmark::State& state)
{
    PictureSetUp s(false);
    const std::string& path = bigJpeg();
    if (!s.ready) {
        state.SkipWithError("the canvas or the scene is not as intended");
        return;
    }
    for (auto _ : state) {
        if (!OpenPicture(s.editor, path)) {
            state.SkipWithError("the picture was refused");
            return;
        }
        state.PauseTiming();
        RemovePicture(s.editor);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPicture)->Unit(benchmark::kMillisecond);

void BM_DecodeAlone(benchmark::State& state)
{
    const QString path = QString::fromStdString(bigJpeg());
    for (auto _ : state) {
        QImageReader reader(path);
        QImage image = reader.read();
        if (image.isNull()) {
            state.SkipWithError("the picture could not be decoded");
            return;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DecodeAlone)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vrex
