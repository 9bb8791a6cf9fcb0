/*
 * Declares the credits screen, filled once at its initialisation.
 */
#pragma once

#include "presentation/gpu/screen/BaseScreen.hpp"

// The credits.
class ScreenInfo : public BaseScreen {
protected:
    void doInitialize() override;
};
