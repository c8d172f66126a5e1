/*
 * Turns a .glb file into a `Model`: a flat list of nodes with poses, meshes, materials and
 * colliders, and a controller for its clips. `ReadGltfModel` parses the file, lets a `ModelReader`
 * build the model and checks the proportions last. The reader walks the node tree depth first and
 * notes in `places_` where each file node went. Bones and animation channels are translated
 * through that table, so they wait until the walk is over. Node poses and keys are converted to
 * the game's space on the way.
 */
#include "engine/assets/GltfModel.h"

#include <algorithm>
#include <map>

#include <glm/gtc/type_ptr.hpp>

#include "core/JsonRecord.h"
#include "engine/assets/GltfSpace.h"
#include "engine/assets/GltfSurfaces.h"

namespace lumora::engine {
namespace {

// tinygltf's index for something left out. Here it also marks a file node without a place yet and
// the parent of the root.
constexpr int Absent = -1;
// Bounds the recursion of `AddNode`: depths 0 to 63 pass.
constexpr int MaxDepth = 64;
/// How far any part of a model may lie from its origin (metres): half the width of the whole world.
constexpr float MaxReach = 2000;
/// No model needs more; 10,000 in one house tripled the time that the village takes to build.
constexpr std::size_t MaxColliders = 256;

// Measured along each axis, so the reach is a cube and not a ball.
bool Near(Vec3 point) {
    return IsFinite(point) && glm::all(glm::lessThanEqual(glm::abs(point), Vec3(MaxReach)));
}

bool WithinReach(const Bounds& bounds) {
    // Two corners are enough, since the whole box lies between them.
    return bounds.Empty() || (Near(bounds.min) && Near(bounds.max));
}

/// Whether a node's rest transform is finite and neither moves nor stretches anything beyond the reach.
bool SaneTransform(const Mat4& matrix) {
    // The first three columns are the axes and the fourth is the position, so one limit bounds
    // both the stretching and the offset.
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (!std::isfinite(matrix[column][row]) || std::abs(matrix[column][row]) > MaxReach) return false;
        }
    }
    return true;
}

bool SaneKeys(const AnimationTrack& track) {
    const auto finite = [](Quat q) { return std::isfinite(q.w) && IsFinite(Vec3(q.x, q.y, q.z)); };
    return std::ranges::all_of(track.positions.values, Near) && std::ranges::all_of(track.scales.values, Near) &&
           std::ranges::all_of(track.rotations.values, finite);
}

/// A vector or matrix of the file; `otherwise` when the file leaves it out.
template <class T>
T FromNumbers(const std::vector<double>& numbers, T otherwise) {
    if (numbers.empty()) return otherwise;
    Require(numbers.size() == sizeof(T) / sizeof(float), "a pose is incomplete");
    // Converting a double beyond float's range is undefined, so it is refused before the copy. NaN
    // fails this comparison too.
    const auto fits = [](double number) { return std::abs(number) <= std::numeric_limits<float>::max(); };
    Require(std::ranges::all_of(numbers, fits), "a pose is out of range");
    // `otherwise` is this function's own copy and serves as the buffer for the result.
    std::ranges::copy(numbers, glm::value_ptr(otherwise));
    return otherwise;
}

JointPose ReadPose(const tinygltf::Node& node) {
    // glTF gives a node either a matrix or separate parts. The scale needs no conversion, since
    // mirroring x on both sides leaves it as it was.
    if (node.matrix.empty()) {
        return {FromGltf(FromNumbers(node.translation, Vec3(0))),
                RotationFromGltf(FromNumbers(node.rotation, Vec4(0, 0, 0, 1))), FromNumbers(node.scale, Vec3(1))};
    }
    const Mat4 matrix = FromGltf(FromNumbers(node.matrix, Mat4(1)));
    const glm::mat3 axes(matrix);
    // Lengths lose the sign of a mirroring matrix, so it is put on x, while the rotation comes
    // from the y and z axes alone. A matrix that only flips y becomes a half turn about z with
    // scale (-1, 1, 1): the turn reverses x and y, and the scale sets x right again.
    const Vec3 scale{Length(axes[0]) * Sign(glm::determinant(axes)), Length(axes[1]), Length(axes[2])};
    return {Vec3(matrix[3]), LookRotation(axes[2], axes[1]), scale};
}

