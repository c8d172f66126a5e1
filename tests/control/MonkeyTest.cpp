#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <gmock/gmock.h>

#include "control/SaveStore.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Scene.h"
#include "rules/SaveCheck.h"
#include "support/LogCapture.h"
#include "support/game/TestGame.h"
#include "text/PlayerTextFrontEnd.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime, whose headers do not always come with the compiler.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace lumora {
namespace {

using engine::Key;
using engine::MouseButton;

/// Bytes the program holds on the heap now.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

/// The seed in LUMORA_MONKEY_SEED, or a fresh one.
std::uint32_t MonkeySeed() {
    if (const char* wanted = std::getenv("LUMORA_MONKEY_SEED")) return static_cast<std::uint32_t>(std::stoul(wanted));
    return std::random_device()();
}

/// A player who presses whatever comes to hand: keys, clicks, drags and touches anywhere, the buttons on offer, the
/// wheel and the pad; who loses the focus, sends the game to the background and drags the window's edge; and whose
/// machine now and then takes a long frame.
class Monkey {
public:
    Monkey(test::TestGame& play, std::uint32_t seed) : play_(play), random_(seed) {}

    /// One thing done, then a few frames.
    void Act() {
        switch (Pick({30, 12, 10, 8, 6, 5, 4, 4, 3, 2, 2, 1, 3})) {
            case 0: PressSomeKey(); break;
            case 1: PressSomeButton(); break;
            case 2: ClickSomewhere(); break;
            case 3: Drag(); break;
            case 4: Walk(); break;
            case 5: Touch(); break;
            case 6: play_.Post(engine::WheelEvent{Choose({-3, -1, 1, 2}) * engine::WheelNotch}); break;
            case 7: Pad(); break;
            case 8: Type(); break;
            case 9: LoseTheFocus(); break;
            case 10: Resize(); break;
            case 11: GoToTheBackground(); break;
            case 12: HoldOrLetGo(); break;
        }
        Frames(Between(1, 20));
    }

    /// Frames of one length, mostly smooth, at times as long as the loop allows.
    void Frames(int count) {
        const float seconds = Choose({1 / 60.f, 1 / 60.f, 1 / 30.f, 1 / 10.f, 1 / 3.f});
        for (int i = 0; i < count; ++i) play_.App().Frame(seconds);
    }

