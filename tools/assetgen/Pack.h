#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "modelling/Palette.h"

namespace lumora::assetgen {

struct Model;

/// The folder that the assets are written to. Files that already hold the right bytes are left untouched.
/// Every method throws when it cannot write.
class Pack {
public:
    explicit Pack(std::filesystem::path folder);

    /// `file` is an asset's path with its extension, such as "Audio/Sfx/Cash.wav".
    void Write(std::string_view file, std::string_view bytes) const;
    void Write(std::string_view file, std::span<const std::uint8_t> bytes) const;

    /// `path` has no extension. The pixels have 1, 3 or 4 channels, top row first.
    void WritePng(std::string_view path, int width, int height, std::span<const std::uint8_t> pixels) const;

    /// `path` has no extension.
    void WriteJson(std::string_view path, const nlohmann::ordered_json& json) const;

    /// Writes the model under its root's name into `folder`, which ends in a slash, and returns its asset path.
    /// All models share one palette, so only one thread may write them.
    std::string WriteModel(std::string_view folder, const Model& model);

    /// Writes the palette's picture; comes after the last model.
    void WritePalette() const;

private:
    std::filesystem::path folder_;
    Palette palette_;
};

}  // namespace lumora::assetgen
