/*
 * Drives a node tree through its frames: the clock advances, behaviours and sequences run in fixed
 * phases, and EndFrame carries out the removals put off until then. Behaviours, sequence owners
 * and doomed objects are held by handle, so one that dies early is skipped.
 */
#include "engine/scene/Scene.h"

#include "core/Log.h"

namespace lumora::engine {
namespace {

/// One failing behaviour must not take the game, and its unsaved progress, down with it.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        Log::Error("Unhandled exception: {}", failure.what());
    }
}

}  // namespace

// root_ is declared last, so nodeCount_ is already initialized when the node's constructor raises
// it.
Scene::Scene() : root_(new Node(*this, nullptr, "")) {}

Scene::~Scene() {
    sequences_.clear();
    root_->RetireComponents();
    while (!root_->Children().empty()) root_->Children().back()->DestroyNow();
    // Nodes go before the systems, which their components may still use; the systems are then
    // released newest first.
    root_.reset();
    while (!ownedSystems_.empty()) ownedSystems_.pop_back();
}

void Scene::BeginFrame(float seconds) {
    time_.realDelta = seconds;
    // After a long stall realDelta keeps the true length, while delta and elapsed grow by MaxDelta
    // at most.
    time_.delta = Clamp(seconds, 0, FrameTime::MaxDelta);
    time_.elapsed += time_.delta;
    ++time_.frame;
}

void Scene::Update() {
    RunPhase(&Behaviour::Update);
    RunSequences();
    RunPhase(&Behaviour::Animate);
    RunPhase(&Behaviour::LateUpdate);
}

void Scene::EndFrame() {
    // A sequence's locals may refer to its owner, so it goes first.
    std::erase_if(sequences_, [](const auto& entry) { return !entry.owner || entry.owner->Owner().Doomed(); });

    // By index: destroying one thing may doom another.
    for (std::size_t i = 0; i < doomedComponents_.size(); ++i) {
        // Empty if the component was queued twice and is already gone.
        if (Component* component = doomedComponents_[i].Get()) component->DestroyNow();
    }
    doomedComponents_.clear();
    for (std::size_t i = 0; i < doomedNodes_.size(); ++i) {
        if (Node* node = doomedNodes_[i].Get()) node->DestroyNow();
    }
    doomedNodes_.clear();
    std::erase_if(behaviours_, [](const auto& behaviour) { return !behaviour; });
}

void Scene::Step(float seconds) {
    BeginFrame(seconds);
    Update();
    EndFrame();
}

void Scene::RunPhase(void (Behaviour::*phase)()) {
    // Behaviours added meanwhile join at the next phase.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i].Get();
        if (behaviour && behaviour->Running()) Guarded([&] { (behaviour->*phase)(); });
    }
}

void Scene::Start(Behaviour& owner, Sequence sequence) {
    // A sequence started in frame 7 takes its first step here; startFrame makes RunSequences pass
    // it over until frame 8.
    RunningSequence& entry = sequences_.emplace_back(owner, std::move(sequence), time_.frame);
    Guarded([&] { entry.sequence.Step(); });
}

void Scene::RunSequences() {
    const auto ended = [](const RunningSequence& entry) {
        // Disabling the owner ends its sequences for good; they do not resume.
        return entry.sequence.Done() || !entry.owner || !entry.owner->Running();
    };
    for (RunningSequence& entry : sequences_) {
        if (!ended(entry) && entry.startFrame != time_.frame) Guarded([&] { entry.sequence.Step(); });
    }
    std::erase_if(sequences_, ended);
}

}  // namespace lumora::engine
