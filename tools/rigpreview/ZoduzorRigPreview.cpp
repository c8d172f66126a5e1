/*
 * Builds a small panel over the scene and, each frame, carries its state to the figure. The slider
 * and the button only write speed and rotatePreview; Update reads those fields, drives the
 * animator and the rotation, and then sets the widgets from them. OnCreate has to make the widgets
 * first, since Update uses their handles without a check.
 */
#include "ZoduzorRigPreview.h"

#include <fmt/format.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/Scene.h"
#include "world/PersonAnimation.h"

namespace lumora {
namespace {

using namespace engine;

constexpr float TopSpeed = ZoduzorMotionProfile::RunBlendSpeed;
constexpr float TurnRate = 25;  // degrees per second
constexpr Color Groove{1, 1, 1, 0.3f};

Label& AddLabel(Widget& parent, const Rect& box, std::string_view text, Align align = Align::Left) {
    Label& label = parent.Add<Label>("Label");
    label.Place(box);
    label.fontSize = 12;
    label.align = align;
    label.SetText(text);
    return label;
}

Image& AddPlate(Widget& parent, const Rect& box, Color color) {
    Image& plate = parent.Add<Image>("Plate");
    plate.Place(box);
    plate.color = color;
    return plate;
}

}  // namespace

void ZoduzorRigPreview::OnCreate() {
    canvas_ = std::make_unique<Canvas>(GetScene().System<CanvasSystem>(), "Rig preview", 0);
    AddPlate(*canvas_, {12, 12, 320, 145}, Colors::Black.WithAlpha(0.7f));
    AddLabel(*canvas_, {12, 12, 320, 24}, "Sample 1 - Rig Generic", Align::Center);
    AddLabel(*canvas_, {24, 40, 280, 24}, "Idle 0  /  Walk 1.6 / Run 5.5 (in-place)");
    speedLabel_ = AddLabel(*canvas_, {24, 92, 280, 24}, "");
    AddSlider();
    AddToggle();
}

void ZoduzorRigPreview::AddSlider() {
    slider_ = canvas_->Add<Slider>("Speed");
    slider_->Place({24, 72, 280, 24});
    slider_->color = Groove;
    slider_->handle = slider_->Add<Image>("Handle");
    slider_->handle->size = {10, 24};
    // The slider hands over a share of the top speed, so 0.5 means half of RunBlendSpeed. Update
    // divides by the same constant to get back.
    slider_->onChanged = [this](float share) { speed = share * TopSpeed; };
}

void ZoduzorRigPreview::AddToggle() {
    Button& toggle = canvas_->Add<Button>("Rotate");
    toggle.Place({24, 120, 280, 24});
    // The button itself is clear; the plates and the label added to it are what shows.
    toggle.color = Colors::Clear;
    toggle.onClick = [this] { rotatePreview = !rotatePreview; };
    AddPlate(toggle, {0, 4, 16, 16}, Groove);
    tick_ = AddPlate(toggle, {3, 7, 10, 10}, Colors::White);
    AddLabel(toggle, {22, 0, 280, 24}, "Putar preview untuk periksa samping/belakang");
}

void ZoduzorRigPreview::Update() {
    // Without a target or a controller the panel still works, but no animation is driven.
    if (target && target->Controller()) {
        target->SetFloat(target->Controller()->FindParameter("Speed", ParameterType::Float), speed);
    }
    // Scaling by the frame time keeps the turn at 25 degrees per second at any frame rate, a full
    // circle in 14.4 seconds.
    if (rotatePreview) Owner().SetLocalRotation(Yaw(TurnRate * Time().delta) * Owner().LocalRotation());

    // Written back every frame, so a speed set from outside the panel shows on it too.
    slider_->SetValue(speed / TopSpeed);
    speedLabel_->SetText(fmt::format("Speed: {:.2f}", speed));
    tick_->SetActive(rotatePreview);
}

}  // namespace lumora
