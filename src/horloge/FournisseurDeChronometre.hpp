#pragma once

#include <functional>
#include <memory>

#include "horloge/Chronometre.hpp"
#include "outils/Service.hpp"

// The named timers of the game, each a new timer from FabriqueDeChronometre::instance(), not
// started. A duration taken from the configuration is read when the timer is made.
// A service made at first use; definisInstance(null) brings back a plain one at the next use.
class FournisseurDeChronometre : public Service<FournisseurDeChronometre, Presence::Toujours> {
public:
    using Fonction = std::function<void()>;

    virtual ~FournisseurDeChronometre() = default;

    // The watcher's jumps while his back is turned; repeating.
    virtual std::unique_ptr<Chronometre> deplacementDeSurveillant(Fonction tempsEcoule) const;
    // The watcher's wait before he watches again.
    virtual std::unique_ptr<Chronometre> surveillance(double duree, Fonction tempsEcoule) const;
    // The level time of the time-attack mode.
    virtual std::unique_ptr<Chronometre> dureeNiveau(double duree, Fonction tempsEcoule) const;
    // Two different memory targets shown before they hide.
    virtual std::unique_ptr<Chronometre> dureeCibleMemoryDevoilee(Fonction tempsEcoule) const;
    // A new projectile in the slingshot.
    virtual std::unique_ptr<Chronometre> renouvellementDeProjectile(Fonction tempsEcoule) const;
    // A moving target's wait before it moves.
    virtual std::unique_ptr<Chronometre> deplacementDeCibleMouvante(double duree, Fonction tempsEcoule) const;
    // A moving target's wait before it turns; the duration comes from the level's difficulty.
    virtual std::unique_ptr<Chronometre> dureeAvantChangementDeDirectionPourCibleMouvante(Fonction tempsEcoule) const;
    // The next rule announcement.
    virtual std::unique_ptr<Chronometre> changementDeRegle(double duree, Fonction tempsEcoule) const;
    // The delay of the failure sound.
    virtual std::unique_ptr<Chronometre> delaisSonEchec(Fonction tempsEcoule) const;

protected:
    static std::unique_ptr<Chronometre> cree(double duree, Fonction tempsEcoule, bool repetable = false);
};
