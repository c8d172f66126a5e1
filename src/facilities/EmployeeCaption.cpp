/*
 * Keeps a text board of two or three lines over a figure. The constructor hangs label and backing
 * under one root node, which FloatOver moves between carriers and Face turns, scales and hides, so
 * both parts stay together. Show gathers the facts behind the text and stops there while they are
 * unchanged. Otherwise it composes head and status, and SetEmployeeCaption fits first the label
 * and then the backing to the result.
 */
#include "facilities/EmployeeCaption.h"

#include <fmt/format.h>

#include "core/Numbers.h"
#include "core/Text.h"
#include "engine/render/Camera.h"
#include "rules/Simulation.h"
#include "world/WorldKit.h"

namespace lumora {
namespace {

constexpr std::size_t HeadCharacters = 36;
constexpr std::size_t LineCharacters = 34;
constexpr std::size_t ShortestFirstLine = 8;

constexpr Vec3 BackingSize{2.58f, 0.55f, 0.018f};
constexpr float TextWidth = 2.32f;
constexpr float VisibleRange = 20;
constexpr float VisibleZoom = 75;  // the orthographic size from which the overview shows no captions

// The limit includes the ellipsis: at 36, a longer text keeps its first 35 characters, trimmed so
// that no space stands before the dots.
std::string Shortened(std::string text, std::size_t limit) {
    return CharacterCount(text) <= limit ? std::move(text) : Trim(FirstCharacters(text, limit - 1)) + "…";
}

/// A courier's trip is shown by its van instead.
std::optional<int> JobPercent(const EmployeeState& employee) {
    // Leaving out jobs without a duration also keeps the division below from dividing by zero.
    if (employee.taskDuration <= 0 || employee.job == EmployeeJob::Delivery) return std::nullopt;
    // With 15 left of a duration of 60 this gives 75.
    return RoundToInt(100 * Clamp01(1 - employee.taskRemaining / employee.taskDuration));
}

}  // namespace

std::string WrapEmployeeStatus(std::string_view status) {
    // Decoded so that the limits count characters; cutting the UTF-8 bytes could split one.
    const std::u32string characters = DecodeUtf8(status);
    if (characters.size() <= LineCharacters) return std::string(status);

    // The search starts at index 34, so a space right behind 34 full characters still counts and
    // the first line keeps them all.
    std::size_t split = characters.rfind(U' ', LineCharacters);
    // A last space at index 5 would leave a stub of a first line, so such a text is cut at 34,
    // even inside a word.
    if (split == characters.npos || split < ShortestFirstLine) split = LineCharacters;
    return Trim(EncodeUtf8(characters.substr(0, split))) + "\n" +
           Shortened(Trim(EncodeUtf8(characters.substr(split))), LineCharacters);
}

EmployeeCaption::Materials::Materials(WorldKit& kit)
    : backing(kit.Mat("17202B")->Copy("Karyawan • latar label")),
      text(kit.FacilitySignMaterial()->Copy("Karyawan • teks label")) {
    backing->queue = engine::RenderQueue::Transparent + 100;
    text->queue = backing->queue + 1;
}

EmployeeCaption::EmployeeCaption(WorldKit& kit, const Materials& materials, engine::Node& body)
    : root_(body.CreateChild("Nama dan pekerjaan karyawan")),
      backing_(kit.MeshPart("Latar status karyawan", engine::PrimitiveMesh(engine::Primitive::Cube), {0, 0, 0.022},
                            materials.backing, root_)),
      label_(kit.Text("Status karyawan", "", Vec3(0), 48, 0.022f, "FFFFFF", root_)) {
    backing_->SetLocalScale(BackingSize);
    label_->SetMaterial(materials.text);
    root_->ForEachBelow<engine::MeshRenderer>([](engine::MeshRenderer& part) {
        part.SetCastsShadows(false);
        part.SetReceivesShadows(false);
    });
}

void EmployeeCaption::FloatOver(engine::Node& carrier, float height) {
    if (root_->Parent() != &carrier) root_->SetParent(carrier);
    root_->SetLocalPosition(Axis::Up * height);
}

void EmployeeCaption::Face(const engine::Camera& camera) {
    const float distance = Distance(camera.Owner().Position(), root_->Position());
    root_->SetActive(camera.orthographic ? camera.orthographicSize < VisibleZoom : distance < VisibleRange);
    // In perspective the board grows with distance to stay readable: 0.7 at 5 m, and held at 0.9
    // from about 6.4 m.
    root_->SetLocalScale(Vec3(camera.orthographic ? 0.95f : Clamp(0.14f * distance, 0.22f, 0.9f)));
    root_->SetRotation(camera.Owner().Rotation());
}

void EmployeeCaption::Show(const Simulation& sim, const EmployeeState& employee, bool busy) {
    const Facts facts{.status = sim.FixedEmployeeStatus(employee),
                      .level = Simulation::EmployeeSkillLevel(employee),
                      .wageDebt = employee.wageDebt,
                      .target = employee.targetId,
                      .courierReturning = sim.CourierReturning(),
                      .percent = busy ? JobPercent(employee) : std::nullopt};
    // The status is compared by address, not by content, so the same words at another address
    // merely cost one more composing.
    if (shown_ == facts && shownName_ == employee.name) return;
    shown_ = facts;
    shownName_ = employee.name;

    const std::string head =
        fmt::format("{} · Lv.{} · {}", employee.name, facts.level, Simulation::EmployeeTaskLabel(employee.task));
    std::string status = sim.EmployeeStatus(employee);
    if (facts.percent) status += fmt::format(" · {}%", *facts.percent);
    SetEmployeeCaption(Shortened(head, HeadCharacters) + "\n" + WrapEmployeeStatus(status));
}

void EmployeeCaption::SetEmployeeCaption(std::string_view caption) {
    label_->SetText(caption);
    const Vec2 size = label_->Size();
    // A label 4.64 wide is halved to fit 2.32, and a narrower one keeps its size. The floor of
    // 0.01 guards the division when the label has no width.
    const float scale = std::min(1.f, TextWidth / std::max(0.01f, size.x));
    label_->Owner().SetLocalScale(Vec3(scale));
    backing_->SetLocalScale(WithY(BackingSize, std::max(0.38f, size.y * scale + 0.13f)));
}

}  // namespace lumora
