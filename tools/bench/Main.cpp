// lanternfall-bench: measures the busiest battle and the launch (see docs/performance.md).
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <GLES3/gl3.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>

#include "bench/BusiestBattle.h"
#include "drive/Driver.h"
#include "drive/SampleWindows.h"
#include "engine/desktop/GlWindow.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/TemporaryDirectory.h"
#include "ui/framework/UI.h"

namespace {

using Clock = std::chrono::steady_clock;

// At the driver's step of 1/60 s this is 30 seconds of battle.
constexpr int SIMULATED_FRAMES = 1800;
constexpr int DRAWN_FRAMES = 90;
// The software renderer compiles its shaders on the first draws.
constexpr int WARMING_FRAMES = 5;
// With three launches the median is the second smallest, so one slow start does not move the
// result.
constexpr int LAUNCHES = 3;
// Seconds of game time, run as 30 steps after each window is hidden and outside the timing.
constexpr double SETTLING = 0.5;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// On Linux ru_maxrss is in kibibytes and never falls during a process's life, so a reading stands
// for one launch only in a process that does nothing else.
long PeakKibibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Sorts its own copy, so callers keep their order, and needs at least one value. For an even count
// it takes the upper of the middle two: of 90 frames, index 45, the 46th smallest.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Times in the order they were measured. The statistics need at least one entry: the average of
// none is 0/0, and the maximum of an empty range is undefined.
struct Frames {
    std::vector<double> milliseconds;

    double Average() const {
        return std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) /
               static_cast<double>(milliseconds.size());
    }
    double Longest() const { return std::ranges::max(milliseconds); }
    double Middle() const { return Median(milliseconds); }
    // Counts from zero and gives the first of equal maxima.
    std::size_t LongestAt() const {
        return static_cast<std::size_t>(std::ranges::max_element(milliseconds) - milliseconds.begin());
    }
};

// Runs the action once. The steady clock keeps a change of the system's time out of the result.
template <class Action>
double Time(Action&& action) {
    const Clock::time_point start = Clock::now();
    action();
    return Milliseconds(Clock::now() - start);
}

// What a launch in a process of its own answers: the peak memory once its first frame is on the screen.
void ReportReady() {
    // Run reads this line with fscanf. Output to a pipe is buffered, so without the flush it would
    // leave only at exit, and the parent would time the shutdown as well.
    fmt::print("ready {}\n", PeakKibibytes());
    std::fflush(stdout);
}

void OpenEmptyWindow(glm::ivec2 size) {
    GlWindow window(GlWindow::Offscreen{}, size);
    window.BeginFrame({0, 0}, size);
    window.Present();
    // Waits until the GL commands are complete, so that "ready" is not reported while the frame is
    // still being drawn.
    glFinish();
    ReportReady();
}

void LaunchGame(glm::ivec2 size) {
    // Declared before the driver and so destroyed after it: the directory must outlive the game
    // that uses it.
    const TemporaryDirectory data;
    Driver driver({.dataDirectory = data.Path(), .size = size});
    driver.WaitForLevel();
    driver.Draw();
    ReportReady();
}

struct Launch {
    double milliseconds;
    double peakMebibytes;
};

// From starting the process to its first frame, as its parent sees it.
Launch Run(const std::string& self, const std::string& what, glm::ivec2 size) {
    // The --launch option sends the child into one of main's short branches instead of a whole
    // measurement. Its stderr is dropped, and the ready line comes back through stdout.
    const std::string command = fmt::format("'{}' --launch {} --size {}x{} 2>/dev/null", self, what, size.x, size.y);
    // Started before popen, so the shell and the creation of the process count for the window and
    // the game alike. The end is taken before pclose, which leaves the child's shutdown out.
    const Clock::time_point start = Clock::now();
    FILE* child = popen(command.c_str(), "r");
    if (!child) throw std::runtime_error("cannot start " + command);
    long peak = -1;
    const int read = std::fscanf(child, "ready %ld", &peak);
    const double milliseconds = Milliseconds(Clock::now() - start);
    // pclose stands first in the condition, so the child is waited for even when nothing could be
    // read. A child that reports and then exits with an error counts as failed too.
    if (pclose(child) != 0 || read != 1) throw std::runtime_error(fmt::format("the launch of {} failed", what));
    // From kibibytes to mebibytes: 204800 becomes 200.
    return {milliseconds, static_cast<double>(peak) / 1024};
}

