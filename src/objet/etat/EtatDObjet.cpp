#include "objet/etat/EtatDObjet.hpp"

#include <algorithm>
#include <limits>

#include "affichage/Apparence.hpp"
#include "deplacement/Deplacement.hpp"
#include "objet/Objet.hpp"
#include "outils/Chronometre.hpp"

EtatDObjet::EtatDObjet(std::string nom) : Enumeration(std::move(nom)) {}

// Whatever it still owns goes with it: a timer or move of a dropped state never calls back.
EtatDObjet::~EtatDObjet() = default;

void EtatDObjet::changePour(EtatDObjet& nouvel, Objet& objet) {
    auChangementDEtat();
    nouvel.activeToi(objet);
}

double EtatDObjet::duree() const { return std::numeric_limits<double>::quiet_NaN(); }

double EtatDObjet::fps() const { return std::numeric_limits<double>::quiet_NaN(); }

void EtatDObjet::auChangementDEtat() {
    // Stopping may run code that starts or forgets others: the list is walked by taking it whole.
    std::vector<std::unique_ptr<DependantDuTemps>> arretes = std::move(dependants_);
    dependants_.clear();
    for (auto& dependant : arretes) dependant->stoppe();
    desactiveToi();
}

void EtatDObjet::activeToi(Objet& objet) {
    objet_ = &objet;
    objet.apparence().etatModifie(*this);
}

void EtatDObjet::activeEtatSuivant() {
    std::unique_ptr<EtatDObjet> suivant = etatSuivant();
    if (suivant && objet_) objet_->definisEtat(std::move(suivant));
}

void EtatDObjet::demarre(std::unique_ptr<Chronometre> chronometre) {
    if (!chronometre) return;
    Chronometre& chrono = *chronometre;
    std::function<void()> avant = chrono.tempsEcoule();
    chrono.tempsEcoule([this, &chrono, avant = std::move(avant)] {
        // Kept alive until its function has returned, even when that function ends this state.
        std::unique_ptr<DependantDuTemps> garde = chrono.repetable() ? nullptr : oublie(chrono);
        if (avant) avant();
    });
    dependants_.push_back(std::move(chronometre));
    chrono.demarre();
}

void EtatDObjet::faisLeDeplacement(std::unique_ptr<Deplacement> deplacement) {
    if (!deplacement) return;
    Deplacement& move = *deplacement;
    std::function<void()> avant = move.deplacementTermine();
    move.deplacementTermine([this, &move, avant = std::move(avant)] {
        std::unique_ptr<DependantDuTemps> garde = oublie(move);
        if (avant) avant();
    });
    dependants_.push_back(std::move(deplacement));
    move.deplace();
}

std::unique_ptr<DependantDuTemps> EtatDObjet::oublie(const DependantDuTemps& dependant) {
    const auto it =
        std::find_if(dependants_.begin(), dependants_.end(), [&](const auto& d) { return d.get() == &dependant; });
    if (it == dependants_.end()) return nullptr;
    std::unique_ptr<DependantDuTemps> oublie = std::move(*it);
    dependants_.erase(it);
    return oublie;
}
