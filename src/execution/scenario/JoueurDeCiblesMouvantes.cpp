/*
 * Picks the moving target that a shot can hit soonest under the announced direction. A look must
 * come first: it refreshes the states seen, dates the last announcement heard and drops the
 * reservations that have run out. choisis relies on those records: for a candidate it goes back
 * and forth between the target's predicted place and the flight to it, checks the landing against
 * the end of the rule and the other moving targets, then reserves the winner.
 */
#include "execution/scenario/JoueurDeCiblesMouvantes.hpp"

#include <algorithm>
#include <cmath>

#include "affichage/Direction.hpp"
#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "monde/Monde.hpp"
#include "objet/HitBox.hpp"
#include "objet/Touchable.hpp"
#include "objet/cible/CibleMouvante.hpp"
#include "objet/etat/EtatDObjet.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauAvecAnnonce.hpp"

namespace {
// Rounds of aiming at where the target will be when the shot lands there.
constexpr int kApproches = 4;

// The comparisons are strict, so boxes that only share an edge do not overlap: with a box at x 0
// of width 10 and another at x 10, 10 < 10 fails.
bool chevauche(double ax, double ay, double al, double ah, double bx, double by, double bl, double bh) {
    return ax < bx + bl && bx < ax + al && ay < by + bh && by < ay + ah;
}
}  // namespace

JoueurDeCiblesMouvantes::JoueurDeCiblesMouvantes(const NiveauAvecAnnonce& niveau) : niveau_(niveau) {
    reservees_.reserve(16);
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->ajouteEcouteur(*this, Evenement::REGLE_CHANGEE);
}

JoueurDeCiblesMouvantes::~JoueurDeCiblesMouvantes() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

// Only raises a flag, because no play time comes with the event; aRegarde dates the announcement
// at the next look.
void JoueurDeCiblesMouvantes::evenementSurvenu(const Evenement& evenement, const Charge&) {
    if (&evenement == &Evenement::REGLE_CHANGEE) annonceEntendue_ = true;
}

void JoueurDeCiblesMouvantes::aRegarde(double maintenant) {
    if (annonceEntendue_) {
        annonceEntendue_ = false;
        derniereAnnonce_ = maintenant;
    }
    // The second member is a time on the level clock, not a delay, so it compares directly with
    // maintenant.
    std::erase_if(reservees_, [maintenant](const auto& r) { return r.second < maintenant; });
}

bool JoueurDeCiblesMouvantes::reservee(const Touchable* cible) const {
    return std::any_of(reservees_.begin(), reservees_.end(), [cible](const auto& r) { return r.first == cible; });
}

// Extrapolates in a straight line at constant speed from the current position to the next one. The
// result is in the coordinates of position(), not those of the hit box, and a target no look has
// recorded gives nothing.
std::optional<engine::Point> JoueurDeCiblesMouvantes::predit(const CibleMouvante& cible, double maintenant,
                                                             double dans) const {
    const Configuration& configuration = Configuration::instance();
    const auto vu = vus_.find(&cible);
    if (vu == vus_.end()) return std::nullopt;
    // Seconds until the move starts, 0 when it is under way. With a transition of 0.5 s seen for
    // 0.2 s, depart is 0.3, so a shot landing in 1 s meets the target after 0.7 s of travel.
    double depart = 0;
    if (vu->second.etat == "transition pour deplacement")
        depart = configuration.dureeTransitionCibleMouvantePourDeplacement - (maintenant - vu->second.depuis);
    else if (vu->second.etat != "deplacement")
        return std::nullopt;
    const engine::Point ici = cible.position();
    const engine::Point la = cible.prochainePosition();
    const double distance = std::hypot(la.x - ici.x, la.y - ici.y);
    const double vitesse = configuration.vitesseDeplacementCibleMouvante;
    // A zero distance would be a divisor below; written as negations, the tests also refuse NaN.
    if (!(distance > 0) || !(vitesse > 0)) return std::nullopt;
    const double enRoute = dans - depart;
    // Hittable from the start of the move to its end, not a frame either side.
    if (enRoute < kMarge || enRoute * vitesse > distance - vitesse * kMarge) return std::nullopt;
    const double f = enRoute * vitesse / distance;
    return engine::Point{ici.x + (la.x - ici.x) * f, ici.y + (la.y - ici.y) * f};
}

