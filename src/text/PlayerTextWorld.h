#pragma once

#include <array>
#include <string>
#include <string_view>

/// Names of schools and regions, and the texts of signs and interaction points.
namespace lumora::PlayerText::WorldCopy {

/// By region level - 1.
inline constexpr std::array RegionNames{"Sukarasa", "Sawah Makmur", "Danau Asri", "Bukit Harapan"};
inline constexpr std::array SchoolNames{"SD Tunas Bangsa", "MI Pelita Desa", "SD Sawah Makmur", "SMP Danau Asri",
                                        "SD Bukit Harapan"};

inline constexpr auto KitchenSign = "RULO SUKARASA";
inline constexpr auto CookSign = "MASAK";
inline constexpr auto PackSign = "KEMAS & MUAT";
inline constexpr auto KopdesSign = "KOPDES MERAH PUTIH";
inline constexpr auto SecuritySign = "POS KEAMANAN";
inline constexpr auto WarehouseSign = "GUDANG DESA";
inline constexpr auto HouseSign = "RUMAH WARGA";

inline constexpr auto CookTitle = "Meja masak";
inline constexpr auto PackTitle = "Meja kemas";
inline constexpr auto CleanTitle = "Tempat cuci";
inline constexpr auto OfficeTitle = "Meja pengelola";

inline constexpr auto CookDescription = "Masak sesuai kapasitas kompor; aduk saat penanda hijau.";
inline constexpr auto PackDescription = "Kemas makanan matang, lalu muat kemasan ke mobil.";
inline constexpr auto CleanDescription = "Bersihkan dapur dan wadah (Rp10.000).";
inline constexpr auto OfficeDescription = "Buka tablet untuk mengatur dapur.";
inline constexpr auto ShopDescription = "Belanja bahan dan perlengkapan dapur.";
inline constexpr auto SecurityDescription = "Rekrut dan kelola satpam melalui Karyawan.";
inline constexpr auto SchoolDescription = "Serahkan makanan, lalu ambil wadah.";

/// What the sign of the building called `title` reads.
std::string BuildingSign(std::string_view title);
std::string DistrictSign(std::string_view district, int level);
/// The kitchen's stations have fixed titles; any other point keeps `original`.
std::string PointTitle(std::string_view id, std::string_view original);
/// `lockedLevel` is 0 for a point that is open.
std::string ActionLabel(std::string_view title, int lockedLevel);

}  // namespace lumora::PlayerText::WorldCopy
