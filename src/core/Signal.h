#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace lumora {

/// Keeps a listener connected to a `Signal` for as long as it lives. Either may go first.
using Subscription = std::shared_ptr<void>;

/// An event with any number of listeners, called in the order in which they connected. A listener may connect and
/// disconnect others, or destroy the signal. A copy starts without listeners.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    [[nodiscard]] Subscription Connect(Listener listener) {
        std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
        auto connected = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(connected);
        return connected;
    }

    void Emit(Args... args) const {
        for (const auto& entry : std::vector(listeners_)) {
            if (const auto listener = entry.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace lumora