void ReadVector(const Json& object, std::string_view key, Vec3& vector) {
    std::vector<float> numbers{vector.x, vector.y, vector.z};
    FromJsonMember(object, key, numbers);
    Require(numbers.size() == 3, "a collider's vector is incomplete");
    vector = {numbers[0], numbers[1], numbers[2]};
}

// A mesh shape is refused on a node without a mesh. The centre does not pass through `FromGltf`,
// unlike the node's pose, so it is taken to be in the game's space already.
ModelCollider ReadCollider(const Json& json, bool hasMesh) {
    using enum ModelCollider::Shape;
    std::string type;
    FromJsonMember(json, "type", type);
    Require(type == "box" || type == "capsule" || (type == "mesh" && hasMesh), "a collider has no shape");

    ModelCollider collider{.shape = type == "box" ? Box : type == "capsule" ? Capsule : Mesh};
    ReadVector(json, "center", collider.center);
    ReadVector(json, "size", collider.size);
    FromJsonMember(json, "radius", collider.radius);
    FromJsonMember(json, "height", collider.height);
    FromJsonMember(json, "trigger", collider.trigger);
    return collider;
}

void ReadExtras(const Json& extras, ModelNode& node) {
    if (const Json* colliders = extras.Find("colliders")) {
        for (const Json& entry : colliders->AsArray()) {
            node.colliders.push_back(ReadCollider(entry, node.mesh != nullptr));
        }
    }
    if (const Json* distance = extras.Find("drawDistance")) node.drawDistance = distance->AsFloat();
    if (const Json* components = extras.Find("components")) node.components = components->AsObject();
}

/// Reads one channel's keys and gives the time of the last. A spline is followed straight from key to key.
template <class Stored, class T>
float ReadKeys(const GltfFile& file, const tinygltf::AnimationSampler& sampler, Keys<T>& keys, T (*convert)(Stored)) {
    // A cubic spline stores an in-tangent, the value and an out-tangent for each key. The loop
    // below starts at 3 / 2 = 1 and steps by 3, so it takes entries 1, 4, 7 and drops the
    // tangents. Otherwise it starts at 0 and takes them all.
    const std::size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Stored> stored = file.Read<Stored>(sampler.output);
    keys = {.times = file.Read<float>(sampler.input), .stepped = sampler.interpolation == "STEP"};
    Require(stored.size() == keys.times.size() * valuesPerKey, "key times and values differ in number");
    Require(std::ranges::is_sorted(keys.times), "key times run backward");
    for (std::size_t i = valuesPerKey / 2; i < stored.size(); i += valuesPerKey) {
        keys.values.push_back(convert(stored[i]));
    }
    // There is a last key, because `GltfFile::Numbers` refuses an accessor without elements. The
    // times are sorted, so it is also the latest.
    return keys.times.back();
}

/// Reads a channel into the part of the track that it drives, and gives its length in seconds.
float ReadChannel(const GltfFile& file, const tinygltf::AnimationSampler& sampler, std::string_view target,
                  AnimationTrack& track) {
    if (target == "translation") return ReadKeys<Vec3>(file, sampler, track.positions, FromGltf);
    if (target == "rotation") return ReadKeys<Vec4>(file, sampler, track.rotations, RotationFromGltf);
    // Scales stay as they are when x is mirrored. The plus turns the lambda into a function
    // pointer, without which the template argument could not be deduced.
    if (target == "scale")
        return ReadKeys<Vec3>(
            file, sampler, track.scales, +[](Vec3 scale) { return scale; });
    // Another target, such as glTF's morph `weights`, gives the track no keys and the clip no
    // length.
    return 0;
}

// Builds one model from one file. It holds references into the `GltfFile`, which must outlive it,
// and `Read` moves the model out, so a reader serves once.
class ModelReader {
public:
    ModelReader(const GltfFile& file, const std::filesystem::path& path, const TextureSource& textures,
                std::string& flaw)
        : file_(file), content_(file.Content()), name_(path.filename()), places_(content_.nodes.size(), Absent) {
        // Converted in the file's order, so that a primitive's material index also fits
        // `materials_`.
        for (const tinygltf::Material& material : content_.materials) {
            materials_.push_back(ReadGltfMaterial(file, material, path.parent_path(), textures, flaw));
        }
    }

