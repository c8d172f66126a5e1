#pragma once

#include <string_view>

/// The short sounds of an online visit, by the names that online play asks for them.
namespace lumora::VisitAudioCues {

inline constexpr std::string_view Footstep = "footstep";
inline constexpr std::string_view Detected = "detected";
inline constexpr std::string_view Hit = "hit";
inline constexpr std::string_view Drawer = "drawer";
inline constexpr std::string_view TapSuccess = "tapSuccess";
inline constexpr std::string_view TapMiss = "tapMiss";
inline constexpr std::string_view Expelled = "expelled";
inline constexpr std::string_view SafeExit = "safeExit";
inline constexpr std::string_view Cash = "cash";

}  // namespace lumora::VisitAudioCues
