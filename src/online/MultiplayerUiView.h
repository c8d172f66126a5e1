#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/LocalHexPuzzle.h"
#include "online/MultiplayerModels.h"

/// The two records through which the online client and the online pages meet.
namespace lumora {

/// The theft attempt at the host's desk.
struct LocalTheftUiState {
    std::optional<LocalHexPuzzle> Board;  ///< While `Active`.
    bool Active = false;
    bool Submitting = false;      ///< The solution is on its way.
    bool RetryAvailable = false;  ///< The solution was not confirmed and may be sent again.
    float RemainingSeconds = 0;
    std::string Message;

    /// The tiles can be turned and the clock runs.
    bool Playing() const { return Active && !Submitting && !RetryAvailable; }
};

/// Everything the pages show. The client owns it and changes it in place; the pages write only `SelectedProvinceId`
/// and the ranking scope, emptying `RankingRows` when they change that.
struct MultiplayerUiView {
    bool Configured = false;  ///< There is a valid service address.
    bool Connected = false;   ///< The latest exchange reached the service and could be read.
    bool SignedIn = false;
    bool Busy = false;       ///< A request that the player asked for is queued or running.
    bool IsPreview = false;  ///< The address is a development address.
    bool CanStartTheft = false;
    bool OnlineKitchen = false;
    bool HasPackagedEndpoint = false;  ///< The build came with a usable address, so the player need not enter one.
    std::string Status = "Layanan online belum tersedia.";
    std::string Error;     ///< Stays until the player's next request.
    std::string Username;  ///< The last one signed in with; it outlasts a sign-out.
    std::string Endpoint;
    std::string SelectedProvinceId;
    std::string RankingProvinceId;     ///< Empty for all of Indonesia.
    std::int64_t ServerNowUnixMs = 0;  ///< At the latest answer.
    std::optional<MultiplayerProfile> Profile;
    std::optional<PublicPlayerStats> Stats;
    std::vector<ProvinceOccupancy> Provinces;
    std::vector<MultiplayerRankingRow> RankingRows;
    std::vector<MultiplayerNotification> Notifications;
    std::optional<VisitSession> Visit;  ///< Also one that has ended.
    MultiplayerRankCategory RankingCategory = MultiplayerRankCategory::DeliveredPortions;
    LocalTheftUiState LocalPuzzle;
};

/// What the pages may ask for. The client fills every callback; in an empty table each stands for no action.
struct MultiplayerUiActions {
    using Text = const std::string&;

    std::function<void()> Refresh;
    std::function<void()> SignOut;
    std::function<void()> StartTheft;
    std::function<void()> CancelTheft;
    std::function<void()> RetryPuzzle;
    std::function<void()> LeaveVisit;
    std::function<void()> PlayOnlineKitchen;
    std::function<void()> ReturnOfflineKitchen;
    std::function<void(int cell, int steps)> RotatePuzzle;
    std::function<void(Text username, Text password)> SignIn;
    std::function<void(Text name, Text province)> SaveProfile;
    std::function<void(Text username, Text password, Text name, Text province)> Register;
    std::function<void(Text address)> SetEndpoint;
    std::function<void(Text hostProfileId)> Visit;
    std::function<void(Text notificationId)> MarkNotice;
    std::function<void(MultiplayerRankCategory category, Text province)> LoadRankings;
};

}  // namespace lumora
