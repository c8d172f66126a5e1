#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/JsonRecord.h"
#include "core/Math.h"
#include "core/Sequence.h"
#include "core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace lumora {

namespace engine {
class Application;
class Button;
class Scene;
class Widget;
}  // namespace engine

class GameController;
class SupplyParcelView;

/// The scripted run of a release: it plays the first day and the start of the second on the player's own device, the
/// way a player would on a phone, through the real buttons, the on-screen stick and the look pad. It sets the player's
/// saves and preferences aside first and puts them back at the end, writes its report and captures into
/// "ReleaseVerification" in the data folder, and quits with 0 when every check passed and nothing logged an error.
///
/// Long travel is not driven: the owner and the van are put next to each place of action.
class PrototypeVerification final : public engine::Behaviour {
public:
    static constexpr std::string_view RunArgument = "--lumo-verify";
    static constexpr std::string_view ManualArgument = "--lumo-manual-verify";
    static constexpr std::string_view RunExtra = "lumo-verify";
    static constexpr std::string_view ManualExtra = "lumo-manual-verify";
    static constexpr auto FolderName = "ReleaseVerification";
    static constexpr float MenuSampleSeconds = 10;
    static constexpr double StartupSeconds = 300;      ///< Real time the start-up may take before the run fails it.
    static constexpr int CaptureWidth = 1600;          ///< The widest capture, in pixels.
    static constexpr std::size_t SmallestPng = 10000;  ///< Bytes; anything smaller is taken for a blank picture.

    /// Whether the launch asks for the scripted run. Also settles `ManualRequested`, and uses the launch extras up.
    static bool IsRequested(const engine::Application& application);
    /// A game played by hand that saves to the verification file. Set by `IsRequested`.
    static bool ManualRequested() { return manualRequested_; }

    /// The root of the game, which keeps to the verification save file when either kind of run is asked for, and
    /// behind it the scripted run, which begins once the start-up has succeeded.
    static GameController& CreateGame(engine::Scene& scene);

    /// What goes into runtime-results.json, in this order.
    struct Report {
        std::string startedUtc;
        std::string finishedUtc;
        std::string version;
        std::string platform;
        std::string device;
        std::string graphics;
        int screenWidth = 0;
        int screenHeight = 0;
        int target = 0;  ///< The first day's student target; 0 when the run stopped before.
        int checks = 0;
        int errorCount = 0;
        int menuSampleFrames = 0;
        double startupMilliseconds = 0;
        float menuSampleSeconds = 0;
        float menuAverageFps = 0;
        float menuP95FrameMilliseconds = 0;
        bool passed = false;
        bool restored = false;
        std::vector<std::string> results;
        std::vector<std::string> errors;

        LUMORA_JSON_FIELDS(startedUtc, finishedUtc, version, platform, device, graphics, screenWidth, screenHeight,
                           target, checks, errorCount, menuSampleFrames, startupMilliseconds, menuSampleSeconds,
                           menuAverageFps, menuP95FrameMilliseconds, passed, restored, results, errors)
    };

    class SavedFile;
    class Snapshot;

    explicit PrototypeVerification(GameController& game);
    ~PrototypeVerification() override;

    /// Starts the run in the next frame. Only the first call does anything.
    void Begin();
    bool Finished() const { return finished_; }

    /// A false condition stops the run, with `name` for its failure; a true one is reported as passed.
    void Check(bool pass, std::string_view name);
    void Note(std::string_view message);

    // Drivers: what a finger would do. Sequences wait for frames; the others act at once.

    /// Presses the first active, interactable button under the UI that is named so or reads so.
    Sequence Click(std::string label);
    /// Presses the button in its middle, and fails unless a pointer there reaches it first.
    Sequence Click(engine::Handle<engine::Button> button);
    /// Taps a parcel in the world through the look pad, and fails unless the owner then carries it.
    void Pick(const SupplyParcelView& view, int pointerId);
    /// Places the camera and the carried parcel after a move.
    void Follow();
    /// Puts the owner on foot at the nearest clear spot.
    void Place(Vec3 position);
    /// Puts the van at the nearest clear spot, facing along `forward`. The owner stays.
    void Park(Vec3 position, Vec3 forward);
    /// Turns the owner's eyes to the point.
    void Aim(Vec3 target);
    /// Lets the controller find the interaction point as the owner's neighbour, and act on it.
    void InteractAt(std::string_view id);
    /// Names the widget with its ancestors and its identity, for a failure to point at it.
    static std::string Hierarchy(const engine::Widget* widget);

private:
    struct Corridor {
        Vec3 start{0};
        Vec3 forward{0};
    };

    static inline bool manualRequested_ = false;

    void Update() override;
    void OnDestroy() override;
    void AwaitStartup();

    Sequence Run();
    Sequence Movement();
    Sequence Driving();
    Sequence TransferPaidSupplies(std::vector<int> ids);
    Sequence DeliverToSchools();
    Sequence SampleFrames(float seconds);
    Sequence Capture(std::string name);
    Corridor FindDrivingCorridor();
    void CookPackAndLoad();

    void Fail(std::string failure);
    void WriteProgress() const;
    void Finish();
    void WriteReport() const;
    int ExitCode() const { return errors_.empty() ? 0 : 1; }
    double Now() const;

    GameController& game_;
    Subscription startup_;
    std::filesystem::path directory_;
    std::unique_ptr<Snapshot> snapshot_;
    std::vector<std::string> results_;
    std::vector<std::string> errors_;
    Report report_;
    Sequence run_;
    std::vector<Subscription> events_;  // while the run goes on
    double waitingSince_ = -1;          // real time of the first look at the start-up
    int schoolIndex_ = 0;
    bool begun_ = false;
    bool ended_ = false;    // the script reached its last step
    bool stopped_ = false;  // by a failure
    bool finished_ = false;
};

}  // namespace lumora
