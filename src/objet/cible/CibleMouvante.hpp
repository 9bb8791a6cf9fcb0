#pragma once

#include <memory>
#include <vector>

#include "engine/display/Geometry.hpp"
#include "objet/cible/Cible.hpp"

// A target that travels among the positions of its level, facing right or left: it waits, goes
// to the nearest position ahead, and turns back when nothing is ahead. Only on the move can it be
// hit; the level type says whether the hit counts bonus or malus, and it shows the hit a moment
// before it moves on from where it was hit. It has no waiting bonus or malus state.
//
// Without positions it stays where its description puts it, turning back again and again.
class CibleMouvante : public Cible {
public:
    explicit CibleMouvante(const DescriptionCible& description);

    // Shown, then on one of its positions, facing a way drawn at random, waiting.
    void activeToi() override;
    const std::vector<engine::Point>& positions() const { return positions_; }
    // The nearest position ahead other than where it stands (the first listed of equal ones);
    // where it stands when nothing is ahead. Facing left, a position straight above or below is
    // ahead; facing right, it is not.
    engine::Point prochainePosition() const;
    // Posts "cible touchée"; the level type answers with a verdict.
    void tuEsTouchee() override;

    std::unique_ptr<EtatDObjet> etatBonusTouche() const override;
    std::unique_ptr<EtatDObjet> etatMalusTouche() const override;

private:
    std::vector<engine::Point> positions_;
};
