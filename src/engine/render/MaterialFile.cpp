/*
 * Turns the JSON text of a material into a new `Material`. The text is parsed once; a `Reader` is
 * then called like a function with a key and a field, and the field's type picks the conversion.
 * Fields start at their defaults and absent keys leave them so, which lets a file list just what
 * differs. A bad colour or shader name throws, so the caller never gets a half-read material.
 */
#include "engine/render/MaterialFile.h"

#include "core/JsonRecord.h"

namespace lumora::engine {
namespace {

constexpr std::pair<std::string_view, Shader> ShaderNames[] = {
    {"Lit", Shader::Lit},       {"Unlit", Shader::Unlit}, {"Text", Shader::Text},
    {"Ground", Shader::Ground}, {"Sky", Shader::Sky},
};

/// Reads the keys of one material file. An absent key leaves its field as it is.
class Reader {
public:
    Reader(std::string_view text, const TextureSource& textures) : file_(Json::Parse(text)), textures_(textures) {}

    // Takes the field types without an overload of their own, such as numbers, flags, strings and
    // `Vec3`. For the others the non-template overload wins.
    template <class T>
    void operator()(std::string_view key, T& field) const {
        FromJsonMember(file_, key, field);
    }

    // One number serves both axes: 4 gives a tiling of (4, 4).
    void operator()(std::string_view key, Vec2& field) const {
        if (const Json* value = file_.Find(key)) field = Vec2(value->AsFloat());
    }

    void operator()(std::string_view key, Color& field) const {
        const Json* value = file_.Find(key);
        if (!value) return;
        const std::optional<Color> color = Color::Parse(value->AsString());
        if (!color) throw JsonError(std::string(key) + ": not a colour");
        field = *color;
    }

    // The name must match an entry exactly, capitals included; "lit" throws.
    void operator()(std::string_view key, Shader& field) const {
        const Json* value = file_.Find(key);
        if (!value) return;
        const auto entry = std::ranges::find(ShaderNames, value->AsString(), [](auto& named) { return named.first; });
        if (entry == std::end(ShaderNames)) throw JsonError("unknown shader " + value->AsString());
        field = entry->second;
    }

    void operator()(std::string_view key, TexturePtr& field) const {
        const Json* value = file_.Find(key);
        if (!value) return;
        // The result replaces the field even when the source has no picture, which leaves the
        // field null.
        field = textures_(value->AsString());
        if (!field) return;
        // This sets the texture object itself, so whoever else holds the same object gets these
        // settings too.
        field->wrap = TextureWrap::Repeat;
        field->filter = TextureFilter::Mipmapped;
    }

private:
    Json file_;
    // Held by reference, so the source must outlive the reader, as it does within `ParseMaterial`.
    const TextureSource& textures_;
};

void ReadGround(const Reader& read, GroundParameters& ground) {
    read("soilMap", ground.soilMap);
    read("detailStrength", ground.detailStrength);
    read("tileSize", ground.tileSize);
    read("soilColor", ground.soilColor);
}

// `moonDirection`, `daylight`, `sunset` and `night` are not read and keep their defaults.
void ReadSky(const Reader& read, SkyParameters& sky) {
    read("zenithColor", sky.zenithColor);
    read("horizonColor", sky.horizonColor);
    read("groundColor", sky.groundColor);
    read("sunDirection", sky.sunDirection);
    read("exposure", sky.exposure);
    read("stylization", sky.stylization);
    read("rotation", sky.rotation);
}

}  // namespace

MaterialPtr ParseMaterial(std::string_view json, const TextureSource& textures) {
    const Reader read(json, textures);
    auto material = std::make_shared<Material>();
    read("name", material->name);
    read("shader", material->shader);
    read("color", material->color);
    read("metallic", material->metallic);
    read("smoothness", material->smoothness);
    read("baseMap", material->baseMap);
    read("normalMap", material->normalMap);
    read("maskMap", material->maskMap);
    read("emissionMap", material->emissionMap);
    read("tiling", material->tiling);
    read("normalScale", material->normalScale);
    read("emissive", material->emissive);
    read("emission", material->emission);
    read("queue", material->queue);
    read("twoSided", material->twoSided);
    ReadGround(read, material->ground);
    ReadSky(read, material->sky);
    return material;
}

}  // namespace lumora::engine