    Model Read() {
        // Without a default scene the index is -1, and the first scene is taken.
        const std::vector<int>& tops = Entry(content_.scenes, std::max(content_.defaultScene, 0)).nodes;
        Require(!tops.empty(), "the model is empty");
        const bool hasRoot = tops.size() == 1 && CanBeRoot(tops.front());
        // Several top nodes, or a single one that is posed or animated, hang below an added root
        // at index 0, named after the file.
        if (!hasRoot) model_.nodes.push_back({.name = name_});
        for (const int top : tops) AddNode(top, hasRoot ? Absent : 0, 0);

        // `AddSurface` stored the joints as file indices, because a joint may get its place after
        // the mesh that it moves. Now that the walk is over, they become model indices.
        for (ModelNode& node : model_.nodes) {
            for (int& bone : node.bones) bone = PlaceOf(bone);
        }
        std::vector<ClipPtr> clips;
        for (const tinygltf::Animation& animation : content_.animations) clips.push_back(ReadClip(animation));
        model_.controller = ControllerForClips(clips);
        return std::move(model_);
    }

private:
    /// The game places a copy by its root, so the file must not pose or animate that node.
    bool CanBeRoot(int index) const {
        for (const tinygltf::Animation& animation : content_.animations) {
            if (std::ranges::count(animation.channels, index, &tinygltf::AnimationChannel::target_node)) return false;
        }
        return ReadPose(Entry(content_.nodes, index)) == JointPose{};
    }

    void AddNode(int index, int parent, int depth) {
        const tinygltf::Node& source = Entry(content_.nodes, index);
        // A node reached twice, through a loop or by two parents, already has a place. `Entry` has
        // just checked the index, so the plain lookup is in range.
        Require(places_[index] == Absent && depth < MaxDepth, "the nodes do not form a tree");
        places_[index] = static_cast<int>(model_.nodes.size());

        ModelNode node{.name = source.name, .parent = parent, .pose = ReadPose(source)};
        // The mesh must come before the extras, because `ReadExtras` looks at `node.mesh` to
        // decide whether a mesh collider is allowed.
        if (source.mesh != Absent) AddSurface(source, node);
        if (const Json* extras = file_.NodeExtras(index); extras && extras->IsObject()) ReadExtras(*extras, node);
        model_.nodes.push_back(std::move(node));
        // The children grow `model_.nodes`, which may move its elements, so the finished node is
        // stored first and they get its index, not a reference. Parents therefore stand before
        // their children in the list.
        for (const int child : source.children) AddNode(child, places_[index], depth + 1);
    }

    void AddSurface(const tinygltf::Node& source, ModelNode& node) {
        const tinygltf::Mesh& mesh = Entry(content_.meshes, source.mesh);
        const tinygltf::Skin* skin = source.skin == Absent ? nullptr : &Entry(content_.skins, source.skin);
        // The skin is part of the key because the mesh carries that skin's bind poses. Nodes with
        // the same pair share one mesh.
        MeshPtr& shared = meshes_[{source.mesh, source.skin}];
        if (!shared) shared = ReadGltfMesh(file_, mesh, skin);
        node.mesh = shared;
        if (skin) node.bones = skin->joints;
        // One material for each primitive, in the order in which `ReadGltfMesh` lays out the
        // sub-meshes.
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            node.materials.push_back(primitive.material == Absent ? MakeMaterial("Default")
                                                                  : Entry(materials_, primitive.material));
        }
    }

    // Animation targets pass through here too. A channel without a node has index -1 and fails in
    // `Entry`; a node outside the scene that was read fails on its missing place.
    int PlaceOf(int index) const {
        Require(Entry(places_, index) != Absent, "a joint is not part of the model");
        return places_[index];
    }

    ClipPtr ReadClip(const tinygltf::Animation& animation) const {
        AnimationClip clip{.name = animation.name};
        std::map<int, AnimationTrack> tracks;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const int joint = PlaceOf(channel.target_node);
            // Translation, rotation and scale of a joint arrive as separate channels.
            // `try_emplace` finds the track that an earlier one began, so they end up in the same
            // track.
            AnimationTrack& track = tracks.try_emplace(joint, AnimationTrack{.joint = joint}).first->second;
            const tinygltf::AnimationSampler& sampler = Entry(animation.samplers, channel.sampler);
            clip.duration = std::max(clip.duration, ReadChannel(file_, sampler, channel.target_path, track));
        }
        for (auto& [joint, track] : tracks) {
            Require(SaneKeys(track), "a motion is not finite or beyond reason");
            clip.tracks.push_back(std::move(track));
        }
        return std::make_shared<AnimationClip>(std::move(clip));
    }

    const GltfFile& file_;
    const tinygltf::Model& content_;
    std::string name_;
    std::vector<int> places_;  // by the file's node: its index in the model
    std::vector<MaterialPtr> materials_;
    std::map<std::pair<int, int>, MeshPtr> meshes_;  // by mesh and skin
    Model model_;
};

