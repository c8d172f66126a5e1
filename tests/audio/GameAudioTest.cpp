/*
 * Plays the game through its test harness and judges sound by two measures: the recorded mixer
 * output and the counters of GameAudio. The fixture waits for the clips, then each test drives the
 * simulation, the keys or the screens, and Listen steps the game on while it records. SoundsOf
 * turns one change into the list of sounds it set off, and the two tables of steps compare that
 * list with the expected one. The other tests cover the engine loop, the limits of the pools, the
 * menu music with its dancer, and the stored volume settings.
 */
#include "audio/GameAudio.h"

#include <gmock/gmock.h>

#include "audio/MainMenuMusic.h"
#include "control/Alerts.h"
#include "control/MainMenuDancer.h"
#include "engine/app/Preferences.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Slider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "support/engine/Listening.h"
#include "support/game/TestGame.h"
#include "support/rules/Kitchens.h"
#include "tablet/FrontEnd.h"
#include "tablet/Screens.h"
#include "ui/Palette.h"

namespace lumora {
namespace {

using engine::Key;
using enum GameSound;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using Sounds = std::vector<GameSound>;

class GameAudioTest : public testing::Test {
protected:
    GameAudioTest() { AwaitClips(); }

    // Looked up at each call and not kept, so it still finds the right object after
    // play.Restart().
    GameAudio& Audio() { return *play.Game().Audio(); }
    const MainMenuMusic& Music() { return *play.Game().Owner().Get<MainMenuMusic>(); }

    // Loading is waited out in frames of zero length, so a test can still hear the music's opening
    // fade from its start. It has to be called again after a restart.
    void AwaitClips() {
        while (Audio().IsLoading() || Music().IsLoading()) play.App().Frame(0);
    }
    // The game is stepped while the mixer is recorded, so tests also call this just to let time
    // pass and drop the result.
    test::Recording Listen(float seconds) {
        return test::Listen(play.App().GetMixer(), seconds, [this] { play.Step(); });
    }

    /// What a change sets off, once earlier sounds have died away behind a screen.
    Sounds SoundsOf(const std::function<void()>& change) {
        // The modal stops the loops of play; without it the wait for silence below would not end.
        play.UI().Modal("Sunyi", "");
        while (!Listen(0.2f).Silent()) {
        }
        std::array<int, GameAudio::SoundCount> before;
        // The counters run on over the whole game, so only the difference to this snapshot belongs
        // to the change.
        for (int i = 0; i < GameAudio::SoundCount; ++i) before[i] = Audio().PlayedCount(GameSound(i));
        change();
        const bool heard = !Listen(0.1f).Silent();

        Sounds sounds;
        for (int i = 0; i < GameAudio::SoundCount; ++i) {
            // Adds as many copies as the counter rose: from 3 to 5 gives the sound twice, an
            // unchanged counter gives none. The list is therefore in the order of the enum, not of
            // time.
            sounds.insert(sounds.end(), Audio().PlayedCount(GameSound(i)) - before[i], GameSound(i));
        }
        // A counted sound must also be audible in the recording. The reverse is not asked: output
        // without a counted sound passes here.
        EXPECT_TRUE(heard || sounds.empty());
        return sounds;
    }

