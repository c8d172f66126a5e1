#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/WorldText.h"

namespace lumora {

class Simulation;
class WorldKit;
struct EmployeeState;

namespace engine {
class Camera;
}

/// Breaks a long status into two lines, and cuts the second short.
std::string WrapEmployeeStatus(std::string_view status);

/// The board that floats over an employee: name, level and role, and below them the job and its progress.
class EmployeeCaption {
public:
    /// Shared by all captions, which so draw after the scenery's glass, the text over its backing.
    struct Materials {
        explicit Materials(WorldKit& kit);

        engine::MaterialPtr backing;
        engine::MaterialPtr text;
    };

    EmployeeCaption(WorldKit& kit, const Materials& materials, engine::Node& body);

    engine::Node& Root() const { return *root_; }

    /// Hangs it `height` metres above the origin of `carrier`.
    void FloatOver(engine::Node& carrier, float height);
    /// Turns it to the camera, sizes it by the distance and hides it from afar.
    void Face(const engine::Camera& camera);
    /// Composes the text only when it would read differently.
    void Show(const Simulation& sim, const EmployeeState& employee, bool busy);

private:
    /// All that the text is made of, but the name.
    struct Facts {
        const char* status;
        int level;
        int wageDebt;
        int target;
        bool courierReturning;
        std::optional<int> percent;

        bool operator==(const Facts&) const = default;
    };

    void SetEmployeeCaption(std::string_view caption);

    engine::NodeRef root_;
    engine::NodeRef backing_;
    engine::Handle<engine::WorldText> label_;
    std::optional<Facts> shown_;
    std::string shownName_;
};

}  // namespace lumora
