#pragma once

#include <string_view>
#include <vector>

#include "Pack.h"
#include "core/Color.h"
#include "pictures/Figure.h"

namespace lumora::assetgen::pictures {

/// A picture being painted with smooth-edged figures, each over those before it. Light falls from the upper left.
class Painter {
public:
    enum class Edges { Cut, Wrapped };

    /// `size` is in the figures' units, and `scale` the pixels to a unit.
    Painter(Vec2 size, float scale, Color ground, Edges edges = Edges::Cut);

    /// `blur` is the width of the edge.
    void Fill(const Figure& figure, Color color, float blur = 0);
    /// Blends from the figure's top to its bottom.
    void Fill(const Figure& figure, Color top, Color bottom);
    /// Fills a figure that bulges over `bevel` from its edge: `lit` toward the light, `shaded` away from it.
    void Mould(const Figure& figure, Color lit, Color shaded, float bevel);
    /// The soft shadow of a figure that lies `height` above what is painted.
    void Shadow(const Figure& figure, float height, float opacity = 0.35f);

    /// As a PNG; `path` has no extension.
    void Save(const Pack& pack, std::string_view path) const;

private:
    template <class Brush>
    void Cover(const Figure& figure, float blur, Brush brush);

    float scale_;
    Vec2i size_;
    Edges edges_;
    std::vector<Color> pixels_;
};

}  // namespace lumora::assetgen::pictures
