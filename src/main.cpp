#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/Files.h"
#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/scene/Scene.h"
#include "verification/OnlineEndpointVerification.h"
#include "verification/PrototypeVerification.h"

int main(int argc, char** argv) {
    using namespace lumora;
    using namespace lumora::engine;

    try {
        // Two copies of the game on one folder would write over each other's saves, so the second leaves it alone.
        // A folder that could not be made holds nothing to share, and one that cannot be locked (no read access, a
        // network disk without locks) is played as before, unguarded.
        const std::filesystem::path dataFolder = Platform::DataFolder("lumora");
        bool lockable = false;
        const std::optional<FolderLock> dataHold = [&]() -> std::optional<FolderLock> {
            if (!std::filesystem::is_directory(dataFolder)) return std::nullopt;
            try {
                std::optional<FolderLock> hold = FolderLock::TryLock(dataFolder);
                lockable = true;
                return hold;
            } catch (const std::system_error& failure) {
                std::fprintf(stderr, "Lumora: %s\n", failure.what());
                return std::nullopt;
            }
        }();
        if (lockable && !dataHold) {
            std::fprintf(stderr, "Lumora: Lumora sudah berjalan. Lanjutkan di jendela yang sudah terbuka.\n");
            return 1;
        }
        ApplicationSettings settings{
            .title = "Lumora",
            .version = LUMORA_VERSION,
            .dataFolder = dataFolder,
            .assetFolder = Platform::ExecutableFolder() / "assets",
            .arguments = {argv + 1, argv + argc},
            .screen = {.mobile = Platform::IsMobile()},
            .developmentBuild = LUMORA_DEVELOPMENT_BUILD,
            .credentials = std::make_shared<Keyring>("Lumora"),
        };
        settings.audioOutput = AudioOutput::Speakers;
        Application application(std::move(settings), [](Scene& scene) { PrototypeVerification::CreateGame(scene); });
        const auto endpointCheck = OnlineEndpointVerification::LaunchWhenRequested(
            application, {LUMORA_EXPECTED_ENDPOINT, LUMORA_EXPECTED_AUTHORITY});
        return application.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Lumora: %s\n", failure.what());
        return 1;
    }
}
