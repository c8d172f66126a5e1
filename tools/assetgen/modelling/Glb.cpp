/*
 * Flattens a model tree into the JSON and the binary buffer of one glTF container, mirroring x on
 * the way out. The writer's constructor runs the whole conversion and Finish only wraps the
 * result. A depth-first walk numbers the nodes and collects the joints; surfaces and clips then
 * look up those numbers, so the walk has to come first. Every list of numbers goes through
 * AddAccessor, which appends it to the shared buffer and describes it in the shared document.
 */
#include "modelling/Glb.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

namespace lumora::assetgen {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory.");

using Json = nlohmann::ordered_json;
using Bytes = std::vector<std::uint8_t>;

// The JSON library writes an enumerator as its integer, so these values reach the document
// unchanged.
enum class Component { UnsignedByte = 5121, UnsignedShort = 5123, UnsignedInt = 5125, Float = 5126 };
enum class Target { None = 0, Vertices = 34962, Indices = 34963 };

constexpr std::uint32_t FileMagic = 0x46546C67;    // "glTF"
constexpr std::uint32_t JsonChunk = 0x4E4F534A;    // "JSON"
constexpr std::uint32_t BinaryChunk = 0x004E4942;  // "BIN"
constexpr int LinearFilter = 9729;
constexpr int ClampToEdge = 33071;
constexpr float PaintRoughness = 0.85f;

/// From the game's left-handed space to glTF's right-handed one.
glm::vec3 Mirrored(const glm::vec3& v) {
    // Flipping a single axis changes handedness, so positions, normals, translations and joint
    // origins all pass through here, while AddIndices and AddClip make the matching change to
    // windings and rotations.
    return {-v.x, v.y, v.z};
}

Points Mirrored(Points points) {
    for (Point& p : points) p = Mirrored(p);
    return points;
}

Json ToJson(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

template <typename T>
void Append(Bytes& bytes, const std::vector<T>& values) {
    // Copies raw memory, so T must be a plain type without padding, laid out just as glTF expects
    // its elements.
    const auto* first = reinterpret_cast<const std::uint8_t*>(values.data());
    bytes.insert(bytes.end(), first, first + values.size() * sizeof(T));
}

// Rounds the size up to a multiple of four: 5 bytes become 8, and 8 stay 8. JSON is filled with
// spaces, which a parser skips.
void Align(Bytes& bytes, std::uint8_t filler) {
    bytes.resize((bytes.size() + 3) / 4 * 4, filler);
}

// Stays null when the node has nothing to tell, by which AddNode knows to leave the entry out.
Json Extras(const ModelNode& node) {
    Json extras;
    for (const BoxCollider& box : node.colliders) {
        extras["colliders"].push_back(
            {{"type", "box"}, {"center", ToJson(box.center)}, {"size", ToJson(box.size)}, {"trigger", false}});
    }
    for (const std::string& component : node.components) extras["components"][component] = Json::object();
    if (node.drawDistance > 0) extras["drawDistance"] = node.drawDistance;
    return extras;
}

class GlbWriter {
public:
    GlbWriter(const Model& model, std::string_view path, Palette& palette) : palette_(palette) {
        document_["asset"] = {{"version", "2.0"}, {"generator", "Lumora assetgen"}};
        document_["scene"] = 0;
        document_["scenes"] = Json::array({{{"nodes", {0}}}});
        AddMaterial(model.material, path);
        AddNode(model.root, Point(0), model.skeleton, false);
        // A second pass, because a skin may sit on a node that the walk reaches before the joints,
        // and it needs the complete joint list.
        for (std::size_t i = 0; i < nodes_.size(); ++i) AddSurface(i);
        for (const Clip& clip : model.clips) AddClip(clip);
    }

    Bytes Finish() {
        // The buffer's length is known only now that everything has been appended.
        document_["buffers"] = Json::array({{{"byteLength", binary_.size()}}});
        const std::string text = document_.dump();
        Bytes json(text.begin(), text.end());
        Align(json, ' ');

        const auto jsonSize = static_cast<std::uint32_t>(json.size());
        const auto binarySize = static_cast<std::uint32_t>(binary_.size());
        // The file header and the heads of the two chunks. With 400 bytes of JSON and 1000 of
        // binary data the file takes 1428.
        constexpr std::uint32_t HeaderSizes = 12 + 8 + 8;
        Bytes file;
        Append<std::uint32_t>(file, {FileMagic, 2, HeaderSizes + jsonSize + binarySize, jsonSize, JsonChunk});
        Append(file, json);
        Append<std::uint32_t>(file, {binarySize, BinaryChunk});
        Append(file, binary_);
        return file;
    }

private:
    void AddMaterial(const std::string& name, std::string_view path) {
        std::string uri;
        // The picture's path starts at the asset root, so each slash in the model's path costs one
        // step up: "a/b/c.glb" yields "../../" before it.
        for (auto depth = std::ranges::count(path, '/'); depth > 0; --depth) uri += "../";
        document_["images"].push_back({{"uri", uri + Palette::PicturePath + ".png"}});
        document_["samplers"].push_back(
            {{"magFilter", LinearFilter}, {"minFilter", LinearFilter}, {"wrapS", ClampToEdge}, {"wrapT", ClampToEdge}});
        document_["textures"].push_back({{"source", 0}, {"sampler", 0}});
        const Json surface{
            {"baseColorTexture", {{"index", 0}}}, {"metallicFactor", 0}, {"roughnessFactor", PaintRoughness}};
        document_["materials"].push_back({{"name", name}, {"pbrMetallicRoughness", surface}});
    }

    std::size_t AddNode(const ModelNode& node, const Point& parentOrigin, const std::string& skeleton, bool joint) {
        const std::size_t index = nodes_.size();
        // Adding up positions is enough to find the node's place in the model, since nodes rest
        // unrotated and unscaled.
        const Point origin = parentOrigin + node.position;
        nodes_.push_back(&node);
        // Once the skeleton's node is found, the flag passes down to everything below it. An empty
        // skeleton name matches nothing, not even a nameless node.
        joint = joint || (!skeleton.empty() && node.name == skeleton);
        if (joint) {
            // A slot is a byte, as in the JOINTS_0 accessor, which leaves room for 256 joints.
            jointSlots_[node.name] = static_cast<std::uint8_t>(jointNodes_.size());
            jointNodes_.push_back(index);
            // Takes a point from the model's space to the joint's at rest: a joint at height 1.5
            // gets a shift of -1.5.
            inverseBinds_.push_back(glm::translate(glm::mat4(1), -Mirrored(origin)));
        }

        Json entry{{"name", node.name}};
        if (node.position != Point(0)) entry["translation"] = ToJson(Mirrored(node.position));
        if (const Json extras = Extras(node); !extras.is_null()) entry["extras"] = extras;
        for (const ModelNode& child : node.children) {
            entry["children"].push_back(AddNode(child, origin, skeleton, joint));
        }
        // Children are written before their parent. Assigning past the end of a JSON array fills
        // the gap with nulls, so slot 0 stays null until the root, which is finished last, fills
        // it.
        document_["nodes"][index] = entry;
        return index;
    }

    void AddSurface(std::size_t index) {
        const ModelNode& node = *nodes_[index];
        if (node.shape.Empty() && node.skin.empty()) return;
        // A skin wins over a shape when a node has both.
        const Json primitive = node.skin.empty() ? Primitive(node.shape.Bake(palette_)) : SkinnedPrimitive(node.skin);
        document_["meshes"].push_back({{"name", node.name}, {"primitives", Json::array({primitive})}});
        document_["nodes"][index]["mesh"] = document_["meshes"].size() - 1;
        if (node.skin.empty()) return;

        const std::size_t binds = AddAccessor(inverseBinds_, Component::Float, "MAT4");
        // Joints and matrices pair up by position; AddNode appends to both lists together to keep
        // them in step.
        document_["skins"].push_back({{"joints", jointNodes_}, {"inverseBindMatrices", binds}});
        document_["nodes"][index]["skin"] = 0;
    }

    Json Primitive(BakedShape baked) {
        const Points positions = Mirrored(baked.positions);
        // Needs at least one vertex to start from. The bounds are taken after mirroring, to match
        // the stored numbers: x from 1 to 3 becomes -3 to -1.
        Extent bounds{positions[0], positions[0]};
        for (const Point& p : positions) bounds = {glm::min(bounds.min, p), glm::max(bounds.max, p)};

        Json primitive{{"material", 0}};
        const std::size_t position = AddAccessor(positions, Component::Float, "VEC3", Target::Vertices);
        SetRange(position, ToJson(bounds.min), ToJson(bounds.max));
        // This reference must not be used once "indices" is added: an ordered JSON object keeps
        // its members in a vector, which may then move.
        Json& attributes = primitive["attributes"];
        attributes["POSITION"] = position;
        attributes["NORMAL"] = AddAccessor(Mirrored(baked.normals), Component::Float, "VEC3", Target::Vertices);
        attributes["TEXCOORD_0"] = AddAccessor(baked.uvs, Component::Float, "VEC2", Target::Vertices);
        primitive["indices"] = AddIndices(std::move(baked.indices), positions.size());
        return primitive;
    }

    std::size_t AddIndices(std::vector<std::uint32_t> indices, std::size_t vertexCount) {
        // Mirroring turned every triangle inside out.
        for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        // Up to 65534 vertices fit the narrow type. Index 65535 is never written, as glTF reserves
        // it for restarting a primitive.
        if (vertexCount >= std::numeric_limits<std::uint16_t>::max()) {
            return AddAccessor(indices, Component::UnsignedInt, "SCALAR", Target::Indices);
        }
        const std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        return AddAccessor(narrow, Component::UnsignedShort, "SCALAR", Target::Indices);
    }

    Json SkinnedPrimitive(const std::vector<SkinPart>& skin) {
        BakedShape whole;
        std::vector<std::array<std::uint8_t, 4>> joints;
        std::vector<glm::vec4> weights;
        for (const SkinPart& part : skin) {
            const BakedShape baked = part.shape.Bake(palette_);
            // Read before the part's vertices are added. If 24 vertices came earlier, the part's
            // index 0 becomes 24.
            const auto first = static_cast<std::uint32_t>(whole.positions.size());
            for (const std::uint32_t index : baked.indices) whole.indices.push_back(first + index);
            for (std::size_t i = 0; i < baked.positions.size(); ++i) {
                whole.positions.push_back(baked.positions[i]);
                whole.normals.push_back(baked.normals[i]);
                whole.uvs.push_back(baked.uvs[i]);
                // Influences are asked for in game space, so this has to happen before Primitive
                // mirrors the positions.
                AddInfluence(part.influence(baked.positions[i]), joints, weights);
            }
        }
        Json primitive = Primitive(std::move(whole));
        primitive["attributes"]["JOINTS_0"] = AddAccessor(joints, Component::UnsignedByte, "VEC4", Target::Vertices);
        primitive["attributes"]["WEIGHTS_0"] = AddAccessor(weights, Component::Float, "VEC4", Target::Vertices);
        return primitive;
    }

    void AddInfluence(const Influence& influence, std::vector<std::array<std::uint8_t, 4>>& joints,
                      std::vector<glm::vec4>& weights) const {
        // In steps that a float holds exactly, so that the two weights add up to one.
        const float blend = std::round(influence.blend * 256) / 256;
        // A full blend moves the second joint into the first place, with weight 1. A blend of 0.3
        // becomes 77/256, leaving 179/256 to the first. Both names must be joints whatever the
        // blend, or `at` throws.
        const std::uint8_t first = jointSlots_.at(blend >= 1 ? influence.second : influence.first);
        const std::uint8_t second = jointSlots_.at(influence.second);
        const bool shared = blend > 0 && first != second;
        joints.push_back({first, shared ? second : std::uint8_t{0}, 0, 0});
        weights.emplace_back(shared ? 1 - blend : 1, shared ? blend : 0, 0, 0);
    }

    void AddClip(const Clip& clip) {
        Json animation{{"name", clip.name}};
        const auto addChannel = [&](const Track& track, const char* path, const auto& keys, const char* type) {
            if (keys.empty()) return;
            const std::size_t times = KeyTimes(clip.seconds, keys.size());
            const std::size_t values = AddAccessor(keys, Component::Float, type);
            animation["samplers"].push_back({{"input", times}, {"output", values}});
            // The channel refers to the sampler that was added just before it.
            animation["channels"].push_back({{"sampler", animation["samplers"].size() - 1},
                                             {"target", {{"node", NodeIndex(track.node)}, {"path", path}}}});
        };
        for (const Track& track : clip.tracks) {
            std::vector<glm::vec4> rotations;
            // Mirroring x keeps turns about x and reverses those about y and z, so a yaw of 30
            // degrees becomes -30. The order x, y, z, w is glTF's.
            for (const glm::quat& q : track.rotations) rotations.emplace_back(q.x, -q.y, -q.z, q.w);
            addChannel(track, "rotation", rotations, "VEC4");
            addChannel(track, "translation", Mirrored(track.positions), "VEC3");
        }
        document_["animations"].push_back(animation);
    }

    /// The accessor of `count` evenly spaced times, shared by the tracks that have them in common.
    std::size_t KeyTimes(float seconds, std::size_t count) {
        const auto [entry, added] = keyTimes_.try_emplace({seconds, count});
        if (added) {
            // Five keys over 2 seconds fall at 0, 0.5, 1, 1.5 and 2. A single key stays at 0 and
            // never reaches the division by `count - 1`.
            std::vector<float> times{0};
            while (times.size() < count) times.push_back(seconds * (static_cast<float>(times.size()) / (count - 1)));
            entry->second = AddAccessor(times, Component::Float, "SCALAR");
            // The braces make arrays of one number, the form glTF requires even for scalars.
            SetRange(entry->second, {times.front()}, {times.back()});
        }
        return entry->second;
    }

    std::size_t NodeIndex(const std::string& name) const {
        // The place in `nodes_` is also the node's number in the document. Of several nodes with
        // the same name, the first is taken.
        const auto found = std::ranges::find(nodes_, name, &ModelNode::name);
        if (found == nodes_.end()) throw std::invalid_argument("A clip moves the unknown node " + name + ".");
        return static_cast<std::size_t>(found - nodes_.begin());
    }

    template <typename T>
    std::size_t AddAccessor(const std::vector<T>& values, Component component, const char* type,
                            Target target = Target::None) {
        // The offset is a multiple of four because each earlier list was padded. The length leaves
        // the padding out: three narrow indices count as 6 bytes, and the next list starts 8
        // further on.
        Json view{{"buffer", 0}, {"byteOffset", binary_.size()}, {"byteLength", values.size() * sizeof(T)}};
        if (target != Target::None) view["target"] = target;
        Append(binary_, values);
        Align(binary_, 0);
        document_["bufferViews"].push_back(view);
        // Views and accessors are added in pairs, so one index serves for both.
        const std::size_t index = document_["bufferViews"].size() - 1;
        document_["accessors"].push_back(
            {{"bufferView", index}, {"componentType", component}, {"count", values.size()}, {"type", type}});
        return index;
    }

    void SetRange(std::size_t accessor, const Json& min, const Json& max) {
        document_["accessors"][accessor]["min"] = min;
        document_["accessors"][accessor]["max"] = max;
    }

    Palette& palette_;
    Json document_;
    Bytes binary_;
    std::vector<const ModelNode*> nodes_;  // in the document's order
    // From a joint's name to its place in both `jointNodes_` and `inverseBinds_`.
    std::map<std::string, std::uint8_t> jointSlots_;
    std::vector<std::size_t> jointNodes_;
    std::vector<glm::mat4> inverseBinds_;
    std::map<std::pair<float, std::size_t>, std::size_t> keyTimes_;
};

}  // namespace

// The writer keeps pointers into the model and a reference to the palette, so it lives no longer
// than this call.
Bytes EncodeGlb(const Model& model, std::string_view path, Palette& palette) {
    return GlbWriter(model, path, palette).Finish();
}

}  // namespace lumora::assetgen
