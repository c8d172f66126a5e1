/*
 * Compares finished Indonesian sentences with the texts that the message functions build from
 * numbers, names and levels, and checks that the wording of an older day report is replaced by
 * today's.
 */
#include <gtest/gtest.h>

#include "text/PlayerTextEmployees.h"
#include "text/PlayerTextHazards.h"
#include "text/PlayerTextSimulation.h"
#include "text/PlayerTextWorld.h"

namespace lumora::PlayerText {
namespace {

TEST(RuleMessages, WriteMoneyDecimalsAndNamesTheIndonesianWay) {
    // The arguments sit where the wording changes. Arrears of 500 add a closing sentence, while
    // the 0 given for Fired leaves money out altogether. The task number 9 falls back to the
    // guard's title, and 2.1 seconds are rounded up to 3, so the countdown does not promise less
    // time than is left.
    const std::pair<std::string, const char*> cases[]{
        {SimulationCopy::SupplyStored(20, Ingredient::Ayam),
         "Stok ayam untuk 20 porsi masuk gudang. Bahan sudah dapat dipakai memasak."},
        {EmployeeCopy::WagesPaid(1'200'000, 500), "Gaji Rp1.200.000 dibayar. Sisa tunggakan Rp500."},
        {EmployeeCopy::Fired("Sari 1", 0), "Sari 1 diberhentikan."},
        {EmployeeProgressionCopy::Benefits(EmployeeTask::Security, 4),
         "Patroli 14 detik: keamanan +3,5. Ayunan 1,4 detik saat penyusup dekat dan terlihat. Satu satpam bertugas "
         "pada satu waktu."},
        {EmployeeProgressionCopy::Benefits(EmployeeTask::Cleaning, 3),
         "Durasi kerja 20% lebih singkat. Sanitasi menaikkan kebersihan 41 poin; bahan pembersih tetap Rp10.000."},
        {EmployeeProgressionCopy::TierName(static_cast<EmployeeTask>(9), 0), "Satpam pemula"},
        {FoodSafetyCopy::Expiry(2.1f, false), "3 detik menuju basi"},
        {ViralCopy::Settlement(150'000, 120), "Bayar uang damai Rp150.000 · −120 point"},
        {ViralCopy::Label(7), "Ditutup"},
        {WorldCopy::ActionLabel(WorldCopy::PointTitle("cook", "?"), 2), "Terkunci level 2 • Meja masak"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(RuleMessages, ShowOlderReportsInTodaysWording) {
    // This sentence has to stay letter for letter as older reports hold it, because it is
    // recognised by its text. A sentence that is not recognised, such as the one below, comes back
    // unchanged.
    const DayReport older{.explanation = "Sebagian siswa belum terlayani. Sesuaikan jumlah produksi dan rute besok."};
    EXPECT_EQ(SimulationCopy::ReportExplanation(older), SimulationCopy::ReportShortfall);
    EXPECT_EQ(SimulationCopy::ReportExplanation({.explanation = "Lain."}), "Lain.");
}

}  // namespace
}  // namespace lumora::PlayerText
