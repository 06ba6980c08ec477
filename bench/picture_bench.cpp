// A large scan under the lines: what it adds to a drawing pass, and what
// opening it costs against decoding it whole, as a reader without the drawn
// size would.

#include "bench_scene.h"
#include "scan_pictures.h"

#include "plotting/scene.h"
#include "qt/picture_canvas.h"
#include "shell/picture_commands.h"
#include "shell/startup.h"
#include "state/editor.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vrex {
namespace {

// A 6000 x 4000 JPEG and the A4 TIFF, made once for the process.
const std::string& bigJpeg()
{
    static const std::string path = madeScan(LandscapeScan, "scan.jpg", "JPEG", 90);
    return path;
}

const std::string& a4Tiff()
{
    static const std::string path = madeScan(A4Scan, "a4.tif", "TIFF", -1);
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
        s.canvas.drawNextPass(); // the same scene every time: drawn all the same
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
void opens(benchmark::State& state, const std::string& path)
{
    PictureSetUp s(false);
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

void BM_OpenPicture(benchmark::State& state) { opens(state, bigJpeg()); }
BENCHMARK(BM_OpenPicture)->Unit(benchmark::kMillisecond);

void BM_OpenTiff(benchmark::State& state) { opens(state, a4Tiff()); }
BENCHMARK(BM_OpenTiff)->Unit(benchmark::kMillisecond);

// The whole picture decoded, as a reader without the drawn size would, with
// no allocation limit (Qt's own would refuse the TIFF).
void decodes(benchmark::State& state, const std::string& file)
{
    const QString path = QString::fromStdString(file);
    for (auto _ : state) {
        QImageReader reader(path);
        reader.setAllocationLimit(0);
        QImage image = reader.read();
        if (image.isNull()) {
            state.SkipWithError("the picture could not be decoded");
            return;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_DecodeAlone(benchmark::State& state) { decodes(state, bigJpeg()); }
BENCHMARK(BM_DecodeAlone)->Unit(benchmark::kMillisecond);

void BM_DecodeTiffAlone(benchmark::State& state) { decodes(state, a4Tiff()); }
BENCHMARK(BM_DecodeTiffAlone)->Unit(benchmark::kMillisecond);

// The high-water mark of a running process's own memory, in kB; 0 once it
// has gone.
long highWaterKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    return 0;
}

// The driver run whole on a script, as a child process; its peak resident
// memory in kB, or nothing when it did not end well. Read from the child
// while it runs: the peak wait4 reports would start from this process's own,
// which the child's start inherits.
std::optional<long> peakOfScript(const std::string& script)
{
    const char* argv[] = {VREX_SCRIPT_EXE, script.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, VREX_SCRIPT_EXE, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    long peak = 0;
    int status = 0;
    for (;;) {
        peak = std::max(peak, highWaterKiB(pid));
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            break;
        if (ended < 0)
            return std::nullopt;
        usleep(1000);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return peak;
}

// The peak memory of the program that opens the 35 MP TIFF, less that of
// the same program without it: the counter `extra_MB`. The time is the two
// runs'.
void BM_TiffPeakMemory(benchmark::State& state)
{
    static QTemporaryDir folder;
    const std::string with = folder.filePath("with.vrs").toStdString();
    const std::string without = folder.filePath("without.vrs").toStdString();
    std::ofstream(with) << "picture " << a4Tiff() << "\nsection\n";
    std::ofstream(without) << "section\n";
    double extra = 0;
    for (auto _ : state) {
        const std::optional<long> peak = peakOfScript(with);
        const std::optional<long> bare = peakOfScript(without);
        if (!peak || !bare) {
            state.SkipWithError("the driver did not run the script");
            return;
        }
        extra = double(*peak - *bare) / 1024.0;
    }
    state.counters["extra_MB"] = extra;
}
BENCHMARK(BM_TiffPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace vrex
