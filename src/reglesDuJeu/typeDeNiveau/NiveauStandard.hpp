#pragma once

#include <string>

#include "reglesDuJeu/typeDeNiveau/TypeDeNiveau.hpp"

class Cible;

// A hit counts bonus when the target is in its bonus state, malus in any other.
class NiveauStandard : public TypeDeNiveau {
public:
    explicit NiveauStandard(std::string nom = "Standard") : TypeDeNiveau(std::move(nom)) {}
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;

protected:
    void faisLInitialisation() override;
    // A target of a kind with no bonus state counts malus.
    static void decideParLEtat(Cible& cible);
};
