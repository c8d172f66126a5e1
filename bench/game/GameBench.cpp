// Builds the real village in a 1280 × 720 window and measures the real game frame in six views, one JSON line each,
// then the start-up and the memory. `lumora-bench --shots DIR` also keeps a picture of each view.

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "control/CameraRig.h"
#include "control/StartupDiagnostics.h"
#include "control/VanDriving.h"
#include "core/Files.h"
#include "engine/render/Renderer.h"
#include "region/FacilityLayout.h"
#include "region/WorldMapLayout.h"
#include "support/game/TestGame.h"
#include "support/rules/Kitchens.h"

namespace lumora {
namespace {

// Plays one game through a fixed script of scenes and prints the timings of each to standard
// output. `main` reads the optional picture directory, and `RunBench` carries a single `GameBench`
// through the scenes, so each view starts from the state that the one before left: the staff, the
// van, the clock. `Measure` warms up, samples with the current effects, samples again without
// shadows and ambient occlusion, then reduces the samples to one line. `RouteDriver` is the
// per-frame step of the drive view and steers through posted input. The exit code is 0 on success,
// 1 on failure and 2 for wrong arguments.
constexpr int WarmFrames = 90;  // long enough for shaders, merged cells and far meshes to settle
constexpr int MeasuredFrames = 120;
constexpr int PlainFrames = 60;

struct FrameSample {
    double frameMs = 0;  ///< Wall clock, until the graphics device has finished.
    double cpuMs = 0;    ///< The frame's work outside graphics calls.
    int draws = 0;
    int triangles = 0;
};

// Nearest rank on a sorted copy, so the caller's order stays. With 120 samples, 0.5 picks index
// 60, and 0.95 gives 113.55, hence index 113, with six samples ranked above it.
double Percentile(std::vector<double> values, double fraction) {
    // Without this, `size() - 1` would wrap round to a huge unsigned number.
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

class GameBench {
public:
    explicit GameBench(std::filesystem::path shots)
        : shots_(std::move(shots)), play_([](engine::ApplicationSettings& settings) {
              settings.windowed = true;
              settings.screen.size = {1280, 720};
          }) {
        play_.App().SetDrawing(true);
    }

    /// `step` runs before every frame and may post input or move things.
    void Measure(const std::string& view, const std::function<void()>& step = {}) {
        // These samples are dropped; only the scene's settling matters here.
        Run(WarmFrames, step);
        const std::vector<FrameSample> lit = Run(MeasuredFrames, step);
        // Taken between the two runs, so the picture still has the view's own effects and its cost
        // falls into no sample.
        if (!shots_.empty()) {
            WriteFile(shots_ / (view + ".png"), EncodePng(play_.App().Capture()));
        }

        GameController& game = play_.Game();
        // Remembered so that the next view starts with the same settings.
        const bool shadows = game.ShadowsEnabled();
        const bool occlusion = game.AmbientOcclusionEnabled();
        game.SetShadows(false);
        game.SetAmbientOcclusion(false);
        // Switching the effects off changes the frame, so 30 more frames pass unmeasured.
        Run(WarmFrames / 3, step);
        const std::vector<FrameSample> plain = Run(PlainFrames, step);
        game.SetShadows(shadows);
        game.SetAmbientOcclusion(occlusion);

        std::vector<double> frameMs, cpuMs, plainMs;
        int draws = 0, triangles = 0;
        for (const FrameSample& sample : lit) {
            frameMs.push_back(sample.frameMs);
            cpuMs.push_back(sample.cpuMs);
            // Counts report their peak, not a percentile, and the two peaks may come from
            // different frames.
            draws = std::max(draws, sample.draws);
            triangles = std::max(triangles, sample.triangles);
        }
        for (const FrameSample& sample : plain) plainMs.push_back(sample.frameMs);
        std::printf("%s\n", fmt::format(R"({{"view":"{}","frameMs":{:.2f},"plainFrameMs":{:.2f},"cpuMs":{:.2f},)"
                                        R"("draws":{},"triangles":{}}})",
                                        view, Percentile(frameMs, 0.5), Percentile(plainMs, 0.5),
                                        Percentile(cpuMs, 0.95), draws, triangles)
                                .c_str());
        // Each line gets out as soon as its view is done, even into a pipe.
        std::fflush(stdout);
    }

    // The peak covers the whole life of the process, so this belongs after the last view. On Linux
    // `ru_maxrss` is in kilobytes: 524288 prints as 512.
    void ReportStartup() const {
        const StartupDiagnostics& startup = play_.Game().Diagnostics();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%s\n", fmt::format(R"({{"startupMs":{:.0f},"largestSliceMs":{:.1f},"peakRssMb":{:.0f}}})",
                                        startup.TotalMilliseconds, startup.LargestWorkSliceMilliseconds,
                                        static_cast<double>(usage.ru_maxrss) / 1024)
                                .c_str());
    }

