#pragma once

#include "modelling/Decal.h"

/// Faces, hair and headwear, in the space of a grown figure. A head is the sum of a `Head` and what it wears.
namespace lumora::assetgen {

enum class Mood { Smiling, Laughing, Stern };

struct Features {
    Paint skin;
    Mood mood = Mood::Smiling;
    bool lashes = false;
    Marks extras;  ///< Such as a `Moustache`.
};

Shape Head(const Features& features);

Marks Moustache(const Paint& paint);
Marks Spectacles(const Paint& frame);
Marks Sunglasses();

/// Parted at the side; brings the figure to its full height.
Shape ShortHair(const Paint& paint);
/// What shows of short hair under a hat.
Shape CroppedHair(const Paint& paint);
Shape Pigtails(const Paint& paint, const Paint& ribbons);

/// The part of a headscarf that frames the face; see `Body::Shawl` for the rest.
Shape Headscarf(const Paint& paint);
/// The brimless velvet cap.
Shape Peci(const Paint& paint);
/// The farmer's cone of woven bamboo.
Shape Caping();
Shape ChefHat();
Shape BaseballCap(const Paint& crown, const Paint& front, const Paint& visor);
/// A uniform's cap with a wide top and a badge.
Shape PeakedCap(const Paint& crown, const Paint& band);
Shape Beret(const Paint& paint);
Shape Beanie(const Paint& paint);
Shape Headband(const Paint& paint);
/// A cloth over nose and mouth.
Shape FaceMask(const Paint& paint);

}  // namespace lumora::assetgen
