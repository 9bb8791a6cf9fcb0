#pragma once

#include "presentation/gpu/screen/BaseScreen.hpp"

// Three buttons: easy, normal, hard.
class ScreenChoixDifficulte : public BaseScreen {
public:
    ScreenChoixDifficulte() { exposeEvent("onDifficulteChoisie", onDifficulteChoisie); }
    engine::Signal<const std::string&> onDifficulteChoisie;

protected:
    void doInitialize() override;
};
