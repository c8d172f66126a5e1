#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonRecord.h"
#include "core/Sequence.h"
#include "core/Signal.h"
#include "engine/net/Http.h"

namespace lumora {

namespace engine {
class Application;
}

/// The unattended check of a release: is the packaged game-service address the expected one, does the genuine service
/// answer there, and does it refuse an anonymous request? It runs beside the game, whatever becomes of the scene,
/// writes a report, and quits with 0 or 1.
class OnlineEndpointVerification {
public:
    static constexpr std::string_view WindowsArgument = "--lumo-verify-online";
    static constexpr std::string_view AndroidExtra = "lumo-verify-online";
    static constexpr std::string_view ResultPrefix = "ONLINE_ENDPOINT_VERIFICATION_RESULT";
    static constexpr std::string_view ResultFileName = "online-endpoint-results.json";
    static constexpr int RequestTimeoutSeconds = 20;

    /// Build settings. The check fails while either is empty.
    struct Expectations {
        std::string ExpectedEndpoint;
        std::string ExpectedAuthority;  ///< What the genuine service calls itself in its health answer.
    };

    struct RequestReport {
        std::string url;
        std::string transportResult = "not-run";
        std::string authority;
        std::string diagnostic;
        std::int64_t httpStatus = 0;
        bool passed = false;
        bool serverOk = false;

        LUMORA_JSON_FIELDS(url, transportResult, authority, diagnostic, httpStatus, passed, serverOk)
    };

    struct VerificationReport {
        int schemaVersion = 1;
        std::string runId;
        std::string startedUtc;
        std::string finishedUtc;
        std::string version;
        std::string platform;
        std::string expectedEndpoint;
        std::string packagedEndpoint;
        std::string resultPath;
        bool passed = false;
        bool configPassed = false;
        bool reportWritten = false;
        RequestReport health;
        RequestReport anonymousState;
        std::vector<std::string> failures;

        LUMORA_JSON_FIELDS(schemaVersion, runId, startedUtc, finishedUtc, version, platform, expectedEndpoint,
                           packagedEndpoint, resultPath, passed, configPassed, reportWritten, health, anonymousState,
                           failures)
    };

    /// Null unless the command line or the launch extra asks for it. Keep it for as long as the application runs.
    static std::unique_ptr<OnlineEndpointVerification> LaunchWhenRequested(engine::Application& application,
                                                                           Expectations expected);

    OnlineEndpointVerification(engine::Application& application, Expectations expected);
    OnlineEndpointVerification(const OnlineEndpointVerification&) = delete;

private:
    void Step();
    Sequence Run();
    bool CheckConfig();
    Sequence Probe(std::string path, RequestReport& result, bool health);
    void Fail(std::string failure) { report_.failures.push_back(std::move(failure)); }
    void Finish();
    void WriteReport();

    engine::Application& application_;
    Expectations expected_;
    engine::HttpClient http_;
    VerificationReport report_;
    Sequence steps_;
    bool previousRunInBackground_;
    std::vector<Subscription> events_;  // until it has finished
};

}  // namespace lumora
