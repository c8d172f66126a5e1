/*
 * Chooses or assembles the hints for walking, driving, carrying parcels and late deliveries. The
 * functions with a `touch` flag return one of two string literals, so their pointers stay valid
 * and need no freeing. Those that insert numbers return a new string.
 */
#include "text/PlayerTextController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Numbers.h"

namespace lumora::PlayerText {

const char* ControllerCopy::ApproachCar(bool touch) {
    return touch ? "Dekati mobil pengantar, lalu ketuk Naik mobil."
                 : "Dekati mobil pengantar, lalu tekan F atau klik Naik mobil.";
}

const char* ControllerCopy::Driving(bool touch) {
    if (touch) return "Analog kiri: gas, mundur dan belok. Analog kanan: kamera. Rem sebelum turun.";
    return "W / S: gas, rem dan mundur. A / D: belok. SPACE: rem. Analog kanan atau klik kanan + mouse: kamera.";
}

const char* ControllerCopy::MustExit(bool touch) {
    return touch ? "Turun dari mobil dahulu, lalu dekati tempat kerja."
                 : "Tekan F atau klik Turun dari mobil, lalu dekati tempat kerja.";
}

const char* ControllerCopy::ViewRegion(bool touch) {
    return touch ? "Peta wilayah dibuka. Ketuk Kembali bermain / mengemudi untuk melanjutkan."
                 : "Peta wilayah dibuka. Klik Kembali bermain / mengemudi atau tekan V untuk melanjutkan.";
}

// Rounded to whole metres and held at zero or above, so 12.6 reads "13 m".
std::string VehicleRecoveryCopy::Recovered(float metres) {
    return fmt::format("Mobil dibebaskan ke jalan kosong terdekat ({} m). Muatan tetap di mobil.",
                       std::max(0, RoundToInt(metres)));
}

const char* SupplyDrag::Carry(bool touch) {
    return touch ? "Analog: jalan · geser: lihat\nKetuk Kembali: taruh kembali."
                 : "WASD: jalan · mouse: lihat\nEsc: taruh kembali.";
}

const char* SupplyDrag::ReturnInstruction(bool touch) {
    return touch ? "Ketuk Kembali: taruh kembali." : "Esc: taruh kembali.";
}

// Builds the sentence in pieces, and the optional ones bring their own leading space. Levels other
// than 2 and 3 get the mildest opening.
std::string DeliveryAlertCopy::Warning(int level, std::string_view names, int schools, int remaining, int inTransit,
                                       int deadlineMinute) {
    std::string text = level == 3 ? "MBG terlambat! " : level == 2 ? "Segera antar MBG! " : "Jadwal MBG mendekat. ";
    // `names` is used for up to two schools; with three or more it is ignored and the count is
    // shown.
    text += schools > 2 ? fmt::format("{} sekolah", schools) : std::string(names);
    text += fmt::format(": kurang {} porsi.", remaining);
    // Minutes counted from midnight: 750 gives "12:30".
    if (deadlineMinute >= 0) text += fmt::format(" Batas {:02}:{:02}.", deadlineMinute / 60, deadlineMinute % 60);
    if (inTransit > 0) text += fmt::format(" Kurir membawa {} porsi.", inTransit);
    return text;
}

}  // namespace lumora::PlayerText
