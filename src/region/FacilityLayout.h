#pragma once

#include <array>

#include "core/Math.h"

/// Where the kitchen and the cooperative put their doors, work points and routes. Metres in the village's space, but
/// for the entries ending in `Local`, which lie in the cooperative's own frame. Both buildings face their -z.
namespace lumora::FacilityLayout {

inline constexpr float RuloFloorY = 0.2f;                  ///< Top of the kitchen floor.
inline constexpr float StockRackZ = 30.13f;                ///< Line of the dry-stock shelving.
inline constexpr float MultiplayerVisitExitRadius = 1.2f;  ///< Horizontal reach of the visit's exit point.
inline constexpr float CoopFloorHeight = 0.2f;             ///< Top of the cooperative floor.

inline constexpr Vec3 RuloCenter{-10, 0, 18};
inline constexpr Vec2 RuloSize{24, 26};               ///< Along x and z: the block spans x -22..2, z 5..31.
inline constexpr Vec3 RuloEntry{-13, RuloFloorY, 5};  ///< Middle of the front door opening.
inline constexpr Vec3 PlayerSpawn{-13, 0.3f, 4.6f};
inline constexpr Vec3 ReceivingEntry{-22, RuloFloorY, 25.7f};  ///< The receiving door in the west wall.
inline constexpr Vec3 ReceivingPoint{-20, 0.205f, 25.7f};      ///< Where parcels are dropped into stock.

inline constexpr Vec3 CookPoint{-17.6f, RuloFloorY, 16};
inline constexpr Vec3 PackPoint{-4.7f, RuloFloorY, 6.6f};
inline constexpr Vec3 CleanPoint{-18.8f, RuloFloorY, 7.3f};
inline constexpr Vec3 OfficePoint{-1.4f, RuloFloorY, 13.8f};

inline constexpr Vec3 CookStaff{-18.6f, RuloFloorY, 16.7f};
inline constexpr Vec3 PackStaff{-7.3f, RuloFloorY, 7};

inline constexpr Vec3 ThiefDeskStand{-2.65f, RuloFloorY, 17.2f};  ///< Where an intruder stands to take the cash.
inline constexpr Vec3 ThiefCashPoint{-2.43f, 1.018f, 16.84f};     ///< The cash box on the office desk.
inline constexpr Vec3 MultiplayerVisitExitPoint{-13, 0.02f, 1.5f};

/// From just inside the main entrance, up the corridor and through the office's rear door to the desk.
inline constexpr std::array<Vec3, 6> SecurityOfficeRoute{{
    {-13, RuloFloorY, 6.8f},
    {-13, RuloFloorY, 22.6f},
    {-1.4f, RuloFloorY, 22.6f},
    {-1.4f, RuloFloorY, 19},
    {-2.65f, RuloFloorY, 19},
    ThiefDeskStand,
}};

/// The patrol around the outside of the kitchen; it closes from the last point back to the first.
inline constexpr std::array<Vec3, 5> SecurityPerimeterRoute{{
    {-13, 0, 2.7f},
    {-23.2f, 0, 2.7f},
    {-23.2f, 0, 31.65f},
    {3.2f, 0, 31.65f},
    {3.2f, 0, 2.7f},
}};

inline constexpr Vec3 EmployeeSecurityDoorOutside{-13, 0, 2.7f};
inline constexpr Vec3 EmployeeSecurityDoorInside{-13, 0, 6.8f};
inline constexpr std::array<Vec3, 3> IntruderEntryRoute{{{-13, 0, 3.25f}, {-13, 0, 6.8f}, {-12.7f, 0, 9.5f}}};
inline constexpr std::array<Vec3, 3> IntruderExitRoute{{{-13, 0, 6.8f}, {-13, 0, 3.25f}, {-13, 0, -6.5f}}};

inline constexpr Vec3 VanHomeBay{-4.5f, 0, -0.3f};  ///< Where the van stands in a new game.

inline constexpr Vec2 CoopSize{18, 14};
inline constexpr Vec3 CoopCounterLocal{4, CoopFloorHeight, -4.8f};  ///< Customer side of the cashier counter.
inline constexpr Vec3 CoopStaffLocal{5, CoopFloorHeight, -1.85f};   ///< The clerk's spot behind it.

}  // namespace lumora::FacilityLayout
