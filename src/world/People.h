#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace lumora {

class BuildingPlots;
class PersonAnimation;
class WorldKit;

enum class Chef : bool { No, Yes };

/// Makes the village's figures under the world's root and keeps the list of those that are animated.
class People {
public:
    /// Also teaches the scene the components that figure models carry.
    explicit People(WorldKit& kit);

    /// A figure from the art catalogue, named `name` + " • " + its role; null when there is no such model. An empty
    /// `role` is guessed from the name, and students and citizens then alternate between the sexes.
    engine::Node* CityPerson(std::string_view name, Vec3 position, Chef chef, std::string_view role = {});
    /// A figure whatever art there is. Only the last resort, which is put together from parts, wears `shirt`.
    engine::Node& MakePerson(std::string_view name, Vec3 position, std::string_view shirt, Chef chef = Chef::No);
    /// The player's figure, at the origin.
    engine::Node& MakeOwner();
    /// Places the cooperative's clerk and the teachers of the two village schools.
    void CityStaff(const BuildingPlots& plots);
    /// Turns a standing figure level to `yaw` degrees; nothing without one.
    static void FaceStaff(engine::Node* staff, float yaw);

    /// Adds the figure's animation, if it has one, to the list. The makers above do that themselves, and a destroyed
    /// figure leaves by itself.
    void Register(engine::Node& figure);
    /// Entries may be dead.
    std::span<const engine::Handle<PersonAnimation>> Animations() const { return people_; }
    /// Freezes or releases every listed figure.
    void SetSuspended(bool suspended);

private:
    std::string_view GuessRole(std::string_view name, Chef chef);
    engine::Node* CopyModel(std::string_view path, std::string_view name, Vec3 position);

    WorldKit& kit_;
    std::vector<engine::Handle<PersonAnimation>> people_;
    int studentSerial_ = 0;
    int citizenSerial_ = 0;
    int npcSerial_ = 0;
};

}  // namespace lumora