/// Around a box or capsule collider, in its node's space.
Bounds ColliderBounds(const ModelCollider& collider) {
    if (collider.shape == ModelCollider::Shape::Box) return Bounds::Around(collider.center, collider.size);
    // A capsule stands along y, and its height includes the round ends. Radius 0.5 and height 2
    // give a box of 1 x 2 x 1; with height 0.4 the radius wins and the box is 1 x 1 x 1.
    const float half = std::max(collider.height / 2, collider.radius);
    return Bounds::Around(collider.center, Vec3(collider.radius, half, collider.radius) * 2.f);
}

bool SaneCollider(const ModelCollider& collider) {
    return IsFinite(collider.center) && IsFinite(collider.size) &&
           glm::all(glm::greaterThanEqual(collider.size, Vec3(0))) && std::isfinite(collider.radius) &&
           collider.radius >= 0 && std::isfinite(collider.height) && collider.height >= 0;
}

/// A model out of all proportion with itself or with the world would break whatever is built with it, so it counts as
/// damaged: its callers then use their fallback.
void CheckProportions(const Model& model) {
    const std::vector<Mat4> rest = model.RestMatrices();
    Bounds body;
    std::size_t colliders = 0;
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& node = model.nodes[i];
        Require(SaneTransform(rest[i]), "a node's transform is not finite or beyond reason");
        colliders += node.colliders.size();
        if (!node.mesh) continue;
        const Bounds part = node.mesh->LocalBounds().Transformed(rest[i]);
        Require(WithinReach(part), "a mesh reaches too far");
        body.Include(part);
        const std::vector<Mat4>& bindPoses = node.mesh->Data().bindPoses;
        // Each bone is tested as if it carried the whole mesh: the bind pose leads into the bone's
        // space and the rest matrix back out. This may overstate the reach, but it needs no look
        // at the weights.
        for (std::size_t bone = 0; bone < node.bones.size() && bone < bindPoses.size(); ++bone) {
            const Mat4 skin = rest[node.bones[bone]] * bindPoses[bone];
            Require(WithinReach(node.mesh->LocalBounds().Transformed(skin)), "a skin reaches too far");
        }
    }
    Require(colliders <= MaxColliders, "it has too many colliders");

    // A collider may stand out from the meshes by as much again as the model is large, and a metre besides.
    if (body.Empty()) body = {Vec3(0), Vec3(0)};
    // A longest side of 10 m lets a collider stand out by 11 m. For a model without meshes the
    // size is 0, so colliders must stay within 1 m of the origin.
    const Vec3 size = body.Size();
    const Bounds room = body.Grown(std::max({size.x, size.y, size.z}) + 1);
    // A second pass, because the room is known only once the last mesh has been measured.
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        for (const ModelCollider& collider : model.nodes[i].colliders) {
            Require(SaneCollider(collider), "a collider has an impossible size");
            // Its extent is that of the node's mesh, which has passed the test above.
            if (collider.shape == ModelCollider::Shape::Mesh) continue;
            const Bounds box = ColliderBounds(collider).Transformed(rest[i]);
            Require(room.Contains(box.min) && room.Contains(box.max), "a collider is far larger than the model");
        }
    }
}

}  // namespace

Model ReadGltfModel(std::string_view bytes, const std::filesystem::path& path, const TextureSource& textures,
                    std::string& flaw) {
    const GltfFile file(bytes);
    Model model = ModelReader(file, path, textures, flaw).Read();
    // Comes last because it uses `bones` to index the rest matrices, which works only after `Read`
    // has translated them.
    CheckProportions(model);
    return model;
}

}  // namespace lumora::engine
