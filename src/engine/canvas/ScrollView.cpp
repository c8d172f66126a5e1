/*
 * Stacks rows in a content widget and scrolls by shifting that widget upward by offset_. Drag and
 * wheel move it at once through MoveBy, while Update turns the dragged distance into a speed and
 * lets it run on after release. ArrangeChildren applies the offset.
 */
#include "engine/canvas/ScrollView.h"

#include <utility>

namespace lumora::engine {
namespace {

constexpr float LinesPerNotch = 3;
constexpr float DragSmoothing = 20;  // per second
constexpr float FlingFriction = 3;   // per second
constexpr float RestSpeed = 20;      // units a second

}  // namespace

void ScrollView::OnCreate() {
    pointerTarget = true;
    clips = true;
    content_ = Add("Content");
}

void ScrollView::ArrangeChildren(Vec2 extent) {
    const auto hangFromTop = [](Widget& widget, float top) {
        widget.Pin(Anchor::TopLeft, {0, -top});
        widget.anchorMax = Anchor::TopRight;
        widget.size.x = 0;
    };

    float top = 0;
    for (const auto& row : content_->Children()) {
        if (!row->ActiveSelf()) continue;
        hangFromTop(*row, top);
        // Rows of 20 and 30 with spacing 8 hang at 0 and 28 and end at 58; taking off the last gap
        // gives a height of 50.
        top += row->size.y + spacing;
    }
    content_->size.y = std::max(top - spacing, 0.f);
    offset_ = Clamp(offset_, 0, content_->size.y - extent.y);
    hangFromTop(*content_, -offset_);
}

float ScrollView::Overflow() const {
    return std::max(content_->Extent().y - Extent().y, 0.f);
}

float ScrollView::Scroll() const {
    const float overflow = Overflow();
    return 1 - InverseLerp(0, overflow, offset_);
}

void ScrollView::SetScroll(float scroll) {
    offset_ = Lerp(Overflow(), 0, scroll);
    velocity_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    const WidgetFrame frame = Frame();
    // Both points are converted, so the distance is right at any scale.
    const float units = frame.ToLocal(event.position).y - frame.ToLocal(event.position - event.delta).y;
    dragging_ = true;
    dragged_ += units;
    MoveBy(units);
}

bool ScrollView::OnWheel(float notches) {
    velocity_ = 0;
    MoveBy(-notches * LinesPerNotch * sensitivity);
    return true;
}

void ScrollView::Update(float seconds) {
    // Emptied even when no time has passed, so that distance never counts toward a later frame's
    // speed.
    const float dragged = std::exchange(dragged_, 0);
    if (seconds <= 0) return;
    if (dragging_) {
        // Holding still feeds in zeros, so a drag that rests before release hardly flings.
        velocity_ = Lerp(velocity_, dragged / seconds, EaseWeight(DragSmoothing, seconds));
    } else if (std::abs(velocity_) > RestSpeed) {
        MoveBy(velocity_ * seconds);
        velocity_ = Lerp(velocity_, 0, EaseWeight(FlingFriction, seconds));
    }
}

void ScrollView::MoveBy(float units) {
    const float overflow = Overflow();
    const float before = std::exchange(offset_, Clamp(offset_ + units, 0, overflow));
    if (offset_ == before) return;
    // Calls a copy, so the handler may replace onScrolled while it runs.
    if (const auto scrolled = onScrolled) scrolled(Scroll());
}

void ScrollView::Stop() {
    dragging_ = false;
    velocity_ = 0;
}

}  // namespace lumora::engine
