#pragma once

#include <memory>

#include "presentation/presentateur/Presentateur.hpp"
#include "presentation/vue/VueChoixModeDeJeu.hpp"

// The choice of game mode, kept in the settings for the run; back goes to the difficulty.
class PresentateurChoixModeDeJeu : public Presentateur {
public:
    std::shared_ptr<VueChoixModeDeJeu> _vue;
    Vue& vue() override { return *_vue; }

protected:
    void vuePrete() override;
    void retourDemande() override;
};
