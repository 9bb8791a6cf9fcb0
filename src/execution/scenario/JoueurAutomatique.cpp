/*
 * Plays a level through a finger, one decision per call of agis(). Each call first looks at the
 * world, noting when each target took its present state, then finishes a gesture under way, then
 * hides or brings out the slingshot, and only then looks for a shot. Shots come from vise(), or
 * from a JoueurSpecial when the level has one. Both only press: geste_ carries the gesture over
 * the next two calls, which move and release. Times are in seconds on the clock the caller passes
 * in.
 */
#include "execution/scenario/JoueurAutomatique.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "execution/scenario/JoueurSpecial.hpp"
#include "monde/Monde.hpp"
#include "objet/HitBox.hpp"
#include "objet/Touchable.hpp"
#include "objet/etat/EtatDObjet.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "objet/surveillant/Surveillant.hpp"
#include "outils/BoiteEnglobante.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauAvecAnnonce.hpp"

namespace {

// "transition pour bonus" for "bonus": read without making the name, at every look.
bool estLaTransitionPour(std::string_view etat, std::string_view vers) {
    // The length is compared first: "transition pour bonus" must be exactly 16 + 5 = 21
    // characters, so the substr below stays within the name.
    constexpr std::string_view kTransitionPour = "transition pour ";
    return etat.size() == kTransitionPour.size() + vers.size() && etat.starts_with(kTransitionPour) &&
           etat.substr(kTransitionPour.size()) == vers;
}

// A gesture is three frames: press, move, release.
constexpr double kDureeDuGeste = 3.0 / 60.0;
// Room kept at the end of a bonus window for the frame the landing falls in.
constexpr double kMarge = 2.0 / 60.0;

// The first state counts before any watching begins, which leaves time to hide. Names are compared
// whole, accents included, so a state renamed elsewhere would no longer count as a danger.
bool estUnDanger(std::string_view etat) {
    return etat == "prêt à surveiller" || etat == "transition pour surveiller" || etat == "en train de surveiller" ||
           etat == "cible standard en transition pour surveiller" || etat == "cible standard en train de surveiller";
}

engine::Point centre(const AvecNotionDEspace& boite) {
    return {boite.x() + boite.largeur() / 2, boite.y() + boite.hauteur() / 2};
}

// The comparisons are strict: boxes that only share an edge, one ending at x = 10 and the other
// starting there, do not overlap.
bool chevauche(const AvecNotionDEspace& a, double x, double y, double largeur, double hauteur) {
    return a.x() < x + largeur && x < a.x() + a.largeur() && a.y() < y + hauteur && y < a.y() + a.hauteur();
}

}  // namespace

// The finger is kept by reference and must outlive the bot; quitteLeNiveau() drops the bot first
// for that reason.
JoueurAutomatique::JoueurAutomatique(Doigt& doigt) : doigt_(doigt) {
    reservees_.reserve(16);
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->ajouteEcouteur(annonces_, Evenement::REGLE_CHANGEE);
}

// The listener is a member, so it must leave the bus before it is destroyed. The bus is asked for
// again because it may be gone by now.
JoueurAutomatique::~JoueurAutomatique() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(annonces_);
}

void JoueurAutomatique::trouveLeJoueurSpecial() {
    const ApplicateurDesReglesDuJeu* regles = ApplicateurDesReglesDuJeu::instance();
    const TypeDeNiveau* type = regles ? &regles->typeDeNiveau() : nullptr;
    // Chosen once per level, with the level's world in place.
    if (type == specialPour_ || !Monde::courant()) return;
    specialPour_ = type;
    special_ = JoueurSpecial::pourLeNiveauEnCours();
}

// Needs special_, a world and a slingshot, which agis() has checked. Without ballistics or a
// choice nothing is pressed and the bot stays idle for this call.
bool JoueurAutomatique::tireEnSpecial(double maintenant) {
    const LancePierre* lancePierre = Monde::courant()->lancePierre();
    const std::optional<Balistique> balistique = Balistique::depuis(*lancePierre);
    if (!balistique) return false;
    const std::optional<JoueurSpecial::Choix> choix = special_->choisis(maintenant, *balistique);
    if (!choix) return false;
    depart_ = balistique->depart();
    arrivee_ = choix->tir.lacher;
    doigt_.pose(depart_);
    geste_ = 1;
    return true;
}

