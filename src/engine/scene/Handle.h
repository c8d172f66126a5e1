#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace lumora::engine {

/// Base of everything that a `Handle` can point at. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class T>
    friend class Handle;

    /// Slots are reused; a slot's generation rises when its tenant dies.
    struct Slots {
        std::vector<std::uint32_t> generations;
        std::vector<std::uint32_t> vacant;
    };

    static Slots slots_;
    std::uint32_t slot_;
};

/// A reference that may outlive its target: it turns empty when the target dies. Keep these across frames, never
/// addresses. Only making one needs the complete type.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Tracked*>(target)->slot_;
        generation_ = Tracked::slots_.generations[slot_];
    }
    template <std::derived_from<Tracked> U>
    requires std::derived_from<U, T> Handle(U& target) : Handle(&target) {}

    bool Alive() const { return target_ && Tracked::slots_.generations[slot_] == generation_; }
    explicit operator bool() const { return Alive(); }

    /// Null once the target is gone.
    T* Get() const { return Alive() ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// Equal when made from the same object, whether or not it still lives.
    bool operator==(const Handle&) const = default;
    std::size_t Hash() const { return std::size_t{slot_} * 0x9E3779B9u + generation_; }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

class Node;
using NodeRef = Handle<Node>;

}  // namespace lumora::engine

template <class T>
struct std::hash<lumora::engine::Handle<T>> {
    std::size_t operator()(const lumora::engine::Handle<T>& handle) const { return handle.Hash(); }
};
