#pragma once

#include "presentation/gpu/screen/BaseScreen.hpp"

// Two buttons: survival, time attack.
class ScreenChoixModeDeJeu : public BaseScreen {
public:
    ScreenChoixModeDeJeu() { exposeEvent("onModeDeJeuChoisi", onModeDeJeuChoisi); }
    engine::Signal<const std::string&> onModeDeJeuChoisi;

protected:
    void doInitialize() override;
};
