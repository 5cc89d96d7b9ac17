// Object and Ref<T>: the only way one object keeps hold of another across frames.
//
// Every engine object (a GameObject or a Component) can hand out a small shared
// token. Destroying the object clears the token, so every Ref to it reads as empty
// from that moment on, while the memory itself is released later, at a safe point.
// The count is not atomic: everything runs on the main thread.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

class Object;

struct LifeToken {
    Object* target;
    uint32_t refs;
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
        if (!token_) token_ = new LifeToken{destroyed_ ? nullptr : this, 1};
        ++token_->refs;
        return token_;
    }

protected:
    // Marks the object destroyed: every Ref to it is empty from now on.
    void Invalidate() {
        destroyed_ = true;
        if (token_) {
            token_->target = nullptr;
            if (--token_->refs == 0) delete token_;
            token_ = nullptr;
        }
    }

private:
    LifeToken* token_ = nullptr;
    bool destroyed_ = false;
};

inline void ReleaseToken(LifeToken* t) {
    if (t && --t->refs == 0) delete t;
}

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                          // NOLINT: reads like a plain null reference
    Ref(T* p) : tok_(p ? AsObject(p)->AcquireToken() : nullptr) {}  // NOLINT
    Ref(T& p) : tok_(AsObject(&p)->AcquireToken()) {}               // NOLINT
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT
    Ref(const Ref& o) : tok_(o.tok_) {
        if (tok_) ++tok_->refs;
    }
    Ref(Ref&& o) noexcept : tok_(std::exchange(o.tok_, nullptr)) {}
    Ref& operator=(const Ref& o) {
        if (this != &o) {
            Ref tmp(o);
            std::swap(tok_, tmp.tok_);
        }
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            ReleaseToken(tok_);
            tok_ = std::exchange(o.tok_, nullptr);
        }
        return *this;
    }
    ~Ref() { ReleaseToken(tok_); }

    T* get() const { return tok_ && tok_->target ? static_cast<T*>(tok_->target) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { ReleaseToken(std::exchange(tok_, nullptr)); }

    // The typed view of another Ref, empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

private:
    static Object* AsObject(T* p) { return static_cast<Object*>(const_cast<std::remove_const_t<T>*>(p)); }
    LifeToken* tok_ = nullptr;
};

}  // namespace engine
