/*
 * Retires nodes by deactivating them before asking for their destruction, and frees figures from
 * collisions by disabling colliders rather than removing them.
 */
#include "facilities/ViewTools.h"

#include "engine/physics/Collider.h"

namespace lumora {

void Dismiss(const engine::NodeRef& node) {
    if (!node) return;
    node->SetActive(false);
    node->Destroy();
}

void MakeIntangible(engine::Node& figure) {
    figure.ForEachBelow<engine::Collider>([](engine::Collider& collider) { collider.SetEnabled(false); });
}

}  // namespace lumora
