/*
 * Keeps the player's online session in step with the game service and mirrors it into view_ for
 * the pages. Player actions and timed polls become queued requests, and Update, called with the
 * elapsed time, decides when to poll and drains the queue. Most answers carry the whole game state
 * and go through Receive, which replaces state_, copies the parts the pages show and tells the
 * listeners. Signing in passes through CompleteSignIn, signing out through EndSession, which
 * empties both state_ and the account's part of view_.
 */
#include "online/MultiplayerClient.h"

#include <fmt/format.h>

#include "core/Random.h"
#include "engine/net/Url.h"
#include "online/MultiplayerEndpointPolicy.h"
#include "online/ServiceAnswers.h"

namespace lumora {
namespace {

namespace Policy = MultiplayerEndpointPolicy;

// A poll sent at second 10 makes the next one due at 14 when idle, at 10.5 in the online kitchen
// and at 10.12 during a visit.
constexpr double IdlePollSeconds = 4;
constexpr double KitchenPollSeconds = 0.5;
constexpr double VisitPollSeconds = 0.12;

/// The game asks for these in every frame until the state shows them done.
bool RepeatsEveryFrame(std::string_view action) {
    return action == "closeDay" || action == "intruderEscaped";
}

}  // namespace

MultiplayerClient::MultiplayerClient(OnlineGameLink& game, OnlineEnvironment environment)
    : game_(game), environment_(std::move(environment)), requests_(environment_.trustedAuthority, [this] {
          view_.Busy = false;
          PublishView();
      }) {
    // Bind fills in the endpoint fields before any request goes out; a token already held then
    // fetches the state at once.
    Bind();
    if (HasToken()) Refresh();
}

// The view

MultiplayerUiActions MultiplayerClient::Actions() {
    // The bound operations hold a plain pointer to this client, so the returned actions must not
    // be called after it is gone.
    const auto bound = [this](auto operation) { return std::bind_front(operation, this); };
    return {
        .Refresh = bound(&MultiplayerClient::Refresh),
        .SignOut = bound(&MultiplayerClient::Logout),
        .StartTheft = bound(&MultiplayerClient::StartTheft),
        .CancelTheft = bound(&MultiplayerClient::CancelTheft),
        .RetryPuzzle = bound(&MultiplayerClient::RetryPuzzle),
        .LeaveVisit = bound(&MultiplayerClient::LeaveVisit),
        .PlayOnlineKitchen = [this] { game_.StartOnlineKitchen(); },
        .ReturnOfflineKitchen = [this] { game_.ReturnFromOnlineKitchen(); },
        .RotatePuzzle = bound(&MultiplayerClient::RotatePuzzle),
        .SignIn = bound(&MultiplayerClient::Login),
        .SaveProfile = bound(&MultiplayerClient::SaveProfile),
        .Register = bound(&MultiplayerClient::Register),
        .SetEndpoint = bound(&MultiplayerClient::SetEndpoint),
        .Visit = bound(&MultiplayerClient::BeginVisit),
        .MarkNotice = bound(&MultiplayerClient::MarkNotice),
        .LoadRankings = bound(&MultiplayerClient::LoadRankings),
    };
}

// Derives the view's endpoint fields from the current address, so it has to run again after each
// change of address, as SetEndpoint does.
void MultiplayerClient::Bind() {
    const bool development = environment_.allowDevelopmentAddresses;
    view_.Endpoint = Endpoint();
    view_.Configured = Policy::IsValid(Endpoint(), development);
    view_.IsPreview = Policy::IsDevelopmentAddress(Endpoint());
    view_.HasPackagedEndpoint = Policy::IsValid(environment_.packagedEndpoint, development);
    view_.Status = view_.Configured ? "Siap terhubung" : "Server belum dikonfigurasi";
    PublishView();
}

void MultiplayerClient::PublishView() {
    // SignedIn is worked out afresh at each publication, so setting the field elsewhere lasts only
    // until the next one.
    view_.SignedIn = SignedIn();
    ViewPublished.Emit();
}

// The state

const VisitSession* MultiplayerClient::ActiveVisit() const {
    // The pointer leads into state_, so it must not be kept across a Receive or an EndSession,
    // which replace or drop that state.
    return state_ && state_->visit && state_->visit->Active() ? &*state_->visit : nullptr;
}

void MultiplayerClient::Update(float realSeconds) {
    now_ += realSeconds;
    view_.OnlineKitchen = game_.OnlineKitchen();
    view_.CanStartTheft = CanStartLocalPuzzle();
    TickLocalPuzzle();
    // A poll waits for its time and for any active request to finish, so slow answers stretch the
    // interval instead of piling up polls.
    if (HasToken() && !RequestActive() && now_ >= nextPoll_) Poll();
    requests_.Drain();
}

void MultiplayerClient::SetApplicationPaused(bool paused) {
    // Infinity keeps the time test in Update false while paused; 0 makes a poll due on the next
    // Update after resuming.
    nextPoll_ = paused ? Infinity : 0;
    // Movement held at the moment of the switch would otherwise be sent with the first visit input
    // after resuming.
    movement_ = Vec2(0);
}

void MultiplayerClient::Poll() {
    if (const VisitSession* visit = ActiveVisit()) {
        nextPoll_ = now_ + VisitPollSeconds;
        // The sequence number comes from the last state received and is not advanced here, so the
        // next input gets a new number only once an answer has brought one.
        const VisitInputRequest input{visit->sessionId, NewGuid(), visit->nextInputSequence, movement_.x, movement_.y};
        // The answer to an input is a full state, so no separate state request is needed during a
        // visit.
        Enqueue(ForState("/visits/input", WriteJson(input)), Asker::Background);
    } else {
        nextPoll_ = now_ + (game_.OnlineKitchen() ? KitchenPollSeconds : IdlePollSeconds);
        Enqueue(GetState(), Asker::Background);
    }
}

MultiplayerClient::StateRequest MultiplayerClient::ForState(std::string route, std::optional<std::string> json) {
    // Any request made here ends in Receive, so its effect reaches state_ and view_ only when the
    // service answers.
    return {std::move(route), std::move(json), std::bind_front(&MultiplayerClient::Receive, this)};
}

MultiplayerClient::StateRequest MultiplayerClient::GetState() {
    // The kitchen is reported as running only while it is the online one, is attended and the
    // player is not visiting elsewhere.
    const bool running = game_.OnlineKitchen() && game_.Attended() && !Visiting();
    return ForState(fmt::format("/state?running={}&speed={}", running, game_.Speed()));
}

void MultiplayerClient::Receive(const MultiplayerStateResponse& answer) {
    // An answer without a profile leaves the previous state and view as they were.
    if (!answer.profile) return;
    auto state = std::make_shared<MultiplayerStateResponse>(answer);
    // The token is wiped from the copy before the copy is kept in state_ and handed to listeners;
    // session_ is given it separately in CompleteSignIn.
    state->token.clear();
    state_ = state;

    view_.Profile = answer.profile;
    view_.Stats = answer.stats;
    view_.Visit = answer.visit;
    view_.Notifications = answer.notifications;
    view_.SelectedProvinceId = answer.profile->provinceId;
    // The puzzle is brought into line after state_ and view_ hold the new answer and before the
    // listeners hear of it.
    SyncLocalPuzzle();
    // The local pointer keeps the answer alive for the whole emission, even if a listener signs
    // out and thereby resets state_.
    StateReceived.Emit(*state);
}

void MultiplayerClient::Refresh() {
    // Without a token nothing is requested; the pages only get a status asking the player to sign
    // in.
    if (!HasToken()) {
        view_.Status = "Masuk akun untuk melihat ranking dan kunjungan.";
        return PublishView();
    }
    Enqueue(GetState(), Asker::Player);
    LoadProvinces();
}

// The account

void MultiplayerClient::SetEndpoint(const std::string& address) {
    const std::string wanted = Policy::Normalize(address);
    const bool development = environment_.allowDevelopmentAddresses;
    // The check runs on the normalized address and comes before Logout, so a refused address
    // leaves the current session and endpoint untouched.
    if (!Policy::IsValid(wanted, development)) {
        return ShowError(development ? "Gunakan alamat HTTPS, atau alamat server lokal untuk pengujian."
                                     : "Gunakan alamat layanan HTTPS tanpa parameter atau fragmen.");
    }
    // The session for the old address ends before the new one is set. Bind comes last, so its
    // status replaces the one that Logout wrote.
    Logout();
    session_.SetEndpoint(wanted);
    Bind();
}

void MultiplayerClient::Login(const std::string& username, const std::string& password) {
    Authenticate("/auth/login", {.username = username, .password = password});
}

void MultiplayerClient::Register(const std::string& username, const std::string& password, const std::string& name,
                                 const std::string& province) {
    Authenticate("/auth/register",
                 {.username = username, .displayName = name, .password = password, .provinceId = province});
}

void MultiplayerClient::Authenticate(std::string route, const AuthRequest& account) {
    if (!view_.Configured) return ShowError("Atur koneksi server terlebih dahulu.");
    // The request is marked as unauthenticated since signing in is what yields the token. The
    // typed username is bound in, so that CompleteSignIn can show it once the service has accepted
    // it.
    Enqueue(StateRequest{.route = std::move(route),
                         .json = WriteJson(account),
                         .received = std::bind_front(&MultiplayerClient::CompleteSignIn, this, account.username),
                         .authenticated = false},
            Asker::Player);
}

void MultiplayerClient::CompleteSignIn(const std::string& username, const MultiplayerStateResponse& answer) {
    if (!answer.ok) return;
    // An accepted answer still needs both a profile and a usable token; lacking either, it is
    // reported as unreadable and no session starts.
    if (!answer.profile || !UsableToken(answer.token)) return ReportUnreadable();

    view_.Username = username;
    // The session takes the token before the requests below are queued. A false result does not
    // stop the sign-in; it only leads to the message at the end.
    const bool stored = session_.SignIn(answer.token);
    Receive(answer);
    LoadProvinces();
    // The category last shown is kept, while the province becomes the player's own.
    LoadRankings(view_.RankingCategory, answer.profile->provinceId);
    // Last, since asking for the rankings clears the error.
    if (!stored) ShowError("Akun masuk; sesi tidak dapat disimpan di perangkat.");
}

void MultiplayerClient::Logout() {
    // Requests stop before the session is cleared, since a late state answer would fill state_ and
    // view_ again.
    requests_.Stop();
    view_.Error.clear();
    // Busy and Error are reset here because EndSession leaves them alone.
    view_.Busy = false;
    EndSession("Belum masuk akun");
}

// The endpoint, username and ranking scope stay in view_, so the category chosen earlier still
// applies at the next sign-in.
void MultiplayerClient::EndSession(std::string status) {
    ClearLocalPuzzle();
    session_.SignOut();
    state_.reset();

    view_.Profile.reset();
    view_.Stats.reset();
    view_.Visit.reset();
    view_.Notifications.clear();
    view_.RankingRows.clear();
    view_.Provinces.clear();
    view_.Connected = false;
    // Set by hand so that SignedOut listeners already see it; PublishView recomputes it only
    // afterwards.
    view_.SignedIn = false;
    view_.Status = std::move(status);
    SignedOut.Emit();
    PublishView();
}

void MultiplayerClient::SaveProfile(const std::string& name, const std::string& province) {
    Enqueue(ForState("/profile", WriteJson(ProfileUpdateRequest{name, province})), Asker::Player);
}

// Lists

void MultiplayerClient::LoadProvinces() {
    const auto received = [this](const ProvincesResponse& answer) {
        // A refused answer keeps the list that is already shown.
        if (answer.ok) view_.Provinces = answer.provinces;
    };
    Enqueue(Request<ProvincesResponse>{.route = "/provinces", .received = received}, Asker::Background);
}

void MultiplayerClient::LoadRankings(MultiplayerRankCategory category, const std::string& province) {
    const std::string route =
        fmt::format("/rankings?category={}&provinceId={}", MultiplayerRankCategories::ToProtocol(category),
                    engine::EscapeUrlData(province));
    requestedRanking_ = {category, province};
    // The view takes the new scope at once, while the old rows stay until the answer arrives.
    std::tie(view_.RankingCategory, view_.RankingProvinceId) = requestedRanking_;
    const auto received = std::bind_front(&MultiplayerClient::ReceiveRankings, this, requestedRanking_);
    Enqueue(Request<RankingsResponse>{.route = route, .received = received}, Asker::Player);
}

/// The pages may have changed the scope meanwhile, and do not ask for its rows while the client is busy.
void MultiplayerClient::ReceiveRankings(const RankingScope& scope, const RankingsResponse& answer) {
    if (!answer.ok) return;
    // Three cases follow. If the answer fits the scope shown, its rows are taken. If A was asked
    // for and the pages moved to B without asking, B is requested now. If B has already been
    // requested, the answer for A is dropped and B's is awaited.
    const RankingScope shown{view_.RankingCategory, view_.RankingProvinceId};
    if (scope == shown) {
        view_.RankingRows = answer.rows;
    } else if (requestedRanking_ != shown) {
        LoadRankings(shown.first, shown.second);
    }
}

void MultiplayerClient::MarkNotice(const std::string& id) {
    // The notice is not marked in view_ here; the notifications in the answering state replace the
    // list.
    Enqueue(ForState("/notifications/read", WriteJson(NotificationReadRequest{id})), Asker::Player);
}

// Kitchen and visits

void MultiplayerClient::KitchenAction(const OnlineSimulationCommand& command) {
    if (!SignedIn() || !game_.OnlineKitchen() || Visiting()) return;
    // A repeating action is skipped while an earlier one is still held, so holding closeDay for 60
    // frames does not queue 60 requests. Other actions are queued each time they are asked for.
    if (RepeatsEveryFrame(command.action) && requests_.Holds(command.action)) return;

    StateRequest request = ForState("/kitchen/action", WriteJson(KitchenCommandRequest{
                                                           .action = command.action,
                                                           .requestId = NewGuid(),
                                                           .quantity = command.quantity,
                                                           .schoolIndex = command.schoolIndex,
                                                           .menuIndex = command.menuIndex,
                                                           .entityId = command.entityId,
                                                           .auxIndex = command.auxIndex,
                                                           .flag = command.flag,
                                                       }));
    // The tag has to be the action's own text, because that is what Holds is asked for above.
    request.tag = command.action;
    Enqueue(std::move(request), Asker::Player);
}

void MultiplayerClient::BeginVisit(const std::string& hostProfileId) {
    if (!SignedIn() || Visiting()) return;
    Enqueue(ForState("/visits/begin", WriteJson(BeginVisitRequest{hostProfileId, NewGuid()})), Asker::Player);
}

void MultiplayerClient::LeaveVisit() {
    // While a puzzle answer is being submitted the player cannot leave, so the puzzle is not
    // cleared from under that submission.
    if (LocalPuzzle().Submitting) return;
    ClearLocalPuzzle();
    // The puzzle is cleared even without an active visit, but only an active one has a session to
    // close. state_ keeps the visit until an answer replaces it.
    if (const VisitSession* visit = ActiveVisit()) {
        Enqueue(ForState("/visits/exit", WriteJson(ExitVisitRequest{visit->sessionId, NewGuid()})), Asker::Player);
    }
}

}  // namespace lumora
