#pragma once

#include "pictures/Painter.h"

/// Servings seen from above, each painted around `at` to fill one well of a meal tray.
namespace lumora::assetgen::pictures {

// For the large wells, about 160 by 145.
void Rice(Painter& painter, Vec2 at);
void SweetSoyTempeh(Painter& painter, Vec2 at);
void TurmericChicken(Painter& painter, Vec2 at);
void GrilledTempeh(Painter& painter, Vec2 at);

// For the small wells, about 100 by 85.
void BeansAndCarrots(Painter& painter, Vec2 at);
void GreensAndCorn(Painter& painter, Vec2 at);
void CucumberAndTomato(Painter& painter, Vec2 at);
void Banana(Painter& painter, Vec2 at);
void Watermelon(Painter& painter, Vec2 at);
void OrangeSlices(Painter& painter, Vec2 at);

}  // namespace lumora::assetgen::pictures
