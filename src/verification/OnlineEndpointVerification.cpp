/*
 * Runs a scripted check of the packaged online endpoint, one step per begun frame, and ends the
 * application with the result. Run compares the packaged config with the expected values and, only
 * if that passes, probes the health and state paths one after the other. Failures gather in the
 * shared report instead of stopping at the first, and a single entry in that list is enough to
 * fail the run. Completion, an exception and an early quit all lead to Finish, which writes the
 * report, logs it and sets the exit code.
 */
#include "verification/OnlineEndpointVerification.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Text.h"
#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "online/OnlineSession.h"

namespace lumora {
namespace {

using Check = OnlineEndpointVerification;

constexpr int Ok = 200;
constexpr int Unauthorized = 401;
constexpr int FirstErrorStatus = 400;
constexpr std::size_t DiagnosticLength = 256;

// The defaults describe a failed answer, so an empty instance can stand in for a body that could
// not be read.
struct HealthResponse {
    bool ok = false;
    std::string authority;

    LUMORA_JSON_FIELDS(ok, authority)
};

/// The extra is used up by being read.
bool Requested(const engine::Application& application) {
    if (application.HasArgument(Check::WindowsArgument)) return true;
    const std::shared_ptr<engine::LaunchExtras>& extras = application.Settings().launchExtras;
    try {
        const std::optional<std::string> value = extras ? extras->GetString(Check::AndroidExtra) : std::nullopt;
        if (!value) return false;
        // Removed before the value is compared, so a value such as "false" is used up as well.
        extras->Remove(Check::AndroidExtra);
        return EqualsIgnoreCase(Trim(*value), "true");
    } catch (const std::exception&) {
        return false;
    }
}

std::string UtcNow() {
    return IsoUtcTicks(std::chrono::system_clock::now());
}

// Keeps a message on one line of the report and log; each line-break character becomes one space,
// so a CR LF pair leaves two.
std::string Diagnostic(std::string_view value) {
    return FirstCharacters(ReplaceAll(ReplaceAll(value, "\r", " "), "\n", " "), DiagnosticLength);
}

// Describes the transport, not the verdict: the 401 that the anonymous probe hopes for is still
// named "ProtocolError" in a report that passed.
const char* TransportResult(const engine::HttpResponse& response) {
    switch (response.outcome) {
        case engine::HttpOutcome::Answered: return response.status < FirstErrorStatus ? "Success" : "ProtocolError";
        case engine::HttpOutcome::TooLarge: return "DataProcessingError";
        case engine::HttpOutcome::Unreachable: break;
    }
    return "ConnectionError";
}

// A status other than 200 or a body that is not valid JSON yields the default answer, whose ok is
// false, so the health probe fails without an exception.
HealthResponse ReadHealth(const engine::HttpResponse& response) {
    try {
        return response.status == Ok ? ReadJson<HealthResponse>(response.body) : HealthResponse{};
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace

std::unique_ptr<Check> Check::LaunchWhenRequested(engine::Application& application, Expectations expected) {
    return Requested(application) ? std::make_unique<Check>(application, std::move(expected)) : nullptr;
}

Check::OnlineEndpointVerification(engine::Application& application, Expectations expected)
    : application_(application),
      expected_(std::move(expected)),
      http_(application.Settings().trustedAuthority),
      report_{.runId = NewGuid(),
              .startedUtc = UtcNow(),
              .version = application.Settings().version,
              .platform = engine::Platform::Name(),
              .expectedEndpoint = expected_.ExpectedEndpoint,
              .resultPath = application.Settings().dataFolder / "ReleaseVerification" / ResultFileName},
      steps_(Run()),
      previousRunInBackground_(application.RunsInBackground()) {
    // The steps hang on begun frames, so the check asks to keep running in the background. The
    // earlier setting was read in the initialiser list and goes back in Finish.
    application.SetRunsInBackground(true);
    events_ = {
        application.FrameBegun.Connect([this] { Step(); }),
        application.Quitting.Connect([this] {
            // Quitting halfway counts as a failure, yet the report is still written with what was
            // found so far.
            Fail("Application quit before the endpoint check completed.");
            Finish();
        }),
    };
}

void Check::Step() {
    try {
        // A true result means there are steps left. The end of the sequence and an exception both
        // fall through to Finish.
        if (steps_.Step()) return;
    } catch (const std::exception& failure) {
        Fail("Verification exception: " + Diagnostic(failure.what()));
    }
    Finish();
}

// A config failure ends the run with both requests still marked "not-run". A failed health probe
// does not stop the state probe, so one run reports on both.
Sequence Check::Run() {
    co_yield Pause::Frame;
    if (!CheckConfig()) co_return;
    co_await Probe("/health", report_.health, true);
    co_await Probe("/state", report_.anonymousState, false);
}

bool Check::CheckConfig() {
    auto& resources = application_.CurrentScene().System<engine::Resources>();
    const std::optional<std::string> config = resources.LoadBytes(MultiplayerEndpointConfig::Resource, ".json");
    if (!config) {
        Fail("Packaged Resources/MultiplayerConfig is missing.");
        return false;
    }
    report_.packagedEndpoint = ReadJson<MultiplayerEndpointConfig>(*config).endpoint;

    // The comparison is exact: a differing letter case or one extra trailing slash fails. The
    // request paths are appended directly to this string.
    if (expected_.ExpectedEndpoint.empty()) {
        Fail("This build has no expected endpoint.");
    } else if (report_.packagedEndpoint != expected_.ExpectedEndpoint) {
        Fail("Packaged endpoint must exactly equal " + expected_.ExpectedEndpoint + ".");
    } else {
        report_.configPassed = true;
    }
    // Tested apart from the endpoint, so both problems can appear in one report. It leaves
    // configPassed alone, which speaks for the endpoint only; the entry in failures is what stops
    // the run.
    if (expected_.ExpectedAuthority.empty()) Fail("This build has no expected authority.");
    return report_.failures.empty();
}

// The path is taken by value because the coroutine outlives the call expression across frames;
// result refers to a member of report_, which lives as long as this object.
Sequence Check::Probe(std::string path, RequestReport& result, bool health) {
    result.url = report_.packagedEndpoint + path;
    engine::HttpRequest request{.url = result.url, .timeout = std::chrono::seconds(RequestTimeoutSeconds)};
    request.headers.emplace_back("Accept", "application/json");
    http_.Start(std::move(request));
    std::optional<engine::HttpResponse> response;
    while (!(response = http_.Poll())) co_yield Pause::Frame;

    result.httpStatus = response->status;
    result.transportResult = TransportResult(*response);
    if (health) {
        const HealthResponse answer = ReadHealth(*response);
        result.serverOk = answer.ok;
        result.authority = answer.authority;
        result.passed = answer.ok && answer.authority == expected_.ExpectedAuthority;
    } else {
        // Only a 401 passes. A 200 would mean the anonymous request was let in, and a 403 or an
        // unreachable host fails too.
        result.passed = response->outcome == engine::HttpOutcome::Answered && response->status == Unauthorized;
    }
    if (result.passed) co_return;

    result.diagnostic = Diagnostic(response->error);
    // With no transport error text, a state request that was let in reads "/state failed: HTTP
    // 200, Success (unexpected response)."
    Fail(fmt::format("{} failed: HTTP {}, {}{}", path, result.httpStatus, result.transportResult,
                     result.diagnostic.empty() ? " (unexpected response)." : ": " + result.diagnostic));
}

void Check::Finish() {
    // Dropped first, so that the Quit below does not come back through the Quitting handler and
    // record a failure for a finished check.
    events_.clear();
    http_.Abandon();
    report_.finishedUtc = UtcNow();
    // Settled before writing, because the file contains it. WriteReport can still turn it to
    // false, and the exit code below follows that later value.
    report_.passed =
        report_.configPassed && report_.health.passed && report_.anonymousState.passed && report_.failures.empty();
    WriteReport();

    application_.SetRunsInBackground(previousRunInBackground_);
    Log::Info("{} {}", ResultPrefix, WriteJson(report_));
    application_.Quit(report_.passed ? 0 : 1);
}

void Check::WriteReport() {
    try {
        std::filesystem::create_directories(std::filesystem::path(report_.resultPath).parent_path());
        // Set before serialising, so the file itself says it was written; the catch block takes it
        // back if the write fails, and the logged copy then tells the truth.
        report_.reportWritten = true;
        ReplaceFile(report_.resultPath, WriteJson(report_));
    } catch (const std::exception& failure) {
        report_.passed = false;
        report_.reportWritten = false;
        Fail("Could not persist QA report: " + Diagnostic(failure.what()));
    }
}

}  // namespace lumora
