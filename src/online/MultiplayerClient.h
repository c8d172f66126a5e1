#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Signal.h"
#include "online/MultiplayerUiView.h"
#include "online/OnlineSession.h"
#include "online/RequestQueue.h"
#include "rules/KitchenRecords.h"

namespace lumora {

enum class VisitCue;

/// What the online client needs of the running game.
class OnlineGameLink {
public:
    virtual bool OnlineKitchen() const = 0;
    /// A game is started and has the focus, and neither a pause nor a screen holds it up.
    virtual bool Attended() const = 0;
    virtual int Speed() const = 0;

    virtual void StartOnlineKitchen() = 0;
    virtual void ReturnFromOnlineKitchen() = 0;
    virtual void Toast(std::string_view message) = 0;
    /// Without a position only the player hears it.
    virtual void PlayVisitCue(VisitCue cue, std::optional<Vec3> position) = 0;

protected:
    ~OnlineGameLink() = default;
};

/// The one client of the game service. It holds the latest state, polls for the next at a rate that suits what the
/// player is doing, and keeps the view that the online pages show. Operations only queue requests; one whose
/// conditions are not met does nothing.
class MultiplayerClient {
public:
    /// Settles the address, and asks for the state if a sign-in was restored.
    MultiplayerClient(OnlineGameLink& game, OnlineEnvironment environment);
    MultiplayerClient(const MultiplayerClient&) = delete;
    MultiplayerClient& operator=(const MultiplayerClient&) = delete;

    /// For every answer that carries the player's profile; it is `State` by then.
    Signal<const MultiplayerStateResponse&> StateReceived;
    /// By the player, by a change of address, or because the service rejected the token.
    Signal<> SignedOut;
    /// The view is ready to be drawn again.
    Signal<> ViewPublished;

    MultiplayerUiView& View() { return view_; }
    const MultiplayerUiView& View() const { return view_; }
    /// Bound to this client and its game.
    MultiplayerUiActions Actions();

    // These three are null when there is none, and last until the next `Update` or sign-out.
    const MultiplayerStateResponse* State() const { return state_.get(); }
    const KitchenState* Kitchen() const { return state_ && state_->kitchen ? &*state_->kitchen : nullptr; }
    const VisitSession* ActiveVisit() const;

    const std::string& Endpoint() const { return session_.Endpoint(); }
    const std::string& Status() const { return view_.Status; }
    bool SignedIn() const { return HasToken() && state_; }
    bool Connected() const { return view_.Connected; }
    bool Visiting() const { return ActiveVisit() != nullptr; }
    bool RequestActive() const { return requests_.Active(); }
    std::int64_t EstimatedServerNowUnixMs() const;

    /// Once a frame, with the uncapped time since the last one.
    void Update(float realSeconds);
    /// Nothing is polled while the application is in the background.
    void SetApplicationPaused(bool paused);

    // ---- Account and lists (MultiplayerClient.cpp) ----

    /// Signs out, even when the address stays the same.
    void SetEndpoint(const std::string& address);
    void Login(const std::string& username, const std::string& password);
    void Register(const std::string& username, const std::string& password, const std::string& name,
                  const std::string& province);
    void Logout();
    void Refresh();
    void SaveProfile(const std::string& name, const std::string& province);
    /// An empty province stands for all of Indonesia.
    void LoadRankings(MultiplayerRankCategory category, const std::string& province);
    void MarkNotice(const std::string& id);

    // ---- Kitchen and visits ----

    void KitchenAction(const OnlineSimulationCommand& command);
    void BeginVisit(const std::string& hostProfileId);
    void LeaveVisit();
    /// The visitor's wanted walking direction along the kitchen's x and z.
    void SetMovement(Vec2 input) { movement_ = ClampLength(input, 1); }

    // ---- The theft attempt (MultiplayerClientLocalPuzzle.cpp) ----

    const LocalTheftUiState& LocalPuzzle() const { return view_.LocalPuzzle; }
    void StartTheft();
    /// The turn that solves the board also submits it.
    void RotatePuzzle(int cell, int steps);
    void RetryPuzzle();
    void CancelTheft();

private:
    /// A player's request clears the error and makes the view busy.
    enum class Asker { Player, Background };

    template <class Answer>
    struct Request {
        std::string route;
        std::optional<std::string> json;  ///< With a body the request is a POST.
        std::function<void(const Answer&)> received;
        std::function<void()> failed;  ///< No readable answer came.
        std::function<bool()> stillWanted;
        bool authenticated = true;
        std::string tag;
    };
    using StateRequest = Request<MultiplayerStateResponse>;

    /// What the theft attempt was started on.
    struct TheftTicket {
        std::string session;
        std::string challenge;
        double deadline = 0;
        int guardHits = 0;
        std::optional<SolveTheftPuzzleRequest> pendingSubmission;
    };

    using RankingScope = std::pair<MultiplayerRankCategory, std::string>;

    bool HasToken() const { return !session_.Token().empty(); }
    void Bind();
    void PublishView();
    void ShowError(std::string message);

    // MultiplayerClientExchange.cpp
    template <class Answer>
    void Enqueue(Request<Answer> request, Asker asker);
    template <class Answer>
    void Conclude(const Request<Answer>& request, const engine::HttpResponse& response);
    engine::HttpRequest MakeHttpRequest(const std::string& route, std::optional<std::string> json,
                                        bool authenticated) const;
    void NoteAnswer(const MultiplayerResponse& answer);
    void ReportUnreadable();

    /// A request whose answer goes to `Receive`.
    StateRequest ForState(std::string route, std::optional<std::string> json = {});
    StateRequest GetState();
    void Poll();
    void Receive(const MultiplayerStateResponse& answer);
    void Authenticate(std::string route, const AuthRequest& account);
    void CompleteSignIn(const std::string& username, const MultiplayerStateResponse& answer);
    void EndSession(std::string status);
    void LoadProvinces();
    void ReceiveRankings(const RankingScope& scope, const RankingsResponse& answer);

    bool NearTheftDesk() const;
    bool CanStartLocalPuzzle() const;
    double SecondsUntil(std::int64_t serverUnixMs) const;
    void TickLocalPuzzle();
    void SyncLocalPuzzle();
    void SendSolvedPuzzle();
    bool IsPending(const SolveTheftPuzzleRequest& submission) const;
    void ReceiveSolveAnswer(const SolveTheftPuzzleRequest& submission, const MultiplayerStateResponse& answer);
    void OfferRetry(std::string message);
    void EndLocalPuzzle(std::string_view message);
    void ClearLocalPuzzle();

    OnlineGameLink& game_;
    const OnlineEnvironment environment_;
    OnlineSession session_{environment_};
    RequestQueue requests_;
    MultiplayerUiView view_;
    std::shared_ptr<const MultiplayerStateResponse> state_;
    RankingScope requestedRanking_;
    TheftTicket theft_;
    Vec2 movement_{0};

    // Real seconds since the client was made.
    double now_ = 0;
    double nextPoll_ = 0;
    double lastServerSync_ = 0;
};

}  // namespace lumora
