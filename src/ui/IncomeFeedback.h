#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Signal.h"
#include "ui/GameUI.h"

namespace lumora {

/// Celebrates each paid delivery: a card pops up amid confetti and flies into the wallet, which pulses. It plays above
/// every screen and while the game is paused.
class IncomeFeedback final : public UiConcern {
public:
    static constexpr float IncomeFeedbackDuration = 2.05f;  ///< Seconds for one card.
    static constexpr std::size_t MaxWaiting = 6;            ///< Further payments merge into the last of these.

    explicit IncomeFeedback(GameUI& ui);

    bool IncomeAnimationActive() const { return elapsed_.has_value(); }
    /// With the one that is playing.
    std::size_t PendingIncomeReceipts() const { return waiting_.size() + (elapsed_ ? 1 : 0); }
    /// Drops them all. Another simulation, another day and the main menu do so by themselves.
    void ResetIncomeFeedback();

    void Refresh() override;
    void Update(float seconds) override;

private:
    struct IncomeReceipt {
        std::int64_t amount;
        int portions;
        int school;  ///< -1 for several.
    };

    void BuildConfetti();
    void BuildCard();
    void FollowSimulation();
    void QueueDeliveryIncome(const IncomeReceipt& receipt);
    void StartNextReceipt();
    void ShowWallet();
    void Pose(float seconds);
    void PoseCard(float seconds, Vec2 start);
    void PoseConfetti(float seconds, Vec2 start);
    void PulseWallet(float pulse);

    GameUI& ui_;
    Widget& layer_;
    Image& wallet_;
    Label& money_;
    Color moneyColor_;
    Widget& burst_;
    Image& card_;
    Handle<Label> heading_;
    Handle<Label> amount_;
    Handle<Label> caption_;

    std::weak_ptr<Simulation> simulation_;
    int day_ = 0;
    Subscription payments_;
    std::vector<IncomeReceipt> waiting_;  // oldest first
    std::optional<float> elapsed_;        // seconds into the card that is playing
};

}  // namespace lumora