    test::TestGame& Play() { return play_; }

private:
    std::vector<FrameSample> Run(int frames, const std::function<void()>& step) {
        engine::Application& app = play_.App();
        engine::Renderer& renderer = *app.GetRenderer();
        std::vector<FrameSample> samples;
        for (int i = 0; i < frames; ++i) {
            // Runs before the watch starts, so its cost is not measured. An empty function would
            // throw if called.
            if (step) step();
            const Stopwatch watch;
            app.Frame(test::TestGame::FrameSeconds);
            // Graphics calls may return before their work is done; reading the clock without this
            // would miss the rest.
            renderer.Finish();
            const double wall = watch.Milliseconds();
            const engine::RenderStats& stats = renderer.Stats();
            // Swaps the whole drawing time for the renderer's CPU share: 10 ms of wall clock, 7 of
            // drawing and 1 of CPU share give 4.
            samples.push_back({.frameMs = wall,
                               .cpuMs = wall - app.LastDrawMilliseconds() + stats.cpuMs,
                               .draws = stats.draws,
                               .triangles = stats.triangles});
        }
        return samples;
    }

    std::filesystem::path shots_;
    test::TestGame play_;
};

/// Holds the throttle along the service route of the third school, steering by the stick as a player would.
class RouteDriver {
public:
    explicit RouteDriver(test::TestGame& play) : play_(play), path_(WorldMapLayout::Routes()[2]) {}

    // Call before the first `Steer`: it puts the van on the route, facing along it.
    void Start() {
        Vec3 tangent;
        const Vec3 start = WorldMapLayout::Along(path_, progress_, &tangent);
        play_.Park(start, YawOf(tangent));
    }

    // Chases a point on the route, moved on in half-metre steps until it is at least 5 m from the
    // van or is the last point. It only moves forward, so the van never turns back for a stretch
    // it has cut.
    void Steer() {
        const Vec3 position = play_.World().Van().Position();
        while (FlatDistance(Ahead(progress_), position) < 5 && Ahead(progress_) != path_.back()) progress_ += 0.5f;
        const VanDriving& van = play_.Game().Driving();
        const auto bearing = [&](float metres) {
            return DeltaAngle(van.Model().Heading(), YawOf(Ahead(metres) - position));
        };
        // Looks 14 m beyond the steering point to brake before a bend, but only above speed 5, so
        // that the van keeps rolling.
        const bool slow = std::abs(bearing(progress_ + 14)) > 12 && van.Model().Speed() > 5;
        const bool arrived = FlatDistance(position, path_.back()) < 8;
        // An angle of 6 gives half stick, 12 or more full stick.
        play_.Post(engine::PadAxisEvent{engine::PadAxis::LeftX, Clamp(bearing(progress_) / 12, -1, 1)});
        play_.Post(engine::PadAxisEvent{engine::PadAxis::RightTrigger, arrived ? 0.f : 1.f});
        // After arrival the brake stays on for the remaining frames of the view.
        play_.Post(engine::PadAxisEvent{engine::PadAxis::LeftTrigger, slow || arrived ? 1.f : 0.f});
    }

private:
    Vec3 Ahead(float metres) const { return WorldMapLayout::Along(path_, metres); }

    test::TestGame& play_;
    // A reference, so the route table must outlive the driver.
    const Polyline& path_;
    float progress_ = 6;
};

int RunBench(const std::filesystem::path& shots) {
    GameBench bench(shots);
    test::TestGame& play = bench.Play();
    if (!play.Game().StartupReady()) {
        std::fprintf(stderr, "lumora-bench: the game did not start\n");
        return 1;
    }
    bench.Measure("menu");

    play.Resume(GameWithStaff());
    play.Stand({-13, FacilityLayout::RuloFloorY, 11}, FacilityLayout::CookPoint + Vec3(0, 1, 0));
    bench.Measure("kitchen");

    play.Stand({-6, 0, -12}, FacilityLayout::RuloEntry + Vec3(0, 2, 0));
    bench.Measure("yard");

    play.Stand(FacilityLayout::VanHomeBay + Vec3(-2.5f, 0, 0), FacilityLayout::VanHomeBay);
    play.Tap(engine::Key::F);
    RouteDriver driver(play);
    driver.Start();
    bench.Measure("drive", [&] { driver.Steer(); });
    // `Steer` no longer runs, so its last input is replaced here: throttle off, then brake on
    // while the van comes to rest before the second F.
    play.Post(engine::PadAxisEvent{engine::PadAxis::RightTrigger, 0});
    play.Post(engine::PadAxisEvent{engine::PadAxis::LeftTrigger, 1});
    play.Wait(3);
    play.Tap(engine::Key::F);

    // 120 units make an hour and the day starts at 7:00, so 14 hours in is 21:00.
    play.State().elapsed = 14 * 120;  // 21:00
    // The same stand as the yard view, so the two lines can be compared.
    play.Stand({-6, 0, -12}, FacilityLayout::RuloEntry + Vec3(0, 2, 0));
    bench.Measure("night");

    play.State().elapsed = 3 * 120;  // 10:00
    play.Tap(engine::Key::V);
    play.Game().Cameras().ZoomMap(1e6f);
    bench.Measure("overview");

    bench.ReportStartup();
    return 0;
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
    std::filesystem::path shots;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // A `--shots` without a directory after it falls through to the usage message.
        if (argument == "--shots" && i + 1 < argc) {
            shots = argv[++i];
            std::filesystem::create_directories(shots);
        } else {
            std::fprintf(stderr, "usage: lumora-bench [--shots DIR]\n");
            return 2;
        }
    }
    try {
        return lumora::RunBench(shots);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "lumora-bench: %s\n", failure.what());
        return 1;
    }
}