    /// Lets go of every key that was left held.
    void LetGo() {
        for (const Key key : held_) play_.SetKey(key, false);
        held_.clear();
        play_.Step();
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
    bool Chance(float odds) { return Between(0.f, 1.f) < odds; }
    template <typename T>
    T Choose(std::initializer_list<T> options) {
        return options.begin()[Between(0, static_cast<int>(options.size()) - 1)];
    }
    int Pick(std::initializer_list<double> weights) { return std::discrete_distribution<int>(weights)(random_); }

    Vec2 Screen() const { return Vec2(play_.App().GetScreen().size); }
    Vec2 Somewhere() {
        const float x = Between(0.f, Screen().x);
        const float y = Between(0.f, Screen().y);
        return {x, y};
    }

    void PressSomeKey() {
        const int key = Between(0, static_cast<int>(Key::Count) - 1);
        play_.SetKey(static_cast<Key>(key), true);
        Frames(Between(1, 4));
        play_.SetKey(static_cast<Key>(key), false);
    }

    /// Any active button on the screen but the one that quits, clicked in its middle.
    void PressSomeButton() {
        std::vector<engine::Button*> offered;
        play_.UI().Root().FindIf<engine::Button>([&](engine::Button& button) {
            if (button.ActiveInHierarchy() && button.interactable) offered.push_back(&button);
            return false;
        });
        std::erase_if(offered, [](engine::Button* button) {
            const engine::Label* caption = button->Caption();
            return caption && (caption->Text() == PlayerText::FrontEnd::Quit ||
                               caption->Text() == PlayerText::FrontEnd::SaveAndQuit);
        });
        if (offered.empty()) return;
        play_.Click(offered[Between(0, static_cast<int>(offered.size()) - 1)]->ScreenCenter());
    }

    void ClickSomewhere() {
        const Vec2 at = Somewhere();
        const MouseButton button = Choose({MouseButton::Left, MouseButton::Left, MouseButton::Right});
        play_.Post(engine::MouseMoveEvent{at});
        play_.Post(engine::MouseButtonEvent{button, true, at});
        Frames(1);
        play_.Post(engine::MouseButtonEvent{button, false, at});
    }

    void Drag() {
        const MouseButton button = Choose({MouseButton::Left, MouseButton::Right, MouseButton::Middle});
        Vec2 at = Somewhere();
        play_.Post(engine::MouseMoveEvent{at});
        play_.Post(engine::MouseButtonEvent{button, true, at});
        for (int step = Between(2, 12); step > 0; --step) {
            const Vec2 to = glm::clamp(at + Vec2(Between(-120.f, 120.f), Between(-120.f, 120.f)), Vec2(0), Screen());
            play_.Post(engine::MouseMoveEvent{to, to - at});
            at = to;
            Frames(1);
        }
        play_.Post(engine::MouseButtonEvent{button, false, at});
    }

    /// Walks or drives a while, mostly forward.
    void Walk() {
        const Key way = Choose({Key::W, Key::W, Key::W, Key::A, Key::S, Key::D, Key::UpArrow, Key::LeftArrow});
        const bool running = Chance(0.3f);
        if (running) play_.SetKey(Key::LeftShift, true);
        play_.SetKey(way, true);
        Frames(Between(10, 90));
        play_.SetKey(way, false);
        if (running) play_.SetKey(Key::LeftShift, false);
    }

    void Touch() {
        const int finger = Between(0, 2);
        Vec2 at = Somewhere();
        play_.Post(engine::TouchEvent{finger, engine::TouchPhase::Began, at});
        for (int step = Between(0, 8); step > 0; --step) {
            at = glm::clamp(at + Vec2(Between(-80.f, 80.f), Between(-80.f, 80.f)), Vec2(0), Screen());
            play_.Post(engine::TouchEvent{finger, engine::TouchPhase::Moved, at});
            Frames(1);
        }
        const engine::TouchPhase end = Chance(0.1f) ? engine::TouchPhase::Cancelled : engine::TouchPhase::Ended;
        play_.Post(engine::TouchEvent{finger, end, at});
    }

    void Pad() {
        if (Chance(0.5f)) {
            const auto button =
                static_cast<engine::PadButton>(Between(0, static_cast<int>(engine::PadButton::Count) - 1));
            play_.Post(engine::PadButtonEvent{button, true});
            Frames(Between(1, 3));
            play_.Post(engine::PadButtonEvent{button, false});
        } else {
            const auto axis = static_cast<engine::PadAxis>(Between(0, static_cast<int>(engine::PadAxis::Count) - 1));
            play_.Post(engine::PadAxisEvent{axis, Between(-1.f, 1.f)});
            Frames(Between(5, 40));
            play_.Post(engine::PadAxisEvent{axis, 0});
        }
    }

    /// Letters, digits and blanks only, so that nothing typed can name a service to reach.
    void Type() {
        static constexpr std::string_view Typed = "abcdefghijklmnopqrstuvwxyz0123456789 ABCXYZ";
        std::string text;
        for (int i = Between(1, 12); i > 0; --i) text += Typed[Between(0, static_cast<int>(Typed.size()) - 1)];
        play_.Post(engine::TextEvent{text});
        if (Chance(0.3f)) play_.Tap(Choose({Key::Backspace, Key::Enter, Key::Delete, Key::Home, Key::End}));
    }

    /// As the window reports it: what was held is let go, then the focus goes.
    void LoseTheFocus() {
        play_.Post(engine::CancelEvent{});
        play_.App().SetFocused(false);
        Frames(Between(1, 30));
        play_.App().SetFocused(true);
    }

    void GoToTheBackground() {
        play_.Post(engine::CancelEvent{});
        play_.App().SetPaused(true);
        Frames(Between(1, 10));
        play_.App().SetPaused(false);
    }

    void Resize() {
        const Vec2i size = Choose<Vec2i>({{1280, 720},
                                          {1920, 1080},
                                          {2560, 1080},
                                          {800, 600},
                                          {640, 360},
                                          {720, 1280},
                                          {3440, 1440},
                                          {1024, 768},
                                          {320, 240},
                                          {240, 960}});
        play_.App().Resize(size);
    }

    /// Keeps a key down across what comes next, as a finger resting on it would, or lifts one.
    void HoldOrLetGo() {
        if (!held_.empty() && Chance(0.5f)) {
            const auto key = held_.begin() + Between(0, static_cast<int>(held_.size()) - 1);
            play_.SetKey(*key, false);
            held_.erase(key);
        } else {
            const Key key = Choose({Key::W, Key::LeftShift, Key::Space, Key::D, Key::E, Key::LeftControl});
            play_.SetKey(key, true);
            held_.push_back(key);
        }
    }

    test::TestGame& play_;
    std::mt19937 random_;
    std::vector<Key> held_;
};

/// Where the game stands at the start of a day: what a leak would make grow from one day to the next.
struct Footprint {
    std::size_t nodes = 0;
    std::size_t leastHeap = 0;  ///< The least held on the heap after any action of the day that ended here.
};

TEST(Monkey, SeveralDaysOfRandomInputEndWithoutErrorsOrGrowthAndWithAValidSave) {
    const std::uint32_t seed = MonkeySeed();
    std::printf("Monkey seed %u; LUMORA_MONKEY_SEED=%u plays the same again.\n", seed, seed);
    std::fflush(stdout);
    RecordProperty("seed", std::to_string(seed));

    test::LogCapture log;
    test::TestGame play;
    ASSERT_TRUE(play.Press(PlayerText::FrontEnd::NewGame));
    Monkey monkey(play, seed);

    // The game's footprint at the start of each day once it has warmed up. A leak of nodes or memory would grow from
    // one to the next; what a day leaves behind (litter, hires, the records of past days) varies a little either way.
    constexpr int Days = 5;
    constexpr int WarmUpActions = 2500;  // what fills the game's caches, about a day and a half
    constexpr int MostActions = 40'000;  // twice the most that any seed tried has needed
    // The heap is compared by each day's low point, not by its size at one moment: what is on screen swings it by
    // several MiB either way, while a leak raises the low point day by day. With seed 2086186198 the lows stayed at
    // 104.2 MB for ten thousand actions, but the fourth day began in the world's view just after a panel closed, when
    // the libraries below the game (not its own allocations) hold 4.6 MiB more until a few actions later; the town
    // atlas holds 1.4 MiB of map while it is open.
    std::vector<Footprint> dayStarts;
    std::size_t leastHeap = HeapInUse();
    int actions = 0;
    int warmFrom = WarmUpActions;
    for (int day = play.State().day; std::ssize(dayStarts) < Days && actions < MostActions && log.errors.empty();
         ++actions) {
        monkey.Act();
        leastHeap = std::min(leastHeap, HeapInUse());
        if (play.App().ExitCode()) {
            // A click found the way out after all: come back as a player would. A second launch in the same process
            // holds more than the first did (though no more than a third), so the days are counted afresh.
            std::printf("Quit after %d actions, and launched again\n", actions);
            play.Restart();
            // Continue is on offer once a game was saved; a player who quit before that starts one as at first.
            ASSERT_TRUE(play.Press(PlayerText::FrontEnd::Continue) || play.Press(PlayerText::FrontEnd::NewGame));
            dayStarts.clear();
            leastHeap = HeapInUse();
            warmFrom = actions + WarmUpActions;
        }
        if (!play.State().dayClosed && std::exchange(day, play.State().day) != play.State().day) {
            play.Step();
            const std::size_t heap = HeapInUse();
            const Footprint now{play.App().CurrentScene().NodeCount(), std::min(leastHeap, heap)};
            std::printf(
                "Day %d began after %d actions: %zu nodes, %zu KiB on the heap, the day before %zu KiB at "
                "least%s\n",
                day, actions, now.nodes, heap / 1024, now.leastHeap / 1024, actions < warmFrom ? " (warming up)" : "");
            if (actions >= warmFrom) dayStarts.push_back(now);
            leastHeap = heap;
        }
    }
    monkey.LetGo();

    EXPECT_THAT(log.errors, testing::IsEmpty()) << "seed " << seed;
    ASSERT_EQ(std::ssize(dayStarts), Days) << "seed " << seed;
    const Footprint& warm = dayStarts.front();
    const Footprint& last = dayStarts.back();
    EXPECT_LE(last.nodes, warm.nodes + warm.nodes / 25) << "seed " << seed;
    // The first whole day after the warm-up against the lower of the last two, so that one short day spent on a
    // heavy screen cannot pass for growth.
    const std::size_t firstLow = dayStarts[1].leastHeap;
    const std::size_t lastLow = std::min(dayStarts[Days - 2].leastHeap, last.leastHeap);
    EXPECT_LE(lastLow, firstLow + 4 * 1024 * 1024) << "seed " << seed;

    // Losing the focus saves.
    play.App().SetFocused(false);
    play.Step();
    const std::optional<LoadedGame> saved = SaveStore(play.Game().SavePath()).Load().game;
    ASSERT_TRUE(saved) << "seed " << seed;
    EXPECT_TRUE(ValidSave(saved->state)) << "seed " << seed;
    EXPECT_FALSE(saved->recoveredBackup);
}

}  // namespace
}  // namespace lumora
