/*
 * Converts glTF meshes and materials into the engine's own. `ReadGltfMesh` reads the primitives
 * one by one and joins their vertex lists into a single mesh with a sub-mesh for each, while
 * `ReadGltfMaterial` carries colours, factors, textures and the alpha mode over to a material. The
 * change of space happens on the way: x is mirrored, triangles are wound the other way and v is
 * turned over. Broken geometry throws, but a picture inside the file that cannot be decoded is
 * noted in `flaw` and left out.
 */
#include "engine/assets/GltfSurfaces.h"

#include <numeric>

#include <fmt/format.h>

#include "engine/assets/GltfSpace.h"

namespace lumora::engine {
namespace {

constexpr int Absent = -1;
constexpr Pixel WhitePixel = ToPixel(Colors::White);

// Gives the accessor's index. Where a list is required, callers pass the result straight on, since
// `GltfFile` refuses `Absent` as out of range.
int Attribute(const tinygltf::Primitive& primitive, const char* name) {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? Absent : found->second;
}

// Takes both the three numbers of an emissive factor and the four of a base colour. A missing
// alpha counts as opaque.
Color ColorOf(const std::vector<double>& linear) {
    Require(linear.size() >= 3, "a colour is incomplete");
    return Color::FromLinear(glm::dvec4(linear[0], linear[1], linear[2], linear.size() > 3 ? linear[3] : 1));
}

Triangles ReadTriangles(const GltfFile& file, const tinygltf::Primitive& primitive, std::size_t vertexCount) {
    Triangles triangles;
    if (primitive.indices == Absent) {
        triangles.resize(vertexCount);
        // Without indices the vertices are used in order: 0, 1, 2 form the first triangle and 3,
        // 4, 5 the second.
        std::iota(triangles.begin(), triangles.end(), 0);
    } else {
        // Read as doubles, which hold any 32-bit index exactly; floats do so only up to 2^24.
        for (const double index : file.Numbers(primitive.indices, 1)) {
            Require(index >= 0 && index < static_cast<double>(vertexCount), "a triangle has no such corner");
            triangles.push_back(static_cast<std::uint32_t>(index));
        }
    }
    // Must precede the swap below, which reaches two entries beyond `i`.
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && triangles.size() % 3 == 0, "a mesh is not made of triangles");

