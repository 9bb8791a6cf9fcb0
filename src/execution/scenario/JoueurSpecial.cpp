/*
 * Turns a point to hit into a pull and a flight time, and holds what the special players share.
 * pourLeNiveauEnCours picks the player from the type of the level; regarde then records when
 * states change, before calling the player's own aRegarde. Shots at still targets go through
 * tirSur, which relies on Balistique for the pull and adds the time of the gesture.
 */
#include "execution/scenario/JoueurSpecial.hpp"

#include <cmath>

#include "configuration/Configuration.hpp"
#include "execution/scenario/JoueurDeCiblesMouvantes.hpp"
#include "execution/scenario/JoueurDeMemory.hpp"
#include "execution/scenario/JoueurMusical.hpp"
#include "monde/Monde.hpp"
#include "objet/HitBox.hpp"
#include "objet/Touchable.hpp"
#include "objet/cible/CibleMouvante.hpp"
#include "objet/etat/EtatDObjet.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "objet/projectile/Projectile.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauAvecAnnonce.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauMemory.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauMusical.hpp"

std::optional<Balistique> Balistique::depuis(const LancePierre& lancePierre) {
    const Projectile* projectile = lancePierre.projectile();
    if (!projectile || projectile->etat().nom() != "prêt à être lancé") return std::nullopt;
    const Configuration& configuration = Configuration::instance();
    const double bandage = configuration.hauteurDuJeu - lancePierre.positionProjectileParDefaut().y;
    Balistique balistique;
    balistique.p0_ = projectile->centre();
    balistique.vitesse_ = configuration.hauteurDuJeu * configuration.ratioVitesseProjectileHauteurEcran;
    if (!(bandage > 0) || !(balistique.vitesse_ > 0)) return std::nullopt;
    // Ratio of the shot's length to the pull's: with a height of 800 and a default projectile y of
    // 600, bandage is 200 and k_ is 4.
    balistique.k_ = configuration.hauteurDuJeu / bandage;
    return balistique;
}

// The pull goes opposite to the target: with k_ at 4, a point 300 above p0_ needs a release 100
// below it.
std::optional<Balistique::Tir> Balistique::vers(engine::Point visee) const {
    // The landing point is p1 + k (p0 - p1): inverted, the pull that sends it there.
    const engine::Point p1{p0_.x + (visee.x - p0_.x) / (1 - k_), p0_.y + (visee.y - p0_.y) / (1 - k_)};
    const Configuration& configuration = Configuration::instance();
    if (p1.x < 0 || p1.x > configuration.largeurDuJeu || p1.y < 0 || p1.y > configuration.hauteurDuJeu)
        return std::nullopt;
    // The flight is measured from the release point, not from the projectile's resting place, at
    // constant speed.
    return Tir{p1, std::hypot(visee.x - p1.x, visee.y - p1.y) / vitesse_};
}

std::unique_ptr<JoueurSpecial> JoueurSpecial::pourLeNiveauEnCours() {
    const ApplicateurDesReglesDuJeu* regles = ApplicateurDesReglesDuJeu::instance();
    Monde* monde = Monde::courant();
    if (!regles || !monde) return nullptr;
    const TypeDeNiveau& type = regles->typeDeNiveau();
    if (auto* memory = dynamic_cast<const NiveauMemory*>(&type)) return std::make_unique<JoueurDeMemory>(*memory);
    if (auto* musical = dynamic_cast<const NiveauMusical*>(&type)) return std::make_unique<JoueurMusical>(*musical);
    // An announcement alone is not enough: a moving target must be present at this moment,
    // otherwise there is no special player. The player made here keeps a reference to the level
    // type, which must outlive it.
    if (auto* annonce = dynamic_cast<const NiveauAvecAnnonce*>(&type))
        for (const Touchable* cible : monde->touchables())
            if (dynamic_cast<const CibleMouvante*>(cible)) return std::make_unique<JoueurDeCiblesMouvantes>(*annonce);
    return nullptr;
}

void JoueurSpecial::regarde(double maintenant) {
    if (Monde* monde = Monde::courant())
        for (const Touchable* cible : monde->touchables()) {
            Vu& vu = vus_[cible];
            // depuis moves only when the name changes, so it holds the time of the first look that
            // saw the state.
            if (vu.etat != cible->etat().nom()) {
                vu.etat = cible->etat().nom();
                vu.depuis = maintenant;
            }
        }
    aRegarde(maintenant);
}

double JoueurSpecial::depuis(const Touchable& cible, double maintenant) const {
    const auto vu = vus_.find(&cible);
    // A target not yet seen counts as having just entered its state.
    return vu == vus_.end() ? 0 : maintenant - vu->second.depuis;
}

std::optional<JoueurSpecial::Choix> JoueurSpecial::tirSur(const Touchable& cible, const Balistique& balistique) {
    const HitBox& boite = cible.hitBox();
    const auto tir = balistique.vers({boite.x() + boite.largeur() / 2, boite.y() + boite.hauteur() / 2});
    if (!tir) return std::nullopt;
    return Choix{&cible, *tir, kDureeDuGeste + tir->vol};
}
