/*
 * Declares the game mode choice, whose constructor exposes its single signal under the contract's
 * name for the view.
 */
#pragma once

#include "presentation/gpu/screen/BaseScreen.hpp"
#include "presentation/gpu/screen/ContratChoixModeDeJeu.hpp"

// Two buttons: survival, time attack.
class ScreenChoixModeDeJeu : public BaseScreen {
public:
    ScreenChoixModeDeJeu() { expose(ContratChoixModeDeJeu::onModeDeJeuChoisi, onModeDeJeuChoisi); }
    engine::Signal<const std::string&> onModeDeJeuChoisi;

protected:
    void doInitialize() override;
};
