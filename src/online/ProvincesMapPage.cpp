/*
 * Draws the map page and holds the arithmetic that places its pins. Each province's location is
 * projected to a dot on the card, then a pin is put on or near the dot, clear of the pins placed
 * before it. Connectors and dots are added first and the buttons after them. Pin colours compare
 * the provinces in the chosen category on a logarithmic scale. Points are reckoned with y upward
 * and turned to the toolkit's downward y just when a box is made.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "online/IndonesiaMap.h"
#include "online/OnlinePageWidgets.h"
#include "online/OnlinePages.h"
#include "online/ProvinceCatalog.h"
#include "online/ProvincesMap.h"

namespace lumora {
namespace Palette {
inline constexpr Color MapCard = ColorOf("132B40");
inline constexpr Color MapHeading = ColorOf("DBE8EE");
inline constexpr Color NeighbourLand = ColorOf("233E50");
inline constexpr Color IndonesiaLand = ColorOf("315E6B");
inline constexpr Color Connector = ColorOf("7996A6");
inline constexpr Color ProvinceDot = ColorOf("D9E9EB");
inline constexpr Color PinEmpty = ColorOf("345667");
inline constexpr Color PinFull = ColorOf("39856C");
inline constexpr Color PinUnknown = ColorOf("354457");
}  // namespace Palette

namespace {

// The frame that pins stay inside, in card units.
constexpr float PinLeft = 24, PinRight = 842, PinBottom = -319, PinTop = -53;
// 144 / 6 gives 24 steps to each side, so the search looks at up to 49 x 49 = 2401 points. The
// reach holds for each axis by itself.
constexpr float PinReach = 144, PinStep = 6;
// Larger than the pin's size of 36 x 30 by 4 on each axis, so two pins keep a gap of at least 4
// units on one of them.
constexpr Vec2 PinClearance{40, 34};  // no other pin's centre comes closer on both axes
constexpr Vec2 PinSize{36, 30};
// The map graphics' top left corner in the card, y upward, and their size.
constexpr Vec2 MapCorner{18, -38};
constexpr Vec2 MapSize{830, 290};

// Both points are in card units with y upward: the anchor is the true location, the label the
// centre of the pin. The province points into the catalogue's table.
struct PlacedProvince {
    const ProvinceDefinition* province;
    Vec2 anchor;
    Vec2 label;
};

// The figure of the chosen category, with a negative one counted as 0.
std::int64_t ValueOf(const ProvinceOccupancy& entry, bool portions) {
    return std::max<std::int64_t>(portions ? entry.deliveredPortions : entry.balance, 0);
}

/// A card point, y upward, as a box of the toolkit's, y downward.
Rect CenteredBox(Vec2 center, Vec2 size) {
    // The centre (100, -50) with the pin's size of 36 x 30 gives a box at (82, 35): 100 - 18
    // across, and 50 - 15 down from the top.
    return {center.x - size.x / 2, -center.y - size.y / 2, size.x, size.y};
}

/// From longitude and latitude to the map graphics' units, y upward from their bottom left corner.
using MapProjection = std::function<Vec2(Vec2)>;

/// The neighbouring land, then Indonesia above it.
MapProjection AddLand(Widget& card) {
    // The box wants y downward, so the corner's -38 becomes 38 below the card's top.
    const Rect box{MapCorner.x, -MapCorner.y, MapSize.x, MapSize.y};
    auto& neighbours = Box<IndonesiaMapGraphic>(card, "Daratan tetangga Indonesia", box);
    neighbours.SetContextLand(true);
    neighbours.color = Palette::NeighbourLand;
    auto& indonesia = Box<IndonesiaMapGraphic>(card, "Garis pantai Indonesia", box);
    indonesia.color = Palette::IndonesiaLand;
    // The function refers to the graphic, so it must not be called once the card's children are
    // gone.
    return [&indonesia](Vec2 location) {
        const Rect frame = indonesia.Frame().rect;
        // Measures from the frame's left and its Max().y, the corner that MapCorner places on the
        // card. A point 100 to the right of it and 50 below is (100, -50), and adding MapCorner
        // gives (118, -88) in card units.
        return indonesia.Project(location) - Vec2(frame.x, frame.Max().y);
    };
}

}  // namespace

Image& MultiplayerMapLine(Widget& parent, Vec2 from, Vec2 to, float width, Color color, std::string name) {
    // The bar is as long as the way, sits at its middle and is turned to its angle. From (0, 0) to
    // (30, -40) it is 50 long, centred on (15, -20) and turned by about -53 degrees.
    const Vec2 way = to - from;
    Image& bar = parent.Add<Image>(std::move(name));
    bar.anchorMin = bar.anchorMax = Anchor::TopLeft;
    bar.position = (from + to) / 2.f;
    bar.size = {Length(way), width};
    bar.rotation = Degrees(std::atan2(way.y, way.x));
    bar.color = color;
    return Passive(bar);
}

std::map<std::string, ProvinceOccupancy> MultiplayerProvinceOccupancy(const MultiplayerUiView& view) {
    std::map<std::string, ProvinceOccupancy> byCode;
    for (const ProvinceOccupancy& entry : view.Provinces) {
        if (!entry.provinceId.empty()) byCode.insert_or_assign(entry.provinceId, entry);
    }
    return byCode;
}

Vec2 FindMultiplayerPinLabel(Vec2 anchor, std::span<const Vec2> occupied) {
    float bestScore = std::numeric_limits<float>::max();
    std::optional<Vec2> best;
    const int steps = static_cast<int>(PinReach / PinStep);
    // Rows run from the lowest up and columns from the left. Since a later point must be strictly
    // nearer to win, equal distances go to the lower and then the leftmost one.
    for (int row = -steps; row <= steps; ++row) {
        // Clamping moves points outside the frame onto its edge, so a dot beyond the frame still
        // gets a pin: from y = -40 the middle row lands on -53. The score is taken after clamping
        // and so is the real squared distance.
        const float y = Clamp(anchor.y + row * PinStep, PinBottom, PinTop);
        for (int column = -steps; column <= steps; ++column) {
            const float x = Clamp(anchor.x + column * PinStep, PinLeft, PinRight);
            const float score = Square(x - anchor.x) + Square(y - anchor.y);
            // Tested before the search through the occupied points, which is then skipped for
            // points that could not win anyway.
            if (score >= bestScore) continue;
            // A point is blocked only when another pin is too near on both axes; 40 or more apart
            // sideways is enough even at the same height.
            const bool free = std::ranges::none_of(occupied, [&](Vec2 other) {
                return std::abs(x - other.x) < PinClearance.x && std::abs(y - other.y) < PinClearance.y;
            });
            if (!free) continue;
            bestScore = score;
            best = Vec2(x, y);
        }
    }
    if (!best) throw std::runtime_error("No clear Indonesia province label position.");
    return *best;
}

float MultiplayerPinShare(std::int64_t value, std::int64_t top) {
    // Adding 1 makes a value of 0 give a share of 0, and a top of at least 1 keeps the divisor
    // from being zero. With a top of 9999, a value of 99 gives log 100 / log 10000 = 0.5.
    const double share = std::log(static_cast<double>(std::max<std::int64_t>(value, 0)) + 1) /
                         std::log(static_cast<double>(std::max<std::int64_t>(top, 1)) + 1);
    return Clamp(static_cast<float>(share), 0, 1);
}

void OnlinePages::SetMultiplayerMapCategory(MultiplayerRankCategory category) {
    // The loaded rows rank the former category, so they are dropped when it changes. Choosing the
    // same category again keeps them.
    if (category != view_->RankingCategory) view_->RankingRows.clear();
    view_->RankingCategory = category;
    Open(MultiplayerPage::Provinces);
}

void OnlinePages::BuildMultiplayerProvinces() {
    const MultiplayerUiView& view = View();
    const bool portions = view.RankingCategory == MultiplayerRankCategory::DeliveredPortions;
    Image& page =
        MultiplayerShell("Peta Indonesia", "Jelajahi 38 provinsi dan lihat ranking pengelola di setiap daerah.", true);
    using enum MultiplayerRankCategory;
    MultiplayerButton(
        ui_, page, "Peta kategori porsi", "Porsi tersalur", {35, 257}, 421,
        [this] { SetMultiplayerMapCategory(DeliveredPortions); }, true, portions);
    MultiplayerButton(
        ui_, page, "Peta kategori saldo", "Saldo RULO", {480, 257}, 421,
        [this] { SetMultiplayerMapCategory(RuloBalance); }, true, !portions);

    Image& card = UtilityCard(page, "Peta geografis Indonesia", {35, 323, 866, 340});
    card.color = Palette::MapCard;
    MultiplayerText(ui_, card, "INDONESIA · 38 PROVINSI", 13, {18, 10, 340, 22}, Palette::MapHeading, Bold);
    MultiplayerText(ui_, card,
                    std::string("Pin hijau lebih terang = ") + (portions ? "porsi lebih tinggi" : "saldo lebih tinggi"),
                    12, {402, 10, 446, 22}, Palette::UtilityMuted, Regular, Align::TopRight);

    const MapProjection project = AddLand(card);

    const std::map<std::string, ProvinceOccupancy> occupancy = MultiplayerProvinceOccupancy(view);
    // The best value sets the bright end of the colour scale, so it must be known before a pin is
    // coloured.
    std::int64_t top = 0;
    for (const auto& [code, entry] : occupancy) top = std::max(top, ValueOf(entry, portions));
    top = std::max<std::int64_t>(top, 1);

    std::vector<PlacedProvince> placed;
    std::vector<Vec2> labels;
    // Places are handed out in the catalogue's order: an earlier province gets the nearer spot and
    // a later one gives way. Reordering the catalogue can therefore move pins.
    for (const ProvinceDefinition& province : ProvinceCatalog::All) {
        const std::optional<Vec2> location = IndonesiaMapGeography::TryProvinceLocation(province.id);
        // A province without a known location gets neither dot nor pin, but the ranking picker
        // still lists it.
        if (!location) continue;
        const Vec2 anchor = project(*location) + MapCorner;
        const Vec2 label = FindMultiplayerPinLabel(anchor, labels);
        // Only pin centres count as occupied, so a pin may cover another province's dot.
        labels.push_back(label);
        placed.push_back({&province, anchor, label});
    }

    // A pass of its own, before the buttons, so that no connector or dot is laid over a pin.
    for (const PlacedProvince& place : placed) {
        // The limit is a squared distance: a pin within 2 units of its dot needs no connector. One
        // step of the grid, 6 units, already gives 36 and draws one.
        if (LengthSquared(place.label - place.anchor) > 4) {
            MultiplayerMapLine(card, place.anchor, place.label, 1, Palette::Connector,
                               fmt::format("Penghubung provinsi {}", place.province->id));
        }
        Named(Passive(Panel(card, CenteredBox(place.anchor, Vec2(5)), Palette::ProvinceDot)),
              fmt::format("Lokasi geografis {}", place.province->id));
    }

    // Pins keep their colours when they cannot be pressed; this switches just the buttons.
    const bool pinsWork = view.Connected && view.SignedIn && !view.Busy;
    for (const PlacedProvince& place : placed) {
        const ProvinceDefinition& province = *place.province;
        Color color = Palette::PinUnknown;
        const auto entry = occupancy.find(std::string(province.id));
        // The chosen province is marked even without a connection. Otherwise a shade needs both a
        // connection and an entry: an entry of 0 gets PinEmpty, while a missing one stays
        // PinUnknown.
        if (province.id == view.RankingProvinceId) {
            color = Palette::Orange;
        } else if (view.Connected && entry != occupancy.end()) {
            color =
                Lerp(Palette::PinEmpty, Palette::PinFull, MultiplayerPinShare(ValueOf(entry->second, portions), top));
        }
        Button& pin = Named(ui_.Btn(
                                card, province.id, CenteredBox(place.label, PinSize),
                                [this, &province] { OpenMultiplayerProvince(province); }, color),
                            fmt::format("Pin provinsi {}", province.id));
        Label& code = *pin.Caption();
        code.fontSize = 13;
        // Leaves a margin of 2 units on each side of the 36 x 30 pin.
        code.Place({2, 2, 32, 26});
        SetEnabled(pin, pinsWork);
    }

    MultiplayerButton(
        ui_, page, "Cari provinsi ranking", "Cari provinsi · daftar 38 daerah", {35, 677}, 421,
        [this] { ShowMultiplayerRankingProvincePicker(); }, true, false);
    MultiplayerText(ui_, page, "Pilih kode pin untuk membuka ranking.\nCari nama provinsi melalui daftar daerah.", 14,
                    {480, 675, 421, 51}, Palette::UtilityMuted);
    // While a request is running the button says so and cannot start another.
    MultiplayerButton(ui_, page, "Peta muat ulang", view.Busy ? "Memuat…" : "Muat ulang", {35, 742}, 421,
                      actions_.Refresh, !view.Busy, false);
    MultiplayerButton(
        ui_, page, "Peta kembali", "Kembali", {480, 742}, 421, [this] { ShowMultiplayerHome(); }, true, false);
}

}  // namespace lumora
