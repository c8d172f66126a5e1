/*
 * Steps the scripted run from the game's own update and turns its outcome into a report and an
 * exit code. CreateGame() reads the launch request and adds the runner, which waits for the
 * start-up; Begin() then opens the report, listens for logged errors and an early quit, and
 * creates the sequence that Update() advances. Passed checks and notes gather in results_,
 * failures in errors_. A finished script, a failure, a quit and a destroyed component all lead to
 * Finish(), which restores the player's things before it writes the report, so that a failed
 * restoration is reported too.
 */
#include "verification/PrototypeVerification.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "control/GameController.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Log.h"
#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "verification/VerificationSnapshot.h"

namespace lumora {
namespace {

using Verification = PrototypeVerification;

std::string UtcNow() {
    return IsoUtcTicks(std::chrono::system_clock::now());
}

/// A failed check, which stops the run.
class CheckFailure final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Its kind and its message.
std::string FullText(const std::exception& failure) {
    return fmt::format("{}: {}", dynamic_cast<const CheckFailure*>(&failure) ? "Check failed" : "Exception",
                       failure.what());
}

std::string FullText(std::exception_ptr failure) {
    try {
        // Rethrowing is the way to get at the type behind an exception_ptr; what is not a
        // std::exception ends in the last handler and still gives a line for the report.
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& known) {
        return FullText(known);
    } catch (...) {
        return "Exception: of an unknown kind";
    }
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        if (!joined.empty()) joined += '\n';
        joined += line;
    }
    return joined;
}

}  // namespace

// Launching

bool Verification::IsRequested(const engine::Application& application) {
    bool run = application.HasArgument(RunArgument);
    manualRequested_ = application.HasArgument(ManualArgument);
    if (const std::shared_ptr<engine::LaunchExtras>& extras = application.Settings().launchExtras) {
        try {
            // Either source is enough: an extra can turn a flag on but not undo an argument. If
            // reading throws, the flags settled so far stand and the game still starts.
            run = extras->GetBool(RunExtra, false) || run;
            manualRequested_ = extras->GetBool(ManualExtra, false) || manualRequested_;
            extras->Remove(RunExtra);
            extras->Remove(ManualExtra);
        } catch (const std::exception& failure) {
            Log::Warning("Verification intent unavailable: {}", failure.what());
        }
    }
    return run;
}

GameController& Verification::CreateGame(engine::Scene& scene) {
    const bool run = IsRequested(engine::Application::Of(scene));
    engine::Node& root = scene.CreateNode("Lumora");
    // ManualRequested() is settled by the IsRequested() call above, which therefore has to come
    // first.
    GameController& game = root.Add<GameController>(run || ManualRequested());
    if (run) root.Add<PrototypeVerification>(game);
    return game;
}

Verification::PrototypeVerification(GameController& game)
    : game_(game), startup_(game.StartupCompleted.Connect([this] { Begin(); })) {}

// Defined here because Snapshot is an incomplete type in the header, and unique_ptr needs it
// complete to delete it.
Verification::~PrototypeVerification() = default;

void Verification::Begin() {
    // Both the completed start-up and the timeout call this, and a late completion must not start
    // a second run.
    if (std::exchange(begun_, true)) return;
    // Run() measures its deadline from this time, which is still -1 if the start-up completed
    // before the first Update().
    if (waitingSince_ < 0) waitingSince_ = Now();
    engine::Application& application = game_.App();
    directory_ = game_.PersistentDataPath() / FolderName;
    std::filesystem::create_directories(directory_);

    const Vec2i screen = application.GetScreen().size;
    report_.startedUtc = UtcNow();
    report_.version = application.Settings().version;
    report_.platform = engine::Platform::Name();
    report_.device = engine::Platform::DeviceModel();
    report_.graphics = application.GraphicsDeviceName();
    report_.screenWidth = screen.x;
    report_.screenHeight = screen.y;

    events_ = {
        Log::Written().Connect([this](Log::Level level, std::string_view message) {
            // A logged error makes the run fail although the script goes on for now; warnings are
            // ignored.
            if (level == Log::Level::Error) errors_.push_back(fmt::format("Error: {}", message));
        }),
        // A run cut short still puts the player's things back, and reports itself failed.
        application.Quitting.Connect([this] {
            if (finished_) return;
            Finish();
            game_.App().Quit(ExitCode());
        }),
    };
    run_ = Run();
}

