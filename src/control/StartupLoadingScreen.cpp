/*
 * Draws the loading screen on a canvas of its own and animates it until the start-up completes or
 * fails. OnCreate builds the widgets once; afterwards they are shown, hidden and moved, but not
 * rebuilt. SetProgress stores the state and ApplyProgress writes it to the bar and texts, while
 * Update runs the animation and watches for a new display size. RefreshLayout chooses one of three
 * arrangements from that size, and failed_ changes which parts they show. After a failure progress
 * is ignored, and what remains is Retry, which reloads the scene.
 */
#include "control/StartupLoadingScreen.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "world/VisualTypography.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int SortOrder = 32760;
constexpr auto Subtitle = "Lumora Simulator";
constexpr auto Activity = "Menyiapkan";

constexpr Color Backdrop{0.055f, 0.14f, 0.11f};
constexpr Color Cream{0.98f, 0.95f, 0.85f};
constexpr Color Dim{0.68f, 0.79f, 0.70f};
constexpr Color Accent{0.89f, 0.68f, 0.34f};
constexpr Color FailureFill{0.77f, 0.4f, 0.26f};

constexpr std::array<Rect, 3> SteamBoxes{{{63, 18, 5, 22}, {88, 22, 5, 22}, {113, 18, 5, 22}}};

// T may be any widget with a shape, corner radius and colour; BuildRetry uses it for a Button.
template <class T = Image>
T& AddRounded(Widget& parent, const char* name, const Rect& box, Color color) {
    T& image = parent.Add<T>(name);
    image.Place(box);
    image.shape = Shape::Rounded;
    image.cornerRadius = 8;
    image.color = color;
    return image;
}

Label& AddLabel(Widget& parent, const VisualTypography& fonts, const char* name, std::string_view text, int size,
                Color color, bool bold = false) {
    Label& label = parent.Add<Label>(name);
    label.SetText(text);
    label.fontSize = size;
    label.color = color;
    label.align = Align::Center;
    fonts.Apply(label, bold, false);
    return label;
}

void Put(Label& label, const Rect& box, int fontSize) {
    label.Place(box);
    label.fontSize = fontSize;
}

}  // namespace

StartupLoadingScreen& StartupLoadingScreen::Show(Node& parent) {
    return parent.CreateChild("StartupLoadingScreen").Add<StartupLoadingScreen>();
}

void StartupLoadingScreen::OnCreate() {
    // Draws no scene, just the backdrop colour, which the canvas backdrop repeats.
    Camera& camera = Owner().CreateChild("StartupCamera").Add<Camera>();
    camera.drawsScene = false;
    camera.depth = -100;
    camera.background = Backdrop;

    canvas_.emplace(GetScene().System<CanvasSystem>(), Owner().Name(), SortOrder);
    Image& backdrop = canvas_->Add<Image>("StartupBackdrop");
    backdrop.Stretch();
    backdrop.color = Backdrop;
    canvas_->SafeArea().name = "StartupSafeArea";
    content_ = &canvas_->SafeArea().Add("StartupContent");
    BuildArtwork();

    const auto& fonts = GetScene().System<VisualTypography>();
    title_ = &AddLabel(*content_, fonts, "StartupTitle", "RULO", 48, Cream, true);
    subtitle_ = &AddLabel(*content_, fonts, "StartupSubtitle", Subtitle, 22, Dim);
    stageText_ = &AddLabel(*content_, fonts, "StartupStage", stage_, 20, Cream);
    percent_ = &AddLabel(*content_, fonts, "StartupPercent", "0%", 16, Accent, true);
    activity_ = &AddLabel(*content_, fonts, "StartupActivity", Activity, 14, Dim);
    subtitle_->bestFitFrom = 10;
    stageText_->bestFitFrom = 12;

    track_ = &AddRounded(*content_, "StartupProgressTrack", {}, {0.15f, 0.29f, 0.22f});
    fill_ = &AddRounded(*track_, "StartupProgressFill", {}, Accent);
    BuildSpinner();
    BuildRetry();

    shownAt_ = Time().elapsed;
    // Must come last, since it reaches through the pointers to the artwork, labels, bar, spinner
    // and retry button set above.
    RefreshLayout();
}

// The canvas is a separate object held by this one, so it has to be hidden explicitly when the
// screen is disabled.
void StartupLoadingScreen::OnDisable() {
    canvas_->SetActive(false);
}

void StartupLoadingScreen::BuildArtwork() {
    artwork_ = &content_->Add("StartupArtwork");
    artwork_->size = {180, 130};

    const TexturePtr picture = GetScene().System<Resources>().LoadTexture("Branding/RULOLogo");
    // Without the logo a pot is drawn from rounded boxes. Only then does steam_ get filled, which
    // is why Update tests its entries.
    if (!picture) return BuildPot();
    Image& logo = artwork_->Add<Image>("RULOLogo");
    logo.size = {130, 130};
    logo.picture = picture;
}