    // Mirroring turns every triangle inside out.
    for (std::size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
    return triangles;
}

std::vector<Pixel> ReadColors(const GltfFile& file, int accessor) {
    std::vector<Pixel> colors;
    const auto add = [&](Vec4 linear) { colors.push_back(ToPixel(Color::FromLinear(glm::max(linear, 0.f)))); };
    // Colours of three numbers become opaque. Any other type goes on to `Read<Vec4>`, which throws
    // unless it has four.
    if (Entry(file.Content().accessors, accessor).type == TINYGLTF_TYPE_VEC3) {
        for (const Vec3 color : file.Read<Vec3>(accessor)) add({color, 1});
    } else {
        for (const Vec4 color : file.Read<Vec4>(accessor)) add(color);
    }
    return colors;
}

std::vector<SkinWeights> ReadSkinWeights(const GltfFile& file, const tinygltf::Primitive& primitive) {
    const std::vector<Vec4> bones = file.Read<Vec4>(Attribute(primitive, "JOINTS_0"));
    const std::vector<Vec4> weights = file.Read<Vec4>(Attribute(primitive, "WEIGHTS_0"));
    Require(bones.size() == weights.size(), "joints and weights differ in number");
    std::vector<SkinWeights> skin(bones.size());
    for (std::size_t i = 0; i < skin.size(); ++i) {
        for (int slot = 0; slot < 4; ++slot) {
            // These are places in the skin's list of joints, not nodes. The range is checked
            // before the number is narrowed to a byte.
            Require(bones[i][slot] >= 0 && bones[i][slot] < MaxBones, "a skin has too many bones");
            skin[i].bones[slot] = static_cast<std::uint8_t>(bones[i][slot]);
        }
        const float total = glm::dot(weights[i], Vec4(1));
        // Scaled to a sum of 1: (1, 1, 0, 0) becomes (0.5, 0.5, 0, 0). Weights that are all 0
        // would divide by 0, so the defaults stay.
        if (total > 0) skin[i].weights = weights[i] / total;
    }
    return skin;
}

MeshData ReadPrimitive(const GltfFile& file, const tinygltf::Primitive& primitive, bool skinned) {
    MeshData part;
    for (const Vec3 position : file.Read<Vec3>(Attribute(primitive, "POSITION"))) {
        part.positions.push_back(FromGltf(position));
    }
    // Needs the positions, whose number limits the indices, and must itself come before the
    // normals, which may have to be computed from the triangles.
    part.subMeshes = {ReadTriangles(file, primitive, part.positions.size())};

    if (const int normals = Attribute(primitive, "NORMAL"); normals != Absent) {
        for (const Vec3 normal : file.Read<Vec3>(normals)) part.normals.push_back(FromGltf(normal));
    } else {
        part.RecalculateNormals();
    }
    if (const int uvs = Attribute(primitive, "TEXCOORD_0"); uvs != Absent) {
        // glTF counts v from the top of the picture.
        for (const Vec2 uv : file.Read<Vec2>(uvs)) part.uvs.emplace_back(uv.x, 1 - uv.y);
    }
    if (const int colors = Attribute(primitive, "COLOR_0"); colors != Absent) part.colors = ReadColors(file, colors);
    if (skinned) part.skin = ReadSkinWeights(file, primitive);
    return part;
}

/// Adds a primitive's vertices behind those of the earlier ones, filling in where only some of them have this list.
template <class T>
void Join(std::vector<T>& whole, std::size_t before, const std::vector<T>& part, std::size_t count, T filler = T()) {
    // A list that no primitive has had so far stays empty and takes no memory.
    if (whole.empty() && part.empty()) return;
    Require(part.empty() || part.size() == count, "vertex lists differ in length");
    // If the first primitive has 4 vertices without this list and the second has 3 with it, this
    // puts 4 fillers in front and the insert makes 7. The other way round, the last resize adds
    // the fillers behind.
    whole.resize(before, filler);
    whole.insert(whole.end(), part.begin(), part.end());
    whole.resize(before + count, filler);
}

std::vector<Mat4> ReadBindPoses(const GltfFile& file, const tinygltf::Skin& skin) {
    // glTF's own default: without matrices, each joint's bind pose is the identity.
    if (skin.inverseBindMatrices == Absent) return std::vector(skin.joints.size(), Mat4(1));
    std::vector<Mat4> poses = file.Read<Mat4>(skin.inverseBindMatrices);
    Require(poses.size() == skin.joints.size(), "joints and bind poses differ in number");
    // The positions are mirrored, so the matrices applied to them must be as well.
    for (Mat4& pose : poses) pose = FromGltf(pose);
    return poses;
}

/// A picture inside the file. Only PNG is decoded, and a model is still of use without its pictures.
TexturePtr DecodeOwnPicture(const GltfFile& file, const tinygltf::Image& image, std::string& flaw) {
    // Outside the `try`: a view that reaches beyond its buffer makes the whole model fail, while a
    // picture that cannot be decoded only costs the picture.
    const std::string_view bytes = file.ViewBytes(image.bufferView);
    try {
        return DecodeTexture(image.name, bytes);
    } catch (const std::runtime_error& error) {
        // The first flaw is kept; later ones do not replace it.
        if (flaw.empty()) flaw = fmt::format("its picture \"{}\" is left out: {}", image.name, error.what());
        return nullptr;
    }
}

TexturePtr ReadTexture(const GltfFile& file, int index, const std::filesystem::path& folder,
                       const TextureSource& textures, std::string& flaw) {
    if (index == Absent) return nullptr;
    const tinygltf::Model& content = file.Content();
    const tinygltf::Texture& use = Entry(content.textures, index);
    const tinygltf::Image& image = Entry(content.images, use.source);
    // A picture outside the file is named relative to the model's folder and without its
    // extension: from `models`, the URI `../textures/wall.png` becomes `textures/wall`.
    const TexturePtr texture = image.bufferView == Absent
                                   ? textures((folder / image.uri).lexically_normal().replace_extension())
                                   : DecodeOwnPicture(file, image, flaw);
    if (!texture) return nullptr;

    const tinygltf::Sampler sampler =
        use.sampler == Absent ? tinygltf::Sampler() : Entry(content.samplers, use.sampler);
    // `wrapS` decides for both directions, and mirrored repetition counts as `Repeat`. An unset
    // `minFilter`, like those that use mipmaps, gives `Mipmapped`.
    texture->wrap = sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE ? TextureWrap::Clamp : TextureWrap::Repeat;
    texture->filter = sampler.minFilter == TINYGLTF_TEXTURE_FILTER_NEAREST  ? TextureFilter::Point
                      : sampler.minFilter == TINYGLTF_TEXTURE_FILTER_LINEAR ? TextureFilter::Bilinear
                                                                            : TextureFilter::Mipmapped;
    return texture;
}

}  // namespace

MeshPtr ReadGltfMesh(const GltfFile& file, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin) {
    Require(!mesh.primitives.empty(), "a mesh is empty");
    MeshData whole;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        MeshData part = ReadPrimitive(file, primitive, skin != nullptr);
        // Both numbers are taken before the first `Join`, which makes `whole.positions` longer.
        const std::size_t before = whole.positions.size();
        const std::size_t count = part.positions.size();
        Join(whole.positions, before, part.positions, count);
        Join(whole.normals, before, part.normals, count);
        Join(whole.uvs, before, part.uvs, count);
        Join(whole.colors, before, part.colors, count, WhitePixel);
        Join(whole.skin, before, part.skin, count);
        // A primitive counts its vertices from 0. Behind 4 earlier ones, its triangle 0, 2, 1
        // becomes 4, 6, 5.
        for (std::uint32_t& index : part.subMeshes.front()) index += before;
        whole.subMeshes.push_back(std::move(part.subMeshes.front()));
    }
    if (skin) whole.bindPoses = ReadBindPoses(file, *skin);
    return MakeMesh(mesh.name, std::move(whole));
}

