#pragma once

#include "presentation/gpu/screen/BaseScreenParDessusNiveau.hpp"
#include "presentation/gpu/screen/ContratObjectifDeNiveau.hpp"

// The level's objective before its first play, and the button that starts it.
class ScreenObjectifDeNiveau : public BaseScreenParDessusNiveau {
public:
    ScreenObjectifDeNiveau() { expose(ContratObjectifDeNiveau::onBoutonCommenceAppuye, onBoutonCommenceAppuye); }
    engine::Signal<> onBoutonCommenceAppuye;

protected:
    void doInitialize() override;
    void donneesDefinies(const nlohmann::json& donnees) override;

private:
    engine::ui::Label* _libelleObjectif = nullptr;
};
