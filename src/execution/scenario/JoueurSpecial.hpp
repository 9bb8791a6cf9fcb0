#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Geometry.hpp"
#include "execution/scenario/ParTouchable.hpp"

class LancePierre;
class Touchable;

// Where a shot goes: the pull that lands the projectile's centre on a point, and how long it flies.
class Balistique {
public:
    // None while the slingshot holds no projectile ready to go.
    static std::optional<Balistique> depuis(const LancePierre& lancePierre);

    struct Tir {
        engine::Point lacher;
        double vol = 0;
    };
    // None when the pull would leave the screen.
    std::optional<Tir> vers(engine::Point visee) const;
    engine::Point depart() const { return p0_; }

private:
    engine::Point p0_;
    double k_ = 0;
    double vitesse_ = 0;
};

// What the bot does in the levels whose targets are not standard ones: moving targets under an
// announced direction, memory cards, musical targets. Each plays from what the player sees and
// hears: where the targets are and which way they face, the cards it saw face up, the song.
class JoueurSpecial {
public:
    // Press, move, release: the shot leaves three frames after the choice.
    static constexpr double kDureeDuGeste = 3.0 / 60.0;
    // Room kept for the frame the landing falls in.
    static constexpr double kMarge = 2.0 / 60.0;

    struct Choix {
        const Touchable* cible = nullptr;
        Balistique::Tir tir;
        // From the choice to the landing, gesture included.
        double atterrissage = 0;
    };

    virtual ~JoueurSpecial() = default;

    // The player for the level in play; none for the standard levels.
    static std::unique_ptr<JoueurSpecial> pourLeNiveauEnCours();

    // One look at the level, every frame.
    void regarde(double maintenant);
    // The shot to start now, if any.
    virtual std::optional<Choix> choisis(double maintenant, const Balistique& balistique) = 0;

protected:
    struct Vu {
        std::string etat;
        double depuis = 0;
    };
    virtual void aRegarde(double) {}
    // How long the target has been in the state it shows.
    double depuis(const Touchable& cible, double maintenant) const;
    // Aimed straight at the centre of the hit box of a target that stands still.
    static std::optional<Choix> tirSur(const Touchable& cible, const Balistique& balistique);

    ParTouchable<Vu> vus_;
};
