/*
 * Pictograms are put together from simple shapes on a grid of 32 units, with y running downward.
 * WritePictograms walks a table of names and builder functions, calls each builder once and saves
 * the filled figure as a PNG of its own. They are filled in one flat white, so parts that must
 * read as separate are set apart by cut gaps, not by shade. Since + and - work from left to right,
 * the order of the terms decides what a cut removes.
 */
#include <fmt/format.h>

#include "pictures/Painter.h"
#include "pictures/Pictures.h"

namespace lumora::assetgen::pictures {
namespace {

/// The design grid and the line width of the pictograms that the interface draws itself.
constexpr float Grid = 32;
constexpr float Pen = 2.6f;
constexpr float Pixels = 128;
constexpr Vec2 Middle{16, 16};

Figure Cross(Vec2 center, float reach, float width, float degrees) {
    return (Line({{-reach, 0}, {reach, 0}}, width) + Line({{0, -reach}, {0, reach}}, width)).Placed(center, degrees);
}

// Measures hang on the head's radius: with 5.1 the shoulders begin 1.35 * 5.1 = 6.9 below the
// head's centre, which leaves a gap of 1.8 under the head. The box cuts the shoulder disc flat at
// 3.3 radii.
Figure Bust(Vec2 head, float size) {
    const Figure shoulders = Disc({0, size * 3.2f}, size * 1.85f) & Box({-size * 2, 0}, {size * 2, size * 3.3f});
    return (Disc({0, 0}, size) + shoulders).Moved(head);
}

Figure NewGame() {
    return Disc(Middle, 12).Outline(Pen) + Cross(Middle, 6, 3.2f, 0);
}

Figure Settings() {
    Figure gear = Disc(Middle, 10.2f);
    // The tooth starts at 8, inside the body's radius of 10.2, so that no slit opens between them.
    const Figure tooth = Polygon({{8, -2.6f}, {13, -1.4f}, {13, 1.4f}, {8, 2.6f}}).Grown(0.8f);
    for (float degrees = 0; degrees < 360; degrees += 45) gear = gear + tooth.Placed(Middle, degrees);
    return gear - Disc(Middle, 4.8f);
}

Figure Guide() {
    // `side` mirrors the page about x = 0, and the final move puts that line on the grid's middle.
    // The inner edges lie 2 from it, or 1 after growing, so a gap of 2 units remains between the
    // pages.
    const auto page = [](float side) {
        const Figure sheet = Polygon({{side * 2, 8.5f},
                                      {side * 6, 6.3f},
                                      {side * 13, 6},
                                      {side * 13, 24},
                                      {side * 6, 24.3f},
                                      {side * 2, 26.5f}});
        const Figure line = Line({{side * 5, 11.8f}, {side * 10.4f, 11}}, 1.6f);
        return (sheet.Grown(1) - line - line.Moved({0, 4}) - line.Moved({0, 8})).Moved({16, 0});
    };
    return page(-1) + page(1);
}

Figure Credits() {
    std::vector<Vec2> star;
    // Even points lie at 13 and odd ones at 6, in steps of 36 degrees from the top. The star
    // reaches 13 up but only 10.5 down, hence the centre at 17: it spans 4 to 27.5 before growing.
    for (int i = 0; i < 10; ++i) star.push_back(Polar(i % 2 == 0 ? 13 : 6, static_cast<float>(i) * 36 - 90));
    return Polygon(star).Grown(1.2f).Moved({16, 17});
}

Figure Quit() {
    // The arc covers 284 degrees and leaves 76 open, centred on the top, where the bar comes down.
    return Arc({16, 17}, 11, -52, 232, 3.2f) + Line({{16, 4}, {16, 16}}, 3.2f);
}

Figure Skip() {
    return Polygon({{7, 7}, {20, 16}, {7, 25}}).Grown(1.2f) + Line({{25, 7.5f}, {25, 24.5f}}, 3.6f);
}

Figure Save() {
    const Figure disk = Polygon({{6, 6}, {22, 6}, {26, 10}, {26, 26}, {6, 26}}).Grown(2);
    // Both windows are cut before the shutter and the label's line are added; otherwise the cuts
    // would take these away too.
    return disk - Box({9, 6.5f}, {21, 13}, 1) - Box({8.5f, 17}, {23.5f, 25.5f}, 1.2f) +
           Box({16.5f, 5}, {19, 11.3f}, 0.5f) + Line({{12, 21.2f}, {20, 21.2f}}, 1.8f);
}

Figure SaveMenu() {
    return Line({{5, 19}, {5, 27}, {27, 27}, {27, 19}}, 3) + Line({{16, 4.5f}, {16, 20}}, 3) +
           Line({{10, 14.5f}, {16, 20.5f}, {22, 14.5f}}, 3);
}

Figure Summary() {
    return Box({4, 4}, {14.5f, 18}, 2) + Box({17.5f, 4}, {28, 11}, 2) + Box({4, 21}, {14.5f, 28}, 2) +
           Box({17.5f, 14}, {28, 28}, 2);
}

Figure Production() {
    const Figure steam = Curve({{0, 12}, {-4, 8.5f}, {4, 7}, {0, 3.5f}}, 2.2f);
    const Figure bowl = (Disc({16, 15}, 13) & Box({0, 15.5f}, {32, 32})) + Box({10.5f, 25}, {21.5f, 29.5f}, 1.2f);
    return bowl + steam.Moved({10, 0}) + steam.Moved({16, 0}) + steam.Moved({22, 0});
}

Figure Equipment() {
    const Figure head = Disc({9, 0}, 7.2f) - Box({7.5f, -2.7f}, {18, 2.7f}, 1.2f);
    return (head + Line({{-13, 0}, {4, 0}}, 6) - Disc({-12.7f, 0}, 1.3f)).Placed(Middle, -45);
}

Figure Finance() {
    const Figure clasp = Box({20, 15.5f}, {30, 22}, 3);
    const Figure wallet = Box({3, 10}, {28, 27.5f}, 3) - clasp.Grown(1.5f);
    return wallet + (clasp - Disc({23.6f, 18.75f}, 1.4f)) + Polygon({{8, 7.7f}, {22, 3.6f}, {23.3f, 7.7f}}).Grown(0.7f);
}

Figure Employees() {
    const Figure front = Bust({12, 10.2f}, 5.1f);
    // The rear bust loses the front one's shape grown by 1.6, which keeps a clear rim between
    // them.
    return front + (Bust({22.5f, 13.4f}, 4.1f) - front.Grown(1.6f));
}

Figure Back() {
    return Line({{6, 16}, {27, 16}}, 3.4f) + Line({{14.5f, 7}, {5.5f, 16}, {14.5f, 25}}, 3.4f);
}

Figure Report() {
    const Figure clip = Box({11, 2}, {21, 7.5f}, 2);
    return (Box({6.3f, 5.5f}, {25.7f, 28.5f}, 2).Outline(Pen) - clip.Grown(1.2f)) + clip +
           Line({{11.3f, 23.5f}, {11.3f, 20}}, 2.8f) + Line({{16, 23.5f}, {16, 16.5f}}, 2.8f) +
           Line({{20.7f, 23.5f}, {20.7f, 12.5f}}, 2.8f);
}

Figure Chevron() {
    return Line({{12, 6.5f}, {21.5f, 16}, {12, 25.5f}}, 3.8f);
}

Figure Close() {
    return Cross(Middle, 12, 3.8f, 45);
}

Figure Wash() {
    const Figure drop = Disc({13, 20}, 9) + Polygon({{13, 4}, {19.5f, 15.2f}, {6.5f, 15.2f}}).Grown(0.9f);
    return (drop - Arc({13, 20}, 5.4f, 100, 175, 1.8f)) + Disc({25.5f, 8}, 3.4f).Outline(1.8f) + Disc({27, 17}, 2);
}

// The name becomes the file name under UI/GameIcons. The order has no effect on the pictures,
// since each gets its own Painter.
constexpr std::pair<std::string_view, Figure (*)()> Pictograms[] = {
    {"NewGame", NewGame},     {"Settings", Settings}, {"Guide", Guide},
    {"Credits", Credits},     {"Quit", Quit},         {"Skip", Skip},
    {"SaveMenu", SaveMenu},   {"Summary", Summary},   {"Production", Production},
    {"Equipment", Equipment}, {"Finance", Finance},   {"Employees", Employees},
    {"Back", Back},           {"Report", Report},     {"Chevron", Chevron},
    {"Close", Close},         {"Wash", Wash},         {"Save", Save},
};

}  // namespace

void WritePictograms(const Pack& pack) {
    for (const auto& [name, figure] : Pictograms) {
        // Clear white, so that filtering leaves no dark fringe.
        Painter painter({Grid, Grid}, Pixels / Grid, Colors::White.WithAlpha(0));
        painter.Fill(figure(), Colors::White);
        painter.Save(pack, fmt::format("UI/GameIcons/{}", name));
    }
}

}  // namespace lumora::assetgen::pictures
