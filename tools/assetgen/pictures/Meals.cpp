/*
 * Paints a picture of each meal: a checked cloth, a tray over it, and then one dish in each well.
 * Dishes and wells are matched by index alone, so the order in a meal must follow the order of the
 * wells.
 */
#include <array>

#include "pictures/Dishes.h"
#include "pictures/Pictures.h"

namespace lumora::assetgen::pictures {
namespace {

constexpr Vec2 Size{400, 300};
// Pixels per unit: the pictures come out at 640 by 480.
constexpr float Scale = 1.6f;

/// The five wells of a school meal tray: three small ones behind two large ones.
constexpr std::array<Rect, 5> Wells{{
    {30, 28, 107, 88},
    {146.5f, 28, 107, 88},
    {263, 28, 107, 88},
    {30, 126, 160, 146},
    {200, 126, 170, 146},
}};

// The first three dishes go into small wells and the last two into large ones. All five must be
// given, as WriteMeals calls every entry.
struct Meal {
    std::string_view path;
    Color cloth;
    std::array<void (*)(Painter&, Vec2), Wells.size()> dishes;
};

constexpr Meal Meals[] = {
    {"UI/FoodMenus/TempeKecap",
     Color::Rgb(0xE8843C),
     {BeansAndCarrots, CucumberAndTomato, Banana, Rice, SweetSoyTempeh}},
    {"UI/FoodMenus/AyamKunyit",
     Color::Rgb(0x2E9C8C),
     {GreensAndCorn, CucumberAndTomato, Watermelon, Rice, TurmericChicken}},
    {"UI/FoodMenus/TempePanggang",
     Color::Rgb(0xD4503E),
     {GreensAndCorn, OrangeSlices, BeansAndCarrots, Rice, GrilledTempeh}},
};

void PaintCheckedCloth(Painter& painter, Color color) {
    constexpr float Stripe = 20;
    // Stripes alternate with gaps of the same width, starting half a stripe outside. Where two
    // cross, the coats add up to 1 - 0.55 * 0.55, about 70 percent. Running to the width covers
    // the smaller height as well.
    for (float start = -Stripe / 2; start < Size.x; start += 2 * Stripe) {
        painter.Fill(Box({start, -1}, {start + Stripe, Size.y + 1}), color.WithAlpha(0.45f));
        painter.Fill(Box({-1, start}, {Size.x + 1, start + Stripe}), color.WithAlpha(0.45f));
    }
}

void PaintTray(Painter& painter) {
    const Figure tray = Box({15, 13}, Size - Vec2(15, 13), 30);
    painter.Shadow(tray, 5, 0.45f);
    painter.Mould(tray, Colors::White, Color::Rgb(0x7E8C94), 5);
    // Five units smaller than the tray, so the moulded edge stays visible as a rim.
    painter.Fill(tray.Grown(-5), Color::Rgb(0xEDF2F4), Color::Rgb(0xCCD6DB));
    for (const Rect& rect : Wells) {
        const Figure well = Box(rect.Min(), rect.Max(), 20);
        painter.Fill(well.Grown(1.3f), Color::Rgb(0xFAFDFF));
        // A hollow is a bulge with light and shade exchanged.
        painter.Mould(well, Color::Rgb(0x94A3AC), Color::Rgb(0xF4F8FA), 11);
    }
}

}  // namespace

void WriteMeals(const Pack& pack) {
    for (const Meal& meal : Meals) {
        Painter painter(Size, Scale, Color::Rgb(0xFFF4DE));
        PaintCheckedCloth(painter, meal.cloth);
        PaintTray(painter);
        // The first well's centre, for example, is (83.5, 72).
        for (std::size_t i = 0; i < Wells.size(); ++i) meal.dishes[i](painter, Wells[i].Center());
        painter.Save(pack, meal.path);
    }
}

}  // namespace lumora::assetgen::pictures
