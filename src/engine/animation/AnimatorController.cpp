/*
 * Builds a controller from the names of a model's clips and finds its parameters and layers by
 * name. `ControllerForClips` puts the gait clips in a first layer blended by speed, then stacks
 * the work and carry layers over it.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace lumora::engine {
namespace {

// Indices into the `parameters` list that `ControllerForClips` fills, so both must keep the same
// order.
enum FigureParameter { Speed, Cadence, Action };

constexpr int WorkAction = 2;

struct Gait {
    std::string_view clip;
    float speed;  // metres per second
};
// The walk takes over at a shuffle: from there "Cadence" slows it, where blending in the idle would make it slide.
constexpr Gait Gaits[] = {{"idle", 0}, {"walk", 0.25f}, {"walk", 1.6f}, {"run", 5.5f}};

template <class T>
int IndexWhere(const std::vector<T>& items, auto&& matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? AnimatorController::None : static_cast<int>(found - items.begin());
}

ClipPtr FindClip(std::span<const ClipPtr> clips, std::string_view name) {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : *found;
}

}  // namespace

int AnimatorController::FindParameter(std::string_view name, ParameterType type) const {
    return IndexWhere(parameters, [&](const Parameter& known) { return known.name == name && known.type == type; });
}

int AnimatorController::FindLayer(std::string_view name) const {
    return IndexWhere(layers, [&](const Layer& known) { return known.name == name; });
}

ControllerPtr ControllerForClips(std::span<const ClipPtr> clips) {
    if (clips.empty()) return nullptr;
    auto controller = std::make_shared<AnimatorController>();

    AnimatorController::Layer gait{.name = "Locomotion", .blendParameter = Speed, .rateParameter = Cadence};
    for (const auto& [name, speed] : Gaits) {
        // A clip the model lacks is left out and the thresholds still rise: with only idle and run
        // they are 0 and 5.5.
        if (ClipPtr clip = FindClip(clips, name)) gait.motions.push_back({std::move(clip), speed});
    }
    // Without any gait clip the first clip plays alone. No parameters are listed then, so
    // `FindParameter` gives `None` for every name.
    if (gait.motions.empty()) {
        controller->layers.push_back({.name = "Base", .motions = {{clips.front()}}});
        return controller;
    }

    controller->parameters = {{"Speed"}, {"Cadence", ParameterType::Float, 1}, {"Action", ParameterType::Integer}};
    controller->layers.push_back(std::move(gait));
    if (const ClipPtr work = FindClip(clips, "work")) {
        controller->layers.push_back(
            {.name = "WorkUpperBody", .motions = {{work}}, .weight = 0, .condition = {{Action, WorkAction}}});
    }
    // Unlike the work layer, which has a condition on Action being 2, this one starts at weight 0
    // with no condition to fade it in.
    if (const ClipPtr carry = FindClip(clips, "carry")) {
        controller->layers.push_back({.name = "CarryUpperBody", .motions = {{carry}}, .weight = 0});
    }
    return controller;
}

}  // namespace lumora::engine
