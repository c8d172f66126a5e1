/*
 * Finds assets by path below one folder and keeps what it made of them. Textures, materials and
 * models go through `Cached`, then `Decode`, then `LoadBytes`, which checks the path and the size;
 * JSON and raw bytes skip the cache and are read anew on each call. Sounds go another way:
 * `StartClip` caches a future that a background thread fills, which `LoadClip` waits for and
 * `PollClip` only looks at.
 */
#include "engine/assets/Resources.h"

#include <future>
#include <limits>

#include <SDL_filesystem.h>
#include <SDL_thread.h>

#include "core/Files.h"
#include "core/Log.h"
#include "engine/assets/GltfModel.h"
#include "engine/render/MaterialFile.h"

namespace lumora::engine {
namespace {

std::filesystem::path ExecutableFolder() {
    // SDL returns null when it cannot tell the folder, and the working directory then stands in.
    // Otherwise the string belongs to the caller, hence the deleter.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : ".";
}

/// Catalogues and models name other assets, and none of them may point outside the pack.
bool StaysInside(const std::filesystem::path& path) {
    // Normalising first uncovers a climb in the middle of a path: "a/../../b" becomes "../b" and
    // is refused, while "a/../b" becomes "b" and passes. The path must not be empty, which
    // `LoadBytes` checks beforehand.
    return path.is_relative() && *path.lexically_normal().begin() != "..";
}

/// Remembers failures too, so that nothing is looked for twice.
auto Cached(auto& cache, std::string_view path, auto&& load) {
    if (const auto known = cache.find(path); known != cache.end()) return known->second;
    // `load` finishes before the entry is made, so it may fill other caches on its way, as a
    // material does with its textures.
    return cache.emplace(path, load()).first->second;
}

}  // namespace

struct Resources::ClipLoad {
    std::shared_future<AudioClipPtr> clip;
};

Resources::Resources() : Resources(ExecutableFolder() / "assets") {}

Resources::Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

TexturePtr Resources::LoadTexture(std::string_view path) {
    const auto decode = [&](const std::string& bytes) {
        return DecodeTexture(std::filesystem::path(path).filename(), bytes);
    };
    return Cached(textures_, path, [&] { return Decode(path, ".png", decode); });
}

MaterialPtr Resources::LoadMaterial(std::string_view path) {
    const auto decode = [&](const std::string& text) {
        return Share(ParseMaterial(text, [&](const std::string& picture) { return LoadTexture(picture); }));
    };
    return Cached(materials_, path, [&] { return Decode(path, ".json", decode); });
}

ModelPtr Resources::LoadModel(std::string_view path) {
    const auto decode = [&](const std::string& bytes) {
        std::string flaw;
        Model model = ReadGltfModel(
            bytes, path, [&](const std::string& picture) { return LoadTexture(picture); }, flaw);
        if (!flaw.empty()) Log::Warning("Asset {}.glb is used, but {}", path, flaw);
        for (ModelNode& node : model.nodes) {
            // Materials inside models join those from material files here, so one name stands for
            // one object across both.
            for (MaterialPtr& material : node.materials) material = Share(material);
        }
        return std::make_shared<const Model>(std::move(model));
    };
    return Cached(models_, path, [&] { return Decode(path, ".glb", decode); });
}

AudioClipPtr Resources::LoadClip(std::string_view path) {
    const auto load = StartClip(path);
    if (!load) return nullptr;
    // `get` blocks until the decoding is done. This runs again on each call for a damaged clip,
    // but `ReportDamage` warns only once.
    if (!load->clip.get()) ReportDamage(path, ".wav", "Not a whole WAV file.");
    return load->clip.get();
}

std::optional<AudioClipPtr> Resources::PollClip(std::string_view path) {
    const auto load = StartClip(path);
    // A wait of zero seconds only asks for the state. An empty optional means "not yet", while one
    // that holds null means that the clip will never come.
    if (load && load->clip.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    return LoadClip(path);
}

std::shared_ptr<Resources::ClipLoad> Resources::StartClip(std::string_view path) {
    return Cached(clips_, path, [&]() -> std::shared_ptr<ClipLoad> {
        // The file is read on the calling thread; only the decoding goes to the background.
        std::optional<std::string> bytes = LoadBytes(path, ".wav");
        if (!bytes) return nullptr;
        const auto decode = [](std::string name, std::string file) {
            AudioClipPtr clip = DecodeWav(std::move(name), file);
            // SDL keeps an error text for each thread, and frees it by itself only for threads of its own.
            SDL_TLSCleanup();
            return clip;
        };
        const std::string name = std::filesystem::path(path).filename();
        // The launch policy must be given: a deferred task would never report itself ready, and
        // `PollClip` would wait for ever. The task owns its name and bytes, so it touches nothing
        // of this object.
        return std::make_shared<ClipLoad>(ClipLoad{std::async(std::launch::async, decode, name, std::move(*bytes))});
    });
}

std::optional<Json> Resources::LoadJson(std::string_view path) {
    return Decode(path, ".json", [](const std::string& text) { return std::optional(Json::Parse(text)); });
}

std::size_t Resources::SizeLimit(std::string_view extension) {
    // The shift by 20 counts in MiB, so this is 67,108,864 bytes.
    if (extension == ".wav") return 64 << 20;
    if (extension == ".ttf") return 32 << 20;
    return std::numeric_limits<std::size_t>::max();
}

std::optional<std::string> Resources::LoadBytes(std::string_view path, std::string_view extension) {
    if (path.empty() || !StaysInside(path)) return {};
    const std::filesystem::path file = WithSuffix(folder_ / path, extension);
    if (!FileExists(file)) return {};
    try {
        return ReadFile(file, SizeLimit(extension));
    } catch (const UnfitFile& unfit) {
        ReportDamage(path, extension, unfit.what());
        return {};
    } catch (const std::system_error& error) {
        // A file that exists but cannot be read counts as damaged, not as missing.
        ReportDamage(path, extension, error.what());
        return {};
    }
}

MaterialPtr Resources::Share(MaterialPtr material) {
    if (material->name.empty()) return material;
    // The first material of a name wins, even over a later one with other contents. Nameless ones
    // are never merged.
    return materialsByName_.try_emplace(material->name, material).first->second;
}

void Resources::ReportDamage(std::string_view path, std::string_view extension, std::string_view reason) {
    // The key includes the extension, so "a.png" and "a.json" are reported separately. A second
    // reason for the same file stays silent.
    const auto [file, first] = damaged_.insert(std::string(path).append(extension));
    if (first) Log::Warning("Asset {} cannot be used: {}", *file, reason);
}

}  // namespace lumora::engine
