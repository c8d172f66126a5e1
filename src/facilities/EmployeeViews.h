#pragma once

#include <map>
#include <optional>

#include "facilities/EmployeeCaption.h"
#include "rules/KitchenRecords.h"

namespace lumora {

class IntruderEncounter;
class LitterView;
class PersonAnimation;
class SecurityGuard;
class SupplyViews;
class ZoduzorCharacterActions;
struct WorldSite;

/// A figure for every employee, at the station of its role, with the tool of its job and a caption.
class EmployeeViews {
public:
    EmployeeViews(WorldSite& site, const SupplyViews& supplies, const LitterView& litter,
                  const IntruderEncounter& intruder)
        : site_(site), supplies_(supplies), litter_(litter), intruder_(intruder) {}

    /// While the game does not run, figures hold still and no guard counts as at its post.
    void SyncEmployees(Simulation& sim, bool running, float dt, int speed);

    /// Whether that employee is a guard on duty and at the post.
    bool EmployeeSecurityHasAccess(const Simulation& sim, int employeeId) const;

    /// Null when there is none.
    engine::Node* EmployeeBody(int id) const;
    /// Calls `visit(Node*)` with every figure.
    void ForEachBody(auto&& visit) const {
        for (const auto& [id, view] : employeeViews_) visit(view.body.Get());
    }
    int EmployeeViewCount() const { return static_cast<int>(employeeViews_.size()); }

private:
    struct EmployeeView {
        EmployeeTask task;
        engine::NodeRef body;
        EmployeeCaption caption;
        engine::NodeRef parcel, broom, securityBaton;
        // A figure put together from parts has neither.
        engine::Handle<PersonAnimation> animation;
        engine::Handle<ZoduzorCharacterActions> actions;
        engine::Handle<SecurityGuard> guard;
    };

    struct Station {
        Vec3 position;
        float facing = 0;
    };

    void RemoveStaleViews(const Simulation& sim);
    /// `slot` counts the employees of the same role before this one.
    EmployeeView& ViewOf(const Simulation& sim, const EmployeeState& employee, int slot);
    EmployeeView BuildEmployeeView(const EmployeeState& employee);
    /// None for a guard, who finds his own way.
    std::optional<Station> StationOf(const Simulation& sim, const EmployeeState& employee, int slot) const;
    void ShowWork(const Simulation& sim, const EmployeeState& employee, EmployeeView& view) const;

    WorldSite& site_;
    const SupplyViews& supplies_;
    const LitterView& litter_;
    const IntruderEncounter& intruder_;
    std::optional<EmployeeCaption::Materials> captionMaterials_;
    std::map<int, EmployeeView> employeeViews_;  // by employee id
};

}  // namespace lumora
