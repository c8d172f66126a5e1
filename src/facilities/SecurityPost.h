#pragma once

#include "engine/scene/Handle.h"

namespace lumora {

struct WorldSite;

/// The figure before the village's security post, which stands for the protection that the kitchen has hired.
class SecurityPost {
public:
    explicit SecurityPost(WorldSite& site) : site_(site) {}

    /// Takes `GameState::securityPlan`. Cheap when it has not changed.
    void ShowPlan(int plan);
    /// Null without protection, or without the art for it.
    engine::Node* HiredGuard() const { return hiredGuard_.Get(); }

private:
    WorldSite& site_;
    engine::NodeRef hiredGuard_;
    int visibleSecurityPlan_ = -1;
};

}  // namespace lumora
