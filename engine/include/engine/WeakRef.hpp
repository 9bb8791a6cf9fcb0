#pragma once

#include <memory>

#include "engine/Recycler.hpp"

namespace engine {

// Gives out weak references to its owner, so that holders (touches, tweens, juggler entries)
// can tell when the object they point at is gone instead of reading freed memory.
class LifeToken {
public:
    LifeToken() : token_(std::allocate_shared<char>(RecyclingAllocator<char>{}, 0)) {}
    LifeToken(const LifeToken&) : LifeToken() {}  // a copy is another object
    LifeToken& operator=(const LifeToken&) { return *this; }
    std::weak_ptr<const void> watch() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object, std::weak_ptr<const void> alive) : object_(object), alive_(std::move(alive)) {}
    T* get() const { return alive_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    void reset() {
        object_ = nullptr;
        alive_.reset();
    }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace engine
