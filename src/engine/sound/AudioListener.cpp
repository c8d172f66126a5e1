/*
 * Keeps each scene's running listeners in the order they were enabled: the newest is heard
 * through, the one before takes over when it stops, and the root stands in for none.
 */
#include "engine/sound/AudioListener.h"

#include "engine/scene/Scene.h"

namespace lumora::engine {
namespace {

struct Listeners {
    std::vector<const AudioListener*> running;
};

}  // namespace

const Node& AudioListener::Ears(Scene& scene) {
    const auto& running = scene.System<Listeners>().running;
    return running.empty() ? scene.Root() : running.back()->Owner();
}

void AudioListener::OnEnable() {
    GetScene().System<Listeners>().running.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(GetScene().System<Listeners>().running, this);
}

}  // namespace lumora::engine
