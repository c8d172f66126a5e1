#pragma once

#include <string>
#include <string_view>

// `touch` is true on a phone and while the on-screen controls are on.

/// Walking up to things, the van and the map overview.
namespace lumora::PlayerText::ControllerCopy {

inline constexpr auto Approach = "Dekati penanda di depan bangunan atau meja kerja untuk melakukan aksi.";
inline constexpr auto ParkFirst = "Rem sampai mobil berhenti sebelum turun atau menyerahkan makanan.";
inline constexpr auto ExitBlocked = "Tempat untuk turun terhalang. Pindahkan mobil ke tempat lebih terbuka.";
inline constexpr auto Exited = "Kamu turun dari mobil.";
inline constexpr auto ReturnedDriving = "Kembali mengemudi. Posisimu tetap.";
inline constexpr auto ReturnedPlay = "Kembali bermain. Posisimu tetap.";

const char* ApproachCar(bool touch);
const char* Driving(bool touch);
const char* MustExit(bool touch);
const char* ViewRegion(bool touch);

}  // namespace lumora::PlayerText::ControllerCopy

namespace lumora::PlayerText::VehicleRecoveryCopy {

inline constexpr auto NoSpace =
    "Belum ada ruas jalan kosong untuk membebaskan mobil. Tunggu lalu lintas lewat, lalu coba lagi.";

std::string Recovered(float metres);

}  // namespace lumora::PlayerText::VehicleRecoveryCopy

/// Carrying a parcel by hand.
namespace lumora::PlayerText::SupplyDrag {

inline constexpr auto PickUp = "Klik / ketuk paket untuk membawa.";
inline constexpr auto Approach = "Dekati barang untuk mengambilnya.";
inline constexpr auto ApproachVehicle = "Ke area muat belakang mobil.";
inline constexpr auto ApproachWarehouse = "Ke penerimaan gudang RULO.";
inline constexpr auto ReleaseVan = "Ketuk Muat atau tekan E\nuntuk menaruh paket di mobil.";
inline constexpr auto ReleaseWarehouse = "Ketuk Simpan atau tekan E\nuntuk menyimpan bahan di gudang.";
inline constexpr auto InvalidDrop = "Dekati area bertanda. Paket tetap dibawa.";
inline constexpr auto BlockedDrop = "Jalur ke area muat terhalang.";
inline constexpr auto ReturnedCooperative = "Paket ditaruh kembali di Koperasi.";
inline constexpr auto ReturnedVehicle = "Paket ditaruh kembali di mobil.";

const char* Carry(bool touch);
const char* ReturnInstruction(bool touch);

}  // namespace lumora::PlayerText::SupplyDrag

namespace lumora::PlayerText::DeliveryAlertCopy {

/// More than two `schools` are counted rather than named. A `deadlineMinute` below 0 is left out.
std::string Warning(int level, std::string_view names, int schools, int remaining, int inTransit, int deadlineMinute);

}  // namespace lumora::PlayerText::DeliveryAlertCopy
