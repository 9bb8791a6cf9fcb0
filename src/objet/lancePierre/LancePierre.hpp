#pragma once

#include <memory>
#include <vector>

#include "engine/display/Geometry.hpp"
#include "niveau/DescriptionLancePierre.hpp"
#include "objet/Objet.hpp"
#include "objet/lancePierre/Elastique.hpp"
#include "objet/lancePierre/Viseur.hpp"
#include "objet/projectile/Projectile.hpp"
#include "objet/projectile/SacDeMunitions.hpp"
#include "outils/Vecteur.hpp"

class Chronometre;
class Son;
class Touche;

// The player's one tool: holds at most one projectile, draws its elastic strips to it, shows the
// sight while aiming and fires on release. Out, being hidden, hidden, being brought out: it holds
// a projectile only while out. It owns every projectile it made until that one is gone, so a
// level quit mid-flight leaves nothing behind.
class LancePierre : public Objet {
public:
    LancePierre(const DescriptionLancePierre& description, std::unique_ptr<SacDeMunitions> sac);
    ~LancePierre() override;

    // The elastics move along by the same difference, then the slingshot. The sight, the held
    // projectile, the default projectile point and the relaxed points stay.
    void definisX(double x) override;
    void definisY(double y) override;

    // Itself, its elastics, its sight (hidden), then relaxed elastics.
    void activeToi() override;
    // Its sight, its held projectile, its elastics, then itself.
    void desactiveToi() override;

    // Null when none is held.
    Projectile* projectile() const { return projectile_.get(); }
    Viseur& viseur() const { return *viseur_; }
    const std::vector<std::unique_ptr<Elastique>>& elastiques() const { return elastiques_; }
    engine::Point positionProjectileParDefaut() const { return positionProjectile_; }

    // Only while out and holding none: a new ready projectile on the default point.
    void placeNouveauProjectile();
    // The held one leaves the scene at once, without a fade.
    void retireProjectile();
    bool peutPreparerUnTir(engine::Point point) const;
    // Follows the finger: the projectile on it, the sight where it would land, the strips to it.
    void ajusteLeProjectile(const Touche& touche);
    // The release: hides the sight; with a drag longer than 0, the shot and a new projectile
    // delaiRenouvellementProjectile seconds later.
    void tire(const Touche& touche);
    // Out: starts hiding; hidden: starts coming out; otherwise nothing.
    void sorsOuCacheToi();
    // Called by the harder difficulties; the sight shows all the same.
    void retireLeViseur() {}

    // Opposite to the drag, its length scaled by H / (H - y0), H the game's height and y0 the
    // default projectile point's. Zero for a drag of 0, or when that point is not above the
    // bottom edge (such a level is refused when the levels are checked).
    Vecteur calculeVecteurForceTir(const Touche& touche) const;

    // Projectiles thrown or withdrawn that are still in the scene.
    std::size_t nombreDeProjectilesEnJeu() const;

private:
    void etireLesElastiques();
    void detendsLesElastiques();
    void ajusteLeViseur(const Touche& touche);
    // Gives back to the bag (or frees) the thrown and withdrawn projectiles that have left the scene.
    void ramasseLesProjectiles();

    std::unique_ptr<Projectile> projectile_;
    std::unique_ptr<Viseur> viseur_;
    std::unique_ptr<SacDeMunitions> sac_;
    std::shared_ptr<Son> sonTir_;
    engine::Point positionProjectile_;
    std::vector<std::unique_ptr<Elastique>> elastiques_;
    std::vector<std::unique_ptr<Projectile>> lances_;
    std::unique_ptr<Chronometre> renouvellement_;
};
