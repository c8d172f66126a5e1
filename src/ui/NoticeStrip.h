#pragma once

#include <string_view>

#include "ui/Layout.h"

namespace lumora {

class Toolkit;

/// The one notice of the moment, and the strip that shows it. A newer notice replaces the older.
class NoticeStrip {
public:
    static constexpr float Seconds = 5;
    /// Units from the top that the strip covers over a menu, with a gap below it.
    static constexpr float MenuBand = 84;

    /// Where the strip shows the notice.
    enum class Place {
        Nowhere,
        OverPlay,
        OverMenu,  ///< At the top, clear of the menu's rows.
    };

    explicit NoticeStrip(Toolkit& toolkit);

    void Show(std::string_view text);
    void Clear() { remaining_ = 0; }
    /// Empty once it has expired.
    std::string_view Current() const;

    /// Units above the bottom edge during play.
    float Height() const { return height_; }
    void SetHeight(float height) { height_ = height; }
    void Age(float seconds) { remaining_ = std::max(remaining_ - seconds, 0.f); }
    void Refresh(Place place);

private:
    Image& strip_;
    Label& text_;
    float height_ = 110;
    float remaining_ = 0;
};

}  // namespace lumora
