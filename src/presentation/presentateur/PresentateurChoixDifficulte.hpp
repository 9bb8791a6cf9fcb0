#pragma once

#include <memory>

#include "presentation/presentateur/Presentateur.hpp"
#include "presentation/vue/VueChoixDifficulte.hpp"

// The choice of difficulty, kept in the settings for the run; back goes home.
class PresentateurChoixDifficulte : public Presentateur {
public:
    std::shared_ptr<VueChoixDifficulte> _vue;
    Vue& vue() override { return *_vue; }

protected:
    void vuePrete() override;
    void retourDemande() override;
};
