/*
 * Holds one notice and its remaining time, and places its strip at the top over a menu or at a set
 * height during play. Showing a notice only stores it and restarts the time; the strip appears or
 * vanishes at the next `Refresh`.
 */
#include "ui/NoticeStrip.h"

#include "ui/Toolkit.h"

namespace lumora {
namespace {

constexpr float MenuTop = 20;  // units below the top edge
constexpr float StripHeight = 56;
// 20 + 56 = 76 leaves a gap of 8 within the band of 84.
static_assert(MenuTop + StripHeight < NoticeStrip::MenuBand);

}  // namespace

NoticeStrip::NoticeStrip(Toolkit& toolkit)
    : strip_(Panel(toolkit.Root(), "Notifikasi", Anchor::Bottom, {0, 0}, {760, StripHeight},
                   {0.06f, 0.11f, 0.18f, 0.96f})),
      text_(toolkit.Text(strip_, "", 17, {20, 7, 720, 42}, Palette::White, Regular, Align::Center)) {
    Hidden(Passive(strip_));
    text_.bestFitFrom = 13;
}

void NoticeStrip::Show(std::string_view text) {
    text_.SetText(text);
    remaining_ = Seconds;
    strip_.SetAsLastSibling();
}

// The label keeps its text after expiry, so the remaining time decides.
std::string_view NoticeStrip::Current() const {
    return remaining_ > 0 ? text_.Text() : std::string_view();
}

void NoticeStrip::Refresh(Place place) {
    strip_.SetActive(place != Place::Nowhere && !Current().empty());
    if (place == Place::OverMenu) {
        strip_.Pin(Anchor::Top, {0, -MenuTop});
    } else {
        strip_.Pin(Anchor::Bottom, {0, height_});
    }
}

}  // namespace lumora
