// Prefetch: asks for memory that a loop will read a few steps on. The frame's
// loops go through components and colliders in an order of their own, not in
// the order they lie in memory, so the processor cannot guess what comes next;
// the loop can: the entries a few places ahead, and behind them their objects.
//
// Each is inlined by force. GCC otherwise finds them free of effects, since a
// prefetch changes nothing, and drops the calls before inlining them: the walks
// then asked for nothing at all.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

[[gnu::always_inline]] inline void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#endif
}

// The first `bytes` of *p, a cache line at a time.
template <std::size_t bytes, class T>
[[gnu::always_inline]] inline void PrefetchHead(const T* p) {
    for (std::size_t at = 0; at < bytes; at += 64) Prefetch(reinterpret_cast<const char*>(p) + at);
}

class GameObject;

// At step i of a walk over components (some null): the first `entryBytes` of the
// one kFar places ahead, and the first lines of the object of the one kNear ahead,
// by then in the cache: its flags and its transform, what a hook most often reads.
template <std::size_t entryBytes, class T>
[[gnu::always_inline]] inline void PrefetchAhead(const std::vector<T*>& list, std::size_t i) {
    constexpr std::size_t kNear = 4, kFar = 8, kObjectHead = 128;
    if (i + kFar < list.size())
        if (const T* ahead = list[i + kFar]) PrefetchHead<entryBytes>(ahead);
    if (i + kNear < list.size())
        if (const T* near = list[i + kNear]) PrefetchHead<kObjectHead>(&near->gameObject());
}

// An entry of a list that a frame walks in a tight loop: a component and its
// object side by side, so that the walk asks for both some entries ahead
// without first waiting for the component to say where its object lies.
// Empty: a hole.
template <class T>
struct Listed {
    T* component = nullptr;
    const GameObject* object = nullptr;
    explicit operator bool() const { return component != nullptr; }
    T& operator*() const { return *component; }
};

// At step i of such a walk: the first `componentBytes` of the component some
// entries ahead, and the first two lines of its object (its flags and its
// transform), both in the cache by the time the walk gets there.
template <std::size_t componentBytes, class T>
[[gnu::always_inline]] inline void PrefetchAhead(const std::vector<Listed<T>>& list, std::size_t i) {
    constexpr std::size_t kAhead = 8, kObjectHead = 128;
    if (i + kAhead >= list.size()) return;
    if (const Listed<T>& e = list[i + kAhead]; e.component) {
        PrefetchHead<componentBytes>(e.component);
        PrefetchHead<kObjectHead>(e.object);
    }
}

}  // namespace engine
