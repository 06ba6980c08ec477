// A click that appends a vertex, end to end (the Qt press into the front, the
// append, the redraw, the repaint), with the journal kept on the build
// folder's disk and without one: clicks back to back, and clicks 100 ms
// apart as a user makes them, each timed alone. The journal's write to the
// disk runs on its own thread; the click pays for building the drawing's text
// and handing it over.

#include "front_gestures.h"

#include "forms/control_names.h"
#include "qt/front.h"
#include "qt/journal_files.h"
#include "qt/platform_services.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace vrex {
namespace {

constexpr int SceneLines = 7; // 35 of the 55 vertices in use before the line being added
constexpr int MostAppended = 19;

// Between two paced clicks; the writer does its work meanwhile, as it would
// between a user's clicks.
constexpr auto Pace = std::chrono::milliseconds(100);

void clickAppend(benchmark::State& state, bool journal, bool paced)
{
    double clock = 36000;
    Services services = qt::makePlatformServices();
    services.timeOfDay = [&clock] { return clock; };
    const auto platform = services.environment;
    services.environment = [platform](const std::string& name) -> std::optional<std::string> {
        if (name == "XDG_STATE_HOME")
            return std::string(VREX_BENCH_STATE_HOME);
        return platform(name);
    };
    if (journal)
        services.journal = qt::makeDiskJournal();
    qt::Front front(std::move(services));
    front.start();
    for (int l = 0; l < SceneLines; ++l) {
        clickButton(front, names::Button1);
        for (int i = 0; i < 5; ++i)
            tapCanvas(front, QPointF(30 + 180 * i, 20 + 40 * l + (i % 2) * 12));
        clickButton(front, names::Button3);
    }
    clickButton(front, names::Button1);
    QCoreApplication::processEvents();

    const PolylineStore& store = front.editor().store;
    std::int64_t appended = 0;
    int onLine = 0;
    auto lastClick = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (onLine == MostAppended) {
            state.PauseTiming();
            clickButton(front, names::CancelButton);
            clickButton(front, names::Button1);
            QCoreApplication::processEvents();
            onLine = 0;
            state.ResumeTiming();
        }
        clock += 1;
        if (paced)
            std::this_thread::sleep_until(lastClick + Pace);
        const int before = store.CadLines[store.CadLineCount].PointCount;
        const auto clicked = std::chrono::steady_clock::now();
        tapCanvas(front, QPointF(20 + 40 * onLine, 330 + (onLine % 3) * 20));
        QCoreApplication::processEvents();
        lastClick = std::chrono::steady_clock::now();
        if (paced)
            state.SetIterationTime(std::chrono::duration<double>(lastClick - clicked).count());
        appended += store.CadLines[store.CadLineCount].PointCount - before;
        ++onLine;
    }
    if (appended != state.iterations())
        state.SkipWithError("a click did not append a vertex");
    clickButton(front, names::EndButton); // a clean end: the journal goes
}

void BM_ClickAppend(benchmark::State& state) { clickAppend(state, false, false); }
void BM_ClickAppendJournal(benchmark::State& state) { clickAppend(state, true, false); }
void BM_PacedClickAppend(benchmark::State& state) { clickAppend(state, false, true); }
void BM_PacedClickAppendJournal(benchmark::State& state) { clickAppend(state, true, true); }
BENCHMARK(BM_ClickAppend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickAppendJournal)->Unit(benchmark::kMicrosecond);
// 20 clicks of 100 ms a repetition: 2 s each, the spread over repetitions is what counts.
BENCHMARK(BM_PacedClickAppend)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PacedClickAppendJournal)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vrex
