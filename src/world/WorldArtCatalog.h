#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "core/Sequence.h"

namespace lumora {

namespace engine {
class Resources;
struct Model;
using ModelPtr = std::shared_ptr<const Model>;
}  // namespace engine

struct CharacterArt {
    std::string id;  ///< The role, such as "citizen_m".
    engine::ModelPtr model;
};

struct DressingArt {
    std::string id;
    engine::ModelPtr model;  ///< May be null.
    Vec3 size{0};            ///< At scale 1.
};

/// The village's art. Any single model may be null; the lists of houses and trees hold only those that could be loaded.
struct WorldArtCatalog {
    /// Reads "CityArt/WorldArt" and the approved figures of the character catalogue. None when the former is missing.
    static std::optional<WorldArtCatalog> Load(engine::Resources& resources);
    /// Reads the models that `Load` will take, a slice of time at once, so that it finds them ready.
    static Sequence Preload(engine::Resources& resources);

    /// The approved model for a role, else the catalogue's own, else null.
    engine::ModelPtr Character(std::string_view id) const;
    /// Null when there is no such row.
    const DressingArt* Dressing(std::string_view id) const;

    std::vector<engine::ModelPtr> houses;
    std::vector<engine::ModelPtr> trees;
    engine::ModelPtr shop;
    engine::ModelPtr warehouse;
    engine::ModelPtr securityPost;
    engine::ModelPtr bench;
    engine::ModelPtr streetlight;
    engine::ModelPtr van;
    engine::ModelPtr crate;
    std::vector<CharacterArt> characters;  ///< The approved ones first.
    std::vector<DressingArt> dressing;
};

}  // namespace lumora
