#pragma once

#include <functional>

class ConfigurationDuJeu;
class DescriptionNiveau;

// The one way the presentation brings a level to life and takes it down: prepare (its pictures),
// launch (build it, time still), start, pause and resume its time and commands, quit. Called in
// that order, quitte once; a launcher serves one play of one level.
class LanceurDeNiveau {
public:
    virtual ~LanceurDeNiveau() = default;

    // pret runs once the level's pictures are in (also when some of them are missing).
    virtual void prepareLancement(const DescriptionNiveau& niveau, std::function<void()> pret) = 0;
    // Counts the play and builds the level, its time still. False, after one line on the log and
    // with nothing left set up, when the level cannot be built (pictures that its objects need did
    // not load, a broken description): the caller then leaves the level.
    virtual bool lance(const DescriptionNiveau& niveau, const ConfigurationDuJeu& configuration) = 0;
    virtual void demarre() = 0;
    virtual void pause() = 0;
    virtual void reprends() = 0;
    virtual void quitte() = 0;
};
