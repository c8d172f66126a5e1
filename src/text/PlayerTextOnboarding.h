/*
 * Gives the guide to the first delivery its words, from the welcome through each step to the
 * success or to skipping it. The step functions read the simulation and choose the text that fits
 * its stage, and the constants cover the panels around them. One group of constants replaces the
 * step's own text while the player carries a parcel, so the caller has to choose between the two.
 */
#pragma once

#include <optional>
#include <string>

#include "rules/KitchenRecords.h"

namespace lumora {
// Declared only, since the functions here take it by reference; the source file includes the full
// type.
class Simulation;
}

/// The guide to the first delivery.
namespace lumora::PlayerText::OnboardingCopy {

// The guidance panel
inline constexpr auto ClockHeld = "Jam layanan dan kesegaran ditahan. Belajar dengan tenang.";
inline constexpr auto Directions = "Tunjukkan arah";
inline constexpr auto Skip = "Lewati panduan";
inline constexpr auto Help = "Cara bermain";

// The counter above the step, for example "1 / n" for the stage with value 0.
std::string Step(OnboardingStage stage);
/// Without a stage, these three speak of the one that the rules point at.
const char* Title(const Simulation& sim, std::optional<OnboardingStage> stage = {});
// Returned by value, unlike the title, because counts may be written into it.
std::string Instruction(const Simulation& sim, std::optional<OnboardingStage> stage = {});
// `touch` chooses between on-screen controls and keyboard with mouse.
const char* ControlHint(const Simulation& sim, bool touch, std::optional<OnboardingStage> stage = {});

// In place of those, by what the owner has in hand
inline constexpr auto VanTooFar = "Truk masih jauh. Tekan Kembali, parkir truk di Kopdes, lalu ambil paket lagi.";
// For a parcel that has to be fetched again from the pickup table before it can be loaded.
inline constexpr auto PickUpAgain = "Ambil lagi paket di meja pengambilan, lalu bawa ke belakang truk dan tekan Muat.";
inline constexpr auto StoreHeldTitle = "Simpan paket di tangan";
inline constexpr auto StoreHeld =
    "Bawa paket ke penerimaan RULO, lalu tekan Simpan. Setelah itu lanjutkan paket yang tersisa.";
// Explains why storing matters: ingredients count for cooking only once they are in the warehouse.
inline constexpr auto StoreHeldHint = "Bahan baru bisa dimasak setelah disimpan di gudang.";

// The welcome
inline constexpr auto HelpTitle = "Pengiriman pertamamu";
inline constexpr auto HelpSubtitle = "Belajar sambil bermain, satu pekerjaan setiap langkah.";
inline constexpr auto Welcome = "Kelola dapur, lalu antar makanan pertamamu.";
inline constexpr auto Outline = "Belanja bahan → angkut ke RULO → masak dan aduk → kemas → antar ke sekolah.";
inline constexpr auto NoHurry = "Tidak perlu terburu-buru";
// Promises that only the service clock and freshness stand still; cooking and packing keep their
// timers.
inline constexpr auto NoHurryDetail =
    "Jam layanan dan kesegaran ditahan; memasak dan mengemas tetap berjalan. Progres panduan ikut tersimpan.";
inline constexpr auto Start = "Mulai belajar";

// Skipping
inline constexpr auto SkipTitle = "Lewati panduan awal?";
inline constexpr auto SkipSubtitle = "Kamu tetap bisa membaca Panduan bermain dari menu jeda.";
// The counterpart of `NoHurryDetail`: skipping ends the hold on the clock, and the guide does not
// return in this save.
inline constexpr auto SkipConsequences =
    "Jam layanan dan kesegaran akan berjalan normal. Panduan awal tidak muncul lagi pada simpanan ini.";
inline constexpr auto KeepLearning = "Tetap belajar";

// The success
inline constexpr auto CompleteTitle = "Pengiriman pertama berhasil!";
inline constexpr auto CompleteSubtitle = "Makananmu sudah diterima sekolah. Kamu sudah menguasai alur dasarnya.";
inline constexpr auto Praise = "Bagus, pengiriman pertamamu sampai!";
inline constexpr auto WhatNext =
    "Jam layanan dan kesegaran kini berjalan normal. Antar sisa makanan ke sekolah berikutnya, lalu ambil wadah dan "
    "cek hasil harianmu.";
inline constexpr auto Continue = "Lanjutkan layanan";
inline constexpr auto SeeDeliveries = "Lihat pengiriman";

}  // namespace lumora::PlayerText::OnboardingCopy
