#pragma once

#include <memory>
#include <string>
#include <vector>

#include "outils/Enumeration.hpp"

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
class EtatDObjet : public Enumeration {
public:
    explicit EtatDObjet(std::string nom);
    ~EtatDObjet() override;
    EtatDObjet(const EtatDObjet&) = delete;
    EtatDObjet& operator=(const EtatDObjet&) = delete;

    // The exit of this state, then the entry of the new one for the object.
    virtual void changePour(EtatDObjet& nouvel, Objet& objet);
    // Hook of the exit and of the object's deactivation; kinds unregister from the bus here.
    virtual void desactiveToi() {}

    // Seconds; not-a-number: none.
    virtual double duree() const;
    // Frames a second of its picture; not-a-number: none.
    virtual double fps() const;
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
    // Takes it out of the owned list; null when it is not there.
    std::unique_ptr<DependantDuTemps> oublie(const DependantDuTemps& dependant);

    Objet* objet_ = nullptr;
    std::vector<std::unique_ptr<DependantDuTemps>> dependants_;
};
