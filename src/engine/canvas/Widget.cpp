/*
 * Works out where widgets stand and changes the tree they form. No layout is cached: `Frame`
 * climbs to the root, then each parent arranges its children before the frame below it is composed
 * from its own. A parent owns its children and they point back to it; `Detach` takes that
 * ownership out for the methods that move or remove a widget.
 */
#include "engine/canvas/Widget.h"

#include <algorithm>

#include "engine/canvas/CanvasSystem.h"

namespace lumora::engine {
namespace {

// All four corners are mapped because a rotation can make any of them the outermost: a square of
// side 2 turned by 45 degrees needs a box about 2.83 wide.
template <class Mapping>
Rect BoxAround(const Rect& rect, const Mapping& map) {
    Vec2 low(Infinity), high(-Infinity);
    for (const Vec2 corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
        const Vec2 point = map(rect.Min() + corner * rect.Size());
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::Between(low, high);
}

}  // namespace

Rect WidgetFrame::ToScreen(const Rect& local) const {
    return BoxAround(local, [this](Vec2 point) { return ToScreen(point); });
}

void Widget::Pin(Vec2 anchor, Vec2 offset) {
    anchorMin = anchorMax = pivot = anchor;
    position = offset;
}

void Widget::Place(const Rect& box) {
    Pin(Anchor::TopLeft, {box.x, -box.y});
    size = box.Size();
}

void Widget::Stretch() {
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::TopRight;
    position = size = Vec2(0);
}

WidgetFrame Widget::Frame() const {
    if (!parent_) return FrameIn({});
    const WidgetFrame parent = parent_->Frame();
    // May rewrite this widget's layout fields, so it has to run before `FrameIn` reads them, and
    // after the parent's frame, which supplies the extent.
    parent_->ArrangeChildren(parent.rect.Size());
    return FrameIn(parent);
}

// In a parent 200 wide whose rectangle starts at -100, anchors at 0.25 and 0.75 with a size of 20
// give a span of 100 and an extent of 120. With a centred pivot and no offset, the pivot lands at
// -100 + 50 + 50 = 0 and the own rectangle starts at -60.
WidgetFrame Widget::FrameIn(const WidgetFrame& parent) const {
    const Vec2 span = parent.rect.Size() * (anchorMax - anchorMin);
    const Vec2 extent = span + size;
    const Vec2 pivotInParent = parent.rect.Min() + parent.rect.Size() * anchorMin + span * pivot + position;
    const Vec2 right = rotation == 0 ? Vec2(1, 0) : Vec2(std::cos(Radians(rotation)), std::sin(Radians(rotation)));
    return {
        .rect = {-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y},
        .axes = parent.axes * glm::mat2(right * scale.x, Vec2(-right.y, right.x) * scale.y),
        .origin = parent.ToScreen(pivotInParent),
    };
}

Rect Widget::ScreenRect() const {
    const WidgetFrame frame = Frame();
    return frame.ToScreen(frame.rect);
}

Rect Widget::RectIn(const Widget& other) const {
    const WidgetFrame own = Frame(), target = other.Frame();
    // Goes through screen pixels, so the two widgets need no common parent.
    return BoxAround(own.rect, [&](Vec2 point) { return target.ToLocal(own.ToScreen(point)) - target.rect.Min(); });
}

Widget& Widget::Attach(std::unique_ptr<Widget> child, std::string childName) {
    Widget& added = *children_.emplace_back(std::move(child));
    added.name = std::move(childName);
    added.system_ = system_;
    added.parent_ = this;
    // Taken straight from the parent: a child added under an inactive widget starts inactive,
    // without a call of `OnDisable`.
    added.activeInHierarchy_ = activeInHierarchy_;
    added.OnCreate();
    return added;
}

// Needs a parent. `parent_` still points to it afterwards, so a caller that doesn't put the widget
// back must change it.
std::unique_ptr<Widget> Widget::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Widget>::get);
    std::unique_ptr<Widget> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Widget::SetParent(Widget& parent) {
    if (!parent_) return;
    std::unique_ptr<Widget> self = Detach();
    parent_ = &parent;
    parent.children_.push_back(std::move(self));
    RefreshActivity();
}

void Widget::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::unique_ptr<Widget> self = Detach();
    // The widget itself is no longer counted here: among three siblings, index 5 is clamped to 2,
    // the last place.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

bool Widget::IsUnder(const Widget& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

std::string Widget::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

void Widget::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

// Stops where the result stays the same, since nothing below can change then. A widget hears
// `OnDisable` before its children do, with its own flag already cleared.
void Widget::RefreshActivity() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    if (!active) OnDisable();
    // By index, as an `OnDisable` that changes `children_` would invalidate an iterator.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity();
}

void Widget::Remove() {
    // Comes first so that `OnDisable` still finds the parent. A widget without a parent is only
    // deactivated.
    SetActive(false);
    if (!parent_) return;
    system_->Discard(Detach());
    // Written after ownership was handed over, which relies on `Discard` keeping the widget alive
    // for now.
    parent_ = nullptr;
}

// `Remove` takes the child out of `children_`, which is what ends the loop.
void Widget::RemoveChildren() {
    while (!children_.empty()) children_.back()->Remove();
}

}  // namespace lumora::engine
