#pragma once

#include "evenement/EcouteurDEvenement.hpp"

namespace engine {
class DisplayObject;
class TouchEvent;
class KeyboardEvent;
}  // namespace engine

// Turns the raw input posted on the bus into the game's own events: the touches within the
// container into "touche commencé" / "deplacé" / "terminé" (points in the container's space),
// and the back key into "retour demandé".
class PropagateurSaisieUtilisateurVersBus : public EcouteurDEvenement {
public:
    // Registers a bridge for the container; the bus's lists are its only holders.
    static void initialise(engine::DisplayObject& conteneur);
    // Unregisters and frees the bridge made by initialise (for tests and shut-down).
    static void stoppe();

    explicit PropagateurSaisieUtilisateurVersBus(engine::DisplayObject& conteneur) : conteneur_(conteneur) {}
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;

private:
    void propageToucher(const engine::TouchEvent& evenement) const;
    static void propageClavier(engine::KeyboardEvent& evenement);

    engine::DisplayObject& conteneur_;
};
