/*
 * Keeps a tree in which each node owns its children and components. Activity is pushed down as
 * soon as it changes, while world poses are pulled: a change only marks the subtree stale, and the
 * next read recomputes a node from its parent. Removal takes two passes, first the farewell
 * callbacks over the whole subtree and then the destructors, so the callbacks still find every
 * node in place.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/Scene.h"

namespace lumora::engine {
namespace {

/// Takes `item` out of its owner's list. Searches from the back, where the short-lived ones are.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& items, const T& item) {
    // The item must be in the list, as the result is dereferenced without a test.
    const auto place =
        std::find_if(items.rbegin(), items.rend(), [&](const auto& held) { return held.get() == &item; });
    std::unique_ptr<T> taken = std::move(*place);
    // The base of a reverse iterator lies one past its element, hence the step. For the last of
    // three items, base() alone is index 3 and after the step it is 2.
    items.erase(std::next(place).base());
    return taken;
}

}  // namespace

Node::Node(Scene& scene, Node* parent, std::string name)
    : scene_(scene),
      parent_(parent),
      name_(std::move(name)),
      activeInHierarchy_(!parent || parent->activeInHierarchy_) {
    ++scene_.nodeCount_;
}

Node::~Node() {
    // One by one and owners before their children, so that a destructor finds every list whole.
    while (!components_.empty()) Extract(components_, *components_.back());
    while (!children_.empty()) Extract(children_, *children_.back());
    --scene_.nodeCount_;
}

// Hierarchy

Node& Node::CreateChild(std::string name, Vec3 localPosition, Quat localRotation, Vec3 localScale) {
    Node& child = *children_.emplace_back(new Node(scene_, this, std::move(name)));
    child.SetLocalPose(localPosition, localRotation, localScale);
    return child;
}

void Node::SetParent(Node& parent, Keep keep) {
    // Under the same parent neither pose nor activity can change, only the order.
    if (&parent == parent_) return SetAsLastSibling();
    if (parent.IsUnder(*this)) throw std::logic_error("A node cannot hang below itself: " + Path());

    if (keep == Keep::WorldPose) {
        const Quat rotation = Inverse(parent.Rotation()) * Rotation();
        // This node's matrix as seen from the new parent. Its columns, measured along the turned
        // axes, give the scale; any shear is lost, since a local pose cannot hold it.
        const glm::mat3 local(glm::affineInverse(parent.WorldMatrix()) * WorldMatrix());
        const Vec3 scale{Dot(local[0], rotation * Axis::Right), Dot(local[1], rotation * Axis::Up),
                         Dot(local[2], rotation * Axis::Forward)};
        // Position, rotation and scale are all worked out while the old parent still applies.
        SetLocalPose(parent.ToLocalPoint(Position()), rotation, scale);
    }
    // Detach looks in the old parent's list, so parent_ must change after it.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    // The new parent may be stale, and nothing below a stale node may count as fresh.
    MarkStale();
    RefreshActivity();
}

std::unique_ptr<Node> Node::Detach() {
    return Extract(parent_->children_, *this);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::unique_ptr<Node> self = Detach();
    // The size is taken without this node. Among three children the clamp is 0..2, so the largest
    // int puts it last, at 2.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

Node* Node::FindChild(std::string_view name) const {
    const auto match = std::ranges::find_if(children_, [&](const auto& child) { return child->name_ == name; });
    return match == children_.end() ? nullptr : match->get();
}

Node* Node::FindDescendant(std::string_view name) {
    if (name_ == name) return this;
    for (const auto& child : children_) {
        if (Node* match = child->FindDescendant(name)) return match;
    }
    return nullptr;
}

std::string Node::Path() const {
    // The root's empty name is left out: B under A under the root gives "A/B".
    return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Life

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Everything below depends on this value alone, so an unchanged one ends the walk here.
    if (active == activeInHierarchy_) return;
    // Written before the descent, because the children read it from their parent.
    activeInHierarchy_ = active;
    // By index: a callback may add components and children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshRunning();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity();
}

void Node::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = static_cast<std::uint8_t>(Clamp(layer, 0, 31));
    for (const auto& component : components_) component->OnLayerChanged();
}

void Node::Destroy() {
    // The root cannot be destroyed, and a second call does not queue the node again.
    if (doomed_ || !parent_) return;
    doomed_ = true;
    scene_.doomedNodes_.emplace_back(this);
}

void Node::DestroyNow() {
    if (!parent_) return;
    doomed_ = true;
    RetireComponents();
    // The returned pointer is dropped here, which deletes this node. No member may be touched
    // afterwards.
    Detach();
}

void Node::RetireComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Retire();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RetireComponents();
}

// Pose

void Node::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    if (position == localPosition_ && rotation == localRotation_ && scale == localScale_) return;
    localPosition_ = position;
    // Rotations that are multiplied up frame after frame would drift into a scale.
    localRotation_ = std::abs(glm::dot(rotation, rotation) - 1) > 1e-5f ? glm::normalize(rotation) : rotation;
    localScale_ = scale;
    MarkStale();
}

void Node::MarkStale() {
    // A stale node has only stale nodes below it, so the walk can stop. This also keeps OnMoved
    // quiet until the pose is read.
    if (stale_) return;
    stale_ = true;
    // Children come first, so that an OnMoved on this node that reads a pose further down does not
    // get an old one.
    for (const auto& child : children_) child->MarkStale();
    for (const auto& component : components_) component->OnMoved();
}

void Node::RefreshWorldPose() const {
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
    // The call to WorldMatrix above has already refreshed the parent, so its rotation can be read
    // directly.
    worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
    stale_ = false;
}

Vec3 Node::WorldScale() const {
    const Mat4& world = WorldMatrix();
    // Measuring each column along its own axis keeps the sign that a length would lose: a lone
    // node with an x scale of -2 yields -2.
    return {Dot(Vec3(world[0]), Right()), Dot(Vec3(world[1]), Up()), Dot(Vec3(world[2]), Forward())};
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocalPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Node::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Node::ToLocalPoint(Vec3 point) const {
    const glm::mat3 basis(WorldMatrix());
    // A node scaled to nothing has no inverse; its origin stands for every point.
    if (glm::determinant(basis) == 0) return Vec3(0);
    // For an unturned node at (1, 0, 0) with scale 2, the point (5, 0, 0) becomes (2, 0, 0).
    return glm::inverse(basis) * (point - Position());
}

// Components

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // The owner comes first, as Enlist and OnCreate may ask for the scene, and RefreshRunning
    // last, so that OnEnable finds a created component.
    added.owner_ = this;
    added.Enlist();
    added.OnCreate();
    added.RefreshRunning();
    return added;
}

void Node::Remove(Component& component) {
    Extract(components_, component);
}

}  // namespace lumora::engine