double Verification::Now() const {
    return game_.App().RealTime();
}

// Checks and notes

void Verification::Check(bool pass, std::string_view name) {
    if (!pass) throw CheckFailure(std::string(name));
    results_.push_back(fmt::format("PASS: {}", name));
    // Rewritten after each passed check, so a killed process leaves a file that shows how far it
    // got.
    WriteProgress();
}

void Verification::Note(std::string_view message) {
    results_.push_back(fmt::format("NOTE: {}", message));
    WriteProgress();
}

void Verification::WriteProgress() const {
    if (directory_.empty()) return;
    ReplaceFile(directory_ / "runtime-progress.txt", Lines(results_) + "\n" + Lines(errors_));
}

// The runner

void Verification::Update() {
    if (!begun_) return AwaitStartup();
    if (finished_) return;
    try {
        while (run_.Step()) {
            // Only a frame pause hands control back to the game; after any other the script goes
            // on within the same frame.
            if (run_.LastPause() == Pause::Frame) return;
        }
        ended_ = true;
    } catch (...) {
        stopped_ = true;
        errors_.push_back(FullText(std::current_exception()));
    }
    run_ = {};
    Finish();
    // The exit code is taken after Finish(), which can still add errors.
    game_.App().Quit(ExitCode());
}

// A start-up that fails keeps its own screen and retry. One that neither succeeds nor fails in time would leave an
// unattended run waiting for ever, so the run begins anyway and reports it.
void Verification::AwaitStartup() {
    if (waitingSince_ < 0) waitingSince_ = Now();
    if (!game_.StartupFailed() && Now() - waitingSince_ >= StartupSeconds) Begin();
}

void Verification::OnDestroy() {
    if (begun_ && !finished_) Finish();
}

void Verification::Finish() {
    if (std::exchange(finished_, true)) return;
    run_ = {};
    // Neither flag is set when a quit or the destruction of the component cuts the script short.
    if (!ended_ && !stopped_) errors_.emplace_back("The scripted run ended before its last step.");

    if (snapshot_) {
        // A failure in here is recorded and not passed on, so that the report is still written.
        try {
            snapshot_->Restore();
            const bool restored = snapshot_->Restored();
            Check(restored, restored
                                ? "Original menu, changed preferences/input and all six save bytes and "
                                  "modification timestamps are restored."
                                : "Original snapshot was not fully restored: " + snapshot_->RestorationDiagnostics());
            report_.restored = true;
        } catch (...) {
            errors_.push_back("RESTORATION FAILED: " + FullText(std::current_exception()));
        }
    }

    report_.finishedUtc = UtcNow();
    // Notes share the list, so 5 PASS and 2 NOTE lines count as 5 checks. The count follows the
    // restoration, whose own check adds a line.
    report_.checks = static_cast<int>(
        std::ranges::count_if(results_, [](const std::string& line) { return line.starts_with("PASS:"); }));
    report_.errorCount = static_cast<int>(errors_.size());
    report_.passed = errors_.empty() && report_.restored;
    report_.results = results_;
    report_.errors = errors_;
    try {
        WriteReport();
        Log::Info("[LumoraVerification] {} {}", report_.passed ? "PASS" : "FAILED", directory_.string());
    } catch (const std::exception& failure) {
        // The subscription made in Begin() puts this logged error into errors_ as well, so the
        // exit code becomes 1 although the report could not be written.
        Log::Error("Could not write verification report: {}", FullText(failure));
    }
}

void Verification::WriteReport() const {
    ReplaceFile(directory_ / "runtime-results.json", WriteJson(report_, JsonStyle::Indented));
    const std::vector<std::string> head = {
        "VERSION: " + report_.version,
        "PLATFORM: " + report_.platform,
        "DEVICE: " + report_.device,
        fmt::format("STARTUP_MS: {:.2f}", report_.startupMilliseconds),
        fmt::format("TARGET: {}", report_.target),
    };
    const std::vector<std::string> tail = {
        fmt::format("CHECKS: {}", report_.checks),
        fmt::format("ERRORS: {}", report_.errorCount),
        fmt::format("RESULT: {}", report_.passed ? "PASS" : "FAILED"),
    };
    ReplaceFile(directory_ / "runtime-results.txt",
                Lines(head) + "\n" + Lines(report_.results) + "\n" + Lines(tail) + "\n" + Lines(report_.errors));
}

}  // namespace lumora
