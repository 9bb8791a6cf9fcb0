#pragma once

#include "engine/animation/Juggler.hpp"
#include "evenement/EcouteurDEvenement.hpp"
#include "outils/Service.hpp"

// The level clock: every timed thing of a level (timers, movements, animations, fading labels)
// runs on it, advanced by the bus's "le temps passe". Pausing it freezes them all at once.
//
// A service: instance() is the clock of the current or last level, null before the first level;
// initialise() makes a new clock, not paused and not advanced yet, the instance. stoppe() takes
// every timed object off the clock and the clock off the bus; the instance still names this
// stopped clock, which never runs anything again, until the next initialise.
class Jongleur : public engine::Juggler, public EcouteurDEvenement, public Service<Jongleur> {
public:
    // The level's teardown may still add to, or remove from, the stopped clock.
    static constexpr bool NOMMEE_APRES_STOPPE = true;
    // Each initialise gives a new clock; a running one is stopped first.
    static constexpr bool REMPLACABLE = true;
    void quandStoppe();

    // From now on each "le temps passe" advances the clock by its seconds.
    void demarre();
    // The time of the frames while paused is dropped, not saved up.
    void pause();
    void reprends();
    bool enPause() const { return enPause_; }
    bool arrete() const { return arrete_; }

    void advanceTime(double secondes) override;
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;

private:
    bool enPause_ = false;
    bool arrete_ = false;
    bool chargeInvalideSignalee_ = false;
};
