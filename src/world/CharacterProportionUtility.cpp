/*
 * Works out a figure's height, foot level and eye level from its meshes' local bounds and its
 * skeleton's bind poses, so that a running animation does not sway the result. The bounds come
 * first, as they give the height and feet against which an eye joint is judged. A fixed share of
 * the height serves as eye level until a plausible joint replaces it.
 */
#include "world/CharacterProportionUtility.h"

#include "core/Text.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace lumora::CharacterProportionUtility {
namespace {

using engine::Node;
using engine::SkinnedMeshRenderer;

constexpr float LeastHeight = 0.2f;

// As shares of the height above the feet.
constexpr float UsualEyeLevel = 0.925f;
constexpr float LowestEyeLevel = 0.55f;
// Above 1, so that a joint slightly over the top of the bounds still counts.
constexpr float HighestEyeLevel = 1.05f;

/// The model's own root may be switched off; nothing below it may.
bool ShownBelow(const Node& node, const Node& visual) {
    // Climbs until it meets `visual`, so the node must be that root or lie below it.
    return &node == &visual || (node.ActiveSelf() && ShownBelow(*node.Parent(), visual));
}

Bounds RestBounds(const Node& visual, const Mat4& fromWorld) {
    Bounds bounds;
    visual.ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& renderer) {
        if (!renderer.Enabled() || !renderer.GetMesh() || !ShownBelow(renderer.Owner(), visual)) return;
        bounds.Include(renderer.LocalBounds().Transformed(fromWorld * renderer.Owner().WorldMatrix()));
    });
    return bounds;
}

struct FaceJoints {
    const Node* head = nullptr;
    const Node* leftEye = nullptr;
    const Node* rightEye = nullptr;
};

FaceJoints FindFaceJoints(Node& visual) {
    FaceJoints joints;
    if (const auto* animator = visual.GetBelow<engine::Animator>()) {
        using enum engine::HumanBone;
        joints = {animator->Bone(Head), animator->Bone(LeftEye), animator->Bone(RightEye)};
    }
    // Names only fill the joints that the animator left empty, and the first match in visiting
    // order wins. Without animator eyes, the first "mata" becomes the left eye and the second the
    // right, because a taken left eye makes the first claim fail.
    visual.Visit([&](const Node& node) {
        const auto claim = [&](const Node*& joint, std::initializer_list<std::string_view> names) {
            const auto matches = [&](std::string_view name) { return EqualsIgnoreCase(name, node.Name()); };
            if (joint || std::ranges::none_of(names, matches)) return false;
            joint = &node;
            return true;
        };
        claim(joints.head, {"head", "kepala"});
        if (!claim(joints.leftEye, {"lefteye", "eye_l", "eyel", "mata"})) {
            claim(joints.rightEye, {"righteye", "eye_r", "eyer", "mata"});
        }
    });
    return joints;
}

/// Where the joint lies in the world while the nearest bone at or above it is in its bind pose.
Vec3 RestPoint(const Node& joint, std::span<SkinnedMeshRenderer* const> skins) {
    // An eye joint often moves no vertices itself. The climb then reaches, say, the head bone,
    // takes that bone's rest matrix from the skin, and carries the eye's present offset from the
    // head over to it.
    for (const Node* bone = &joint; bone; bone = bone->Parent()) {
        for (const SkinnedMeshRenderer* skin : skins) {
            if (!skin->GetMesh()) continue;
            const std::vector<Mat4>& bindPoses = skin->GetMesh()->Data().bindPoses;
            // The two lists may differ in length, so only indices present in both are used.
            for (std::size_t i = 0; i < std::min(skin->bones.size(), bindPoses.size()); ++i) {
                if (skin->bones[i].Get() != bone) continue;
                const Mat4 boneAtRest = skin->Owner().WorldMatrix() * glm::inverse(bindPoses[i]);
                return TransformPoint(boneAtRest, bone->ToLocalPoint(joint.Position()));
            }
        }
    }
    // With no skinned bone at or above the joint, its current position is all there is.
    return joint.Position();
}

/// Takes the eye level from the eye joints or else the head joint, where that is plausible.
void RefineEyeLevel(Measurement& measurement, Node& visual, const Node& space) {
    const auto [head, leftEye, rightEye] = FindFaceJoints(visual);
    const bool hasEyes = leftEye || rightEye;
    if (!hasEyes && !head) return;

    const std::vector<SkinnedMeshRenderer*> skins = visual.AllBelow<SkinnedMeshRenderer>();
    const auto height = [&](const Node* joint) { return space.ToLocalPoint(RestPoint(*joint, skins)).y; };
    // A single eye is counted twice, so the average is its own height; eyes at 1.60 and 1.62 give
    // 1.61.
    const float level =
        hasEyes ? (height(leftEye ? leftEye : rightEye) + height(rightEye ? rightEye : leftEye)) / 2 : height(head);
    // The caller has already ruled out a height near zero. For a 1.8 m figure with its feet at 0,
    // a joint at 1.66 gives 0.92 and is taken, while one at 0.5 gives 0.28 and leaves the estimate
    // of 1.665.
    const float share = (level - measurement.footY) / measurement.visualHeight;
    if (share > LowestEyeLevel && share < HighestEyeLevel) {
        measurement.eyeY = level;
        measurement.eyeSource = hasEyes ? "rest eye joints" : "rest Head joint";
    }
}

}  // namespace

Measurement Measure(Node* visual, const Node* referenceSpace) {
    Measurement measurement;
    if (!visual) return measurement;
    const Node& space = referenceSpace ? *referenceSpace : *visual;
    measurement.rootLossyScale = visual->WorldScale();

    const Bounds bounds = RestBounds(*visual, glm::inverse(space.WorldMatrix()));
    // Must precede the measurements, which later serve as a divisor. The result stays invalid
    // here, though the root's scale is already filled in.
    if (!IsFinite(bounds.min) || !IsFinite(bounds.max) || bounds.Size().y < LeastHeight) return measurement;

    measurement.valid = true;
    measurement.restBoundsMin = bounds.min;
    measurement.restBoundsMax = bounds.max;
    measurement.visualHeight = bounds.Size().y;
    measurement.footY = bounds.min.y;
    measurement.eyeY = measurement.footY + UsualEyeLevel * measurement.visualHeight;
    RefineEyeLevel(measurement, *visual, space);
    return measurement;
}

}  // namespace lumora::CharacterProportionUtility