void StartupLoadingScreen::BuildPot() {
    AddRounded(*artwork_, "WarmKitchenBackdrop", {0, 4, 180, 124}, {0.1f, 0.24f, 0.17f});
    for (std::size_t i = 0; i < steam_.size(); ++i) {
        steam_[i] = &AddRounded(*artwork_, "KitchenSteam", SteamBoxes[i], Dim.WithAlpha(0.8f));
    }
    AddRounded(*artwork_, "PotLid", {35, 51, 110, 9}, Cream);
    AddRounded(*artwork_, "PotLidHandle", {77, 42, 26, 7}, Accent);
    AddRounded(*artwork_, "PotBody", {43, 64, 94, 44}, Cream);
    AddRounded(*artwork_, "PotLeftHandle", {31, 71, 13, 13}, Accent);
    AddRounded(*artwork_, "PotRightHandle", {136, 71, 13, 13}, Accent);
    AddRounded(*artwork_, "PotAccent", {57, 95, 66, 4}, Accent);
}

void StartupLoadingScreen::BuildSpinner() {
    spinner_ = &content_->Add("StartupSpinner");
    spinner_->anchorMin = spinner_->anchorMax = Anchor::Top;
    spinner_->size = {28, 28};
    for (int i = 0; i < 8; ++i) {
        // Spokes stand 45 degrees apart on a circle of radius 10, growing less transparent
        // clockwise. For i = 2 the angle is 90, giving position (10, 0), rotation -90 and an alpha
        // of 0.45.
        const float angle = 45.f * i;
        Image& spoke = spinner_->Add<Image>("SpinnerSpoke");
        spoke.position = 10.f * Vec2(std::sin(Radians(angle)), std::cos(Radians(angle)));
        spoke.size = {3, 7};
        spoke.rotation = -angle;
        spoke.color = Accent.WithAlpha(0.25f + 0.1f * i);
    }
}

void StartupLoadingScreen::BuildRetry() {
    retry_ = &AddRounded<Button>(*content_, "StartupRetry", {}, Accent);
    retry_->onClick = [this] { Retry(); };
    retry_->SetActive(false);
    const auto& fonts = GetScene().System<VisualTypography>();
    AddLabel(*retry_, fonts, "StartupRetryLabel", "Coba lagi", 18, {0.08f, 0.2f, 0.14f}, true).Stretch();
}

// Progress

void StartupLoadingScreen::SetProgress(float progress, std::string_view stage) {
    // NaN and infinity are dropped along with their stage text.
    if (failed_ || !Visible() || !std::isfinite(progress)) return;
    // Reports may arrive out of order or out of range: 0.4 followed by 0.3 stays at 0.4, and 1.7
    // counts as 1.
    progress_ = std::max(progress_, Clamp01(progress));
    if (!IsBlank(stage)) stage_ = stage;
    ApplyProgress();
}

void StartupLoadingScreen::ApplyProgress() {
    stageText_->SetText(stage_);
    // Depends on the track's present width, so RefreshLayout calls this again after placing the
    // track. A track of 680 at 0.25 gets a fill of 170.
    fill_->size = {track_->size.x * progress_, track_->size.y};
    // Rounded down, so 0.996 reads 99% and 100% is kept for a full bar.
    percent_->SetText(fmt::format("{}%", FloorToInt(progress_ * 100)));
}

void StartupLoadingScreen::Complete() {
    // Set directly, without ApplyProgress, as the bar is about to disappear.
    progress_ = 1;
    Owner().SetActive(false);
    Owner().Destroy();
}

void StartupLoadingScreen::ShowFailure() {
    if (!Visible()) return;
    // Set before RefreshLayout, because the layouts read it to make room for the longer message
    // and to swap progress parts for the button.
    failed_ = true;
    stage_ = "Belum bisa menyiapkan dapur dan kota. Coba lagi untuk melanjutkan.";
    subtitle_->SetText("Persiapan belum selesai");
    fill_->color = FailureFill;
    retry_->SetActive(true);
    retry_->interactable = true;
    RefreshLayout();
}

void StartupLoadingScreen::Retry() {
    if (!failed_ || !retry_->interactable) return;
    // The scene is rebuilt at the end of the frame, from the same builder that made this one.
    retry_->interactable = false;
    Application::Of(GetScene()).ReloadScene();
}

void StartupLoadingScreen::Update() {
    // Comes before the test of failed_, so the failure message and its button still follow a
    // resized display.
    if (canvas_->SafeArea().Extent() != fittedTo_) RefreshLayout();
    if (failed_) return;

    const auto seconds = static_cast<float>(Time().elapsed - shownAt_);
    // Steps every half second through none to three dots: at 1.6 s there are three, at 2 s none
    // again.
    const std::string dots(FloorToInt(seconds * 2) % 4, '.');
    spinner_->rotation = -160 * seconds;
    activity_->SetText(Activity + dots);
    // Where the layout hides the activity line, the subtitle carries the dots instead, so that
    // something in the text still moves.
    subtitle_->SetText(activity_->ActiveSelf() ? Subtitle : Subtitle + dots);
    for (std::size_t i = 0; i < steam_.size(); ++i) {
        // Boxes measure y downwards from the top while position.y counts upwards, hence the minus.
        // Each puff sways 3 units about its box, shifted by 1.4 radians from its neighbour.
        if (steam_[i]) steam_[i]->position.y = -SteamBoxes[i].y + 3 * std::sin(1.8f * seconds + 1.4f * i);
    }
}

