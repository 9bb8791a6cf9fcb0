/*
 * Supplies the credits view to the base presenter and overrides just the back request.
 */
#pragma once

#include <memory>

#include "presentation/presentateur/Presentateur.hpp"
#include "presentation/vue/VueInfo.hpp"

// The credits; back goes home.
class PresentateurInfo : public Presentateur {
public:
    std::shared_ptr<VueInfo> _vue;
    Vue& vue() override { return *_vue; }

protected:
    void retourDemande() override;
};
