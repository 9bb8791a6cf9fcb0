#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Geometry.hpp"

class Touchable;

// A player made of code, for the scenarios and the tests. It plays only as a player can: with
// the touches of a finger (a drag that begins on the projectile, the slingshot's hide/show
// request), and from what a player sees: the targets' states, places and hit boxes, the watcher's
// state. It aims by inverting the shot vector, leads a target by the flight time, shoots only at
// targets in (or about to be in) their bonus state, and hides the slingshot while a watcher is
// about to watch.
class JoueurAutomatique {
public:
    // What the bot's finger does, in game units. Each call takes the finger's one frame.
    class Doigt {
    public:
        virtual ~Doigt() = default;
        virtual void pose(engine::Point point) = 0;
        virtual void deplace(engine::Point point) = 0;
        virtual void leve(engine::Point point) = 0;
        // The slingshot's show/hide button.
        virtual void sortOuCacheLeLancePierre() = 0;
    };

    explicit JoueurAutomatique(Doigt& doigt);

    // One look at the current level and at most one action of the finger. False when there was
    // nothing to do: the caller then lets one frame go by itself. maintenant is the level's play
    // time in seconds, as the player's own clock.
    bool agis(double maintenant);

    int tirs() const { return tirs_; }
    // A drag begun and not yet released: the finger is down.
    bool enGeste() const { return geste_ != 0; }

private:
    struct Vu {
        std::string etat;
        double depuis = 0;
    };
    void regarde(double maintenant);
    bool danger() const;
    bool vise(double maintenant);

    Doigt& doigt_;
    std::map<const Touchable*, Vu> vus_;
    // The gesture under way: 1 pressed, 2 moved; the release comes next.
    int geste_ = 0;
    engine::Point depart_;
    engine::Point arrivee_;
    // A target already aimed at, until its shot has landed.
    std::map<const Touchable*, double> reservees_;
    int tirs_ = 0;
};
