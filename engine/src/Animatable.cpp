/*
 * Takes a dying object out of the juggler it points to.
 */
#include "engine/Animatable.hpp"

#include "engine/Juggler.hpp"

namespace engine {

Animatable::~Animatable() {
    if (juggler_) juggler_->remove(*this);
}

}  // namespace engine
