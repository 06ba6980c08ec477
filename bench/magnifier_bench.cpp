// The magnifier on a 6000 x 4000 scan: a paced pointer move over the canvas
// with the magnifier on, against the same move without it. Each move goes to
// another pixel, so that the magnifier reads another spot every time.

#include "bench_scene.h"
#include "scan_pictures.h"

#include "qt/front.h"
#include "qt/platform_services.h"
#include "shell/magnifier_commands.h"
#include "shell/picture_commands.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace vrex {
namespace {

// A scan's size as a PNG, made once for the process.
const std::string& bigPng()
{
    static const std::string path = madeScan(LandscapeScan, "scan.png", "PNG", 50);
    return path;
}

void pacedMoves(benchmark::State& state, bool magnifier)
{
    double clock = 36000;
    Services services = qt::makePlatformServices();
    services.timeOfDay = [&clock] { return clock; };
    qt::Front front(std::move(services));
    front.start();
    bool ready = addBenchScene(front.editor());
    front.perform([&](Editor& editor) { ready = ready && OpenPicture(editor, bigPng()); });
    front.perform([&](Editor& editor) { setMagnifier(editor, magnifier); });
    if (!ready) {
        state.SkipWithError("the scene is not as intended");
        return;
    }
    qt::PictureCanvas& canvas = front.canvas();
    const QPointF origin = QPointF(canvas.drawingArea().topLeft());
    int step = 0;
    const auto move = [&] {
        clock += 1; // well past the pacing interval, so every move redraws
        const QPointF at = origin + QPointF(300 + step % 50, 150 + step % 30);
        ++step;
        QMouseEvent event(QEvent::MouseMove, at, canvas.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&canvas, &event);
        QCoreApplication::processEvents();
    };
    move(); // the picture's pixels read for the magnifier before the clock starts
    const int decoded = front.magnifier().source().wholeReads();
    for (auto _ : state)
        move();
    if (magnifier && (!front.magnifier().isVisible() || front.magnifier().source().wholeReads() != decoded))
        state.SkipWithError("the magnifier did not follow, or read the whole picture again");
}

void BM_CanvasMoveBigPicture(benchmark::State& state) { pacedMoves(state, false); }
void BM_MagnifierMove(benchmark::State& state) { pacedMoves(state, true); }
BENCHMARK(BM_CanvasMoveBigPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MagnifierMove)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vrex
