#pragma once

#include <memory>

#include "presentation/presentateur/Presentateur.hpp"
#include "presentation/vue/VueAccueil.hpp"

// The hub of the menus. The back key quits, as the quit button does, in every edition.
class PresentateurAccueil : public Presentateur {
public:
    std::shared_ptr<VueAccueil> _vue;

    void affiche(const nlohmann::json& donnees = nullptr) override;
    Vue& vue() override { return *_vue; }

protected:
    void vuePrete() override;
    void retourDemande() override;
};
