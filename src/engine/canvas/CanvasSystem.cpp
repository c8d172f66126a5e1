/*
 * Walks the canvases' widget trees to pass on input, update, draw and find what lies under a
 * pixel. Drawing goes bottom to top and hit testing top to bottom, over the same frames, so that
 * the widget seen on top is also the first asked. Exceptions from input and updates are logged and
 * stop there, while those from drawing pass through.
 */
#include "engine/canvas/CanvasSystem.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace lumora::engine {
namespace {

/// A button whose action fails must not end the game.
template <class Work>
void Guarded(const Work& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("An interface event failed: {}", error.what());
    }
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    // Rectangles that do not meet give an empty one instead of one turned inside out: for 0 to 10
    // and 20 to 30, both ends become 20.
    return Rect::Between(low, glm::max(low, glm::min(a.Max(), b.Max())));
}

}  // namespace

CanvasSystem::CanvasSystem(Scene& scene) : screen_(scene.System<Screen>()) {}

Vec2 CanvasSystem::ScreenSize() const {
    return glm::max(screen_.size, Vec2i(1));
}

Rect CanvasSystem::SafeArea() const {
    return screen_.SafeArea();
}

void CanvasSystem::Enlist(Canvas& canvas) {
    // Among equal sort orders the newest canvas goes last, and so on top.
    canvases_.insert(std::ranges::upper_bound(canvases_, canvas.SortOrder(), {}, &Canvas::SortOrder), &canvas);
}

void CanvasSystem::Dismiss(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void CanvasSystem::HandleInput(const Input& input, float seconds) {
    for (const InputEvent& event : input.Events()) {
        // Guarded apart, so that a failure in one does not keep the event from the other.
        Guarded([&] { pointers_.Handle(event); });
        Guarded([&] { navigator_.Handle(event, input); });
    }
    Guarded([&] { pointers_.RefreshHover(); });
    Guarded([&] { navigator_.Update(input, seconds); });
}

void CanvasSystem::Update(float seconds) {
    // Goes by index and asks for the size each time, because an update may add canvases, which
    // would invalidate iterators. `UpdateTree` does the same for children.
    for (std::size_t i = 0; i < canvases_.size(); ++i) Guarded([&] { UpdateTree(*canvases_[i], seconds); });
    // Discarded widgets live until the walk is over, so one that is removed during its own update
    // is not destroyed under its feet.
    removed_.clear();
}

void CanvasSystem::UpdateTree(Widget& widget, float seconds) {
    if (!widget.activeInHierarchy_) return;
    widget.Update(seconds);
    for (std::size_t i = 0; i < widget.children_.size(); ++i) UpdateTree(*widget.children_[i], seconds);
}

const DrawList& CanvasSystem::Draw() {
    painter_.Begin();
    for (Canvas* canvas : canvases_) DrawTree(*canvas, {});
    return painter_.List();
}

void CanvasSystem::DrawTree(Widget& widget, Painter::Context context) {
    context.alpha *= widget.alpha;
    // The widget's own flag is enough, since the walk never goes below an inactive parent.
    if (!widget.activeSelf_ || context.alpha <= 0) return;
    context.frame = widget.FrameIn(context.frame);

    const Rect pixels = context.frame.ToScreen(context.frame.rect);
    // Only the widget itself is skipped when it lies outside the clip; its children may reach
    // beyond it and are still visited.
    if (!context.clip || context.clip->Overlaps(pixels)) {
        painter_.Enter(context);
        widget.Draw(painter_);
    }

    // Set after the widget has drawn, so it limits the children but not the widget.
    if (widget.clips) context.clip = Intersection(context.clip.value_or(Rect::Between({0, 0}, ScreenSize())), pixels);
    widget.ArrangeChildren(context.frame.rect.Size());
    for (const auto& child : widget.children_) DrawTree(*child, context);
}

Widget* CanvasSystem::TopHit(Vec2 pixel) const {
    for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
        if (Widget* hit = HitTree(**canvas, {}, pixel)) return hit;
    }
    return nullptr;
}

Widget* CanvasSystem::PressTarget(Vec2 pixel) const {
    // Climbs from the topmost hit to its nearest ancestor that takes presses. Widgets that are
    // merely covered by the hit are not tried.
    Widget* widget = TopHit(pixel);
    while (widget && !widget->TakesPresses()) widget = widget->Parent();
    return widget;
}

Widget* CanvasSystem::HitTree(Widget& widget, const WidgetFrame& parent, Vec2 pixel) {
    // Without `blocksPointer` the whole branch lets the pointer through; without `pointerTarget`
    // only the widget itself does.
    if (!widget.activeSelf_ || !widget.blocksPointer) return nullptr;
    const WidgetFrame frame = widget.FrameIn(parent);
    const Vec2 local = frame.ToLocal(pixel);
    const bool inside = frame.rect.Contains(local);
    if (widget.clips && !inside) return nullptr;

    // Has to come before the children's frames are computed, as in `DrawTree`, since it may move
    // their anchors.
    widget.ArrangeChildren(frame.rect.Size());
    for (auto child = widget.children_.rbegin(); child != widget.children_.rend(); ++child) {
        if (Widget* hit = HitTree(**child, frame, pixel)) return hit;
    }
    return widget.pointerTarget && inside && widget.Hits(local, frame.rect) ? &widget : nullptr;
}

}  // namespace lumora::engine
