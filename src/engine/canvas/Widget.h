#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Handle.h"

namespace lumora::engine {

class CanvasSystem;
class Painter;

/// Points of a rectangle as shares of its size, y up: for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// A widget as laid out: its rectangle around its pivot, and the way from those units to screen pixels.
struct WidgetFrame {
    Rect rect;
    glm::mat2 axes{1};
    Vec2 origin{0};

    Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
    /// Not finite for a widget that is scaled to nothing.
    Vec2 ToLocal(Vec2 pixel) const { return glm::inverse(axes) * (pixel - origin); }
    /// The upright box of pixels around a local rectangle.
    Rect ToScreen(const Rect& local) const;
};

/// What a mouse button or a finger did.
struct PointerEvent {
    static constexpr int Mouse = -1;

    int id = Mouse;                          ///< Fingers count from 0.
    Vec2 position{0};                        ///< Pixels from the lower left corner.
    Vec2 delta{0};                           ///< Pixels moved since the last event.
    MouseButton button = MouseButton::Left;  ///< A finger is the left button.
};

/// A named rectangle in a canvas. Children are drawn over their parent and later siblings over earlier ones. Layout
/// fields are plain data, and every measure reflects them at once. Keep a `Handle` across frames, never an address.
class Widget : public Tracked {
public:
    Widget() = default;
    virtual ~Widget() = default;

    std::string name;

    Vec2 anchorMin = Anchor::Center;  ///< Shares of the parent. Anchors that lie apart stretch the widget.
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    Vec2 position{0};    ///< Of the pivot from the anchors, y up.
    Vec2 size{0};        ///< Added to the span between the anchors.
    Vec2 scale{1};       ///< About the pivot.
    float rotation = 0;  ///< Degrees anticlockwise about the pivot.

    float alpha = 1;             ///< Fades the widget with all below it.
    bool pointerTarget = false;  ///< Pointers hit its rectangle, however transparent it is.
    bool blocksPointer = true;   ///< Off: pointers pass through the widget and all below it.
    bool clips = false;          ///< What is below it is drawn and hit only inside its rectangle.

    // Layout

    /// Puts both anchors and the pivot on one point.
    void Pin(Vec2 anchor, Vec2 offset);
    /// Places it by its top left corner, with y downward from the parent's top left corner.
    void Place(const Rect& box);
    /// Fills the parent.
    void Stretch();

    WidgetFrame Frame() const;
    /// The size that anchors and `size` come to, before `scale`.
    Vec2 Extent() const { return Frame().rect.Size(); }
    /// In pixels.
    Rect ScreenRect() const;
    Vec2 ScreenCenter() const { return ScreenRect().Center(); }
    /// The box around this widget in another's units, measured from the lower left corner of that one.
    Rect RectIn(const Widget& other) const;

    // Hierarchy

    CanvasSystem& System() const { return *system_; }
    /// Null for a canvas and for a removed widget.
    Widget* Parent() const { return parent_; }
    /// Adding, moving or removing a child invalidates the span.
    std::span<const std::unique_ptr<Widget>> Children() const { return children_; }

    /// Appends an active child. It has no parent before `OnCreate`, so a constructor only stores its arguments.
    template <std::derived_from<Widget> T = Widget, class... Args>
    T& Add(std::string childName, Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), std::move(childName)));
    }

    /// Makes it the last child of `parent`, keeping its layout fields.
    void SetParent(Widget& parent);
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// True for `ancestor` itself too.
    bool IsUnder(const Widget& ancestor) const;
    /// The names from the canvas down, joined by "/".
    std::string Path() const;

    /// The first `T` that `matches`, in hierarchy order from this widget on, active or not.
    template <class T, class Predicate>
    T* FindIf(const Predicate& matches) {
        if (auto* self = dynamic_cast<T*>(this); self && matches(*self)) return self;
        for (const auto& child : children_) {
            if (T* found = child->FindIf<T>(matches)) return found;
        }
        return nullptr;
    }
    template <class T = Widget>
    T* Find(std::string_view wanted) {
        return FindIf<T>([wanted](const T& widget) { return widget.name == wanted; });
    }

    // Life

    bool ActiveSelf() const { return activeSelf_; }
    /// Active, and so is every ancestor.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Costs nothing when nothing changes.
    void SetActive(bool active);

    /// Deactivates it and takes it out of the tree at once. It is freed at the end of the frame, so a button may
    /// remove its own screen.
    void Remove();
    /// Last to first.
    void RemoveChildren();

    // Pointers. A press goes to the nearest widget that takes presses, from the one hit upward, and stays with it
    // until it ends. So does a drag; when that is another widget, the drag cancels the press.

    virtual bool TakesPresses() const { return false; }
    virtual bool TakesDrags() const { return false; }
    /// Narrows the hit test for a point that lies inside `rect`.
    virtual bool Hits(Vec2 /*local*/, const Rect& /*rect*/) const { return true; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the pointer is still on the widget.
    virtual void OnClick(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// The press or drag ended without a release: the window lost the focus, or the system took the touch.
    virtual void OnPointerCancel() {}
    /// False passes the wheel on to the parent. Positive notches turn away from the player.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    virtual void OnCreate() {}
    /// No longer active in the hierarchy.
    virtual void OnDisable() {}
    /// Once a frame while active, before drawing.
    virtual void Update(float /*seconds*/) {}
    /// Sets the children's layout fields; called whenever they are about to be read.
    virtual void ArrangeChildren(Vec2 /*extent*/) {}
    virtual void Draw(Painter&) {}

private:
    friend class Canvas;
    friend class CanvasSystem;

    virtual WidgetFrame FrameIn(const WidgetFrame& parent) const;
    Widget& Attach(std::unique_ptr<Widget> child, std::string childName);
    std::unique_ptr<Widget> Detach();
    void RefreshActivity();

    CanvasSystem* system_ = nullptr;
    Widget* parent_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

}  // namespace lumora::engine
