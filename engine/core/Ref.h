// Object, Ref<T> and LastingRef<T>: the only ways one object keeps hold of
// another across frames.
//
// Every engine object (a GameObject, its Transform, a Component) can hand out a
// small shared token. Destroying the object clears the token, so every reference
// to it reads as empty from that moment on, while the memory itself is released
// later, at a safe point. The count is not atomic: everything runs on the main
// thread.
//
// An object that is reused (a pooled copy handed out again) begins a new life.
// A Ref belongs to the life in which it was taken: once its target begins a new
// life it reads as empty, as if the object it knew were gone. A LastingRef reaches
// the object in every life; it is for the object's own bookkeeping and the
// engine's (a pool's list of its copies, the queues of the frame), not for the
// game's hold on a ship, an enemy or a shot.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

class Object;

struct LifeToken {
    Object* target;
    uint32_t refs;
    uint32_t life;  // which life of the target is the current one
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Invalidate(); }

    // True from the moment the object was destroyed, even before its memory goes.
    bool IsDestroyed() const { return destroyed_; }

    LifeToken* AcquireToken() {
        if (!token_) token_ = new LifeToken{destroyed_ ? nullptr : this, 1, 0};
        ++token_->refs;
        return token_;
    }

protected:
    // Marks the object destroyed: every reference to it is empty from now on.
    void Invalidate() {
        destroyed_ = true;
        if (token_) {
            token_->target = nullptr;
            if (--token_->refs == 0) delete token_;
            token_ = nullptr;
        }
    }
    // Every Ref taken so far reads as empty from now on; LastingRefs stay. With no
    // token yet, nothing holds the object, and its first Ref starts the count.
    void BeginNewLife() {
        if (token_) ++token_->life;
    }

private:
    LifeToken* token_ = nullptr;
    bool destroyed_ = false;
};

// GCC 12 warns of a use after free where two references to one object are
// released in turn, as if the first could free the token: it cannot, since each
// holds a count. The pragmas cover the lines it names, nothing else.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#define NV_REF_COUNT_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wuse-after-free\"")
#define NV_REF_COUNT_END _Pragma("GCC diagnostic pop")
#else
#define NV_REF_COUNT_BEGIN
#define NV_REF_COUNT_END
#endif

NV_REF_COUNT_BEGIN
inline void ReleaseToken(LifeToken* t) {
    if (t && --t->refs == 0) delete t;
}
NV_REF_COUNT_END

template <class T, bool kLasting>
class BasicRef {
public:
    BasicRef() = default;
    BasicRef(std::nullptr_t) {}   // NOLINT: reads like a plain null reference
    BasicRef(T* p) { Take(p); }   // NOLINT
    BasicRef(T& p) { Take(&p); }  // NOLINT
    template <class U, bool kOther, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    BasicRef(const BasicRef<U, kOther>& o) : BasicRef(o.get()) {}  // NOLINT
    NV_REF_COUNT_BEGIN
    BasicRef(const BasicRef& o) : tok_(o.tok_), life_(o.life_) {
        if (tok_) ++tok_->refs;
    }
    NV_REF_COUNT_END
    BasicRef(BasicRef&& o) noexcept : tok_(std::exchange(o.tok_, nullptr)), life_(o.life_) {}
    BasicRef& operator=(const BasicRef& o) {
        if (this != &o) {
            BasicRef tmp(o);
            std::swap(tok_, tmp.tok_);
            std::swap(life_, tmp.life_);
        }
        return *this;
    }
    BasicRef& operator=(BasicRef&& o) noexcept {
        if (this != &o) {
            ReleaseToken(tok_);
            tok_ = std::exchange(o.tok_, nullptr);
            life_ = o.life_;
        }
        return *this;
    }
    ~BasicRef() { ReleaseToken(tok_); }

    T* get() const {
        if (!tok_ || !tok_->target) return nullptr;
        if (!kLasting && tok_->life != life_) return nullptr;
        return static_cast<T*>(tok_->target);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const BasicRef& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { ReleaseToken(std::exchange(tok_, nullptr)); }

    // The typed view of another reference, empty when the target is not a U.
    template <class U>
    BasicRef<U, kLasting> As() const {
        return BasicRef<U, kLasting>(dynamic_cast<U*>(get()));
    }

private:
    void Take(T* p) {
        if (!p) return;
        tok_ = static_cast<Object*>(const_cast<std::remove_const_t<T>*>(p))->AcquireToken();
        life_ = tok_->life;
    }
    LifeToken* tok_ = nullptr;
    uint32_t life_ = 0;
};

template <class T>
using Ref = BasicRef<T, false>;
template <class T>
using LastingRef = BasicRef<T, true>;

}  // namespace engine

#undef NV_REF_COUNT_BEGIN
#undef NV_REF_COUNT_END
