/*
 * Keeps one figure in the world for each employee of the simulation and poses it by role and job.
 * SyncEmployees first drops figures whose employee has left or changed role, then finds or builds
 * the figure for each employee, places it and lets ShowWork set action, props and caption. Most
 * roles get a fixed station from StationOf, while guards are moved by their own SecurityGuard
 * component. The map of views by employee id is the shared state: the security check and the body
 * lookup read what the last sync left there.
 */
#include "facilities/EmployeeViews.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "facilities/FacilityParts.h"
#include "facilities/LitterView.h"
#include "facilities/SecurityGuard.h"
#include "facilities/SupplyViews.h"
#include "facilities/ViewTools.h"
#include "region/FacilityLayout.h"
#include "region/WorldMapLayout.h"
#include "rules/Simulation.h"
#include "world/PersonAnimation.h"
#include "world/WorldSite.h"
#include "world/ZoduzorCharacterActions.h"

namespace lumora {
namespace {

using parts::Cylinder;

constexpr float CaptionOverBody = 1.98f;
constexpr float CaptionOverVan = 2.95f;
constexpr int LastStationSlot = 2;  // a work table has room for three

// Cooks alternate by id, so 7 gets cook_m and 8 gets cook_f, and the same employee keeps the same
// look whenever the figure is rebuilt.
const char* RoleOf(const EmployeeState& employee) {
    switch (employee.task) {
        case EmployeeTask::Cooking: return employee.id % 2 != 0 ? "cook_m" : "cook_f";
        case EmployeeTask::Cleaning: return "citizen_f";
        case EmployeeTask::Warehouse: return "citizen_m";
        case EmployeeTask::Loading: return "packer";
        case EmployeeTask::Delivery: return "courier";
        case EmployeeTask::Security: break;
    }
    return "security";
}

/// It starts hidden.
engine::Node& Prop(const FacilityParts& body, std::string_view name, Vec3 position, Vec3 turn,
                   std::initializer_list<Part> table) {
    // The parts sit around the group's own origin, so turning or hiding that one node moves or
    // hides the whole prop.
    const FacilityParts prop = body.Group(name, position);
    prop.Add(table);
    prop.Parent().SetLocalRotation(Euler(turn));
    prop.Parent().SetActive(false);
    return prop.Parent();
}

engine::Node& CarriedBox(const FacilityParts& body) {
    return Prop(body, "Kotak yang sedang ditangani", {0, 0.93, 0.48}, {0, 0, 0},
                {{"Kotak kerja", {0, 0, 0}, {0.64, 0.34, 0.46}, "E6DBC0"},
                 {"Tutup kotak kerja", {0, 0.18, 0}, {0.67, 0.035, 0.49}, "F5F1DF"}});
}

engine::Node& Broom(const FacilityParts& body) {
    return Prop(body, "Sapu karyawan", {0.35, 0.58, 0.5}, {-14, 0, 10},
                {{"Gagang sapu karyawan", {0, 0, 0}, {0.035, 0.56, 0.035}, "86634D", Cylinder},
                 {"Kepala sapu karyawan", {0, -0.53, 0}, {0.43, 0.13, 0.15}, "C18D61"}});
}

engine::Node& Baton(const FacilityParts& body) {
    return Prop(body, "Tongkat pengaman karyawan", {0.34, 0.95, 0.3}, {-23, 0, -12},
                {{"Tongkat karet satpam", {0, 0, 0}, {0.055, 0.34, 0.055}, "273136", Cylinder},
                 {"Pegangan tongkat satpam", {0, -0.26, 0}, {0.067, 0.08, 0.067}, "182326", Cylinder}});
}

float EmployeeFacing(Vec3 position, Vec3 target) {
    // Within 10 cm the direction to the target means little and could flip about, so the figure
    // keeps a yaw of 0.
    return FlatDistance(position, target) <= 0.1f ? 0 : YawOf(target - position);
}

ZoduzorBodyAction ActionOf(const EmployeeState& employee, bool busy) {
    // A guard on patrol counts as busy but is walking, so he keeps the locomotion pose until he
    // responds to an intruder.
    const bool patrols = employee.task == EmployeeTask::Security && employee.job != EmployeeJob::SecurityRespond;
    if (!busy || patrols) return ZoduzorBodyAction::Locomotion;
    return HandlesCargo(employee.job) ? ZoduzorBodyAction::Carry : ZoduzorBodyAction::Work;
}

}  // namespace

void EmployeeViews::SyncEmployees(Simulation& sim, bool running, float dt, int speed) {
    // Cleared ahead of the camera check, so that access ends with the running game even when no
    // figures can be shown.
    if (!running) sim.EmployeeSecurityAccessIds().clear();
    if (!site_.actors.camera) return;
    RemoveStaleViews(sim);

    // Counts per role while the loop runs: with a cook, a packer and another cook, the slots are
    // 0, 0 and 1. They depend on the order of the employee list, so a departure moves later
    // colleagues of that role up.
    std::array<int, Simulation::EmployeeProfessionCount> placed{};
    for (const EmployeeState& employee : sim.Employees()) {
        const int slot = placed.at(static_cast<int>(employee.task))++;
        EmployeeView& view = ViewOf(sim, employee, slot);
        // Stations are set anew on each sync, even while paused. StationOf returns none only for
        // the security role, and ViewOf gave just those figures a guard, which the other branch
        // relies on.
        if (const auto station = StationOf(sim, employee, slot)) {
            view.body->SetLocalPose(station->position, Yaw(station->facing));
        } else if (running && dt > 0 && sim.ServiceOpen() && Simulation::EmployeeCanWork(employee)) {
            // Guards walk in game time: a frame of 0.02 s at speed 3 advances them by 0.06 s, and
            // a speed below 1 counts as 1.
            view.guard->Advance(sim, slot, dt * std::max(speed, 1));
        }
        if (view.animation) view.animation->SetSuspended(!running);
        ShowWork(sim, employee, view);
    }
}

bool EmployeeViews::EmployeeSecurityHasAccess(const Simulation& sim, int employeeId) const {
    const EmployeeState* employee = sim.Employee(employeeId);
    if (!sim.ServiceOpen() || !employee) return false;
    if (employee->task != EmployeeTask::Security || !Simulation::EmployeeCanWork(*employee)) return false;

    const auto entry = employeeViews_.find(employeeId);
    // An employee who has not been through a sync yet has no view, and so no access.
    const SecurityGuard* guard = entry == employeeViews_.end() ? nullptr : entry->second.guard.Get();
    return guard && guard->Running() && guard->AtPost(sim);
}

engine::Node* EmployeeViews::EmployeeBody(int id) const {
    const auto entry = employeeViews_.find(id);
    return entry == employeeViews_.end() ? nullptr : entry->second.body.Get();
}

void EmployeeViews::RemoveStaleViews(const Simulation& sim) {
    for (auto entry = employeeViews_.begin(); entry != employeeViews_.end();) {
        auto& [id, view] = *entry;
        const EmployeeState* employee = sim.Employee(id);
        // A new role needs another body and perhaps a guard component, so the view is dropped here
        // and ViewOf builds a fresh one later in the same sync.
        if (employee && employee->task == view.task) {
            ++entry;
            continue;
        }
        view.caption.FloatOver(*view.body, CaptionOverBody);  // off the courier's van, to go with the body
        Dismiss(view.body);
        entry = employeeViews_.erase(entry);
    }
}

// The reference stays valid while other views are added, since a std::map does not move its
// entries.
EmployeeViews::EmployeeView& EmployeeViews::ViewOf(const Simulation& sim, const EmployeeState& employee, int slot) {
    if (const auto entry = employeeViews_.find(employee.id); entry != employeeViews_.end()) return entry->second;

    EmployeeView& view = employeeViews_.emplace(employee.id, BuildEmployeeView(employee)).first->second;
    if (employee.task == EmployeeTask::Security) {
        const auto guards = std::ranges::count(sim.Employees(), EmployeeTask::Security, &EmployeeState::task);
        view.guard = view.body->Add<SecurityGuard>(site_, intruder_, slot, static_cast<int>(guards));
    }
    return view;
}

EmployeeViews::EmployeeView EmployeeViews::BuildEmployeeView(const EmployeeState& employee) {
    const std::string name = fmt::format("Karyawan #{} · {}", employee.id, employee.name);
    const Chef chef = employee.task == EmployeeTask::Cooking ? Chef::Yes : Chef::No;
    // The city model may be unavailable; then a figure is put together from parts, and only that
    // one uses the chef flag.
    engine::Node* body = site_.people.CityPerson(name, Vec3(0), Chef::No, RoleOf(employee));
    if (!body) body = &site_.people.MakePerson(name, Vec3(0), "317C69", chef);
    MakeIntangible(*body);

    // Made with the first figure and then shared by all captions of this object.
    if (!captionMaterials_) captionMaterials_.emplace(site_.kit);
    const FacilityParts hands(site_, *body);
    // The props hang under the body and so move with it. The guard handle stays empty here; ViewOf
    // fills it for the security role.
    return {.task = employee.task,
            .body = body,
            .caption = EmployeeCaption(site_.kit, *captionMaterials_, *body),
            .parcel = CarriedBox(hands),
            .broom = Broom(hands),
            .securityBaton = Baton(hands),
            .animation = body->Get<PersonAnimation>(),
            .actions = body->Get<ZoduzorCharacterActions>()};
}

std::optional<EmployeeViews::Station> EmployeeViews::StationOf(const Simulation& sim, const EmployeeState& employee,
                                                               int slot) const {
    using namespace FacilityLayout;
    const auto doing = [&](EmployeeJob job) { return employee.working && employee.job == job; };
    const auto facingVan = [&](Vec3 position) {
        return Station{position, EmployeeFacing(position, supplies_.VehicleSupplyDropPosition())};
    };
    // Slots beyond the last share its place: slots 2 and 5 both stand 2.4 m along a table with a
    // spacing of 1.2.
    const Vec3 alongTable(std::min(slot, LastStationSlot), 0, 0);

    switch (employee.task) {
        case EmployeeTask::Cooking: return Station{CookStaff + 1.2f * alongTable};
        case EmployeeTask::Cleaning: {
            const auto& litter = sim.State().litter;
            const auto piece = std::ranges::find(litter, employee.targetId, &LitterItem::id);
            // The targeted piece may be gone from the list already; the cleaner then waits at the
            // idle spot below.
            if (doing(EmployeeJob::CleanLitter) && piece != litter.end()) {
                // Stands 0.72 m short of the piece with yaw 0, so that the broom, held 0.5 m ahead
                // of the body, reaches towards it.
                return Station{litter_.LitterPosition(*piece) + Vec3(0, -0.025f, -0.72f)};
            }
            return Station{Vec3(-18.8f, RuloFloorY, 8.25f) + 1.1f * alongTable};
        }
        case EmployeeTask::Warehouse: {
            // Unlike at the tables the slot is not capped here, so the row grows by 0.85 m with
            // each warehouse worker.
            const Vec3 position = ReceivingPoint + Vec3(0.85f * slot + 0.1f, 0, 0.95f);
            return doing(EmployeeJob::UnloadSupply) ? facingVan(position) : Station{position, 180};
        }
        case EmployeeTask::Loading:
            if (doing(EmployeeJob::LoadMeals)) return facingVan(PackPoint + Axis::Left * 0.65f);
            return Station{PackStaff + 1.2f * alongTable};
        case EmployeeTask::Delivery:
            return Station{site_.ground.OnGround(WorldMapLayout::Depot + Vec3(3 + 1.2f * slot, 0, 2)), 180};
        case EmployeeTask::Security: break;
    }
    return std::nullopt;
}

void EmployeeViews::ShowWork(const Simulation& sim, const EmployeeState& employee, EmployeeView& view) const {
    // A courier rides only while the delivery is under way; assigned to the job but with no time
    // remaining, he stands at the depot.
    const bool riding = employee.working && employee.job == EmployeeJob::Delivery && sim.State().courierRemaining > 0;
    // The caption must leave the body before that is hidden, or it would vanish along with its
    // parent. The courier's van is dereferenced only for a rider.
    view.caption.FloatOver(riding ? *site_.actors.courier : *view.body, riding ? CaptionOverVan : CaptionOverBody);
    view.body->SetActive(!riding);

    // Closing the service puts the tools away and returns figures to locomotion, even if a job is
    // still assigned.
    const bool busy = employee.working && sim.ServiceOpen();
    const ZoduzorBodyAction action = ActionOf(employee, busy);
    // Set only on a change, so that an action already playing is not set again on every sync.
    if (view.actions && view.actions->Action() != action) view.actions->SetAction(action);
    view.parcel->SetActive(busy && HandlesCargo(employee.job));
    view.broom->SetActive(busy && employee.job == EmployeeJob::CleanLitter);
    view.securityBaton->SetActive(busy && employee.job == EmployeeJob::SecurityRespond);

    // The camera is known to exist here, because SyncEmployees returns early without one.
    view.caption.Face(*site_.actors.camera);
    view.caption.Show(sim, employee, busy);
}

}  // namespace lumora