std::optional<JoueurSpecial::Choix> JoueurDeCiblesMouvantes::choisis(double maintenant, const Balistique& balistique) {
    const std::optional<Regle>& regle = niveau_.regleCourante();
    if (!regle || regle->type().value_or("") != "direction" || !derniereAnnonce_) return std::nullopt;
    const Direction& annoncee = Direction::pour(regle->nom().value_or(""));
    // The shortest a rule may last: past it, the next announcement may turn bonus into malus.
    const double finDeRegle = *derniereAnnonce_ + Configuration::instance().frequenceChangementDeRegle.min - kMarge;
    Monde* monde = Monde::courant();
    if (!monde) return std::nullopt;

    std::optional<Choix> meilleur;
    for (const Touchable* touchable : monde->touchables()) {
        const auto* cible = dynamic_cast<const CibleMouvante*>(touchable);
        if (!cible || reservee(cible) || !cible->direction().egalA(annoncee)) continue;
        const HitBox& boite = cible->hitBox();
        // Offset from the target's position to the centre of its hit box. It is taken as constant
        // during the move, so it can be added to a predicted position to get the point to aim at.
        const double dx = boite.x() - cible->x() + boite.largeur() / 2;
        const double dy = boite.y() - cible->y() + boite.hauteur() / 2;
        // The flight depends on where it lands, and where it lands on the flight.
        double dans = kDureeDuGeste;
        std::optional<Balistique::Tir> tir;
        std::optional<engine::Point> la;
        // Starts as if the flight took no time, then feeds the flight found into the next
        // prediction: a flight of 0.40 s makes dans 0.45, and the next round aims where the target
        // will be at 0.45. A round that fails leaves la or tir empty, which rejects the target
        // below.
        for (int i = 0; i < kApproches; ++i) {
            la = predit(*cible, maintenant, dans);
            if (!la) break;
            tir = balistique.vers({la->x + dx, la->y + dy});
            if (!tir) break;
            dans = kDureeDuGeste + tir->vol;
        }
        // dans changed after the last prediction, so the target must still be hittable at its
        // final value. With a rule heard at 10 and a minimum of 5 s, finDeRegle is about 14.97: at
        // 14.5, a landing in 0.45 s passes and one in 0.50 s does not.
        if (!la || !tir || !predit(*cible, maintenant, dans) || maintenant + dans > finDeRegle) continue;
        // The landing must not meet another target that can be hit then.
        const double lx = la->x + dx - boite.largeur() / 2;
        const double ly = la->y + dy - boite.hauteur() / 2;
        bool gene = false;
        for (const Touchable* autre : monde->touchables()) {
            const auto* mouvante = dynamic_cast<const CibleMouvante*>(autre);
            if (!mouvante || mouvante == cible) continue;
            // Empty when the other target cannot be hit at that instant, in which case it is no
            // hindrance. Its direction does not matter here.
            const auto sa = predit(*mouvante, maintenant, dans);
            const HitBox& sienne = mouvante->hitBox();
            if (sa && chevauche(lx, ly, boite.largeur(), boite.hauteur(), sa->x + sienne.x() - mouvante->x(),
                                sa->y + sienne.y() - mouvante->y(), sienne.largeur(), sienne.hauteur()))
                gene = true;
        }
        if (gene) continue;
        if (!meilleur || dans < meilleur->atterrissage) meilleur = Choix{cible, *tir, dans};
    }
    // Choosing has a side effect: the target is withheld from later choices until the landing time
    // plus the margin, whether or not the caller fires.
    if (meilleur) reservees_.emplace_back(meilleur->cible, maintenant + meilleur->atterrissage + kMarge);
    return meilleur;
}
