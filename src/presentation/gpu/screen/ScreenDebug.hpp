#pragma once

#include "presentation/gpu/screen/BaseScreen.hpp"

// On a debugging runtime: unlock every level, or erase the progress.
class ScreenDebug : public BaseScreen {
public:
    static void debloqueTout();
    static void supprimeProgression();

protected:
    void doInitialize() override;

private:
    engine::Signal<> _debloquer;
    engine::Signal<> _supprimer;
};
