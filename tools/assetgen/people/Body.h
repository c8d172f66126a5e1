#pragma once

#include <vector>

#include "modelling/Decal.h"
#include "modelling/Model.h"

namespace lumora::assetgen {

/// How far a sleeve reaches from the middle of the body.
namespace Sleeves {
inline constexpr float None = 0;
inline constexpr float Short = .37f;
inline constexpr float Rolled = .53f;
inline constexpr float Long = .685f;
}  // namespace Sleeves

/// The height at which a garment ends.
namespace Hems {
inline constexpr float Hip = .76f;
inline constexpr float Knee = .54f;
inline constexpr float Calf = .3f;
inline constexpr float Boot = .24f;
inline constexpr float Ankle = .09f;
}  // namespace Hems

/// The clothes that everyone has.
struct Outfit {
    Paint skin;
    Paint shirt;
    float sleeves = Sleeves::Short;
    Paint trousers;
    float hem = Hems::Ankle;
    std::optional<Paint> socks;  ///< Or boots: whatever covers the shins below the hem.
    Paint shoes = Paints::Charcoal;
    Paint soles = shoes.Shaded(-.5f);
    float girth = 1;  ///< Of the trunk.
};

/// A grown figure in its rest pose, dressed piece by piece.
class Body {
public:
    explicit Body(const Outfit& outfit);

    /// Adds a head or what it wears.
    Body& Topped(const Shape& head);
    /// Prints on the chest or the back of the outermost garment.
    Body& Print(Side side, const Marks& marks);
    /// Fixes something rigid to the trunk.
    Body& Wear(const Shape& shape);

    Body& Collar(const Paint& paint);
    Body& Belt(const Paint& paint, const Paint& buckle);
    Body& Vest(const Paint& paint);
    /// A skirt, a sarong or the tail of a tunic.
    Body& Skirt(const Paint& paint, float hem, const Paint& border);
    Body& Apron(const Paint& paint);
    /// The part of a headscarf that falls over the shoulders.
    Body& Shawl(const Paint& paint);
    Body& Epaulettes(const Paint& paint);
    Body& Backpack(const Paint& paint);

    /// The skin at `scale` times its size, with the head enlarged by `headScale` on top of that.
    std::vector<SkinPart> Skin(float scale, float headScale) const;

private:
    /// The trunk between two heights, widened by `margin`.
    Shape Trunk(float bottom, float top, float margin, const Paint& paint) const;

    float girth_;
    Shape head_, torso_, arms_, legs_, skirt_;
    Shape outermost_;  // of the garments on the trunk
};

}  // namespace lumora::assetgen
