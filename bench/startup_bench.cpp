// Start-up to the idle main window, as a whole process on the offscreen
// platform, against the least a Qt Widgets program can do: show one empty
// window. Both quit by themselves once idle. And the same start with 1,000
// leftover journals in the state folder against one with none.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vrex {
namespace {

// The caller's environment with the offscreen platform, the idle quit and the given state folder set.
std::vector<std::string> childEnvironment(const std::string& stateHome)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "VREX_QUIT_WHEN_IDLE=", 20) != 0 &&
            std::strncmp(*e, "XDG_STATE_HOME=", 15) != 0)
            env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    // Its journal's lock away from the user's state folder.
    env.emplace_back("XDG_STATE_HOME=" + stateHome);
    env.emplace_back("VREX_QUIT_WHEN_IDLE=1");
    return env;
}

// Runs the program to its end, output discarded; the seconds it took, or a
// negative value when it could not start or did not exit 0.
double timeProcess(const char* path, const std::vector<std::string>& env)
{
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(path), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, envp.data());
    int status = 0;
    const bool waited = spawned == 0 && waitpid(pid, &status, 0) == pid;
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);

    if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(end - start).count();
}

// Leftovers as runs that died leave them: a journal of a small drawing and
// its lock file, a minute apart.
constexpr int Leftovers = 1000;

void makeLeftovers(const std::string& folder)
{
    std::ifstream in(VREX_BENCH_LEFTOVER, std::ios::binary);
    const std::string drawing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::create_directories(folder);
    for (int i = 0; i < Leftovers; ++i) {
        const std::string stem = folder + "/journal-" + std::to_string(100000 + i) + "-1700000000";
        std::ofstream(stem + ".csv", std::ios::binary) << drawing;
        std::ofstream(stem + ".lock");
        const timespec changed[2] = {{1700000000 + i * 60L, 0}, {1700000000 + i * 60L, 0}};
        ::utimensat(AT_FDCWD, (stem + ".csv").c_str(), changed, 0);
    }
}

std::size_t namesIn(const std::string& folder)
{
    std::error_code error;
    std::size_t n = 0;
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error))
        ++n;
    return n;
}

// The state folder as each run finds it: empty, or with the leftovers. A
// run that quits at once never gets to removing the older ones (that waits
// until the windows are up), so they are made again only when a run took some.
void timeStartUp(benchmark::State& state, const char* path, const std::string& stateName, bool leftovers)
{
    const std::string home = std::string(VREX_BENCH_STATE_HOME) + "/" + stateName;
    const std::string folder = home + "/vrex-graphics";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    if (leftovers)
        makeLeftovers(folder);
    const std::size_t expected = leftovers ? 2 * Leftovers : 0;
    const std::vector<std::string> env = childEnvironment(home);
    for (auto _ : state) {
        if (namesIn(folder) != expected) {
            std::filesystem::remove_all(folder);
            if (leftovers)
                makeLeftovers(folder);
        }
        const double seconds = timeProcess(path, env);
        if (seconds < 0) {
            state.SkipWithError((std::string(path) + " did not start and quit cleanly").c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartUp(benchmark::State& state) { timeStartUp(state, VREX_GRAPHICS_EXE, "start-none", false); }
void BM_StartUpLeftovers(benchmark::State& state) { timeStartUp(state, VREX_GRAPHICS_EXE, "start-leftovers", true); }
void BM_BareWindowStartUp(benchmark::State& state) { timeStartUp(state, VREX_BARE_WINDOW_EXE, "start-bare", false); }

// A handful of runs per repetition: each is a whole process, and the spread
// between repetitions is what the median is taken over.
BENCHMARK(BM_StartUp)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpLeftovers)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowStartUp)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vrex
