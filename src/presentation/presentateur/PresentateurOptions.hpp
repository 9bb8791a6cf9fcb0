#pragma once

#include <memory>

#include "presentation/presentateur/Presentateur.hpp"
#include "presentation/vue/VueOptions.hpp"

// Sound effects, music and language; each change is stored at once. Back goes home.
class PresentateurOptions : public Presentateur {
public:
    std::shared_ptr<VueOptions> _vue;
    Vue& vue() override { return *_vue; }
    void affiche(const nlohmann::json& donnees = nullptr) override;

protected:
    void vuePrete() override;
    void retourDemande() override;
};
