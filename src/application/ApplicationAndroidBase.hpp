#pragma once

#include "application/ApplicationBureau.hpp"

// The Android editions: the device may take the GPU context away while the game is in the background.
class ApplicationAndroidBase : public ApplicationBureau {
public:
    bool susceptibleDePerdreLeContexte() const override { return true; }
};
