/*
 * Turns typed requests into queued HTTP exchanges and their answers back into client state.
 * `Enqueue` gives the queue two callbacks: one builds the HTTP request, the other passes the
 * response to `Conclude`, which parses the body and runs either `received` or `failed`. Connection
 * status, service time and error text all land in the shared `view_`, and failures reach the
 * player through `ShowError`.
 */
#include "core/Numbers.h"
#include "online/MultiplayerClient.h"
#include "online/ServiceAnswers.h"

namespace lumora {
namespace {

constexpr int Unauthorized = 401;

}  // namespace

template <class Answer>
void MultiplayerClient::Enqueue(Request<Answer> request, Asker asker) {
    // A request refused here runs neither `received` nor `failed`; a caller that must react has to
    // test these conditions itself first.
    if (!view_.Configured || requests_.Full()) return ShowError("Koneksi belum siap. Coba lagi sebentar.");

    // Address and token are read when the queue calls this, not when the request is pushed.
    const auto prepare = [this, request]() -> std::optional<engine::HttpRequest> {
        if (request.stillWanted && !request.stillWanted()) return std::nullopt;
        return MakeHttpRequest(request.route, request.json, request.authenticated);
    };
    const auto finish = [this, request](const engine::HttpResponse& response) { Conclude(request, response); };
    requests_.Push({request.tag, prepare, finish});

    if (asker == Asker::Background) return;
    view_.Error.clear();
    view_.Busy = true;
    PublishView();
}

// The template body is visible in this file only, so each answer type used from another source
// file needs its line here.
template void MultiplayerClient::Enqueue(Request<MultiplayerStateResponse>, Asker);
template void MultiplayerClient::Enqueue(Request<ProvincesResponse>, Asker);
template void MultiplayerClient::Enqueue(Request<RankingsResponse>, Asker);

engine::HttpRequest MultiplayerClient::MakeHttpRequest(const std::string& route, std::optional<std::string> json,
                                                       bool authenticated) const {
    engine::HttpRequest request{.url = Endpoint() + route, .body = std::move(json), .timeout = environment_.timeout};
    if (request.body) request.headers.emplace_back("Content-Type", "application/json");
    if (authenticated && HasToken()) request.headers.emplace_back("Authorization", "Bearer " + session_.Token());
    return request;
}

/// The body decides, whatever the status; only a 401 that can be read means more than its body says.
template <class Answer>
void MultiplayerClient::Conclude(const Request<Answer>& request, const engine::HttpResponse& response) {
    const std::optional<Answer> answer = ReadServiceAnswer<Answer>(response.body);
    if (!answer) {
        if (response.outcome == engine::HttpOutcome::Unreachable) {
            view_.Connected = false;
            ShowError("Server tidak terjangkau. Periksa koneksi lalu coba kembali.");
        } else {
            ReportUnreadable();
        }
        if (request.failed) request.failed();
        return;
    }

    // Comes first so that `received` already works with the new service time. An answer with `ok`
    // false still goes to `received`.
    NoteAnswer(*answer);
    request.received(*answer);
    // A 401 to a request sent without authentication, such as a refused sign-in, leaves the
    // session alone.
    if (response.status == Unauthorized && request.authenticated) {
        requests_.DropWaiting();
        EndSession("Sesi berakhir. Masuk kembali.");
    }
}

void MultiplayerClient::NoteAnswer(const MultiplayerResponse& answer) {
    view_.Connected = true;
    view_.Status = view_.IsPreview ? "Terhubung ke server pengembangan" : "Terhubung";
    // Time and sync moment change together; an answer without a time keeps the earlier pair.
    if (answer.serverNowUnixMs > 0) {
        view_.ServerNowUnixMs = answer.serverNowUnixMs;
        lastServerSync_ = now_;
    }
    if (!answer.ok) ShowError(answer.error.empty() ? "Aksi belum dapat dilakukan." : answer.error);
}

void MultiplayerClient::ReportUnreadable() {
    view_.Connected = false;
    ShowError("Jawaban server tidak dapat dibaca.");
}

void MultiplayerClient::ShowError(std::string message) {
    view_.Error = std::move(message);
    game_.Toast(view_.Error);
    PublishView();
}

std::int64_t MultiplayerClient::EstimatedServerNowUnixMs() const {
    // With a service time of 1,000,000 received 2.5 s ago this gives 1,002,500.
    return SaturatingAdd(view_.ServerNowUnixMs, Saturate<std::int64_t>((now_ - lastServerSync_) * 1000));
}

}  // namespace lumora
