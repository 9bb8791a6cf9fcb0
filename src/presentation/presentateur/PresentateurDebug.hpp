/*
 * Declares a presenter that supplies its view and its way back, leaving the rest to Presentateur.
 */
#pragma once

#include <memory>

#include "presentation/presentateur/Presentateur.hpp"
#include "presentation/vue/VueDebug.hpp"

// The debug screen; back goes home.
class PresentateurDebug : public Presentateur {
public:
    std::shared_ptr<VueDebug> _vue;
    Vue& vue() override { return *_vue; }

protected:
    void retourDemande() override;
};
