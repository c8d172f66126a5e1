/*
 * Gives each mesh renderer a slot and lists a slot once when its content changes, so that a
 * follower can update slot by slot.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Camera.h"

namespace lumora::engine {

Camera* RenderWorld::MainCamera() const {
    Camera* main = nullptr;
    for (Camera* camera : cameras_) {
        // Of cameras with equal depth the last in the list wins.
        if (!main || camera->depth >= main->depth) main = camera;
    }
    return main;
}

void RenderWorld::TakeChanges(std::vector<int>& slots) {
    slots.clear();
    slots.swap(changes_);
    // A flag left set would make NoteChange ignore that slot from then on.
    for (const int slot : slots) changed_[slot] = false;
}

int RenderWorld::Add(MeshRenderer& renderer) {
    if (vacant_.empty()) {
        vacant_.push_back(static_cast<int>(renderers_.size()));
        renderers_.push_back(nullptr);
        changed_.push_back(false);
    }
    const int slot = vacant_.back();
    vacant_.pop_back();
    renderers_[slot] = &renderer;
    NoteChange(slot);
    return slot;
}

void RenderWorld::Remove(int slot) {
    renderers_[slot] = nullptr;
    vacant_.push_back(slot);
    NoteChange(slot);
}

void RenderWorld::NoteChange(int slot) {
    if (changed_[slot]) return;
    changed_[slot] = true;
    changes_.push_back(slot);
}

}  // namespace lumora::engine