MaterialPtr ReadGltfMaterial(const GltfFile& file, const tinygltf::Material& source,
                             const std::filesystem::path& folder, const TextureSource& textures, std::string& flaw) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    const MaterialPtr material = MakeMaterial(source.name, ColorOf(surface.baseColorFactor));
    material->metallic = static_cast<float>(Clamp(surface.metallicFactor, 0, 1));
    // Smoothness is the opposite of roughness: 0.3 becomes 0.7.
    material->smoothness = static_cast<float>(Clamp(1 - surface.roughnessFactor, 0, 1));
    material->baseMap = ReadTexture(file, surface.baseColorTexture.index, folder, textures, flaw);
    material->normalMap = ReadTexture(file, source.normalTexture.index, folder, textures, flaw);
    material->emissionMap = ReadTexture(file, source.emissiveTexture.index, folder, textures, flaw);
    if (!source.emissiveFactor.empty()) material->emission = ColorOf(source.emissiveFactor);
    // glTF multiplies the emission map by this colour, so under black even a material with such a
    // map gives no light.
    material->emissive = material->emission != Colors::Black;
    material->twoSided = source.doubleSided;
    // Any other mode, such as `OPAQUE`, leaves the queue as `MakeMaterial` set it.
    if (source.alphaMode == "MASK") material->queue = RenderQueue::AlphaTested;
    if (source.alphaMode == "BLEND") material->queue = RenderQueue::Transparent;
    return material;
}

}  // namespace lumora::engine