// Layout

void StartupLoadingScreen::RefreshLayout() {
    fittedTo_ = canvas_->SafeArea().Extent();
    // One short side is enough for compact, whereas roomy needs both sides large. A safe area of
    // 1280 x 720 is roomy and gets content of 760 x 620; 400 x 700 is medium and gets 368 x 480.
    const bool compact = fittedTo_.x < 300 || fittedTo_.y < 330;
    const bool roomy = fittedTo_.x >= 800 && fittedTo_.y >= 600;
    const float margin = compact ? 16 : roomy ? 64 : 32;
    content_->size = {Clamp(fittedTo_.x - margin, 120, 760), Clamp(fittedTo_.y - margin, 120, roomy ? 620 : 480)};

    // LayOutCompact does not place the artwork, as it is hidden there.
    artwork_->SetActive(!compact);
    retry_->Caption()->fontSize = compact ? 14 : 18;
    if (compact) {
        LayOutCompact(content_->size);
    } else if (roomy) {
        LayOutRoomy(content_->size);
    } else {
        LayOutMedium(content_->size);
    }
    ApplyProgress();
}

void StartupLoadingScreen::LayOutRoomy(Vec2 size) {
    const float inner = size.x - 80;
    artwork_->Pin(Anchor::Top, {0, -20});
    artwork_->scale = Vec2(1);
    Put(*title_, {0, 176, size.x, 66}, 48);
    Put(*subtitle_, {0, 254, size.x, 37}, 22);
    Put(*stageText_, {40, 339, inner, 62}, 20);
    track_->Place({40, 426, inner, 16});
    Put(*percent_, {40, 456, inner, 27}, 16);
    Put(*activity_, {size.x / 2 - 45, 517, 139, 31}, 14);
    retry_->Place({(size.x - 260) / 2, 506, 260, 54});
    // Counted from the top edge, upwards being positive, so this is level with the middle of the
    // activity row, 517 + 31 / 2.
    spinner_->position = {-67, -533};
    // The bar can stay after a failure, since the percentage ends at 483 and the button starts at
    // 506. The button does cover the activity row, which is hidden.
    ShowProgressParts(true, !failed_);
}

void StartupLoadingScreen::LayOutMedium(Vec2 size) {
    const float inner = size.x - 32;
    const float scale = Clamp(size.y / 480, 0.5f, 0.85f);
    const float textTop = 130 * scale + 12;
    // The bar sits 81 above the bottom, unless the text reaches lower. At height 480 the text
    // starts at 122.5 and needs the bar no higher than 261.5, so 399 holds; at 298 the text wins
    // with about 232 against 217. A failure adds 16 for its taller message.
    const float barTop = std::max(textTop + 86 + (failed_ ? 69 : 53), size.y - 81);
    const float retryWidth = std::min(inner, 260.f);
    artwork_->Pin(Anchor::Top, {0, -6});
    artwork_->scale = Vec2(scale);
    Put(*title_, {0, textTop, size.x, 42}, Clamp(FloorToInt(size.x * 0.067f), 27, 36));
    Put(*subtitle_, {0, textTop + 46, size.x, 29}, 17);
    Put(*stageText_, {16, textTop + 86, inner, failed_ ? 62.f : 48.f}, 16);
    track_->Place({16, barTop, inner, 11});
    Put(*percent_, {16, barTop + 16, inner, 23}, 13);
    Put(*activity_, {size.x / 2 - 32, size.y - 28, 116, 26}, 13);
    retry_->Place({(size.x - retryWidth) / 2, size.y - 50, retryWidth, 46});
    spinner_->position = {-54, 14 - size.y};
    // Here the button overlaps the percentage row, so a failure hides the bar too. Below a height
    // of 330 the activity row is left out.
    ShowProgressParts(!failed_, !failed_ && size.y >= 330);
}

void StartupLoadingScreen::LayOutCompact(Vec2 size) {
    const float inner = size.x - 10;
    const float retryWidth = std::min(inner, 200.f);
    Put(*title_, {0, 1, size.x, 31}, Clamp(FloorToInt(size.x * 0.077f), 20, 26));
    Put(*subtitle_, {0, 35, size.x, 24}, 14);
    // Takes the height left between subtitle and bar: at 200 it is 88 high and ends at 152, above
    // the bar at 163.
    Put(*stageText_, {5, 64, inner, std::max(28.f, size.y - 112)}, 13);
    track_->Place({5, size.y - 37, inner, 7});
    Put(*percent_, {5, size.y - 23, inner, 20}, 12);
    retry_->Place({(size.x - retryWidth) / 2, size.y - 34, retryWidth, 32});
    ShowProgressParts(!failed_, false);
}

// The activity flag also decides where Update puts the moving dots.
void StartupLoadingScreen::ShowProgressParts(bool bar, bool activity) {
    track_->SetActive(bar);
    percent_->SetActive(bar);
    spinner_->SetActive(activity);
    activity_->SetActive(activity);
}

}  // namespace lumora
