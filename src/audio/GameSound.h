#pragma once

namespace lumora {

// clang-format off
/// The sound effects. Each is the clip of its name under "Audio/Sfx/".
enum class GameSound {
    UiClick, UiBack, Success, Error,
    Footstep, Jump, Land, Pickup, Place, Load,
    CookStart, Stir, CookReady, Wash, Sweep, Cash, Delivery, Upgrade, DayEnd,
    Horn, Brake, EngineStart, EngineLoop, Door,
    Hit, CrimeAlert, ProtestAlert, Navigation, EmployeeHire, EngineStop, AmbientLoop,
};
// clang-format on

}  // namespace lumora
