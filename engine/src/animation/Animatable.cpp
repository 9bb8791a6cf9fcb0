/*
 * Leaves its juggler on destruction, so no dangling pointer stays there.
 */
#include "engine/animation/Animatable.hpp"

#include "engine/animation/Juggler.hpp"

namespace engine {

Animatable::~Animatable() {
    if (juggler_) juggler_->remove(*this);
}

}  // namespace engine