    // The audio settings are changed while the game is being built, so the fixture's constructor
    // body already finds it running with loopback output.
    test::TestGame play{[](auto& settings) { settings.audioOutput = engine::AudioOutput::Loopback; }};
};

// The steps are one continuous day: each starts from the state the one before left, so their order
// matters and none can be taken out alone.
TEST_F(GameAudioTest, EachStepOfADayPlaysItsOwnSound) {
    play.NewGame();
    // This reference serves the whole table. The step that resumes another state is the last one,
    // so nothing uses it after that.
    Simulation& sim = play.Sim();
    const std::pair<std::function<void()>, Sounds> day[] = {
        {[&] { sim.Cook(); }, {Error}},
        {[&] { sim.BuyBasket(); }, {Cash}},
        {[&] { sim.TryLoadSupply(sim.State().supplies.front().id); }, {Load}},
        {[&] { StoreParcels(sim); }, {Place}},
        {[&] { sim.Cook(); }, {CookStart}},
        {[&] { sim.Tick(4), sim.Stir(); }, {Stir}},
        {[&] { sim.Tick(5); }, {CookReady}},
        {[&] { PackBatch(sim); }, {}},
        {[&] { sim.Load(); }, {Load}},
        {[&] { sim.Deliver(0); }, {Delivery, Cash}},
        {[&] { sim.CollectTrays(0); }, {Pickup}},
        {[&] { sim.Clean(); }, {Cash, Wash}},
        {[&] { sim.BuyUpgrade(Upgrade::Pengemasan); }, {GameSound::Upgrade, Cash}},
        {[&] { sim.Tick(101 - sim.State().elapsed); }, {CrimeAlert}},
        {[&] { sim.CleanLitter(sim.State().litter.front().id); }, {Sweep}},
        {[&] { sim.StrikeIntruder(); }, {Hit}},
        {[&] {
             const GameState before = sim.State();
             // Goes one past the deadline: with a deadline of 130 and 110 elapsed, it ticks 21 and
             // ends at 131.
             sim.Tick(before.crimeDeadline + 1 - before.elapsed);
             EXPECT_GT(sim.State().securityLoss, before.securityLoss) << "a theft";
             EXPECT_LT(sim.State().cash, before.cash);
         },
         {}},
        {[&] { sim.HireEmployee(EmployeeTask::Cooking); }, {EmployeeHire, Cash}},
        {[&] {
             const std::int64_t cash = sim.State().cash;
             play.Game().EndDay();
             EXPECT_NE(sim.State().cash, cash) << "the close settles money, and that is not heard";
         },
         {DayEnd}},
        {[&] { play.Game().NextDay(); }, {Success}},
        {[&] { play.Resume(GameAfterPoisoning()); }, {}},
    };
    for (const auto& step : day) {
        // Compared without order, since SoundsOf does not know which sound came first. The pointer
        // difference prints the index of the step, counted from 0.
        EXPECT_THAT(SoundsOf(step.first), UnorderedElementsAreArray(step.second)) << "step " << &step - day;
    }
}

TEST_F(GameAudioTest, ProtestsAndIncidentsSoundButAReplacedRecordDoesNot) {
    play.Resume(GameAfterPoisoning());
    // Asks for the simulation anew at each use, because steps in this table resume other states
    // and later ones go on from there.
    const auto sim = [this]() -> Simulation& { return play.Sim(); };
    /// As the online kitchen takes an answer of the game service: the record is replaced, not compared.
    const auto answered = [&](const std::function<void(GameState&)>& change) {
        // A copy, so the running game sees the change only when the whole record is applied.
        GameState answer = sim().State();
        change(answer);
        sim().SetOnlineCommandRouter([](const auto&) {});
        sim().ApplyAuthoritativeOnlineState(std::move(answer));
        // The router is there only while the answer is applied; the later steps run with an empty
        // one again.
        sim().SetOnlineCommandRouter({});
    };
    const std::pair<std::function<void()>, Sounds> steps[] = {
        {[&] { sim().Deliver(1, true); }, {ProtestAlert, Delivery, Cash}},
        {[&] { sim().SettleProtest(sim().State().schoolProtests.front().id); }, {Success, Cash}},
        {[&] { sim().ReportPedestrianCollision(6); }, {}},
        {[&] { sim().SettleRoadIncident(); }, {Success, Cash}},
        {[&] { answered([](GameState& answer) { answer.cash += 50'000, ++answer.stoveLevel; }); }, {}},
        {[&] { play.Resume(GameWithStock()); }, {}},
        {[&] {
             play.App().SetFocused(false);
             EXPECT_TRUE(sim().BuyBasket());
             // The frame has to pass while the focus is still away. The same purchase with the
             // focus kept plays Cash in the test of the day.
             play.Step();
             play.App().SetFocused(true);
         },
         {}},  // what happened away from the game is not heard on coming back
    };
    for (const auto& step : steps) {
        EXPECT_THAT(SoundsOf(step.first), UnorderedElementsAreArray(step.second)) << "step " << &step - steps;
    }
}

TEST_F(GameAudioTest, TheEngineFollowsTheSpeedAndLoopsStopBehindAScreen) {
    GameState driving = NewGame();
    driving.inVehicle = true;
    play.Resume(driving);
    Vec3 tangent;
    const Vec3 road = WorldMapLayout::Along(WorldMapLayout::Routes()[2], 300, &tangent);
    // Turned along the road's tangent, so that holding W drives down the road.
    play.Park(road, YawOf(tangent));

    Listen(2);
    const test::Recording idling = Listen(0.5f);
    EXPECT_FLOAT_EQ(Audio().EngineSource().Pitch(), 0.85f);
    // W stays down until the end of the test, so the pause menu has to silence an engine that is
    // still being driven.
    play.SetKey(Key::W, true);
    Listen(2);
    EXPECT_GT(Audio().EngineSource().Pitch(), 1.1f);
    EXPECT_GT(Listen(0.5f).Level(), idling.Level() * 1.2f);

    ShowPauseMenu(play.UI());
    Listen(2);
    EXPECT_TRUE(Listen(0.2f).Silent());
}

TEST_F(GameAudioTest, AFullPoolDropsASoundButAVisitCueCutsOffALesserOne) {
    EXPECT_FALSE(Audio().Play(Jump)) << "no sounds of play on the menu";
    play.NewGame();
    // Numbers outside the enum and the two loops are refused alike, and asking for their count
    // gives 0.
    for (const GameSound unknown : {GameSound(-1), GameSound(GameAudio::SoundCount), EngineLoop, AmbientLoop}) {
        EXPECT_FALSE(Audio().Play(unknown)) << static_cast<int>(unknown);
        EXPECT_EQ(Audio().PlayedCount(unknown), 0);
    }
    // No time passes between these calls, so no sound ends and frees its place before DayEnd asks
    // for one.
    for (int i = 0; i < GameAudio::PoolSize; ++i) EXPECT_TRUE(Audio().Play(GameSound(i)));
    EXPECT_FALSE(Audio().Play(DayEnd));

    const Vec3 here = play.World().Player().Position();
    // Visit cues have places of their own: these all play although the pool above is full.
    for (int i = 0; i < VisitAudio::VisitPoolSize; ++i)
        EXPECT_TRUE(Audio().Visits().PlayVisitCue(VisitCue::Footstep, here));
    EXPECT_FALSE(Audio().Visits().PlayVisitCue(VisitCue::Footstep, here));
    EXPECT_TRUE(Audio().Visits().PlayVisitCue(VisitCue::Detected, here));
}

TEST_F(GameAudioTest, TheMusicFadesInHoldsItsPlaceAndLeadsADancerWithPlantedFeet) {
    const float opening = Listen(0.15f).Level();
    Listen(0.6f);
    EXPECT_GT(Listen(0.5f).Level(), opening * 2);

    const MainMenuDancer& dancer = *play.Game().Owner().Get<MainMenuDancer>();
    const engine::Node& left = *dancer.Model()->FindDescendant("FootL");
    const engine::Node& right = *dancer.Model()->FindDescendant("FootR");
    const Vec3 plantedLeft = left.Position(), plantedRight = right.Position();
    const Vec3 hips = dancer.Model()->FindDescendant("Hips")->Position();
    float sway = 0;
    // Eight waits of 0.22 s are 1.76 s, or nearly four beats at 2.25 beats a second, so the poses
    // are spread over different parts of the beat.
    for (int pose = 0; pose < 8; ++pose) {
        Listen(0.22f);
        EXPECT_LT(Distance(left.Position(), plantedLeft), 0.002f);
        EXPECT_LT(Distance(right.Position(), plantedRight), 0.002f);
        sway = std::max(sway, Distance(dancer.Model()->FindDescendant("Hips")->Position(), hips));
        play.Photograph(fmt::format("dance{}", pose));
    }
    EXPECT_GT(sway, 0.01f) << "the body moves above the feet";
    EXPECT_TRUE(dancer.UsesMusicClock());
    // 44100 samples are one second and 2.25 beats. The beat wraps at 16, about 7.1 s in, and the
    // test is still well before that here, so the two compare directly.
    EXPECT_NEAR(dancer.CurrentBeat(), Music().Source()->TimeSamples() / 44100.0 * 2.25, 0.05);

    play.App().SetFocused(false);
    // Lets the loss of focus take effect before the place is noted.
    Listen(0.1f);
    const int place = Music().Source()->TimeSamples();
    EXPECT_TRUE(Listen(0.5f).Silent());
    play.App().SetFocused(true);
    play.Step();
    // 1000 samples are about 23 ms, which leaves room for the one step after the focus is back.
    EXPECT_NEAR(Music().Source()->TimeSamples(), place, 1000);
}

TEST_F(GameAudioTest, TheDancersPoseIsAFunctionOfTheBeat) {
    MainMenuDancer& dancer = *play.Game().Owner().Get<MainMenuDancer>();
    engine::Node& hips = *dancer.Model()->FindDescendant("Hips");
    engine::Node& arm = *dancer.Model()->FindDescendant("UpperArmL");

    dancer.PoseAtBeat(0);
    // The rest pose is worked out from beat 0 by undoing its offset: the hips are 0.018 lower
    // there, and the arm has a turn multiplied on from the right.
    const Vec3 hipsAtRest = hips.LocalPosition() + Vec3(0, 0.018f, 0);
    const Quat armAtRest = arm.LocalRotation() * Inverse(Euler(0, -22, -58));
    dancer.PoseAtBeat(0.5);
    const Vec3 lowered = hips.LocalPosition() - hipsAtRest;
    EXPECT_NEAR(lowered.x, 0.0127f, 0.0002f);
    EXPECT_NEAR(lowered.y, -0.038f, 0.0002f);
    EXPECT_NEAR(lowered.z, 0.0028f, 0.0002f);
    dancer.PoseAtBeat(1);
    EXPECT_LT(Angle(arm.LocalRotation(), armAtRest * Euler(0, -36, -49)), 0.1f);

    // Beats repeat every 16: -0.5 becomes 15.5, 18 becomes 2 and 16 becomes 0. The last entry must
    // stay 2.25, as the check after the loop expects that beat to be kept.
    const std::pair<double, double> wraps[] = {{-0.5, 15.5}, {18, 2}, {16, 0}, {2.25, 2.25}};
    for (const auto& [beat, posed] : wraps) {
        dancer.PoseAtBeat(beat);
        EXPECT_NEAR(dancer.CurrentBeat(), posed, 1e-9) << beat;
    }
    dancer.PoseAtBeat(std::numeric_limits<double>::quiet_NaN());
    EXPECT_NEAR(dancer.CurrentBeat(), 2.25, 1e-9) << "a beat that is no number is ignored";
}

TEST_F(GameAudioTest, TheSoundPageShowsTheStoreWithoutWritingItAndStepsBetweenItsButtons) {
    GameAudioSettings& settings = Audio().Settings();
    // Opens the file anew at each call, so it shows what has been written and not what the game
    // holds in memory.
    const auto stored = [&] { return engine::Preferences(play.DataFolder() / "preferences.json"); };
    ShowSettingsTab(play.UI(), SettingsTab::Audio);
    play.Step();
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves, and the stored value
    // can be compared for equality.
    settings.SetMaster(0.125f);
    settings.SetMusic(0.375f);
    play.Step();
    EXPECT_TRUE(play.Shows("12%")) << "halves go to the even neighbour";
    EXPECT_TRUE(play.Shows("38%"));

    engine::Navigator& navigation = play.UI().Root().System().Navigation();
    auto& mute = *play.UI().Root().Find<engine::Button>("MuteAudio");
    navigation.Select(&mute);
    play.Tap(Key::RightArrow);
    EXPECT_EQ(navigation.Selected()->name, "TestAudio");
    play.Tap(Key::LeftArrow);
    EXPECT_EQ(navigation.Selected(), &mute);
    play.Tap(Key::Enter);
    EXPECT_TRUE(settings.Muted());
    EXPECT_TRUE(play.Shows("Aktifkan suara"));
    EXPECT_EQ(mute.color, Palette::Orange);
    EXPECT_EQ(stored().GetInt(GameAudioSettings::MuteKey), 1) << "the mute is saved at once";
    EXPECT_EQ(stored().GetFloat(GameAudioSettings::MasterKey), 0.125f);

    settings.SetMaster(0.5f);  // from elsewhere, while the page shows
    play.Step();
    EXPECT_TRUE(play.Shows("50%"));
    ShowWelcome(play.UI());
    play.Step();
    EXPECT_EQ(stored().GetFloat(GameAudioSettings::MasterKey), 0.125f) << "closing the page saves only its own moves";
}

TEST_F(GameAudioTest, VolumesActAtOnceOnTheHornTooAndSurviveARestart) {
    ShowSettingsTab(play.UI(), SettingsTab::Audio);
    // Lets the music's fade finish, so that its volume below depends on the settings alone: 0.45
    // times 0.4 is 0.18.
    Listen(1);
    play.Click(play.UI().Root().Find<engine::Slider>("VolumeSlider")->ScreenCenter());
    play.Tap(Key::LeftArrow);
    EXPECT_TRUE(play.Shows("40%"));
    EXPECT_NEAR(Music().Source()->Volume(), 0.45f * 0.4f, 0.002f);
    ASSERT_TRUE(play.Press("Bisukan semua suara"));
    play.Photograph("audio-settings");

    play.Restart();
    AwaitClips();
    EXPECT_NEAR(Audio().Settings().MasterVolume(), 0.4f, 0.002f);
    EXPECT_TRUE(Audio().Settings().Muted());
    GameState driving = NewGame();
    driving.inVehicle = true;
    play.Resume(driving);

    // How much louder than the loops a sound is when the mute is lifted while it plays.
    const auto unmutedWhileItSounds = [&](const std::function<void()>& start) {
        Audio().Settings().SetMuted(true);
        start();
        EXPECT_TRUE(Listen(0.1f).Silent());
        Audio().Settings().SetMuted(false);
        const float sounding = Listen(0.1f).Level();
        // Long enough for the sound to end, so the last recording holds the loops alone.
        Listen(1);
        return sounding / Listen(0.1f).Level();
    };
    EXPECT_GT(unmutedWhileItSounds([&] { play.Tap(Key::H); }), 1.5f) << "the horn";
    play.Resume(NewGame());  // on foot, where only the village's ambience plays beside it
    EnvironmentAlerts& alerts = play.Game().ConditionAlerts();
    const int alerted = alerts.EnvironmentAlertCount();
    EXPECT_GT(unmutedWhileItSounds([&] {
                  alerts.ResetEnvironmentAlerts();  // past the quiet time after the last one
                  play.Sim().State().hygiene = 10;
              }),
              1.5f)
        << "the kitchen's alert";
    // One more than before: the reset leaves this count as it is, and the low hygiene alerts once,
    // not in every frame.
    EXPECT_EQ(alerts.EnvironmentAlertCount(), alerted + 1);
}

}  // namespace
}  // namespace lumora
