#pragma once

#include "engine/scene/Handle.h"
#include "engine/sound/AudioClip.h"

/// What the owner holds before the camera. The models have no colliders and start inactive.
namespace lumora::HandTools {

engine::Node& BuildBroom(engine::Node& camera);
/// The baton with the hand and the sleeve that hold it.
engine::Node& BuildBaton(engine::Node& camera);

struct BatonSounds {
    engine::AudioClipPtr whoosh, impact, grip;
};
BatonSounds MakeBatonSounds();

}  // namespace lumora::HandTools
