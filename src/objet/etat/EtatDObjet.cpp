/*
 * Runs the entry and exit of a state and owns the timers and moves started during it. Each one's
 * end function is set aside and replaced by a call to termine, which finds the dependent in the
 * list and runs the function that was set aside. An exit empties that list first, so an end that
 * arrives late finds nothing and runs nothing. Any of these functions may change the object's
 * state, hence the care over what is still alive after each call.
 */
#include "objet/etat/EtatDObjet.hpp"

#include <algorithm>
#include <limits>

#include "affichage/Apparence.hpp"
#include "deplacement/Deplacement.hpp"
#include "horloge/Chronometre.hpp"
#include "objet/Objet.hpp"

EtatDObjet::EtatDObjet(std::string_view nom) : EtatAffichable(Permanent{permanent(nom)}) {}

// Whatever it still owns goes with it: a timer or move of a dropped state never calls back.
EtatDObjet::~EtatDObjet() { engine::detail::DestructionWatch::notify(veille_); }

// If allocating the share count throws, shared_ptr deletes the state it was given, so the early
// release leaks nothing.
std::shared_ptr<EtatDObjet> EtatDObjet::partage(std::unique_ptr<EtatDObjet> etat) {
    if (!etat) return nullptr;
    return std::shared_ptr<EtatDObjet>(etat.release(), std::default_delete<EtatDObjet>(),
                                       engine::RecyclingAllocator<EtatDObjet>());
}

void EtatDObjet::changePour(EtatDObjet& nouvel, Objet& objet) {
    auChangementDEtat();
    nouvel.activeToi(objet);
}

// Not-a-number is unequal even to itself: test for it with std::isnan, not with ==.
double EtatDObjet::duree() const { return std::numeric_limits<double>::quiet_NaN(); }

double EtatDObjet::fps() const { return std::numeric_limits<double>::quiet_NaN(); }

void EtatDObjet::auChangementDEtat() {
    // Stopping may run code that starts or forgets others: the list is walked by taking it whole.
    Dependants arretes = std::move(dependants_);
    dependants_.clear();
    // The stopped ones are destroyed when this function returns, so after desactiveToi.
    for (auto& d : arretes) d.dependant->stoppe();
    desactiveToi();
}

void EtatDObjet::activeToi(Objet& objet) {
    objet_ = &objet;
    objet.apparence().etatModifie(*this);
}

void EtatDObjet::activeEtatSuivant() {
    std::unique_ptr<EtatDObjet> suivant = etatSuivant();
    // Kept last: definisEtat makes this state exit and may drop it.
    if (suivant && objet_) objet_->definisEtat(std::move(suivant));
}

void EtatDObjet::demarre(std::unique_ptr<Chronometre> chronometre) {
    if (!chronometre) return;
    Chronometre& chrono = *chronometre;
    // Read before it is replaced on the next line, or the caller's function would be lost.
    std::function<void()> appel = chrono.tempsEcoule();
    chrono.tempsEcoule([this, &chrono] { termine(chrono); });
    // Listed before it starts, so that an end finds its function. The reference stays good: only
    // the pointer changes hands.
    garde(std::move(chronometre), std::move(appel));
    chrono.demarre();
}

void EtatDObjet::faisLeDeplacement(std::unique_ptr<Deplacement> deplacement) {
    if (!deplacement) return;
    Deplacement& move = *deplacement;
    std::function<void()> appel = move.deplacementTermine();
    move.deplacementTermine([this, &move] { termine(move); });
    garde(std::move(deplacement), std::move(appel));
    move.deplace();
}

void EtatDObjet::garde(std::unique_ptr<DependantDuTemps> dependant, std::function<void()> appel) {
    auto enAttente = std::make_unique<Appel>();
    enAttente->fonction = std::move(appel);
    dependants_.push_back({std::move(dependant), std::move(enAttente)});
}

void EtatDObjet::termine(DependantDuTemps& dependant) {
    if (!dependant.repetable()) {
        // Kept alive until its function has returned, even when that function ends this state.
        const Dependant fini = oublie(dependant);
        // The call is null when an exit has already emptied the list.
        if (fini.appel && fini.appel->fonction) fini.appel->fonction();
        return;
    }
    const auto it = std::find_if(dependants_.begin(), dependants_.end(),
                                 [&](const Dependant& d) { return d.dependant.get() == &dependant; });
    // A null call means that it is already running: a tick that comes during it is dropped, not
    // nested.
    if (it == dependants_.end() || !it->appel) return;
    // Its call is taken out while it runs, and put back unless the state ended meanwhile.
    std::unique_ptr<Appel> appel = std::move(it->appel);
    {
        // If the function destroys this state, the destructor notifies the watch and the return
        // below comes before any member is read.
        engine::detail::DestructionWatch veille(veille_);
        if (appel->fonction) appel->fonction();
        if (veille.destroyed()) return;
    }
    // Searched afresh, since the function may have started or stopped others and made the iterator
    // invalid.
    for (Dependant& d : dependants_)
        if (d.dependant.get() == &dependant && !d.appel) d.appel = std::move(appel);
}

EtatDObjet::Dependant EtatDObjet::oublie(const DependantDuTemps& dependant) {
    const auto it = std::find_if(dependants_.begin(), dependants_.end(),
                                 [&](const Dependant& d) { return d.dependant.get() == &dependant; });
    if (it == dependants_.end()) return {};
    // Moved out before the erase, which would otherwise destroy a timer whose end call is still
    // running.
    Dependant oublie = std::move(*it);
    dependants_.erase(it);
    return oublie;
}
