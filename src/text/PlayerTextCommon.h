#pragma once

#include <string>
#include <string_view>

/// Texts that several screens share.
namespace lumora::PlayerText::Common {

inline constexpr auto BackToWork = "Kembali bekerja";
inline constexpr auto WholeMap = "Seluruh peta";
inline constexpr auto RegionMap = "Peta wilayah";
inline constexpr auto Saved = "Permainan tersimpan";
inline constexpr auto NotSaved = "Permainan belum tersimpan";

/// What the player reads for a screen's raw title.
std::string DisplayTitle(std::string_view id);

}  // namespace lumora::PlayerText::Common
