#include <cstdio>
#include <exception>

#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/scene/Scene.h"
#include "verification/OnlineEndpointVerification.h"
#include "verification/PrototypeVerification.h"

int main(int argc, char** argv) {
    using namespace lumora;
    using namespace lumora::engine;

    try {
        ApplicationSettings settings{
            .title = "Lumora",
            .version = LUMORA_VERSION,
            .dataFolder = Platform::DataFolder("lumora"),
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
