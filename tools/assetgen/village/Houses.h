#pragma once

#include "village/Joinery.h"
#include "village/Roofs.h"

/// The homes of the village. Each kind stretches to the width of its style.
namespace lumora::assetgen {

struct HouseStyle {
    float width;  ///< Of the walls' footprint, 6 to 9 m.
    Paint wall;
    Paint accent;  ///< Doors, shutters and skirting.
    Roofing roofing;
    float depth = 7;  ///< Of the footprint, porch included.
};

/// A hip roof over the rooms and a railed veranda.
Building VerandaHouse(const HouseStyle& style);
/// A gable to the street with a smaller one over the porch.
Building GabledHouse(const HouseStyle& style);
/// The Javanese timber house under a steep crown on a wide skirt of roof.
Building JogloHouse(const HouseStyle& style);
/// A boarded house on stilts with crossed barge boards.
Building StiltHouse(const HouseStyle& style);
/// A home with a small shop counter under a striped awning.
Building WarungHouse(const HouseStyle& style);
/// Two storeys with a balcony.
Building BalconyHouse(const HouseStyle& style);
/// A neighbourhood prayer house with a tiered roof and a small dome.
Building PrayerHouse(const HouseStyle& style);

/// The house of that kind with its walls drawn in so far that the whole of it, eaves included, takes the style's width
/// and depth: the ground that a lot gives it.
Building Fitted(Building (*kind)(const HouseStyle&), HouseStyle style);

/// The building with a tree at each back corner, leaning away from it, and bushes along its sides. Either tree may be
/// empty. All keep so close that they stay off a sidewalk behind the lot.
Building UnderTrees(Building building, const Shape& left, const Shape& right);

}  // namespace lumora::assetgen
