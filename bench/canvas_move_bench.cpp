// One pointer move over the canvas, end to end: the Qt event into the
// front, the paced update that lets it through, the redraw, and the repaint
// of the widget it asks for. With nothing dragged the pass draws what the
// last drew, and the canvas is neither drawn nor repainted; with a vertex
// dragged, every move draws and repaints.

#include "bench_scene.h"

#include "qt/front.h"
#include "qt/platform_services.h"
#include "shell/command_buttons.h"
#include "shell/mouse_input.h"
#include "state/editor.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace vrex {
namespace {

// Point editing on the benchmark scene's first line, its second vertex picked up.
bool pickUpAVertex(Editor& editor)
{
    Button2Pressed(editor);
    CAD8pic_mousedown(editor, 1, 100, 25); // inside the first line's box
    CAD8pic_mouseup(editor, 1, 100, 25);
    Button2Pressed(editor);
    Button3Pressed(editor);
    CAD8pic_mousedown(editor, 1, 211, 31); // beside its second vertex, within the box
    CAD8pic_mouseup(editor, 1, 211, 31);
    return editor.modes.DraggingPoint;
}

// Moves between two pixels next to each other, each past the pacing interval.
void canvasMoves(benchmark::State& state, bool dragging)
{
    double clock = 36000;
    Services services = qt::makePlatformServices();
    services.timeOfDay = [&clock] { return clock; };
    qt::Front front(std::move(services));
    front.start();
    if (!addBenchScene(front.editor()) || (dragging && !pickUpAVertex(front.editor()))) {
        state.SkipWithError("the scene is not as intended");
        return;
    }
    QCoreApplication::processEvents();

    qt::PictureCanvas& canvas = front.canvas();
    const QPointF at[] = {QPointF(canvas.drawingArea().topLeft()) + QPointF(400, 200),
                          QPointF(canvas.drawingArea().topLeft()) + QPointF(401, 200)};
    std::int64_t passed = 0;
    std::size_t turn = 0;
    for (auto _ : state) {
        clock += 1; // well past the pacing interval, so every move passes
        turn ^= 1;
        QMouseEvent move(QEvent::MouseMove, at[turn], canvas.mapToGlobal(at[turn]), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&canvas, &move);
        QCoreApplication::processEvents();
        if (front.editor().mouse.LastRedrawTime == static_cast<Single>(clock))
            ++passed;
    }
    if (passed != state.iterations())
        state.SkipWithError("a move did not pass the pacing");
}

void BM_CanvasMove(benchmark::State& state) { canvasMoves(state, false); }
BENCHMARK(BM_CanvasMove)->Unit(benchmark::kMicrosecond);

void BM_CanvasMoveDragged(benchmark::State& state) { canvasMoves(state, true); }
BENCHMARK(BM_CanvasMoveDragged)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vrex
