#pragma once

#include <string>

#include "presentation/vue/Vue.hpp"

class VueChoixModeDeJeu : public virtual Vue {
public:
    // The label of the chosen mode.
    virtual engine::Signal<const std::string&>& onModeDeJeuChoisi() = 0;
};
