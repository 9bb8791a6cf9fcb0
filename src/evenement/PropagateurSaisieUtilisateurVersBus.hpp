#pragma once

#include "evenement/EcouteurDEvenement.hpp"
#include "outils/Service.hpp"

namespace engine {
class DisplayObject;
class TouchEvent;
class KeyboardEvent;
}  // namespace engine

// Turns the raw input posted on the bus into the game's own events: the touches within the
// container into "touche commencé" / "deplacé" / "terminé" (points in the container's space),
// and the back key into "retour demandé".
// A service: the one bridge of the run; stoppe unregisters and frees it.
class PropagateurSaisieUtilisateurVersBus : public EcouteurDEvenement,
                                            public Service<PropagateurSaisieUtilisateurVersBus> {
public:
    // A new game scene brings a new bridge in place of the last one.
    static constexpr bool REMPLACABLE = true;

    // Registers a bridge for the container, in place of the previous one.
    static void initialise(engine::DisplayObject& conteneur);

    explicit PropagateurSaisieUtilisateurVersBus(engine::DisplayObject& conteneur) : conteneur_(conteneur) {}
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;
    void quandStoppe();

private:
    void propageToucher(const engine::TouchEvent& evenement) const;
    static void propageClavier(engine::KeyboardEvent& evenement);

    engine::DisplayObject& conteneur_;
};
