#pragma once

#include <string>
#include <string_view>

/// The texts of the atlas, the minimap and route guidance. Towns count from 1.
namespace lumora::PlayerText {

namespace MapCopy {

// The atlas

inline constexpr auto Intro = "Klik ikon bangunan untuk melihat detail dan memasang petunjuk jalan.";
inline constexpr auto RegionalTitle = "Semua kota";
inline constexpr auto RegionalIntro = "Pilih kota untuk melihat jalan, bangunan penting, dan sekolah di sekitarnya.";
inline constexpr auto RegionalView = "Semua kota";
inline constexpr auto TownView = "Kembali ke peta kota";
inline constexpr auto View3D = "Lihat kota dalam 3D";
inline constexpr auto Back = "Kembali ke wilayah layanan";
inline constexpr auto Player = "Posisimu";

inline constexpr auto LegendLocation = "Lokasi";
inline constexpr auto LegendPlayer = "Posisimu / rute";
inline constexpr auto LegendRoad = "Jalan";
inline constexpr auto LegendBuilding = "Bangunan";
inline constexpr auto LegendLocked = "Layanan terkunci";

const char* TownName(int town);
/// The atlas's own title, followed by that of one of its pages.
std::string PageTitle(std::string_view page);
std::string TownTitle(int town);
std::string TownStatus(bool open, int level);
std::string TownTabStatus(bool open, int level);
std::string TownCardStatus(bool open, int level);
std::string CurrentTown(int town);
std::string LocationShortStatus(bool open, bool school, int level);

// The page of a place

inline constexpr auto LocationTitle = "lokasi";
inline constexpr auto About = "TENTANG LOKASI";
inline constexpr auto Navigate = "Petunjuk jalan ke sini";
inline constexpr auto BackToMap = "Kembali ke peta";
inline constexpr auto TravelHint =
    "Ikuti petunjuk jalan saat berjalan atau berkendara. Parkir di dekat tujuan lalu berjalan ke pintu masuk.";
inline constexpr auto LockedTravelHint =
    "Kamu tetap bisa datang ke lokasi ini. Pengiriman makanan baru tersedia setelah level RULO mencukupi.";
inline constexpr auto Unavailable = "Lokasi belum tersedia di peta.";
inline constexpr auto NavigationUnavailable = "Petunjuk jalan dapat dipasang saat pelayanan masih berjalan.";
inline constexpr auto NavigationFailed = "Tujuan belum dapat dipasang. Buka peta kembali dan pilih lokasi.";
inline constexpr auto NavigationReady = "Petunjuk jalan aktif. Ikuti arah tujuan dan garis kuning pada peta.";
inline constexpr auto Available = "Lokasi tersedia";
inline constexpr auto SchoolAvailable = "Layanan sekolah aktif";

std::string LocationTown(int town);
std::string ServiceLocked(int level);
/// To the nearest metre, and from 1000 m on in kilometres with one decimal.
std::string Distance(float meters);
std::string DistanceFromPlayer(float meters);
std::string SchoolProgress(int delivered, int target);

// On the way

inline constexpr auto ParkAndWalk = "Parkir, lalu berjalan ke lokasi";
inline constexpr auto FollowRoute = "Ikuti garis kuning di peta";
inline constexpr auto FollowDirection = "Ikuti arah tujuan";

/// As `Distance`, but metres are rounded up. It stays short enough to need no memory of its own.
std::string DistanceLeft(float meters);
std::string Arrived(std::string_view place);

}  // namespace MapCopy

namespace HudCopy {

inline constexpr auto NearbyMap = "Peta sekitar";
inline constexpr auto North = "U";
inline constexpr auto MapLegend = "Ketuk ikon untuk detail";
inline constexpr auto LockedMapLegend = "Abu: belum terbuka";

std::string Meters(int meters);

}  // namespace HudCopy
}  // namespace lumora::PlayerText
