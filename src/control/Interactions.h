#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

class GameController;
struct InteractionPoint;

/// The 3 of "school3" for the kind "school"; nothing for an id of another kind.
std::optional<int> NumberedPoint(std::string_view id, std::string_view kind);

/// The one action key: finds the marked place at which the owner stands, and does what it offers.
class Interactions {
public:
    explicit Interactions(GameController& game) : game_(game) {}

    /// The point chosen by the last `FindNearby`; null when there was none or it has gone since.
    const InteractionPoint* Nearby() const;
    void FindNearby();
    void Interact();

    /// A batch cooks, and not in an employee's hands.
    bool OwnerCookingActive() const;
    bool CanStirCooking() const;
    void StirCooking();

private:
    void Work(const std::string& id);

    GameController& game_;
    std::string nearbyId_;
};

}  // namespace lumora
