#pragma once

#include <string>

#include "presentation/vue/Vue.hpp"

class VueChoixDifficulte : public virtual Vue {
public:
    // The label of the chosen difficulty.
    virtual engine::Signal<const std::string&>& onDifficulteChoisie() = 0;
};
