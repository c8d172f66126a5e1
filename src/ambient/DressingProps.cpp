/*
 * Decides whether a prop may stand at a point, stands it there, and later merges the props of a
 * sector into few meshes. `Prepare` must come first, as it fills the catalogue and the obstacles
 * that placement consults. An accepted prop is recorded for the tests of later ones and listed
 * under its sector, where garden surfaces and kerbs are registered as well. Combining takes those
 * lists, groups their meshes by material and softness, and removes or hides the originals.
 */
#include "ambient/DressingProps.h"

#include <optional>
#include <ranges>

#include "engine/assets/Model.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "world/Placement.h"
#include "world/Solidity.h"
#include "world/WorldArtCatalog.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

constexpr float PropGap = 0.24f;
constexpr float PlantGap = 0.03f;
constexpr float TrunkClearance = 0.8f;  ///< Low plants grow under a tree's crown, but not against its trunk.

// `garden_bed` is no prop placed here but the id under which `Gardens` tests its surfaces, so that
// they follow the rules for low plants.
bool IsLowPlant(std::string_view id) {
    return id == "shrub" || id == "grass_clump" || id == "flower" || id == "garden_bed";
}

bool IsObstacle(const engine::BoxCollider& box) {
    const Vec3 size = box.WorldBounds().Size();
    return box.Enabled() && size.y > 0.4f && std::max(size.x, size.z) > 1.6f;
}

// Only the yaw is kept, since a footprint lies flat. The absolute scale keeps a mirrored node from
// giving a negative size.
DressingFootprint FootprintOf(const engine::BoxCollider& box) {
    const engine::Node& node = box.Owner();
    return {box.WorldCenter(), Yaw(EulerAngles(node.Rotation()).y), XZ(box.Size() * glm::abs(node.WorldScale()))};
}

// The difference between the highest and the lowest corner; a bump or dip between the corners goes
// unnoticed.
float TerrainSpread(const DressingFootprint& footprint) {
    Bounds corners;
    for (const float x : {-1.f, 1.f}) {
        for (const float z : {-1.f, 1.f}) {
            const Vec3 corner = footprint.Point(x, z);
            corners.Include(WithY(corner, WorldMapLayout::Height(corner.x, corner.z)));
        }
    }
    return corners.Size().y;
}

}  // namespace

std::optional<SoftKind> SoftDressing(std::string_view id) {
    if (IsLowPlant(id)) return SoftKind::LowPlant;
    if (id == "washing_line") return SoftKind::WashingLine;
    return std::nullopt;
}

Bounds StandingBounds(const DressingFootprint& footprint, float height) {
    // Raised by half its height, so that the box starts at the footprint's own level.
    return Bounds::Around({0, height / 2, 0}, FromXZ(footprint.size, height))
        .Transformed(Compose(footprint.center, footprint.rotation));
}

// Keeps pointers into the catalogue, which must therefore outlive this object. Art without a model
// is left out, so its id is refused later as unknown. Solids added to the kit after this call are
// not avoided.
void DressingProps::Prepare(std::span<const DressingArt> catalogue) {
    for (const DressingArt& art : catalogue) {
        if (art.model) dressingArt_[art.id] = &art;
    }
    for (const SettlementPlot& plot : site_.plots.All()) dressingBuildings_.Add(plot.Outline());
    site_.kit.Root().ForEachBelow<engine::BoxCollider>([&](const engine::BoxCollider& box) {
        if (IsObstacle(box)) dressingBuildings_.Add(FootprintOf(box));
    });
}

bool DressingProps::PlaceDressing(std::string_view id, Vec3 point, float yaw, float scale) {
    const auto known = dressingArt_.find(id);
    if (known == dressingArt_.end()) return false;

    const DressingArt& art = *known->second;
    const DressingFootprint footprint{site_.ground.OnGround(point), Yaw(yaw), XZ(art.size) * scale};
    const Bounds bounds = StandingBounds(footprint, art.size.y * scale);
    if (!DressingAllowed(bounds, footprint, id)) return false;

    engine::Node& prop = *site_.kit.PlaceArt(art.model, "Aksesori desa • " + art.id, footprint.center,
                                             site_.kit.Chunk(footprint.center));
    prop.SetLocalPose(prop.LocalPosition(), footprint.rotation, Vec3(scale));
    // Its body is cut by the bands' heights in metres, which a larger or smaller copy's scaled boxes would miss.
    FitBodyToScale(prop, footprint.center.y);
    if (const std::optional<SoftKind> soft = SoftDressing(id)) prop.Add<SoftPart>(*soft);
    RegisterGardenObject(prop, footprint.center);
    // The two containers must grow together and in the same order: the grid answers with indices
    // that `Crowded` uses in this vector.
    dressingPlacements_.push_back({art.id, bounds, footprint});
    dressingPlacementQueries_.Add(footprint);
    return true;
}

