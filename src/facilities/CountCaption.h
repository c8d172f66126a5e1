#pragma once

#include <array>
#include <optional>

#include "engine/canvas/WorldText.h"

namespace lumora {

/// A sign whose text is made from `N` numbers, and composed only when they change.
template <std::size_t N>
class CountCaption {
public:
    CountCaption() = default;
    explicit CountCaption(engine::WorldText& sign) : sign_(sign) {}

    /// Shows `compose(counts...)`. Answers whether the numbers differ from the last ones.
    template <class Compose, class... Counts>
    bool Show(Compose compose, Counts... counts) {
        const std::array<int, N> now{counts...};
        if (shown_ == now) return false;
        shown_ = now;
        sign_->SetText(compose(counts...));
        return true;
    }

private:
    engine::Handle<engine::WorldText> sign_;
    std::optional<std::array<int, N>> shown_;
};

}  // namespace lumora
