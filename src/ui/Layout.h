#pragma once

#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/Palette.h"

/// Placing widgets. Units are those of a safe area 1600 wide. A box is {x, y, width, height} from the parent's top left
/// corner with y downward; an anchored position has y up. Each template makes any kind of widget.
namespace lumora {

using engine::Align;
using engine::Button;
using engine::Control;
using engine::Handle;
using engine::Image;
using engine::Label;
using engine::Widget;
namespace Anchor = engine::Anchor;

/// With anchor and pivot on the same point.
template <class T = Widget>
T& At(Widget& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    T& widget = parent.Add<T>(std::move(name));
    widget.Pin(anchor, position);
    widget.size = size;
    return widget;
}

template <class T = Widget>
T& Box(Widget& parent, std::string name, const Rect& box) {
    return At<T>(parent, std::move(name), Anchor::TopLeft, {box.x, -box.y}, box.Size());
}

template <class T = Widget>
T& Stretch(Widget& parent, std::string name) {
    T& widget = parent.Add<T>(std::move(name));
    widget.Stretch();
    return widget;
}

/// Gives an image or a control the rounded background.
template <std::derived_from<Image> T>
T& Bg(T& image, Color color) {
    image.shape = engine::Shape::Rounded;
    image.color = color;
    return image;
}

template <class T>
T& Named(T& widget, std::string name) {
    widget.name = std::move(name);
    return widget;
}

/// Lets pointers pass through the widget itself.
template <class T>
T& Passive(T& widget) {
    widget.pointerTarget = false;
    return widget;
}

template <class T>
T& Hidden(T& widget) {
    widget.SetActive(false);
    return widget;
}

/// A rounded rectangle that stops pointers.
Image& Panel(Widget& parent, const Rect& box, Color color);
Image& Panel(Widget& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color);

/// A disc, or a thin ring, measured from the parent's centre. Pointers pass through it.
Image& ControlImage(Widget& parent, std::string name, Vec2 position, float diameter, Color color,
                    engine::Shape shape = engine::Shape::Disc);

/// Makes an image show a picture in its own proportions. Pointers pass through it.
Image& ShowPicture(Image& image, std::shared_ptr<const engine::Texture> picture, Color tint = Palette::White);

/// A card of a dark page.
Image& UtilityCard(Widget& parent, std::string name, const Rect& box);

/// Lowers the font size until the text fits on its lines unwrapped, but not below `minimumSize`.
Label& FitValueText(Label& text, int minimumSize = 13);

}  // namespace lumora
