#pragma once

#include "objet/lancePierre/etat/EtatEnTrainDEtreSortiOuCache.hpp"

// Being hidden: the held projectile is withdrawn first, then the move down.
class EtatEnTrainDEtreCache : public EtatEnTrainDEtreSortiOuCache {
public:
    static constexpr const char* NOM = "en train d'être caché";
    EtatEnTrainDEtreCache() : EtatEnTrainDEtreSortiOuCache(NOM) {}
    int sens() const override { return 1; }

protected:
    void activeToi(Objet& objet) override;
    std::unique_ptr<EtatDObjet> etatSuivant() const override;
};
