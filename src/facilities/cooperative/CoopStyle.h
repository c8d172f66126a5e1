#pragma once

#include "facilities/FacilityParts.h"

/// The colours and finishes that run through the whole cooperative.
namespace lumora::coop {

inline constexpr std::string_view Red = "A43C32";
inline constexpr std::string_view White = "F1EEE5";
inline constexpr std::string_view Cream = "FFFCEB";
inline constexpr std::string_view Frame = "505A59";

inline constexpr PartTraits Plaster = parts::Finished({"clean_plaster", White, 2, 0.18, 0, 0.15});
inline constexpr PartTraits Metal = parts::Finished({"clean_metal", "AAB1AB", 2, 0.18, 0.25, 0.3});

}  // namespace lumora::coop
