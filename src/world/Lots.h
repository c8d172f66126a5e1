#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "world/BuildingPieces.h"
#include "world/BuildingPlots.h"

namespace lumora {

struct WorldSite;

/// The name of the kitchen building's node below the world's root.
inline constexpr const char* KitchenBuildingName = "Dapur RULO • bangunan";

/// What is to stand on a lot.
struct BuildingPlan {
    BuildingStyle style;
    bool school = false;
    bool art = true;  ///< The catalogue's model may stand there.
};

/// The buildings that have builders of their own. Each builds around the origin of `lot`, facing -z; where one is
/// missing, a generic building takes its place.
struct FacilityBuilders {
    std::function<void(engine::Node& lot, std::string_view title)> school;
    std::function<void(engine::Node& lot)> cooperative;
};

/// Width and depth of the school of that name.
Vec2 SchoolSize(std::string_view title);

/// Records the finished kitchen as the first lot and joins it to its street. Throws `std::runtime_error` without one.
void RegisterRuloPlot(WorldSite& site);

/// Puts buildings on lots beside the streets, each with its apron and its ramp to the road.
class LotBuilder {
public:
    LotBuilder(WorldSite& site, FacilityBuilders facilities) : site_(site), facilities_(std::move(facilities)) {}

    /// Width and depth. For a house, those of the model that is next in turn.
    Vec2 BuildingFootprint(const BuildingPlan& plan) const;

    /// Builds at a chosen spot; the heights of `center` and `roadEntry` are taken from the ground.
    const SettlementPlot& BuildLot(const BuildingPlan& plan, bool publicBuilding, Vec3 center, Quat rotation,
                                   Vec3 roadEntry);

    /// Builds on the nearest free spot beside the street at `reference`, on the side of `preferredBack` if it can. A
    /// school goes beyond the end of its route instead. Where the catalogue's model finds no spot, a building of
    /// parts is sought a spot for, with a warning. Throws `std::runtime_error` when even that finds none.
    const SettlementPlot& BuildRoadsidePublicLot(const BuildingPlan& plan, Vec3 reference,
                                                 Vec3 preferredBack = Axis::Forward);

private:
    engine::ModelPtr CatalogueModel(const BuildingPlan& plan) const;
    const SettlementPlot* TryRoadsidePublicLot(const BuildingPlan& plan, Vec3 reference, Vec3 preferredBack);
    void Building(const BuildingPlan& plan, engine::Node& lot);
    /// The road entry of a public lot that could stand there.
    std::optional<Vec3> PublicLotEntry(const DressingFootprint& lot, std::optional<Vec3> fixedEntry) const;

    WorldSite& site_;
    FacilityBuilders facilities_;
    std::size_t houseSerial_ = 0;
};

}  // namespace lumora
