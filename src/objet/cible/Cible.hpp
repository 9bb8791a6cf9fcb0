#pragma once

#include <memory>

#include "objet/ObjetTouchable.hpp"

class DescriptionCible;
class Son;

// A target: a game object a projectile can hit, with two hit sounds and the two ways a hit
// counts, bonus and malus, that the level type chooses between. The kinds supply the rest.
class Cible : public ObjetTouchable {
public:
    explicit Cible(const DescriptionCible& description);

    // The hit sound, then the kind's bonus-hit state.
    virtual void tuEsToucheeEnBonus();
    // The alternative hit sound, then the kind's malus-hit state.
    virtual void tuEsToucheeEnMalus();
    virtual std::unique_ptr<EtatDObjet> etatBonusTouche() const;
    virtual std::unique_ptr<EtatDObjet> etatMalusTouche() const;
    // The states the rules compare the target's state with.
    virtual std::unique_ptr<EtatDObjet> etatBonus() const;
    virtual std::unique_ptr<EtatDObjet> etatMalus() const;

    const std::shared_ptr<Son>& sonTouchee() const { return sonTouchee_; }

protected:
    static void joue(const std::shared_ptr<Son>& son);

private:
    std::shared_ptr<Son> sonTouchee_;
    std::shared_ptr<Son> sonToucheeAlternatif_;
};
