#pragma once

#include <memory>

#include "deplacement/Deplacement.hpp"
#include "objet/Objet.hpp"
#include "outils/Vecteur.hpp"

// What the slingshot throws, used once: ready in the slingshot, dragged, thrown in a straight
// line, landed (announced on the bus once), faded, gone. Its appearance is the only one that
// takes touches, so a shot can only begin on it. It owns its flight, which nothing stops before
// its end but the level clock's purge.
class Projectile : public Objet {
public:
    explicit Projectile(const DescriptionObjet& modele);
    ~Projectile() override;

    // "prêt à être lancé".
    void soisPretAEtreLance();
    // As just made, once gone: in "défaut", at full opacity, without its flight.
    void remetsAZero();
    // "lancé", then a flight by the force, at hauteurDuJeu × ratioVitesseProjectileHauteurEcran
    // units a second, to "lancé terminé".
    void lanceToiVers(const Vecteur& force);
    // The point lies in its box (not its hit box): left and top edges in, right and bottom out.
    bool estToucheSur(engine::Point point) const;

    void activeToi() override;
    void desactiveToi() override;
    // Between its activation and its deactivation.
    bool actif() const { return actif_; }

private:
    void jeSuisLance();

    std::unique_ptr<Deplacement> vol_;
    bool actif_ = false;
};
