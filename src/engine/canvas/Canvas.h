#pragma once

#include <string>

#include "engine/canvas/Widget.h"

namespace lumora::engine {

/// How many pixels a canvas unit covers.
struct CanvasScaler {
    Vec2 reference{0};        ///< The size in units that the layout was made for. Zero: a unit is a pixel.
    float matchHeight = 0;    ///< 0 keeps the reference width, 1 the height; between them it blends.
    bool bySafeArea = false;  ///< The reference stands for the safe area rather than the whole screen.
};

/// The root of a widget tree. It covers the screen for as long as it lives, over canvases of a lower sort order.
class Canvas final : public Widget {
public:
    Canvas(CanvasSystem& system, std::string canvasName, int sortOrder, CanvasScaler canvasScaler = {});
    ~Canvas() override;

    CanvasScaler scaler;

    int SortOrder() const { return sortOrder_; }
    float PixelsPerUnit() const;
    /// A child, made on first use, that always covers the part of the screen clear of notches.
    Widget& SafeArea();

private:
    WidgetFrame FrameIn(const WidgetFrame& parent) const override;
    void ArrangeChildren(Vec2 extent) override;

    int sortOrder_;
    Handle<Widget> safeArea_;
};

}  // namespace lumora::engine
