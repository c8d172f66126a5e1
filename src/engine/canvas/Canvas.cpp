/*
 * Roots a widget tree in the screen: it enlists with the canvas system for its lifetime and
 * converts between pixels and layout units.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"

namespace lumora::engine {

Canvas::Canvas(CanvasSystem& system, std::string canvasName, int sortOrder, CanvasScaler canvasScaler)
    : scaler(canvasScaler), sortOrder_(sortOrder) {
    name = std::move(canvasName);
    system_ = &system;
    system.Enlist(*this);
}

Canvas::~Canvas() {
    System().Dismiss(*this);
}

float Canvas::PixelsPerUnit() const {
    if (scaler.reference.x <= 0 || scaler.reference.y <= 0) return 1;
    const Vec2 pixels = scaler.bySafeArea ? System().SafeArea().Size() : System().ScreenSize();
    const Vec2 ratio = glm::max(pixels, Vec2(1)) / scaler.reference;
    // For a reference of 1920 x 1080 on a 2400 x 1080 screen the ratios are 1.25 and 1. A
    // `matchHeight` of 0 gives 1.25, 1 gives 1, and 0.5 about 1.12.
    return std::pow(ratio.x, 1 - scaler.matchHeight) * std::pow(ratio.y, scaler.matchHeight);
}

Widget& Canvas::SafeArea() {
    if (!safeArea_) safeArea_ = Add("Safe area");
    return *safeArea_;
}

WidgetFrame Canvas::FrameIn(const WidgetFrame&) const {
    const float pixelsPerUnit = PixelsPerUnit();
    return {.rect = Rect::Between(Vec2(0), System().ScreenSize() / pixelsPerUnit), .axes = glm::mat2(pixelsPerUnit)};
}

void Canvas::ArrangeChildren(Vec2) {
    if (!safeArea_) return;
    // Anchors are fractions of the canvas, so pixels divided by pixels will do, whatever the
    // scale.
    safeArea_->anchorMin = System().SafeArea().Min() / System().ScreenSize();
    safeArea_->anchorMax = System().SafeArea().Max() / System().ScreenSize();
}

}  // namespace lumora::engine
