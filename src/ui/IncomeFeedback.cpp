/*
 * Plays a card for each delivery payment, one at a time, from a queue. The simulation's
 * DeliveryPaid signal feeds QueueDeliveryIncome, StartNextReceipt takes the oldest receipt, and
 * Update advances elapsed_ and poses the card until its time is up. elapsed_ doubles as the sign
 * that a card is playing. Poses are computed afresh from the elapsed seconds, so nothing drifts
 * between frames. The wallet is borrowed from MainHud, whose visibility rules are therefore
 * repeated in ShowWallet.
 */
#include "ui/IncomeFeedback.h"

#include <fmt/format.h>

#include "control/GameController.h"
#include "text/PlayerTextHud.h"
#include "ui/MainHud.h"

namespace lumora {
namespace {

/// A stretch of a card's time, in seconds.
struct Phase {
    float start, end;

    constexpr float Share(float seconds) const { return InverseLerp(start, end, seconds); }
    constexpr float Eased(float seconds) const { return SmoothStep(Share(seconds)); }
};

constexpr Phase PopIn{0, 0.14f};
// The card stands still from 0.14 s to this start. Halfway through, at 1 s, Share is (1 - 0.55) /
// 0.9 = 0.5.
constexpr Phase Flight{0.55f, 1.45f};
constexpr Phase ConfettiFade{Flight.start, 0.95f};
constexpr Phase CardFade{1.35f, Flight.end};
constexpr Phase WalletPulse{Flight.end, IncomeFeedback::IncomeFeedbackDuration};

constexpr Vec2 CardSize{410, 132};
constexpr Color CardColor = ColorOf("183B35");
// y is negative because positions count upward: in a layer 1000 high the card starts 360 below the
// top.
constexpr Vec2 StartShare{0.5f, -0.36f};  // of the layer, from its top left corner
constexpr float ScreenMargin = 12;
constexpr float ArcHeight = 90;
constexpr int AmountSize = 34;
constexpr int SmallestAmountSize = 24;

constexpr int ConfettiCount = 26;
constexpr Color ConfettiColors[] = {ColorOf("FFC05A"), ColorOf("79D6A3"), ColorOf("87BDF0"), ColorOf("ED9CBA"),
                                    ColorOf("FFF4CC")};
constexpr float ConfettiFall = 360;  // units per second squared
constexpr Color PulseColor = ColorOf("9CEAB0");

/// Hidden, and placed by its centre from the parent's top left corner.
template <class T>
T& Floating(Widget& parent, std::string name, Vec2 size) {
    T& widget = At<T>(parent, std::move(name), Anchor::TopLeft, {0, 0}, size);
    widget.pivot = Anchor::Center;
    return Hidden(widget);
}

}  // namespace

IncomeFeedback::IncomeFeedback(GameUI& ui)
    : ui_(ui),
      layer_(Stretch(ui.Root(), "Pemasukan pengiriman")),
      wallet_(Hidden(ui.Get<MainHud>().Wallet())),
      money_(ui.Get<MainHud>().Money()),
      moneyColor_(money_.color),
      burst_(Floating<Widget>(layer_, "Konfeti pemasukan", {0, 0})),
      card_(Bg(Floating<Image>(layer_, "Uang menuju saldo", CardSize), CardColor)) {
    // The layer stretches over the whole interface and would otherwise take pointers meant for
    // what lies below.
    layer_.blocksPointer = false;
    // Moved out of the HUD so that it can show while an open screen hides the HUD. As first
    // sibling it lies behind the confetti and the card.
    wallet_.SetParent(layer_);
    wallet_.SetAsFirstSibling();
    BuildConfetti();
    BuildCard();
    // Comes last, because its reset poses the card and the confetti, which must exist by then.
    FollowSimulation();
}

void IncomeFeedback::BuildConfetti() {
    for (int k = 0; k < ConfettiCount; ++k) {
        // Mixing steps of two and three varies the shapes: piece 0 is 8 by 8, piece 1 is 6 by 16
        // and piece 3 is 6 by 8. PoseConfetti finds the pieces by this order.
        const Vec2 size(k % 2 == 1 ? 6 : 8, k % 3 == 0 ? 8 : 16);
        At<Image>(burst_, fmt::format("Konfeti {}", k + 1), Anchor::Center, {0, 0}, size).color =
            ConfettiColors[k % std::size(ConfettiColors)];
    }
}

void IncomeFeedback::BuildCard() {
    heading_ = ui_.Text(card_, PlayerText::HudCopy::PaymentReceived, 15, {18, 9, 374, 24}, ColorOf("C5EAD8"), Bold,
                        Align::Center);
    Image& banknote = Named(Panel(card_, {25, 48, 52, 32}, ColorOf("79C795")), "Ikon uang masuk");
    banknote.cornerRadius = 6;
    Panel(banknote, {23, 3, 7, 26}, ColorOf("E7E4CE"));
    amount_ = ui_.Text(card_, "", AmountSize, {88, 36, 297, 49}, ColorOf("FFF1B5"), Bold, Align::Center);
    caption_ = ui_.Text(card_, "", 14, {18, 93, 374, 27}, ColorOf("E2F1E9"), Regular, Align::Center);
}

// The queue

void IncomeFeedback::FollowSimulation() {
    // Not by generation: an online kitchen's record is replaced by the very answer that pays.
    const std::shared_ptr<Simulation>& running = ui_.Game().SharedSim();
    // The weak pointer does not keep an old simulation alive, and once that one is gone it locks
    // to null, which differs from the running one.
    if (simulation_.lock() == running && day_ == running->State().day) return;

    ResetIncomeFeedback();
    simulation_ = running;
    day_ = running->State().day;
    payments_ = running->DeliveryPaid.Connect([this](std::int64_t amount, int portions, int school) {
        QueueDeliveryIncome({amount, portions, school});
    });
}

void IncomeFeedback::QueueDeliveryIncome(const IncomeReceipt& receipt) {
    if (receipt.amount <= 0 || !ui_.Game().Started()) return;
    // The playing card is not in the queue, so one card and six waiting receipts fit. An eighth
    // payment is added to the last receipt, which loses its school if the two differ.
    if (waiting_.size() < MaxWaiting) {
        waiting_.push_back(receipt);
    } else {
        IncomeReceipt& last = waiting_.back();
        last.amount = Simulation::AddMoney(last.amount, receipt.amount);
        // Summed in 64 bits, so the addition cannot overflow before it is brought back into int.
        last.portions = Saturate<int>(std::int64_t{last.portions} + receipt.portions);
        if (last.school != receipt.school) last.school = -1;
    }
    // Must precede ShowWallet, which looks at elapsed_.
    if (!elapsed_) StartNextReceipt();
    // The text takes the current cash at once, without waiting for the card to land.
    money_.SetText(Rupiah(ui_.State().cash));
    ShowWallet();
}

void IncomeFeedback::StartNextReceipt() {
    if (waiting_.empty()) return ResetIncomeFeedback();
    const IncomeReceipt receipt = waiting_.front();
    waiting_.erase(waiting_.begin());

    // The previous amount may have been shrunk to fit, so the size is restored before the new text
    // is measured.
    amount_->fontSize = AmountSize;
    amount_->SetText("+" + Rupiah(receipt.amount));
    FitValueText(*amount_, SmallestAmountSize);
    caption_->SetText(PlayerText::HudCopy::PaidPortions(receipt.portions, receipt.school));
    elapsed_ = 0;
    // Posed at once, so the card does not show the last pose of the one before.
    Pose(0);
}

void IncomeFeedback::ResetIncomeFeedback() {
    waiting_.clear();
    elapsed_.reset();
    card_.SetActive(false);
    burst_.SetActive(false);
    // Puts back the wallet's normal size and colour in case a pulse was under way.
    PulseWallet(0);
    ShowWallet();
}

void IncomeFeedback::Refresh() {
    FollowSimulation();
    ui_.Game().Started() ? ShowWallet() : ResetIncomeFeedback();
}

void IncomeFeedback::Update(float seconds) {
    // Runs first because it may drop the playing card, which leaves elapsed_ empty.
    Refresh();
    if (!elapsed_) return;
    *elapsed_ += seconds;
    *elapsed_ < IncomeFeedbackDuration ? Pose(*elapsed_) : StartNextReceipt();
}

void IncomeFeedback::ShowWallet() {
    // An open screen hides the HUD, but a playing card keeps its target visible.
    wallet_.SetActive(ui_.Game().Started() && (ui_.Hud().ActiveSelf() || elapsed_));
}

// The animation

void IncomeFeedback::Pose(float seconds) {
    const Vec2 start = layer_.Extent() * StartShare;
    PoseCard(seconds, start);
    PoseConfetti(seconds, start);
    PulseWallet(std::sin(Pi * WalletPulse.Share(seconds)));
}

void IncomeFeedback::PoseCard(float seconds, Vec2 start) {
    const float pop = PopIn.Eased(seconds);
    const float fly = Flight.Eased(seconds);
    // Grows from 0.82 to full size, then shrinks to 0.3 on the way to the wallet.
    const float scale = Lerp(Lerp(0.82f, 1, pop), 0.3f, fly);

    const Vec2 room = layer_.Extent();
    // Turns a height above the layer's bottom into an offset from its top: 660 in a layer 720 high
    // becomes -60.
    const Vec2 balance = money_.RectIn(layer_).Center() - Vec2(0, room.y);
    // The sine lifts the path by up to 90 halfway and by nothing at either end, while the last
    // term lets the card rise 12 units as it pops in.
    const Vec2 place = Lerp(start, balance, fly) + Vec2(0, ArcHeight * std::sin(Pi * fly) - 12 * (1 - pop));
    // Half the scaled card plus the margin, which keeps its edges on the layer: at full size the
    // centre stays 217 from the sides and 78 from top and bottom.
    const Vec2 reach = CardSize * scale / 2.f + ScreenMargin;
    card_.position = {Clamp(place.x, reach.x, room.x - reach.x), Clamp(place.y, reach.y - room.y, -reach.y)};
    card_.scale = Vec2(scale);

    card_.SetActive(seconds < CardFade.end);
    card_.alpha = pop * (1 - CardFade.Eased(seconds));
    // The background fades during the flight, leaving the banknote and the amount to arrive
    // without it.
    card_.color = CardColor.WithAlpha(1 - fly);
    heading_->SetActive(fly < 0.12f);
    caption_->SetActive(heading_->ActiveSelf());
}

void IncomeFeedback::PoseConfetti(float seconds, Vec2 start) {
    burst_.SetActive(seconds < ConfettiFade.end);
    burst_.position = start;
    burst_.alpha = 1 - ConfettiFade.Eased(seconds);

    // The odd pieces leave the card's right edge and the even ones its left; the multipliers scatter them.
    for (int k = 0; k < ConfettiCount; ++k) {
        const bool right = k % 2 == 1;
        const float side = right ? 1 : -1;
        // Angles run from 22 to 157 degrees, so the sine is positive and pieces start upward,
        // while the absolute cosine sends them away from the card. Piece 1 gets 69 degrees and a
        // speed of 239.
        const float angle = Radians(static_cast<float>(47 * k % 136 + 22));
        const auto speed = static_cast<float>(29 * k % 140 + 210);
        const Vec2 velocity = Vec2(side * std::abs(std::cos(angle)), std::sin(angle)) * speed;

        Widget& piece = *burst_.Children()[k];
        piece.position = Vec2(197 * side, -10 - ConfettiFall * Square(seconds)) + velocity * seconds;
        piece.rotation = static_cast<float>(37 * k) + seconds * (right ? -280.f : 260.f);
        // Narrowing and widening looks like tumbling. Adding k puts the pieces out of step, and
        // 0.35 keeps them from vanishing edge-on.
        piece.scale.x = Lerp(0.35f, 1, std::abs(std::cos(9 * seconds + static_cast<float>(k))));
    }
}

void IncomeFeedback::PulseWallet(float pulse) {
    // At 0 the wallet is at rest; at 1, reached 1.75 s into a card, it is a tenth larger and its
    // text wears the full pulse colour.
    wallet_.scale = Vec2(Lerp(1, 1.1f, pulse));
    money_.color = Lerp(moneyColor_, PulseColor, pulse);
}

}  // namespace lumora
