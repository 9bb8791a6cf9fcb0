/*
 * Handles the slingshot's cycle: place a projectile, follow the drag, fire, then place another
 * after a delay. A projectile is owned by projectile_ while held, then by lances_ once thrown or
 * withdrawn, until ramasseLesProjectiles hands it to the bag. Placing and firing both collect
 * first, so lances_ stays short without a timer of its own. The sight and the shot share
 * calculeVecteurForceTir, so the aim shown is the force applied.
 */
#include "objet/lancePierre/LancePierre.hpp"

#include <algorithm>
#include <cmath>

#include "configuration/Configuration.hpp"
#include "engine/Log.hpp"
#include "horloge/Chronometre.hpp"
#include "horloge/FournisseurDeChronometre.hpp"
#include "objet/etat/Etats.hpp"
#include "objet/lancePierre/SpecificationTirPreparable.hpp"
#include "objet/lancePierre/Touche.hpp"
#include "son/ConsoleDeMixage.hpp"
#include "son/FabriqueDeSon.hpp"
#include "son/Son.hpp"

LancePierre::LancePierre(const DescriptionLancePierre& description, std::unique_ptr<SacDeMunitions> sac)
    : Objet(description),
      viseur_(std::make_unique<Viseur>(description.viseur)),
      sac_(std::move(sac)),
      positionProjectile_{x() + description.positionProjectile.x, y() + description.positionProjectile.y} {
    viseur_->definisVisible(false);
    // Room for those thrown and not yet gone, made once.
    lances_.reserve(8);
    if (FabriqueDeSon* fabrique = FabriqueDeSon::instance()) sonTir_ = fabrique->tir();
    const engine::Point reference = position();
    for (const DescriptionElastique& elastique : description.elastiques)
        elastiques_.push_back(std::make_unique<Elastique>(elastique, reference));
}

LancePierre::~LancePierre() = default;

void LancePierre::definisX(double x) {
    // Taken before the base changes x: going from 100 to 130 moves each strip by 30.
    const double difference = x - this->x();
    for (auto& elastique : elastiques_) elastique->definisX(elastique->x() + difference);
    Objet::definisX(x);
}

void LancePierre::definisY(double y) {
    const double difference = y - this->y();
    for (auto& elastique : elastiques_) elastique->definisY(elastique->y() + difference);
    Objet::definisY(y);
}

void LancePierre::activeToi() {
    Objet::activeToi();
    for (auto& elastique : elastiques_) elastique->activeToi();
    viseur_->activeToi();
    detendsLesElastiques();
}

void LancePierre::desactiveToi() {
    viseur_->desactiveToi();
    if (projectile_) projectile_->desactiveToi();
    for (auto& elastique : elastiques_) elastique->desactiveToi();
    Objet::desactiveToi();
}

void LancePierre::placeNouveauProjectile() {
    if (!etat().egalA(*Etats::lancePierre.sorti())) return;
    // One at a time: a renewal that comes while one is held keeps that one.
    if (projectile_) return;
    // Collected before the bag is asked for a projectile, so that it already has back those that
    // are gone.
    ramasseLesProjectiles();
    if (!sac_) return;
    projectile_ = sac_->creeProjectile();
    // Centred before the strips are drawn, since they read its centre.
    projectile_->centreToiSur(positionProjectile_);
    projectile_->soisPretAEtreLance();
    projectile_->activeToi();
    etireLesElastiques();
}

void LancePierre::retireProjectile() {
    if (!projectile_) return;
    projectile_->desactiveToi();
    // Kept until later: the touch that may be under way began on its picture.
    lances_.push_back(std::move(projectile_));
    detendsLesElastiques();
}

bool LancePierre::peutPreparerUnTir(engine::Point point) const {
    return SpecificationTirPreparable::estSatisfaitePar(projectile_.get(), point);
}

void LancePierre::ajusteLeProjectile(const Touche& touche) {
    // Withdrawn during the drag (the slingshot was hidden): the move changes nothing.
    if (!projectile_) return;
    projectile_->centreToiSur(touche.positionCourante());
    ajusteLeViseur(touche);
    etireLesElastiques();
}

