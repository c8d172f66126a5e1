#pragma once

#include <string_view>

namespace lumora::PlayerText::FacilityCopy {

/// What a sign on a facility shows for its title.
constexpr std::string_view Sign(std::string_view text) {
    if (text == "CUCI & SANITASI") return "AREA CUCI";
    if (text == "PENYIMPANAN BAHAN") return "STOK BAHAN";
    if (text == "PENGEMASAN & PENGIRIMAN") return "KEMAS DAN ANTAR";
    return text;
}

}  // namespace lumora::PlayerText::FacilityCopy
