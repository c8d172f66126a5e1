#include <gmock/gmock.h>

#include "core/Files.h"
#include "engine/app/Application.h"
#include "support/game/service/StandInService.h"
#include "support/game/service/TestAuthority.h"
#include "verification/OnlineEndpointVerification.h"

namespace lumora::test {
namespace {

using Check = OnlineEndpointVerification;
using testing::ElementsAre;
using testing::StartsWith;

/// A build aimed at the stand-in, over TLS, until a test spoils something.
class EndpointCheck : public testing::Test {
protected:
    EndpointCheck() { Package(service.Address()); }

    std::filesystem::path ConfigFile() const { return folder.Path() / "MultiplayerConfig.json"; }
    // The endpoint goes into the JSON unescaped, so it must hold no quote or backslash.
    void Package(const std::string& endpoint) { WriteFile(ConfigFile(), R"({"endpoint":")" + endpoint + "\"}"); }

    /// Runs until the application quits, and returns the failures of the report on disk.
    std::vector<std::string> Run(const std::function<void(engine::Application&)>& meddle = [](auto&) {}) {
        engine::Application application(settings, [](engine::Scene&) {});
        // The check exists before the test meddles, so a reload or a quit meets one that is
        // already launched. Holding the pointer keeps it until the run is over.
        const auto check = Check::LaunchWhenRequested(application, expected);
        meddle(application);
        application.SetTargetFrameRate(500);
        const int exitCode = application.Run();

        const auto file = folder.Path() / "ReleaseVerification" / Check::ResultFileName;
        // Replaces the report of any earlier run in the same test.
        report = ReadJson<Check::VerificationReport>(ReadFile(file));
        EXPECT_TRUE(report.reportWritten);
        EXPECT_EQ(report.passed, report.failures.empty());
        EXPECT_EQ(exitCode, report.passed ? 0 : 1);
        return report.failures;
    }

    // The order matters: the service takes the authority's address, the settings use the folder
    // and the authority's file, and the expectations use the service's address.
    TestAuthority authority;
    StandInService service{{.tls = &authority}};
    TempFolder folder;
    engine::ApplicationSettings settings{.dataFolder = folder.Path(),
                                         .assetFolder = folder.Path(),
                                         .arguments = {"--lumo-verify-online"},
                                         .windowed = false,
                                         .trustedAuthority = authority.AuthorityFile()};
    Check::Expectations expected{service.Address(), std::string(StandInWorld::Authority)};
    Check::VerificationReport report;
};

TEST_F(EndpointCheck, PassesAgainstTheGenuineServiceEvenAcrossASceneReload) {
    EXPECT_THAT(Run([](engine::Application& application) { application.ReloadScene(); }), ElementsAre());
    EXPECT_EQ(report.health.authority, StandInWorld::Authority);
    // The state request carries no identity, so a refusal is the passing result here.
    EXPECT_EQ(report.anonymousState.transportResult, "ProtocolError");
    EXPECT_THAT(report.finishedUtc, testing::MatchesRegex(R"([0-9-]{10}T[0-9:]{8}\.[0-9]{7}Z)"));
}

TEST_F(EndpointCheck, AMisconfiguredBuildFailsWithoutARequest) {
    // Endpoints are compared exactly: one slash at the end is already a mismatch.
    Package(service.Address() + "/");
    EXPECT_THAT(Run(), ElementsAre("Packaged endpoint must exactly equal " + service.Address() + "."));
    Package("");
    expected = {};
    EXPECT_THAT(Run(), ElementsAre("This build has no expected endpoint.", "This build has no expected authority."));
    // Broken JSON makes the check throw; the exception is turned into a failure, and the report is
    // still written.
    WriteFile(ConfigFile(), "{");
    EXPECT_THAT(Run(), ElementsAre(StartsWith("Verification exception: ")));
    std::filesystem::remove(ConfigFile());
    EXPECT_THAT(Run(), ElementsAre("Packaged Resources/MultiplayerConfig is missing."));
    // Covers all the runs above, the first included, whose address would have led to the service.
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(EndpointCheck, AnImpostorOrAnOpenServiceFails) {
    // Status 200 is not enough: the body names another authority, and the state is handed to a
    // request that should have been refused.
    service.Next("/health", ServiceAnswer{200, R"({"ok":true,"authority":"lain"})"});
    service.Next("/state", ServiceAnswer{200, "{}"});
    EXPECT_THAT(Run(), ElementsAre("/health failed: HTTP 200, Success (unexpected response).",
                                   "/state failed: HTTP 200, Success (unexpected response)."));
    // The redirect is reported as such, not followed. It is spent on one request, and the state
    // check, back to the usual answer, adds no failure.
    service.Next("/health", Fault::Redirect);
    EXPECT_THAT(Run(), ElementsAre(StartsWith("/health failed: HTTP 302")));
    settings.trustedAuthority.clear();
    EXPECT_THAT(Run(), ElementsAre(StartsWith("/health failed: HTTP 0, ConnectionError: "),
                                   StartsWith("/state failed: HTTP 0, ConnectionError: ")));
}

TEST_F(EndpointCheck, QuittingEarlyIsAFailure) {
    EXPECT_THAT(Run([](engine::Application& application) { application.Quit(); }),
                ElementsAre("Application quit before the endpoint check completed."));
}

TEST_F(EndpointCheck, TheLaunchExtraCountsOnceAndOnlyWhenTrue) {
    struct OneExtra final : engine::LaunchExtras {
        std::optional<std::string> value;
        // Returns the fallback, so the value can reach the check only as a string.
        bool GetBool(std::string_view, bool fallback) override { return fallback; }
        std::optional<std::string> GetString(std::string_view) override { return value; }
        void Remove(std::string_view) override { value.reset(); }
    };
    const auto extras = std::make_shared<OneExtra>();
    // This argument does not ask for the endpoint check, which leaves the extra to decide.
    settings.arguments = {"--lumo-verify"};
    settings.launchExtras = extras;
    engine::Application application(settings, [](engine::Scene&) {});
    for (const auto& [value, wanted] : {std::pair{" TRUE ", true}, {"false", false}, {"1", false}}) {
        extras->value = value;
        EXPECT_EQ(Check::LaunchWhenRequested(application, expected) != nullptr, wanted) << value;
        // The first call has removed the extra, whatever its value, so asking again launches
        // nothing.
        EXPECT_EQ(Check::LaunchWhenRequested(application, expected), nullptr);
    }
}

}  // namespace
}  // namespace lumora::test
