#include "engine/scene/Handle.h"

namespace lumora::engine {

// Made first and so destroyed last: a static object may hold a scene.
[[gnu::init_priority(101)]] Tracked::Slots Tracked::slots_;

Tracked::Tracked() {
    if (slots_.vacant.empty()) {
        slot_ = static_cast<std::uint32_t>(slots_.generations.size());
        slots_.generations.push_back(0);
    } else {
        slot_ = slots_.vacant.back();
        slots_.vacant.pop_back();
    }
}

Tracked::~Tracked() {
    ++slots_.generations[slot_];
    slots_.vacant.push_back(slot_);
}

}  // namespace lumora::engine
