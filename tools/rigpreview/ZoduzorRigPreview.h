#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"

namespace lumora {

/// Plays a figure's gait on the spot, with a panel to set its speed and to turn it round.
class ZoduzorRigPreview final : public engine::Behaviour {
public:
    engine::Handle<engine::Animator> target;
    float speed = 0;  ///< Metres per second.
    bool rotatePreview = false;

private:
    void OnCreate() override;
    void Update() override;
    void AddSlider();
    void AddToggle();

    std::unique_ptr<engine::Canvas> canvas_;
    engine::Handle<engine::Slider> slider_;
    engine::Handle<engine::Label> speedLabel_;
    engine::Handle<engine::Widget> tick_;
};

}  // namespace lumora
