#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "engine/scene/Component.h"

namespace lumora::engine {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

/// Which of its two poses a node keeps under a new parent.
enum class Keep { LocalPose, WorldPose };

/// Whether a search enters inactive nodes.
enum class Search { Active, All };

/// A named place in the scene, with ordered children and components. Searches go in hierarchy order: a node, then each
/// child with all that hangs below it.
class Node final : public Tracked {
public:
    ~Node();

    Scene& GetScene() const { return scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Hierarchy

    /// Null only for the scene's root.
    Node* Parent() const { return parent_; }
    /// Making, moving or removing a child invalidates the span; `Destroy` does not.
    std::span<const std::unique_ptr<Node>> Children() const { return children_; }
    /// Appends an active child on layer 0.
    Node& CreateChild(std::string name, Vec3 localPosition = Vec3(0), Quat localRotation = NoRotation,
                      Vec3 localScale = Vec3(1));
    /// Makes this node the last child of `parent`, which must not hang below it.
    void SetParent(Node& parent, Keep keep = Keep::LocalPose);
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// True for `ancestor` itself too.
    bool IsUnder(const Node& ancestor) const;
    /// The first direct child of that name.
    Node* FindChild(std::string_view name) const;
    /// The first node of that name, this one included, active or not.
    Node* FindDescendant(std::string_view name);
    /// The names from the top down, joined by "/".
    std::string Path() const;

    /// Calls `visit(Node&)` for this node and everything below it. It may add nodes, but not move or remove any.
    template <class Visitor>
    void Visit(Visitor&& visit, Search search = Search::All) {
        if (search == Search::Active && !activeInHierarchy_) return;
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit, search);
    }

    // Life

    bool ActiveSelf() const { return activeSelf_; }
    /// Active, and so is every ancestor.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// 0..31; cameras and physics queries select by it.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    /// Removes the node and all below it at the end of the frame. Until then it stays as it is.
    void Destroy();
    /// `Destroy` has been called on this node or an ancestor.
    bool Doomed() const { return doomed_ || (parent_ && parent_->Doomed()); }
    /// Removes it at once. For builders: not from a callback of anything that goes with it.
    void DestroyNow();

    // Pose

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation_, localScale_); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition_, rotation, localScale_); }
    void SetLocalScale(Vec3 scale) { SetLocalPose(localPosition_, localRotation_, scale); }
    void SetLocalPose(Vec3 position, Quat rotation) { SetLocalPose(position, rotation, localScale_); }
    /// Writing the pose that the node already has costs nothing and tells nobody.
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);
    Mat4 LocalMatrix() const { return Compose(localPosition_, localRotation_, localScale_); }

    const Mat4& WorldMatrix() const {
        if (stale_) RefreshWorldPose();
        return worldMatrix_;
    }
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const {
        if (stale_) RefreshWorldPose();
        return worldRotation_;
    }
    /// Exact unless a turned node hangs below an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 target, Vec3 up = Axis::Up) { SetRotation(LookRotation(target - Position(), up)); }

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    /// Points go through position, rotation and scale; directions through the rotation alone.
    Vec3 ToWorldPoint(Vec3 point) const { return TransformPoint(WorldMatrix(), point); }
    Vec3 ToLocalPoint(Vec3 point) const;
    Vec3 ToWorldDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 ToLocalDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    // Components

    /// Attaches a component and calls its `OnCreate`, then its `OnEnable` if the node is active.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    /// The first component of that type or interface, enabled or not; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* present = Get<T>();
        return present ? *present : Add<T>();
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetAbove() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetAbove<T>();
    }

    /// On this node or the first below it that has one.
    template <class T>
    T* GetBelow(Search search = Search::All) const {
        if (search == Search::Active && !activeInHierarchy_) return nullptr;
        T* match = Get<T>();
        for (std::size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->GetBelow<T>(search);
        return match;
    }

    /// Calls `visit(T&)` for every such component on this node and below it.
    template <class T, class Visitor>
    void ForEachBelow(Visitor&& visit, Search search = Search::All) const {
        if (search == Search::Active && !activeInHierarchy_) return;
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (auto* match = dynamic_cast<T*>(components_[i].get())) visit(*match);
        }
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachBelow<T>(visit, search);
    }

    template <class T>
    std::vector<T*> AllBelow(Search search = Search::All) const {
        std::vector<T*> matches;
        ForEachBelow<T>([&](T& match) { matches.push_back(&match); }, search);
        return matches;
    }

private:
    friend class Component;
    friend class Scene;

    Node(Scene& scene, Node* parent, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    void Remove(Component& component);
    std::unique_ptr<Node> Detach();
    void RetireComponents();
    void RefreshActivity();
    void MarkStale();
    void RefreshWorldPose() const;

    Scene& scene_;
    Node* parent_;
    std::string name_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_ = NoRotation;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable Quat worldRotation_ = NoRotation;
    mutable bool stale_ = true;  // Everything below a stale node is stale too.

    std::uint8_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_;
    bool doomed_ = false;
};

}  // namespace lumora::engine