// The first test to fail names the reason, and an empty verdict means allowed.
PlacementVerdict DressingProps::DressingAllowed(const Bounds& bounds, const DressingFootprint& footprint,
                                                std::string_view id) const {
    if (bounds.min.y < -0.05f) return {"ground"};
    if (!DressingRoadClear(footprint)) return {"road/water"};
    if (!DressingAccessClear(site_, footprint)) return {"entrance/loading"};
    if (dressingBuildings_.Overlaps(footprint, 0.45f)) return {"building"};
    if (Crowded(footprint, IsLowPlant(id))) return {"existing furniture/plants"};
    // Taller things tolerate more slope: one 1 high must stay under 0.28, while one 4 high may
    // have up to, but not including, 0.48.
    if (TerrainSpread(footprint) >= std::max(0.28f, 0.12f * bounds.Size().y)) return {"slope"};
    return {};
}

// The grid gives candidates within a wider reach and the exact test decides. Only the newcomer's
// kind chooses the rule: a shrub may come within 0.8 of an earlier tree's centre, but a tree
// placed after the shrub must keep 0.24 from it with its whole footprint. Trees therefore belong
// before the plants beneath them.
bool DressingProps::Crowded(const DressingFootprint& footprint, bool lowPlant) const {
    const float reach = 2 * (lowPlant ? TrunkClearance : PropGap);
    return std::ranges::any_of(dressingPlacementQueries_.Query(footprint, reach), [&](int index) {
        const DressingPlacement& other = dressingPlacements_[index];
        if (lowPlant && other.id.starts_with("tree_")) {
            return DressingDistance(footprint, other.footprint.center) < TrunkClearance;
        }
        return DressingOverlap(footprint, other.footprint, lowPlant ? PlantGap : PropGap);
    });
}

// A registered node may be destroyed when its sector is combined, so callers must not hold on to
// it.
void DressingProps::RegisterGardenObject(engine::Node& node, Vec3 center) {
    engine::Node& sector = site_.kit.Chunk(center);
    if (node.Parent() != &sector) node.SetParent(sector, engine::Keep::WorldPose);

    auto props = std::ranges::find_if(dressingChunks_, [&](const SectorProps& p) { return p.sector.Get() == &sector; });
    if (props == dressingChunks_.end()) props = dressingChunks_.insert(props, {sector});
    props->nodes.emplace_back(node);
}

Sequence DressingProps::CombineVillageDressingIncrementally() {
    // Taking the list out leaves an empty one for anything registered during a pause, which then
    // waits for another run and does not disturb this loop.
    const std::vector<SectorProps> sectors = std::exchange(dressingChunks_, {});
    for (const SectorProps& props : sectors) {
        Combine(props);
        co_yield Pause::Slice;
    }
}

void DressingProps::Combine(const SectorProps& props) {
    // What is soft is merged apart, by its kind, and the merged mesh keeps that kind: merged with what is hard, a
    // washing line or a shrub would be looked at, and kept out of, as though it were hard.
    struct Batch {
        engine::MaterialPtr material;
        std::optional<SoftKind> soft;
        std::vector<engine::MeshPlacement> pieces;
    };
    std::vector<Batch> batches;
    // The merged mesh sits at the sector's origin, so each piece is brought from its own space
    // through the world into the sector's.
    const Mat4 toSector = glm::inverse(props.sector->WorldMatrix());
    const auto collect = [&](const engine::MeshRenderer& part) {
        if (!part.GetMesh() || part.Materials().empty()) return;
        // The mark is on the prop's node, while the renderers may lie deeper, hence the search
        // upwards.
        const SoftPart* softPart = part.Owner().GetAbove<SoftPart>();
        const std::optional<SoftKind> soft = softPart ? std::optional(softPart->Kind()) : std::nullopt;
        for (int subMesh = 0; subMesh < part.GetMesh()->SubMeshCount(); ++subMesh) {
            // With fewer materials than submeshes the last one serves the rest: three submeshes
            // and two materials use 0, 1 and 1.
            const auto& material = part.Materials()[std::min<std::size_t>(subMesh, part.Materials().size() - 1)];
            if (!material) continue;
            auto batch = std::ranges::find_if(
                batches, [&](const Batch& batch) { return batch.material == material && batch.soft == soft; });
            if (batch == batches.end()) batch = batches.insert(batch, {material, soft});
            batch->pieces.push_back({part.GetMesh(), toSector * part.Owner().WorldMatrix(), subMesh});
        }
    };
    for (const engine::NodeRef& node : props.nodes) node->ForEachBelow<engine::MeshRenderer>(collect);
    // A prop with a body stays for it, undrawn. Last first, so that the sector's list of children does not shift for
    // each of the others.
    for (const engine::NodeRef& node : props.nodes | std::views::reverse) {
        if (!node->GetBelow<engine::Collider>()) {
            node->DestroyNow();
            continue;
        }
        node->ForEachBelow<engine::MeshRenderer>([](engine::MeshRenderer& part) { part.SetEnabled(false); });
    }

    // A merged mesh keeps none of its models' draw distances: it shows for as long as its sector does, and what is
    // too small to see from there the renderer leaves out by itself.
    for (const auto& [material, soft, pieces] : batches) {
        engine::Node& merged = site_.kit.MeshPart("Aksesori gabungan • " + material->name,
                                                  engine::CombineMeshes("Aksesori statis sektor", pieces), Vec3(0),
                                                  material, props.sector);
        merged.Add<MergedParts>();
        if (soft) merged.Add<SoftPart>(*soft);
        ++dressingMeshBatches_;
    }
}

}  // namespace lumora
