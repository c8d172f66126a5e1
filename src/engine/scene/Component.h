#pragma once

#include "engine/scene/Handle.h"

namespace lumora::engine {

class Scene;

/// Something attached to a node by `Node::Add`. It has no owner before `OnCreate`, so a constructor only stores its
/// arguments.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& Owner() const { return *owner_; }
    Scene& GetScene() const;

    /// The component's own switch.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled on a node that is active in its hierarchy: the time between `OnEnable` and `OnDisable`.
    bool Running() const { return running_; }

    /// Removes it at the end of the frame.
    void Destroy();
    /// Removes it at once. Not from one of its own callbacks.
    void DestroyNow();

protected:
    Component() = default;

    /// Called at once by `Node::Add`, on an inactive node too.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Called after the last `OnDisable`, while every node that goes with this one still stands.
    virtual void OnDestroy() {}
    /// The owner's world pose has gone stale. Not called again until that pose has been read, so note it and read
    /// later.
    virtual void OnMoved() {}
    virtual void OnLayerChanged() {}

private:
    friend class Node;

    /// Lets a kind of component sign up with the scene before its own `OnCreate`.
    virtual void Enlist() {}
    void RefreshRunning();
    void Retire();

    Node* owner_ = nullptr;
    bool enabled_ = true;
    bool running_ = false;
    bool retired_ = false;
};

}  // namespace lumora::engine
