#pragma once

#include <functional>

#include "engine/canvas/Widget.h"

namespace lumora::engine {

/// A clipped column of rows that scrolls up and down by wheel, drag and fling, and stops at both ends.
class ScrollView : public Widget {
public:
    float spacing = 8;       ///< Units between rows.
    float sensitivity = 30;  ///< Units per line of the wheel, which turns three lines a notch.

    /// The player moved it; the argument is `Scroll()`.
    std::function<void(float)> onScrolled;

    /// The parent of the rows. They are stacked from the top at their own `size.y` and stretched to the full width.
    Widget& Content() const { return *content_; }

    /// 1 at the top, and whenever all rows fit; 0 at the bottom.
    float Scroll() const;
    /// Raises nothing. Call it after adding the rows.
    void SetScroll(float scroll);

    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { dragging_ = false; }
    void OnPointerCancel() override { Stop(); }
    bool OnWheel(float notches) override;

protected:
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void Update(float seconds) override;
    void ArrangeChildren(Vec2 extent) override;

private:
    /// Units by which the rows are higher than the view.
    float Overflow() const;
    void MoveBy(float units);
    void Stop();

    Handle<Widget> content_;
    float offset_ = 0;    // units scrolled down from the top
    float velocity_ = 0;  // units a second
    float dragged_ = 0;   // units in this frame
    bool dragging_ = false;
};

}  // namespace lumora::engine
