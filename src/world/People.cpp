/*
 * Makes figures by falling back from the art catalogue to a model copied by path and, for those
 * that must exist, to a body put together from simple shapes. Figures from the first two sources
 * pass through Register, which lists their animation so that SetSuspended can reach it. The
 * constructor registers the components by name, so it has to run before figure models that carry
 * them are made.
 */
#include "world/People.h"

#include "core/Text.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "region/DeliveryRegions.h"
#include "region/FacilityLayout.h"
#include "world/BuildingPlots.h"
#include "world/PersonAnimation.h"
#include "world/WorldKit.h"
#include "world/ZoduzorCharacterActions.h"

namespace lumora {
namespace {

using engine::Node;

constexpr int NpcModelCount = 8;

// The origin lies between the soles, and the eyes, apron and shoe tips point to +z, which is the
// figure's front. It gets no PersonAnimation, so it is not listed and does not move its limbs.
Node& PrimitivePerson(WorldKit& kit, std::string_view name, Vec3 position, std::string_view shirt, Chef chef) {
    using enum engine::Primitive;
    constexpr std::string_view Skin = "D9AA7C";

    Node& body = kit.Root().CreateChild(std::string(name), position);
    kit.Shape("Badan", Capsule, {0, 0.91f, 0}, {0.62f, 0.51f, 0.48f}, shirt, body);
    kit.Shape("Kepala", Sphere, {0, 1.62f, 0}, {0.52f, 0.55f, 0.5f}, Skin, body);
    kit.Shape("Rambut", Sphere, {0, 1.81f, -0.04f}, {0.53f, 0.3f, 0.49f}, "39433A", body);
    for (const float side : {-1.f, 1.f}) {
        kit.Box("Kaki", {0.17f * side, 0.3f, 0}, {0.23f, 0.6f, 0.24f}, "334D4B", body);
        kit.Box("Sepatu", {0.17f * side, 0.08f, 0.07f}, {0.26f, 0.14f, 0.38f}, "E8DBC1", body);
        kit.Shape("Lengan", Capsule, {0.42f * side, 0.9f, 0}, {0.18f, 0.34f, 0.2f}, Skin, body);
        kit.Shape("Mata", Sphere, {0.11f * side, 1.66f, 0.235f}, {0.055f, 0.065f, 0.03f}, "273E35", body);
    }
    if (chef == Chef::Yes) {
        kit.Box("Celemek", {0, 0.91f, 0.25f}, {0.45f, 0.65f, 0.045f}, "F2E7C9", body);
        kit.Shape("Topi koki", Cylinder, {0, 1.98f, 0}, {0.63f, 0.14f, 0.58f}, "FFFAE8", body);
        kit.Shape("Puncak topi", Sphere, {0, 2.15f, 0}, {0.73f, 0.42f, 0.64f}, "FFFAE8", body);
    }
    return body;
}

}  // namespace

People::People(WorldKit& kit) : kit_(kit) {
    auto& components = kit.Root().GetScene().System<engine::ModelComponents>();
    components.Register<PersonAnimation>("PersonAnimation");
    components.Register<ZoduzorCharacterActions>("ZoduzorCharacterActions");
    components.Register("ZoduzorMotionProfile",
                        [](Node& node, const Json& settings) { FromJson(settings, node.Add<ZoduzorMotionProfile>()); });
}

Node* People::CityPerson(std::string_view name, Vec3 position, Chef chef, std::string_view role) {
    if (!kit_.Art()) return nullptr;
    // Guessing can advance the student or citizen count, so it happens only once a catalogue is
    // known to exist.
    if (role.empty()) role = GuessRole(name, chef);
    Node* figure = kit_.PlaceArt(kit_.Art()->Character(role), fmt::format("{} • {}", name, role), position);
    if (figure) Register(*figure);
    return figure;
}

Node& People::MakePerson(std::string_view name, Vec3 position, std::string_view shirt, Chef chef) {
    if (Node* figure = CityPerson(name, position, chef)) return *figure;
    // Chefs share model A and leave the serial alone. The others run from A to H, so the ninth
    // gets A again.
    const int variant = chef == Chef::Yes ? 0 : npcSerial_++ % NpcModelCount;
    if (Node* figure = CopyModel(fmt::format("NPC/Npc{:c}", 'A' + variant), name, position)) return *figure;
    return PrimitivePerson(kit_, name, position, shirt, chef);
}

Node& People::MakeOwner() {
    constexpr Vec3 Origin{0};
    if (Node* owner = CityPerson("Pengelola RULO", Origin, Chef::No, "owner_m")) return *owner;
    if (Node* owner = CopyModel("NPC/OwnerZoduzor", "Pengelola Zoduzor", Origin)) return *owner;
    // Chef::Yes carries through every fallback: the catalogue is asked for a cook, then model A is
    // tried, and the body of shapes gets an apron and a hat.
    return MakePerson("Pengelola", Origin, "317C69", Chef::Yes);
}

void People::CityStaff(const BuildingPlots& plots) {
    const SettlementPlot* cooperative = plots.FindFacility("KOPDES MERAH PUTIH");
    if (cooperative && cooperative->structure) {
        const Vec3 counter = cooperative->structure->ToWorldPoint(FacilityLayout::CoopStaffLocal);
        const float heading = Repeat(EulerAngles(cooperative->rotation).y, 360);
        // Figures face +z but buildings face -z, so the half turn makes the clerk look out of the
        // building's front. A building at -90 degrees gives 270 + 180 = 450, the same heading as
        // 90. Without a catalogue there is no clerk, and FaceStaff accepts the null.
        FaceStaff(CityPerson("Petugas Kopdes", counter, Chef::No, "kopdes"), heading + 180);
    }
    for (const int school : {0, 1}) {
        const Vec3 onMap(DeliveryRegions::SchoolX[school] + 4, 0, DeliveryRegions::SchoolZ[school] + 2);
        const Vec3 front = plots.FacilityFront(PlayerText::WorldCopy::SchoolNames[school], 4, onMap);
        CityPerson("Guru", front, Chef::No, school == 0 ? "teacher_m" : "teacher_f");
    }
}

void People::FaceStaff(Node* staff, float yaw) {
    if (staff) staff->SetRotation(Yaw(yaw));
}

void People::Register(Node& figure) {
    // Dropping dead entries here keeps the list from growing as figures come and go; between calls
    // it may still hold some, so readers must test each handle.
    std::erase_if(people_, [](const auto& animation) { return !animation; });
    if (auto* animation = figure.Get<PersonAnimation>()) people_.emplace_back(animation);
}

// Reaches only the figures listed now; one registered later starts unsuspended.
void People::SetSuspended(bool suspended) {
    for (const auto& animation : people_) {
        if (animation) animation->SetSuspended(suspended);
    }
}

// The first match wins, so a name with "Siswa" is a student even for a chef, and a chef is a cook
// whatever else the name says. Each count starts with the male role.
std::string_view People::GuessRole(std::string_view name, Chef chef) {
    if (Contains(name, "Siswa")) return studentSerial_++ % 2 == 0 ? "student_m" : "student_f";
    if (chef == Chef::Yes) return "cook_m";
    if (Contains(name, "Kopdes")) return "kopdes";
    if (Contains(name, "Polisi")) return "police_m";
    if (Contains(name, "Guru")) return "teacher_f";
    return citizenSerial_++ % 2 == 0 ? "citizen_m" : "citizen_f";
}

Node* People::CopyModel(std::string_view path, std::string_view name, Vec3 position) {
    Node* figure = kit_.CopyModel(path, name, position);
    if (figure) Register(*figure);
    return figure;
}

}  // namespace lumora
