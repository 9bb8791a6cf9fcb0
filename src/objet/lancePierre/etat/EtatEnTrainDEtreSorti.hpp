/*
 * Gives the shared in-or-out move its upward direction and its following state, while the base
 * class builds and runs the move itself.
 */
#pragma once

#include "objet/lancePierre/etat/EtatEnTrainDEtreSortiOuCache.hpp"

// Being brought out: the move up, then "sorti".
class EtatEnTrainDEtreSorti : public EtatEnTrainDEtreSortiOuCache {
public:
    static constexpr const char* NOM = "en train d'être sorti";
    EtatEnTrainDEtreSorti() : EtatEnTrainDEtreSortiOuCache(NOM) {}
    int sens() const override { return -1; }

protected:
    std::unique_ptr<EtatDObjet> etatSuivant() const override;
};