// Runs at every call, even in mid-gesture, because a state's age is counted from the look that
// first saw it; a skipped look would make windows seem to open and close later than they do.
void JoueurAutomatique::regarde(double maintenant) {
    trouveLeJoueurSpecial();
    if (special_) special_->regarde(maintenant);
    Monde* monde = Monde::courant();
    if (!monde) return;
    for (const Touchable* cible : monde->touchables()) {
        Vu& vu = vus_[cible];
        if (vu.etat != cible->etat().nom()) {
            vu.etat = cible->etat().nom();
            vu.depuis = maintenant;
        }
    }
    std::erase_if(reservees_, [maintenant](const auto& r) { return r.second < maintenant; });
    // The listener only counts announcements; the time is set here, on the bot's own clock, at the
    // first look after one was heard.
    if (annonces_.entendues != annoncesVues_) {
        annoncesVues_ = annonces_.entendues;
        annonceeA_ = maintenant;
    }
}

// Gives the state that scores at the given moment, or an empty name when no shot should be tried.
// The moment is on the bot's clock, not a delay from now. With a rule announced at 10 s and a
// shortest delay of 5 s, a landing after about 14.97 s gets the empty name.
std::string JoueurAutomatique::etatQuiCompte(double atterrissage) const {
    const ApplicateurDesReglesDuJeu* regles = ApplicateurDesReglesDuJeu::instance();
    const auto* annonce = regles ? dynamic_cast<const NiveauAvecAnnonce*>(&regles->typeDeNiveau()) : nullptr;
    if (!annonce || !annonce->regleCourante()) return "bonus";
    const Regle& regle = *annonce->regleCourante();
    if (regle.type() != "etat") return {};
    // A rule holds at least the shortest delay between two announcements; after that it may
    // change (to the other rule) while the pebble flies.
    if (atterrissage > annonceeA_ + Configuration::instance().frequenceChangementDeRegle.min - kMarge) return {};
    return regle.nom() == "bonus" ? "bonus" : "malus";
}

bool JoueurAutomatique::danger() const {
    const Monde* monde = Monde::courant();
    if (!monde) return false;
    if (const Surveillant* surveillant = monde->surveillant())
        if (estUnDanger(surveillant->etat().nom())) return true;
    for (const auto& [cible, vu] : vus_)
        if (estUnDanger(vu.etat)) return true;
    return false;
}

// True means the finger or the slingshot's button was used; on false the caller advances the frame
// itself. A gesture is carried through even when a danger appears, so the finger is never left
// down by a change of plan.
bool JoueurAutomatique::agis(double maintenant) {
    regarde(maintenant);
    Monde* monde = Monde::courant();
    LancePierre* lancePierre = monde ? monde->lancePierre() : nullptr;
    if (!lancePierre) return false;

    // A gesture begun is finished first: the release is one frame away.
    if (geste_ == 1) {
        doigt_.deplace(arrivee_);
        geste_ = 2;
        return true;
    }
    if (geste_ == 2) {
        doigt_.leve(arrivee_);
        geste_ = 0;
        ++tirs_;
        return true;
    }

    const std::string& etat = lancePierre->etat().nom();
    const bool menace = danger();
    if (menace) {
        if (etat == "sorti") {
            doigt_.sortOuCacheLeLancePierre();
            return true;
        }
        // Already hidden or on its way: another request could undo the hiding, so the bot waits.
        return false;
    }
    if (etat == "caché") {
        doigt_.sortOuCacheLeLancePierre();
        return true;
    }
    if (etat != "sorti") return false;
    return special_ ? tireEnSpecial(maintenant) : vise(maintenant);
}

