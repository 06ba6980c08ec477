// The section document at its largest: a click that appends a vertex to a
// section of about 5000 vertices (the larger setting on) against one of about
// 50 (the designed limits), both with the journal kept on the build folder's
// disk, end to end as journal_click_bench.cpp times one; and saving a 5000
// vertex document against writing the export file of a 55 vertex drawing.

#include "front_gestures.h"

#include "forms/control_names.h"
#include "qt/front.h"
#include "qt/journal_files.h"
#include "qt/platform_services.h"
#include "shell/drawing_files.h"
#include "shell/section_documents.h"
#include "state/editor.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace vrex {
namespace {

constexpr int MostAppended = 9;

// A document of `lines` lines of `perLine` vertices each, spread over the
// canvas, named and kinded as a traced section's are.
std::string documentText(int lines, int perLine, bool larger)
{
    std::string text = "{\"format\":\"vrex-graphics section document\",\"version\":1,\"larger\":";
    text += larger ? "true" : "false";
    text += ",\"wash\":\"washed\",\"frame\":{\"left\":0,\"right\":1200,\"top\":100,\"bottom\":-20},\"lines\":[";
    for (int l = 0; l < lines; ++l) {
        text += l ? "," : "";
        text += "{\"name\":\"Boundary " + std::to_string(l + 1) + "\",\"kind\":\"boundary\",\"vertices\":[";
        for (int i = 0; i < perLine; ++i) {
            const int x = 2 + i * 780 / perLine;
            const int y = 10 + l * 300 / lines + (i % 7);
            text += (i ? "," : "") + std::string("[") + std::to_string(x) + "," + std::to_string(y) + "]";
        }
        text += "]}";
    }
    return text + "]}";
}

struct Session {
    explicit Session(bool journal)
    {
        Services services = qt::makePlatformServices();
        services.timeOfDay = [this] { return clock; };
        const auto platform = services.environment;
        const std::string home = folder.path().toStdString();
        services.environment = [platform, home](const std::string& name) -> std::optional<std::string> {
            if (name == "XDG_STATE_HOME")
                return std::string(VREX_BENCH_STATE_HOME);
            if (name == "HOME" || name == "USERPROFILE")
                return home;
            if (name == "XDG_CONFIG_HOME")
                return home + "/config";
            return platform(name);
        };
        if (journal)
            services.journal = qt::makeDiskJournal();
        front.emplace(std::move(services));
        front->start();
    }
    ~Session() { clickButton(*front, names::EndButton); } // a clean end: the journal goes

    void open(int lines, int perLine, bool larger)
    {
        const std::string path = folder.path().toStdString() + "/section.vrex";
        std::ofstream(path) << documentText(lines, perLine, larger);
        front->open(path);
        QCoreApplication::processEvents();
    }

    QTemporaryDir folder;
    double clock = 36000;
    std::optional<qt::Front> front;
};

void clickInSection(benchmark::State& state, int lines, int perLine, bool larger)
{
    Session session(true);
    session.open(lines, perLine, larger);
    qt::Front& front = *session.front;
    const PolylineStore& store = front.editor().store;
    if (store.CadLineCount != lines) {
        state.SkipWithError("the section did not open");
        return;
    }
    clickButton(front, names::Button1);
    QCoreApplication::processEvents();
    std::int64_t appended = 0;
    int onLine = 0;
    for (auto _ : state) {
        if (onLine == MostAppended) {
            state.PauseTiming();
            clickButton(front, names::CancelButton);
            clickButton(front, names::Button1);
            QCoreApplication::processEvents();
            onLine = 0;
            state.ResumeTiming();
        }
        session.clock += 1;
        const int before = store.CadLines[store.CadLineCount].PointCount;
        tapCanvas(front, QPointF(20 + 40 * onLine, 400 + (onLine % 3) * 10));
        QCoreApplication::processEvents();
        appended += store.CadLines[store.CadLineCount].PointCount - before;
        ++onLine;
    }
    if (appended != state.iterations())
        state.SkipWithError("a click did not append a vertex");
}

// 9 lines of 5: 45 vertices, and up to 9 more on the line being added.
void BM_ClickSmallSection(benchmark::State& state) { clickInSection(state, 9, 5, false); }
// 25 lines of 196: 4900 vertices, and up to 9 more.
void BM_ClickLargeSection(benchmark::State& state) { clickInSection(state, 25, 196, true); }
BENCHMARK(BM_ClickSmallSection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickLargeSection)->Unit(benchmark::kMicrosecond);

void BM_SaveLargeDocument(benchmark::State& state)
{
    Session session(false);
    session.open(25, 200, true);
    Editor& editor = session.front->editor();
    const std::string path = session.folder.path().toStdString() + "/saved.vrex";
    for (auto _ : state)
        if (!saveSectionTo(editor, path))
            state.SkipWithError(editor.controls.UserMustSee.c_str());
}
BENCHMARK(BM_SaveLargeDocument)->Unit(benchmark::kMicrosecond);

void BM_WriteSmallExportFile(benchmark::State& state)
{
    Session session(false);
    session.open(11, 5, false);
    Editor& editor = session.front->editor();
    QDir(session.folder.path()).mkpath("My Documents");
    for (auto _ : state)
        if (!writeExportReporting(editor))
            state.SkipWithError(editor.controls.UserMustSee.c_str());
}
BENCHMARK(BM_WriteSmallExportFile)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vrex
