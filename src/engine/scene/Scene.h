#pragma once

#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace lumora::engine {

/// A tree of nodes, the frame clock, and the systems that serve them. It needs no window.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The nameless node that all others hang from.
    Node& Root() const { return *root_; }
    Node& CreateNode(std::string name, Vec3 position = Vec3(0), Quat rotation = NoRotation,
                     Vec3 scale = Vec3(1)) const {
        return root_->CreateChild(std::move(name), position, rotation, scale);
    }
    /// Without the root.
    std::size_t NodeCount() const { return nodeCount_ - 1; }

    const FrameTime& Time() const { return time_; }

    /// Advances the clock. Input events are handled between this and `Update`.
    void BeginFrame(float seconds);
    /// Runs the updates, the sequences, the animators and the late updates. Drawing follows.
    void Update();
    /// Removes whatever was destroyed.
    void EndFrame();
    /// A whole frame with neither input nor drawing.
    void Step(float seconds = 1 / 60.f);

    /// The scene's one `T`, made on first use from the scene or from nothing. Systems outlive every node.
    template <class T>
    T& System() {
        if (T* present = FindSystem<T>()) return *present;
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Scene&>) {
            made = std::make_shared<T>(*this);
        } else {
            made = std::make_shared<T>();
        }
        ownedSystems_.push_back(made);
        Provide(*made);
        return *made;
    }

    /// Null when there is none yet.
    template <class T>
    T* FindSystem() const {
        const std::size_t kind = SystemKind<T>();
        return kind < systems_.size() ? static_cast<T*>(systems_[kind]) : nullptr;
    }

    /// Lends the scene a system that outlives it.
    template <class T>
    void Provide(T& system) {
        const std::size_t kind = SystemKind<T>();
        if (kind >= systems_.size()) systems_.resize(kind + 1);
        systems_[kind] = &system;
    }

private:
    friend class Behaviour;
    friend class Component;
    friend class Node;

    struct RunningSequence {
        Handle<Behaviour> owner;
        Sequence sequence;
        std::uint64_t startFrame;
    };

    template <class T>
    static std::size_t SystemKind() {
        static const std::size_t kind = systemKinds_++;
        return kind;
    }

    void Start(Behaviour& owner, Sequence sequence);
    void RunPhase(void (Behaviour::*phase)());
    void RunSequences();

    static inline std::size_t systemKinds_ = 0;

    std::vector<void*> systems_;  // by kind
    std::vector<std::shared_ptr<void>> ownedSystems_;
    FrameTime time_;
    std::vector<Handle<Behaviour>> behaviours_;
    std::list<RunningSequence> sequences_;  // a list, as one may start another while it runs
    std::vector<NodeRef> doomedNodes_;
    std::vector<Handle<Component>> doomedComponents_;
    std::size_t nodeCount_ = 0;
    std::unique_ptr<Node> root_;
};

}  // namespace lumora::engine
