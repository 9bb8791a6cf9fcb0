#pragma once

#include "evenement/BusDEvenement.hpp"
#include "execution/scenario/JoueurAutomatique.hpp"

// The bot's finger where the game root puts a touch that began on the projectile: the touch's
// phases posted on the bus in game units, without a display in between.
class DoigtSurLeNiveau : public JoueurAutomatique::Doigt {
public:
    void pose(engine::Point p) override { poste(Evenement::TOUCHE_COMMENCE, p); }
    void deplace(engine::Point p) override { poste(Evenement::TOUCHE_DEPLACE, p); }
    void leve(engine::Point p) override { poste(Evenement::TOUCHE_TERMINE, p); }
    void sortOuCacheLeLancePierre() override {
        BusDEvenement::instance()->evenementSurvenu(Evenement::SORTIR_OU_CACHER_LANCE_PIERRE_DEMANDE);
    }

private:
    static void poste(const Evenement& e, engine::Point p) { BusDEvenement::instance()->evenementSurvenu(e, p); }
};
