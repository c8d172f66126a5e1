/*
 * Picks the one line of text that says what an employee is doing or waiting for. Checks run from
 * the general to the particular: service closed, resting, unpaid, the current job, and IdleStatus
 * for somebody without one. FixedEmployeeStatus gives nullptr when the text needs a figure or a
 * school name, and EmployeeStatus then builds it. The state is read but not changed.
 */
#include "rules/RecordTools.h"
#include "rules/Simulation.h"
#include "text/PlayerTextEmployees.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::EmployeeCopy;

// Used for the guard sent after the intruder and for an idle guard while a crime is active, so
// both read the same.
constexpr auto ChasingIntruder = "Mendekati dan mengusir penyusup";

}  // namespace

bool Simulation::EmployeeCookInProgress() const {
    // A running timer is not enough: a cook who is able to work must also be on the job.
    return state_.cookingRemaining > 0 && std::ranges::any_of(state_.employees, [](const EmployeeState& employee) {
               return employee.job == EmployeeJob::Cooking && EmployeeCanWork(employee);
           });
}

std::string Simulation::EmployeeStatus(const EmployeeState* employee) const {
    return employee ? EmployeeStatus(*employee) : Copy::Missing;
}

std::string Simulation::EmployeeStatus(const EmployeeState& employee) const {
    if (const char* status = FixedEmployeeStatus(employee)) return status;
    // A nullptr from FixedEmployeeStatus means either wage debt or a delivery. Debt has to be
    // asked first, or an unpaid courier would be shown as delivering.
    if (employee.wageDebt > 0) return Copy::DebtStatus(employee.wageDebt);
    // The clamp keeps a target outside the school list from indexing past the names; -1, for
    // instance, shows the first school.
    return Copy::Delivering(SchoolNames[Clamp(employee.targetId, 0, SchoolCount - 1)], CourierReturning());
}

const char* Simulation::FixedEmployeeStatus(const EmployeeState& employee) const {
    if (!ServiceOpen()) return "Layanan tutup";
    // Tested before debt, so somebody resting with unpaid wages is shown as resting.
    if (!employee.active) return "Istirahat · gaji tidak berjalan";
    if (employee.wageDebt > 0) return nullptr;
    switch (employee.job) {
        case EmployeeJob::Cooking: return "Memasak dan mengaduk";
        case EmployeeJob::CleanLitter: return "Menyapu sampah";
        case EmployeeJob::Sanitize: return "Mencuci dan sanitasi";
        case EmployeeJob::UnloadSupply: return "Menyimpan bahan ke gudang";
        case EmployeeJob::LoadMeals: return "Memuat makanan ke mobil";
        case EmployeeJob::Delivery: return nullptr;
        case EmployeeJob::SecurityPatrol: return "Patroli lingkungan RULO";
        case EmployeeJob::SecurityRespond: return ChasingIntruder;
        case EmployeeJob::PackMeals: return PlayerText::PackagingCopy::Packing;
        case EmployeeJob::None: break;
    }
    return IdleStatus(employee.task);
}

// What somebody in `role` is waiting for.
const char* Simulation::IdleStatus(EmployeeTask role) const {
    // Within a role the first condition that holds wins, so the order decides which obstacle is
    // named. For loading, packing under way comes first, then nothing packed, then a badly parked
    // car; the remaining texts apply when all of these are settled.
    switch (role) {
        case EmployeeTask::Cooking:
            if (ProducedPortions() >= Target()) return "Kebutuhan produksi sudah terpenuhi";
            return state_.cookingRemaining > 0 ? "Menunggu kompor selesai" : "Menunggu bahan siap di gudang";
        case EmployeeTask::Cleaning:
            if (NeedsSanitizing() && state_.cash < CleaningCost) return "Menunggu Rp10.000 untuk bahan pembersih";
            return "Dapur bersih · siaga sampah";
        case EmployeeTask::Warehouse:
            return employeeWarehouseAccess_ ? "Menunggu bahan di mobil" : "Parkir mobil di penerimaan bahan RULO";
        case EmployeeTask::Loading:
            if (state_.packingRemaining > 0) return PlayerText::PackagingCopy::WaitingPacking;
            if (Packed() == 0) return "Menunggu makanan matang untuk dikemas";
            if (!employeeLoadingAccess_) return "Parkir mobil di area pengemasan";
            return PrioritizeEmployeeCourier() ? "Makanan diprioritaskan untuk kurir" : "Muatan makanan mobil penuh";
        case EmployeeTask::Delivery:
            if (Served() >= Target()) return "Semua sekolah sudah menerima makanan";
            if (state_.courierRemaining > 0) return "Menunggu kurir kembali";
            if (CourierAvailablePortions() > 0 || Cargo() == 0) return "Menunggu makanan aman untuk dikirim";
            return PlayerText::SimulationCopy::CourierVehicleUnavailable;
        case EmployeeTask::Security:
            if (state_.crimeFleeing) return "Mengawasi penyusup sampai keluar RULO";
            if (CrimeActive()) return ChasingIntruder;
            // Reached when no crime is active: one guard on duty leaves the others on standby.
            if (JobTaken(EmployeeJob::SecurityPatrol) || JobTaken(EmployeeJob::SecurityRespond))
                return "Siaga · satpam lain sedang bertugas";
            return "Siaga di RULO";
    }
    // Every case above returns, so just a value without a case of its own ends up here.
    return "Siap bertugas";
}

}  // namespace lumora
