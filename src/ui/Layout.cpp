/*
 * Builds recurring pieces of the interface by chaining the header's templates, where each step
 * returns the widget it was given so that the next can go on with it.
 */
#include "ui/Layout.h"

namespace lumora {

Image& Panel(Widget& parent, const Rect& box, Color color) {
    return Bg(Box<Image>(parent, "Panel", box), color);
}

Image& Panel(Widget& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color) {
    return Bg(At<Image>(parent, std::move(name), anchor, position, size), color);
}

Image& ControlImage(Widget& parent, std::string name, Vec2 position, float diameter, Color color, engine::Shape shape) {
    Image& image = At<Image>(parent, std::move(name), Anchor::Center, position, Vec2(diameter));
    image.shape = shape;
    image.color = color;
    return Passive(image);
}

Image& ShowPicture(Image& image, std::shared_ptr<const engine::Texture> picture, Color tint) {
    image.shape = engine::Shape::Rectangle;
    image.picture = std::move(picture);
    image.keepAspect = true;
    image.color = tint;
    return Passive(image);
}

Image& UtilityCard(Widget& parent, std::string name, const Rect& box) {
    Image& card = Named(Panel(parent, box, Palette::UtilityCard), std::move(name));
    card.outline = engine::Effect{Palette::UtilityEdge, {0.7f, -0.7f}};
    return Passive(card);
}

// Goes down one size at a time: from 15 with a minimum of 13 it tests 15 and 14, then stops at 13
// untested. A text already at or below the minimum keeps its size.
Label& FitValueText(Label& text, int minimumSize) {
    while (text.fontSize > minimumSize && !text.Fits(1)) --text.fontSize;
    return text;
}

}  // namespace lumora
