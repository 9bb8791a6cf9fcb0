#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/Geometry.hpp"
#include "evenement/EcouteurDEvenement.hpp"

class JoueurSpecial;
class Touchable;
class TypeDeNiveau;

// A player made of code, for the scenarios and the tests. It plays only as a player can: with
// the touches of a finger (a drag that begins on the projectile, the slingshot's hide/show
// request), and from what a player sees: the targets' states, places and hit boxes, the watcher's
// state. It aims by inverting the shot vector, leads a target by the flight time, shoots only at
// targets in (or about to be in) the state that scores (bonus, or the state the last announcement
// names), and hides the slingshot while a watcher is about to watch. The moving, memory and
// musical levels it plays through a JoueurSpecial.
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
    ~JoueurAutomatique();
    JoueurAutomatique(const JoueurAutomatique&) = delete;
    JoueurAutomatique& operator=(const JoueurAutomatique&) = delete;

    // One look at the current level and at most one action of the finger. False when there was
    // nothing to do: the caller then lets one frame go by itself. maintenant is the level's play
    // time in seconds, as the player's own clock.
    bool agis(double maintenant);

    int tirs() const { return tirs_; }
    // A drag begun and not yet released: the finger is down.
    bool enGeste() const { return geste_ != 0; }

private:
    // A state's label is kept for the whole run: the bot looks at it rather than copying it.
    struct Vu {
        std::string_view etat;
        double depuis = 0;
    };
    // The announcements heard, as a player hears each one even when it repeats the rule.
    class Annonces : public EcouteurDEvenement {
    public:
        void evenementSurvenu(const Evenement&, const Charge&) override { ++entendues; }
        int entendues = 0;
    };

    void regarde(double maintenant);
    bool danger() const;
    bool vise(double maintenant);
    // The state of a standard target that scores if the shot lands at that time ("bonus" or
    // "malus"); empty when the bot cannot tell (an announced rule that may have changed by then).
    std::string etatQuiCompte(double atterrissage) const;

    // The levels with targets of their own kinds play through their own player.
    void trouveLeJoueurSpecial();
    bool tireEnSpecial(double maintenant);

    Doigt& doigt_;
    std::unique_ptr<JoueurSpecial> special_;
    const TypeDeNiveau* specialPour_ = nullptr;
    Annonces annonces_;
    int annoncesVues_ = 0;
    // When the rule in force was announced; unknown (never) until the bot hears an announcement.
    double annonceeA_ = -1e9;
    std::map<const Touchable*, Vu> vus_;
    // The gesture under way: 1 pressed, 2 moved; the release comes next.
    int geste_ = 0;
    engine::Point depart_;
    engine::Point arrivee_;
    // Targets already aimed at, each until its shot has landed: a few at a time.
    std::vector<std::pair<const Touchable*, double>> reservees_;
    int tirs_ = 0;
};
