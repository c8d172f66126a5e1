/*
 * Derives whether a component runs from its own switch, its node's activity and its retirement,
 * and calls back only on a change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace lumora::engine {

Scene& Component::GetScene() const {
    return owner_->GetScene();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    GetScene().doomedComponents_.emplace_back(this);
}

void Component::DestroyNow() {
    Retire();
    owner_->Remove(*this);
}

void Component::RefreshRunning() {
    const bool running = enabled_ && !retired_ && owner_ && owner_->ActiveInHierarchy();
    if (running == running_) return;
    // Stored before the callback, so a SetEnabled from inside it compares with the new state.
    running_ = running;
    running ? OnEnable() : OnDisable();
}

void Component::Retire() {
    if (retired_) return;
    retired_ = true;
    RefreshRunning();
    OnDestroy();
}

}  // namespace lumora::engine
