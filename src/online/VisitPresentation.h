#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/physics/Query.h"

namespace lumora {

class VillageWorld;

enum class OnlineRole { Guard, Guest };

/// The world's side of a visit, one's own or another player's: the kitchen's own actors step aside, online figures
/// wear name tags, and a marker shows where loot is secured.
class VisitPresentation {
public:
    explicit VisitPresentation(VillageWorld& world) : world_(world) {}

    /// On: hides the intruder, the hired guard and the staff, again if need be. Off: each gets back what it had.
    void SetMultiplayerVisitPresentation(bool active);
    /// `body` may be null.
    void HideForVisit(engine::Node* body);

    Vec3 MultiplayerExitPosition() const;
    /// Whether a body can walk straight from one point to the other. Figures and the van are no obstacle.
    bool MultiplayerExitPathClear(Vec3 from, Vec3 to);
    /// Every frame while it shows, to keep its cube afloat.
    void SetMultiplayerExitMarker(bool active, bool atExit);

    /// A figure at the origin that blocks nothing. The caller places it and has it destroyed.
    engine::Node& MakeMultiplayerActor(std::string_view displayName, OnlineRole role);
    /// `body` may be null.
    static void DestroyMultiplayerActor(engine::Node* body);

    /// The kitchen's floor lies above the yard.
    static Vec3 VisitPosition(float x, float z);

private:
    struct HiddenActor {
        engine::NodeRef body;
        bool wasActive;
    };

    void BuildExitMarker();
    bool Passable(const engine::Node& obstacle) const;

    VillageWorld& world_;
    std::vector<HiddenActor> hidden_;
    engine::NodeRef exitMarker_;
    engine::NodeRef exitDiamond_;
    std::array<engine::Hit, 64> pathHits_;
};

}  // namespace lumora
