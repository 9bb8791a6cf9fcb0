#pragma once

#include <functional>

class ConfigurationDuJeu;
class DescriptionNiveau;

// The one way the presentation brings a level to life and takes it down. Called in this order:
// prepareLancement, then lance from its callback, demarre, any pause and reprends, quitte once.
class LanceurDeNiveau {
public:
    virtual ~LanceurDeNiveau() = default;

    // Gets the level's pictures; the callback runs once they are all in (or known missing).
    virtual void prepareLancement(const DescriptionNiveau& niveau, std::function<void()> termine) = 0;
    // Counts the play and builds the level; its time does not run yet. False, with one line on the
    // log and nothing left set up, when the level cannot be built (pictures its objects need did
    // not load, a broken description): the caller then leaves the level.
    virtual bool lance(const DescriptionNiveau& niveau, const ConfigurationDuJeu& configuration) = 0;
    virtual void demarre() = 0;
    // The level's time stops and touches are ignored.
    virtual void pause() = 0;
    virtual void reprends() = 0;
    // Takes the level down and saves the progression.
    virtual void quitte() = 0;
};