std::string Self() {
    // readlink writes no terminating zero, so the string is built from the length it returns.
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) throw std::runtime_error("cannot find this program");
    return {path, static_cast<std::size_t>(length)};
}

void Row(const std::string& what, const std::string& measured, const std::string& goal) {
    fmt::print("| {:<52} | {:>18} | {:>14} |\n", what, measured, goal);
}

// Runs the launches first, while this process has no game of its own to compete with them. One
// driver then serves the simulated frames, the drawn frames and the windows in turn, and the table
// is printed last.
void Measure(glm::ivec2 size) {
    const std::string self = Self();
    std::vector<double> windowTimes, gameTimes, windowPeaks, gamePeaks;
    for (int i = 0; i < LAUNCHES; ++i) {
        // The window's launch ends before the game's begins, so the two never run side by side.
        const Launch window = Run(self, "window", size), game = Run(self, "game", size);
        windowTimes.push_back(window.milliseconds);
        gameTimes.push_back(game.milliseconds);
        windowPeaks.push_back(window.peakMebibytes);
        gamePeaks.push_back(game.peakMebibytes);
    }

    const TemporaryDirectory data;
    Driver driver({.dataDirectory = data.Path(), .size = size});
    const std::vector<std::string> scene = BusiestBattle::SetUp(driver);

    // A frame that saves waits for the disk, which the goal leaves aside; such frames are counted apart.
    bool saved = false;
    // The sink runs inside Step and tells a saving frame by the words of its log line; if that
    // message changed, such frames would land among the simulated ones. It refers to the local
    // flag, so the earlier sink is put back after the loop. Warnings and the like go to stderr,
    // apart from the table.
    const EngineLog::Sink before = EngineLog::SetSink([&](EngineLog::Level level, std::string_view line) {
        if (line.find("Saved to file") != std::string_view::npos) saved = true;
        if (level != EngineLog::Level::Info) fmt::print(stderr, "{}\n", line);
    });
    Frames simulated, saving;
    for (int i = 0; i < SIMULATED_FRAMES; ++i) {
        // Cleared before each step, or one save would mark all the frames after it.
        saved = false;
        const double milliseconds = Time([&] { driver.Step(); });
        (saved ? saving : simulated).milliseconds.push_back(milliseconds);
    }
    EngineLog::SetSink(before);

    for (int i = 0; i < WARMING_FRAMES; ++i) driver.Draw();
    Frames drawn;
    RenderStats most;
    for (int i = 0; i < DRAWN_FRAMES; ++i) {
        // Stepped outside the timing: the battle moves on between draws, but only the drawing is
        // measured.
        driver.Step();
        RenderStats stats;
        drawn.milliseconds.push_back(Time([&] { stats = driver.Draw(); }));
        // The two maxima are kept separately and may come from different frames.
        most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
        most.triangles = std::max(most.triangles, stats.triangles);
    }

    // Each window's first opening is one frame of the player's: made, laid out and sprung in.
    Frames openings;
    std::string slowestWindow;
    for (const std::string& name : driver.WindowNames()) {
        // Calls SampleWindows directly because Driver::Open would go on stepping until the popups
        // have settled, and those frames would be timed too.
        const double milliseconds = Time([&] {
            SampleWindows::Open(name);
            driver.Step();
        });
        // Compared before the new time is added, and the test for empty comes first because
        // Longest needs a value. Times of 3, 5 and 4 ms leave the second window's name.
        if (openings.milliseconds.empty() || milliseconds > openings.Longest()) slowestWindow = name;
        openings.milliseconds.push_back(milliseconds);
        // Hidden and settled after the timing, so that one window's closing is not charged to the
        // next one's opening.
        UI::HideVisibleStack();
        driver.Wait(SETTLING);
    }

    std::string army;
    for (const std::string& part : scene) army += (army.empty() ? "" : ", ") + part;
    fmt::print("The busiest battle at {}x{}: {}\n\n", size.x, size.y, army);
    Row("what", "measured", "goal");
    Row("---", "---", "---");
    Row(fmt::format("a frame without drawing, average of {}", simulated.milliseconds.size()),
        fmt::format("{:.3f} ms", simulated.Average()), "0.25 ms");
    // The position counts only frames that did not save. If step 10 saved and step 20 was the
    // longest, LongestAt gives 18 and the row says 19.
    Row(fmt::format("the longest frame without drawing (the {}th)", simulated.LongestAt() + 1),
        fmt::format("{:.2f} ms", simulated.Longest()), "8 ms");
    // It may be that no frame saved, and Longest must not be asked of an empty list.
    if (!saving.milliseconds.empty()) {
        Row(fmt::format("a frame that saved, the longest of {}", saving.milliseconds.size()),
            fmt::format("{:.2f} ms", saving.Longest()), "");
    }
    Row(fmt::format("the longest first opening of a window ({})", slowestWindow),
        fmt::format("{:.2f} ms", openings.Longest()), "8 ms");
    Row(fmt::format("windows opened, average of {}", openings.milliseconds.size()),
        fmt::format("{:.2f} ms", openings.Average()), "");
    Row("triangles, most in a frame", fmt::format("{}", most.triangles), "40000");
    Row("draw calls, most in a frame", fmt::format("{}", most.drawCalls), "80");
    Row(fmt::format("drawing a frame, average of {}", DRAWN_FRAMES), fmt::format("{:.2f} ms", drawn.Average()), "");
    Row("drawing a frame, median", fmt::format("{:.2f} ms", drawn.Middle()), "");
    // A rate from the average time: 20 ms a frame gives 50.
    Row("frames a second, drawing alone", fmt::format("{:.1f}", 1000 / drawn.Average()), "30");
    // Adds the average step to the average draw: 20 ms and 5 ms give 40 frames a second.
    Row("frames a second, with the frame's work", fmt::format("{:.1f}", 1000 / (drawn.Average() + simulated.Average())),
        "30");
    Row(fmt::format("an empty window with GL, to its first frame (median of {})", LAUNCHES),
        fmt::format("{:.0f} ms", Median(windowTimes)), "");
    // The goal scales with the machine, as five times the empty window's median: 200 ms there
    // allows the game 1000 ms.
    Row("the game, to the first frame of the battle", fmt::format("{:.0f} ms", Median(gameTimes)),
        fmt::format("{:.0f} ms", 5 * Median(windowTimes)));
    Row("launch, times the empty window's", fmt::format("{:.1f}", Median(gameTimes) / Median(windowTimes)), "5");
    Row("peak memory of the empty window", fmt::format("{:.1f} MiB", Median(windowPeaks)), "");
    // A difference of two medians, which leaves out what any process with a GL window needs.
    Row("peak memory of the game, above the empty window's",
        fmt::format("{:.1f} MiB", Median(gamePeaks) - Median(windowPeaks)), "80 MiB");
}

}  // namespace

// Exceptions from every mode end here as one line and a failing exit code. For a launched child
// that code is what its parent sees through pclose.
int main(int argc, char** argv) try {
    std::string size = "540x960", launch;
    CLI::App app("Measures the busiest battle of Lanternfall, and its launch.", "lanternfall-bench");
    app.add_option("--size", size, "The screen in pixels [540x960]");
    app.add_option("--launch", launch, "Only opens an empty window or the game, and reports its first frame")
        ->check(CLI::IsMember({"window", "game"}));
    // Returns from main by itself for --help or a bad option, before anything is opened.
    CLI11_PARSE(app, argc, argv);
    const glm::ivec2 pixels = ParseSize(size);

    if (launch == "window") {
        OpenEmptyWindow(pixels);
    } else if (launch == "game") {
        LaunchGame(pixels);
    } else {
        Measure(pixels);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "lanternfall-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
