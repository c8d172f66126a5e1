/*
 * Creates a fixed set of sources and hands them out, either the next idle one or the least
 * important.
 */
#include "audio/SourcePool.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"

namespace lumora {

SourcePool::SourcePool(engine::Node& parent, std::string_view namePrefix, int size) {
    for (int i = 0; i < size; ++i) {
        auto& source = parent.CreateChild(fmt::format("{}{}", namePrefix, i)).Add<engine::AudioSource>();
        source.minDistance = 2;
        source.maxDistance = 28;
        sources_.emplace_back(source);
    }
}

engine::AudioSource* SourcePool::TakeIdle() {
    // Starts after the source handed out last and tries each once, so reuse goes round the pool.
    for (std::size_t tried = 0; tried < sources_.size(); ++tried) {
        engine::AudioSource& source = *sources_[next_];
        next_ = (next_ + 1) % sources_.size();
        if (!source.IsPlaying()) return &source;
    }
    return nullptr;
}

engine::AudioSource* SourcePool::Steal(int priority) {
    // The highest number is the least important. Equal priority is not displaced: a request at 100
    // against a highest of 100 gets null. The pool must not be empty.
    engine::AudioSource& least = **std::ranges::max_element(sources_, {}, [](const auto& s) { return s->priority; });
    if (least.priority <= priority) return nullptr;
    least.Stop();
    return &least;
}

}  // namespace lumora
