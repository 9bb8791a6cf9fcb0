#pragma once

#include "presentation/gpu/screen/BaseScreen.hpp"

// "Loading..." in the middle of the screen while a level is prepared; no back button.
class ScreenChargement : public BaseScreen {
protected:
    void doInitialize() override;
};
