/*
 * Splits what GameController owns by when it can exist. Shell needs only the application and the
 * frame clock, so it can serve the loading screen and the diagnostics during start-up. Concerns
 * holds the parts of the gameplay, each built with a reference to the game through which they
 * reach the world, the state and one another.
 */
#pragma once

// Private to the source files of `GameController`.

#include "ambient/DayNightEnvironment.h"
#include "control/Alerts.h"
#include "control/CameraRig.h"
#include "control/EmployeeWorkContext.h"
#include "control/GameController.h"
#include "control/Interactions.h"
#include "control/LitterCleaning.h"
#include "control/OnboardingGuide.h"
#include "control/OwnerOnFoot.h"
#include "control/ProtestTalks.h"
#include "control/RouteGuidance.h"
#include "control/ScreenAwake.h"
#include "control/SecurityBaton.h"
#include "control/StartupLoadingScreen.h"
#include "control/SupplyCarrying.h"
#include "control/VanDriving.h"

namespace lumora {

/// What exists from the first frame on.
struct GameController::Shell {
    Shell(engine::Application& application, const engine::FrameTime& time)
        : diagnostics(time, application.TargetFrameRate()), screenAwake(application) {}

    StartupDiagnostics diagnostics;
    ScreenAwake screenAwake;
    DayNightSettings environmentSettings;
    engine::Handle<StartupLoadingScreen> loading;
    std::vector<Subscription> applicationEvents;
};

/// What needs the world.
struct GameController::Concerns {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // initialisers below all use it.
    GameController& game;

    OwnerOnFoot walking{game};
    VanDriving driving{game};
    CameraRig cameras{game};
    Interactions stations{game};
    SupplyCarrying parcels{game};
    // Its constructor already calls game.World(), so the world has to exist before a Concerns is
    // made. No constructor here may reach a sibling through concerns_, which is set only once all
    // of them are built.
    LitterCleaning litter{game};
    SecurityBaton baton{game};
    ProtestTalks protests{game};
    EmployeeWorkContext workContext{game};
    RouteGuidance navigation{game};
    OnboardingGuide guide{game};
    EnvironmentAlerts conditionAlerts{game};
    DeliveryAlerts deadlineAlerts{game};
};

}  // namespace lumora
