/*
 * Turns the stored catalogues into loaded models that can be looked up by id. Load builds the
 * whole catalogue in one go, without a pause. Preload is meant to run before it: it loads the
 * models of the same entries in time slices and drops the results, so it helps only as far as
 * Resources keeps what it has loaded. Approved figures come from a catalogue of their own and take
 * precedence over the general characters.
 */
#include "world/WorldArtCatalog.h"

#include "engine/assets/Resources.h"

namespace lumora {
namespace {

// The catalogues as they are stored. A model is named by its asset path.

struct ArtRow {
    std::string id;
    std::string model;
    Vec3 size{0};
    LUMORA_JSON_FIELDS(id, model, size)
};

struct ArtFile {
    std::vector<std::string> houses, trees;
    std::string shop, warehouse, securityPost, bench, streetlight, van, crate;
    std::vector<ArtRow> characters, dressing;
    LUMORA_JSON_FIELDS(houses, trees, shop, warehouse, securityPost, bench, streetlight, van, crate, characters,
                       dressing)
};

struct ZoduzorCharacterEntry {
    std::string role;
    std::string model;
    bool rigAuditPassed = false;
    bool approved = false;
    LUMORA_JSON_FIELDS(role, model, rigAuditPassed, approved)
};

struct ZoduzorCharacterCatalog {
    bool useApprovedInGameplay = false;
    std::vector<ZoduzorCharacterEntry> characters;
    LUMORA_JSON_FIELDS(useApprovedInGameplay, characters)
};

engine::ModelPtr LoadModel(engine::Resources& resources, const std::string& path) {
    // An empty path stands for no model and never reaches Resources.
    return path.empty() ? nullptr : resources.LoadModel(path);
}

std::vector<engine::ModelPtr> LoadModels(engine::Resources& resources, const std::vector<std::string>& paths) {
    std::vector<engine::ModelPtr> models;
    for (const std::string& path : paths) {
        // Models that fail to load are dropped, so a position in the result need not match the one
        // in the file.
        if (auto model = LoadModel(resources, path)) models.push_back(std::move(model));
    }
    return models;
}

/// Every model that the catalogues name, the approved figures' too, whether or not they are used.
std::vector<std::string> NamedModels(engine::Resources& resources) {
    const auto file = resources.LoadRecord<ArtFile>("CityArt/WorldArt");
    // Without the main file the figures are not preloaded either, since Load gives up in the same
    // case.
    if (!file) return {};
    std::vector<std::string> paths = file->houses;
    paths.insert(paths.end(), file->trees.begin(), file->trees.end());
    for (const std::string* single : {&file->shop, &file->warehouse, &file->securityPost, &file->bench,
                                      &file->streetlight, &file->van, &file->crate}) {
        // Paths left empty are added too; LoadModel turns them into null.
        paths.push_back(*single);
    }
    for (const std::vector<ArtRow>* rows : {&file->characters, &file->dressing}) {
        for (const ArtRow& row : *rows) paths.push_back(row.model);
    }
    if (const auto catalog = resources.LoadRecord<ZoduzorCharacterCatalog>("CharacterZoduzor26/Catalog")) {
        for (const ZoduzorCharacterEntry& entry : catalog->characters) {
            // The same three conditions as in ApprovedRoles. Keep them in step, or Load would have
            // to fetch figures that were not preloaded.
            if (entry.approved && entry.rigAuditPassed && catalog->useApprovedInGameplay) paths.push_back(entry.model);
        }
    }
    return paths;
}

std::vector<CharacterArt> ApprovedRoles(engine::Resources& resources) {
    const auto catalog = resources.LoadRecord<ZoduzorCharacterCatalog>("CharacterZoduzor26/Catalog");
    // No catalogue, or one that is switched off, yields no roles, which leaves the characters of
    // the main file to serve.
    if (!catalog || !catalog->useApprovedInGameplay) return {};

    std::vector<CharacterArt> roles;
    for (const ZoduzorCharacterEntry& entry : catalog->characters) {
        if (!entry.approved || !entry.rigAuditPassed) continue;
        // A role whose model is missing is left out, so that it can't hide a character of the same
        // id in the main file.
        if (auto model = LoadModel(resources, entry.model)) roles.push_back({entry.role, std::move(model)});
    }
    return roles;
}

}  // namespace

std::optional<WorldArtCatalog> WorldArtCatalog::Load(engine::Resources& resources) {
    const auto file = resources.LoadRecord<ArtFile>("CityArt/WorldArt");
    if (!file) return std::nullopt;

    WorldArtCatalog art{
        .houses = LoadModels(resources, file->houses),
        .trees = LoadModels(resources, file->trees),
        .shop = LoadModel(resources, file->shop),
        .warehouse = LoadModel(resources, file->warehouse),
        .securityPost = LoadModel(resources, file->securityPost),
        .bench = LoadModel(resources, file->bench),
        .streetlight = LoadModel(resources, file->streetlight),
        .van = LoadModel(resources, file->van),
        .crate = LoadModel(resources, file->crate),
        .characters = ApprovedRoles(resources),
    };
    // Added after the approved roles, and the order matters: Character takes the first match, so
    // if both lists have the id "guard", the approved figure is used. These rows are kept even
    // when their model is null.
    for (const ArtRow& row : file->characters) art.characters.push_back({row.id, LoadModel(resources, row.model)});
    for (const ArtRow& row : file->dressing)
        art.dressing.push_back({row.id, LoadModel(resources, row.model), row.size});
    return art;
}

Sequence WorldArtCatalog::Preload(engine::Resources& resources) {
    TimeSlice slice;
    for (const std::string& path : NamedModels(resources)) {
        // The result is dropped on purpose; the call is made for its loading alone.
        LoadModel(resources, path);
        if (slice.Spent()) co_yield Pause::Slice;
    }
}

engine::ModelPtr WorldArtCatalog::Character(std::string_view id) const {
    const auto row = std::ranges::find(characters, id, &CharacterArt::id);
    // Null means either an unknown id or a row whose model did not load.
    return row == characters.end() ? nullptr : row->model;
}

const DressingArt* WorldArtCatalog::Dressing(std::string_view id) const {
    const auto row = std::ranges::find(dressing, id, &DressingArt::id);
    // Points into `dressing`, so it is valid only while this catalogue lives and that list is
    // unchanged.
    return row == dressing.end() ? nullptr : &*row;
}

}  // namespace lumora
