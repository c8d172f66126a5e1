/*
 * Builds the sound page from three volume cards, a mute button and a test button. The sliders and
 * the mute button write straight to `GameAudioSettings`, whose `Changed` signal runs the refreshes
 * that redraw them, so a change made elsewhere shows here as well. One `AudioSettingsBinding` on
 * the page holds those refreshes and must exist before the widgets that register with it.
 */
#include "audio/AudioSettingsPage.h"

#include "audio/GameAudio.h"
#include "control/GameController.h"
#include "engine/canvas/Slider.h"
#include "ui/GameUI.h"

namespace lumora {
namespace {

using engine::Slider;

// Pointers to the getter and setter let `AddVolumeCard` serve each volume with the same code.
struct VolumeCard {
    const char* label;
    float y;
    float (GameAudioSettings::*get)() const;
    void (GameAudioSettings::*set)(float);
};

// Cards are 98 high and start 110 apart, which leaves a gap of 12. The last ends at 418 + 98 =
// 516, above the buttons at 534, so a further row means moving those too.
constexpr VolumeCard VolumeCards[] = {
    {"Volume utama", 198, &GameAudioSettings::MasterVolume, &GameAudioSettings::SetMaster},
    {"Musik", 308, &GameAudioSettings::MusicVolume, &GameAudioSettings::SetMusic},
    {"Efek suara", 418, &GameAudioSettings::EffectsVolume, &GameAudioSettings::SetEffects},
};

/// Keeps the widgets of its page true to the settings for as long as the page shows.
class AudioSettingsBinding final : public Widget {
public:
    explicit AudioSettingsBinding(GameAudioSettings& settings) : settings_(settings) {}

    /// Runs `refresh` now, after every change, and whenever the page shows again.
    void Bind(const Action& refresh) {
        // This first run also fills the captions, which are created with empty text.
        refresh();
        refreshes_.push_back(refresh);
        subscriptions_.push_back(settings_.Changed.Connect(refresh));
    }

private:
    // A hidden page hears nothing and catches up once it shows again.
    void OnDisable() override { subscriptions_.clear(); }
    void Update(float) override {
        // With refreshes bound, an empty list means that the page was hidden. The first update
        // after that redraws each widget and connects it again; later updates stop here.
        if (!subscriptions_.empty()) return;
        for (const Action& refresh : refreshes_) {
            refresh();
            subscriptions_.push_back(settings_.Changed.Connect(refresh));
        }
    }

    GameAudioSettings& settings_;
    std::vector<Action> refreshes_;
    std::vector<Subscription> subscriptions_;
};

std::string AudioPercent(float volume) {
    // 0.456 gives "46%", and a volume outside 0..1 is clamped first.
    return fmt::format("{}%", RoundToInt(Clamp01(volume) * 100));
}

Slider& AudioVolumeSlider(Widget& card) {
    Slider& slider = Box<Slider>(card, "VolumeSlider", {20, 39, 826, 52});
    slider.color = Colors::Clear;
    slider.tints.highlighted = slider.tints.selected = ColorOf("FFE1A3");
    slider.tints.pressed = Palette::Orange;

    // Track, fill area and handle area share x 16 and width 794, leaving 16 free at either side of
    // the 826. They also share the middle line at 26: 21 + 10 / 2 and 7 + 38 / 2. Change them
    // together, or the handle leaves the track.
    Passive(Bg(Box<Image>(slider, "Track", {16, 21, 794, 10}), Palette::UtilityEdge));
    slider.fill = Passive(Bg(Stretch<Image>(Box(slider, "FillArea", {16, 21, 794, 10}), "Fill"), Palette::Orange));
    Image& handle = Passive(Bg(Stretch<Image>(Box(slider, "HandleArea", {16, 7, 794, 38}), "Handle"), Palette::White));
    handle.size = {38, 0};
    slider.handle = handle;
    slider.face = handle;
    return slider;
}

Slider& AddVolumeCard(GameUI& ui, Widget& page, AudioSettingsBinding& binding, const VolumeCard& volume) {
    GameAudioSettings& settings = ui.Game().Audio()->Settings();
    Image& card = UtilityCard(page, volume.label, {35, volume.y, 866, 98});
    ui.UtilityGlyph(card, HudActionIcon::Horn, {20, 11}, 28);
    ui.Text(card, volume.label, 22, {62, 9, 608, 30}, Palette::White, Bold);
    Label& percent = ui.Text(card, "", 24, {696, 9, 150, 30}, Palette::Orange, Bold, Align::Right);

    Slider& slider = AudioVolumeSlider(card);
    // Dragging changes the setting at once, so it can be heard, while storing waits until the
    // slider settles.
    slider.onChanged = std::bind_front(volume.set, &settings);
    slider.onSettled = [&settings] { settings.Save(); };
    // The captured references name widgets, the settings and a row of the static table, none of
    // them local to this call, so the refresh may run long after it returns. The percentage is
    // read back from the slider and so matches where the handle stands.
    binding.Bind([&] {
        slider.SetValue((settings.*volume.get)());
        percent.SetText(AudioPercent(slider.Value()));
    });
    return slider;
}

Button& AddMuteButton(GameUI& ui, Widget& page, AudioSettingsBinding& binding) {
    GameAudioSettings& settings = ui.Game().Audio()->Settings();
    // A press has no settling phase, so the new state is stored right away.
    const auto toggle = [&settings] {
        settings.SetMuted(!settings.Muted());
        settings.Save();
    };
    Button& button = Named(ui.UtilityButton(page, "", HudActionIcon::Horn, {35, 534, 421, 52}, toggle), "MuteAudio");
    // Picks the image that carries a picture, which is the glyph; the button must have one, as the
    // result is dereferenced.
    Image& icon = *button.FindIf<Image>([](const Image& image) { return image.picture != nullptr; });
    binding.Bind([&] {
        const bool muted = settings.Muted();
        button.color = muted ? Palette::Orange : Palette::ControlFace;
        icon.color = muted ? Palette::Ink : Palette::Orange;
        button.Caption()->SetText(muted ? "Aktifkan suara" : "Bisukan semua suara");
        button.Caption()->color = muted ? Palette::Ink : Palette::White;
        ui.Restyle(*button.Caption(), Bold);
    });
    return button;
}

}  // namespace

void BuildAudioSettings(GameUI& ui, Widget& page, std::vector<Control*>& navigation) {
    auto& binding = page.Add<AudioSettingsBinding>("AudioSettingsBinding", ui.Game().Audio()->Settings());
    // Navigation order follows the page from top to bottom: the three sliders, then mute, then
    // test.
    for (const VolumeCard& volume : VolumeCards) navigation.push_back(&AddVolumeCard(ui, page, binding, volume));

    Button& mute = AddMuteButton(ui, page, binding);
    const auto playTest = [&ui] { ui.Game().Play(GameSound::UiClick); };
    Button& test = Named(ui.UtilityButton(page, "Tes efek", HudActionIcon::Resume, {480, 534, 421, 52}, playTest, true),
                         "TestAudio");
    LinkSideways(mute, test);
    navigation.insert(navigation.end(), {&mute, &test});
}

}  // namespace lumora