bool JoueurAutomatique::vise(double maintenant) {
    Monde* monde = Monde::courant();
    LancePierre* lancePierre = monde->lancePierre();
    const Projectile* projectile = lancePierre->projectile();
    if (!projectile || projectile->etat().nom() != "prêt à être lancé") return false;

    const Configuration& configuration = Configuration::instance();
    const double hauteurDuJeu = configuration.hauteurDuJeu;
    const double largeurDuJeu = configuration.largeurDuJeu;
    const double vitesse = hauteurDuJeu * configuration.ratioVitesseProjectileHauteurEcran;
    const engine::Point p0 = projectile->centre();
    const double bandage = hauteurDuJeu - lancePierre->positionProjectileParDefaut().y;
    if (!(bandage > 0) || !(vitesse > 0)) return false;
    // k is how many times the pull is stretched into the flight. With a height of 1000 and the
    // pebble at rest at y = 800, bandage is 200 and k is 5: a target 400 above p0 needs a pull to
    // 400 / 4 = 100 below it.
    const double k = hauteurDuJeu / bandage;
    const HitBox& boiteDuProjectile = projectile->hitBox();

    const Touchable* choisie = nullptr;
    engine::Point depart;
    double arriveeDans = 0;
    double resteLeMoins = 1e9;
    for (const Touchable* cible : monde->touchables()) {
        if (std::any_of(reservees_.begin(), reservees_.end(), [&](const auto& r) { return r.first == cible; }))
            continue;
        const Vu& vu = vus_[cible];
        const double ecoule = maintenant - vu.depuis;
        const engine::Point visee = centre(cible->hitBox());
        // The landing point is p1 + k (p0 - p1): inverted, the pull that sends it there.
        const engine::Point p1{p0.x + (visee.x - p0.x) / (1 - k), p0.y + (visee.y - p0.y) / (1 - k)};
        // The pull must end on the game's surface, where a finger can go; targets that would need
        // more are passed over.
        if (p1.x < 0 || p1.x > largeurDuJeu || p1.y < 0 || p1.y > hauteurDuJeu) continue;
        const double vol = std::hypot(visee.x - p1.x, visee.y - p1.y) / vitesse;
        const double atterrissage = kDureeDuGeste + vol;
        // The state that scores when it lands, and the other one, that costs.
        const std::string voulu = etatQuiCompte(maintenant + atterrissage);
        if (voulu.empty()) continue;
        const std::string evite = voulu == "bonus" ? "malus" : "bonus";
        // When the window opens and closes, as far as the player can tell.
        double ouverture = 0;
        // Both are delays from now, like atterrissage, so they compare directly.
        double fermeture = 0;
        if (vu.etat == voulu) {
            fermeture = configuration.dureeCibleStandardTouchable - ecoule;
        } else if (estLaTransitionPour(vu.etat, voulu)) {
            // With a transition of 1 s begun 0.4 s ago and 2 s of touchable state, the window
            // opens in 0.6 s and closes in 2.6 s; the margins then accept landings from about 0.63
            // s to 2.57 s.
            ouverture = configuration.dureeTransitionCibleStandard - ecoule;
            fermeture = ouverture + configuration.dureeCibleStandardTouchable;
        } else {
            continue;
        }
        if (atterrissage < ouverture + kMarge || atterrissage > fermeture - kMarge) continue;
        // No other target that may be in the costly state by then under the landing.
        const double lx = visee.x - boiteDuProjectile.largeur() / 2;
        // The landing box has the pebble's size and is centred on the aim.
        const double ly = visee.y - boiteDuProjectile.hauteur() / 2;
        bool gene = false;
        for (const Touchable* autre : monde->touchables()) {
            if (autre == cible) continue;
            const std::string_view sien = vus_[autre].etat;
            if ((sien == evite || estLaTransitionPour(sien, evite)) &&
                chevauche(autre->hitBox(), lx, ly, boiteDuProjectile.largeur(), boiteDuProjectile.hauteur()))
                gene = true;
        }
        if (gene) continue;
        // The window closing soonest wins, as the others can wait for a later shot; on a tie the
        // first target found is kept.
        if (fermeture < resteLeMoins) {
            resteLeMoins = fermeture;
            choisie = cible;
            depart = p1;
            arriveeDans = atterrissage;
        }
    }
    if (!choisie) return false;
    // Held until just after the landing, so that the next shots choose other targets while this
    // pebble flies.
    reservees_.emplace_back(choisie, maintenant + arriveeDans + kMarge);
    depart_ = p0;
    arrivee_ = depart;
    doigt_.pose(p0);
    geste_ = 1;
    return true;
}
