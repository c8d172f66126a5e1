/*
 * Collects the words of the owner's tablet, from its frame and pages to the ingredient supply
 * chain and a few staff texts. Constants hold wording that does not change, and the functions
 * insert live amounts and counts. The task texts describe successive states of a working day, and
 * choosing the right one is left to the caller. Several sentences refer to buttons and places by
 * name, so renaming a label means searching the longer texts for it too.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Money is whole rupiah. `touch` is true on a phone and while the on-screen controls are on.

/// The owner's tablet.
namespace lumora::PlayerText::Owner {

// The frame
inline constexpr auto Summary = "Ringkasan";
inline constexpr auto DishMenu = "Menu masakan";
inline constexpr auto Cooperative = "Koperasi";
inline constexpr auto Equipment = "Peralatan";
inline constexpr auto Delivery = "Pengiriman";
inline constexpr auto Regions = "Wilayah";
inline constexpr auto Finance = "Keuangan";
inline constexpr auto Employees = "Karyawan";
// Eight labels whose type and number are deduced from the list. Position is what tells them apart
// here: `Summary` is at index 0 and `Employees` at 7, so an insertion in the middle shifts the
// labels after it.
inline constexpr std::array AppLabels{Summary, DishMenu, Cooperative, Equipment, Delivery, Regions, Finance, Employees};
inline constexpr auto Role = "PEMILIK RULO";
inline constexpr auto Back = "Kembali";
// Refers to `Summary` instead of repeating its text, so the way back follows when the page is
// renamed.
inline constexpr auto BackToSummary = Summary;
// The two ways out of the tablet differ by what the owner returns to, the wheel or walking about.
inline constexpr auto ReturnToDriving = "Kembali mengemudi";
inline constexpr auto ReturnToPlay = "Kembali bermain";

std::string LevelAndDay(int level, int day);
// `word` is the label to show; the key name is added only when `touch` is false.
std::string BackHint(std::string_view word, bool touch);

// The summary
inline constexpr auto SummaryTitle = "Ringkasan RULO";
inline constexpr auto SummarySubtitle = "Periksa tugas, stok, dan uang dapurmu. Pilih halaman di sebelah kiri.";
inline constexpr auto ServiceToday = "LAYANAN HARI INI";
inline constexpr auto PublicTrust = "KEPERCAYAAN WARGA";
inline constexpr auto DailyMoney = "UANG HARIAN";
inline constexpr auto NextStep = "LANGKAH BERIKUTNYA";
// Also quoted inside `TaskRecall`, which sends the player to this entry.
inline constexpr auto FoodRisk = "Risiko makanan";
inline constexpr auto OnlineHome = "Peta & kunjungan online";

std::string Portions(int count);
// `served` comes before `target`: 30 of 120 reads "30 / 120 porsi".
std::string PortionsProgress(int served, int target);
/// "62 / 100"; halves go to the even neighbour.
std::string Score(float score);
std::string StudentsAndSchools(float satisfaction, int schools);
std::string UpgradeBalance(std::int64_t funds);
// Fits two lines: menu and hygiene above, food risk and the number of health reports below.
std::string KitchenSummary(std::string_view menu, float hygiene, float risk, int incidents);

// What to do next
inline constexpr auto TaskCrimeFleeing = "Penyusup sedang mundur. Awasi sampai ia keluar dari lingkungan RULO.";
inline constexpr auto TaskCrime = "Ada penyusup di RULO. Pakai alat pukul, dekati, lalu ayunkan untuk mengusirnya.";
// Here low hygiene blocks the next cooking, whereas `TaskClean` advises cleaning for the sake of
// quality.
inline constexpr auto TaskUnsafeKitchen = "Bersihkan dapur sebelum memasak lagi. Kebersihan terlalu rendah.";
// The order in the sentence matters: stop deliveries, recall the risky food, and only then clean.
inline constexpr auto TaskRecall =
    "Hentikan pengiriman. Tarik makanan berisiko lewat Risiko makanan, lalu bersihkan dapur.";
// For food already in the vehicle; `TaskLoad` is the step before, with food packed but not loaded.
inline constexpr auto TaskDrive = "Makanan sudah dimuat. Naik mobil dan antar ke sekolah yang belum menerima.";
inline constexpr auto TaskLoad =
    "Makanan sudah dikemas. Muat ke mobil di meja kemas atau kirim kurir lewat Pengiriman.";
// Cooking has three texts. This one is for an employee who also does the stirring, the next for
// food already stirred, and `TaskStir` for food the owner still has to stir.
inline constexpr auto TaskEmployeeCooking =
    "Karyawan sedang memasak dan mengaduk. Kerjakan tugas lain sambil menunggu makanan siap.";
inline constexpr auto TaskWaitCooking = "Masakan sudah diaduk. Tunggu matang, lalu kemas di meja kemas.";
inline constexpr auto TaskStir = "Sedang memasak. Aduk di zona hijau, lalu tunggu sampai matang.";
// Covers the case where nothing is left to deliver except what the courier carries.
inline constexpr auto TaskWaitCourier = "Kurir sedang mengantar sisa pesanan. Rapikan dapur sambil menunggu.";
inline constexpr auto TaskLitter =
    "Lingkungan RULO kotor. Dekati sampah lalu bersihkan agar kebersihan dan kepercayaan pulih.";
inline constexpr auto TaskClean = "Bersihkan dapur di RULO sebelum memasak agar makanan tetap berkualitas.";
// The last three texts close the day in order: collect the trays, wash them, then end the day in
// Finance.
inline constexpr auto TaskCollect = "Semua sekolah terlayani. Ambil wadah, lalu buka Keuangan untuk menutup hari.";
inline constexpr auto TaskWash = "Cuci wadah di RULO, lalu tutup hari lewat Keuangan.";
inline constexpr auto TaskFinish = "Semua tugas selesai. Buka Keuangan untuk menutup hari.";

// The cooperative
inline constexpr auto ShopTitle = "Belanja Kopdes";
// Explains the rule behind the whole supply chain: bought goods cannot be cooked until they reach
// the warehouse.
inline constexpr auto ShopSubtitle =
    "Bahan belanja menunggu di Koperasi. Angkut ke gudang RULO agar bisa dipakai memasak.";
inline constexpr auto BuyBasket = "Beli keranjang";
inline constexpr auto ChooseMenu = "Pilih menu masakan";

// Equipment
inline constexpr auto EquipmentTitle = "Peralatan & kapasitas";
// Marks a purchase without recurring cost, in contrast to wages or courier fees.
inline constexpr auto OneTimeCost = "Bayar sekali";

std::string UpgradeFunds(std::int64_t funds);
// `missing` is the gap between price and funds, not the price.
std::string UpgradeMissing(std::int64_t missing);

// Delivery
inline constexpr auto DeliveryTitle = "Pengiriman sekolah";
// Names the three ways to deliver: an employed courier on wages, a courier paid by the trip, and
// the owner in person.
inline constexpr auto DeliverySubtitle =
    "Kurir karyawan mengantar otomatis dengan gaji. Kamu juga bisa memakai kurir perjalanan atau mengantar sendiri.";
inline constexpr auto Locked = "BELUM TERBUKA";
inline constexpr auto SchoolComplete = "Sekolah sudah menerima semua porsi";
// Points to two pages because a courier can come from either of them.
inline constexpr auto RecruitCourier = "Rekrut kurir lewat Karyawan atau Peralatan";
inline constexpr auto CourierBusy = "Kurir masih dalam perjalanan";
inline constexpr auto DispatchEmployee = "Kirim karyawan";
// Also tells the player to close the tablet, since the employee's work goes on only after that.
inline constexpr auto EmployeeDelivery =
    "Kurir karyawan mengantar makanan aman dan membawa pulang wadah. Tutup tablet agar pekerjaan berlanjut.";
inline constexpr auto ManualDelivery =
    "Antar sendiri: muat di RULO, naik mobil, serahkan makanan, lalu ambil wadah di sekolah.";
inline constexpr auto SeeMap = "Lihat peta wilayah";

// The fee is part of the button, so the player sees the cost before sending.
std::string Dispatch(std::int64_t fee);
std::string SchoolLocked(int level);
// Speaks of trip money, which is apart from the upgrade funds named in `UpgradeMissing`.
std::string TripMoneyMissing(std::int64_t missing);
std::string SchoolDelivery(std::string_view school, std::string_view status);
// `metres` is the distance, `seconds` the time there and back, and `trays` the containers.
std::string Trip(int metres, int seconds, int trays);

// Finance
inline constexpr auto FinanceTitle = "Keuangan RULO";
// Daily money and upgrade funds are separate purses. This line and `UpgradeMoneyUse` say what each
// one pays for.
inline constexpr auto DailyMoneyUse = "Bahan, ongkos, keamanan, dan gaji";
inline constexpr auto UpgradeMoney = "DANA UPGRADE";
inline constexpr auto UpgradeMoneyUse = "Peralatan, kapasitas, dan wilayah";
inline constexpr auto Expenses = "PENGELUARAN HARI INI";
/// Two rows, each a heading and five cells.
inline constexpr const char* TrustBonusTable[2][6] = {
    {"Kepercayaan warga", "0–39", "40–59", "60–79", "80–94", "95–100"},
    {"Bonus dana upgrade", "0%", "5%", "15%", "25%", "35%"},
};
// Closing the day starts from its results, so the label announces both.
inline constexpr auto CloseDay = "Lihat hasil & tutup hari";
inline constexpr auto Save = "Simpan permainan";
inline constexpr auto Saved = "Permainan tersimpan di perangkat ini.";
// Used in place of `Saved` when progress is kept in the online account and not just on the device.
inline constexpr auto SavedOnline = "RULO online aktif · progres tersimpan di akun.";
inline constexpr auto SaveFailed = "Permainan belum tersimpan. Coba simpan lagi.";

// Takes the day within the week, from 1 to 7, rather than the running day number that
// `LevelAndDay` shows.
std::string WeeklyReview(int dayOfWeek);

}  // namespace lumora::PlayerText::Owner

/// Buying ingredients and bringing them to the warehouse.
namespace lumora::PlayerText::SuppliesCopy {

// These three run against the flow of goods: unload what is in the vehicle, else pick up what
// waits at the cooperative, else buy.
inline constexpr auto TaskUnload = "Ketuk paket di mobil, lalu pilih Simpan di penerimaan gudang RULO.";
inline constexpr auto TaskPickup = "Ketuk paket di Koperasi, lalu pilih Muat di belakang mobil.";
inline constexpr auto TaskBuy = "Bahan belum cukup. Pesan lewat Koperasi, lalu ambil dan antar paket ke gudang RULO.";

inline constexpr auto Basket = "PESANAN MENU";
// The full chain in one line; `TaskBuy`, `TaskPickup` and `TaskUnload` each explain a part of it.
inline constexpr auto PurchaseFlow =
    "Beli → ambil paket di Koperasi → muat mobil → antar ke gudang RULO → bongkar → masak.";
inline constexpr auto CollectOrder = "Ambil pesanan";
// Describes touch and keyboard in one text, while `InputInstructions` gives only the variant for
// the current device.
inline constexpr auto CarryInstructions =
    "Klik / ketuk paket. Jalan dan lihat bebas.\nPilih Muat / Simpan di tujuan, atau E. Esc: batal.";
inline constexpr auto WarehouseAction = "Lihat gudang";

// `pending` counts units ordered but not yet in the warehouse, and `perIngredient` is the limit
// for a single ingredient.
std::string ShopBalance(std::int64_t cash, int used, int capacity, int pending, int perIngredient);
std::string IngredientOrder(std::string_view ingredient, int stock, int pending);
std::string OrderPrice(std::int64_t price);
std::string OrderPortions(int quantity);
// `target` is the number of portions for each ingredient, and `price` is the total for the whole
// basket.
std::string BasketContents(int target, std::string_view protein, std::int64_t price);

inline constexpr auto WarehouseTitle = "Gudang bahan RULO";
// States that parcels at the cooperative or in the vehicle do not count as stock, and that packed
// meals use a separate space.
inline constexpr auto WarehouseSubtitle =
    "Stok gudang siap dimasak; paket di Koperasi/mobil belum. Kapasitas paket mengikuti jumlah siswa. "
    "Ruang bahan terpisah dari makanan yang sudah dikemas.";
// The three headings follow the places where ingredients can be: warehouse, vehicle and
// cooperative.
inline constexpr auto ReadyStock = "BAHAN SIAP DIPAKAI";
inline constexpr auto InVehicle = "RUANG BAHAN MOBIL";
inline constexpr auto AtCooperative = "MENUNGGU DI KOPERASI";
inline constexpr auto Ingredient = "Bahan";
inline constexpr auto Usable = "Siap dipakai";
inline constexpr auto Ordered = "Dipesan";
// Heads a pair of numbers, the filled part and the limit, as `Storage` writes them.
inline constexpr auto Reserved = "Terisi / batas";
// The side of the building is fixed in the text, so moving the door in the world means changing it
// here.
inline constexpr auto WarehouseEntrance = "PINTU GUDANG: SISI KIRI RULO";
inline constexpr auto WarehouseInstructions =
    "Ketuk paket untuk membawanya. Dekati area muat belakang mobil, lalu pilih Muat. "
    "Di penerimaan gudang, pilih Simpan.";

std::string Storage(int used, int capacity);
std::string IngredientCapacity(int capacity);
// Counts parcels, whereas `MaterialPortions` counts the portions of ingredients.
std::string VehicleParcels(int count, int capacity);
std::string Parcels(int count);
std::string MaterialPortions(int units);
const char* InputInstructions(bool touch);

}  // namespace lumora::PlayerText::SuppliesCopy

/// What the rest of the tablet says of the staff, and the titles by which it knows their screens.
namespace lumora::PlayerText::EmployeeUi {

// The titles serve to recognise the screens as well as to name them, so they have to remain
// different from each other.
inline constexpr auto Title = "Karyawan RULO";
inline constexpr auto DetailTitle = "Detail karyawan";
inline constexpr auto DismissTitle = "Berhentikan karyawan?";
// Tells why an employed courier stands still: risky food must be recalled and cooked anew first.
inline constexpr auto UnsafeCourierFood =
    "Kurir karyawan menunggu makanan aman. Tarik makanan berisiko dan masak kembali.";

// `paid` and `debt` are separate amounts; the debt is not subtracted from what was paid.
std::string FinanceWages(std::int64_t paid, std::int64_t debt);

}  // namespace lumora::PlayerText::EmployeeUi
