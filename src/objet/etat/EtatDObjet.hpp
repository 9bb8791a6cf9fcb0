#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "affichage/EtatAffichable.hpp"
#include "engine/Recycler.hpp"
#include "engine/animation/Juggler.hpp"

class Chronometre;
class Deplacement;
class DependantDuTemps;
class Objet;

// A state of a game object: what it shows, whether a projectile can hit it, how long it lasts and
// what follows it. States compare by label (egalA), never by identity: every read of the registry
// (Etats) gives a new one. A state is entered at most once, left at most once, then dropped.
//
// A change from A to N (Objet::definisEtat): N becomes current first, then A's exit (its timers
// and moves stopped, then its desactiveToi hook), then N's entry (the appearance redrawn, then
// the kind's own work). Kinds that extend the entry or the exit call the base first.
//
// States come and go at every turn of a level: they are made in recycled memory, their labels
// shared (a state's label is one of the few the code writes), so that a change of state, once a
// level has been through its states, allocates nothing.
class EtatDObjet : public EtatAffichable, public engine::Recycled {
public:
    explicit EtatDObjet(std::string_view nom);
    ~EtatDObjet() override;
    EtatDObjet(const EtatDObjet&) = delete;
    EtatDObjet& operator=(const EtatDObjet&) = delete;

    // The state as objects hold it, its share count in recycled memory too.
    static std::shared_ptr<EtatDObjet> partage(std::unique_ptr<EtatDObjet> etat);

    // The exit of this state, then the entry of the new one for the object.
    virtual void changePour(EtatDObjet& nouvel, Objet& objet);
    // Hook of the exit and of the object's deactivation; kinds unregister from the bus here.
    virtual void desactiveToi() {}

    // Not-a-number: none, unless the kind's state says.
    double duree() const override;
    double fps() const override;
    // Whether a projectile can hit the object in this state.
    virtual bool propiceAuTouche() const { return false; }

protected:
    // Exit: stops the owned timers and moves in the order they were started, then desactiveToi.
    virtual void auChangementDEtat();
    // Entry: records the object and has its appearance redrawn for this state.
    virtual void activeToi(Objet& objet);
    // Sets the object's state to etatSuivant, if it gives one.
    virtual void activeEtatSuivant();
    virtual std::unique_ptr<EtatDObjet> etatSuivant() const { return nullptr; }

    // Starts a timer owned by this state: stopped at its exit unless it has fired (a one-shot
    // timer leaves the list before its function runs).
    void demarre(std::unique_ptr<Chronometre> chronometre);
    // Starts a move owned by this state, the same way.
    void faisLeDeplacement(std::unique_ptr<Deplacement> deplacement);

    // The object it was entered for; null before its entry.
    Objet* objet() const { return objet_; }

private:
    // What a timer or move calls at its end, as it was given: kept apart, so that what the state
    // gives it instead is small enough to need no memory of its own.
    struct Appel : engine::Recycled {
        std::function<void()> fonction;
    };
    struct Dependant {
        std::unique_ptr<DependantDuTemps> dependant;
        std::unique_ptr<Appel> appel;
    };
    using Dependants = std::vector<Dependant, engine::RecyclingAllocator<Dependant>>;

    // Owns it, and has its end call come here first.
    void garde(std::unique_ptr<DependantDuTemps> dependant, std::function<void()> appel);
    // Its end: a one-shot one leaves the list first, alive until its call has returned.
    void termine(DependantDuTemps& dependant);
    // Takes it out of the owned list; empty when it is not there.
    Dependant oublie(const DependantDuTemps& dependant);

    Objet* objet_ = nullptr;
    Dependants dependants_;
    // Calls under way that the state's end must not reach back into.
    engine::detail::DestructionWatch* veille_ = nullptr;
};
