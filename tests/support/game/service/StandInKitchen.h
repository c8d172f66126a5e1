#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/MultiplayerModels.h"
#include "rules/Simulation.h"

namespace lumora::test {

/// One account's online kitchen: the real rules, ticked by the service's clock while its owner says it is running.
class StandInKitchen {
public:
    StandInKitchen() { Replace(std::nullopt); }
    StandInKitchen(const StandInKitchen&) = delete;

    Simulation& Sim() const { return *sim_; }
    /// A new game for nothing.
    void Replace(std::optional<GameState> state);
    PublicPlayerStats Stats() const { return {lifetimePortions_, Sim().State().cash}; }

    /// 0 stands still.
    void SetSpeed(int speed) { speed_ = speed; }
    void Advance(double seconds);
    /// Why the command was refused; empty when it was carried out.
    std::string Apply(const KitchenCommandRequest& command, std::int64_t nowUnixMs);
    /// Fills in the kitchen, and hands over the notice and the receipts that have come up since the last answer.
    void Report(MultiplayerStateResponse& answer);

private:
    bool Run(const KitchenCommandRequest& command, std::int64_t nowUnixMs);
    bool OpenTicket(int school, std::int64_t nowUnixMs);
    bool Deliver(const KitchenCommandRequest& command, std::int64_t nowUnixMs);

    std::unique_ptr<Simulation> sim_;
    std::vector<Subscription> events_;
    std::string notice_;
    std::vector<DeliveryReceipt> receipts_;
    std::int64_t lifetimePortions_ = 0;
    std::int64_t ticketReadyUnixMs_ = 0;
    int ticketSchool_ = -1;
    int speed_ = 0;
};

}  // namespace lumora::test
