#pragma once

#include "engine/Juggler.hpp"
#include "evenement/EcouteurDEvenement.hpp"

// The level clock: every timed thing of a level (timers, movements, animations, fading labels)
// runs on it, advanced by the bus's "le temps passe". Pausing it freezes them all at once.
class Jongleur : public engine::Juggler, public EcouteurDEvenement {
public:
    // The clock of the current or last level; null before the first level.
    static Jongleur* instance();
    // A new clock, not paused and not advanced yet, becomes the instance.
    static void initialise();
    // Takes every timed object off the clock and the clock off the bus. The instance still names
    // this stopped clock, which never runs anything again, until the next initialise.
    static void stoppe();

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
