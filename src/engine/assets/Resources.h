#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/JsonRecord.h"
#include "engine/assets/Model.h"
#include "engine/sound/AudioClip.h"

namespace lumora::engine {

/// The asset pack, by path without extension ("CityArt/WorldArt"): `scene.System<Resources>()`.
///
/// Every load answers null or nothing for an asset that is missing, silently, or damaged, with one warning however
/// often it is asked for. A model, a picture or a file out of all proportion counts as damaged (see `ReadGltfModel`,
/// `DecodePng` and `SizeLimit`), and a model whose own pictures cannot be decoded is used without them, with one
/// warning. Pictures, materials, models and clips are loaded
/// once and shared: copy a material to change it.
class Resources {
public:
    /// The folder "assets" beside the executable.
    Resources();
    explicit Resources(std::filesystem::path folder);

    TexturePtr LoadTexture(std::string_view path);
    MaterialPtr LoadMaterial(std::string_view path);
    ModelPtr LoadModel(std::string_view path);
    AudioClipPtr LoadClip(std::string_view path);
    /// As `LoadClip`, but decodes in the background: nothing until that is done, so ask again next frame.
    std::optional<AudioClipPtr> PollClip(std::string_view path);

    std::optional<Json> LoadJson(std::string_view path);

    /// The largest file of a kind (`extension` with its dot) that is read at all. Sounds and fonts are taken whole into
    /// memory, so theirs lies far above the largest the pack ships (a 10 MB music, a 0.7 MB font) and far below what
    /// would crowd a phone's memory. Other kinds are bounded by what they hold, if at all.
    static std::size_t SizeLimit(std::string_view extension);

    /// A catalogue or description as a record with `LUMORA_JSON_FIELDS`.
    template <JsonRecord T>
    std::optional<T> LoadRecord(std::string_view path) {
        return Decode(path, ".json", [](const std::string& text) { return std::optional(ReadJson<T>(text)); });
    }

    /// The file as it is; `extension` includes its dot.
    std::optional<std::string> LoadBytes(std::string_view path, std::string_view extension);

    /// What `decoder` makes of the file's bytes: a pointer or an optional. It throws to say that they are damaged.
    template <class Decoder>
    std::invoke_result_t<Decoder, std::string> Decode(std::string_view path, std::string_view extension,
                                                      Decoder&& decoder) {
        std::optional<std::string> bytes = LoadBytes(path, extension);
        if (!bytes) return {};
        try {
            return decoder(std::move(*bytes));
        } catch (const std::exception& error) {
            ReportDamage(path, extension, error.what());
            return {};
        }
    }

private:
    template <class T>
    using Cache = std::map<std::string, T, std::less<>>;

    struct ClipLoad;

    std::shared_ptr<ClipLoad> StartClip(std::string_view path);
    /// The first material that was loaded under this one's name.
    MaterialPtr Share(MaterialPtr material);
    void ReportDamage(std::string_view path, std::string_view extension, std::string_view reason);

    std::filesystem::path folder_;
    Cache<TexturePtr> textures_;
    Cache<MaterialPtr> materials_;
    Cache<MaterialPtr> materialsByName_;
    Cache<ModelPtr> models_;
    Cache<std::shared_ptr<ClipLoad>> clips_;  // null for a missing file
    std::set<std::string> damaged_;
};

}  // namespace lumora::engine