void LancePierre::ajusteLeViseur(const Touche& touche) {
    viseur_->definisVisible(true);
    // With the numbers given at calculeVecteurForceTir, a finger at (200, 500) and a force of (0,
    // -300) put the sight at (200, 200).
    viseur_->centreToiSur(calculeVecteurForceTir(touche).appliqueTranslation(touche.positionCourante()));
}

void LancePierre::tire(const Touche& touche) {
    viseur_->definisVisible(false);
    if (!projectile_) return;
    // A touch that ends where it began keeps the projectile held. The negated test also turns away
    // a not-a-number distance.
    if (!(touche.distance() > 0)) return;
    if (sonTir_) ConsoleDeMixage::instance().joueBruitage(sonTir_);
    const Vecteur force = calculeVecteurForceTir(touche);
    ramasseLesProjectiles();
    // The reference outlives the move below: projectile_ becomes null, but the object itself stays
    // in place.
    Projectile& lance = *projectile_;
    // Empties the held slot, without which placeNouveauProjectile would later return early and
    // bring no new projectile.
    lances_.push_back(std::move(projectile_));
    lance.lanceToiVers(force);
    // Belongs to no state: hiding the slingshot does not stop it.
    renouvellement_ =
        FournisseurDeChronometre::instance().renouvellementDeProjectile([this] { placeNouveauProjectile(); });
    // placeNouveauProjectile checks the state again when the delay ends: if the slingshot is no
    // longer out, nothing is placed.
    renouvellement_->demarre();
    detendsLesElastiques();
}

void LancePierre::sorsOuCacheToi() {
    if (etat().egalA(*Etats::lancePierre.sorti()))
        definisEtat(Etats::lancePierre.enTrainDEtreCache());
    else if (etat().egalA(*Etats::lancePierre.cache()))
        definisEtat(Etats::lancePierre.enTrainDEtreSorti());
}

// With a height of 600 and the default point at y 400, the room below is 200. A drag from (200,
// 400) to (200, 500) is 100 long, scaled to 100 * 600 / 200 = 300, and its opposite is (0, -300).
Vecteur LancePierre::calculeVecteurForceTir(const Touche& touche) const {
    const engine::Point p0 = touche.positionInitiale();
    const engine::Point p1 = touche.positionCourante();
    // A drag of no length has no direction to normalise.
    if (p0 == p1) return {0, 0};
    const double hauteur = Configuration::instance().hauteurDuJeu;
    const double bandageMaximal = hauteur - positionProjectile_.y;
    // Guards the division below against zero, and against a negative room that would turn the shot
    // round.
    if (!(bandageMaximal > 0)) {
        engine::log::errorLine("LancePierre") << "le point du projectile (y " << positionProjectile_.y
                                              << ") n'est pas au-dessus du bas du jeu (" << hauteur << ") : aucun tir";
        return {0, 0};
    }
    const Vecteur unitaire = Vecteur::origine(p0, p1).normalise();
    // A drag as long as the whole room below the point gives a force as long as the game is high.
    const double distance = std::hypot(p1.x - p0.x, p1.y - p0.y) * hauteur / bandageMaximal;
    return unitaire.fois(-1 * distance);
}

// Filters on actif because lances_ keeps those that have left until the next collection.
std::size_t LancePierre::nombreDeProjectilesEnJeu() const {
    return static_cast<std::size_t>(
        std::count_if(lances_.begin(), lances_.end(), [](const auto& p) { return p->actif(); }));
}

void LancePierre::etireLesElastiques() {
    // With none held the strips stay as they are; relaxing them is a separate call.
    if (!projectile_) return;
    const engine::Point centre = projectile_->centre();
    for (auto& elastique : elastiques_) elastique->etireToi(centre);
}

void LancePierre::detendsLesElastiques() {
    for (auto& elastique : elastiques_) elastique->detendsToi();
}

// Works in two passes: handing projectiles to the bag can leave null entries in lances_, and the
// erase then removes them. Without a bag, the erase frees the inactive ones itself.
void LancePierre::ramasseLesProjectiles() {
    for (auto& projectile : lances_)
        if (!projectile->actif() && sac_) sac_->reprends(std::move(projectile));
    // The null test comes first, as a moved-out entry cannot be asked whether it is active.
    std::erase_if(lances_, [](const auto& p) { return !p || !p->actif(); });
}
